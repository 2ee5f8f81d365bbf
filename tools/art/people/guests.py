"""The guests. Common guests share four bodies; a palette hides, by leaving it transparent, what only the others wear."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

import body
import faces
import garments as g
import hair
import hats
import rig
import textiles as t
import trinkets
from dresses import colours
from faces import Look
from mesh import ball, detail, join, lathe, pillow, ring, strand, tube
from paint import CREAM, DUSK, GOLD, INK, JADE, PINK, RED, WHITE, Print, ground, lighter, put
from rig import Build
from textiles import cloth, shaded

TOP, ROBE = (256, 80), (448, 144)
PEACH, FAIR, TAN, BROWN, DARK = "#FFDFC4", "#FFE9D9", "#F2C497", "#D19A6B", "#A8724D"


@dataclass(frozen=True)
class Guest:
    """`dress()` answers what is worn on the head and on the body; `palettes` are by texture name. A VIP's headgear is
    made in more detail than the rest of it, to hold its shape."""

    dress: Callable
    build: Build
    palettes: dict
    headgear_detail: float = 0

    def mesh(self):
        on_head, on_body = self.dress()
        if self.headgear_detail:
            with detail(self.headgear_detail):
                on_head, _ = self.dress()
        bare = (body.head() + body.hands(from_elbow=False)).painted("skin")
        return self.build.shape(join([bare, body.face(faces.prints(0.4)), on_head.bound(rig.HEAD), on_body]))


def _palette(skin, hair_colour, look, clothes, wears=(), **more):
    return dict(
        skin=skin,
        hair=hair_colour,
        shine=lighter(hair_colour, 0.35),
        tinted=True,
        ribbon=clothes["accent"],
        wears=wears,
        look=Look(**look, skin=skin, temper=True),
        **clothes,
        **more
    )


def optional(name, mesh):
    """Shows only in the palettes that wear `name`."""

    def hideable(paint):
        draw = paint.draw if isinstance(paint, Print) else lambda palette: ground(palette[paint])
        size = (paint.width, paint.height) if isinstance(paint, Print) else (16, 16)
        return Print(*size, lambda palette: draw(palette) if name in palette["wears"] else "")

    swapped = {paint: hideable(paint) for paint in dict.fromkeys(mesh.paints)}
    return mesh.repainted(swapped)


def _weave(base, motif=None, size=TOP, **more):
    return cloth(
        base, size, motif, grid=(6, 2) if size == TOP else (9, 2), motif_scale=1.1 if size == TOP else 1.4, **more
    )


def _feet(colour=INK):
    return body.foot(0.004).painted(colour).bound(rig.limb("L", "Foot")).paired()


def _legs(paint, colour=INK):
    return g.trousers(paint, hem=0.08, baggy=0.078) + _feet(colour)


def _robe(motif, sleeve="wide", hem=0.13, radius=0.27, border="waves", inks=("light", "accent")):
    top = _weave("main", motif, inks=inks)
    return join(
        [
            g.bodice(top, 1.0),
            g.sleeves(sleeve, top, "trim"),
            g.skirt(_weave("main", motif, ROBE, inks=inks, hem=border, hem_inks=("second", "light")), hem, radius),
        ]
    )


def _short_hair(kind="spiky"):
    return hair.combed_cap() + hair.fringe(kind)


def _moustache(size=1.0):
    return (
        strand(
            [(0.012, 1.162, 0.305), (0.085 * size, 1.14, 0.3), (0.15 * size, 1.15 + 0.015 * size, 0.275)],
            (0.007, 0.02, 0.017, 0),
            0.6,
            rows=9,
        )
        .paired()
        .painted("hair")
    )


def _beard(length, width=0.1):
    return strand(
        [(0, 1.06, 0.24), (0, 1.0, 0.27), (0, 1.06 - length, 0.27)], np.array([0.8, 1, 0.7, 0]) * width, 0.5, sides=8
    ).painted(hair.TAIL)


def _dome(paint, radius=0.27, height=0.17, y=1.55):
    return (
        lathe([(0, height), (radius * 0.5, height * 0.9), (radius * 0.88, height * 0.5), (radius, 0)], 22)
        .moved(y=y)
        .painted(paint)
    )


def child():
    buns = optional(
        "buns", (hair.on_head(hair.bun(0.13), 92, 56, 0.08) + hair.on_head(hair.tie(0.115), 92, 56, 0.03)).paired()
    )
    cap = optional(
        "cap",
        join(
            [
                _dome(cloth("second", (192, 48), pleats=6), 0.29, 0.18, 1.54),
                ring(0.295, 0.028, 22).moved(y=1.545).painted("trim"),
                ball(0.05, sides=7).moved(y=1.75).painted("accent"),
            ]
        ),
    )
    return (
        _short_hair("soft") + buns + cap,
        join(
            [
                _robe(t.blossom, "long", 0.46, 0.225, "scallops"),
                g.standing_collar("trim"),
                g.frogs("trim", (0.88, 0.79)),
                _legs("second", RED),
            ]
        ),
    )


def lady():
    knot = optional(
        "knot",
        hair.bun(0.15).turned(x=-90).moved(0, 1.71, -0.08)
        + tube([(-0.28, 1.68, -0.06), (0.28, 1.78, -0.06)], 0.014, 2, 5).painted(GOLD),
    )
    low = optional("granny", hair.on_head(hair.bun(0.16), 180, 50, 0.1))
    flower = hair.pinned(trinkets.flower(0.085, "accent"), 58, 52, 0.08)
    return (
        join([hair.combed_cap(46), hair.fringe("parted"), hair.side_locks(124), knot, low, flower]),
        join([_robe(t.blossom), g.crossed_collar("light"), g.sash("second"), _feet("second")]),
    )


def man():
    straw = optional("straw", hats.straw_hat().turned(x=-16).moved(0, 1.575, -0.07))
    scholar = optional(
        "scholar",
        join(
            [
                _dome("second", 0.24, 0.16, 1.57),
                ball(0.13, 0.13, 0.11, sides=14).moved(0, 1.75, -0.07).painted("second"),
                trinkets.leaf(0.3, 0.05, "second", "second").turned(z=-105).moved(0.14, 1.68, -0.14).paired(),
                ball(0.04, 0.04, 0.02, 6).moved(0, 1.63, 0.215).painted("accent"),
            ]
        ),
    )
    band = optional(
        "band",
        join(
            [
                ring(0.335, 0.026, 26, 0.038, 0.95).moved(y=1.52).painted("accent"),
                trinkets.bow(0.12, "accent", 0).turned(y=60).moved(0.31, 1.53, 0.15),
                hair.bun(0.095).turned(x=-90).moved(0, 1.7, -0.03),
            ]
        ),
    )
    return (
        _short_hair() + straw + scholar + band,
        join(
            [
                _robe(t.bamboo, "long", 0.4, 0.225, "stripe"),
                g.crossed_collar("light"),
                g.sash("accent", height=0.028),
                _legs("second"),
            ]
        ),
    )


def elder():
    skullcap = optional(
        "skullcap",
        _dome(
            cloth("second", (192, 48), t.coin, ("trim", "second"), (6, 1), 1.1, "stripe", ("trim", "trim")),
            0.325,
            0.2,
            1.51,
        )
        + ball(0.04, sides=6).moved(y=1.735).painted(RED)
        + _moustache(1.1),
    )
    sage = optional(
        "sage",
        join(
            [
                hair.bun(0.09).turned(x=-90).moved(0, 1.68, -0.04),
                ring(0.075, 0.022, 10).moved(0, 1.625, -0.04).painted("accent"),
                _beard(0.3, 0.12),
                _moustache(0.9),
            ]
        ),
    )
    return (
        hair.combed_cap(38, 140) + skullcap + sage,
        join(
            [
                _robe(t.coin, hem=0.16, radius=0.25, border="fret", inks=("trim", "main")),
                g.crossed_collar("trim"),
                g.sash("second", height=0.028),
                _feet(),
            ]
        ),
    )


def emperor():
    corners = [
        (x * 0.27 + np.sign(x) * 0.06 * np.cos(a), z * 0.13 + np.sign(z) * 0.06 * np.sin(a))
        for x, z, start in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270))
        for a in np.radians(np.linspace(start, start + 90, 4))
    ]
    board = pillow(corners, 0.035, rims=(0.8,)).turned(x=-80).moved(0, 1.86, -0.02).painted(INK)
    beads = join(
        tube([(x, 1.87, 0.2 - abs(x) * 0.3), (x, 1.72, 0.2 - abs(x) * 0.3)], (0.008, 0.008, 0.024, 0.0), 7, 5).painted(
            colour
        )
        for x, colour in zip(np.linspace(-0.22, 0.22, 5), (RED, JADE, WHITE, JADE, RED))
    )
    crown = lathe([(0.12, 1.85), (0.15, 1.75), (0.17, 1.66), (0.215, 1.57)], 18).painted(
        cloth(GOLD, (192, 48), t.spot, (RED, RED), (6, 1), 1.3)
    ) + join(
        [
            ring(0.222, 0.018, 20).moved(y=1.575).painted(RED),
            trinkets.bead(0.035, JADE, 9).moved(0, 1.66, 0.2),
            ring(0.034, 0.01, 10).turned(x=-75).moved(0, 1.66, 0.19).painted(GOLD),
        ]
    )
    return (
        join([hair.combed_cap(44), crown, board, beads, _moustache(1.2), _beard(0.14, 0.05)]),
        join(
            [
                _robe(t.cloud, radius=0.28, inks=("second", "light")),
                g.petal_collar("second", 6, 0.16, 0.07),
                g.sash("second", cord=JADE),
                _feet(RED),
            ]
        ),
    )


def princess():
    crown = join(
        [
            *(
                trinkets.leaf(0.33 - abs(angle) / 900, 0.062, GOLD, "accent", rows=5)
                .turned(z=angle)
                .moved(0, 1.6, 0.08)
                for angle in (-64, -32, 0, 32, 64)
            ),
            ring(0.16, 0.022, 20, depth=0.55).turned(x=-20).moved(0, 1.6, 0.06).painted(GOLD),
            trinkets.bead(0.04, "accent", 9).moved(0, 1.84, 0.09),
        ]
    )
    return (
        join(
            [
                hair.combed_cap(46),
                hair.fringe("parted"),
                hair.on_head(hair.bun(0.15), 100, 76, 0.08).paired(),
                crown,
                trinkets.flower(0.095, "second").turned(x=-35).moved(0, 1.62, 0.2),
                trinkets.tassel(0.2, "second").moved(0.47, 1.34, 0.04).paired(),
            ]
        ),
        join(
            [
                _robe(t.blossom, hem=0.08, radius=0.36),
                g.petal_collar("trim", 6, 0.15, 0.065),
                g.sash("second"),
                _feet("second"),
            ]
        ),
    )


def general():
    steel = cloth("#C9D3E0", (192, 48), pleats=8, hem="stripe", hem_inks=(GOLD, GOLD), hem_share=0.25)
    guard = trinkets.leaf(0.2, 0.13, "#C9D3E0", GOLD, rows=5).turned(x=180, z=-12).moved(0.37, 1.47, 0.05)
    helmet = join(
        [
            _dome(steel, 0.395, 0.29, 1.45).turned(x=-4).moved(z=0.09),
            ring(0.39, 0.03, 24).turned(x=-4).moved(0, 1.455, 0.09).painted(GOLD),
            trinkets.star(0.09).turned(x=-35).moved(0, 1.63, 0.32),
            lathe([(0.07, 0), (0.05, 0.05), (0.025, 0.1)], 12).moved(0, 1.69, 0.02).painted(GOLD),
            trinkets.bead(0.045, GOLD, 9).moved(0, 1.69, 0.02),
            guard.paired(),
        ]
    )
    plume = tube(
        [(0, 1.7, 0), (0, 1.9, -0.04), (0, 1.95, -0.2), (0, 1.78, -0.36)], (0.02, 0.07, 0.09, 0.06, 0), 14, 10
    ).painted(RED)
    flags = join(
        trinkets.leaf(0.62, 0.1, colour, GOLD, rows=5).turned(z=-angle).moved(0.08, 0.85, -0.25)
        for angle, colour in ((42, RED), (68, JADE))
    ).paired()
    pauldron = ball(0.1, 0.06, 0.1, sides=8).turned(z=-30).moved(0.18, 0.93).painted(GOLD).bound(rig.on_sleeve).paired()
    return (
        join([hair.combed_cap(50), helmet, plume, _moustache(1.4), _beard(0.16, 0.15)]),
        join(
            [
                _robe(t.crescent, "long", 0.36, 0.25, "scallops", ("trim", "trim")),
                pauldron,
                flags.bound(rig.SPINE),
                g.sash(RED),
                g.on_chest(trinkets.disc(0.065, 0.02, 8).painted(GOLD), 0, 0.84),
                _legs("second"),
            ]
        ),
    )


def moon_lady():
    loop = (
        ring(0.11, 0.042, 18)
        .turned(x=90)
        .scaled(0.85, 1.25, 1)
        .turned(z=-18)
        .moved(0.14, 1.77, -0.05)
        .painted(hair.TAIL)
    )
    return (
        join(
            [
                hair.combed_cap(46),
                hair.fringe("parted"),
                hair.side_locks(146),
                loop.paired(),
                trinkets.crescent(0.11).turned(x=-25).moved(0, 1.66, 0.18),
            ]
        ),
        join(
            [
                _robe(t.star, hem=0.08, radius=0.3, inks=("trim", "trim")),
                g.crossed_collar("second"),
                g.sash("second"),
                g.shawl(shaded("accent", "light")),
                _feet("light"),
            ]
        ),
    )


def monkey_king():
    feather = strand(
        [(0.06, 1.6, 0.2), (0.14, 1.95, 0.12), (0.4, 2.08, 0), (0.62, 1.86, -0.06)],
        (0.015, 0.035, 0.04, 0),
        0.5,
        rows=18,
    ).painted(shaded(RED, GOLD))
    ears = ball(0.1, 0.11, 0.04, sides=10).moved(0.39, 1.27, 0.02).painted("skin")
    tail = tube(
        [(0, 0.56, -0.1), (0.2, 0.42, -0.34), (0.46, 0.56, -0.3), (0.46, 0.82, -0.24), (0.36, 0.76, -0.24)],
        0.034,
        20,
        6,
    ).painted("hair")
    return (
        join(
            [
                _short_hair(),
                (feather + ears).paired(),
                ring(0.315, 0.028, 24, depth=0.96).moved(y=1.55).painted(GOLD),
                trinkets.bead(0.05, RED).moved(0, 1.58, 0.32),
            ]
        ),
        join(
            [
                _robe(t.cloud, "long", 0.46, 0.22, "scallops", ("light", "main")),
                g.fur(0.1, 0.96, 0.035, "accent", tufts=5).bound(rig.SPINE),
                g.sash("accent", height=0.028),
                _legs("second"),
                tail.bound(rig.PELVIS),
            ]
        ),
    )


def god_of_wealth():
    ingot = (
        lathe([(0, 0.05), (0.11, 0.075), (0.075, 0), (0, 0)], 12).scaled(1.35, 1.2, 0.8)
        + ball(0.06, sides=8).moved(y=0.09)
    ).painted(t.glossy(GOLD))
    flap = trinkets.disc(0.1, 0.02, 10).painted(Print(48, 48, lambda _: put(t.coin(GOLD, RED), 24, 24, 3.6))).moved(
        0.5, 1.62, -0.05
    ) + tube([(0.2, 1.6, -0.05), (0.44, 1.62, -0.05)], 0.016, 2, 5).painted(GOLD)
    hat = _dome(
        cloth("main", (192, 64), t.cloud, ("trim", "main"), (5, 1), 1.2, "fret", ("trim", "main"), 0.35),
        0.335,
        0.25,
        1.5,
    )
    return (
        join([hair.combed_cap(44), hat, flap.paired(), ingot.moved(y=1.735), _moustache(1.3), _beard(0.26, 0.08)]),
        join(
            [
                _robe(t.coin, radius=0.25, inks=("trim", "main")),
                g.crossed_collar("trim"),
                g.sash(JADE, height=0.028),
                _feet(),
            ]
        ),
    )


def dragon_king():
    horn = (
        tube(
            [(0.14, 1.58, 0.08), (0.2, 1.76, 0.06), (0.33, 1.86, 0.02), (0.35, 2.0, 0)],
            (0.045, 0.036, 0.03, 0.005),
            8,
            7,
        )
        + tube([(0.2, 1.75, 0.06), (0.13, 1.92, 0.08)], (0.03, 0.026, 0.005), 4, 6)
    ).painted(shaded("#FF9340", GOLD))
    fins = join(
        trinkets.leaf(0.22, 0.05, "hair", "main", rows=4).turned(z=-angle).moved(0.3, 1.3, 0) for angle in (50, 85, 120)
    )
    tail = tube(
        [(0, 0.45, -0.15), (0.14, 0.25, -0.42), (0.42, 0.26, -0.42), (0.55, 0.55, -0.32)], (0.1, 0.09, 0.06, 0), 15
    ).painted(_weave("main", t.crescent))
    return (
        join(
            [
                _short_hair(),
                (horn + fins).paired(),
                _moustache(1.7),
                _beard(0.2, 0.07),
                trinkets.bead(0.06, PINK).moved(0, 1.64, 0.17),
            ]
        ),
        join(
            [
                _robe(t.fish, radius=0.27),
                g.petal_collar("trim", 6, 0.15, 0.065),
                g.sash("trim"),
                _feet("second"),
                tail.bound(rig.PELVIS),
            ]
        ),
    )


BOY = dict(lashes=0, brow_width=13)
VIP_DETAIL = 1.0
OLD = dict(lashes=0, brow=WHITE, brow_width=24)

GUESTS = {
    "guest01": Guest(
        child,
        Build(0.72, 0.98, head=1.02),
        {
            "guest01_d": _palette(
                PEACH, "#5F4A5A", dict(iris="#8A5233"), colours("#FF8FB1", "#F2648C", CREAM, GOLD, WHITE), ("buns",)
            ),
            "guest01s_d": _palette(
                BROWN,
                "#5A3B2E",
                dict(BOY, mouth="grin", extras=("plaster",)),
                colours(GOLD, "#3F8FD9", RED, RED),
                ("cap",),
            ),
        },
    ),
    "guest04": Guest(
        lady,
        Build(0.96, 1.02, head=1.04),
        {
            "guest04_d": _palette(
                FAIR,
                "#4F4563",
                dict(iris="#8F5FC9", eye="almond", mouth="lips"),
                colours("#B79BEA", DUSK, WHITE, PINK),
                ("knot",),
            ),
            "guest04s_d": _palette(
                TAN,
                "#E3E0EA",
                dict(eye="gentle", mouth="small", lashes=1, brow="#B8B0C0", extras=("glasses",)),
                colours("#35A898", "#8A5233", GOLD, "#FF9340"),
                ("granny",),
            ),
        },
    ),
    "guest03": Guest(
        man,
        Build(1.0, 1.14, head=1.04),
        {
            "guest03_d": _palette(
                FAIR,
                "#4A4058",
                dict(BOY, iris="#4F6FA8", eye="gentle", mouth="small"),
                colours("#8FD0F0", "#44509E", WHITE, JADE, WHITE),
                ("scholar",),
            ),
            "guest03s_d": _palette(
                TAN,
                "#6B4538",
                dict(BOY, mouth="grin", extras=("freckles",)),
                colours("#8FC45F", "#8A6A45", CREAM, "#FF9340"),
                ("straw",),
            ),
            "guest03s_d2": _palette(
                DARK, "#3F3340", dict(BOY, eye="almond", brow="#3F2A26"), colours("#FF9340", INK, CREAM, RED), ("band",)
            ),
        },
    ),
    "guest02": Guest(
        elder,
        Build(0.9, 1.12, 0.065, 1.06, 3),
        {
            "guest02_d": _palette(
                PEACH,
                "#5A4A4F",
                dict(BOY, eye="gentle", mouth="small"),
                colours("#A8453F", INK, GOLD, JADE),
                ("skullcap",),
            ),
            "guest02s_d": _palette(
                TAN,
                "#F5F2F7",
                dict(OLD, mouth="small", extras=("smiling", "wrinkles")),
                colours("#7F93B8", "#4F5F8A", CREAM, JADE),
                ("sage",),
            ),
        },
    ),
    "vip01": Guest(
        god_of_wealth,
        Build(0.92, 1.15, 0.085, 1.06),
        {
            "vip01_d": _palette(
                PEACH,
                "#4A4058",
                dict(BOY, mouth="laugh", extras=("smiling",)),
                colours("#E8403A", GOLD, GOLD, JADE, RED),
            )
        },
        VIP_DETAIL,
    ),
    "vip02": Guest(
        princess,
        Build(0.92, 1.0, head=1.05),
        {
            "vip02_d": _palette(
                FAIR,
                "#6B4050",
                dict(iris="#E0567F", glint="sparkle", lashes=3, extras=("blossom",)),
                colours("#FFA8C4", "#E8406A", GOLD, "#FF7F5A", WHITE),
            )
        },
        VIP_DETAIL,
    ),
    "vip03": Guest(
        general,
        Build(1.0, 1.3, 0.02, 1.05),
        {
            "vip03_d": _palette(
                BROWN,
                "#3F3340",
                dict(BOY, eye="almond", mouth="small", brow="#3F2A26", brow_width=22),
                colours("#3F8F6F", "#8A3A35", GOLD),
            )
        },
        VIP_DETAIL,
    ),
    "vip04": Guest(
        moon_lady,
        Build(0.98, 0.98, head=1.04),
        {
            "vip04_d": _palette(
                FAIR,
                "#4F5A9E",
                dict(iris="#5F8FE8", eye="gentle", mouth="lips", glint="star", lashes=3),
                colours("#EEF2FF", "#8FA4F0", GOLD, PINK, WHITE),
            )
        },
        VIP_DETAIL,
    ),
    "vip05": Guest(
        monkey_king,
        Build(0.86, 1.05, head=1.04),
        {
            "vip05_d": _palette(
                PEACH,
                "#D9913F",
                dict(BOY, iris="#E8A52F", mouth="grin", shadow="#FF6F6F"),
                colours(GOLD, RED, RED, "#35B5A0"),
            )
        },
        VIP_DETAIL,
    ),
    "vip06": Guest(
        dragon_king,
        Build(0.98, 1.16, 0.02, 1.05),
        {
            "vip06_d": _palette(
                "#C4EDE3",
                "#F5FBFF",
                dict(OLD, iris="#E8912F", eye="almond", mouth="small"),
                colours("#35A8D0", "#44509E", GOLD, RED, WHITE),
            )
        },
        VIP_DETAIL,
    ),
    "vip07": Guest(
        emperor,
        Build(0.96, 1.16, 0.05, 1.05),
        {"vip07_d": _palette(PEACH, "#4A4058", dict(BOY, mouth="small"), colours("#FFCE3D", "#DB3B3B", RED, JADE))},
        VIP_DETAIL,
    ),
}
