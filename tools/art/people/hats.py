"""Hats and hair ornaments, modelled in place on the head, where they fit over every cut of hair."""
import numpy as np

import textiles as t
import trinkets
from hair import on_head, scalp
from mesh import ball, join, lathe, pillow, ring, strand, tube
from paint import CREAM, GOLD, INK, JADE, PINK, RED, SKY, WHITE, Print, dot, ground, line, oval, path, put
from textiles import cloth, edged, shaded


def _perched(mesh, y=1.6, tilt=8, lean=0):
    """Sets a hat, built on the origin, on the crown. A brim stays within 0.28 and tilts forward, to clear the buns."""
    return mesh.moved(y=y - 1.33).turned(x=tilt, z=lean).moved(y=1.33)


def _hairband(colour, fall=30):
    points, outward = scalp(np.array([-82, -68, 0, 68, 82]), np.array([80, 52, fall, 52, 80]), 0.04)
    return strand(points, 0.022, 0.6, outward, rows=12).painted(colour)


def chef_hat():
    puff = lathe(
        [(0, 0.33), (0.13, 0.32), (0.22, 0.27), (0.245, 0.2), (0.21, 0.14), (0.16, 0.11)],
        28,
        ribs=(7, [0, 0.04, 0.07, 0.07, 0.05, 0]),
    )
    brim = lathe([(0.15, 0.13), (0.172, 0.12), (0.18, 0), (0.15, -0.02)], 16)
    return _perched(
        puff.painted(cloth(WHITE, (224, 64), pleats=7))
        + brim.painted(cloth(WHITE, (320, 48), hem="stripe", hem_inks=(RED, RED), hem_share=0.45))
        + trinkets.heart(0.04, RED).moved(0, 0.075, 0.182),
        lean=-7,
    )


def straw_hat():
    weave = cloth(
        "#F0CB7E",
        (448, 128),
        inks=("#C9964A", "#C9964A"),
        checks=28,
        hem="stripe",
        hem_inks=("#C98B52", "#C98B52"),
        hem_share=0.08,
    )
    cone = lathe([(0, 0.24), (0.1, 0.19), (0.27, 0.1), (0.46, 0.02), (0.455, 0)], 20).painted(weave)
    return join(
        [
            cone,
            lathe([(0.455, 0), (0.1, 0.08)], 20).painted("#D9AC62"),
            ball(0.032, sides=6).moved(y=0.245).painted(RED),
            ring(0.17, 0.016, 14).moved(y=0.157).painted(RED),
        ]
    )


def flowered_straw_hat():
    flower = trinkets.flower(0.11, PINK).turned(x=-50).moved(0, 0.19, 0.22).turned(y=30)
    return _perched((straw_hat() + flower).scaled(0.6, 0.72, 0.6), 1.655, 20, -4)


def rabbit_ears():
    ear = strand(
        [(0.1, 1.6, 0.13), (0.15, 1.8, 0.14), (0.23, 2.0, 0.2)], (0.035, 0.07, 0.08, 0.065, 0.0), 0.4, rows=10, sides=8
    )
    inner = Print(48, 96, lambda _: ground(WHITE) + oval(24, 46, 13, 36, PINK))
    return _hairband(PINK) + ear.painted(inner).paired() + on_head(trinkets.bow(0.07, RED, 0), 0, 32, 0.065)


def cat_ears():
    inner = Print(64, 64, lambda _: ground("#FFB257") + path("M32 16L48 58H16Z", "#FFE1E1", "#FFE1E1", 5))
    ear = pillow([(-0.1, 0), (-0.075, 0.1), (0, 0.2), (0.075, 0.1), (0.1, 0), (0, -0.03)], 0.035, 14).painted(inner)
    return (
        _hairband(RED)
        + (ear.turned(z=-24).moved(0.17, 1.6, 0.16) + trinkets.bell(0.036).moved(0.275, 1.55, 0.21)).paired()
    )


def wreath():
    colours = (PINK, WHITE, GOLD, "#FF7F8E", WHITE, "#C9A8F0", PINK, GOLD, WHITE, "#FF7F8E", "#C9A8F0", WHITE)
    flowers = join(
        on_head(trinkets.flower(0.074 - 0.016 * (i % 2), colour, GOLD if colour != GOLD else RED), 30 * i, 44, 0.062)
        for i, colour in enumerate(colours)
    )
    leaves = join(
        on_head(trinkets.leaf(0.1, 0.03, "#8FDB9A", JADE, rows=4).turned(z=20 + 150 * (i % 2)), 30 * i + 15, 44, 0.05)
        for i in range(12)
    )
    return flowers + leaves


def steamer():
    slats = cloth("#E3B36E", (320, 48), pleats=14, hem="stripe", hem_inks=("#B97F45", "#B97F45"), hem_share=0.25)
    basket = lathe(
        [(0, 0.09), (0.17, 0.09), (0.175, 0.125), (0.2, 0.125), (0.2, 0), (0, 0)], 16, v=(0.9, 0.9, 0.9, 0, 1, 1)
    ).painted(slats)
    smile = Print(
        256,
        96,
        lambda _: ground(WHITE)
        + "".join(line(f"M{x} 0q8 14 2 30", "#E3CBA8", 3) for x in range(0, 257, 32))
        + oval(114, 60, 3.6, 6, INK)
        + oval(142, 60, 3.6, 6, INK)
        + line("M123 66q5 8 10 0", INK, 2)
        + oval(104, 71, 6, 5, PINK)
        + oval(152, 71, 6, 5, PINK),
    )
    bun = lathe(
        [(0, 0.21), (0.025, 0.2), (0.04, 0.17), (0.11, 0.135), (0.15, 0.07), (0.145, 0.01), (0.1, -0.01)], 14
    ).painted(smile)
    return _perched(basket + bun.moved(y=0.115), 1.62, lean=8)


def tiger_cap():
    orange = "#FF9F38"

    def face(_):
        stripes = "".join(path(f"M{x - 9} 165L{x} 95L{x + 9} 165Z", INK) for x in (20, 70, 120, 392, 442, 492))
        eye = oval(0, 0, 19, 26, WHITE) + oval(-2, 2, 11, 17, INK) + dot(-6, -5, 4.5, WHITE)
        return (
            ground(orange)
            + stripes
            + line("M236 36H276M240 52H272M238 68H274M256 36V68", INK, 5)
            + put(eye, 296, 98)
            + put(eye, 216, 98, flip=True)
            + oval(256, 130, 30, 22, WHITE)
            + path("M247 114H265L256 126Z", RED, RED, 4)
            + line("M238 134q9 12 18-4q9 16 18 4", INK, 3)
        )

    dome = lathe([(0, 0.25), (0.12, 0.235), (0.22, 0.17), (0.275, 0.08), (0.29, 0)], 18).painted(Print(512, 160, face))
    ear = (
        trinkets.disc(0.075, 0.03, 10)
        .painted(Print(32, 32, lambda _: ground(orange) + dot(16, 16, 9, CREAM)))
        .moved(0.19, 0.23, 0.04)
    )
    return _perched(dome + ear.paired() + ring(0.29, 0.03, 24, ribs=(8, 0.02)).painted(WHITE), 1.575, 13)


def lotus_leaf():
    veins = cloth("#6FCF8F", (320, 64), pleats=8, dip=JADE)
    leaf = lathe(
        [(0, 0.1), (0.14, 0.09), (0.28, 0.04), (0.37, -0.02), (0.35, -0.03), (0, 0.04)],
        32,
        ribs=(8, [0, 0, 0.02, 0.06, 0.06, 0]),
    ).painted(veins)
    petal = trinkets.leaf(0.15, 0.048, WHITE, "#FF7FA5", -0.03)
    bloom = (
        petal.turned(x=58).around(6)
        + petal.turned(x=26).around(4, 30)
        + ball(0.035, sides=6).moved(y=0.07).painted(GOLD)
    )
    return _perched(leaf.scaled(0.72, 0.9, 0.72) + bloom.moved(0, 0.09, 0.02), 1.66, 18, -5)


def antlers():
    horn = (
        tube(
            [(0.12, 1.6, 0.14), (0.16, 1.74, 0.14), (0.27, 1.84, 0.12), (0.28, 1.97, 0.1)],
            (0.036, 0.03, 0.028, 0.024, 0.004),
            9,
            6,
        )
        + tube([(0.16, 1.73, 0.14), (0.12, 1.81, 0.16), (0.12, 1.88, 0.16)], (0.026, 0.023, 0.004), 5, 6)
        + tube([(0.24, 1.81, 0.125), (0.33, 1.82, 0.13), (0.39, 1.87, 0.13)], (0.024, 0.021, 0.004), 5, 6)
    ).painted(shaded("#8FE3DC", "#FFE9A0"))
    fins = join(
        trinkets.leaf(0.15, 0.035, SKY, WHITE).turned(z=-angle).moved(0.24, 1.55, 0.2) for angle in (40, 70, 100)
    )
    return _hairband(GOLD) + (horn + fins).paired() + on_head(trinkets.bead(0.045, RED, 10), 0, 34, 0.07)


def phoenix_crown():
    feather = edged("#3FA9D9", GOLD, t.plume, (GOLD, RED), (48, 96), 0.66, 1.5)
    fan = join(
        strand([(0, 0, 0), (0, length / 2, -0.01), (0, length, 0.02)], (0.02, 0.04, 0.058, 0.055, 0), 0.25)
        .painted(feather)
        .turned(z=angle)
        .moved(z=-abs(angle) / 3000)
        for angle, length in ((0, 0.36), (27, 0.33), (-27, 0.33), (54, 0.31), (-54, 0.31), (80, 0.3), (-80, 0.3))
    )
    strings = join(
        trinkets.bead(0.017, WHITE, 5).moved(0.4, 1.55 - 0.04 * i, 0.19) for i in range(4)
    ) + trinkets.tassel(0.12).moved(0.4, 1.41, 0.19)
    arm = tube([(0.1, 1.62, 0.18), (0.3, 1.63, 0.19), (0.4, 1.58, 0.19)], 0.012, 5, 5).painted(GOLD)
    return join(
        [
            _hairband(GOLD, 36),
            fan.moved(0, 1.61, 0.17),
            (strings + arm).paired(),
            trinkets.flower(0.085, GOLD, RED).turned(x=-20).moved(0, 1.625, 0.235),
            trinkets.flower(0.055, RED).turned(x=-20, y=20).moved(0.135, 1.595, 0.24).paired(),
        ]
    )
