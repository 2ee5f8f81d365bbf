"""A finished model, and its writing as binary glTF."""
import json
import struct
from dataclasses import dataclass, field

import numpy as np

from mesh import Mesh
from paint import rgb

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

    def glb(self):
        return _Writer(self).bytes()


class _Writer:
    COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
    KINDS = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}

    def __init__(self, model):
        self.buffer = bytearray()
        self.shared = {}
        self.bones = list(model.bones)
        self.materials = list(dict.fromkeys(material for _, material in model.surfaces()))
        self.file = {"asset": {"version": "2.0"}, "scene": 0, "accessors": [], "bufferViews": []}
        nodes = [self.bone(name, model.bones) for name in model.bones]
        nodes += [
            {"name": name, "mesh": i} | ({"skin": 0} if model.bones else {}) for i, name in enumerate(model.parts)
        ]
        roots = [i for i, (parent, _) in enumerate(model.bones.values()) if not parent]
        self.file.update(
            nodes=nodes,
            scenes=[{"nodes": roots + list(range(len(self.bones), len(nodes)))}],
            meshes=[
                {"name": name, "primitives": [self.primitive(*surface) for surface in surfaces]}
                for name, surfaces in model.parts.items()
            ],
            materials=[self.material(material) for material in self.materials],
        )
        if model.bones:
            binds = np.tile(np.eye(4), (len(self.bones), 1, 1))
            binds[:, 3, :3] = [-at * ABOUT_FACE[:3] for _, at in model.bones.values()]
            self.file["skins"] = [
                {
                    "joints": list(range(len(self.bones))),
                    "skeleton": 0,
                    "inverseBindMatrices": self.accessor(binds.reshape(-1, 16)),
                }
            ]
        if model.clips:
            self.file["animations"] = [self.animation(name, tracks) for name, tracks in model.clips.items()]

    def accessor(self, values, kind="float32"):
        values = (np.round(values, 5) + 0).astype(kind).reshape(len(values), -1)
        key = (kind, values.shape, values.tobytes())
        if key not in self.shared:
            index = self.shared[key] = len(self.file["accessors"])
            self.file["bufferViews"].append({"buffer": 0, "byteOffset": len(self.buffer), "byteLength": values.nbytes})
            self.file["accessors"].append(
                {
                    "bufferView": index,
                    "componentType": self.COMPONENTS[kind],
                    "count": len(values),
                    "type": self.KINDS[values.shape[1]],
                    "min": values.min(0).tolist(),
                    "max": values.max(0).tolist(),
                }
            )
            self.buffer += values.tobytes() + bytes(-values.nbytes % 4)
        return self.shared[key]

    def bone(self, name, bones):
        parent, at = bones[name]
        offset = (at - bones[parent][1] if parent else at) * ABOUT_FACE[:3]
        children = [i for i, (above, _) in enumerate(bones.values()) if above == name]
        return {"name": name, "translation": np.round(offset, 5).tolist()} | (
            {"children": children} if children else {}
        )

    def primitive(self, mesh, material):
        attributes = {
            "POSITION": self.accessor(mesh.points * ABOUT_FACE[:3]),
            "NORMAL": self.accessor(mesh.normals * ABOUT_FACE[:3]),
            "TEXCOORD_0": self.accessor(mesh.uvs),
        }
        if self.bones:
            table = np.zeros((len(mesh.points), max(4, len(self.bones))))
            for bone, weight in mesh.weights.items():
                table[:, self.bones.index(bone)] = weight
            assert np.allclose(table.sum(1), 1, atol=1e-3), f"{material.name} has vertices that no bone holds"
            joints = np.argsort(-table, axis=1, kind="stable")[:, :4]
            weights = np.take_along_axis(table, joints, 1).clip(0)
            attributes.update(
                JOINTS_0=self.accessor(joints * (weights > 0), "uint8"),
                WEIGHTS_0=self.accessor(weights / weights.sum(1, keepdims=True)),
            )
        return {
            "attributes": attributes,
            "indices": self.accessor(mesh.triangles.ravel(), "uint16"),
            "material": self.materials.index(material),
        }

    @staticmethod
    def material(material):
        shown = rgb(material.colour)
        linear = np.where(shown > 0.04045, ((shown + 0.055) / 1.055) ** 2.4, shown / 12.92)
        return {
            "name": material.name,
            "pbrMetallicRoughness": {"baseColorFactor": [*np.round(linear, 4), 1], "metallicFactor": 0},
            "extras": {"texture": material.texture, "outline": material.outline, "blend": material.blend},
        }

    def animation(self, name, tracks):
        samplers, channels = [], []
        for (bone, what), (times, values) in tracks.items():
            if what != "scale":
                values = values * ABOUT_FACE[: values.shape[1]]
            channels.append({"sampler": len(samplers), "target": {"node": self.bones.index(bone), "path": what}})
            samplers.append({"input": self.accessor(times), "output": self.accessor(values)})
        return {"name": name, "samplers": samplers, "channels": channels}

    def bytes(self):
        self.file["buffers"] = [{"byteLength": len(self.buffer)}]
        text = json.dumps(self.file, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.buffer), b"BIN") + self.buffer
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
