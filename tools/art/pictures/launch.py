"""What is seen between pages: the logo, the launch and loading pictures, the icon, the backdrop and the intermission."""

from random import Random

from shapely.geometry import Polygon

from buildings import *
from nature import *
from paint import *
from shapes import *
from things import *

WIDE, HIGH = 1800, 2400
SCREEN = rect(-WIDE / 2 - 9, -9, WIDE / 2 + 9, HIGH + 9)
LOADER = "UI/Loading/loader_Atlas/"
SHOW = "UI/Intermission/show_Atlas/"
# The splash pictures of a screen wider than high, and of the others.
SPLASH = "Splash/"
SPLASH_WIDE, SPLASH_HIGH = 2400, 1350
DOUGH = "#FFF8EA"


def save_screen(name, drawing, scale=.75):
    """A picture that fills either screen shape; x = 0 is its middle and y = 0 its top."""
    save(name, WIDE, HIGH, drawing, corner=(-WIDE / 2, 0), scale=scale)


def arched(shapes, y, radius):
    """Sets letters on an arch, with a little bounce."""
    return [move(turn(s, s.centroid.x / radius * 57 + (2 if i % 2 else -2), s.centroid.x, 0), 0, y + s.centroid.x ** 2 / (2 * radius)) for i, s in enumerate(shapes)]


def logo(*rows):
    """Each row is (letters, top colour, bottom colour)."""
    mass = union(shape for shapes, _, _ in rows for shape in shapes)
    backing = Polygon(soft(melt(mass.buffer(34), 700), 60).exterior)
    left, top, right, bottom = backing.bounds
    shoulder = (backing & rect(left, top, left + 40, bottom)).centroid.y
    drawing = (at(0, top - 76, bun_figure("happy", "up"), 1.3) + both(at(-250, top + 4, cloud(CREAM), 1, flip=True))
               + both(toy(stroke(f"M{left + 40} {shoulder - 10}Q{left} {shoulder - 70} {left - 52} {shoulder - 44}", 11), GOLD, gloss=0, depth=3) + at(left - 52, shoulder + 14, lantern(), .78))
               + inked(backing | move(backing, 0, 16), dark(RED, .7), 9) + inked(backing, fade(RED, dark(RED, .2)), 4, GOLD))
    for shapes, upper, lower in rows:
        for shape in shapes:
            inner = shape.buffer(-5)
            drawing += (inked(shape | move(shape, 0, 5) | move(shape, 0, 10), dark(lower, .5), 6) + fill(shape, fade(upper, lower))
                        + fill(soft(inner - move(inner, 4, 8), 1.6), WHITE, .8))
    return drawing + both(at(-130, bottom + 4, sprig(), .8, -16, flip=True)) + at(0, bottom + 8, blossom(), 1.3) + sparkles((right - 110, top - 20, 60), (left + 90, top - 10, 42))


def launch_picture():
    river = rect(-909, 1746, 909, HIGH + 9)
    quay, pavement = rect(-909, 1700, 909, 1750), rect(-909, 1590, 909, 1700)
    lanterns = ((-430, 170, 1), (600, 130, .7), (-700, 620, 1.2), (640, 700, 1.3), (-470, 930, .8), (470, 980, .9), (780, 300, .8), (-110, 90, .55), (-800, 240, .6))
    return (dusk_sky(rect(-909, -9, 909, 1420)) + fill(rect(-909, 1410, 909, 1700), "#FFDDB0") + starfield(-900, 10, 900, 800, 110) + at(350, 190, moon(), .8)
            + each(at(x, y, haze_cloud(), s, flip=x > 0) for x, y, s in ((-620, 400, 1.4), (720, 500, 1.2), (-330, 1010, 1.1), (700, 940, 1)))
            + mountains(-950, 1000, 1460, 480, "#A888CC", 5) + mountains(-900, 1000, 1520, 380, "#8A86C8", 2) + at(-640, 1400, pagoda(), .9)
            + each(at(x, 1560, far_roofs("#9484BE"), 1.1) for x in (-620, 0, 620)) + each(at(x, y, sky_lantern(), s) for x, y, s in lanterns)
            + fill(pavement, fade("#DDBFAE", "#F5DFC0")) + fill(bricks(pavement, 90, 28), "#C9A48E", .5)
            + at(-770, 1620, town_house(), 1.15) + at(770, 1620, gabled_shop(), 1.2) + both(at(-490, 1630, tree("#FFB3C8"), 1.4))
            + both(lantern_string(-900, 1090, -250, 1080, 60, 6, .48)) + glow(0, 1400, 560, LAMPLIGHT, .5) + at(0, 1676, restaurant(), 1.14)
            + at(0, 1314, toy(slab(250, 92, 24), GOLD, depth=5) + inked(slab(230, 72, 16), RED, 2) + at(0, 0, teapot(CREAM, 6), .56) + both(at(-78, 0, blossom(GOLD, 0), .7)))
            + at(-430, 1684, panda("happy"), .8) + at(440, 1684, rabbit(), 1.1, flip=True)
            + fill(river, fade("#7CB4E6", "#62A6DE", "#5670BE")) + inked(quay, fade(MASONRY, "#A79CBC"), 3.5, SOFT_INK) + fill(bricks(quay, 60, 25), SOFT_INK, .3)
            + each(at(x, 1776, reflection(), 1.4) for x in (-760, -330, -190, 0, 190, 330, 760)) + ripples(river) + at(250, 1880, boat(), 1.05)
            + at(-250, 1880, duck(WHITE), 1.1) + at(-350, 1890, duck(), .7) + at(-425, 1884, duck(), .7)
            + each(at(x, y, lily_pad(), s) for x, y, s in ((-560, 2340, 2.2), (-220, 2390, 1.7), (560, 2370, 2.3), (800, 2200, 1.5), (-820, 2170, 1.4), (200, 2400, 1.3)))
            + each(at(x, y, lotus(True), s) for x, y, s in ((-690, 1960, 1.1), (680, 1990, 1.2), (-410, 2350, 1.7), (400, 2360, 1.5), (-760, 2320, 1.6), (760, 2390, 1.7))))


def splash_landscape():
    """The launch picture for a screen wider than high: the same evening on the canal, with more of the street."""
    left, right, high = -SPLASH_WIDE / 2 - 9, SPLASH_WIDE / 2 + 9, SPLASH_HIGH + 9
    river = rect(left, 1096, right, high)
    quay, pavement = rect(left, 1050, right, 1100), rect(left, 940, right, 1050)
    lanterns = ((-430, 150, 1), (600, 110, .7), (-1000, 330, 1.1), (1010, 420, 1.2), (-760, 560, .8), (780, 600, .9), (330, 260, .6), (-130, 80, .55), (-1120, 90, .6), (1130, 170, .7))
    return (dusk_sky(rect(left, -9, right, 770)) + fill(rect(left, 760, right, 1050), "#FFDDB0") + starfield(left + 9, 10, right - 9, 520, 150) + at(350, 150, moon(), .7)
            + each(at(x, y, haze_cloud(), s, flip=x > 0) for x, y, s in ((-620, 300, 1.3), (720, 380, 1.1), (-1050, 560, 1), (1000, 300, 1)))
            + mountains(left - 40, right + 40, 810, 430, "#A888CC", 5) + mountains(left, right, 870, 330, "#8A86C8", 2) + at(-640, 750, pagoda(), .9) + at(1010, 770, pagoda(), .7)
            + each(at(x, 910, far_roofs("#9484BE"), 1.1) for x in (-1240, -620, 0, 620, 1240)) + each(at(x, y, sky_lantern(), s) for x, y, s in lanterns)
            + fill(pavement, fade("#DDBFAE", "#F5DFC0")) + fill(bricks(pavement, 90, 28), "#C9A48E", .5)
            + at(-1090, 970, gabled_shop("#E88A8A"), 1.1) + at(1100, 970, town_house(), 1.1) + at(-770, 970, town_house(), 1.15) + at(770, 970, gabled_shop(), 1.2)
            + both(at(-490, 980, tree("#FFB3C8"), 1.4)) + both(lantern_string(-1210, 440, -250, 430, 60, 8, .48)) + glow(0, 750, 560, LAMPLIGHT, .5) + at(0, 1026, restaurant(), 1.14)
            + at(0, 664, toy(slab(250, 92, 24), GOLD, depth=5) + inked(slab(230, 72, 16), RED, 2) + at(0, 0, teapot(CREAM, 6), .56) + both(at(-78, 0, blossom(GOLD, 0), .7)))
            + at(-430, 1034, panda("happy"), .8) + at(440, 1034, rabbit(), 1.1, flip=True)
            + fill(river, fade("#7CB4E6", "#62A6DE", "#5670BE")) + inked(quay, fade(MASONRY, "#A79CBC"), 3.5, SOFT_INK) + fill(bricks(quay, 60, 25), SOFT_INK, .3)
            + each(at(x, 1126, reflection(), 1.4) for x in (-1100, -760, -330, -190, 0, 190, 330, 760, 1100)) + ripples(river) + at(650, 1230, boat(), 1.05)
            + at(-650, 1215, duck(WHITE), 1.1) + at(-750, 1225, duck(), .7) + at(-825, 1219, duck(), .7)
            + each(at(x, y, lily_pad(), s) for x, y, s in ((-300, 1330, 1.8), (60, 1350, 1.5), (1000, 1310, 2), (-1050, 1300, 1.9), (300, 1340, 1.2)))
            + each(at(x, y, lotus(True), s) for x, y, s in ((-1000, 1180, 1.1), (960, 1170, 1.2), (-180, 1330, 1.4), (1120, 1300, 1.5), (-1160, 1320, 1.4))))


def loading_picture():
    dice = Random(6)
    spots = scatter(SCREEN & rect(-900, 420, 900, 1700) - oval(0, 1180, 520, 640) - circle(-280, 450, 190), 300, 270, dice)
    return (dusk_sky(SCREEN) + starfield(-900, 10, 900, 1400, 150, 4) + glow(0, 1050, 700, "#FFE9C0", .55) + each(at(x, y, sky_lantern(), dice.uniform(.7, 1.5)) for x, y in spots)
            + each(at(x, y, haze_cloud(), s, flip=x < 0) for x, y, s in ((-400, 1330, 1.3), (430, 1260, 1.1), (-250, 1740, 1), (720, 1700, 1.4), (-740, 820, 1.2))) + at(-280, 450, moon(), .8)
            + mountains(-950, 1000, 2300, 520, "#A888CC", 5) + at(340, 2170, pagoda(), .8) + fill(oval(340, 2330, 330, 170), "#9FA8C0") + each(at(x, 2330, far_roofs("#9484BE"), 1.2) for x in (-660, 0, 660))
            + fill(rect(-909, 2320, 909, 2409), "#F5D4E0") + each(at(x, 2350, cloud("#FFE6E4", "#D892BC", 2.5), 1.6, flip=x > 0) for x in (-830, 830, -550, 550, -270, 270, 0))
            + both(lantern_string(-920, 60, 0, 20, 90, 5, .85)))


def backdrop_tile():
    """Overlapping waves, which repeat in both directions."""
    wave = fill(circle(0, 0, 64), "#5E4F9A") + fill(union(ring(0, 0, r, 4) for r in (62, 46, 30)), "#6E5EAC") + at(0, -12, blossom("#8873C0", 0), .34, opacity=.3)
    return each(at(column * 128 + row % 2 * 64, row * 64, wave) for row in range(-1, 6) for column in range(-1, 4))


def app_icon():
    tile = slab(496, 496, 112)
    return inked(tile, fade("#8A62D8", "#F08AB8", "#FFC070"), 6) + clipped(tile, (
        at(0, 40, rays(380, 12, "#FFD8C8", .8)) + both(line("M-168 -260V-200", width=6) + lit_lantern(-168, -146, .95)) + sparkles((-10, -196, 44), (-208, 40, 40), (212, 20, 34))
        + inked(oval(0, 130, 206, 50), DARK_WOOD, 9) + at(0, 20, bun("happy", ink=4.4), 2.1) + at(104, -62, blossom(), 1.35, 15) + at(0, 192, steamer(4.2), 2.15)))


def stage():
    boards = rect(-909, 1560, 909, 1860)
    apron = rect(-909, 1860, 909, HIGH + 9)
    drape = path("M-909 300H-250C-260 700 -400 1000 -490 1130C-440 1300 -430 1500 -420 1680Q-660 1720 -909 1680Z")
    folds = union(taper(f"M{x} 300C{x - 10} 700 {x * .5 - 380} 1000 {x * .4 - 420} 1130Q{x * .6 - 290} 1400 {x * .7 - 250} 1720", 36, 16) for x in range(-860, -280, 105))
    valance = rect(-909, 300, 909, 440) | union(oval(x, 440, 110, 70) for x in range(-880, 900, 220))
    audience = [(x, 2350 + i % 2 * 26, bun(mood, colour)) for i, (x, mood, colour) in
                enumerate(zip(range(-840, 900, 240), ("joy", "happy", "calm") * 3, (DOUGH, "#FFDDE4", "#E2F3CC", "#FFEBB0") * 2))]
    return (dusk_sky(rect(-909, -9, 909, 1600)) + starfield(-900, 10, 900, 1100, 120) + at(0, 1100, rays(700, 16, LAMPLIGHT, .7)) + mountains(-900, 900, 1600, 340, "#A888CC", 5)
            + at(130, 640, moon(), .6) + at(-170, 800, haze_cloud(), 1) + both(at(-330, 1570, tree("#FFB3C8"), .9))
            + inked(boards, fade(dark(WOOD, .1), light(WOOD, .25))) + fill(bricks(boards, 300, 50), DARK_WOOD, .5) + fill(oval(0, 1700, 420, 110), LAMPLIGHT, .5)
            + both(toy(drape, RED, 6, 0, [(folds, dark(RED, .3))], 20) + toy(stroke("M-909 1150Q-640 1190 -486 1126", 26), GOLD, depth=7) + at(-500, 1136, tassel(GOLD, 2.5), 2.2))
            + inked(valance, fade(dark(RED, .5), RED), 6) + fill((valance - move(valance, 0, -16)), GOLD) + each(at(x, 440, blossom(GOLD, 0), 1) for x in range(-880, 900, 220))
            + at(0, 350, roof(2000, 170, TILE_GREEN, 6, trim=GOLD)) + both(line("M-330 490V560", width=6) + lit_lantern(-330, 620, .95))
            + inked(apron, fade(dark(RED, .25), dark(RED, .9)), 6) + toy(slab(1840, 40, 0, 0, 1870), GOLD, gloss=0, depth=10)
            + each(inked(slab(290, 170, 30, x, 2030), dark(RED, .5), 5, GOLD) + at(x - 4, 2032, cloud(GOLD, "#C9762A", 3), .85) for x in range(-700, 701, 350))
            + each(at(x, y - 40, drawing, 1.5) for x, y, drawing in audience))


def peach():
    fruit = path("M0 -54C26 -34 52 -22 50 12C48 50 -48 50 -50 12C-52 -22 -20 -30 0 -54Z", 3)
    return inked(fruit, fade(ROSE, "#FFC4C8", CREAM)) + line("M0 -46Q22 -4 6 36", ROSE, 3.5) + both(at(-2, 42, leaf(), .8, -78)) + fill(oval(-26, -8, 6, 12, 30), WHITE, .7)


def export_loader():
    save(LOADER + "body", 190, 176, bun() + at(-48, -40, blossom(), .62))
    save(LOADER + "foot", 64, 70, toy(stroke("M0 0V24", 18), DOUGH, 4.5, 0) + toy(oval(8, 32, 22, 13), RED, 4.5), corner=(-24, -17), pivot=(0, 0))
    save(LOADER + "arm", 64, 64, toy(stroke("M0 0L-26 24", 22), DOUGH, gloss=0, depth=4), corner=(-45, -19), pivot=(0, 0))
    save(LOADER + "pole", 140, 160, inked(stroke("M22 4Q44 -110 106 -120", 7), WOOD, 3.5) + toy(stroke("M0 0L26 -8", 22), DOUGH, gloss=0, depth=4), corner=(-20, -136), pivot=(0, 0))
    save(LOADER + "lantern", 170, 170, lit_lantern(0, 0, .56), pivot=(0, -37))
    save(LOADER + "shadow", 170, 40, shadow(0, 0, 85, 20))


def export_intermission():
    save_screen("UI/Intermission/stage", stage())
    for mood in ("happy", "joy", "puzzled"):
        save(SHOW + "bun_" + mood, 420, 420, at(0, -10, both(toy(oval(-34, 78, 24, 14), RED, 3.5)) + bun(mood, ink=3.5) + at(46, -40, blossom(ink=3), .62), 2.2), pivot=(0, 196))
    save(SHOW + "arm", 150, 80, toy(stroke("M0 0H76", 48), DOUGH, 7.5, 0, depth=9), corner=(-37, -40), pivot=(0, 0))
    save(SHOW + "drum", 440, 220, at(0, -4, inked(oval(0, -22, 96, 19), BAMBOO, 3.5) + steamer(3.5), 2.05))
    for name, drawing in (("peach", peach()), ("teapot", at(0, 0, teapot(), .8)), ("orange", toy(circle(0, 6, 44), ORANGE) + at(0, -32, leaf(), .6, 55))):
        save(SHOW + name, 170, 170, at(0, 0, drawing, 1.25))
    save(SHOW + "panda", 280, 330, at(0, 0, panda("happy"), 1.5), corner=(-140, -294), pivot=(0, 0))
    save(SHOW + "rabbit", 190, 220, at(0, 0, rabbit(), 1.8), corner=(-95, -194), pivot=(0, 0))


def export():
    english = logo((arched(letters("Lantern", 190, 7, 2), -70, 1700), "#FFF3A0", "#FFB62E"), (arched(letters("Kitchen", 186, 5.5, 7), 108, 1900), WHITE, "#FFE2C0"))
    chinese = logo((arched(letters("灯笼小厨", 192, 2, 0), 20, 1500), "#FFF3A0", "#FFB62E"))
    save("UI/Launch/logo", 1040, 720, at(0, 60, english, .92))
    save("UI/Launch/logo_cn", 1040, 720, at(0, 70, chinese, .92))
    save_screen("UI/Launch/bg", launch_picture())
    save(SPLASH + "Default-Landscape", SPLASH_WIDE, SPLASH_HIGH, splash_landscape(), corner=(-SPLASH_WIDE / 2, 0), scale=.75)
    save_screen("UI/Loading/bg", loading_picture(), .6)
    save("UI/Window/backdrop", 256, 256, backdrop_tile(), corner=(0, 0))
    save("UI/Window/icon", 512, 512, app_icon())
    export_loader()
    export_intermission()
