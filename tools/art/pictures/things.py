"""Objects that many pictures share. Each is centred on the origin and about 120 units across, unless it says otherwise."""

from functools import cache

from paint import *
from shapes import *


@cache
def coin():
    hole = slab(25, 25, 5)
    studs = around(oval(0, -28, 6.5, 4.5), 4)
    return (toy(circle(0, 0, 54), GOLD, depth=9) + fill(circle(0, 0, 41), "#E8981E")
            + fill(circle(0, 0, 41) & circle(2, 4, 40), fade("#FFD95E", "#FFBE33")) + fill(studs, "#E8981E")
            + fill(hole.buffer(7), "#FFEDA0") + inked(hole, "#A8602A", 3) + fill(move(twinkle(34), -32, -32), WHITE))


@cache
def pearl():
    ball = circle(0, 0, 50)
    return (inked(ball, fade("#FFF3FA", "#FBC6E2", "#D9B2F5")) + fill(ball - circle(-7, -10, 49), "#B592E6", .75)
            + fill(soft(circle(0, 0, 45) - circle(-5, -7, 47), 1.5), "#C9F6FF") + glow(-10, -12, 38, WHITE, 1)
            + fill(oval(-18, -22, 15, 10, -40) | circle(-33, -2, 4.5), WHITE) + inked(move(twinkle(34), 37, -36), WHITE, 2.5))


@cache
def gold_star(colour=GOLD):
    shape = move(star(70, 37, r=9), 0, 5)
    facets = around(path("M0 0L0 -70L22 -30Z"), 5)
    return (toy(shape, colour, depth=8, gloss=0) + fill(move(facets, 0, 5) & shape, dark(colour, .6), .2)
            + fill(move(star(42, 22, r=6), 0, 3), light(colour, .55), .6) + fill(oval(-9, -27, 5, 12, 25) | circle(-32, -10, 4), WHITE, .9))


@cache
def sparkle(size=40, colour=WHITE):
    return glow(0, 0, size * .6, LAMPLIGHT, .6) + fill(twinkle(size), colour)


def sparkles(*spots):
    return each(at(x, y, sparkle(), size / 40) for x, y, size in spots)


@cache
def tassel(colour=RED, ink=4):
    """Hangs from the origin, 60 long."""
    return (line("M0 0V18", COCOA, ink + 1) + toy(path("M-6 22H6L12 58Q0 63 -12 58Z", 2), colour, ink, 0)
            + line("M-4 36L-5 56M4 36L5 56", dark(colour, .6), 2) + toy(circle(0, 19, 7), GOLD, ink * .8))


@cache
def lantern(colour=RED, ink=5, lit=True):
    """Its loop is at y = -66 and its tassel ends at y = 112."""
    body = melt(oval(0, 0, 60, 48), 1)
    ribs = union(oval(0, 0, rx, 48).boundary.buffer(1.5) for rx in (17, 42))
    flame = clipped(body, glow(0, 4, 56, LAMPLIGHT, .95)) if lit else ""
    return (at(0, 50, tassel(colour, ink * .8)) + line("M-9 -52Q0 -76 9 -52", COCOA, ink) + toy(body, colour, ink, 0) + flame
            + fill(ribs & body, dark(colour, .7), .5) + fill(oval(-36, -20, 6, 14, 35), WHITE, .6)
            + each(toy(slab(52, 13, 5, 0, y), GOLD, ink * .8) for y in (-48, 48)))


@cache
def blossom(colour=BLOSSOM, ink=3.5):
    """60 across."""
    petals = around(circle(0, -16, 13.5), 5) | circle(0, 0, 10)
    return (inked(petals, radial(WHITE, light(colour, .4), colour), ink) + fill(around(stroke("M0 0V-11", 1.8) | circle(0, -12, 2.2), 5), dark(colour, .6))
            + fill(circle(0, 0, 5), GOLD))


@cache
def leaf(colour=LEAF, ink=3.5):
    """Grows upwards from the origin, 60 long."""
    return toy(path("M0 0C-26 -14 -18 -44 0 -62C18 -44 26 -14 0 0Z", 2), colour, ink, 0) + line("M0 -6V-44", dark(colour, .5), 2.5)


@cache
def sprig():
    """A plum branch, 260 by 130."""
    wood = taper("M-120 40Q-50 30 -10 0T115 -28", 15, 6) | taper("M-30 14Q20 24 55 40", 9, 5) | taper("M-62 28Q-64 -10 -44 -36", 9, 5)
    flowers = ((-82, 26, .85, 0), (-44, -30, .75, 20), (8, -8, 1.1, 40), (54, 34, .7, 10), (72, -28, .8, 50))
    return (toy(wood, DARK_WOOD, 3.5, 0, depth=4) + inked(puffs((114, -28, 8), (-26, 34, 7), (40, -38, 7)), ROSE, 3)
            + each(at(x, y, blossom(), s, a) for x, y, s, a in flowers))


@cache
def cloud(colour=WHITE, edge=COCOA, ink=4):
    """A curly lucky cloud, 250 by 110."""
    shape = puffs((-66, 12, 34), (-14, -10, 44), (38, 10, 34), (-20, 22, 28)) | taper("M10 30Q80 42 118 18", 32, 6)
    curl = mix(colour, edge, .4)
    return (inked(melt(shape, 2), fade(colour, colour, mix(colour, edge, .16)), ink, edge)
            + line("M12 6C22 -34 -38 -42 -38 -8C-38 12 -10 12 -12 -6M-48 30C-84 38 -90 -2 -66 0Q-56 2 -60 12M30 28C62 26 56 -8 38 4", curl, 4))


@cache
def gift(colour=RED, band=GOLD, opened=False):
    ribbon = [(slab(24, 300), band)]
    dots = [(union(circle(x, y, 4) for x in (-33, 33) for y in (14, 38)) | puffs((-22, 26, 3), (22, 26, 3)), light(colour, .55))]
    body = toy(rect(-46, -10, 46, 54, 9), colour, gloss=0, marks=dots + ribbon)
    bow = both(toy(path("M0 -28C-12 -66 -50 -62 -42 -38C-38 -26 -16 -26 0 -28Z"), band, 4.5) + fill(oval(-22, -38, 10, 4, 30), dark(band, .6)))
    lid = bow + toy(rect(-54, -28, 54, -2, 8), colour, marks=ribbon, depth=6) + toy(circle(0, -32, 10), band, 4)
    if opened:
        return glow(0, -10, 62, LAMPLIGHT, 1) + body + at(8, -22, lid, .9, 20)
    return body + fill(rect(-46, 0, 46, 9), COCOA, .22) + lid


def face(mood="happy"):
    """Eyes, blush and mouth, 110 across."""
    open_eye = fill(oval(-26, -4, 8, 10.5), COCOA)
    lights = fill(puffs((-28.5, -8.5, 3.6), (23.5, -8.5, 3.6), (-23, 1, 1.7), (29, 1, 1.7)), WHITE)
    grin = path("M-11 7Q0 10 11 7Q11 24 0 24Q-11 24 -11 7Z", 1.5)
    laugh = inked(grin, "#A8382F", 2.5) + fill(grin & circle(0, 25, 9), BLOSSOM)
    features = {
        "happy": both(open_eye) + lights + laugh,
        "joy": both(line("M-35 0Q-26 -14 -17 0")) + laugh,
        "calm": both(line("M-35 -4Q-26 7 -17 -4")) + line("M-7 12Q0 19 7 12", width=4),
        "sad": both(open_eye + line("M-37 -19Q-26 -19 -19 -26", width=3.5)) + lights + line("M-9 19Q0 9 9 19", width=4)
               + inked(path("M35 6Q47 22 41 27Q33 31 30 23Q29 16 35 6Z"), WATER, 2),
        "cross": both(open_eye + line("M-38 -22L-16 -13", width=4.5)) + lights + line("M-10 19Q0 8 10 19", width=4),
        "puzzled": both(open_eye) + lights + line("M-35 -22Q-27 -28 -19 -23M19 -20H34", width=3.5) + inked(oval(0, 16, 4, 5), "#A8382F", 2.5),
    }
    return both(fill(oval(-44, 12, 12, 7.5), BLOSSOM, .8)) + features[mood]


@cache
def bun(mood="happy", colour="#FFF8EA", ink=5):
    """The steamed bun who is the game's mascot, 170 by 150; without a mood, just a bun."""
    body = melt(path("M0 -58C40 -54 84 -22 84 22C84 58 48 68 0 68C-48 68 -84 58 -84 22C-84 -22 -40 -54 0 -58Z")
                | puffs((-14, -62, 10), (0, -68, 11), (14, -62, 10)), 5)
    pleats = line("M-12 -54Q-34 -44 -44 -26M-3 -52Q-12 -40 -14 -26M6 -52Q16 -40 17 -27M14 -55Q36 -45 46 -28", dark(colour, .45), 4)
    return (inked(body, fade(WHITE, colour, colour), ink) + fill(body - move(body, -7, -13), mix(colour, "#E0A070", .38)) + pleats
            + (at(0, 14, face(mood)) if mood else fill(circle(0, -4, 7), RED)))


@cache
def bun_figure(mood="happy", arms="down"):
    """The mascot with arms, shoes and a cook's neckerchief, 230 by 190."""
    reach = {"down": "M-72 26Q-94 34 -98 52", "up": "M-72 16Q-98 4 -104 -22"}[arms]
    limbs = toy(stroke(reach, 22), "#FFF8EA", gloss=0, depth=4) + toy(oval(-34, 80, 24, 14), RED, 4.5)
    return both(limbs) + bun(mood) + at(46, -40, blossom(), .62, 15)


@cache
def steamer(ink=5):
    """The wall of a bamboo steamer, 200 by 80, to lay over what sits in it."""
    wall = path("M-96 -26Q0 6 96 -26V20Q96 44 0 46Q-96 44 -96 20Z", 4)
    slats = union(slab(3, 100, 0, x, 0) for x in spread(-80, 80, 9))
    hoops = stroke("M-96 -24Q0 6 96 -24", 15), stroke("M-95 22Q-80 42 0 42Q80 42 95 22", 12)
    return toy(wall, "#DDA75C", ink, 0, [(slats, "#B97F42")]) + each(toy(hoop, BAMBOO, ink * .7, 0, depth=4) for hoop in hoops)


@cache
def basket_of_buns(ink=5):
    return (inked(oval(0, -8, 98, 26), DARK_WOOD, ink) + at(0, -46, bun(None, ink=ink * 1.6), .56)
            + both(at(-44, -18, bun(None, ink=ink * 1.6), .56)) + at(0, 20, steamer(ink)))


@cache
def teapot(colour=JADE, ink=5):
    return (toy(ring(-50, -2, 22, 11), colour, ink, 0, depth=4) + toy(taper("M36 18Q64 14 70 -22", 26, 12), colour, ink, 0, depth=5)
            + toy(circle(0, -46, 9), GOLD, ink) + toy(oval(0, -30, 28, 13), light(colour), ink)
            + toy(oval(0, 8, 50, 40) | slab(52, 14, 5, 0, 44), colour, ink) + at(0, 10, blossom(WHITE, 0), .7))


@cache
def crown():
    shape = path("M-44 34L-56 -24L-26 0L0 -40L26 0L56 -24L44 34Z", 3)
    return (toy(shape, GOLD, depth=8) + each(toy(circle(x, y, 8), CREAM, 4) for x, y in ((-54, -25), (0, -41), (54, -25)))
            + toy(slab(96, 16, 7, 0, 34), ORANGE, 4) + toy(oval(0, 6, 9, 12), RED, 3) + both(toy(circle(-27, 14, 5), JADE, 3)))


@cache
def trophy():
    cup = path("M-38 -48H38C40 0 22 14 8 18V34H-8V18C-22 14 -40 0 -38 -48Z", 3)
    return (both(toy(stroke("M-36 -36C-66 -42 -60 0 -24 2", 9), GOLD, 4.5, 0, depth=3)) + toy(cup, GOLD, depth=10)
            + toy(slab(86, 12, 6, 0, -48), light(GOLD), 4.5) + toy(slab(62, 22, 7, 0, 44), RED) + fill(slab(28, 8, 3, 0, 44), GOLD)
            + inked(move(star(20, 10, r=2), 0, -16), CREAM, 2.5, "#D98A1E"))


@cache
def dress(colour=ROSE, trim=CREAM, sash=GOLD):
    sleeve = path("M-14 -50Q-40 -46 -60 -8L-42 12Q-28 -4 -18 -20Z", 3)
    skirt = path("M-18 -18H18Q30 20 48 46Q0 64 -48 46Q-30 20 -18 -18Z", 3)
    return (both(toy(sleeve, light(colour, .45), 4.5, 0, [(stroke("M-62 -8L-42 14", 14), colour)]))
            + toy(skirt, colour, 4.5, 0, [(stroke("M-50 44Q0 62 50 44", 14), trim)]) + line("M-10 0L-20 42M10 0L20 42", dark(colour, .5), 2.5)
            + toy(path("M-19 -51L0 -46L19 -51L18 -16H-18Z", 2), light(colour, .45), 4, 0) + line("M-12 -48L2 -30M12 -48L-8 -22", colour, 6)
            + toy(stroke("M0 -14L-7 18M0 -14L8 22", 6), sash, 2.5, 0, depth=2) + toy(slab(42, 11, 4, 0, -16), sash, 3.5))


@cache
def album():
    return (toy(rect(-42, -46, 50, 56, 9), CREAM, gloss=0) + toy(path("M14 40H32V66L23 59L14 66Z"), RED, 3.5, 0)
            + toy(rect(-50, -56, 44, 44, 9), BLUE, marks=[(rect(-60, -60, -32, 60), dark(BLUE, .45))], depth=6)
            + line("M-48 -36H-34M-48 -6H-34M-48 24H-34", GOLD, 4) + inked(slab(48, 66, 7, 5, -6), CREAM, 3, GOLD) + at(5, -6, gold_star(), .34))


@cache
def small_card(colour=RED):
    return (toy(slab(66, 92, 10), CREAM, 4.5, 0, depth=3) + fill(slab(54, 80, 6), fade(light(colour, .15), dark(colour, .2)))
            + fill(ring(0, 0, 20, 2.5) | puffs((0, -31, 3), (0, 31, 3)), GOLD) + at(0, 0, blossom(GOLD, 0), .52))


@cache
def card_fan():
    return at(-26, 4, small_card(JADE), .92, -22) + at(26, 4, small_card(VIOLET), .92, 22) + at(0, -4, small_card()) + sparkles((42, -44, 34))


@cache
def hand():
    """A pointing glove, 170 by 220, with its fingertip at (-34, -100)."""
    glove = melt(stroke("M-34 -84V10", 36) | stroke("M-2 -22V10", 32) | stroke("M26 -14V14", 30) | stroke("M52 -2V24", 28)
                 | stroke("M-66 6Q-52 36 -28 50", 32) | rect(-48, 0, 66, 72, 36), 2)
    return (toy(glove, "#FFFCF4", 6, 0, depth=11) + line("M-17 -24V2M13 -18V4M40 -8V10M-51 4Q-50 16 -44 24", width=4.5)
            + toy(slab(100, 32, 14, 10, 84), RED, 6) + toy(circle(36, 84, 7), GOLD, 3))


@cache
def coin_heap():
    """260 by 170."""
    spots = ((-20, -44, 10), (36, -30, -20), (-62, -2, -15), (72, 12, 20), (4, 2, 0), (-86, 40, 12), (88, 44, -8), (-32, 44, -10), (32, 46, 15))
    return each(at(x, y, coin(), .66, angle) for x, y, angle in spots)


@cache
def purse(colour=RED):
    bag = melt(oval(0, 18, 52, 42) | path("M-16 -20L-34 -50Q-16 -60 -8 -50Q0 -62 10 -50Q20 -60 34 -50L16 -20Z", 3), 4)
    return (toy(bag, colour, marks=[(stroke("M-56 40Q0 66 56 40", 6), GOLD)]) + toy(stroke("M-20 -24Q0 -18 20 -24M16 -22Q34 -20 42 -4", 7), GOLD, 3, 0, depth=2)
            + at(0, 18, coin(), .42))


@cache
def clam():
    """An open shell that holds a pearl, 220 by 200."""
    fan = union(taper("M0 40L%g %g" % (polar(98, a)[0] * .9, polar(98, a)[1] + 24), 20, 46) for a in spread(-66, 66, 6))
    ribs = union(stroke("M0 40L%g %g" % (polar(130, a)[0] * .9, polar(130, a)[1] + 20), 3) for a in spread(-53, 53, 5))
    dish = union(circle(x, 62 - abs(x) * .2, 26) for x in spread(-76, 76, 5)) | oval(0, 44, 100, 26)
    return (toy(fan, "#8FD8E8", marks=[(ribs, "#5FB2D6")], depth=9) + glow(0, 0, 90, WHITE, .9) + toy(dish, "#6CC0E4")
            + inked(oval(0, 42, 84, 17), BLOSSOM, 3) + at(0, 4, pearl(), .9))


@cache
def clock():
    return (both(toy(oval(-32, -42, 19, 13, -38), GOLD, 4.5) + toy(stroke("M-26 40L-36 54", 10), GOLD, 4, 0)) + toy(circle(0, 4, 48), BLUE)
            + inked(circle(0, 4, 35), CREAM, 3) + fill(move(around(circle(0, -28, 2.6), 12), 0, 4), WOOD) + line("M0 -18V4L15 13", width=6))


def rays(radius, count, colour, opacity, tip=None):
    """Gold that fades out over a dusk ground turns grey unless it reddens towards its `tip`."""
    tip = tip or colour
    wedge = path(f"M0 0L{-radius * 1.5 / count} {-radius}H{radius * 1.5 / count}Z")
    return fill(around(wedge, count) & circle(0, 0, radius), radial((0, colour, opacity), (.45, mix(colour, tip, .6), opacity * .7), (1, tip, 0)))


def roof(width, height, colour, ink=5, edge=COCOA, trim=CREAM):
    """A tiled roof with upturned eaves, seen from the front. The origin is the middle of its eaves."""
    half, ridge, tip = width / 2, width / 2 - height * .72, -height * .3
    eave = f"M{-half} {tip}Q{-half + height * .25} 0 {-ridge + height * .1} 0H{ridge - height * .1}Q{half - height * .25} 0 {half} {tip}"
    hip = f"M{-ridge} {-height}Q{-ridge - height * .16} {-height * .26} {-half - 4} {tip - height * .09}"
    slope = mirrored(path(f"{hip}L{-half} {tip}Q{-half + height * .25} 0 {-ridge + height * .1} 0H0V{-height}Z"))
    pitch = 15 + height * .11
    count, way = round(width / pitch), curve(eave)
    ends = [way.interpolate(t, normalized=True) for t in spread(.025, .975, count)]
    rolls = union(stroke(f"M{p.x * ridge / half} {-height}Q{p.x * (ridge / half * .7 + .3)} {-height * .35} {p.x} {p.y}", pitch * .46) for p in ends)
    courses = union(slab(width, 2.5, 0, 0, -height * t) for t in (.25, .5, .75))
    caps = union(circle(p.x, p.y, pitch * .36) for p in ends)
    beam = height * .06 + 8
    crest = stroke(f"M{-ridge - beam * 1.3} {-height - beam * 1.3}Q{-ridge - beam * .6} {-height} {-ridge + beam} {-height}H0", beam * 1.25)
    return (inked(slope | way.buffer(pitch * .25), fade(dark(colour, .5), dark(colour, .22)), ink, edge) + fill(courses & slope, dark(colour, .75), .6)
            + fill(rolls & slope, fade(colour, light(colour, .3))) + inked(caps, light(colour, .25), ink * .6, edge) + fill(caps.buffer(-pitch * .2), trim)
            + toy(mirrored(taper(hip, beam, beam * .8) | crest), light(colour, .12) if trim == CREAM else trim, ink * .85, 0, depth=4, edge=edge))
