"""A model as plain arrays in glTF's axes, which the art scripts make and the builder turns into Blender objects.

Axes are glTF's: x right, y up, z towards the viewer. Texture v runs down from the top of the picture. Weights
are at most four to a vertex, and add up to one.
"""
import json
from dataclasses import asdict, dataclass, field

import numpy as np


@dataclass(frozen=True)
class Material:
    """`colour` is linear RGB; `extras` become the material's custom properties."""

    name: str
    extras: dict
    colour: tuple = (1.0, 1.0, 1.0)


@dataclass
class Surface:
    """Triangles in one material. `colours` is RGB by vertex; `weights` maps a bone to its weight by vertex."""

    material: Material
    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    colours: np.ndarray | None = None
    weights: dict = field(default_factory=dict)


@dataclass
class Bone:
    """`at` is the rest position in the model's space; no bone is turned or scaled at rest."""

    name: str
    parent: str | None
    at: tuple


@dataclass
class Track:
    """`what` is translation, rotation (x, y, z, w) or scale, as a node's local value at each time in seconds."""

    bone: str
    what: str
    times: np.ndarray
    values: np.ndarray


@dataclass
class Model:
    """`parts` maps an object's name to its surfaces; `clips` maps a clip's name to its tracks."""

    name: str
    parts: dict[str, list[Surface]]
    bones: list[Bone] = field(default_factory=list)
    clips: dict[str, list[Track]] = field(default_factory=dict)


def save(model, path):
    """Writes the model as one .npz: the layout as JSON, in which "#N" stands for the array stored as N."""
    arrays = {}

    def stored(values, kind=float):
        key = str(len(arrays))
        arrays[key] = np.asarray(values, kind)
        return "#" + key

    def surface(s):
        return {
            "material": asdict(s.material),
            "points": stored(s.points),
            "normals": stored(s.normals),
            "uvs": stored(s.uvs),
            "triangles": stored(s.triangles, np.int32),
            "colours": None if s.colours is None else stored(s.colours),
            "weights": {bone: stored(weight) for bone, weight in s.weights.items()},
        }

    layout = {
        "name": model.name,
        "parts": {name: [surface(s) for s in surfaces] for name, surfaces in model.parts.items()},
        "bones": [{"name": b.name, "parent": b.parent, "at": [float(v) for v in b.at]} for b in model.bones],
        "clips": {
            name: [{"bone": t.bone, "what": t.what, "times": stored(t.times), "values": stored(t.values)} for t in tracks]
            for name, tracks in model.clips.items()
        },
    }
    np.savez(path, layout=np.array(json.dumps(layout)), **arrays)


def load(path):
    """The layout that save() wrote, with each array key replaced by its array."""
    with np.load(path) as stored:
        arrays = {key: stored[key] for key in stored.files if key != "layout"}
        layout = json.loads(str(stored["layout"]))

    def resolve(value):
        if isinstance(value, dict):
            return {key: resolve(v) if key not in ("name", "extras") else v for key, v in value.items()}
        if isinstance(value, list):
            return [resolve(v) for v in value]
        return arrays[value[1:]] if isinstance(value, str) and value.startswith("#") else value

    return resolve(layout)
