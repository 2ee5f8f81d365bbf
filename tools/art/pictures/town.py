"""The home map. Here x is the scroll content's own, and y runs down from the top of the screen."""

from random import Random

import numpy
from scipy.interpolate import splev, splprep
from shapely.geometry import LineString, Point

from buildings import *
from glyphs import GLYPHS
from nature import *
from paint import *
from shapes import *
from things import *

SHEET = "UI/Main/MainS_Atlas/"
LEFT, RIGHT, HEIGHT = -1860, 1860, 2400
TILES, TILE_OVERLAP = 3, 4
STREET, QUAY, WATERLINE = 930, 1010, 1056
LEVELS = ((-890, 1420), (-950, 1710), (-800, 1980), (-520, 2010), (-615, 1720), (-520, 1420), (-260, 1500), (-350, 1770), (275, 1870), (490, 2050),
          (520, 1740), (250, 1570), (370, 1340), (640, 1400), (760, 1680), (790, 1990), (1060, 2040), (1210, 1810), (1020, 1610), (1190, 1390))
BRIDGE = (-40, 1892)
JETTY_X = -740
LAWN, SAND = "#86CA82", "#FBE7BC"
PINK, PALE_PINK, MAPLE = "#FFB3C8", "#FFD0DA", "#FFA85C"


def smooth(points):
    spline, _ = splprep(numpy.transpose(points), s=0)
    return LineString(numpy.transpose(splev(numpy.linspace(0, 1, 30 * len(points)), spline)))


ROAD = smooth(((JETTY_X, 1220), (JETTY_X - 30, 1310), *LEVELS[:8], (-240, 1846), (BRIDGE[0], 1846), (150, 1846), *LEVELS[8:], (1380, 1470), (1500, 1560)))
LAND = (path("M-1960 1250C-1600 1190 -1400 1290 -1100 1240C-800 1200 -500 1230 -280 1250C-90 1270 -60 1460 -120 1600C-160 1700 -130 1800 -140 1920"
             "C-150 2100 -300 2180 -560 2190C-800 2200 -950 2140 -1150 2170C-1450 2220 -1700 2130 -1960 2190Z")
        | path("M1960 1230C1600 1180 1300 1230 1000 1230C700 1230 500 1180 280 1210C70 1240 110 1420 80 1560C50 1700 50 1800 60 1920"
               "C70 2120 250 2200 500 2205C800 2210 1000 2220 1250 2190C1500 2160 1700 2220 1960 2180Z"))
POND = path("M-1640 1840C-1640 1740 -1480 1730 -1380 1760C-1260 1770 -1190 1830 -1220 1910C-1250 2000 -1420 1980 -1500 1970C-1580 1960 -1640 1920 -1640 1840Z")
PLAZA = oval(1580, 1760, 230, 240)


def skyline():
    clouds = ((-1650, 190, 1.3), (-1150, 330, 1), (-250, 150, 1.1), (90, 330, 1.2), (520, 130, .9), (1130, 300, 1.4), (1650, 160, 1))
    lanterns = ((-1400, 260, .7), (-1010, 210, .5), (-380, 330, .55), (260, 220, .7), (380, 340, .45), (900, 170, .6), (1000, 360, .8), (1380, 200, .55), (1520, 340, .7))
    hill = path("M380 900C520 700 620 620 780 620C940 620 1040 740 1200 900Z")
    return (dusk_sky(rect(LEFT - 9, -9, RIGHT + 9, 760)) + fill(rect(LEFT - 9, 750, RIGHT + 9, STREET), "#FFDDB0") + starfield(LEFT, 10, RIGHT, 330, 130) + at(-560, 262, moon(), .72)
            + each(at(x, y, haze_cloud(), s, flip=i % 2) for i, (x, y, s) in enumerate(clouds))
            + mountains(LEFT, RIGHT + 200, 780, 440, "#A888CC", 3) + mountains(LEFT - 80, RIGHT + 200, 840, 340, "#8A86C8", 8)
            + fill(hill, fade("#7FB4A8", "#C5CDB0")) + at(780, 660, pagoda(), .78) + each(at(x, y, tree(PINK), .36) for x, y in ((660, 690), (900, 700)))
            + each(at(x, 880, far_roofs("#9484BE"), flip=i % 2) for i, x in enumerate(range(LEFT, RIGHT + 300, 540)))
            + each(at(x, y, sky_lantern(), s) for x, y, s in lanterns))


def street():
    pavement, quay = rect(LEFT - 9, STREET - 24, RIGHT + 9, QUAY), rect(LEFT - 9, QUAY, RIGHT + 9, WATERLINE)
    trees = ((-1560, PINK), (-1080, GREEN), (-420, GREEN), (30, PINK), (560, GREEN), (1000, PINK), (1530, MAPLE))
    houses = ((-1740, town_house()), (-1460, gabled_shop(RED)), (-1200, cottage("#FFE6C8")), (190, gabled_shop()), (450, town_house("#FFE6C8")), (770, cottage(tiles="#C9806C")),
              (1720, cottage()), (1290, at(0, 0, opera_stage(), .9)))
    return (fill(pavement, fade("#DDBFAE", "#F5DFC0")) + fill(bricks(pavement, 84, 26), "#C9A48E", .5)
            + each(at(x, STREET - 14, tree(colour), 1.12) for x, colour in trees) + each(at(x, STREET, house) for x, house in houses)
            + fill(rect(LEFT - 9, 380, RIGHT + 9, QUAY), fade((0, "#B48CCB", 0), (.3, "#D8A0DC", .2), (.85, "#F0B8D0", .2), (1, "#F0B8D0", 0)))
            + each(glow(x, STREET - 80, 170, LAMPLIGHT, .28) for x, _ in houses)
            + lantern_string(-1600, 610, -1040, 640, 30, 7) + lantern_string(570, 620, 1090, 640, 40, 7) + lantern_string(1500, 620, 1870, 660, 30, 5)
            + inked(quay, fade(MASONRY, "#A79CBC"), 3.5, SOFT_INK) + fill(bricks(quay, 60, 23), SOFT_INK, .3) + inked(slab(4000, 12, 0, 0, QUAY), "#F3E8DC", 3, SOFT_INK)
            + each(at(x, QUAY - 14, lamp_post(), .9) for x in (-1340, 40, 620, 1640)) + each(at(x, STREET + 22, bush(c), .6) for x, c in ((-1610, GOLD), (320, BLOSSOM), (950, WHITE), (1550, GOLD)))
            + at(880, 985, cat(WHITE), .6) + at(-1130, 984, rabbit(), .6))


def water():
    area = rect(LEFT - 9, WATERLINE, RIGHT + 9, HEIGHT + 9)
    return (fill(area, fade("#6FB4E4", WATER, "#74C8E4", "#58A6DC")) + fill(rect(LEFT - 9, WATERLINE, RIGHT + 9, WATERLINE + 30), "#4C74B8", .35)
            + each(at(x, WATERLINE + 22, reflection(c)) for x, c in zip(range(LEFT + 90, RIGHT, 185), [LAMPLIGHT, "#FFC0A8", LAMPLIGHT] * 9))
            + ripples(area - LAND.buffer(40) - rect(LEFT - 9, 0, RIGHT + 9, WATERLINE + 70)))


def ground():
    dice, bank = Random(5), LAND | move(LAND, 0, 18) | move(LAND, 0, 34)
    road = ROAD.buffer(44) & LAND
    mottles = union(oval(dice.uniform(LEFT, RIGHT), dice.uniform(1250, 2200), dice.uniform(70, 170), dice.uniform(26, 56)) for _ in range(80))
    fringe = union(Point(p.coords[0]).buffer(15) for part in LAND.geoms for p in (part.exterior.interpolate(d) for d in range(0, int(part.exterior.length), 27)))
    turf = LAND | (fringe & bank)
    paving = melt(road | PLAZA, 30)
    drawing = (fill(bank.buffer(26), "#BDEBF2", .45) + fill(bank.buffer(11), "#EAFBFA", .85) + inked(bank, "#BFB0C0", 3.5, SOFT_INK) + fill(bricks(bank - LAND, 46, 19), SOFT_INK, .3)
               + inked(turf, fade("#B0DA8A", LAWN, "#5CB48C"), 3.5, PLANT_INK) + fill(melt(mottles, 20) & LAND.buffer(-20), "#CDEB98", .28)
               + inked(POND, "#A89CB8", 9, MASONRY) + fill(POND & move(POND, 0, 18), WATER) + ripples(POND)
               + inked(paving, SAND, 6, "#DDB884") + fill(paving - move(paving, 0, 8), "#EBCD9C")
               + fill(union(oval(1580, 1760, r, r).boundary.buffer(2) for r in (50, 100, 150, 200)), "#E6C494"))
    for distance in range(20, int(ROAD.length) - 100, 46):
        p = ROAD.interpolate(distance)
        if LAND.contains(p):
            drawing += at(p.x + dice.uniform(-9, 9), p.y + dice.uniform(-7, 7), inked(slab(36, 24, 11), "#FFF6DE", 2, "#E6C494"), dice.uniform(.8, 1.1), dice.uniform(-20, 20))
    for x, y in scatter(LAND.buffer(-34) - paving.buffer(30) - POND.buffer(30), 104, 66, dice):
        drawing += at(x, y, dice.choice((grass(), grass(), grass(), flowers(WHITE), flowers(PINK), flowers(LAMPLIGHT))), dice.uniform(.75, 1.1))
    return drawing + each(glow(x, y + 20, 190, LAMPLIGHT, .5) for x, y in LEVELS)


def jetty():
    planks = each(toy(slab(128, 25, 6, 0, y), "#DDA468", 3, 0, depth=5, edge=SOFT_INK) for y in range(0, 250, 27))
    rail = toy(stroke("M-66 -30V214", 9) | union(stroke(f"M-66 {y}v-34", 13) | circle(-66, y - 38, 10) for y in (8, 88, 168, 248)), RED, 3, 0, depth=4, edge=SOFT_INK)
    return at(JETTY_X, QUAY, fill(rect(-50, 48, 92, 215), "#3C6FAE", .3) + planks + both(rail))


def props():
    """Everything that stands on the islands or floats by them, as (x, y, drawing, scale)."""
    buns = at(-38, 6, basket_of_buns(9), .38) + at(44, 4, teapot(BLUE, 8), .44)
    lanterns = each(at(x, -4, lantern(c, 8), .36) for x, c in ((-50, GOLD), (0, ROSE), (50, JADE)))
    gifts = at(-40, 0, gift(JADE), .5) + at(30, -4, gift(ROSE), .6)
    orchard = [(-1760, 1480, tree(PINK), 1), (-1420, 1500, moon_gate(), 1), (-1590, 1370, tree(PALE_PINK, seed=2), .85), (-1130, 1490, tree(PINK, seed=1), .9),
               (-1770, 1850, willow(), 1), (-1140, 1760, lamp_post(), 1), (-1270, 1690, tea_table(), .9), (-1560, 1660, rabbit(), .9), (-1480, 1680, rabbit(), .6),
               (-1500, 1870, lotus(), .9), (-1340, 1900, lily_pad(), .8), (-1630, 1960, rock(), .9), (-1100, 2110, tree(PALE_PINK, seed=2), .9),
               (-1720, 2120, tree(PINK, seed=1), .85), (-1400, 2110, bush(BLOSSOM), 1), (-1290, 2090, rock(), .7), (-780, 1790, tree(PINK), .55),
               (-680, 1400, bush(BLOSSOM), .7), (-350, 1340, tea_table(), .62), (-200, 1370, rock(), .6), (-670, 2140, bush(WHITE), .8), (-310, 2080, tree(GREEN, ORANGE), .6),
               (-440, 1630, rabbit(), .7), (-190, 1690, bush(GOLD), .6), (-930, 2110, rock(), .6), (-1000, 1310, bush(GOLD), .7)]
    grove = [(185, 1440, bamboo(), .7), (480, 1570, panda(), .72), (570, 1590, bush(), .5), (170, 1730, rock(), .6), (350, 1790, bush(BLOSSOM), .6),
             (210, 2090, bush(WHITE), .8), (300, 2130, rabbit(), .7), (635, 1950, lamp_post(), .95), (640, 2150, bush(GOLD), .8), (915, 1480, pavilion(), .82), (530, 1270, bush(WHITE), .6)]
    fair = [(1520, 1530, festival_gate(), 1), (1780, 1420, tree(MAPLE), 1), (970, 1890, stall(RED, buns), .82),
            (1730, 1740, stall(BLUE, lanterns), .95), (1440, 2050, stall(JADE, gifts), .95), (1740, 2120, tree(PINK), .95), (1250, 1640, bush(WHITE), .7),
            (1230, 2130, bush(BLOSSOM), .8), (920, 2170, rock(), .6), (1550, 1770, bun_figure("joy", "up"), .5), (1650, 1880, rabbit(), .8), (1580, 2130, bush(GOLD), .7)]
    afloat = [(*BRIDGE, arch_bridge(), 1), (1480, 1118, dragon_boat(), .8), (10, 1420, lily_pad(), .7), (-20, 1600, lotus(), .7), (-90, 2160, lotus(), .9), (20, 2210, lily_pad(), .8)]
    dice = Random(2)
    for x in range(LEFT + 60, RIGHT, 430):
        afloat += [(x, dice.uniform(2340, 2390), lily_pad(), 1.5), (x + 110, dice.uniform(2330, 2380), lotus(), 1.25), (x + 200, dice.uniform(2290, 2400), lily_pad(), .9)]
    return sorted(orchard + grove + fair + afloat, key=lambda prop: prop[1])


def level_drum(colour, trim):
    """A level is a festival drum with its number on the skin."""
    barrel = (oval(0, -18, 74, 56) | oval(0, 4, 80, 56) | oval(0, 26, 70, 48)).convex_hull
    studs = union(circle(polar(72, a)[0], polar(55, a)[1] + 1, 4.5) for a in spread(110, 250, 7))
    return (shadow(0, 54, 96, 34, .35) + toy(barrel, colour, gloss=0, depth=9) + inked(studs, trim, 1.5) + inked(oval(0, -18, 72, 54), trim, 3.5)
            + inked(oval(0, -18, 62, 45), fade(WHITE, CREAM, PARCHMENT) if trim == GOLD else "#E8E6F8", 2, dark(trim, .5)))


def export_sheet():
    bubble = melt(circle(0, -8, 56) | path("M-30 30L-38 66L6 42Z", 2), 3)
    save(SHEET + "level_open", 200, 180, level_drum(RED, GOLD))
    save(SHEET + "level_locked", 200, 180, level_drum("#8F8FD0", "#C6C6EE") + at(0, -22, toy(GLYPHS["lock"], GOLD, 5, depth=5), .72))
    save(SHEET + "level_light", 300, 260, fill(oval(0, 0, 150, 130), radial((0, WHITE, 1), (.55, LAMPLIGHT, .9), (1, LAMPLIGHT, 0))))
    save(SHEET + "level_star", 64, 64, inked(move(star(32, 17, r=4), 0, 2), COCOA, 3.5) + at(0, 0, gold_star(), .44))
    save(SHEET + "gift_bubble", 130, 144, inked(bubble, fade(WHITE, CREAM), 4.5) + at(0, -6, gift(ROSE), .68))
    save(SHEET + "p001", 700, 740, restaurant(lanterns=False), corner=(-350, -710))
    save(SHEET + "p002", 460, 570, dress_shop(), corner=(-230, -545))
    for name, text, width, colour in (("p001T", "灯笼小厨", 320, RED), ("p001T_en", "Kitchen", 320, RED), ("p002T", "换装屋", 270, ROSE), ("p002T_en", "Dress Up", 270, ROSE)):
        save(SHEET + name, width + 20, 100, shop_sign(text, width, colour))
    for name, colour in (("lantern", RED), ("lantern_rose", ROSE)):
        save(SHEET + name, 170, 170, lit_lantern(0, 0, .56, colour), pivot=(0, -37))
    save(SHEET + "boat", 420, 200, boat(), corner=(-230, -166))
    save(SHEET + "duck", 104, 84, duck(WHITE), corner=(-50, -66))
    save(SHEET + "duckling", 70, 56, at(0, 16, duck(), .64))
    save(SHEET + "koi", 124, 64, at(6, 0, koi(), opacity=.85))
    save(SHEET + "lotus_lamp", 150, 150, lotus(True), corner=(-75, -106))
    save(SHEET + "sky_lantern", 180, 184, sky_lantern())
    save(SHEET + "cloud", 240, 120, at(-8, 2, haze_cloud()))


def export():
    town = water() + skyline() + street() + ground() + jetty() + each(at(x, y, drawing, scale) for x, y, drawing, scale in props())
    width = (RIGHT - LEFT) // TILES
    for tile in range(TILES):
        save(f"UI/Main/bg_{tile + 1:02}", width + 2 * TILE_OVERLAP, HEIGHT, town, corner=(LEFT + tile * width - TILE_OVERLAP, 0), scale=.75)
    export_sheet()
