"""Draws posed models with the game's toon light and outline, for icons and contact sheets."""
import io
import subprocess
from dataclasses import dataclass
from functools import cache

import moderngl
import numpy as np
from PIL import Image
from scipy.spatial.transform import Rotation

import catalogue
import rig
import wardrobe
from mesh import smooth_normals, turn
from paint import COCOA, rgb

VERTEX = """#version 330
in vec3 position; in vec3 normal; in vec2 uv; out vec3 n; out vec2 t;
void main() { gl_Position = vec4(position, 1); n = normal; t = uv; }"""
FRAGMENT = """#version 330
uniform sampler2D picture; uniform vec3 tint; uniform bool hull, hair; uniform float cutoff;
in vec3 n; in vec2 t; out vec4 colour;
void main() {
    vec4 texel = texture(picture, t);
    if (texel.a < cutoff) discard;
    vec3 base = texel.rgb * tint;
    if (hair) {
        float value = max(tint.r, max(tint.g, tint.b));
        base = (1 - (1 - tint / value) * (1.5 - 0.5 * texel.g) / 1.1) * min(texel.g * value * 1.2, 1);
        base = mix(base, vec3(1), 0.2 * smoothstep(0.88, 1, texel.g));
    }
    float facing = dot(normalize(n), vec3(-0.42, 0.62, 0.66));
    base *= mix(vec3(0.86, 0.77, 0.79), vec3(1), clamp((facing - 0.12) * 7, 0, 1)) * (0.965 + 0.05 * facing);
    colour = vec4(hull ? tint : base, texel.a);
}"""
OVERSAMPLING = 3


@dataclass
class Shown:
    """A surface, posed and ready to draw."""

    points: np.ndarray
    normals: np.ndarray
    mesh: object
    material: object
    picture: str
    tint: np.ndarray


@cache
def piece(category, number):
    return catalogue.MAKERS[category][0](number)


def pose(model, *layers):
    """Bone -> the matrix that takes it from rest to the pose of (clip, progress) layers."""
    values = {}
    for name, progress in layers:
        for key, (times, track) in model.clips[name].items():
            values[key] = np.array([np.interp(progress * times[-1], times, column) for column in track.T])
    world, skin = {None: np.eye(4)}, {}
    for bone, (parent, at) in model.bones.items():
        local, unbind = np.eye(4), np.eye(4)
        local[:3, :3] = Rotation.from_quat(values.get((bone, "rotation"), (0, 0, 0, 1))).as_matrix() * values.get(
            (bone, "scale"), 1
        )
        local[:3, 3] = values.get((bone, "translation"), at - model.bones[parent][1] if parent else at)
        unbind[:3, 3] = -at
        world[bone] = world[parent] @ local
        skin[bone] = world[bone] @ unbind
    return skin


def show(item, bones=None, swap=None, tint=None, hide=()):
    """The surfaces of a piece on posed bones. `swap` exchanges pictures, and `tint` recolours the skin."""
    shown = []
    for mesh, material in (surface for name, part in item.model.parts.items() if name not in hide for surface in part):
        points = mesh.points + (rig.skeleton()[item.anchor][1] if item.anchor else 0)
        weights = {item.anchor: np.ones(len(points))} if item.anchor else mesh.weights
        matrices = sum(weight[:, None, None] * (bones or {}).get(bone, np.eye(4)) for bone, weight in weights.items())
        name = material.texture.split("/")[-1]
        colour = rgb(tint if tint and material.name == "skin" else material.colour)
        shown.append(
            Shown(
                np.einsum("nij,nj->ni", matrices[:, :3, :3], points) + matrices[:, :3, 3],
                np.einsum("nij,nj->ni", matrices[:, :3, :3], mesh.normals),
                mesh,
                material,
                item.pictures[(swap or {}).get(name, name)],
                colour,
            )
        )
    return shown


def dressed(layers=(("aniIdle01", 0),), dress=1, second=False, face=1, skin=1, **worn):
    """The shopkeeper in an outfit."""
    girl = piece("body", 0)
    bones = pose(girl.model, *layers)
    hide = [f"pr_{part}" for part, shows in wardrobe.parts_shown(dress).items() if not shows]
    shown = show(girl, bones, {"pr_face01_d": f"pr_face{face:02}_d"}, wardrobe.SKINS[skin - 1], hide)
    shown += show(piece("dress", dress), bones, {f"pr_dress{dress:02}_d": f"pr_dress{dress:02}s_d"} if second else None)
    for category, number in (worn if "Shair" in worn else {"hair": 1} | worn).items():
        shown += show(piece(category, number), bones)
    return shown


@cache
def _gl():
    context = moderngl.create_standalone_context(backend="egl")
    return context, context.program(vertex_shader=VERTEX, fragment_shader=FRAGMENT)


@cache
def _texture(svg):
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    texture = _gl()[0].texture(image.size, 4, image.tobytes())
    texture.build_mipmaps(0, 2)
    return texture


def photograph(shown, size, yaw=0, pitch=0, window=None, outline=1.0):
    """An RGBA picture. `window` is the (x, y, height) that it shows; without one, everything is fitted in."""
    context, program = _gl()
    view = turn(x=pitch) * turn(y=yaw)
    if window is None:
        seen = view.apply(np.vstack([surface.points for surface in shown]))[:, :2]
        width, height = np.ptp(seen, axis=0)
        window = (*(seen.min(0) + seen.max(0)) / 2, max(height, width * size[1] / size[0]) * 1.08)
        outline *= window[2]
    large = (size[0] * OVERSAMPLING, size[1] * OVERSAMPLING)
    target = context.simple_framebuffer(large)
    target.use()
    target.clear(*rgb(COCOA), 0)
    context.enable(moderngl.DEPTH_TEST | moderngl.CULL_FACE | moderngl.BLEND)
    context.blend_func = moderngl.SRC_ALPHA, moderngl.ONE_MINUS_SRC_ALPHA, moderngl.ONE, moderngl.ONE_MINUS_SRC_ALPHA

    def draw(surface, points, hull):
        clip = (view.apply(points) - (*window[:2], 0)) * (2 / window[2] * size[1] / size[0], 2 / window[2], -0.25)
        vertices = np.c_[clip, view.apply(surface.normals), surface.mesh.uvs][surface.mesh.triangles.ravel()]
        context.cull_face = "front" if hull else "back"
        program["hull"].value, program["tint"].value = hull, tuple(rgb(COCOA) if hull else surface.tint)
        program["hair"].value = surface.material.name == "hair"
        program["cutoff"].value = 0.96 if surface.material.blend == "cutout" else 0
        buffer = context.buffer(vertices.astype("f4").tobytes())
        context.vertex_array(program, [(buffer, "3f 3f 2f", "position", "normal", "uv")]).render()
        buffer.release()

    for surface in sorted(shown, key=lambda surface: surface.material.blend == "alpha"):
        _texture(surface.picture).use()
        draw(surface, surface.points, False)
        if surface.material.outline:
            grown = smooth_normals(surface.points, surface.mesh.triangles) * surface.material.outline * outline
            draw(surface, surface.points + grown, True)
    image = Image.frombytes("RGBA", large, target.read(components=4)).transpose(Image.FLIP_TOP_BOTTOM)
    target.release()
    return image.resize(size, Image.LANCZOS)


def contact_sheet(pictures, columns):
    width, height = pictures[0].size
    sheet = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)), "#D8E8E0")
    for i, picture in enumerate(pictures):
        sheet.alpha_composite(picture, (i % columns * width, i // columns * height))
    return sheet
