"""The interface kit, and the pictures that every page shares."""

from glyphs import GLYPHS
from paint import *
from shapes import *
from things import *

KIT = "UI/Kit/kit_Atlas/"
COMMON = "UI/Common/commonui_Atlas/"
BUTTON_COLOURS = {"jade": JADE, "red": RED, "gold": "#FFB62E", "blue": BLUE, "pink": ROSE, "grey": GREY}


def corners(drawing):
    return both(drawing) + at(0, 0, both(drawing), angle=180)


def panel(wood):
    frame, paper = slab(336, 330, 58), slab(280, 274, 34)
    fitting = soft((frame - paper.buffer(-3)).buffer(2) & rect(-180, -180, -92, -90), 7)
    fret = line("M0 -119H-78V-99H-92V-119H-104Q-122 -119 -122 -101V-89H-102V-75H-122V0", "#EBCB94", 4)
    return (fill(move(frame, 0, 9).buffer(5), COCOA, .28) + inked(frame, wood, 6) + fill(frame - move(frame, 0, -9), dark(wood, .45))
            + fill(frame.buffer(-4) - move(frame.buffer(-4), 0, 6), light(wood, .45)) + fill(frame.buffer(-16).boundary.buffer(1.2), dark(wood, .3))
            + inked(paper, CREAM, 4) + fill(paper - move(paper, 0, 10), PARCHMENT)
            + corners(fret + toy(fitting, GOLD, 4, depth=6) + inked(circle(-141, -138, 6), RED, 2.5)))


def card(rim, paper=WHITE):
    shape = slab(144, 140, 32)
    return (fill(move(shape, 0, 6).buffer(3), COCOA, .2) + inked(shape, rim, 4) + fill(shape - move(shape, 0, -8), dark(rim, .3))
            + fill(slab(126, 116, 24, 0, -3), light(paper, .6)))


def well(shape, colour):
    return inked(shape, colour, 3, dark(colour, .45)) + fill(shape - move(shape, 0, 8), dark(colour, .2))


def ribbon(colour):
    tail = path("M-170 -28H-262L-234 20L-262 68H-150Z", 4)
    band = slab(400, 112, 18, 0, -14)
    return (both(toy(tail, dark(colour, .25), 5, 0, depth=8) + inked(path("M-196 40L-150 68V40Z"), dark(colour, .9), 4))
            + inked(band, fade(light(colour, .2), colour, dark(colour, .12))) + fill(band - move(band, 0, -8), dark(colour))
            + line("M-180 -57H180M-180 25H180", GOLD, 4) + both(at(-174, -16, blossom(GOLD, 0), .5)))


def plump(top, colour, lip=14):
    """A button: a glossy top that stands on a darker lip."""
    whole = (top | move(top, 0, lip)).convex_hull
    left, upper, _, _ = top.bounds
    inner = top.buffer(-7)
    spot = soft((top.buffer(-11) - move(top.buffer(-11), 7, 10)) & rect(left, upper, left + 56, upper + 46), 3)
    return (fill(move(whole, 0, 5).buffer(5), COCOA, .25) + inked(whole, dark(colour, .55)) + fill(top, light(colour, .35))
            + fill(top.buffer(-4), fade(light(colour, .12), colour, dark(colour, .1)))
            + fill(inner, fade((0, WHITE, .38), (.45, WHITE, .06), (.46, WHITE, 0))) + fill(spot, WHITE, .85))


def glyph(name):
    shape = GLYPHS[name]
    return inked(shape | move(shape, 0, 2.5), PARCHMENT, 4.5) + fill(shape & move(shape, 0, -2), fade(WHITE, CREAM))


def round_button(colour, sign=None):
    return plump(circle(0, -8, 67), colour, 11) + (at(0, -8, glyph(sign), .9) if sign else "")


def bar_fill(colour):
    shape = slab(96, 40, 20)
    return fill(shape, fade(light(colour, .25), colour, dark(colour, .25))) + fill(slab(70, 8, 4, 0, -10), WHITE, .55)


def toggle(on):
    track = slab(170, 76, 38)
    colour = JADE if on else GREY
    return inked(track, colour) + fill(track - move(track, 0, 10), dark(colour)) + toy(circle(46 if on else -46, 0, 42), CREAM)


def tab(colour):
    shape = rect(-92, -54, 92, 120, 38) & rect(-100, -60, 100, 60)
    return inked(shape, colour) + fill(shape.buffer(-6) - move(shape.buffer(-6), 0, 8), WHITE, .5)


def medallion(colour, drawing):
    """A home-page button: an object bursting out of a gold-rimmed disc."""
    return (fill(circle(0, 9, 80), COCOA, .25) + toy(circle(0, 2, 75), GOLD, depth=7) + inked(circle(0, 2, 62), radial(light(colour, .75), colour), 3)
            + at(0, -2, drawing, 1.04))


def export_frames():
    save(KIT + "panel", 360, 360, panel(WOOD), border=(120,) * 4)
    save(KIT + "panel_red", 360, 360, panel(RED), border=(120,) * 4)
    save(KIT + "well", 160, 160, well(slab(152, 152, 32), PARCHMENT), border=(48,) * 4)
    for name, rim, paper in (("card", "#EFCF98", WHITE), ("card_on", GOLD, LAMPLIGHT), ("card_jade", JADE, "#C8F0D8"), ("card_off", GREY, STONE)):
        save(KIT + name, 160, 160, card(rim, paper), border=(52,) * 4)
    for name, colour in (("ribbon", RED), ("ribbon_jade", JADE), ("ribbon_blue", BLUE)):
        save(KIT + name, 540, 156, ribbon(colour), border=(130, 0, 130, 0))
    speech = slab(184, 176, 52, 0, -3)
    save(KIT + "speech", 200, 200, fill(move(speech, 0, 6).buffer(5), COCOA, .2) + inked(speech, "#FFFDF6") + fill(speech - move(speech, 0, -9), PARCHMENT), border=(68,) * 4)
    tail = "M-30 -14Q-22 12 -24 28Q10 18 30 -14"
    save(KIT + "speech_tail", 80, 68, fill(path(tail + "V-30H-30Z"), "#FFFDF6") + line(tail))
    save(KIT + "tab_on", 200, 120, tab(CREAM), border=(52, 12, 52, 52))
    save(KIT + "tab_off", 200, 120, tab(WOOD), border=(52, 12, 52, 52))
    pill = slab(148, 72, 36)
    save(KIT + "pill", 160, 84, inked(pill, CREAM) + fill(pill - move(pill, 0, 8), PARCHMENT), border=(46, 40, 46, 40))
    save(KIT + "pill_dark", 160, 84, fill(slab(158, 82, 41), COCOA, .72), border=(46, 40, 46, 40))
    plank = slab(186, 104, 24)
    save(KIT + "plank", 200, 120, inked(plank, WOOD) + fill(plank - move(plank, 0, -10), dark(WOOD, .45)) + fill(plank - move(plank, 0, 7), light(WOOD))
         + corners(fill(circle(-72, -30, 5), DARK_WOOD)), border=(44,) * 4)
    save(KIT + "white", 32, 32, fill(slab(32, 32), WHITE), border=(8,) * 4)
    save(KIT + "rounded", 96, 96, fill(slab(94, 94, 32), WHITE), border=(40,) * 4)
    save(KIT + "disc", 128, 128, fill(circle(0, 0, 63), WHITE))


def export_controls():
    for name, colour in BUTTON_COLOURS.items():
        save(KIT + "button_" + name, 200, 150, plump(slab(186, 118, 48, 0, -10), colour), border=(68, 72, 68, 60))
        save(KIT + "round_" + name, 160, 164, round_button(colour))
    save(KIT + "close", 140, 144, at(0, 0, round_button(RED, "cross"), .875))
    groove = slab(108, 52, 26)
    save(KIT + "bar", 120, 64, inked(groove, DARK_WOOD) + fill(groove - move(groove, 0, 8), dark(DARK_WOOD, .5)), border=(34, 30, 34, 30))
    for name, colour in (("bar_fill", JADE), ("bar_fill_gold", GOLD), ("bar_fill_red", RED)):
        save(KIT + name, 96, 40, bar_fill(colour), border=(22, 18, 22, 18))
    save(KIT + "toggle_on", 190, 100, toggle(True))
    save(KIT + "toggle_off", 190, 100, toggle(False))
    tick = toy(GLYPHS["check"], JADE, depth=6)
    save(KIT + "tick", 100, 100, tick)
    save(KIT + "checkbox", 90, 90, inked(slab(76, 76, 20), WHITE) + fill(slab(76, 76, 20) - slab(76, 76, 20, 0, 8), PARCHMENT))
    save(KIT + "dot", 56, 56, inked(circle(0, 0, 24), WHITE, 3) + toy(circle(0, 0, 19), RED, 0))
    save(KIT + "badge_new", 84, 84, toy(star(38, 30, 10, 4), RED, 4) + at(0, 0, glyph("alert"), .52))
    for name in GLYPHS:
        save(KIT + "icon_" + name, 104, 104, glyph(name))


def export_ornaments():
    save(KIT + "glow", 256, 256, glow(0, 0, 128, WHITE, 1))
    save(KIT + "shadow", 200, 60, shadow(0, 0, 100, 30, .4))
    save(KIT + "lantern", 140, 190, lantern(), corner=(-70, -72), pivot=(0, -66))
    save(KIT + "sprig", 270, 140, sprig())
    save(KIT + "cloud", 240, 120, at(-8, 2, cloud()))
    save(KIT + "blossom", 72, 72, blossom())
    save(KIT + "divider", 400, 40, both(fill(taper("M-34 0H-194", 6, 2) | circle(-30, 0, 5), "#E2BC80")) + at(0, 0, blossom(BLOSSOM, 0), .6))
    save("UI/Kit/rays", 800, 800, rays(400, 14, WHITE, .95, tip="#FF70FF") + glow(0, 0, 220, WHITE, .8), scale=.6)
    save("UI/Kit/roof", 1040, 220, at(0, 84, roof(1000, 150, "#3FA98E", trim=GOLD)))


def export_common():
    empty = move(star(70, 37, r=9), 0, 5)
    empty_star = inked(empty, "#C9AE8A") + fill(empty - move(empty, 0, 9), "#A98A68")
    icons = {
        "coin": coin(), "pearl": pearl(), "star": at(0, 0, gold_star(), .94), "star_empty": at(0, 0, empty_star, .94),
        "heart": toy(heart(108), ROSE), "gift": at(0, 3, gift(), .96), "crown": at(0, 0, crown(), .94), "clock": clock(),
        "trophy": at(0, 0, trophy(), .94), "purse": at(0, 0, purse(), .96), "lock": toy(grow(GLYPHS["lock"], 1.3), GOLD, depth=7),
        "video": toy(slab(110, 84, 22), BLUE) + at(2, -2, glyph("play"), .6), "plus": at(0, 1, round_button(JADE, "plus"), .76),
        "tuzi": at(0, 4, bun("calm"), .66, opacity=.6),
    }
    for name, drawing in icons.items():
        save(COMMON + name, 128, 128, drawing)
    save(COMMON + "star_big", 280, 280, at(0, 0, gold_star(), 2.05))
    save(COMMON + "star_big_empty", 280, 280, at(0, 0, empty_star, 2.05))
    save(COMMON + "hand", 180, 230, hand(), pivot=(-34, -100))
    save(COMMON + "hand_ring", 160, 160, fill(ring(0, 0, 66, 20), GOLD, .55) + fill(ring(0, 0, 66, 10), WHITE) + glow(0, 0, 50, WHITE, .7))
    buttons = {"home-Button": (ORANGE, "home"), "back": (ORANGE, "back"), "next-step-Button": (JADE, "right"), "end": (JADE, "check"),
               "skip": (BLUE, "skip"), "settings": (BLUE, "settings"), "pause": (BLUE, "pause"), "resume": (JADE, "play")}
    for name, (colour, sign) in buttons.items():
        save(COMMON + name, 160, 164, round_button(colour, sign))
    medallions = {"newhand": (BLOSSOM, gift()), "achievement": (JADE, trophy()), "cardget": (VIOLET, card_fan()), "cardshow": (ORANGE, album()),
                  "dress": (WATER, dress()), "moregames": (WATER, at(0, 0, bun("joy"), .7))}
    for name, (colour, drawing) in medallions.items():
        save(COMMON + "btn_" + name, 170, 180, medallion(colour, drawing))
    save(COMMON + "card1", 64, 64, at(0, 0, coin(), .5))
    save(COMMON + "card2", 64, 64, at(0, 0, pearl(), .5))


def export():
    export_frames()
    export_controls()
    export_ornaments()
    export_common()
