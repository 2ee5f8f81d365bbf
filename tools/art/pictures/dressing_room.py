"""The dress-up page: its room, the picker's cells and the category icons."""

from buildings import *
from glyphs import GLYPHS
from launch import save_screen
from nature import *
from paint import *
from particles import coloured_textures, white_textures
from shapes import *
from things import *

FOLDER = "UI/P002_Dress/UI/"
FLOOR = 1420
HAIR, SKIN, ROSEWOOD = "#7A4A3C", "#FFDDC0", "#C97F70"


def furniture(shape, colour, marks=()):
    return toy(shape, colour, 4, 0, marks, 8, SOFT_INK)


def moon_window():
    opening = circle(0, 0, 370)
    view = (dusk_sky(slab(760, 620, 0, 0, -70)) + fill(rect(-380, 230, 380, 380), WATER) + starfield(-340, -360, 340, -80, 30) + at(190, -190, moon(), .55)
            + mountains(-420, 480, 250, 250, "#B9A0DA", 5) + at(-220, 236, pagoda(), .5) + at(210, 250, far_roofs("#A898CC"), .6) + ripples(rect(-380, 230, 380, 380))
            + at(-210, -120, sky_lantern(), .6) + at(270, 0, sky_lantern(), .45) + fill(opening, "#FFF0E8", .22) + at(-240, -230, sprig(), 1.3, 5))
    return (clipped(opening, view) + furniture(ring(0, 0, 386, 44), ROSEWOOD) + fill(ring(0, 0, 386, 5) | around(circle(0, -386, 10), 16), "#FFD98A"))


def clothes_rail():
    frame = mirrored(stroke("M-150 0V-470M-186 0H-114M0 -440H-170Q-196 -440 -196 -466", 18))
    return (shadow(0, 4, 220, 30, .2) + furniture(frame, ROSEWOOD)
            + each(line(f"M{x} -440V-396", SOFT_INK) + at(x, -296, dress(c), 2, opacity=.95) for x, c in ((-66, WATER), (66, "#FFCF70")))
            + at(-56, -56, gift(JADE), .95) + at(62, -44, gift(VIOLET), .75))


def dressing_table():
    glass = oval(0, -380, 96, 128)
    drawers = each(furniture(slab(112, 50, 10, x, -170), light(ROSEWOOD)) + fill(circle(x, -170, 7), GOLD) for x in (-66, 66))
    bottle = lambda x, c: furniture(circle(x, -256, 24) | slab(16, 30, 4, x, -284), c) + furniture(circle(x, -304, 10), GOLD)
    return (shadow(0, 4, 200, 30, .2) + both(furniture(taper("M-126 -140Q-150 -70 -126 0", 30, 16), ROSEWOOD)) + furniture(rect(-146, -216, 146, -126, 12), ROSEWOOD) + drawers
            + furniture(glass.buffer(18) | slab(50, 40, 0, 0, -240), "#FFD070") + fill(glass, fade("#E8FAFF", "#B4DDF2")) + fill(glass & stroke("M-90 -350L40 -500M-70 -290L90 -470", 22), WHITE, .6)
            + at(0, -524, blossom(), 1) + furniture(slab(330, 24, 10, 0, -222), light(ROSEWOOD)) + bottle(-116, ROSE) + bottle(118, VIOLET))


def vase():
    body = mirrored(path("M0 -190H-34Q-16 -160 -24 -140C-84 -110 -66 -40 -36 0H0Z"))
    return (shadow(0, 2, 80, 18, .2) + at(-26, -290, sprig(), 1, 80, flip=True) + at(36, -270, sprig(), .85, -58)
            + furniture(body, WHITE, [(slab(200, 12, 0, 0, -136) | slab(200, 12, 0, 0, -18), BLUE)]) + at(0, -78, blossom(BLUE, 0), 1.1))


def tiled_floor(area):
    """Cream and rose squares that grow towards the viewer, with a blossom on each rose one."""
    def corner(column, row):
        nearness = 1.085 ** row
        return column * 120 * nearness, FLOOR + 620 * (nearness - 1)

    tiles = [(column, row) for row in range(12) for column in range(-8, 8) if (column + row) % 2]
    squares = union(path("M" + "L".join("%f %f" % corner(c + i, r + j) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))) + "Z") for c, r in tiles)
    flowers = union(move(grow(around(circle(0, -15, 11), 5), 1.085 ** r, .5 * 1.085 ** r), *corner(c + .5, r + .5)) for c, r in tiles)
    return (fill(area, "#FFF0DC") + fill(squares & area, "#F9CDC4") + fill(flowers & area, "#FFE8DE")
            + fill(rect(-909, FLOOR, 909, FLOOR + 120), fade((0, ROSEWOOD, .45), (1, ROSEWOOD, 0))))


def room():
    paper, wainscot, floor = rect(-909, -9, 909, FLOOR), rect(-909, FLOOR - 230, 909, FLOOR), rect(-909, FLOOR, 909, 2409)
    pattern = each(at(x + row % 2 * 70, row * 110, blossom(WHITE, 0), .6, opacity=.45) for row in range(12) for x in range(-910, 911, 140))
    drape = path("M-909 60H-330C-350 300 -470 470 -560 560C-520 700 -520 900 -530 1040Q-720 1080 -909 1040Z")
    folds = union(taper(f"M{x} 60Q{x - 10} 380 {x * .5 - 400} 560Q{x * .7 - 220} 800 {x * .75 - 220} 1080", 30, 14) for x in range(-860, -380, 90))
    valance = rect(-909, -9, 909, 110) | union(oval(x, 110, 100, 66) for x in range(-900, 901, 200))
    return (fill(paper, fade("#F8BCCB", "#FFDCD8", "#FFE8D8")) + pattern + inked(wainscot, "#A8DCC4", 4, SOFT_INK)
            + each(inked(slab(150, 140, 22, x, FLOOR - 112), "#C4EAD6", 4, "#84C4A8") for x in range(-900, 901, 200)) + furniture(slab(1840, 26, 0, 0, FLOOR - 230), ROSEWOOD)
            + tiled_floor(floor) + furniture(slab(1840, 28, 0, 0, FLOOR - 8), ROSEWOOD)
            + at(0, 780, moon_window()) + both(furniture(drape, "#C9A8EC", [(folds, "#B48FDF")]) + furniture(stroke("M-909 590Q-700 610 -556 558", 20), GOLD) + at(-570, 566, tassel(ROSE, 2.5), 1.8))
            + furniture(valance, ROSE, [(valance - move(valance, 0, -14), "#FFD98A")]) + each(at(x, 96, blossom(CREAM, 0), .9) for x in range(-900, 901, 200)) + both(glow(-400, 330, 150))
            + at(-440, 1490, clothes_rail(), .85) + at(410, 1490, dressing_table(), .85) + both(at(740, 1560, vase())) + glow(0, 1650, 560, "#FFF4D0", .5)
            + furniture(oval(-450, 1655, 84, 36), VIOLET) + at(-450, 1655, cat(WHITE), 1) + at(610, 1680, rabbit(), 1.15, flip=True))


def rug():
    scallops = union(circle(polar(340, a)[0], polar(104, a)[1], 24) for a in range(0, 360, 9))
    return (inked(oval(0, 0, 340, 104) | scallops, CREAM, 4, SOFT_INK) + fill(oval(0, 0, 334, 100), radial(BLOSSOM, BLOSSOM, ROSE))
            + fill(oval(0, 0, 250, 70).boundary.buffer(3), "#FFD98A") + each(at(polar(292, a)[0], polar(85, a)[1], blossom(WHITE, 0), .36) for a in range(0, 360, 20)))


def head(behind="", before=""):
    fringe = circle(0, -2, 43) - path("M-36 44V8Q-12 2 0 -18Q12 2 36 8V44Z") - rect(-60, 26, 60, 60)
    return behind + toy(oval(0, 10, 38, 36), SKIN, 4, 0, depth=4) + toy(soft(fringe, 1), HAIR, 4, .4, depth=6) + at(0, 18, face(), .56) + before


def category_icons():
    wing = (toy(path("M-3 4C-50 0 -62 50 -30 50C-12 48 -4 24 -3 4Z"), BLOSSOM, 4) + toy(path("M-3 2C-14 -50 -62 -62 -60 -24C-58 0 -30 8 -3 2Z"), WATER, 4)
            + fill(puffs((-38, -24, 9), (-28, 30, 6)), WHITE, .9))
    earring = line("M-28 -20V-36C-28 -54 -48 -52 -46 -38", "#D9922A", 5) + toy(path("M-28 -6C-4 22 -6 48 -28 48C-50 48 -52 22 -28 -6Z"), JADE, 4) + toy(circle(-28, -14, 10), GOLD, 4)
    shoe = (toy(path("M-52 -18Q-20 4 6 -10Q30 -20 42 -8Q50 -12 52 -24Q66 10 36 22H-44Q-56 10 -52 -18Z", 2), RED, 4.5, marks=[(slab(140, 10, 0, 0, 19), CREAM)]) + at(18, -8, blossom(), .5))
    palette = soft(oval(0, 0, 58, 48) - circle(42, 40, 22), 6)
    return {
        "Shair": head(toy(path("M-42 -10Q-60 30 -52 60Q0 66 52 60Q60 30 42 -10Z", 5), HAIR, 4, 0), at(30, -26, blossom(), .5)),
        "hair": head(both(toy(circle(-37, -35, 20), HAIR, 4, .4)), both(inked(oval(-28, -27, 14, 5, -45), RED, 2.5))),
        "dress": dress(),
        "face": toy(circle(0, 0, 52), SKIN, 4.5, 0, depth=6) + at(0, 2, face() + both(line("M-33 -10L-41 -15M-35 -25Q-26 -30 -18 -26", width=3)), .86),
        "hat": at(0, 0, crown(), .92),
        "earring": both(earring),
        "neckdeco": both(wing) + toy(slab(12, 52, 6, 0, 4), VIOLET, 3.5, 0),
        "waist": toy(slab(112, 24, 9, 0, -38), ROSE, 4) + at(0, 14, tassel(), .8) + line("M0 -34V-14", RED, 6) + toy(ring(0, 2, 16, 16), JADE, 4) + toy(slab(28, 30, 7, 0, -38), GOLD, 4),
        "shoes": at(6, -20, shoe, .85) + at(-3, 22, shoe, .95),
        "skin": toy(palette, CREAM, 4.5, 0) + each(toy(circle(x, y, 14), c, 3) for x, y, c in ((-32, -4, SKIN), (-4, -24, "#F2B88C"), (30, -12, "#C98A5C"), (-8, 22, "#8F5C3C"))),
        "particle": toy(stroke("M-42 48L4 -6", 11), ROSE, 4, 0) + at(12, -16, gold_star(), .62, 20) + each(inked(move(twinkle(s), x, y), c, 3) for x, y, s, c in ((-38, -28, 34, WATER), (38, 38, 32, BLOSSOM))),
    }


def makeover_sky():
    window = slab(880, 1240, 40)
    view = (dusk_sky(window) + starfield(-420, -600, 420, 60, 60) + at(-270, -420, moon(), .7) + at(330, -470, sky_lantern(), .45) + at(40, -530, sky_lantern(), .3)
            + each(at(x, y, haze_cloud(), size) for x, y, size in ((-330, -170, .9), (330, 150, 1.1), (-120, 300, 1.3)))
            + mountains(-460, 480, 640, 260, "#B9A0DA", 5) + each(at(x, 590, haze_cloud(), 1.6) for x in (-300, 0, 300)))
    return clipped(window, view)


def effect_icons():
    """The background effects, each as a window full of its particles."""
    bits = coloured_textures() | white_textures()
    skies = {"blossom": (SKY, "#FFF0F4"), "bubble": (BLUE, WATER), "snowflake": (DUSK, WATER), "butterfly": ("#FFF3B0", "#A8DCC4"), "lantern": (DUSK, BLOSSOM)}
    spots = ((-8, -4, .84, 8), (58, -54, .48, -16), (-62, 54, .46, 20), (56, 56, .54, -8), (-62, -60, .36, -20))
    window = circle(0, 0, 112)
    return [inked(window, fade(*sky), 6) + each(at(x, y, bits[name], size, angle) for x, y, size, angle in spots) for name, sky in skies.items()]


def export():
    save("UI/Transform/sky", 880, 1240, makeover_sky())
    for number, icon in enumerate(effect_icons(), 1):
        save(f"UI/P002_Dress/Icons/particle_Atlas/particle{number:02}", 256, 256, icon)
    save_screen(FOLDER + "huanzhuang2", room())
    save(FOLDER + "lantern", 130, 300, line("M0 0V110", SOFT_INK) + at(0, 164, lantern(ROSE), .9), corner=(-65, -6), pivot=(0, 0))
    save(FOLDER + "rug", 750, 280, rug())
    for name, icon in category_icons().items():
        save(f"{FOLDER}p002icon_Atlas/{name}", 150, 150, at(0, 0, icon, .98))
        save(f"{FOLDER}p002icon_Atlas/{name}_01", 150, 150, glow(0, 0, 75, WHITE, 1) + at(0, 0, icon, 1.1))
    cell = slab(184, 184, 38)
    for suffix, paper, rim, width in (("", "#FFE3E0", "#EFC08C", 7), ("_l", LAMPLIGHT, JADE, 12)):
        save(f"{FOLDER}p001_Atlas/a002a{suffix}", 200, 200, fill(cell, radial(WHITE, light(paper, .6), paper)), border=(56,) * 4)
        save(f"{FOLDER}p001_Atlas/a002b{suffix}", 200, 200, inked(cell.buffer(2) - cell.buffer(2 - width), rim, 3), border=(56,) * 4)
    save(FOLDER + "p001_Atlas/cancel", 110, 110, toy(GLYPHS["none"], ROSE, depth=4))
    save(FOLDER + "p001_Atlas/reset", 110, 110, toy(GLYPHS["replay"], BLUE, depth=4))
