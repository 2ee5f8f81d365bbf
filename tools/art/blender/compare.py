#!/usr/bin/python3
"""Compares models in what the game sees of them, whoever wrote them: `compare.py OLD NEW`, two files or folders.

For each model: its nodes and their parents, the joints' rest transforms and inverse binds, the materials' names,
colours and extras, each mesh's triangles with their corners' normals, uvs and colours, and every clip's skinned
corners at several times. An armature node that holds the rest at the top is allowed. Prints what differs.
"""
import sys
from pathlib import Path

import numpy as np
from scipy.spatial import cKDTree
from scipy.spatial.transform import Rotation

import gltf

TOLERANCE = {"position": 2e-4, "normal": 1e-2, "uv": 2e-4, "colour": 2e-3}
TIMES_A_CLIP = 6


class Model:
    def __init__(self, path):
        self.file = gltf.read(path)
        self.json = self.file.json
        nodes = self.json["nodes"]
        self.names = [node["name"] for node in nodes]
        self.parent = {}
        for i, node in enumerate(nodes):
            for child in node.get("children", []):
                self.parent[child] = i
        # A node whose only part is to hold the rest, as Blender's armature object does, counts as no node.
        self.holders = {
            i for i, node in enumerate(nodes) if set(node) <= {"name", "children"} and i not in self.parent
        } & {self.parent.get(j) for j in self.joints()}
        self.index = {name: i for i, name in enumerate(self.names) if i not in self.holders}

    def joints(self):
        return self.json["skins"][0]["joints"] if "skins" in self.json else []

    def parent_name(self, i):
        above = self.parent.get(i)
        return None if above is None or above in self.holders else self.names[above]

    def rest(self, i):
        node = self.json["nodes"][i]
        return (
            np.array(node.get("translation", [0, 0, 0]), float),
            np.array(node.get("rotation", [0, 0, 0, 1]), float),
            np.array(node.get("scale", [1, 1, 1]), float),
        )

    def binds(self):
        if not self.joints():
            return {}
        matrices = self.file.array(self.json["skins"][0]["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
        return {self.names[j]: m for j, m in zip(self.joints(), matrices)}

    def clips(self):
        return {clip["name"]: clip for clip in self.json.get("animations", [])}

    def pose(self, clip, time):
        """Each node's local matrix at `time` in the clip, by node index."""
        values = {}
        for channel in clip["channels"] if clip else []:
            sampler = clip["samplers"][channel["sampler"]]
            times, keys = self.file.array(sampler["input"])[:, 0], self.file.array(sampler["output"])
            values[channel["target"]["node"], channel["target"]["path"]] = _sample(times, keys, time)
        local = []
        for i in range(len(self.names)):
            at, turn, size = self.rest(i)
            at, turn, size = (values.get((i, what), rest) for what, rest in zip(("translation", "rotation", "scale"), (at, turn, size)))
            matrix = np.eye(4)
            matrix[:3, :3] = Rotation.from_quat(turn / np.linalg.norm(turn)).as_matrix() * size
            matrix[:3, 3] = at
            local.append(matrix)
        world = {}

        def placed(i):
            if i not in world:
                world[i] = local[i] if i not in self.parent else placed(self.parent[i]) @ local[i]
            return world[i]

        return [placed(i) for i in range(len(self.names))]

    def corners(self, mesh_name):
        """Each primitive's material and its triangles' corners, as arrays of shape (triangles, 3, width)."""
        [mesh] = [mesh for mesh in self.json["meshes"] if mesh["name"] == mesh_name]
        primitives = []
        for primitive in mesh["primitives"]:
            attributes = {key: self.file.array(index) for key, index in primitive["attributes"].items()}
            corners = self.file.array(primitive["indices"]).astype(int).reshape(-1, 3)
            count = len(attributes["POSITION"])
            table = {
                "position": attributes["POSITION"],
                "normal": attributes.get("NORMAL", np.zeros((count, 3))),
                "uv": attributes.get("TEXCOORD_0", np.zeros((count, 2))),
                "colour": attributes.get("COLOR_0", np.ones((count, 3)))[:, :3],
            }
            if "JOINTS_0" in attributes:
                names = [self.names[j] for j in self.joints()]
                joints = attributes["JOINTS_0"].astype(int)
                table["bones"] = np.array([[names[j] for j in row] for row in joints])
                table["weights"] = attributes["WEIGHTS_0"]
            material = self.json["materials"][primitive["material"]] if "material" in primitive else {}
            primitives.append((material, {key: values[corners] for key, values in table.items()}))
        return primitives


def _sample(times, keys, time):
    after = int(np.clip(np.searchsorted(times, time), 1, len(times) - 1)) if len(times) > 1 else 0
    if len(times) == 1 or time <= times[0]:
        return keys[0]
    if time >= times[-1]:
        return keys[-1]
    share = (time - times[after - 1]) / (times[after] - times[after - 1])
    a, b = keys[after - 1], keys[after]
    if len(a) == 4 and a @ b < 0:
        b = -b
    return a + (b - a) * share


def _material(material):
    colour = material.get("pbrMetallicRoughness", {}).get("baseColorFactor", [1, 1, 1, 1])
    return material.get("name"), material.get("extras", {}), np.array(colour, float)


def _matching(old, new):
    """For each old triangle, the index of the new one with the same corners, or a complaint."""
    def key(corners):
        return np.hstack([corners["position"].reshape(len(corners["position"]), -1), corners["uv"].reshape(len(corners["uv"]), -1)])

    distance, match = cKDTree(key(new)).query(key(old))
    return match, distance.max(initial=0)


def _skinned(model, corners, world):
    binds, index = model.binds(), model.index
    result = np.zeros(corners["position"].shape)
    points = np.concatenate([corners["position"], np.ones(corners["position"].shape[:2] + (1,))], -1)
    for k in range(4):
        bones, weights = corners["bones"][..., k], corners["weights"][..., k]
        for bone in np.unique(bones[weights > 0]):
            matrix = world[index[bone]] @ binds[bone]
            chosen = (bones == bone) & (weights > 0)
            result[chosen] += weights[chosen][:, None] * (points[chosen] @ matrix.T)[:, :3]
    return result


def compare(old_path, new_path):
    old, new = Model(old_path), Model(new_path)
    found = []
    if set(old.index) != set(new.index):
        found.append(f"nodes: {sorted(set(old.index) ^ set(new.index))} in only one")
    for name in set(old.index) & set(new.index):
        if old.parent_name(old.index[name]) != new.parent_name(new.index[name]):
            found.append(f"{name}: parent {old.parent_name(old.index[name])} against {new.parent_name(new.index[name])}")
    old_joints, new_joints = [old.names[j] for j in old.joints()], [new.names[j] for j in new.joints()]
    if set(old_joints) != set(new_joints) or old_joints[:1] != new_joints[:1]:
        found.append("joints differ, or their first")
    old_binds, new_binds = old.binds(), new.binds()
    for name in set(old_joints) & set(new_joints):
        for a, b, what in zip(old.rest(old.index[name]), new.rest(new.index[name]), ("translation", "rotation", "scale")):
            if not np.allclose(a, b, atol=TOLERANCE["position"]):
                found.append(f"{name}: rest {what} {a} against {b}")
        if not np.allclose(old_binds[name], new_binds[name], atol=TOLERANCE["position"]):
            found.append(f"{name}: inverse bind differs")

    old_meshes, new_meshes = ({mesh["name"] for mesh in model.json["meshes"]} for model in (old, new))
    if old_meshes != new_meshes:
        found.append(f"meshes: {sorted(old_meshes ^ new_meshes)} in only one")
    old_clips, new_clips = old.clips(), new.clips()
    if set(old_clips) != set(new_clips):
        found.append(f"clips: {sorted(set(old_clips) ^ set(new_clips))} in only one")
    for name, clip in old_clips.items():
        if name in new_clips:
            keyed = {(old.names[c["target"]["node"]], c["target"]["path"]) for c in clip["channels"]}
            if keyed != {(new.names[c["target"]["node"]], c["target"]["path"]) for c in new_clips[name]["channels"]}:
                found.append(f"{name}: keys other bones")

    triangles, worst = 0, 0.0
    for mesh_name in old_meshes & new_meshes:
        old_parts, new_parts = old.corners(mesh_name), new.corners(mesh_name)
        if len(old_parts) != len(new_parts):
            found.append(f"{mesh_name}: {len(old_parts)} against {len(new_parts)} primitives")
            continue
        for (old_material, a), (new_material, b) in zip(old_parts, new_parts):
            (name_a, extras_a, colour_a), (name_b, extras_b, colour_b) = _material(old_material), _material(new_material)
            if name_a != name_b or extras_a != extras_b or not np.allclose(colour_a, colour_b, atol=1e-4):
                found.append(f"{mesh_name}: material {name_a} {extras_a} {colour_a} against {name_b} {extras_b} {colour_b}")
            if len(a["position"]) != len(b["position"]):
                found.append(f"{mesh_name}/{name_a}: {len(a['position'])} against {len(b['position'])} triangles")
                continue
            triangles += len(a["position"])
            match, distance = _matching(a, b)
            if distance > TOLERANCE["position"] or len(set(match)) != len(match):
                found.append(f"{mesh_name}/{name_a}: triangles moved by {distance:.3g}")
                continue
            for what in ("normal", "uv", "colour"):
                error = np.abs(a[what] - b[what][match]).max(initial=0)
                if error > TOLERANCE[what]:
                    found.append(f"{mesh_name}/{name_a}: {what}s off by {error:.3g}")
            if "bones" not in a:
                continue
            for clip_name in [None, *old_clips]:
                if clip_name is not None and clip_name not in new_clips:
                    continue
                length = max((old.file.array(s["input"]).max() for s in old_clips[clip_name]["samplers"]), default=0) if clip_name else 0
                for time in np.linspace(0, length, TIMES_A_CLIP if clip_name else 1):
                    here = _skinned(old, a, old.pose(old_clips.get(clip_name), time))
                    there = _skinned(new, {k: v[match] for k, v in b.items()}, new.pose(new_clips.get(clip_name), time))
                    error = np.abs(here - there).max(initial=0)
                    worst = max(worst, error)
                    if error > TOLERANCE["position"]:
                        found.append(f"{mesh_name}/{name_a}: {clip_name or 'rest'} at {time:.2f} s off by {error:.3g}")
                        break
    return found, triangles, worst


def main():
    old, new = map(Path, sys.argv[1:3])
    pairs = [(old, new)] if old.is_file() else [(file, new / file.relative_to(old)) for file in sorted(old.rglob("*.glb"))]
    failed = 0
    for a, b in pairs:
        found, triangles, worst = compare(a, b)
        failed += bool(found)
        print(f"{b.stem}: {triangles} triangles, skinned within {worst:.2g}" + "".join(f"\n  {f}" for f in found))
    print(f"{len(pairs) - failed} same, {failed} different")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
