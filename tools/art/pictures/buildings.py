"""The town's buildings, bridges and boats. Each has its origin at the middle of its foot."""

from functools import cache

from nature import SOFT_INK, bush, cat
from paint import *
from shapes import *
from things import *

SLATE, PLASTER, TILE_GREEN, MASONRY = "#7C86B8", "#FFF0E0", "#3FA98E", "#D5C8CC"


def lattice(shape, pitch, width=3, angle=0):
    left, top, right, bottom = shape.bounds
    steps = range(-int(max(right - left, bottom - top) / pitch), int(max(right - left, bottom - top) / pitch) + 1)
    bars = union(slab(width, 4000, 0, i * pitch, 0) | slab(4000, width, 0, 0, i * pitch) for i in steps)
    return move(turn(bars, angle), (left + right) / 2, (top + bottom) / 2) & shape


def window(shape, frame=DARK_WOOD, edge=SOFT_INK, angle=0):
    return (inked(shape.buffer(6), frame, 3, edge) + fill(shape, radial("#FFF8CC", LAMPLIGHT, "#FFC468")) + fill(lattice(shape, 19, 3.2, angle), frame, .85))


def bricks(area, width=56, height=26):
    """The joints of a brick wall or a pavement."""
    left, top, right, bottom = area.bounds
    rows = range(int((bottom - top) / height) + 1)
    joints = [slab(right - left, 2.6, 0, (left + right) / 2, top + row * height) for row in rows]
    joints += [slab(2.6, height, 0, left + (i + row % 2 / 2) * width, top + (row + .5) * height) for row in rows for i in range(int((right - left) / width) + 1)]
    return union(joints) & area


def wall(width, top, bottom=0, colour=PLASTER, ink=3.5, edge=SOFT_INK):
    return inked(rect(-width / 2, top, width / 2, bottom), fade(dark(colour, .35), colour, colour, colour), ink, edge)


def pillar(x, top, bottom, width=22, ink=4, edge=COCOA):
    return toy(rect(x - width / 2, top, x + width / 2, bottom, 3), RED, ink, 0, depth=width * .45, edge=edge) + toy(slab(width + 10, 14, 5, x, bottom - 5), STONE, ink, 0, edge=edge)


def lit_lantern(x, y, size, colour=RED):
    return at(x, y, glow(0, 0, 150, LAMPLIGHT, .6) + lantern(colour, 5 if size > .6 else 7), size)


def awning(width, height, colour, edge=SOFT_INK, ink=3.5):
    """Striped cloth that hangs from y = -height to the origin."""
    count = round(width / 34) | 1
    step = width / count
    strips = [melt(path(f"M{x * .86 - step * .43} {-height}h{step * .86}L{x + step / 2} 0h{-step}Z") | circle(x, 0, step / 2), .1)
              for x in spread((step - width) / 2, (width - step) / 2, count)]
    cloth = melt(union(strips), .5)
    return inked(cloth, CREAM, ink, edge) + fill(union(strips[::2]), colour) + fill(cloth & rect(-width, -2, width, 40), COCOA, .14)


def soft_roof(width, height, colour=SLATE):
    return roof(width, height, colour, 3.5, SOFT_INK)


def _ground_floor(width, colour):
    plinth = rect(-width / 2, -34, width / 2, 0)
    door = rect(-32, -112, 32, 0, 4)
    return (wall(width, -170, colour=colour) + fill(plinth, MASONRY) + fill(bricks(plinth, 40, 17), SOFT_INK, .25)
            + inked(door, "#B5704C", 3.5, SOFT_INK) + line("M0 -112V0", SOFT_INK, 3) + both(fill(ring(-11, -54, 5, 3), GOLD)))


@cache
def cottage(colour=PLASTER, tiles=SLATE):
    return (_ground_floor(270, colour) + both(window(circle(-86, -90, 25), angle=45)) + at(0, -160, soft_roof(350, 92, tiles))
            + both(lit_lantern(-146, -122, .3)))


@cache
def town_house(colour=PLASTER, tiles=SLATE):
    rail = rect(-104, -232, 104, -204)
    return (_ground_floor(250, colour) + both(window(slab(40, 48, 4, -80, -88))) + wall(220, -330, -180, colour)
            + each(window(slab(42, 52, 4, x, -268)) for x in (-66, 0, 66)) + at(0, -150, soft_roof(316, 50, tiles))
            + fill(lattice(rail, 16, 4) | slab(216, 7, 3, 0, -232), "#C9604C") + at(0, -318, soft_roof(310, 84, tiles)) + both(lit_lantern(-130, -282, .28)))


@cache
def gabled_shop(cloth=JADE, colour=PLASTER):
    """A shop under a stepped gable."""
    steps = ((240, -236), (164, -296), (84, -352))
    front = union(rect(-w / 2, top, w / 2, 0) for w, top in steps)
    coping = lambda x, y, w: at(x, y, soft_roof(w, 20))
    fruit = each(toy(circle(x, -50, 11), c, 2.5, edge=SOFT_INK) for x, c in zip(spread(-66, 66, 7), (ORANGE, ORANGE, RED, RED, LEAF, GOLD, GOLD)))
    return (inked(front, fade(colour, colour, dark(colour, .15)), 3.5, SOFT_INK) + both(coping(-104, -232, 72) + coping(-64, -292, 76)) + coping(0, -348, 124)
            + window(circle(0, -236, 28), angle=45) + inked(rect(-86, -140, 86, -40), fade("#E89850", LAMPLIGHT), 3.5, SOFT_INK) + fruit
            + toy(rect(-94, -44, 94, 0, 4), WOOD, 3.5, 0, edge=SOFT_INK) + at(0, -128, awning(216, 46, cloth)))


@cache
def pagoda():
    drawing = ""
    for storey in range(5):
        width, y = 170 - storey * 22, -storey * 92
        drawing += at(0, y, wall(width, -80, colour="#F2907A") + window(rect(-12, -48, 12, -14, 10), "#C9604C")
                      + at(0, -62, soft_roof(width + 90, 32, "#6FA8B0")) + both(glow(-width / 2 - 38, -56, 26) + fill(circle(-width / 2 - 38, -56, 6), LAMPLIGHT)))
    return drawing + toy(taper("M0 -466V-530", 14, 3) | puffs((0, -478, 13), (0, -500, 9)), GOLD, 3, edge=SOFT_INK)


@cache
def far_roofs(colour):
    """A hazy street, 560 wide."""
    drawing = ""
    for x, w, h in ((-190, 150, 150), (-30, 130, 215), (200, 150, 180), (90, 150, 120)):
        cap = mirrored(path(f"M0 -46H{-w / 2 + 14}Q{-w / 2} -14 {-w / 2 - 28} -14Q{-w / 2 - 16} 4 {-w / 2 + 10} 4H0Z"))
        drawing += at(x, -h, fill(rect(-w / 2, 0, w / 2, h), light(colour, .42)) + fill(cap, colour) + both(fill(slab(22, 28, 5, -w / 5, 38), LAMPLIGHT)))
    return drawing


@cache
def pavilion(tiles=TILE_GREEN):
    rail = rect(-110, -66, 110, -28)
    return (shadow(0, 0, 190, 36, .22) + toy(rect(-140, -30, 140, 4, 8), MASONRY, 3.5, 0, edge=SOFT_INK) + glow(0, -110, 130) + fill(lattice(rail, 20, 4) | slab(220, 8, 0, 0, -66), "#C9604C")
            + at(0, -62, teapot(WHITE, 7), .4) + toy(slab(84, 12, 5, 0, -38), DARK_WOOD, 3, 0, edge=SOFT_INK)
            + each(pillar(x, -190, -26, 17, 3.5, SOFT_INK) for x in (-112, -58, 58, 112)) + toy(circle(0, -316, 16), GOLD, 3.5, edge=SOFT_INK)
            + at(0, -240, soft_roof(190, 56, tiles)) + at(0, -176, soft_roof(340, 66, tiles)) + both(lit_lantern(-150, -142, .32)))


@cache
def festival_gate():
    beam = lambda w, y: toy(slab(w, 30, 4, 0, y), BLUE, 3.5, 0, [(union(circle(x, y, 6) for x in range(-200, 201, 25)), GOLD)], edge=SOFT_INK)
    return (shadow(0, 0, 250, 30, .22) + beam(400, -180) + both(pillar(-186, -210, 0, 24, 3.5, SOFT_INK) + at(-150, -204, soft_roof(190, 44, "#F2B23E")))
            + beam(200, -262) + both(pillar(-92, -290, 0, 28, 3.5, SOFT_INK) + lit_lantern(-140, -134, .4)) + at(0, -290, soft_roof(330, 66, "#F2B23E"))
            + inked(circle(0, -220, 38), RED, 6, GOLD) + at(0, -220, gold_star(), .44))


@cache
def moon_gate():
    front, opening = rect(-190, -190, 190, 0), circle(0, -78, 84)
    return (shadow(0, 0, 230, 26, .2) + inked(front - opening, fade(dark(PLASTER, .25), PLASTER, PLASTER), 3.5, SOFT_INK) + inked(ring(0, -78, 90, 16) & front, MASONRY, 3, SOFT_INK)
            + both(window(move(star(25, 22, 6), -144, -110), "#6FA890", angle=45) + at(-160, 12, bush(BLOSSOM), .7)) + at(0, -188, soft_roof(440, 36)))


@cache
def stall(cloth, wares):
    return (shadow(0, 0, 130, 24, .22) + glow(0, -110, 120) + both(inked(slab(10, 170, 3, -82, -90), WOOD, 3, SOFT_INK)) + at(0, -92, wares)
            + toy(rect(-96, -68, 96, 0, 6), WOOD, 3.5, 0, [(slab(120, 90, 6, 0, -62), cloth)], 6, SOFT_INK) + at(0, -42, blossom(WHITE, 0), .6) + at(0, -160, awning(226, 50, cloth)))


@cache
def lamp_post():
    return (glow(30, -6, 80, LAMPLIGHT, .4) + shadow(0, 0, 28) + toy(stroke("M0 -4V-146Q0 -164 20 -164H40", 9) | slab(26, 14, 4, 0, -5), "#B5604A", 3, 0, depth=4, edge=SOFT_INK)
            + lit_lantern(36, -134, .4))


@cache
def tea_table():
    shade = path("M-104 -150Q0 -232 104 -150Q0 -128 -104 -150Z", 3)
    return (shadow(0, 0, 110, 26, .2) + both(toy(slab(36, 34, 12, -74, -14), WATER, 3, edge=SOFT_INK)) + inked(slab(8, 170, 3, 0, -90), WOOD, 3, SOFT_INK)
            + toy(slab(30, 44, 6, 0, -20), MASONRY, 3, 0, edge=SOFT_INK) + toy(oval(0, -46, 54, 16), MASONRY, 3, 0, edge=SOFT_INK) + at(-20, -64, teapot(JADE, 8), .34)
            + at(28, -58, bun(None, ink=12), .2) + toy(shade, ROSE, 3.5, 0, [(union(stroke(f"M0 -196L{x} -130", 2.5) for x in spread(-110, 110, 7)), CREAM)], edge=SOFT_INK))


@cache
def arch_bridge():
    """440 wide; the origin is on the water under the arch."""
    hump = "M-220 -22C-130 -26 -110 -124 0 -124C110 -124 130 -26 220 -22"
    opening = circle(0, 4, 78)
    side = path(hump + "V4H-220Z") - opening
    way = curve(hump)
    posts = [way.interpolate(t, normalized=True) for t in spread(.02, .98, 9)]
    rail = toy(move(way, 0, -30).buffer(5) | union(stroke(f"M{p.x} {p.y}v-38", 10) | circle(p.x, p.y - 44, 8) for p in posts), RED, 3, 0, depth=3, edge=SOFT_INK)
    deck = union(move(way, 0, -dy).buffer(7) for dy in range(0, 60, 8))
    treads = union(stroke(f"M{p.x} {p.y}v-60", 2.5) for p in (way.interpolate(t, normalized=True) for t in spread(0, 1, 22)))
    stones = around(slab(2.6, 24, 0, 0, -88), 20)
    return (fill(circle(0, 4, 80), fade((0, "#34589E", .8), (.5, "#3C6FAE", .4), (.9, "#3C6FAE", 0))) + fill(ring(0, 4, 88, 20) & rect(-200, 6, 200, 200), WHITE, .25)
            + at(0, -56, rail) + inked(deck, "#FBEBCB", 3.5, SOFT_INK) + fill(treads & deck, "#D8B98E") + inked(side, MASONRY, 3.5, SOFT_INK) + fill(bricks(side, 44, 22), SOFT_INK, .22)
            + inked(ring(0, 4, 89, 22) & side, "#F0E6E2", 3, SOFT_INK) + fill(move(stones, 0, 4) & side, SOFT_INK, .5) + rail)


@cache
def boat():
    """320 long, with a bun for its ferryman."""
    hull = path("M-156 -54Q-100 -26 0 -26Q100 -26 156 -58Q132 8 70 10H-70Q-130 8 -156 -54Z", 3)
    hood = path("M-92 -22Q-96 -106 -50 -106H4Q44 -106 42 -22Z")
    return (fill(oval(0, 10, 150, 16), WHITE, .5) + toy(hood, BAMBOO, 4, 0, [(lattice(hood, 17, 2.5, 45), "#C9965A")]) + inked(path("M-6 -22Q-6 -94 16 -94Q38 -90 36 -22Z"), LAMPLIGHT, 3)
            + line("M-130 -40L-138 -128Q-138 -138 -154 -136", DARK_WOOD, 6) + lit_lantern(-156, -112, .34) + at(88, -58, bun("joy", ink=9), .44)
            + toy(path("M46 -78L88 -108L130 -78Q88 -68 46 -78Z", 2), BAMBOO, 3.5, 0) + toy(hull, "#B9744A", 4, 0, [(stroke("M-156 -50Q-100 -22 0 -22Q100 -22 156 -54", 12), RED)])
            + inked(taper("M108 -52L146 14", 6, 15), BAMBOO, 3))


@cache
def restaurant(lanterns=True):
    """680 wide and 690 high; its sign belongs at (0, -318)."""
    rail = rect(-196, -398, 196, -360)
    curtain = each(toy(rect(x - 23, -214, x + 23, -150, 6), BLUE, 3.5, 0, depth=5) + at(x, -178, blossom(WHITE, 0), .42) for x in (-50, 0, 50))
    side = (window(circle(-168, -132, 47), RED, COCOA, 45) + pillar(-250, -240, -22, 26) + pillar(-88, -240, -22, 26))
    panels = rect(-250, -66, 250, -24)
    return (shadow(0, 0, 335, 26) + wall(400, -520, -300, ink=5, edge=COCOA) + each(window(slab(78, 74, 8, x, -440), RED, COCOA) for x in (-126, 0, 126))
            + both(pillar(-196, -520, -340, 20) + pillar(-63, -520, -340, 14))
            + wall(510, -260, -20, ink=5, edge=COCOA) + inked(panels, WOOD, 3) + fill(bricks(panels, 42, 60), DARK_WOOD, .6)
            + inked(rect(-78, -220, 78, -22), fade("#F29A48", LAMPLIGHT, "#FFF6C8"), 4) + at(0, -96, bun_figure("happy", "up"), .56) + toy(rect(-78, -62, 78, -22, 3), WOOD, 3.5, 0) + curtain + both(side)
            + toy(rect(-286, -26, 286, 0, 7), STONE, 4.5, 0) + toy(path("M-66 -26H66L80 10H-80Z", 3), RED, 4, 0, [(slab(200, 4, 0, 0, 2), GOLD)])
            + at(0, -244, roof(650, 96, TILE_GREEN, trim=GOLD)) + inked(lattice(rail, 22, 5) | slab(404, 9, 4, 0, -398), RED, 2.5)
            + at(0, -500, roof(540, 104, TILE_GREEN, trim=GOLD)) + at(0, -632, basket_of_buns(6.5), .74)
            + (both(lit_lantern(-244, -458, .46) + lit_lantern(-290, -190, .56)) if lanterns else "")
            + each(at(-212, y, steamer(8), .48) for y in (-12, -38)) + at(-212, -74, basket_of_buns(8), .48)
            + toy(path("M184 -50H250L240 4H194Z", 6), BLUE, 4, marks=[(slab(90, 7, 0, 217, -32), WHITE)]) + at(217, -50, bush(BLOSSOM), .62) + at(150, -604, cat(), .6))


@cache
def dress_shop():
    """440 wide and 540 high; its sign belongs at (0, -250), and its lanterns at (166, -393) to each side."""
    pink, tiles = "#FFE3E6", "#B07FD8"
    show = lambda x, colour: (inked(rect(x - 46, -150, x + 46, -44, 16), radial("#FFFBE0", LAMPLIGHT), 6, ROSE) + line(f"M{x} -150V-130", width=3) + at(x, -96, dress(colour), .7))
    bow = both(toy(path("M0 0C-16 -44 -66 -44 -58 -6C-54 18 -18 12 0 0Z"), ROSE, 4.5) + fill(oval(-24, -6, 13, 5, 20), dark(ROSE, .6))) + toy(circle(0, -2, 13), GOLD, 4)
    return (shadow(0, 0, 215, 22) + wall(260, -420, -230, pink, 5, COCOA) + inked(circle(0, -342, 50), radial("#FFFBE0", LAMPLIGHT), 7, ROSE) + at(0, -342, dress(RED), .72)
            + both(window(slab(26, 54, 13, -94, -340), ROSE, COCOA) + pillar(-130, -420, -250, 15))
            + wall(340, -220, -16, pink, 5, COCOA) + show(-104, JADE) + show(104, VIOLET) + window(rect(-30, -150, 30, -24, 24), ROSE, COCOA, 45)
            + both(pillar(-170, -220, -16, 18)) + toy(rect(-194, -20, 194, 0, 7), STONE, 4.5, 0) + at(0, -168, awning(360, 40, ROSE, COCOA, 4))
            + at(0, -206, roof(420, 62, tiles, trim=GOLD)) + at(0, -404, roof(370, 80, tiles, trim=GOLD)) + at(0, -496, bow, .9)
            + both(at(-150, 4, bush(WHITE), .5)))


def shop_sign(text, width, colour):
    board = slab(width, 84, 22)
    lettering = word(text, 58 if width > 300 else 47, 1.1, 1) if text.isascii() else word(text, 56, .8, 10)
    return (toy(board, GOLD, depth=5) + inked(board.buffer(-9), fade(dark(colour, .3), colour), 2) + inked(lettering, fade(WHITE, LAMPLIGHT), 4, dark(colour, .95)))


@cache
def opera_stage():
    """The east street's festival stage, where a bun sings to two others: 640 wide and 620 high, to stay clear of the
    buttons at the top of the screen."""
    tiles, lacquer, ink = "#D8675A", "#C9604C", SOFT_INK
    plinth = rect(-262, -104, 262, 0, 6)
    backdrop = rect(-214, -366, 214, -104)
    branch = stroke("M-214 -330Q-120 -320 -60 -280Q-10 -250 40 -262", 9) | stroke("M-110 -316Q-90 -350 -60 -356", 6)
    curtain = toy(path("M-214 -366H-150Q-166 -236 -128 -104H-214Z"), RED, 3.5, 0, [(slab(12, 300, 0, -170, -230), GOLD)], 8, ink)
    swag = toy(mirrored(path("M-214 -366H0V-340Q-60 -300 -110 -306Q-170 -312 -214 -282Z")), RED, 3.5, 0, depth=6, edge=ink)
    tassels = each(at(x, -300, tassel(GOLD, 3), .5) for x in (-110, 110))
    storey = rect(-160, -540, 160, -440)
    board = toy(slab(180, 60, 14, 0, -490), GOLD, 3.5, 0, depth=5, edge=ink) + inked(slab(154, 38, 9, 0, -490), lacquer, 2.5, dark(GOLD, .3))
    pennant = lambda colour: line("M0 0V-150", DARK_WOOD, 6) + toy(path("M3 -146L64 -126L3 -106Z", 2), colour, 3, 0, edge=ink)
    audience = each(at(x, 14 - 94 * .4, bun_figure(mood, "up"), .4, flip=x > 0) for x, mood in ((-300, "happy"), (300, "joy")))
    return (shadow(0, 0, 300, 30) + glow(0, -230, 300, LAMPLIGHT, .45)
            + inked(backdrop, fade("#FFE9C4", "#FFD9A0", "#F8C487"), 3.5, ink) + inked(circle(40, -236, 86), radial("#FFFBE0", LAMPLIGHT, "#FFD36E"), 4, GOLD)
            + inked(branch & backdrop, DARK_WOOD, 0) + each(at(x, y, blossom(BLOSSOM, 3), s) for x, y, s in ((-150, -318, .8), (-60, -282, .9), (24, -262, .7), (-70, -356, .6)))
            + toy(plinth, lacquer, 3.5, 0, [(union(slab(70, 54, 10, x, -52) for x in spread(-200, 200, 5)), dark(lacquer, .25))], 8, ink)
            + toy(slab(544, 22, 5, 0, -104), WOOD, 3.5, 0, depth=5, edge=ink) + each(toy(slab(160 - 30 * i, 22, 5, 0, -11 - 22 * i), STONE, 3, 0, edge=ink) for i in range(3))
            + at(0, -104 - 94 * .7, bun_figure("joy", "up"), .7) + audience
            + both(curtain) + swag + tassels + both(pillar(-230, -380, -100, 26, 3.5, ink))
            + inked(storey, fade(dark(PLASTER, .2), PLASTER), 3.5, ink) + board + at(0, -490, gold_star(), .3)
            + both(window(circle(-118, -490, 22), lacquer, ink, 45))
            + at(0, -376, roof(640, 84, tiles, 3.5, ink, GOLD)) + at(0, -530, roof(420, 84, tiles, 3.5, ink, GOLD))
            + both(at(-290, -398, pennant(JADE)) + lit_lantern(-272, -322, .42) + lit_lantern(-176, -476, .32)))


@cache
def dragon_boat():
    """360 long, with a dragon's head at its bow and buns at the oars."""
    hull = path("M-170 -40Q-90 -18 40 -18Q130 -20 168 -48Q150 8 90 12H-110Q-160 6 -170 -40Z", 3)
    head = melt(path("M132 -40Q142 -96 170 -112Q198 -120 214 -100Q222 -82 200 -74Q180 -70 176 -52Q170 -34 150 -28Z"), 4)
    scales = union(circle(x, -6, 9) for x in spread(-120, 110, 9))
    oars = union(taper(f"M{x} -30L{x - 34} 18", 5, 9) for x in (-90, -20, 50))
    return (fill(oval(0, 14, 176, 16), WHITE, .5) + inked(oars, BAMBOO, 3, SOFT_INK)
            + each(at(x, -52, bun("joy", ink=9), .34) for x in (-80, -10, 60))
            + toy(hull, JADE, 4, 0, [(scales, dark(JADE, .2)), (stroke("M-170 -36Q-90 -14 40 -14Q130 -16 168 -44", 10), GOLD)], edge=SOFT_INK)
            + toy(head, JADE, 4, 0, [(circle(196, -98, 7), WHITE)], edge=SOFT_INK) + fill(circle(197, -98, 3.5), COCOA)
            + toy(path("M170 -112Q160 -140 178 -150Q176 -130 186 -116Z", 2), GOLD, 3, 0, edge=SOFT_INK)
            + toy(path("M-166 -42Q-200 -70 -190 -104Q-176 -80 -150 -62Z", 2), GOLD, 3, 0, edge=SOFT_INK)
            + at(-150, -60, lantern(RED, 8), .3))
