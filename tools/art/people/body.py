"""The body: head, face patches, neck and limbs. It has no trunk; that is always clothes."""
import numpy as np
from scipy.interpolate import PchipInterpolator

import rig
from mesh import Mesh, ball, curve, join, lathe, steps, surface, sweep, tube, unit

# (y, half width), from the crown to the chin.
HEAD_OUTLINE = [
    (1.605, 0),
    (1.57, 0.15),
    (1.48, 0.265),
    (1.37, 0.315),
    (1.26, 0.328),
    (1.165, 0.318),
    (1.085, 0.262),
    (1.028, 0.155),
    (1.003, 0),
]
TORSO_OUTLINE = [
    (0.5, 0.12),
    (0.57, 0.152),
    (0.69, 0.127),
    (0.8, 0.133),
    (0.89, 0.13),
    (0.945, 0.098),
    (0.98, 0.055),
    (1.04, 0.048),
]
TORSO_DEPTH = 0.84
# A face that is shown floats above the head and the others lie beneath its skin: a little less far, so that
# there is never no face while two clips blend.
FACE_SHOWN, FACE_HIDDEN = 1.012, 0.99
FACE_LEFT, FACE_TOP, FACE_WIDTH, FACE_HEIGHT = -0.32, 1.5, 0.64, 0.48

torso_radius = PchipInterpolator(*zip(*TORSO_OUTLINE))


def torso_point(azimuth, y, lift=0.0):
    radius, angle = float(torso_radius(y)) + lift, np.radians(azimuth)
    return np.array([radius * np.sin(angle), y, radius * np.cos(angle) * TORSO_DEPTH])


def torso_normal(azimuth, y):
    return unit([np.sin(np.radians(azimuth)), -float(torso_radius(y, 1)), np.cos(np.radians(azimuth))])


def _head_grid():
    y, width = curve(HEAD_OUTLINE, steps(17, 10)).T
    azimuth = np.linspace(-np.pi, np.pi, 2 * steps(14, 8) + 1)
    boxy = (np.abs(np.sin(azimuth)) ** 2.3 + np.abs(np.cos(azimuth)) ** 2.3) ** (-1 / 2.3)
    chin_forward = 0.075 * np.clip((1.25 - y) / 0.25, 0, 1) ** 1.5
    x, z = np.outer(width, np.sin(azimuth) * boxy), np.outer(width, np.cos(azimuth) * boxy) * 0.87
    return np.stack([x, np.broadcast_to(y[:, None], x.shape), z + chin_forward[:, None]], -1), np.degrees(azimuth)


def _lit_evenly(mesh):
    """A face stays in the light, with a shadow only at its rim."""
    return mesh.softened((0, 0.3, 1), 0.42)


def head():
    ear = ball(0.03, 0.055, 0.042, sides=11).turned(y=-40, z=-12).moved(0.33, 1.205, 0.015)
    return (_lit_evenly(surface(_head_grid()[0])) + ear.paired()).bound(rig.HEAD)


def face(prints):
    """One patch over the front of the head for each expression; clips swap them by scaling their bones."""
    grid, azimuth = _head_grid()
    whole = _lit_evenly(surface(grid))
    x, y, _ = whole.points.T
    inside = (np.abs(np.tile(azimuth, len(grid))) < 69) & (y < 1.5) & (y > 1.02)
    kept = np.flatnonzero(inside)
    triangles = np.searchsorted(kept, whole.triangles[inside[whole.triangles].all(1)])
    uvs = np.c_[(x - FACE_LEFT) / FACE_WIDTH, (FACE_TOP - y) / FACE_HEIGHT]
    patch = Mesh(whole.points[kept] - rig.HEAD_CENTRE, whole.normals[kept], uvs[kept], triangles, (None,) * len(kept))
    return join(
        patch.scaled(face_scale(name == "calm")).moved(*rig.HEAD_CENTRE).painted(prints[name]).bound(f"Face_{name}")
        for name in rig.EXPRESSIONS
    )


def face_scale(shown):
    return FACE_SHOWN if shown else FACE_HIDDEN


def neck(heights=(1.04, 0.98, 0.945, 0.89, 0.85)):
    mesh = lathe([(torso_radius(y), y) for y in heights], 12, TORSO_DEPTH)
    under_chin = 0.75 * (mesh.points[:, 1:2] > 0.97)
    return mesh.softened((0, -1, 0), under_chin).bound(rig.on_torso)


def round_arm(rows, sides=10):
    """A shape round the left arm from (distance from the shoulder, radius[, droop[, flat]]) rows. A flat row is wider
    as seen from the front and thinner from the side."""
    rows = np.array([(*row, 0, 0)[:4] for row in rows], float)
    down = np.cross(rig.ARM_DIRECTION, (0, 0, 1))
    angle = np.linspace(-np.pi, np.pi, steps(sides, 6) + 1)[:, None]
    distance, radius, droop, flat = rows.T[:, :, None, None]
    grid = (
        rig.along_arm(distance)
        + down * (droop + (radius * (1 + flat) + droop) * -np.cos(angle))
        + np.array([0, 0, 1]) * radius * (1 - flat) * np.sin(angle)
    )
    run = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(rows[:, :2], axis=0), axis=1))])
    return surface(grid, v=run / run[-1])


def upper_arms():
    return round_arm([(-0.03, 0.02), (0, 0.04), (0.04, 0.046), (0.14, 0.042)]).bound(rig.on_arm).paired()


def hands(from_elbow=True):
    """Mittens, broad to the front, with a thumb on the side towards the body; with the bare forearms unless a
    sleeve always hides them."""
    forearm = [(0.14, 0.042), (0.18, 0.041), (0.23, 0.04)] if from_elbow else []
    mitten = [
        (0.3, 0.035),
        (0.333, 0.031, 0, 0.05),
        (0.36, 0.04, 0, 0.2),
        (0.392, 0.046, 0, 0.26),
        (0.423, 0.043, 0, 0.24),
        (0.452, 0.03, 0, 0.18),
        (0.464, 0, 0, 0.1),
    ]
    down = np.cross(rig.ARM_DIRECTION, (0, 0, 1))
    root = rig.along_arm(0.37)
    thumb = tube(
        [
            root + down * 0.02,
            root + down * 0.058 + (0, 0, 0.01),
            root + down * 0.08 + rig.ARM_DIRECTION * 0.016 + (0, 0, 0.018),
        ],
        (0.019, 0.019, 0.018, 0.017, 0.015, 0.011, 0.002),
        rows=6,
        sides=8,
    )
    if not from_elbow:
        return (round_arm(mitten[1:], 12) + thumb).bound(rig.on_arm).paired()
    return (round_arm(forearm + mitten, 12) + thumb).bound(rig.on_arm).paired()


def round_leg(rows, sides=10):
    """A shape round the left leg from (radius, y) rows."""
    return lathe(rows, sides).moved(rig.HIP[0])


def knees():
    return round_leg([(0.062, 0.42), (0.059, 0.37)]).bound(rig.on_leg).paired()


def shins():
    leg = round_leg([(0.059, 0.37), (0.055, 0.32), (0.056, 0.25), (0.045, 0.15), (0.039, 0.12)])
    return leg.bound(rig.on_leg).paired()


def socks():
    """With a turned-down cuff. Every shoe fits over them."""
    ankle = round_leg([(0.04, 0.152), (0.05, 0.146), (0.049, 0.122), (0.04, 0.116), (0.038, 0.05)])
    return (ankle + foot(-0.012)).bound(rig.on_leg).paired()


def foot(grow=0.0, sides=8):
    """The left foot, or a shoe's shell round it. Its picture is seen from above, with the toe at the bottom."""
    z, width, height = curve(
        [
            (-0.062, 0, 0),
            (-0.048, 0.04, 0.036),
            (0, 0.054, 0.05),
            (0.06, 0.06, 0.043),
            (0.112, 0.046, 0.031),
            (0.135, 0, 0),
        ],
        steps(8, 6),
    ).T
    spine = np.c_[np.full(len(z), rig.HIP[0]), np.maximum(height, 0.028) + 0.002, z + grow * np.sign(z)]
    grown = np.where(width > 1e-6, grow, 0)
    return sweep(spine, width + grown, height + grown, np.array([0, 1.0, 0]), 2 * steps(sides // 2, 3), across=True)
