"""The card collection: backs, the five rarities, the helper cards and the two pools."""

from buildings import *
from glyphs import GLYPHS
from kit import corners
from nature import *
from paint import *
from shapes import *
from things import *

SHEET = "UI/Card/card_Atlas/"
WIDTH, HEIGHT = 280, 380
CARD, ART = slab(264, 364, 32), rect(-112, -162, 112, 96, 20)
RARITIES = ("#D9A86C", JADE, BLUE, VIOLET, "#FFB62E")


def card_face(colour, grade):
    """Higher grades gain rays, then clouds, then sparkles."""
    scene = at(0, -34, rays(220, 12, WHITE, .8)) if grade > 1 else ""
    if grade > 2:
        scene += both(at(-76, 86, cloud(WHITE, colour, 3), .5))
    if grade > 3:
        scene += sparkles((-78, -116, 30), (84, -84, 22), (-88, 14, 20), (80, 30, 28))
    return fill(CARD, CREAM) + fill(ART.buffer(4), radial(WHITE, light(colour, .75), light(colour, .45))) + clipped(ART, scene)


def card_frame(colour, grade):
    plate = slab(224, 54, 18, 0, 136)
    drawing = toy(CARD - ART, colour, depth=5, gloss=0) + inked(plate, CREAM, 3, dark(colour, .7))
    fitting = soft((CARD - ART.buffer(-4)).buffer(1) & rect(-140, -190, -78, -128), 5)
    if grade > 2:
        drawing += both(toy(fitting, RED if grade == 5 else GOLD, 3.5, depth=4))
    crest = {2: at(0, 0, blossom(WHITE), .6), 3: at(0, 0, pearl(), .3), 4: at(0, 2, gold_star(), .34), 5: at(0, 4, crown(), .44)}
    return drawing + at(0, -166, crest.get(grade, ""))


def card_back(colour, emblem):
    field = CARD.buffer(-16)
    return (toy(CARD, GOLD, depth=6) + inked(field, fade(light(colour, .1), dark(colour, .3)), 3) + fill(lattice(field, 34, 3, 45), light(colour, .4), .4)
            + corners(line("M-100 -104V-138Q-100 -150 -88 -150H-56", GOLD, 5) + fill(circle(-80, -130, 7), GOLD))
            + toy(around(circle(0, -62, 28), 8) | circle(0, 0, 70), GOLD, 4, depth=6) + inked(circle(0, 0, 66), radial(WHITE, CREAM, light(colour, .6)), 3) + emblem)


def helper_pictures():
    """What each helper card does, within 200 units."""
    banner = toy(path("M-94 50H94L82 71L94 92H-94L-82 71Z", 2), VIOLET, depth=5) + at(0, 71, inked(word("VIP", 44, 1.6, 5), LAMPLIGHT, 3))
    royal = at(0, 6, bun("joy"), .86) + at(6, -62, crown(), .68, 8) + banner + sparkles((-74, -44, 34))
    shield = path("M0 -88Q36 -64 76 -64Q84 46 0 92Q-84 46 -76 -64Q-36 -64 0 -88Z", 5)
    flame = path("M0 -52C10 -26 40 -14 38 18C36 54 -36 54 -38 18C-38 2 -28 -8 -22 -20Q-16 -8 -12 -10Q-14 -32 0 -52Z", 2)
    guard = (toy(shield, GOLD, depth=8) + toy(shield.buffer(-13), BLUE, 3) + toy(flame, ORANGE, 4, 0, [(oval(0, 24, 26, 26), LAMPLIGHT)]) + at(0, 18, face("calm"), .44)
             + at(58, 56, toy(GLYPHS["check"], JADE, depth=5), .8))
    cheer = toy(heart(170), ROSE) + at(0, -8, face("joy"), .9) + at(62, 52, toy(GLYPHS["plus"], JADE, depth=5), .8) + sparkles((-74, 56, 36))
    bolt = path("M14 -56L-34 10H-4L-14 58L36 -12H6Z", 2)
    haste = inked(stroke("M-90 -24H-60M-94 4H-60M-86 32H-56", 9), WHITE, 3) + at(6, -2, clock(), 1.34, 10) + at(60, 34, toy(bolt, GOLD, depth=5), 1.05)
    return {"MustVIP": (VIOLET, royal), "NoFail": (JADE, guard), "ResetPatience": (ORANGE, cheer), "FastFinish": (RED, haste)}


def pool(colour, back, treasure):
    """A pool's panel: its cards fanned out over its treasure, with room for two buttons below."""
    frame = slab(960, 740, 56)
    view = frame.buffer(-22)
    fan = each(at(polar(420, a)[0], polar(420, a)[1] + 280, back, .78, a) for a in (-32, 32, -16, 16, 0))
    scene = (at(0, -70, rays(620, 18, WHITE, .6)) + starfield(-440, -340, 440, 60, 26) + fan + both(lit_lantern(-384, -246, .8) + line("M-384 -360V-298"))
             + each(at(x, 130, cloud(CREAM, dark(colour), 3), 1.2, flip=x > 0) for x in (-380, 380, -190, 190)) + treasure
             + inked(rect(-480, 160, 480, 380), fade(CREAM, PARCHMENT)) + toy(slab(960, 20, 0, 0, 160), GOLD, 4, 0, depth=5))
    return (toy(frame, GOLD, 6, depth=9) + inked(view, fade(dark(colour, .15), colour, light(colour, .6)), 4) + clipped(view, scene)
            + corners(at(-450, -340, blossom(), .9)))


def export():
    for grade, colour in enumerate(RARITIES, 1):
        save(f"{SHEET}face_{grade}", WIDTH, HEIGHT, card_face(colour, grade))
        save(f"{SHEET}frame_{grade}", WIDTH, HEIGHT, card_frame(colour, grade))
    coin_back, pearl_back = card_back(RED, at(0, -10, lantern(), .66)), card_back(DUSK, at(0, 0, pearl(), .9))
    save(SHEET + "back", WIDTH, HEIGHT, coin_back)
    save(SHEET + "back_pearl", WIDTH, HEIGHT, pearl_back)
    save(SHEET + "question", WIDTH, HEIGHT, card_back(ROSE, at(0, 0, toy(GLYPHS["question"], ROSE, 4, depth=4), 1.2)))
    save(SHEET + "cover", 224, 258, fill(slab(224, 258, 20), "#4A3A70", .55))
    for name, (colour, picture) in helper_pictures().items():
        save(f"UI/Card/helper_Atlas/{name}", 210, 210, picture)
        small = slab(134, 164, 24)
        save(f"UI/Card/helper_Atlas/{name}_card", 150, 180, toy(small, colour, depth=5) + inked(small.buffer(-11), radial(WHITE, CREAM), 2.5) + at(0, 0, picture, .58))
    save("UI/Card/bg_cardget01", 980, 760, pool("#FFA840", coin_back, both(at(-120, 96, coin_heap(), .85)) + at(0, 64, purse(JADE), 1.6)), scale=.8)
    save("UI/Card/bg_cardget02", 980, 760, pool("#6FB8EC", pearl_back, both(at(-150, 124, pearl(), .6) + at(-206, 136, pearl(), .4)) + at(0, 56, clam(), 1.15)), scale=.8)
