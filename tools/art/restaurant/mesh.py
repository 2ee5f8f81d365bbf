"""Small toy-like models, in the game's axes (x right, y up, z away), and their description for the builder."""

import math
import sys
from pathlib import Path

import numpy as np

import pen

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "blender"))
import description  # noqa: E402

PLAIN_UV = (0.008, 0.008)


class Skin:
    """A model's texture: a white patch for parts coloured by vertex, then painted panels packed in rows."""

    GUTTER = 6

    def __init__(self, size):
        self._size = size
        self.body = pen.fill(pen.box(0, 0, *size), pen.WHITE)
        self._x, self._y, self._row = 24, self.GUTTER, 16

    def panel(self, width, height, ground, drawing):
        """Adds a drawing, given about its centre, and returns its rectangle in texture coordinates."""
        gap = self.GUTTER
        if self._x + width + gap > self._size[0]:
            self._x, self._y, self._row = gap, self._y + self._row + 2 * gap, 0
        x, y = self._x, self._y
        assert y + height + gap <= self._size[1], "the skin is full"
        self._x, self._row = x + width + 2 * gap, max(self._row, height)
        area = pen.box(-width / 2 - gap, -height / 2 - gap, width + 2 * gap, height + 2 * gap)
        self.body += pen.at(x + width / 2, y + height / 2, pen.fill(area, ground) + pen.clip(area, drawing))
        return (x / self._size[0], y / self._size[1], (x + width) / self._size[0], (y + height) / self._size[1])

    def picture(self):
        return pen.Picture(*self._size, self.body, origin=(0, 0))


def rotation(x=0, y=0, z=0):
    """The game's Euler angles, in degrees: about z, then x, then y."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a)), math.cos(math.radians(a))) for a in (x, y, z))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


class Mesh:
    """Triangles whose vertices are rows of position, normal, colour and texture coordinates."""

    def __init__(self, vertices=(), faces=()):
        self.vertices = np.array(vertices, float).reshape(-1, 11)
        self.faces = np.array(faces, int).reshape(-1, 3)

    positions = property(lambda self: self.vertices[:, 0:3])
    normals = property(lambda self: self.vertices[:, 3:6])
    colours = property(lambda self: self.vertices[:, 6:9])
    uvs = property(lambda self: self.vertices[:, 9:11])

    def __add__(self, other):
        return Mesh(np.vstack([self.vertices, other.vertices]), np.vstack([self.faces, other.faces + len(self.vertices)]))

    def moved(self, x=0, y=0, z=0, turn=(0, 0, 0), scale=(1, 1, 1)):
        result, matrix = Mesh(self.vertices, self.faces), rotation(*turn)
        result.positions[:] = (self.positions * scale) @ matrix.T + (x, y, z)
        normals = (self.normals / scale) @ matrix.T
        result.normals[:] = normals / np.linalg.norm(normals, axis=1, keepdims=True)
        return result

    def grounded(self, reach=0.5):
        """Darkens what is near the floor, where little light gets."""
        result = Mesh(self.vertices, self.faces)
        depth = np.clip(1 - self.positions[:, 1:2] / reach, 0, 1)
        result.colours[:] *= 1 - depth * (0.16, 0.22, 0.22)
        return result

    def part(self, rect):
        """The triangles that lie wholly over rect = (left, near, right, far)."""
        plan = self.positions[:, [0, 2]]
        inside = ((plan >= rect[:2]) & (plan <= rect[2:])).all(1)
        used, faces = np.unique(self.faces[inside[self.faces].all(1)], return_inverse=True)
        return Mesh(self.vertices[used], faces)

    def wound(self):
        """Drops empty triangles and turns the rest to agree with their normals."""
        a, b, c = (self.positions[self.faces[:, i]] for i in range(3))
        facing = (np.cross(b - a, c - a) * self.normals[self.faces].sum(1)).sum(1)
        faces = np.where(facing[:, None] < 0, self.faces[:, ::-1], self.faces)
        return Mesh(self.vertices, faces[np.abs(facing) > 1e-10])

    def described(self, name, texture, outline=0.0, shader="toon"):
        """The mesh as a model of one object and material, in glTF's axes, whose z runs towards the viewer."""
        flip = (1, 1, -1)
        material = description.Material(name, {"texture": texture, "shader": shader, "outline": outline})
        surface = description.Surface(
            material, self.positions * flip, self.normals * flip, self.uvs, self.faces[:, ::-1], self.colours
        )
        return description.Model(name, {name: [surface]})


def join(meshes):
    return sum(meshes, Mesh())


def _sweep(plan, profile, colour, wrap=None):
    """Sweeps a profile of (radius, height), bottom to top, round a plan of (centre x, centre z, angle)."""
    steps = np.diff(np.array(profile, float), axis=0)
    sides = np.column_stack([steps[:, 1], -steps[:, 0]])
    slopes = np.vstack([sides[:1], sides[:-1] + sides[1:], sides[-1:]])
    slopes /= np.linalg.norm(slopes, axis=1, keepdims=True)
    low, high = min(y for _, y in profile), max(y for _, y in profile)
    vertices, faces, n = [], [], len(plan)
    for row, ((radius, y), (out, up)) in enumerate(zip(profile, slopes)):
        tint = pen.rgb(colour if isinstance(colour, str) else colour[row])
        for i, (x, z, angle) in enumerate(plan):
            c, s = math.cos(angle), math.sin(angle)
            uv = PLAIN_UV if wrap is None else _within(wrap, i / (n - 1), (high - y) / (high - low))
            vertices.append((x + radius * c, y, z + radius * s, out * c, up, out * s, *tint, *uv))
            if row and i:
                k = row * n + i
                faces += [(k, k - 1, k - n - 1), (k, k - n - 1, k - n)]
    return Mesh(vertices, faces).wound()


def _within(rect, u, v):
    return (rect[0] + (rect[2] - rect[0]) * u, rect[1] + (rect[3] - rect[1]) * v)


def lathe(profile, colour=pen.WHITE, sides=10, wrap=None):
    """A turned shape about y. `colour` may be one for each profile point; `wrap` is a panel wound round it."""
    return _sweep([(0, 0, math.tau * i / sides) for i in range(sides + 1)], profile, colour, wrap)


def ball(radius, colour=pen.WHITE, sides=8, rings=5, wrap=None):
    angles = (math.pi * i / rings for i in range(rings + 1))
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], colour, sides, wrap)


def slab(rect, bottom, top, colour, corner=0.06, bevel=0.02, face=None, steps=2, wrap=None):
    """A block over rect = (left, near, right, far) with round corners and a soft upper edge; `face` paints its top."""
    left, near, right, far = rect
    corner = min(corner, (right - left) / 2, (far - near) / 2)
    centres = [(right - corner, far - corner), (left + corner, far - corner),
               (left + corner, near + corner), (right - corner, near + corner)]
    plan = [(x, z, math.pi / 2 * (quarter + i / steps)) for quarter, (x, z) in enumerate(centres) for i in range(steps + 1)]
    # The walls lean in towards the foot: a wall seen exactly edge-on would get no outline.
    profile = [(corner * .3, bottom), (corner * .9, bottom + bevel * .6), (corner, top - bevel), (corner - bevel, top)]
    walls = _sweep(plan + plan[:1], profile, [colour, colour, colour, pen.light(colour, .25) if wrap is None else colour], wrap)
    lid = []
    for x, y, z in walls.positions[-len(plan):]:
        uv = _within(face or wrap or PLAIN_UV * 2, (x - left) / (right - left), (far - z) / (far - near))
        lid.append((x, y, z, 0, 1, 0, *pen.rgb(pen.WHITE if face else colour), *uv))
    return walls + Mesh(lid, [(0, i, i + 1) for i in range(1, len(lid) - 1)]).wound()


def board(left, right, bottom, top, z, thickness, colour, corner=0.06, face=None, steps=2):
    """An upright slab whose painted face, at z, looks at the camera."""
    lying = slab((left, bottom, right, top), -thickness, 0, colour, corner, min(0.015, thickness / 2), face, steps)
    return lying.moved(z=z, turn=(-90, 0, 0))


def decal(left, right, bottom, top, z, face):
    """A painted rectangle that looks at the camera."""
    corners = [(left, bottom, 0, 1), (right, bottom, 1, 1), (right, top, 1, 0), (left, top, 0, 0)]
    return Mesh([(x, y, z, 0, 0, -1, 1, 1, 1, *_within(face, u, v)) for x, y, u, v in corners],
                [(0, 1, 2), (0, 2, 3)]).wound()


def post(x, z, bottom, top, radius, colour, sides=8):
    return lathe([(0, bottom - .01), (radius, bottom), (radius, top - radius * .4), (0, top)], colour, sides).moved(x, 0, z)


def rail(left, right, y, z, radius, colour, sides=6):
    profile = [(0, left), (radius, left + radius * .5), (radius, right - radius * .5), (0, right)]
    return lathe(profile, colour, sides).moved(0, y, z, turn=(0, 0, -90))
