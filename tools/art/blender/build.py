"""Runs inside Blender: builds each described model as Blender objects and writes it with Blender's glTF exporter.

    blender -b --factory-startup --python-exit-code 1 -P build.py -- DESCRIPTIONS OUT

reads every DESCRIPTIONS/NAME.npz that description.save() wrote and writes OUT/NAME.glb.

glTF's (x, y, z) is Blender's (x, -z, y), and the exporter turns it back. A bone whose head-to-tail runs along
Blender's +z with no roll is exported as a joint that is only moved, so its pose values are the joint's local ones.
"""
import sys
from pathlib import Path

import bpy
import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))
import description  # noqa: E402

FRAMES_A_SECOND = 60
BONE_LENGTH = 0.05  # only drawn in Blender; the exported joints have no length
PROPERTIES = {"translation": "location", "rotation": "rotation_quaternion", "scale": "scale"}


def blender_axes(vectors):
    vectors = np.asarray(vectors, float)
    return np.stack([vectors[..., 0], -vectors[..., 2], vectors[..., 1]], -1)


def make_material(material):
    made = bpy.data.materials.new(material["name"])
    assert made.name == material["name"], f"two materials are called {material['name']}"
    made.use_nodes = True
    made.use_backface_culling = True  # else the exporter marks it double-sided, which the game reads from `twoSided`
    shader = made.node_tree.nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (*material["colour"], 1)
    shader.inputs["Metallic"].default_value = 0
    shader.inputs["Roughness"].default_value = 1
    for key, value in material["extras"].items():
        made[key] = value
    return made


def make_armature(bones):
    armature = bpy.data.objects.new("Armature", bpy.data.armatures.new("Armature"))
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    edited = {}
    for bone in bones:
        made = edited[bone["name"]] = armature.data.edit_bones.new(bone["name"])
        head = blender_axes(bone["at"])
        made.head, made.tail = head, head + (0, 0, BONE_LENGTH)
        made.roll = 0
        if bone["parent"]:
            made.parent = edited[bone["parent"]]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def make_mesh(name, surfaces, materials):
    """One object of several surfaces, each of its own material slot, and none of its vertices merged."""
    points = np.vstack([s["points"] for s in surfaces])
    starts = np.cumsum([0] + [len(s["points"]) for s in surfaces])
    triangles = np.vstack([s["triangles"] + start for s, start in zip(surfaces, starts)])
    mesh = bpy.data.meshes.new(name)
    mesh.vertices.add(len(points))
    mesh.vertices.foreach_set("co", blender_axes(points).ravel())
    mesh.loops.add(triangles.size)
    mesh.loops.foreach_set("vertex_index", triangles.ravel())
    mesh.polygons.add(len(triangles))
    mesh.polygons.foreach_set("loop_start", np.arange(0, triangles.size, 3))
    mesh.polygons.foreach_set("loop_total", np.full(len(triangles), 3))
    mesh.polygons.foreach_set("use_smooth", np.ones(len(triangles), bool))
    slots = np.concatenate([np.full(len(s["triangles"]), i) for i, s in enumerate(surfaces)])
    mesh.polygons.foreach_set("material_index", slots)
    for surface in surfaces:
        mesh.materials.append(materials[surface["material"]["name"]])
    mesh.update()

    uvs = np.vstack([s["uvs"] for s in surfaces]) * (1, -1) + (0, 1)
    mesh.uv_layers.new(name="UVMap").data.foreach_set("uv", uvs[triangles.ravel()].ravel())
    if all(s["colours"] is not None for s in surfaces):
        colours = np.vstack([s["colours"] for s in surfaces])
        layer = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
        layer.data.foreach_set("color", np.c_[colours, np.ones(len(colours))].ravel())
        mesh.color_attributes.render_color_index = mesh.color_attributes.active_color_index = 0
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(blender_axes(np.vstack([s["normals"] for s in surfaces])))
    return mesh, starts


def bind(part, surfaces, starts, armature):
    part.parent = armature
    part.modifiers.new("Armature", "ARMATURE").object = armature
    for surface, start in zip(surfaces, starts):
        for bone, weights in surface["weights"].items():
            group = part.vertex_groups.get(bone) or part.vertex_groups.new(name=bone)
            for index in np.flatnonzero(weights > 0):
                group.add([int(start + index)], float(weights[index]), "REPLACE")


def make_clip(armature, name, tracks, rest):
    """One action, on an NLA track of its own name, which the exporter writes as one animation."""
    action = bpy.data.actions.new(name)
    for track in tracks:
        values = track["values"]
        if track["what"] == "translation":
            values = values - rest[track["bone"]]
        elif track["what"] == "rotation":
            values = values[:, [3, 0, 1, 2]]
        path = f'pose.bones["{track["bone"]}"].{PROPERTIES[track["what"]]}'
        for index in range(values.shape[1]):
            curve = action.fcurves.new(path, index=index, action_group=track["bone"])
            curve.keyframe_points.add(len(track["times"]))
            keys = np.c_[track["times"] * FRAMES_A_SECOND, values[:, index]]
            curve.keyframe_points.foreach_set("co", keys.ravel())
            for point in curve.keyframe_points:
                point.interpolation = "LINEAR"
            curve.update()
    if armature.animation_data is None:
        armature.animation_data_create()
    strips = armature.animation_data.nla_tracks.new()
    strips.name = name
    strips.strips.new(name, int(action.frame_range[0]), action)


def build(model):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FRAMES_A_SECOND
    materials = {}
    for surface in (s for surfaces in model["parts"].values() for s in surfaces):
        material = surface["material"]
        if material["name"] not in materials:
            materials[material["name"]] = make_material(material)
    armature = make_armature(model["bones"]) if model["bones"] else None
    for name, surfaces in model["parts"].items():
        mesh, starts = make_mesh(name, surfaces, materials)
        part = bpy.data.objects.new(name, mesh)
        bpy.context.scene.collection.objects.link(part)
        if armature:
            bind(part, surfaces, starts, armature)
    if armature:
        at = {bone["name"]: np.array(bone["at"]) for bone in model["bones"]}
        rest = {
            bone["name"]: at[bone["name"]] - (at[bone["parent"]] if bone["parent"] else 0) for bone in model["bones"]
        }
        for name, tracks in model["clips"].items():
            make_clip(armature, name, tracks, rest)


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        export_format="GLB",
        export_yup=True,
        export_apply=False,
        export_extras=True,
        export_texcoords=True,
        export_normals=True,
        export_colors=True,
        export_materials="EXPORT",
        export_cameras=False,
        export_lights=False,
        export_skins=True,
        export_all_influences=False,
        export_morph=False,
        export_animations=True,
        export_force_sampling=False,
        export_frame_range=False,
        export_nla_strips=True,
        export_optimize_animation_size=False,
    )


def main():
    source, out = map(Path, sys.argv[sys.argv.index("--") + 1 :])
    for file in sorted(source.glob("*.npz")):
        build(description.load(file))
        export(out / f"{file.stem}.glb")


main()
