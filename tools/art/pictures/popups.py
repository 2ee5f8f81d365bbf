"""The mascot's small scenes, which tell a child who cannot read yet what a popup is about."""

from buildings import *
from glyphs import GLYPHS
from nature import *
from paint import *
from shapes import *
from things import *

SHEET = "UI/Popup/popup_Atlas/"


def mascot(x, mood, arms="down", scale=1.25):
    return shadow(x, 150, 110 * scale, 20) + at(x, 146 - 94 * scale, bun_figure(mood, arms), scale)


def confetti():
    bits = ((-190, -90, RED), (-130, -140, JADE), (-200, 20, BLUE), (190, -80, ROSE), (130, -146, BLUE), (204, 30, JADE), (-60, -156, GOLD), (60, -160, RED))
    return each(at(x, y, inked(slab(22, 12, 3), colour, 2.5), angle=x * 1.3) for x, y, colour in bits)


def scroll():
    rows = each(line(f"M-14 {y}H48", WOOD, 7) + at(-42, y, toy(GLYPHS["check"], JADE, 7, 0), .34) for y in (-52, 0, 52))
    return toy(slab(150, 200), CREAM, gloss=0, depth=6) + rows + each(toy(slab(196, 14, 7, 0, y), DARK_WOOD, 4, 0) + toy(slab(164, 28, 10, 0, y), RED) for y in (-104, 104))


def television():
    return (inked(stroke("M-36 -112L0 -70L40 -118", 5) | puffs((-36, -112, 8), (40, -118, 8)), GOLD, 3.5) + both(toy(stroke("M-60 70L-72 98", 14), DARK_WOOD, 4, 0))
            + toy(slab(220, 160, 34), BLUE) + inked(slab(150, 116, 26, -16, 0), fade(WHITE, SKY), 4) + at(-16, 0, face("calm"), 1) + each(toy(circle(84, y, 10), GOLD, 3) for y in (-26, 10)))


def scenes():
    rain = each(at(x, y, inked(path("M0 -14Q14 8 0 10Q-14 8 0 -14Z"), WATER, 3)) for x, y in ((-110, -50), (110, -56), (-146, 0), (146, -6)))
    signal = toy(union(ring(0, 0, r, 19) for r in (42, 78, 114)) & path("M0 0L-130 -130H130Z") | circle(0, 0, 16), BLUE, depth=4)
    no = toy(circle(0, 0, 34), RED) + at(0, 0, fill(GLYPHS["cross"], WHITE), .55)
    snore = each(at(x, y, inked(word("z", size, 2), WHITE, 4)) for x, y, size in ((130, -70, 56), (172, -120, 76)))
    door = (shadow(0, 126, 100, 16) + inked(rect(-74, -104, 74, 124, 8), RED) + inked(rect(-54, -84, 54, 124), fade(ORANGE, LAMPLIGHT), 3) + at(0, -96, roof(220, 46, TILE_GREEN, 4, trim=GOLD))
            + at(0, 24, toy(GLYPHS["right"], JADE, depth=5), .95))
    letter = toy(slab(170, 116, 14), CREAM, depth=6) + line("M-78 -50L0 12L78 -50", width=4) + at(0, 10, toy(heart(52), RED, 4))
    return {
        "win": confetti() + mascot(0, "joy", "up", 1.4) + at(10, -112, crown(), .7, 10),
        "lose": fill(oval(0, 146, 180, 20), WATER, .7) + mascot(0, "sad", scale=1.2) + at(-6, -122, cloud("#C9CCE8"), .9) + rain,
        "leave": at(110, 20, door) + mascot(-108, "puzzled", scale=1.02),
        "task": at(112, 10, scroll(), 1.05, 6) + mascot(-110, "happy", "up", 1),
        "bill": mascot(0, "joy", "up", 1.3) + both(at(-136, 112, coin_heap(), .7)) + sparkles((-170, -70, 50), (176, -90, 60)),
        "no_network": at(116, 10, signal) + at(176, 30, no) + mascot(-90, "puzzled", scale=1.1),
        "no_video": shadow(0, 150, 150, 20) + at(-10, 20, television(), 1.28) + at(30, 0, snore),
        "locked": at(110, 40, toy(grow(GLYPHS["lock"], 2.3), GOLD, depth=11)) + mascot(-100, "puzzled", scale=1.05),
        "parents": at(-64, 156, panda(), 1.6) + at(116, 156, panda("happy"), 1) + at(110, -90, toy(heart(70), ROSE), angle=14),
        "privacy": at(110, 20, toy(grow(GLYPHS["shield"], 2.6), JADE, depth=9)) + mascot(-110, "calm", scale=1),
        "rate": mascot(0, "joy", "up", 1.15) + each(at(polar(200, a)[0], polar(200, a)[1] + 76, gold_star(), .62, a) for a in spread(-62, 62, 5)),
        "mail": at(110, 10, letter, 1.15, 10) + mascot(-110, "happy", "up", 1),
        "pause": mascot(-60, "calm") + at(150, 100, teapot(), .9) + at(-30, 0, snore),
    }


def eaves():
    """One bay of a tiled roof over a lacquer beam; it repeats sideways."""
    tiles = spread(-108, 108, 4)
    return (fill(rect(-80, 120, 80, 160), COCOA, .18) + inked(rect(-120, 70, 120, 140), fade(dark(RED, .3), RED)) + line("M-80 124H80", GOLD, 5)
            + inked(rect(-120, -180, 120, 62), fade(dark(TILE_GREEN, .5), dark(TILE_GREEN, .22))) + each(line(f"M-80 {y}H80", dark(TILE_GREEN, .75), 3, .6) for y in (-115, -60, -5))
            + each(toy(slab(38, 260, 0, x, -68), TILE_GREEN, 3, 0) + inked(circle(x, 64, 28), light(TILE_GREEN, .25), 4) + at(x, 64, inked(star(16, 10, 5, 3), GOLD, 2)) for x in tiles))


def shelf(wares):
    """A kitchen wall shelf, 680 by 300, on its brackets. The wares stand on its board, at y = 80."""
    bracket = toy(path("M-14 96H14V106Q14 134 -14 146Z", 4), DARK_WOOD, 4, 0)
    return (each(at(x, 0, bracket) for x in (-250, 250)) + fill(rect(-320, 96, 320, 120), COCOA, .14) + wares
            + toy(slab(640, 30, 10, 0, 94), WOOD, 4.5, depth=8))


def cup(colour=WHITE):
    return toy(path("M-30 -24H30Q30 24 0 24Q-30 24 -30 -24Z", 8), colour, 4.5, marks=[(slab(70, 8, 0, 0, -10), JADE)], depth=6)


def shelves():
    """Behind the upgrades' levels, so that a short list leaves a kitchen wall and not bare paper."""
    buns = shadow(-200, 80, 110) + at(-200, 38, basket_of_buns(), 1.05)
    tea = shadow(30, 80, 80) + at(30, 28, teapot(), 1.1) + each(shadow(x, 80, 36) + at(x, 56, cup()) for x in (126, 196))
    pot = toy(path("M-30 -40H30Q52 30 24 68H-24Q-52 30 -30 -40Z", 10), BLUE, 4.5, marks=[(slab(120, 12, 0, 0, 10), WHITE)])
    vase = shadow(-40, 80, 56) + at(-34, -96, sprig(), .62, -60) + at(-40, 12, pot)
    jars = each(shadow(x, 80, 50) + at(x, 18, toy(slab(84, 110, 24), colour, 4.5, marks=[(slab(90, 40, 0, 0, 6), CREAM)]))
                + at(x, -44, toy(slab(96, 22, 10), dark(colour, .2), 4)) for x, colour in ((130, RED), (236, GOLD)))
    stack = shadow(-210, 80, 120) + each(at(-210, y, steamer(), 1.05) for y in (48, -12)) + at(-210, -56, toy(oval(0, 0, 100, 26), BAMBOO, 4.5), 1.05)
    return {"shelf_tea": shelf(buns + tea + line("M292 -150V-60", COCOA, 4) + at(292, -20, lantern(), .7)), "shelf_jars": shelf(stack + vase + jars)}


def export():
    save("UI/Common/eaves", 144, 330, eaves())
    for name, picture in shelves().items():
        save(f"UI/P001_Chef/UI/{name}", 680, 300, picture)
    for name, scene in scenes().items():
        save(SHEET + name, 480, 360, scene)
    for name, colour, sign in (("music_on", JADE, "music"), ("music_off", GREY, "music_off"), ("follow", ROSE, "heart")):
        save(SHEET + name, 104, 104, toy(GLYPHS[sign], colour, 4.5, depth=4))
