"""Meshes, and the few shapes from which people and all that they wear are built.

Everything is modelled as seen from the front: x to the person's left, y up, z towards the viewer. Angles are in
degrees; an azimuth runs round the y axis from the front (0) over the person's left (90) to the back (180).
"""
from contextlib import contextmanager
from dataclasses import dataclass, field, replace

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator
from scipy.spatial.transform import Rotation

_detail = [1.0]


@contextmanager
def detail(share):
    """Builds shapes with this share of their usual segments, for people who are only seen small."""
    _detail.append(share)
    yield
    _detail.pop()


def steps(count, least=3):
    return max(min(least, count), round(count * _detail[-1]))


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def ramp(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def turn(x=0, y=0, z=0):
    """Rolls about z, then pitches about x, then yaws about y."""
    return Rotation.from_euler("zxy", [z, x, y], degrees=True)


def curve(points, count):
    """`count` points on a round curve through the given ones."""
    return CubicSpline(np.linspace(0, 1, len(points)), np.array(points, float), bc_type="natural")(
        np.linspace(0, 1, count)
    )


def profile(values, count):
    """`count` values that pass through the given ones and never overshoot them."""
    if np.isscalar(values):
        return np.full(count, float(values))
    return PchipInterpolator(np.linspace(0, 1, len(values)), np.array(values, float))(np.linspace(0, 1, count))


def _other_side(bone):
    for left, right in ((" L ", " R "), ("_l_", "_r_")):
        if left in bone or right in bone:
            return bone.replace(left, right) if left in bone else bone.replace(right, left)
    return bone


@dataclass(frozen=True, eq=False)
class Mesh:
    """Triangles whose vertices each have a paint and bone weights. Methods answer changed copies; + joins."""

    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    paints: tuple
    weights: dict = field(default_factory=dict)

    def __add__(self, other):
        return join([self, other])

    def moved(self, x=0, y=0, z=0):
        return replace(self, points=self.points + (x, y, z))

    def turned(self, x=0, y=0, z=0):
        return self.rotated(turn(x, y, z))

    def rotated(self, rotation):
        return replace(self, points=rotation.apply(self.points), normals=rotation.apply(self.normals))

    def scaled(self, x, y=None, z=None):
        factors = np.array([x, x, x] if y is None else [x, y, z], float)
        return replace(
            self,
            points=self.points * factors,
            normals=unit(self.normals / factors),
            triangles=self.triangles if factors.prod() > 0 else self.triangles[:, ::-1],
        )

    def placed(self, point, facing):
        """Moved to `point`, with its front turned to `facing` and its top kept up."""
        x, y, z = unit(facing)
        return self.turned(x=-np.degrees(np.arcsin(y)), y=np.degrees(np.arctan2(x, z))).moved(*point)

    def mirrored(self):
        return replace(self.scaled(-1, 1, 1), weights={_other_side(b): w for b, w in self.weights.items()})

    def paired(self):
        return self + self.mirrored()

    def around(self, count, start=0):
        """Copies in a ring about the y axis."""
        return join(self.turned(y=start + 360 * i / count) for i in range(count))

    def painted(self, paint):
        """Gives a colour, a palette role or a print to whatever has none yet."""
        return replace(self, paints=tuple(own or paint for own in self.paints))

    def repainted(self, swaps):
        return replace(self, paints=tuple(swaps[own] for own in self.paints))

    def mapped(self, uvs):
        return replace(self, uvs=np.asarray(uvs, float))

    def softened(self, towards, share):
        """Leans the normals to one direction, so that the toon shadow falls in one calm shape."""
        return replace(self, normals=unit(self.normals * (1 - share) + unit(towards) * share))

    def bound(self, skinning):
        """Binds whatever is still loose to one bone, or by a function from points to weights by bone."""
        loose = sum(self.weights.values(), np.zeros(len(self.points))) < 0.5
        added = {skinning: 1.0} if isinstance(skinning, str) else skinning(self.points)
        weights = dict(self.weights)
        for bone, weight in added.items():
            weights[bone] = weights.get(bone, 0) + weight * loose
        return replace(self, weights=weights)


def join(meshes):
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(m.points) for m in meshes])
    bones = dict.fromkeys(bone for m in meshes for bone in m.weights)
    return Mesh(
        np.vstack([m.points for m in meshes]),
        np.vstack([m.normals for m in meshes]),
        np.vstack([m.uvs for m in meshes]),
        np.vstack([m.triangles + s for m, s in zip(meshes, starts)]),
        sum((m.paints for m in meshes), ()),
        {b: np.concatenate([m.weights.get(b, np.zeros(len(m.points))) for m in meshes]) for b in bones},
    )


def smooth_normals(points, triangles):
    """Normals that agree wherever vertices meet."""
    a, b, c = points[triangles].transpose(1, 0, 2)
    _, shared = np.unique(np.round(points, 5) + 0.0, axis=0, return_inverse=True)
    sums = np.zeros((shared.max() + 1, 3))
    for corner in triangles.T:
        np.add.at(sums, shared[corner], np.cross(b - a, c - a))
    sums[~sums.any(axis=1)] = (0, 1, 0)
    return unit(sums[shared])


def surface(grid, u=None, v=None):
    """A skin over rows of points, facing outwards. The picture's u runs along the rows and its v across them."""
    rows, columns, _ = grid.shape
    points = grid.reshape(-1, 3)
    index = np.arange(rows * columns).reshape(rows, columns)
    p, q, r, s = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    triangles = np.stack([p, q, r, p, r, s], -1).reshape(-1, 3)
    a, b, c = (points - points.mean(0))[triangles].transpose(1, 0, 2)
    triangles = triangles[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-10]
    if (np.cross(a, b) * c).sum() < 0:
        triangles = triangles[:, ::-1]
    us, vs = np.meshgrid(np.linspace(0, 1, columns) if u is None else u, np.linspace(0, 1, rows) if v is None else v)
    return Mesh(
        points,
        smooth_normals(points, triangles),
        np.stack([us.ravel(), vs.ravel()], 1),
        triangles,
        (None,) * len(points),
    )


def lathe(outline, sides=16, depth=1.0, ribs=(0, 0), arc=(-180, 180), v=None):
    """Spins (radius, y) rows about the y axis. `ribs` is the count of pleats and their depth, whole or by row."""
    radius, y = np.array(outline, float).T
    count, relief = ribs
    azimuth = np.radians(np.linspace(*arc, steps(sides, 5) + 1))
    radii = radius[:, None] * (1 + np.reshape(relief, (-1, 1)) * np.cos(azimuth * count))
    grid = np.stack(
        [radii * np.sin(azimuth), np.broadcast_to(y[:, None], radii.shape), radii * np.cos(azimuth) * depth], -1
    )
    if v is None:
        run = np.concatenate([[0], np.cumsum(np.hypot(np.diff(radius), np.diff(y)))])
        v = run / run[-1]
    return surface(grid, v=v)


def ball(x, y=None, z=None, sides=10):
    polar = np.linspace(0, np.pi, steps(round(sides * 0.6), 3) + 1)
    return lathe(np.stack([np.sin(polar), np.cos(polar)], 1), sides).scaled(x, y, z)


def ring(radius, thickness, sides=16, height=None, depth=1.0, ribs=(0, 0)):
    angle = np.linspace(-np.pi, np.pi, steps(6, 4) + 1)
    return lathe(
        np.stack([radius + thickness * np.cos(angle), -(height or thickness) * np.sin(angle)], 1), sides, depth, ribs
    )


def sweep(path, widths, thicknesses, facing=None, sides=8, v=None, across=False):
    """An oval swept along points. With `across`, the picture spans its front and repeats on its back."""
    tangents = unit(np.gradient(path, axis=0))
    if facing is None:
        fronts = [np.array([0.02, 0.03, 1.0])]
        for tangent in tangents:
            fronts.append(unit(fronts[-1] - tangent * (fronts[-1] @ tangent)))
        facing = np.array(fronts[1:])
    side = unit(np.cross(facing, tangents))
    front = np.cross(tangents, side)
    angle = np.linspace(-np.pi, np.pi, sides + 1)
    grid = (
        path[:, None]
        + (side * np.reshape(widths, (-1, 1)))[:, None] * np.cos(angle)[:, None]
        + (front * np.reshape(thicknesses, (-1, 1)))[:, None] * np.sin(angle)[:, None]
    )
    return surface(grid, u=0.5 + 0.5 * np.cos(angle) if across else None, v=v)


def tube(points, radii, rows=8, sides=8):
    """A round limb through the points."""
    rows = steps(rows)
    radii = profile(radii, rows)
    return sweep(curve(points, rows), radii, radii, sides=steps(sides, 4))


def strand(points, widths, flat=0.35, facing=(0, 0, 1), rows=7, sides=4):
    """A flattened tube: a ribbon, a petal, a feather or a lock."""
    rows = steps(rows, 4)
    widths = profile(widths, rows)
    facing = curve(facing, rows) if np.ndim(facing) == 2 else np.array(facing, float)
    return sweep(curve(points, rows), widths, widths * flat, facing, steps(sides, 4), across=True)


def pillow(outline, thickness, count=None, rims=(0.75,)):
    """A plump flat shape in the xy plane, rounded to `count` points if given. Its picture fills its bounds."""
    edge = np.array([*outline, outline[0]], float)
    if count:
        edge = CubicSpline(np.linspace(0, 1, len(edge)), edge, bc_type="periodic")(
            np.linspace(0, 1, steps(count, len(outline)) + 1)
        )
    middle = edge[:-1].mean(0)
    front = [(share, np.sqrt(1 - share**2)) for share in (0, *rims)]
    layers = front + [(1, 0)] + [(share, -z) for share, z in reversed(front)]
    mesh = surface(
        np.array([np.c_[middle + (edge - middle) * share, np.full(len(edge), z * thickness)] for share, z in layers])
    )
    uvs = (mesh.points[:, :2] - edge.min(0)) / np.ptp(edge, axis=0)
    return mesh.mapped(np.c_[uvs[:, 0], 1 - uvs[:, 1]])
