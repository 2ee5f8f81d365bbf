"""Earrings, wings and tails, waist pieces and shoes, each modelled in place on the body."""
import numpy as np

import body
import rig
import textiles as t
import trinkets
from mesh import ball, curve, join, lathe, pillow, ring, strand, tube
from paint import (
    CREAM,
    DUSK,
    GOLD,
    INK,
    JADE,
    PINK,
    RED,
    SKY,
    WHITE,
    Print,
    band,
    darker,
    dot,
    ground,
    lighter,
    line,
    oval,
    path,
    put,
    wash,
)
from textiles import cloth, edged, shaded


def earrings(charm):
    """A pair, from a charm of some 0.05 radius about the origin."""
    wire = tube([(0, 0, 0), (0, -0.05, 0)], 0.005, 2, 4).painted(GOLD) + trinkets.bead(0.014, GOLD, 6)
    return (
        (wire + charm.turned(y=15).moved(y=-0.085))
        .moved(*rig.EAR_LOBE + (0.008, 0, 0.012))
        .bound("Earring_l_01")
        .paired()
    )


def cherries():
    stalk = tube([(0, 0.045, 0), (0.02, 0.02, 0), (0.027, -0.01, 0)], 0.005, 3, 4).painted(JADE)
    return (stalk + trinkets.bead(0.03, RED, 8).moved(0.028, -0.022)).paired()


def koi(length=0.1):
    scales = Print(
        64,
        96,
        lambda _: ground(WHITE)
        + oval(20, 40, 24, 15, "#FF7A3D")
        + oval(50, 66, 20, 11, "#FF7A3D")
        + oval(32, 2, 14, 9, RED)
        + dot(20, 18, 4, INK)
        + dot(44, 18, 4, INK),
    )
    fins = join(
        trinkets.leaf(0.5, 0.16, "#FF7A3D", GOLD, rows=4).turned(z=angle).moved(y=y)
        for angle, y in ((150, -0.35), (115, 0.15))
    ).paired()
    return (
        strand([(0, 0.5, 0), (0, -0.45, 0)], (0.04, 0.22, 0.28, 0.27, 0.21, 0.13, 0.06), 0.7, rows=9, sides=6).painted(
            scales
        )
        + fins
    ).scaled(length)


def _wings(left):
    """A pair on the back, swept a little behind, from the left one built about its root."""
    return left.turned(y=22).moved(*rig.WING_ANCHOR + (0.02, -0.02, -0.08)).paired()


def _lobe(outline, draw, thickness=0.016, count=20):
    return pillow(outline, thickness, count, rims=(0.85,)).painted(Print(160, 160, lambda _: draw))


def _rimmed(inner, outer, rim):
    definition = f'<radialGradient id="w{inner[1:]}{outer[1:]}" cx="0" cy=".8" r="1.1"><stop stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>'
    return definition + ground(rim) + oval(72, 84, 72, 66, f"url(#w{inner[1:]}{outer[1:]})")


def butterfly_wings(inner, outer, rim, motif):
    marks = (
        line("M0 140Q60 100 110 50M0 140Q70 120 130 92M0 140Q40 90 66 36", rim, 2.5, 0.5)
        + put(motif(WHITE, GOLD), 104, 66, 2.2)
        + "".join(dot(x, y, 4.5, WHITE) for x, y in ((104, 14), (128, 20), (146, 38), (152, 62)))
    )
    upper = _lobe(
        [(0, 0), (0.2, 0.24), (0.52, 0.4), (0.68, 0.3), (0.6, 0.04), (0.3, -0.06)], _rimmed(inner, outer, rim) + marks
    )
    lower = _lobe(
        [(0, -0.02), (0.3, -0.04), (0.52, -0.17), (0.48, -0.37), (0.26, -0.35), (0.1, -0.18)],
        _rimmed(inner, outer, rim) + put(motif(WHITE, GOLD), 98, 92, 2.2),
    )
    return _wings(upper + lower.moved(z=-0.015))


def feather_wings(base, tip, span=1.0):
    long_ = join(
        trinkets.leaf(length * span, 0.07, base, tip, rows=7)
        .turned(z=-angle)
        .moved(0.14 + 0.035 * (5 - i), 0.04 * (5 - i) - 0.06, -0.006 * i)
        for i, (angle, length) in enumerate(((52, 0.44), (72, 0.44), (92, 0.41), (112, 0.37), (132, 0.32), (154, 0.26)))
    )
    short = join(
        trinkets.leaf(0.24, 0.06, lighter(base), base)
        .turned(z=-angle)
        .moved(0.1 + 0.05 * (3 - i), 0.05 * (3 - i) - 0.03, 0.022)
        for i, angle in enumerate((62, 90, 118, 146))
    )
    arm = strand(
        [(0, 0, 0.03), (0.16, 0.06, 0.035), (0.3, 0.19, 0.035), (0.44, 0.27, 0.03)],
        (0.04, 0.065, 0.055, 0),
        0.45,
        sides=6,
    ).painted(lighter(base))
    return _wings(long_ + short + arm)


def dragonfly_wings():
    veins = (
        wash(160, (0, "#E9FFF7"), (1, "#8FE3DC"))
        + line("M0 84H160M40 84L66 20M80 84L108 20M118 84L140 36M50 84L72 140M96 84L116 140", "#4FB8C4", 2.5)
        + dot(136, 66, 8, WHITE)
    )
    blade = _lobe([(0, 0), (0.3, 0.07), (0.62, 0.085), (0.74, 0), (0.6, -0.08), (0.3, -0.055)], veins, count=16)
    return _wings(
        blade.turned(z=22)
        + blade.scaled(0.9).turned(z=-4).moved(z=-0.012)
        + blade.scaled(0.7).turned(z=-30).moved(z=-0.024)
    )


def bat_wings(skin, bone):
    tips, wrist = [(0.76, 0.16), (0.62, -0.1), (0.38, -0.24)], (0.42, 0.33)
    outline = [
        (0, 0),
        (0.2, 0.13),
        wrist,
        (0.62, 0.29),
        tips[0],
        (0.63, 0.1),
        (0.59, 0.01),
        tips[1],
        (0.49, -0.07),
        (0.41, -0.12),
        tips[2],
        (0.27, -0.12),
        (0.12, -0.09),
    ]
    web = pillow(outline, 0.012, rims=()).painted(shaded(skin, lighter(skin, 0.5)))
    ribs = join(
        tube([(*wrist, 0), (*(np.add(wrist, tip) / 2 + (0.03, 0.025)), 0), (*tip, 0)], (0.022, 0.018, 0.008), 5, 5)
        for tip in tips
    )
    arm = tube([(0, 0, 0), (0.22, 0.13, 0), (*wrist, 0)], 0.026, 5, 6)
    return _wings(web + (ribs + arm).painted(bone) + trinkets.bead(0.036, GOLD).moved(*wrist))


def cloud_wings():
    puffs = join(
        ball(r, r * 0.9, r * 0.55, sides=10).moved(x, y, z)
        for x, y, z, r in (
            (0.2, 0, 0, 0.12),
            (0.37, 0.08, 0, 0.15),
            (0.55, 0.13, 0.01, 0.125),
            (0.68, 0.06, 0, 0.085),
            (0.5, -0.02, 0.03, 0.11),
        )
    )
    rainbow = Print(
        50,
        16,
        lambda _: "".join(
            line(f"M{x} -9V30", c, 11 if 5 < x < 45 else 20)
            for x, c in ((0, "#FF7F8E"), (50, "#B79BEA"), (15, GOLD), (25, "#8FDB9A"), (35, SKY))
        ),
    )
    arc = strand([(0.25, 0, -0.03), (0.42, -0.14, -0.03), (0.5, -0.36, -0.03)], (0.08, 0.08, 0.06), 0.2).painted(
        rainbow
    )
    return _wings(
        puffs.painted(shaded(WHITE, "#CDEFF7"))
        + arc
        + trinkets.star(0.085).moved(0.5, -0.38, 0)
        + trinkets.star(0.05).moved(0.62, 0.24, 0.05)
    )


def fan_wings():
    angles = np.radians(np.linspace(-38, 52, 13))
    edge = [(np.cos(a) * r, np.sin(a) * r) for a, r in zip(angles, [0.68, 0.65] * 7)]
    picture = (
        ground(RED)
        + dot(0, 90, 140, GOLD)
        + dot(0, 90, 133, CREAM)
        + dot(0, 90, 62, RED)
        + "".join(line(f"M0 90L{170 * np.cos(a):.0f} {90 - 120 * np.sin(a):.0f}", "#C98B52", 1.4) for a in angles)
        + "".join(
            put(t.blossom("#FF7F9E"), x, y, s)
            for x, y, s in ((104, 62, 1.5), (108, 104, 1.1), (78, 34, 1), (84, 126, 0.9))
        )
    )
    return _wings(
        pillow([(0, 0), *edge], 0.014, rims=()).painted(Print(160, 160, lambda _: picture))
        + trinkets.tassel(0.16).moved(0.54, -0.41)
    )


def maple_wings():
    return _wings(
        join(
            trinkets.leaf(length, 0.105, GOLD, "#F2662F", 0.03, 8).turned(z=-angle).moved(0.08, 0, -0.008 * i)
            for i, (angle, length) in enumerate(((76, 0.68), (50, 0.6), (102, 0.58), (130, 0.44)))
        )
    )


def _brush(coat, tip):
    return Print(
        96,
        128,
        lambda _: wash(128, (0, darker(coat, 0.08)), (0.5, coat))
        + path("M-12 96l12-12l12 12l12-12l12 12l12-12l12 12l12-12l12 12l12-12l12 12V150H-12Z", tip),
    )


def _bushy(points, width, paint, rows=10):
    return tube(points, np.array([0, 0.55, 0.85, 1, 1, 0.75, 0]) * width, rows, 8).painted(paint)


TAIL_ROOT = (0, 0.6, -0.12)


def fox_tail():
    return _bushy(
        [TAIL_ROOT, (0.2, 0.5, -0.38), (0.48, 0.6, -0.42), (0.56, 0.86, -0.36), (0.68, 1.06, -0.32)],
        0.165,
        _brush("#FF9340", WHITE),
        16,
    )


def nine_tails():
    brush = _brush(WHITE, "#FF8FB1")
    return join(
        _bushy(
            [
                TAIL_ROOT,
                *[
                    (np.sin(a + bend) * r, 0.62 + np.cos(a + bend) * r, z - 0.05 * (i % 2))
                    for r, z, bend in ((0.25, -0.38, a * 0.1), (0.55, -0.46, a * 0.06), (0.85, -0.42, -a * 0.08))
                ],
            ],
            0.115,
            brush,
        )
        for i, a in enumerate(np.radians(np.linspace(-100, 100, 9)))
    )


def cat_tail():
    stripes = Print(
        16,
        128,
        lambda _: ground("#FFC46B")
        + "".join(band(y, y + 9, "#E0812F") for y in range(14, 100, 20))
        + band(110, 150, WHITE),
    )
    tail = tube(
        [
            TAIL_ROOT,
            (0.18, 0.5, -0.36),
            (0.46, 0.54, -0.34),
            (0.52, 0.8, -0.28),
            (0.62, 0.98, -0.26),
            (0.74, 0.92, -0.26),
        ],
        (0, 0.045, 0.048, 0.05, 0.052, 0.055, 0.055, 0.055, 0.054, 0.045, 0),
        22,
    ).painted(stripes)
    return tail + trinkets.bow(0.1, RED, 0).moved(0.52, 0.76, -0.22) + trinkets.bell(0.038).moved(0.52, 0.7, -0.2)


def dragon_tail():
    points = [TAIL_ROOT, (0.14, 0.42, -0.4), (0.44, 0.36, -0.4), (0.6, 0.55, -0.32), (0.62, 0.8, -0.28)]
    scales = cloth("#5FCFB4", (128, 192), t.crescent, ("#C9F5DF", WHITE), (4, 8), 1)
    spines = join(
        trinkets.leaf(0.16 - 0.012 * i, 0.045, RED, GOLD, rows=4).turned(z=angle).moved(*at)
        for i, (at, angle) in enumerate(zip(curve(points, 9)[2:8], (-10, 0, 10, 35, 60, 75)))
    )
    tuft = join(
        trinkets.leaf(0.26 - abs(angle) / 600, 0.06, GOLD, RED)
        .turned(z=angle)
        .moved(0.62, 0.77, -0.28 - abs(angle) / 3000)
        for angle in (-40, 0, 40)
    )
    return tube(points, (0, 0.09, 0.085, 0.07, 0.055, 0.042, 0.028), 14).painted(scales) + spines + tuft


def peacock_tail():
    rows = (
        (edged("#35B5A0", "#1F8F8A", t.plume, (GOLD, "#3F6FD9"), motif_at=0.78, motif_scale=2.7), 11, 0.92, -0.4),
        (edged("#8FDB7A", JADE, t.plume, (GOLD, DUSK), motif_at=0.78, motif_scale=2.7), 10, 0.64, -0.33),
    )
    return join(
        strand([(0, 0, 0.2), (0, length / 2, 0), (0, length, 0)], (0.02, 0.04, 0.075, 0.11, 0.115, 0.0), 0.15, rows=9)
        .painted(paint)
        .turned(z=20 * (i - (count - 1) / 2))
        .moved(0, 0.64, z - 0.012 * (i % 2))
        for paint, count, length, z in rows
        for i in range(count)
    )


# The waist anchor is the same for every dress, so a charm rests on the fullest skirt and hangs free of a slimmer one.
# Towards the front, what it stands off a slim dress is mostly towards the eye.
CHARM_AZIMUTH, CHARM_Y = 20, 0.55


def at_waist(charm, cord=RED):
    """Hangs a charm of some 0.08 radius from the belt, leaning on the fullest skirt."""
    string = tube([(0, 0.7, 0.145), (0, 0.685, 0.215), (0, 0.625, 0.275)], 0.008, 4, 4).painted(cord)
    return (
        string + trinkets.bead(0.02, GOLD).moved(0, 0.703, 0.155) + charm.turned(x=-24).moved(0, CHARM_Y, 0.31)
    ).turned(y=CHARM_AZIMUTH)


def jade_pendant():
    return ring(0.052, 0.024, 14, 0.013).turned(x=90).painted(shaded("#A8EBC6", JADE)) + trinkets.tassel(0.14).moved(
        y=-0.07
    )


def pouch():
    silk = cloth(PINK, (192, 96), t.blossom, (WHITE, GOLD), (4, 1), 1.7)
    bag = lathe(
        curve(
            [(0, 0.08), (0.05, 0.095), (0.025, 0.055), (0.07, 0.015), (0.085, -0.035), (0.055, -0.075), (0, -0.085)], 13
        ),
        12,
        0.6,
    ).painted(silk)
    return bag + trinkets.bow(0.045, GOLD).moved(0, 0.052, 0.024) + trinkets.tassel(0.09, "#B79BEA").moved(y=-0.08)


def gourd():
    shell = lathe(
        curve(
            [
                (0, 0.09),
                (0.03, 0.08),
                (0.046, 0.045),
                (0.028, 0.01),
                (0.06, -0.02),
                (0.072, -0.06),
                (0.05, -0.105),
                (0, -0.12),
            ],
            15,
        ),
        10,
    )
    return (
        shell.painted(t.glossy("#F5AE4A"))
        + trinkets.bow(0.055, RED).moved(0, 0.01, 0.032)
        + trinkets.leaf(0.07, 0.025, JADE, JADE).turned(z=-50).moved(y=0.08)
    )


def bells():
    return (
        trinkets.bow(0.085, RED, 0).moved(0, 0.055, 0.02)
        + trinkets.bell(0.046).moved(0.044, -0.02, 0.01).paired()
        + trinkets.bell(0.04).moved(0, -0.085, 0.01)
    )


def drum():
    shell = lathe([(0.055, 0.075), (0.074, 0.03), (0.074, -0.03), (0.055, -0.075)], 12).painted(
        cloth(RED, (192, 64), t.cloud, (GOLD, RED), (4, 1), 1.2)
    )
    skin = lathe([(0, 0.09), (0.056, 0.088), (0.063, 0.066)], 12).painted(CREAM) + ball(0.008, sides=4).moved(
        0, 0.06, 0.064
    ).around(8).painted(GOLD)
    return (shell + skin + skin.turned(x=180)).turned(z=60, y=-25).moved(z=0.02) + trinkets.tassel(
        0.1, GOLD, RED
    ).moved(y=-0.07)


def shoes(paint, sole, trim=None, shaft=0.0, cuff=None):
    """A pair. `trim` is built about the top of the toe, and a boot has a shaft of that height."""
    shoe = body.foot(0.004, 10).painted(paint)
    outline = [
        (0, -0.07),
        (0.048, -0.045),
        (0.066, 0.055),
        (0.048, 0.122),
        (0, 0.146),
        (-0.048, 0.122),
        (-0.066, 0.055),
        (-0.048, -0.045),
    ]
    shoe += pillow(outline, 0.018, 14, rims=(0.95,)).turned(x=90).moved(rig.HIP[0], 0.016).painted(sole)
    if trim:
        shoe += trim.turned(x=-48).moved(rig.HIP[0], 0.086, 0.088)
    shoe = shoe.bound(rig.limb("L", "Foot"))
    top = shaft or 0.105
    radius = np.interp(top, (0.1, 0.25), (0.046, 0.064))
    if shaft:
        shoe += body.round_leg([(radius, top), (0.053, 0.14), (0.05, 0.1), (0.052, 0.05)]).painted(paint)
    shoe += (
        ring(radius - 0.002, 0.02 if shaft else 0.01, 10)
        .moved(rig.HIP[0], top - (0 if shaft else 0.012))
        .painted(cuff or sole)
    )
    return shoe.bound(rig.on_leg).paired()


def leather(colour, motif=None, ink=WHITE):
    return Print(
        64,
        96,
        lambda _: wash(96, (0, darker(colour, 0.08)), (0.7, colour))
        + oval(22, 70, 5, 8, lighter(colour, 0.6))
        + (
            "".join(
                put(motif(ink, GOLD), x, y, 0.8) for x, y in ((6, 36), (58, 36), (32, 24), (32, 60), (8, 62), (56, 62))
            )
            if motif
            else ""
        ),
    )


def animal_toe(coat, ears, long_ears=False):
    face = Print(
        64,
        64,
        lambda _: ground(coat)
        + dot(20, 32, 5, INK)
        + dot(44, 32, 5, INK)
        + dot(18, 30, 1.8, WHITE)
        + dot(42, 30, 1.8, WHITE)
        + oval(32, 42, 5, 3.5, "#F0708A")
        + dot(11, 44, 5, PINK)
        + dot(53, 44, 5, PINK),
    )
    ear = (
        trinkets.leaf(0.085, 0.018, coat, ears).turned(x=35, z=-14)
        if long_ears
        else ball(0.02, sides=6).moved(0.012, 0.01).painted(ears)
    )
    return trinkets.disc(0.052, 0.028, 10).scaled(1, 0.85, 1).painted(face) + ear.moved(0.022, 0.028, 0.005).paired()


def ankle_wings():
    wing = join(trinkets.leaf(0.13 - 0.02 * i, 0.024, WHITE, "#CDEFF7").turned(z=-30 - 28 * i) for i in range(3))
    return wing.turned(y=35).moved(rig.HIP[0] + 0.045, 0.13, -0.01).bound(rig.on_leg).paired()
