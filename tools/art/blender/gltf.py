"""Reads binary glTF into its JSON and arrays, and tells whether two files hold the same model."""
import json
import struct

import numpy as np

COMPONENTS = {5120: "i1", 5121: "u1", 5122: "i2", 5123: "u2", 5125: "u4", 5126: "f4"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
# Where the order or the packing of the data is the writer's business and not the model's.
LAYOUT = {"buffers", "bufferViews", "accessors", "asset"}


class File:
    def __init__(self, data):
        magic, _, _ = struct.unpack_from("<4sII", data)
        assert magic == b"glTF", "not binary glTF"
        size, _ = struct.unpack_from("<I4s", data, 12)
        self.json = json.loads(data[20 : 20 + size])
        self.blob = data[28 + size :]

    def array(self, index):
        """An accessor's elements as floats, one row each; normalized integers are scaled to 0..1."""
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        kind = np.dtype(COMPONENTS[accessor["componentType"]]).newbyteorder("<")
        width = WIDTHS[accessor["type"]]
        stride = view.get("byteStride", kind.itemsize * width)
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        rows = np.lib.stride_tricks.as_strided(
            np.frombuffer(self.blob, kind, offset=start, count=(accessor["count"] - 1) * stride // kind.itemsize + width),
            (accessor["count"], width),
            (stride, kind.itemsize),
        ).astype(float)
        if accessor.get("normalized"):
            rows /= np.iinfo(kind).max
        return rows


def read(path):
    with open(path, "rb") as file:
        return File(file.read())


def content(file):
    """The file's JSON with each accessor index replaced by the accessor's values, and the layout left out."""

    def resolve(value, key=""):
        if isinstance(value, dict):
            return {k: resolve(v, k) for k, v in value.items() if k not in LAYOUT}
        if isinstance(value, list):
            return [resolve(v, key) for v in value]
        if key in ("indices", "input", "output", "inverseBindMatrices") or key.isupper():
            return file.array(value)
        return value

    return resolve(file.json)


def differences(a, b, tolerance=1e-5, where=""):
    """Where two values from content() differ, allowing `tolerance` in every number."""
    if isinstance(a, dict) and isinstance(b, dict):
        found = [f"{where}.{key}: only in one" for key in a.keys() ^ b.keys()]
        for key in a.keys() & b.keys():
            found += differences(a[key], b[key], tolerance, f"{where}.{key}")
        return found
    if isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            return [f"{where}: {len(a)} against {len(b)} items"]
        return [found for i, (x, y) in enumerate(zip(a, b)) for found in differences(x, y, tolerance, f"{where}[{i}]")]
    if isinstance(a, np.ndarray) and isinstance(b, np.ndarray):
        if a.shape != b.shape:
            return [f"{where}: {a.shape} against {b.shape}"]
        return [] if np.allclose(a, b, rtol=0, atol=tolerance) else [f"{where}: off by {np.abs(a - b).max():.3g}"]
    if isinstance(a, float | int) and isinstance(b, float | int) and not isinstance(a, bool):
        return [] if abs(a - b) <= tolerance else [f"{where}: {a} against {b}"]
    return [] if a == b else [f"{where}: {a!r} against {b!r}"]


def same(old_bytes, new_bytes):
    """Whether two files hold the same model, whatever the order of their bytes."""
    return not differences(content(File(old_bytes)), content(File(new_bytes)))
