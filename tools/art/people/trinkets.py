"""Small ornaments that clothes, hats and hair share. Each lies about the origin and faces the front."""
from functools import cache

import numpy as np

from mesh import ball, join, lathe, pillow, strand
from paint import GOLD, RED, WHITE, Print, darker, dot, ground, lighter, line, put
from textiles import glossy, shaded

_glossy, _shaded = cache(glossy), cache(shaded)


def bead(radius, colour, sides=7):
    return ball(radius, sides=sides).painted(_glossy(colour))


def _polar(radii):
    angles = np.linspace(0, 2 * np.pi, len(radii), endpoint=False)
    return list(zip(np.sin(angles) * radii, np.cos(angles) * radii))


@cache
def _petals(colour, centre):
    return Print(
        64,
        64,
        lambda palette: ground(palette[colour])
        + dot(32, 34, 17, lighter(palette[colour], 0.55))
        + "".join(put(line("M0 0V-20", darker(palette[colour]), 1.4), 32, 34, angle=36 + 72 * i) for i in range(5))
        + dot(32, 34, 8, palette[centre])
        + dot(30, 32, 2.5, WHITE),
    )


def flower(radius, colour, centre=GOLD):
    outline = _polar(np.roll([0.62, 0.93, 1.0, 0.93] * 5, -2) * radius)
    return pillow(outline, radius * 0.28, rims=()).painted(_petals(colour, centre))


def star(radius, colour=GOLD):
    return pillow(_polar(np.array([1, 0.52] * 5) * radius), radius * 0.35, rims=()).painted(
        _shaded(lighter(colour) if colour[0] == "#" else colour, colour)
    )


def heart(radius, colour):
    half = [(0.3, 0.85), (0.7, 0.88), (1, 0.45), (0.85, -0.1), (0.4, -0.6)]
    outline = [(0, 0.55), *half, (0, -0.95), *[(-x, y) for x, y in reversed(half)]]
    return pillow(outline, 0.4).scaled(radius).painted(colour)


def disc(radius, thickness, sides=14):
    return pillow(_polar(np.full(sides, radius)), thickness, rims=(0.85,))


def crescent(radius, colour=GOLD):
    angles = np.radians(np.linspace(20, 280, 7))
    return strand(
        np.c_[-np.sin(angles - 0.6), np.cos(angles - 0.6), 0 * angles] * radius * 0.75,
        np.array([0, 0.26, 0.36, 0.26, 0]) * radius,
        0.6,
        rows=11,
        sides=6,
    ).painted(colour)


def leaf(length, width, base, tip, curl=0.0, rows=7):
    """A leaf, petal or feather that grows upwards from the origin."""
    return strand(
        [(0, 0, 0), (0, length / 2, curl * 0.2), (0, length, curl)],
        np.array([0.3, 0.7, 0.95, 1, 0.75, 0]) * width,
        0.3,
        rows=rows,
    ).painted(_shaded(base, tip, True))


def bow(size, colour, tails=1.0):
    loop = pillow([(0, 0.1), (0.55, 0.5), (0.98, 0.45), (1, -0.2), (0.6, -0.36), (0, -0.1)], 0.2, 14, rims=(0.7,))
    half = loop.painted(_creased(colour))
    if tails:
        half += strand(
            [(0.05, 0, -0.03), (0.3, -0.55 * tails, 0), (0.52, -1.1 * tails, 0)], (0.08, 0.17, 0.22, 0.02), rows=5
        ).painted(colour)
    return (half.paired() + ball(0.2, 0.23, 0.24, sides=6).painted(colour)).scaled(size)


@cache
def _creased(colour):
    return Print(
        48,
        48,
        lambda palette: ground(palette[colour])
        + line("M4 27L24 20M4 29L22 32", darker(palette[colour], 0.3), 2.2)
        + line("M28 9Q36 7 40 12", lighter(palette[colour], 0.6), 3),
    )


def tassel(length, colour=RED, cap=GOLD):
    """Hangs from the origin."""
    threads = lathe([(0.08, -0.15), (0.17, -0.5), (0.2, -0.95), (0, -1)], 6).painted(colour)
    return (threads + ball(0.15, sides=6).moved(y=-0.12).painted(cap)).scaled(length)


@cache
def _ribbed(colour):
    return Print(
        128,
        32,
        lambda palette: ground(palette[colour])
        + dot(64, 16, 13, lighter(palette[colour], 0.3), 0.7)
        + "".join(line(f"M{x} -8V40", GOLD, 1.4) for x in range(0, 129, 16)),
    )


def lantern(radius, colour=RED):
    cap = lathe([(0, 1), (0.45, 1), (0.45, -1), (0, -1)], 8).scaled(1, 0.95, 1).painted(GOLD)
    return join([ball(1, 0.85, 1).painted(_ribbed(colour)), cap, tassel(1.3, colour).moved(y=-0.9)]).scaled(radius)


def bell(radius):
    return bead(radius, GOLD, 8) + ball(radius * 0.16, radius * 0.45, radius * 0.2, 5).moved(
        0, -radius * 0.45, radius * 0.75
    ).painted("#8A5233")
