"""The shopkeeper's dresses: each cut, and the palettes in which it is sold."""
import body
import garments as g
import rig
import textiles as t
import trinkets
from mesh import ball, join, lathe
from paint import CREAM, GOLD, INK, PINK, WHITE, Print, band, dot, ground, line, oval, path, put
from textiles import cloth, edged, shaded

TOP, SLEEVE, SKIRT, GOWN = (448, 128), (224, 128), (896, 208), (896, 336)


def _top(base, motif=None, **more):
    return cloth(base, TOP, motif, grid=(8, 2), motif_scale=1.3, **more)


def _sleeve(base, motif=None, **more):
    return cloth(base, SLEEVE, motif, grid=(4, 2), motif_scale=1.3, **more)


def apron_print(motif, size=192):
    def draw(palette):
        return ground(palette["light"]) + put(
            line("M0-20V192H192V-20", palette["trim"], 26)
            + line("M22-20V170H170V-20", palette["main"], 2.5, 0.6)
            + put(
                motif(
                    WHITE if motif is t.bun else palette["main"], palette["accent"] if motif is not t.bun else "#B9825A"
                ),
                96,
                104,
                4.6,
                squeeze=0.8,
            ),
            scale=size / 192,
        )

    return Print(size, size, draw)


def underdress():
    """Part of the body: it shows until a dress takes its place."""
    return g.bodice(WHITE) + g.sleeves("cap", WHITE, WHITE) + g.skirt(WHITE, 0.34, 0.235)


def bloomers():
    """Part of the body, under every short skirt."""
    leg = body.round_leg([(0.066, 0.58), (0.07, 0.48), (0.067, 0.41), (0.072, 0.395), (0.06, 0.385)])
    return leg.bound(rig.on_leg).paired()


def plain():
    def patches(palette):
        patch = path("M-20-18L21-21L19 19L-19 20Z", palette["trim"]) + line(
            "M-26-8H-14M-26 8H-14M14-8H26M14 8H26M0-26V-14M0 14V26", "#7A6555", 2.5
        )
        return put(patch, 510, 120, 1.2, 12) + put(patch, 370, 70, 0.8, -10) + put(patch, 90, 110)

    return join(
        [
            g.bodice(_top("main"), neckline=True),
            g.crossed_collar("trim"),
            g.sleeves("cap", "main", "trim"),
            g.sash("second", height=0.014),
            g.skirt(cloth("main", SKIRT, over=patches), 0.34, 0.235),
        ]
    )


def teahouse():
    over = (0.34, 0.3)
    return join(
        [
            g.bodice(_top("main", t.blossom), neckline=True),
            g.crossed_collar(edged("light", "trim", size=(32, 16))),
            g.sleeves("bell", _sleeve("main", t.blossom), "light"),
            g.sash("second", cord="trim"),
            g.back_bow("second"),
            g.skirt(
                cloth("main", SKIRT, t.blossom, grid=(12, 2), motif_scale=1.9, hem="fret", hem_inks=("trim", "main")),
                *over,
                sides=22,
            ),
            g.frill("light", 0.285, 0.305, 0.075, 8),
            g.apron(apron_print(t.bun), over, 0.75, 44),
            g.on_chest(trinkets.flower(0.036, "accent"), 0, 0.705, 0.045),
        ]
    )


def qipao():
    def bough(palette):
        return line(
            "M520 190Q470 150 452 100T392 30M470 140Q430 140 400 116M448 88Q478 70 486 40", "#8A5233", 5
        ) + "".join(
            put(t.blossom(palette["light"], palette["accent"]), x, y, size, x)
            for x, y, size in ((392, 30, 2.2), (400, 116, 2.6), (486, 42, 2), (450, 96, 1.7), (492, 160, 2.4))
        )

    return join(
        [
            g.bodice(_top("main", t.blossom)),
            g.standing_collar("trim"),
            g.sleeves("cap", "main", "trim", 0.005),
            g.braid_on_chest([(0, 0.96), (-16, 0.905), (-48, 0.86), (-62, 0.72)], 0.009, "trim", 0.014),
            g.frogs("trim", (0.935,)),
            g.frogs("trim", (0.87, 0.8), -38),
            g.skirt(
                cloth("main", SKIRT, hem="stripe", hem_inks=("trim", "trim"), hem_share=0.08, dip="second", over=bough),
                0.27,
                0.225,
                top=0.72,
                fullness=1.8,
            ),
        ]
    )


def ruqun():
    over = (0.1, 0.335, 0.83, 1.25)
    return join(
        [
            g.bodice(_top("light"), bottom=0.78, neckline=True),
            g.crossed_collar("trim", 0.8),
            g.sleeves("wide", _sleeve("light", t.blossom, inks=("main", "accent")), "trim"),
            g.skirt(
                cloth(
                    "main",
                    GOWN,
                    t.blossom,
                    grid=(12, 4),
                    motif_scale=1.8,
                    dip="second",
                    pleats=9,
                    hem="scallops",
                    hem_inks=("light", "main"),
                    hem_share=0.1,
                ),
                *over,
                pleats=9,
            ),
            g.sash("accent", 0.825, 0.024),
            g.on_chest(trinkets.bow(0.085, "accent", 0), 0, 0.825, 0.045),
            g.ribbons("accent", over, 0.7),
        ]
    )


def lotus():
    over, petal = (0.38, 0.3), (0.45, 0.9, 1, 0.75, 0)
    layers = (
        (shaded("second", "trim", True), 0, 1.0, 0.012, 0.115, 0.05),
        (shaded("light", "main", True), 22.5, 0.8, 0.034, 0.105, 0.06),
        (shaded("light", "accent", True), 0, 0.45, 0.052, 0.075, 0.04),
    )
    petals = join(
        g.panel(paint, over, start + 45 * i, width, reach, lift, petal, flick, 6)
        for paint, start, reach, lift, width, flick in layers
        for i in range(8)
    )
    return join(
        [
            g.bodice(_top("light", dip="main")),
            g.petal_collar(shaded("trim", "second", True), 6, 0.12, 0.055),
            g.sleeves("puff", shaded("light", "main"), "second"),
            g.skirt("trim", 0.44, 0.25, sides=16),
            petals,
            g.sash("second", 0.715, 0.022),
            g.on_chest(trinkets.flower(0.045, "accent"), 0, 0.72, 0.05),
        ]
    )


def winter():
    pompoms = join(
        g.on_chest(trinkets.bead(0.028, "light"), azimuth, y, 0.04) for azimuth, y in ((-14, 0.83), (13, 0.8))
    )
    return join(
        [
            g.bodice(_top("main", t.snowflake), ease=0.018),
            g.fur(0.105, 0.965, 0.042, "light", tufts=7).bound(rig.SPINE),
            pompoms,
            g.sleeves("long", _sleeve("main", t.snowflake), "light", 0.02),
            g.skirt(cloth("main", (672, 80), t.snowflake, grid=(10, 1)), 0.55, 0.25, top=0.74),
            g.fur(0.25, 0.54, 0.03, "light", tufts=11).bound(rig.on_skirt),
            g.skirt(
                cloth("second", SKIRT, t.cloud, ("trim", "second"), (9, 2), 2, "waves", ("trim", "second"), pleats=9),
                0.15,
                0.31,
                pleats=9,
            ),
        ]
    )


def kung_fu():
    over = (0.5, 0.21)
    return join(
        [
            g.bodice(_top("main", t.cloud, inks=("light", "main"))),
            g.standing_collar("trim"),
            g.frogs("trim", (0.92, 0.86, 0.8)),
            g.sleeves("balloon", _sleeve("main", t.cloud, inks=("light", "main")), "trim"),
            g.skirt(cloth("main", (560, 96), hem="fret", hem_inks=("trim", "main"), hem_share=0.36), *over),
            g.sash("accent", height=0.03),
            g.on_chest(trinkets.bow(0.06, "accent", 0), 35, 0.7, 0.045),
            g.ribbons("accent", (0.38, 0.25), 0.9, 35),
            g.seat("second"),
            g.trousers(
                cloth("second", SLEEVE, hem="waves", hem_inks=("main", "light"), hem_share=0.3), "trim", 0.17, 0.092
            ),
        ]
    )


def lantern():
    rows = [(0.14, 0.7), (0.23, 0.655), (0.295, 0.57), (0.315, 0.48), (0.29, 0.39), (0.22, 0.33)]

    def ribs(palette):
        return "".join(line(f"M{896 * (i + 0.5) / 10} -9V220", palette["trim"], 6) for i in range(10))

    globe = lathe(rows, 40, g.SKIRT_DEPTH, (10, [0, 0.02, 0.035, 0.035, 0.03, 0])).painted(
        cloth("main", SKIRT, t.coin, ("trim", "main"), (10, 1), 2.6, dip="second", over=ribs)
    )
    base = lathe([(0.21, 0.35), (0.235, 0.335), (0.235, 0.295), (0.1, 0.3)], 20, g.SKIRT_DEPTH).painted("trim")
    tassels = trinkets.tassel(0.12, "accent", "trim").moved(0, 0.3, 0.215).around(8, 22.5)
    return join(
        [
            g.bodice(_top("main", t.sparkle)),
            g.standing_collar("trim"),
            g.frogs("trim", (0.91, 0.84)),
            g.sleeves("puff", cloth("main", SLEEVE, dip="second", pleats=6), "trim"),
            g.sash("trim", height=0.028),
            (globe + base + tassels).bound(rig.on_skirt),
        ]
    )


def chef():
    over = (0.36, 0.275)
    buttons = join(
        g.on_chest(trinkets.bead(0.014, "trim", 5), azimuth, y, 0.016) for azimuth in (-22, 22) for y in (0.84, 0.78)
    )
    kerchief = g.fur(0.08, 0.975, 0.022, "accent", tufts=4).bound(rig.SPINE) + g.on_chest(
        trinkets.bow(0.065, "accent"), 0, 0.935, 0.035
    )
    return join(
        [
            g.bodice(_top("light")),
            buttons,
            kerchief,
            g.sleeves("long", _sleeve("light"), "main", 0.012),
            g.skirt(
                cloth("main", SKIRT, checks=20, hem="scallops", hem_inks=("light", "accent"), hem_share=0.15), *over
            ),
            g.apron(apron_print(t.fish), over, 0.85, 48),
            g.sash("trim", height=0.022),
            g.back_bow("trim", 0.13),
        ]
    )


def ruffles():
    tiers = [
        g.skirt(
            cloth(
                colour,
                (672, 128),
                motif,
                grid=(14, 3),
                motif_scale=1.1,
                hem="scallops",
                hem_inks=("light", colour),
                hem_share=0.14,
            ),
            hem,
            radius,
            fullness=1.25,
            pleats=8,
        )
        for colour, motif, hem, radius in (
            ("main", t.heart, 0.55, 0.265),
            ("second", t.spot, 0.42, 0.325),
            ("trim", t.heart, 0.28, 0.365),
        )
    ]
    return join(
        [
            g.bodice(_top("main", t.spot)),
            g.petal_collar("light", 8, 0.1, 0.04),
            g.sleeves("puff", _sleeve("second", t.spot), "light"),
            *tiers,
            g.sash("accent", height=0.025),
            g.back_bow("accent", 0.2),
            g.on_chest(trinkets.bow(0.075, "accent"), 0, 0.87, 0.04),
        ]
    )


def moon_fairy():
    over = (0.08, 0.33, rig.WAIST_Y, 1.3)
    veil = shaded("light", "second")
    return join(
        [
            g.bodice(_top("light", dip="second"), neckline=True),
            g.crossed_collar(edged("main", "trim", size=(32, 16))),
            g.sleeves("wide", _sleeve("light", t.sparkle, inks=("trim", "trim"), dip="second"), "main"),
            g.skirt(
                cloth(
                    "second",
                    GOWN,
                    t.star,
                    ("trim", "light"),
                    (12, 4),
                    1.5,
                    "waves",
                    ("light", "second"),
                    0.14,
                    "main",
                    8,
                ),
                *over,
                pleats=8,
            ),
            *(g.panel(veil, over, 30 + 60 * i, 0.1, 0.5, 0.024, (0.7, 1, 1, 0.7, 0), 0.03, 6) for i in range(6)),
            g.sash("main", cord="trim"),
            g.on_chest(trinkets.crescent(0.06, "trim"), 0, 0.7, 0.05),
            g.shawl(shaded("accent", "light")),
        ]
    )


def romper():
    def muzzle(palette):
        dark = palette["second"]
        eye = put(oval(0, 0, 15, 20, dark), 0, 0, angle=-25) + dot(-2, -3, 6, WHITE) + dot(-3, -3, 3, INK)
        return (
            ground(palette["light"])
            + put(eye, 92, 58)
            + put(eye, 36, 58, flip=True)
            + oval(64, 78, 9, 6, dark)
            + line("M52 90Q58 98 64 88Q70 98 76 90", dark, 3.5)
            + dot(20, 86, 9, PINK)
            + dot(108, 86, 9, PINK)
        )

    badge = trinkets.disc(0.098, 0.022).scaled(1, 0.85, 1).painted(Print(128, 128, muzzle)) + trinkets.disc(
        0.034, 0.016, 8
    ).moved(0.072, 0.07, -0.004).paired().painted("second")
    straps = g.braid_on_chest([(28, 0.78), (40, 0.92), (90, 0.965), (140, 0.92), (160, 0.72)], 0.018, "main").paired()
    stripes = Print(
        32,
        128,
        lambda palette: ground(palette["light"])
        + "".join(band(y, y + 11, palette["accent"]) for y in range(6, 128, 24)),
    )
    denim = cloth("main", SLEEVE, t.paw, grid=(4, 2))
    return join(
        [
            g.bodice(stripes),
            g.standing_collar("accent"),
            g.sleeves("bell", stripes, "accent"),
            g.bodice("main", 0.78, 0.66, 0.02),
            g.seat("main"),
            straps,
            g.on_chest(badge, 0, 0.76, 0.04),
            g.trousers(denim, "trim", 0.36, 0.094),
            ball(0.055, sides=8).moved(0, 0.57, -0.17).painted("light").bound(rig.PELVIS),
        ]
    )


def empress():
    over = (0.07, 0.37, rig.WAIST_Y, 1.5)
    feathers = [
        edged(base, "trim", t.plume, ("trim", "accent"), motif_at=0.74, motif_scale=2.3) for base in ("second", "light")
    ]
    return join(
        [
            g.bodice(_top("main", t.cloud, inks=("trim", "main"))),
            g.standing_collar("light"),
            g.petal_collar(
                edged("second", "trim", t.spot, ("light", "light"), (48, 64), motif_scale=1.2), 8, 0.16, 0.058
            ),
            g.sleeves(
                "wide",
                _sleeve(
                    "main", t.cloud, inks=("trim", "main"), hem="waves", hem_inks=("second", "light"), hem_share=0.4
                ),
                "trim",
            ),
            g.skirt(cloth("main", GOWN, t.cloud, ("trim", "main"), (10, 3), 2, "waves", ("second", "light")), *over),
            *(
                g.panel(
                    feathers[i % 2], over, 36 * i, 0.058, 0.85 - 0.2 * (i % 2), 0.018, (0.5, 0.7, 0.9, 1.1, 1, 0), 0.02
                )
                for i in range(10)
            ),
            g.sash("trim", cord="second"),
            g.on_chest(trinkets.flower(0.052, "accent", WHITE), 0, 0.7, 0.05),
        ]
    )


def colours(main, second, trim=GOLD, accent=PINK, light=CREAM):
    return dict(main=main, second=second, trim=trim, accent=accent, light=light)
