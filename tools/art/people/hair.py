"""Hair: a cap, locks laid over it, and the cuts made of them.

A place on the head is (azimuth, fall), where fall is the angle down from the crown; past 90 hair hangs.
"""
from dataclasses import dataclass, field

import numpy as np

import rig
import trinkets
from mesh import Mesh, ball, curve, join, profile, ring, steps, strand, surface, sweep, tube, unit
from paint import GOLD, WHITE, Print, darker, line, mix, path, wash

CENTRE, RADII = np.array([0, 1.33, -0.012]), np.array([0.352, 0.315, 0.322])
LONGEST_FALL = 150
ROUND = dict(taper=(0.2, 0.5, 0.75, 0.92, 1, 1, 0.9, 0.66, 0.06), rows=13)


def _strands(shine_at):
    def draw(palette):
        base, shine = palette["hair"], palette["shine"]
        deep, y = darker(base, 0.2) if palette.get("tinted") else mix(base, "#000000", 0.22), 256 * shine_at
        return (
            wash(256, (0, mix(base, deep, 0.5)), (shine_at, base), (0.55, base), (1, deep))
            + line("M0-9V265M64-9V265", deep, 7, 0.75)
            + line("M21 90V250M44 110V250M36 0V40", deep, 1.6, 0.6)
            + path(
                f"M9 {y}l5-9l5 6l6-11l6 10l7-8l5 8l6-5l6 9l-6 8l-5-4l-6 12l-6-11l-7 8l-5-8l-6 5Z", shine, shine, 2, 0.9
            )
        )

    return Print(64, 256, draw)


LOCK, TAIL = _strands(0.33), _strands(0.28)
CAP = Print(
    16,
    64,
    lambda palette: wash(64, (0, mix(palette["hair"], "#000000", 0.16)), (1, mix(palette["hair"], "#000000", 0.26))),
)


def scalp(azimuth, fall, lift=0.0, hang=0.0):
    """Points on the hair's surface, and the outward direction there."""
    azimuth, fall = np.broadcast_arrays(np.radians(azimuth), np.radians(fall))
    below = np.maximum(fall - np.pi / 2, 0)
    reach = np.sin(fall) + hang * (1 - np.cos(below))
    height = np.cos(fall) + hang * (np.sin(below) - below)
    boxy = (np.abs(np.sin(azimuth)) ** 2.3 + np.abs(np.cos(azimuth)) ** 2.3) ** (-1 / 2.3)
    outward = unit(
        np.stack(
            [reach * np.sin(azimuth), np.where(below > 0, height * (1 - hang), height), reach * np.cos(azimuth)], -1
        )
    )
    shape = np.stack([reach * np.sin(azimuth) * boxy, height, reach * np.cos(azimuth) * boxy], -1)
    crown = 0.024 * np.exp(-((fall / 0.5) ** 2))  # Locks are thin where they start, which would flatten the top.
    return CENTRE + shape * RADII + outward * (lift + crown)[..., None], outward


def on_head(mesh, azimuth, fall, lift=0.03):
    return mesh.placed(*scalp(azimuth, fall, lift))


def pinned(mesh, azimuth, fall, lift=0.06):
    """As `on_head`, but turned half to the front, so that an ornament at the side is not seen edge on."""
    point, outward = scalp(azimuth, fall, lift)
    return mesh.placed(point, outward + (0, 0, 0.8))


def cap(brow=58, nape=150, lift=-0.006, sides=18):
    azimuth = np.linspace(-180, 180, sides + 1)
    edge = np.interp(np.abs(azimuth), (0, 45, 80, 100, 125, 180), (brow, brow + 8, 98, 104, nape - 16, nape))
    rows = np.linspace(0, 1, 7)
    grid = [scalp(azimuth, edge * share, lift, 0.25)[0] for share in rows] + [scalp(azimuth, edge + 3, -0.07)[0]]
    return surface(np.array(grid)).painted(CAP)


def lock(places, width, hang=0.0, lifts=(0, 0.012, 0.012, 0), taper=(0.2, 0.6, 0.88, 1, 0.95, 0.7, 0), rows=10):
    """A lock through (azimuth, fall) places."""
    rows = steps(rows, 5)
    azimuth, fall = curve(places, rows).T
    points, outward = scalp(azimuth, fall, profile(lifts, rows), hang)
    widths = profile(taper, rows) * width
    mesh = sweep(points, widths, np.minimum(widths * 0.4, 0.026), outward, 4, v=fall / LONGEST_FALL, across=True)
    return mesh.softened(np.repeat(outward, 5, axis=0), 0.6).painted(LOCK)


def combed_cap(brow=50, nape=146):
    """A cap with its locks only painted on, for those who are seen small."""
    mesh = cap(brow, nape, 0.014, 20)
    u, v = mesh.uvs.T
    return mesh.mapped(np.c_[np.round(u * 20) % 2, v * 0.9]).repainted({CAP: LOCK})


def fringe(kind):
    """The locks over the forehead."""
    if kind == "soft":
        middle = lock([(0, 6), (3, 50), (-4, 95)], 0.082, lifts=(0.004, 0.024, 0.022, -0.008), **ROUND)
        return (
            middle
            + (
                lock([(22, 6), (27, 48), (18, 87)], 0.085, **ROUND) + lock([(52, 8), (52, 52), (48, 95)], 0.08, **ROUND)
            ).paired()
        )
    if kind == "blunt":
        blunt = (0.25, 0.7, 0.95, 1, 1, 0.95, 0.35)
        return join(
            lock([(a * 1.1, 6), (a, 45), (a, 86 + abs(a) / 12)], 0.075, taper=blunt) for a in (-48, -24, 0, 24, 48)
        )
    if kind == "swept":
        return join(
            [
                lock([(40, 12), (8, 50), (-24, 84)], 0.095, lifts=(0.005, 0.028, 0.024, 0)),
                lock([(10, 8), (-26, 48), (-54, 90)], 0.098),
                lock([(-40, 8), (-56, 48), (-68, 92)], 0.08),
                lock([(42, 14), (28, 50), (10, 80)], 0.07),
                lock([(50, 12), (50, 50), (58, 88)], 0.085),
            ]
        )
    if kind == "parted":
        return (
            lock([(2, 22), (16, 56), (52, 88)], 0.088, lifts=(0.004, 0.026, 0.022, 0))
            + lock([(14, 6), (40, 48), (68, 90)], 0.095)
        ).paired()
    if kind == "spiky":
        return join(
            lock([(a * 0.9, 6), (a, 42), (a * 1.15 - 8, end)], 0.09, lifts=(0, 0.02, 0.03, 0.025))
            for a, end in ((-52, 80), (-24, 73), (4, 78), (32, 72), (58, 82))
        )
    raise ValueError(kind)


def side_locks(fall=128, width=0.052):
    """Locks that frame the cheeks, in front of the ears."""
    return lock([(84, 14), (76, 60), (73, 98), (66, fall)], width, 0.55, (0, 0.014, 0.008, -0.012), rows=11).paired()


def back_locks(fall=150, hang=0.3, lifts=(0, 0.008, 0.01, 0.004), taper=(0.2, 0.8, 1, 0.9, 0.1)):
    """Locks from the crown round the back, clear of the ears."""
    over_ear = lock([(98, 5), (96, 55), (98, 106)], 0.09, taper=taper, rows=8)
    behind = join(
        lock([(a, 4), (a, end / 2), (a, end)], 0.098, hang, lifts, taper)
        for a, end in ((120, fall - 20 * (1 - hang)), (144, fall - 8 * (1 - hang)), (168, fall))
    )
    return (over_ear + behind).paired()


def bun(radius):
    """A coil of hair whose top faces the front."""
    coil = ball(radius, radius * 0.88, radius, sides=17)
    u, v = coil.uvs.T
    return coil.mapped(np.c_[np.abs((u * 3 % 1) * 2 - 1), v]).painted(TAIL).turned(x=90)


def tail(points, width, locks=3, rows=11):
    """A bunch of locks that swells and ends in points."""
    points = np.array(points, float)
    swell = np.sin(np.linspace(0, 2.6, len(points)))[:, None] * width * 0.5
    bunch = []
    for i in range(locks):
        angle = 2 * np.pi * i / locks
        path_ = points + swell * (np.sin(angle), 0, np.cos(angle))
        path_[-1] += (path_[-2] - path_[-1]) * 0.25 * i / locks
        bunch.append(
            strand(
                path_,
                np.array([0.4, 0.78, 0.8, 0.55, 0]) * width,
                0.85,
                (np.sin(angle + 0.3), 0.35, np.cos(angle + 0.3)),
                rows,
                6,
            )
        )
    return join(bunch).painted(TAIL)


def braid(points, width, links=6):
    spine = curve(points, links + 1)
    return join(
        ball(width * (1 - 0.04 * i), width * 1.25, width * 0.9, sides=9)
        .turned(z=26 * (-1) ** i)
        .moved(*(at + (0.012 * (-1) ** i, 0, 0)))
        for i, at in enumerate(spine[:-1])
    ).painted(TAIL)


def tie(radius, colour="ribbon"):
    return ring(radius, 0.02, 14).turned(x=90).painted(colour)


@dataclass
class Cut:
    """Hair, its ornaments, and for long hair the chains of points that swing, by name."""

    hair: Mesh
    ornaments: Mesh
    chains: dict = field(default_factory=dict)


def _swinging(mesh, name, points):
    """Binds a hanging mesh to the chain of bones at `points`."""
    heights = [-y for _, y, _ in points[:-1]]
    bones = ["Hair"] + [f"{name}{i + 1}" for i in range(len(heights))]
    return mesh.bound(lambda at: rig.chain_weights(-at[:, 1], bones, heights, 0.06))


def _both_sides(points):
    return {"Tail_l_": points, "Tail_r_": [(-x, y, z) for x, y, z in points]}


def double_buns():
    buns = on_head(bun(0.125), 96, 52, 0.085).paired()
    bows = on_head(tie(0.108), 96, 52, 0.03) + trinkets.bow(0.085, "ribbon", 1.3).turned(z=-32, y=22).moved(
        0.315, 1.535, 0.125
    )
    return Cut(cap() + fringe("soft") + side_locks() + back_locks() + buns, bows.paired())


def bob():
    locks = back_locks(146, 0.85, (0, 0.012, 0.03, 0.03, -0.05), (0.2, 0.75, 1, 1.05, 1, 0.3))
    clip = pinned(trinkets.flower(0.075, "ribbon"), 48, 62, 0.07) + pinned(trinkets.flower(0.048, WHITE), 60, 77)
    return Cut(cap() + fringe("blunt") + side_locks(138, 0.06) + locks, clip)


def top_knot():
    knot = on_head(bun(0.165), 180, 42, 0.115)
    pin = tube([(-0.27, 1.66, -0.27), (0.29, 1.76, -0.27)], 0.012, 3, 5).painted(GOLD)
    ornaments = join(
        [
            on_head(tie(0.135), 180, 42, 0.035),
            pin,
            trinkets.flower(0.07, "ribbon").moved(0.27, 1.76, -0.25),
            trinkets.tassel(0.13, "ribbon").moved(0.31, 1.72, -0.25),
        ]
    )
    return Cut(cap(46) + fringe("parted") + side_locks(134, 0.042) + back_locks() + knot, ornaments)


def pigtails():
    bunch = tail([(0.31, 1.42, -0.1), (0.44, 1.45, -0.11), (0.52, 1.33, -0.1), (0.54, 1.13, -0.08)], 0.095)
    bobbles = trinkets.bead(0.042, "ribbon").moved(0.37, 1.49, -0.03) + trinkets.bead(0.036, GOLD).moved(
        0.385, 1.42, -0.01
    )
    return Cut(cap() + fringe("swept") + side_locks(118) + back_locks() + bunch.paired(), bobbles.paired())


def hoops():
    hoop = strand(
        [
            (0.3, 1.48, -0.05),
            (0.45, 1.42, -0.05),
            (0.53, 1.24, -0.05),
            (0.46, 1.12, -0.05),
            (0.39, 1.24, -0.06),
            (0.33, 1.44, -0.06),
        ],
        (0.04, 0.045, 0.04, 0.035),
        1.2,
        rows=20,
        sides=6,
    ).painted(TAIL)
    flowers = pinned(trinkets.flower(0.078, "ribbon"), 68, 60, 0.075) + trinkets.tassel(0.11, "ribbon").moved(
        0.385, 1.45, 0.1
    )
    return Cut(cap(46) + fringe("parted") + side_locks() + back_locks() + hoop.paired(), flowers.paired())


def curls():
    rows = (
        (0, (0,)),
        (30, range(0, 360, 60)),
        (60, range(0, 360, 33)),
        (88, (72, 104, 135, 165, -165, -135, -104, -72)),
        (116, (118, 148, 180, -148, -118)),
    )
    puffs = join(
        on_head(ball(0.118, 0.112, 0.08, sides=9).painted(TAIL), azimuth, fall, -0.005 + fall / 5000)
        for fall, azimuths in rows
        for azimuth in azimuths
    )
    return Cut(cap() + puffs, on_head(trinkets.bow(0.12, "ribbon", 0).turned(z=-15), 42, 52, 0.095))


def side_bun():
    knot = on_head(bun(0.14), -108, 72, 0.09)
    wisp = tail([(-0.42, 1.36, -0.12), (-0.48, 1.24, -0.1), (-0.44, 1.12, -0.08), (-0.5, 1.0, -0.08)], 0.06, 2, 8)
    flowers = join(
        pinned(trinkets.flower(size, colour), azimuth, fall, 0.08)
        for size, colour, azimuth, fall in ((0.085, "ribbon", -68, 62), (0.055, WHITE, -72, 84), (0.05, WHITE, -70, 42))
    )
    return Cut(cap() + fringe("swept").mirrored() + side_locks(122) + back_locks() + knot + wisp, flowers)


def ponytail():
    chain = [(0.04, 1.6, -0.47), (0.12, 1.3, -0.53), (0.2, 1.0, -0.47), (0.32, 0.7, -0.46)]
    bunch = _swinging(
        tail([(0, 1.56, -0.22), (0, 1.73, -0.37), (0.06, 1.56, -0.51), *chain[1:]], 0.14, 4, 16), "Tail", chain
    )
    bow = trinkets.bow(0.21, "ribbon", 0).turned(x=-12).moved(0, 1.69, -0.24)
    return Cut(cap() + fringe("swept") + side_locks(136) + back_locks() + bunch, bow, {"Tail": chain})


def twin_tails():
    chain = [(0.48, 1.44, -0.13), (0.52, 1.18, -0.14), (0.48, 0.92, -0.15), (0.58, 0.64, -0.14)]
    bunch = _swinging(
        tail([(0.26, 1.5, -0.1), (0.42, 1.56, -0.12), (0.51, 1.38, -0.13), *chain[1:]], 0.115, 3, 14), "Tail_l_", chain
    )
    bow = trinkets.bow(0.11, "ribbon").turned(z=-38, y=20).moved(0.33, 1.56, 0.03)
    return Cut(cap() + fringe("soft") + side_locks() + back_locks() + bunch.paired(), bow.paired(), _both_sides(chain))


def flowing():
    """Below the head the mane falls in onto the back, so that wings lie over it and not through it."""
    chain = [(0, 1.2, -0.3), (0, 0.98, -0.27), (0, 0.68, -0.23)]
    lifts, taper = (0, 0.015, 0.01, -0.03, 0.01), (0.15, 0.9, 1, 1, 1, 0.85, 0)
    mane = join(
        lock([(a, 4), (a, end / 2), (a, end)], 0.105, hang, lifts, taper, 12)
        for a, end, hang in ((116, 192, 1), (141, 204, 0.86), (167, 212, 0.78))
    )
    hair = (
        _swinging(mane.paired(), "Tail", chain)
        + cap()
        + fringe("blunt")
        + side_locks(150, 0.055)
        + lock([(98, 5), (96, 55), (98, 106)], 0.09).paired()
    )
    pearls = join(
        on_head(trinkets.bead(0.024, WHITE, 6), azimuth, 50 + abs(azimuth) / 9, 0.042) for azimuth in range(-60, 61, 15)
    )
    return Cut(hair, pearls + pinned(trinkets.flower(0.07, "ribbon"), 72, 62, 0.07).paired(), {"Tail": chain})


def braids():
    chain = [(0.3, 1.16, -0.14), (0.35, 0.96, -0.15), (0.39, 0.72, -0.16)]
    tuft = tail([(0.39, 0.76, -0.16), (0.4, 0.68, -0.16), (0.43, 0.56, -0.16)], 0.06, 2, 6)
    plait = _swinging(braid([(0.28, 1.2, -0.14), *chain[1:]], 0.066) + tuft, "Tail_l_", chain)
    bow = _swinging(trinkets.bow(0.08, "ribbon", 0).moved(0.39, 0.745, -0.115), "Tail_l_", chain)
    return Cut(
        cap(46) + fringe("parted") + side_locks(116) + back_locks() + plait.paired(), bow.paired(), _both_sides(chain)
    )
