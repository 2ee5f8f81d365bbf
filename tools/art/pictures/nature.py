"""Sky, water, plants and animals. What stands on the ground has its origin at its foot."""

import math
from functools import cache
from random import Random

from shapely.geometry import Point

from paint import *
from shapes import *
from things import blossom, cloud, face, lantern, leaf, sparkle

SOFT_INK = "#74505A"
PLANT_INK = "#3F7360"
GREEN = "#62BC78"


def dusk_sky(area):
    return fill(area, fade("#5F55A8", "#8F74C4", "#DE94BE", "#FFB9A0", "#FFE2A8"))


def starfield(left, top, right, bottom, count, seed=1):
    dice = Random(seed)
    spots = [(dice.uniform(left, right), dice.uniform(top, bottom), dice.random()) for _ in range(count)]
    return each(at(x, y, sparkle(40, CREAM), size * .75) if size > .7 else fill(circle(x, y, 2 + size * 3), CREAM, .7) for x, y, size in spots)


@cache
def moon():
    """200 across, dozing."""
    disc = circle(0, 0, 100)
    return (glow(0, 0, 260, "#FFEFC0", .6) + fill(disc, "#FFF3C4") + fill(disc - circle(-14, -12, 100) | puffs((-44, -54, 15), (50, -44, 10), (30, 66, 12)), "#FBDE9C")
            + at(0, 8, face("calm"), 1.05, opacity=.7))


@cache
def sky_lantern():
    paper = path("M-20 34Q-40 -10 -30 -30Q0 -48 30 -30Q40 -10 20 34Z", 4)
    return (glow(0, 6, 86, "#FFD27A", .55) + inked(paper, fade("#FF8A55", "#FFC061", "#FFF2A8"), 2.5, "#C8604A")
            + line("M-12 -36Q-16 0 -8 32M12 -36Q16 0 8 32", "#F08A4A", 2, .6) + inked(oval(0, 34, 19, 5), "#FFFBD8", 2, "#C8604A"))


def haze_cloud():
    return cloud("#EFC2DE", "#C084BE", 3)


def mountains(left, right, foot, height, colour, seed):
    """Round-headed peaks that melt into mist."""
    dice, x, drawing = Random(seed), left, ""
    while x < right:
        w, h = dice.uniform(150, 250), height * dice.uniform(.55, 1)
        peak = path(f"M{-w} 0C{-w * .55} {-h * .3} {-w * .5} {-h} 0 {-h}C{w * .45} {-h} {w * .5} {-h * .35} {w} 0Z")
        drawing += at(x, foot, fill(peak, fade(colour, mix(colour, "#FFD2B8", .7))) + fill(peak - move(peak, 16, 10), "#FFE0CC", .3))
        x += w * dice.uniform(.8, 1.3)
    return drawing


def scatter(area, across, down, dice):
    """Points within an area that look random but never crowd: one to each cell of a staggered grid."""
    left, top, right, bottom = area.bounds
    points = [(left + (column + row % 2 / 2 + dice.uniform(0, .55)) * across, top + (row + dice.uniform(0, .55)) * down)
              for row in range(int((bottom - top) / down) + 1) for column in range(int((right - left) / across) + 1)]
    return [point for point in points if area.contains(Point(point))]


def ripples(area):
    dice, wave = Random(1), line("M-36 0Q-24 9 -12 0Q0 9 12 0Q24 9 36 0", "#E4F8FA", 4, .55)
    return each(at(x, y, wave, dice.uniform(.6, 1.1)) for x, y in scatter(area.buffer(-30), 210, 62, dice))


@cache
def reflection(colour=LAMPLIGHT):
    """Lamplight lying on water, from the origin downwards."""
    return each(fill(slab(w, 8, 4, dx, i * 17), colour, .75 - i * .11) for i, (w, dx) in enumerate(((70, 0), (96, 8), (58, -10), (76, 5), (40, -4), (24, 6))))


def _foliage(x, y, rx, ry, colour, edge, seed):
    dice = Random(seed)
    count = round((rx + ry) / 15)
    mass = oval(x, y, rx, ry) | union(circle(x + rx * .88 * math.cos(a), y + ry * .86 * math.sin(a), dice.uniform(22, 31))
                                      for a in spread(0, math.tau, count + 1)[1:])
    return (inked(mass, dark(colour, .2) if edge != PLANT_INK else mix(colour, "#2F8078", .45), 3.5, edge) + fill(mass & move(mass, -7, -20), colour)
            + fill(soft(move(mass, -4, -2).buffer(-12) & move(mass, -26, -ry * .85), 9), light(colour, .38)))


@cache
def tree(colour=GREEN, fruit=None, seed=0):
    """300 wide and 320 high; a pink one is in blossom."""
    flowering, dice = colour not in (GREEN, LEAF), Random(seed)
    edge = mix(dark(colour, .9), SOFT_INK, .4) if flowering else PLANT_INK
    trunk = melt(taper("M0 -8Q-14 -70 4 -150", 40, 22) | taper("M-4 -80Q-40 -100 -62 -150", 20, 12) | taper("M-2 -90Q44 -110 60 -150", 20, 12) | oval(0, 0, 32, 10), 8)
    clumps = ((0, -246, 74, 52), (-72, -180, 62, 42), (70, -176, 64, 42))
    drawing = shadow(6, 2, 130, 34, .2) + toy(trunk, "#A8714E", 3.5, 0, depth=12, edge=SOFT_INK)
    for x, y, rx, ry in clumps:
        drawing += _foliage(x, y, rx, ry, colour, edge, seed + x)
        for a in spread(0, 290, 5):
            dx, dy = polar(dice.uniform(.45, .85), a + dice.uniform(0, 40))
            if flowering:
                drawing += at(x + dx * rx, y + dy * ry, blossom(WHITE, 0), dice.uniform(.3, .48), a)
            elif fruit:
                drawing += at(x + dx * rx, y + dy * ry, toy(circle(0, 0, 10), fruit, 2.5, edge=SOFT_INK))
            else:
                drawing += at(x + dx * rx, y + dy * ry, line("M-10 0Q0 10 10 0", PLANT_INK, 3, .35))
    return drawing


@cache
def willow():
    dice = Random(4)
    drawing = shadow(0, 2, 130, 32, .2)
    strands = lambda xs, colour, drop: each(
        toy(taper(f"M{x * .35} {-318 + abs(x) * .22}Q{x * 1.08} {-316 + abs(x) * .3} {x} {drop + dice.uniform(-22, 22) - (110 - abs(x)) * .55}", 46, 17),
            colour, 3, 0, depth=7, edge=PLANT_INK) for x in xs)
    drawing += strands((-135, 135, -70, 70, 20), "#6DBB70", -85)
    drawing += toy(melt(taper("M0 -6Q22 -90 -6 -240", 42, 22) | oval(0, 0, 34, 10), 8), "#A8714E", 3.5, 0, depth=12, edge=SOFT_INK)
    return drawing + strands((-108, 108, -72, 72, -34, 34, 0), "#A5DA7A", -125) + each(
        line(f"M{x * .8} -265Q{x} -235 {x} -190", "#E2F5A8", 4, .8).replace("/>", ' stroke-dasharray="9 12"/>') for x in (-100, -68, -33, 33, 68, 100))


@cache
def bamboo():
    drawing = shadow(0, 0, 90, 22, .2)
    for x, height, lean in ((-48, 250, -7), (44, 280, 6), (-14, 330, -2), (16, 210, 3)):
        cane = each(toy(slab(17, 52, 5, 0, -y - 26), "#8FD070", 3, 0, depth=7, edge=PLANT_INK) for y in range(0, height - 30, 52))
        blade = inked(path("M0 0Q-15 -26 0 -64Q15 -26 0 0Z"), fade("#A5DA7A", "#4FAE74"), 2.5, PLANT_INK)
        tuft = each(at(0, 0, blade, s, a) for a, s in ((40, .85), (118, .8), (80, 1)))
        drawing += at(x, 0, cane + at(0, 20 - height, tuft, 1, -50) + at(0, 70 - height, tuft, flip=True) + at(0, 110 - height, tuft, .9), angle=lean)
    return drawing + at(0, 14, bush(), .7)


@cache
def bush(flower=None):
    mass = soft(puffs((-44, -20, 28), (-16, -40, 32), (22, -36, 30), (48, -18, 26), (0, -14, 34)) & rect(-99, -99, 99, 4), 8)
    blooms = each(at(x, y, blossom(flower, 0), .36) for x, y in ((-44, -22), (-14, -48), (4, -20), (30, -42), (50, -16))) if flower else ""
    return (shadow(2, 2, 86, 18, .2) + inked(mass, "#4CA478", 3.5, PLANT_INK) + fill(mass & move(mass, -5, -14), GREEN)
            + fill(soft(mass.buffer(-7) & move(mass, -14, -38), 5), light(GREEN)) + blooms)


@cache
def rock():
    stone = lambda data: toy(path(data, 12), "#BDB8CC", 3.5, .4, edge=SOFT_INK)
    return shadow(8, 0, 70, 16, .2) + stone("M-50 4L-38 -50L4 -66L34 -36L40 4Z") + stone("M14 10L24 -24L56 -26L70 10Z")


@cache
def grass():
    return fill(taper("M0 0Q-3 -10 -13 -17", 6, 1.5) | taper("M2 0V-24", 6, 1.5) | taper("M4 0Q8 -10 17 -15", 6, 1.5), "#58AE72")


@cache
def flowers(colour):
    return at(0, 8, grass()) + each(at(x, y, fill(around(circle(0, -7, 5), 5), colour) + fill(circle(0, 0, 4), GOLD), s) for x, y, s in ((-16, -6, 1), (14, -14, .85), (8, 10, .7)))


@cache
def lily_pad():
    pad = oval(0, 0, 52, 26) - path("M2 2L60 10L40 30Z")
    return fill(oval(2, 7, 60, 29), "#3F86B8", .3) + toy(soft(pad, 2), GREEN, 3, 0, edge=PLANT_INK) + line("M0 0L-34 -8M0 0L-6 -18M0 0L28 -12M0 0L-20 15", light(GREEN, .4), 2.5)


@cache
def lotus(lit=False):
    petal = inked(path("M0 0C-26 -10 -20 -38 0 -54C20 -38 26 -10 0 0Z"), fade(ROSE, BLOSSOM, CREAM), 2.5, "#B8567A")
    flame = glow(0, -34, 70, LAMPLIGHT, .9) + inked(path("M0 -66Q17 -40 0 -32Q-17 -40 0 -66Z"), "#FFF6B8", 2.5, ORANGE) if lit else ""
    return (at(0, 4, lily_pad()) + both(at(-4, 2, petal, .9, -72) + at(-2, 0, petal, .95, -36)) + flame + at(0, 4, petal, .7 if lit else 1))


@cache
def duck(colour="#FFE070"):
    body = melt(oval(0, -12, 32, 20) | circle(20, -40, 17) | path("M-20 -24L-42 -34L-30 -4Z", 2), 3) & rect(-60, -70, 60, 2)
    return (fill(oval(0, 2, 46, 10), WHITE, .55) + inked(oval(40, -37, 10, 5), ORANGE, 3) + toy(body, colour, 3.5, 0)
            + line("M-14 -18Q-4 -2 10 -14", dark(colour, .6), 3) + fill(circle(25, -44, 3.2), COCOA) + fill(oval(18, -34, 5, 3), BLOSSOM))


@cache
def koi():
    body = taper("M30 0Q0 -8 -34 6", 28, 8)
    fins = oval(-46, 0, 15, 7, 25) | oval(-43, 16, 15, 7, -45) | oval(12, -19, 11, 5, 40) | oval(14, 15, 11, 5, -40)
    return fill(fins, "#FFD9B8") + toy(body, WHITE, 0, 0, [(puffs((26, -4, 11), (-4, -2, 12), (-26, 6, 6)), "#FF7A45")]) + fill(puffs((36, -7, 2), (36, 7, 2)), COCOA)


@cache
def panda(mood="joy"):
    """Sits munching bamboo, 150 wide and 190 high."""
    fur = "#5E4A56"
    patch = fill(oval(-24, -122, 15, 19, 25), fur)
    eye = line("M-30 -121Q-23 -130 -16 -121", WHITE, 3.5) if mood == "joy" else inked(oval(-22, -122, 7, 8), "#3E2A30", 1.2, "#B8A8B4") + fill(circle(-24, -125, 3.2), WHITE)
    return (shadow(0, 0, 90) + toy(oval(0, -46, 54, 48), WHITE, 4, 0) + both(toy(circle(-44, -166, 19), fur, 4, 0)) + toy(oval(0, -122, 62, 50), WHITE, 4, 0, depth=7)
            + both(patch + eye + fill(oval(-43, -103, 9, 6), BLOSSOM)) + fill(oval(0, -110, 7, 5), fur) + line("M-9 -100Q-4 -94 0 -101Q4 -94 9 -100", width=3)
            + inked(stroke("M-6 -34L46 -104", 9), LEAF, 3) + at(44, -100, leaf(), .6, 70) + at(44, -100, leaf(), .5, 20)
            + both(toy(stroke("M-46 -70Q-38 -50 -18 -52", 26), fur, 4, 0) + toy(oval(-42, -14, 23, 21), fur, 4, 0) + fill(oval(-42, -10, 10, 8) | puffs((-53, -23, 3.5), (-43, -27, 3.5), (-33, -23, 3.5)), BLOSSOM)))


@cache
def cat(colour="#FFB866"):
    """Curled up asleep, 130 wide."""
    head = melt(oval(-28, -28, 30, 25) | path("M-56 -34L-54 -68L-30 -48Z", 3) | path("M0 -34L-4 -68L-28 -48Z", 3), 2)
    stripes = union(slab(8, 40, 4, x, -48) for x in (14, 30, 46))
    return (toy(oval(14, -24, 46, 27), colour, 3.5, 0, [(stripes, dark(colour, .4))]) + toy(stroke("M54 -14Q46 4 10 -2", 14), colour, 3.5, 0)
            + toy(head, colour, 3.5, 0, [(oval(-28, -12, 16, 12), CREAM)]) + at(-28, -28, face("calm"), .46))


@cache
def rabbit():
    body = melt(oval(-6, -22, 29, 23) | circle(18, -44, 20) | oval(6, -76, 8, 22, -14) | oval(24, -77, 8, 22, 10), 2)
    return (shadow(0, 0, 46) + inked(circle(-36, -16, 9), WHITE, 3) + toy(body, WHITE, 3.5, 0, depth=5)
            + fill(oval(6, -78, 3, 13, -14) | oval(24, -79, 3, 13, 10) | oval(16, -36, 5, 3.5) | circle(36, -42, 2.5), BLOSSOM) + fill(circle(25, -47, 3.2), COCOA))


def lantern_string(x1, y1, x2, y2, sag, count, size=.36, colours=(RED, GOLD, ROSE, RED, JADE)):
    data = f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}"
    hooks = [curve(data).interpolate((i + .5) / count, normalized=True) for i in range(count)]
    return line(data, SOFT_INK, 3 + size * 2) + each(
        at(p.x, p.y + 64 * size, glow(0, 0, 150, LAMPLIGHT, .55) + lantern(colours[i % len(colours)], 7 if size < .6 else 5), size) for i, p in enumerate(hooks))
