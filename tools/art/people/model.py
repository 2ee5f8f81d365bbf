"""A finished model, and its description for the builder."""
import sys
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

from mesh import Mesh
from paint import rgb

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "blender"))
import description  # noqa: E402

# People are modelled facing the viewer and shipped facing away: half a turn about y, for points and quaternions.
ABOUT_FACE = np.array([-1, 1, -1, 1])


@dataclass(frozen=True)
class Material:
    name: str
    texture: str
    outline: float = 0.008
    blend: str = "opaque"
    colour: str = "#FFFFFF"


@dataclass
class Model:
    """`parts` maps an object's name to its (mesh, material) surfaces. Without bones a model is rigid."""

    name: str
    parts: dict[str, list[tuple[Mesh, Material]]]
    bones: dict = field(default_factory=dict)
    clips: dict = field(default_factory=dict)

    def surfaces(self):
        return [surface for part in self.parts.values() for surface in part]

    def triangle_count(self):
        return sum(len(mesh.triangles) for mesh, _ in self.surfaces())

    def described(self):
        """The model in glTF's axes, turned to face away, with each vertex's four heaviest weights."""
        bones = list(self.bones)
        materials = {material: _material(material) for material in dict.fromkeys(m for _, m in self.surfaces())}
        return description.Model(
            self.name,
            {
                name: [_surface(mesh, materials[material], bones) for mesh, material in surfaces]
                for name, surfaces in self.parts.items()
            },
            [description.Bone(name, parent, tuple(at * ABOUT_FACE[:3])) for name, (parent, at) in self.bones.items()],
            {
                name: [
                    description.Track(bone, what, times, values if what == "scale" else values * ABOUT_FACE[: values.shape[1]])
                    for (bone, what), (times, values) in tracks.items()
                ]
                for name, tracks in self.clips.items()
            },
        )


def _material(material):
    shown = rgb(material.colour)
    linear = np.where(shown > 0.04045, ((shown + 0.055) / 1.055) ** 2.4, shown / 12.92)
    extras = {"texture": material.texture, "outline": material.outline, "blend": material.blend}
    return description.Material(material.name, extras, tuple(np.round(linear, 4)))


def _surface(mesh, material, bones):
    weights = {}
    if bones:
        table = np.zeros((len(mesh.points), len(bones)))
        for bone, weight in mesh.weights.items():
            table[:, bones.index(bone)] = weight
        assert np.allclose(table.sum(1), 1, atol=1e-3), f"{material.name} has vertices that no bone holds"
        heaviest = np.argsort(-table, axis=1, kind="stable")[:, :4]
        kept = np.zeros_like(table)
        np.put_along_axis(kept, heaviest, np.take_along_axis(table, heaviest, 1).clip(0), 1)
        kept /= kept.sum(1, keepdims=True)
        weights = {bone: kept[:, i] for i, bone in enumerate(bones) if kept[:, i].any()}
    return description.Surface(
        material, mesh.points * ABOUT_FACE[:3], mesh.normals * ABOUT_FACE[:3], mesh.uvs, mesh.triangles, weights=weights
    )
