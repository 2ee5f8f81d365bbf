"""The teahouse and the canal round it, painted as the camera sees them, in the layout's canvas units.

The camera never moves, so all that people cannot walk behind is one picture laid on the ground. The part of the
wall round the moon door is cut from the same painting and stood upright, so that guests come in from behind it.
The lanterns, the plant, the cat and the life of the canal are not in it; the upgrade shop's vignette of the room draws
them over it at rest.
"""

import random
from collections import namedtuple

import layout
from layout import DECK_FRONT, DOOR_CENTRE, DOOR_RADIUS, WALL_END, WALL_FOOT, WALL_TOP
from pen import *
from scenery import *

Style = namedtuple("Style", "timber trim plaster dado roof floor rug rug_edge")
STYLES = {1: Style("#B27444", "#DDA766", "#FBE8C4", "#CF9558", "#76809F", "#DDA468", "#F6E2AC", "#7FA8D0"),
          2: Style("#9A5238", "#E3AE62", "#FFEBCB", "#5FB491", "#4A9A94", "#F6DCAE", "#8CCBA8", "#4FA583"),
          3: Style("#D43E34", GOLD, "#FFDFA6", "#B83030", "#F2AE38", "#EDB878", "#6468B8", "#C8443C")}
EVERYTHING = box(-layout.HALF_WIDTH, 0, 2 * layout.HALF_WIDTH, layout.HEIGHT)
DECK = box(-WALL_END, WALL_FOOT, 2 * WALL_END, DECK_FRONT - WALL_FOOT)
DOORWAY = oval(0, DOOR_CENTRE, DOOR_RADIUS)
DOOR_WALL = (-420, 270, 840, WALL_FOOT - 270)  # the part that is stood upright: x, y, width, height
CAT, PLANT = (440, 935), (-478, 1130)
# A lantern is the x and y of its hook, and its size.
FLOOR_LAMP = (472, 984, .7)
NEWELS = range(775, DECK_FRONT + 1, 180)


def lantern_colours(level):
    """Of the paper and of the caps."""
    return ("#FFC978", DARK_WOOD) if level == 1 else (RED, GOLD)


def hanging_lanterns():
    return [(side * x, y, size) for x, y, size in ((208, 290, .92), (612, 292, 1), (762, 226, .9)) for side in (-1, 1)]


def railing_lanterns():
    return [(side * (WALL_END + 34), y - 70, .7) for y in NEWELS[1::3] for side in (-1, 1)]


def _sky():
    chance = random.Random(1)
    body = fade(box(-900, 0, 1800, 560), (0, "#54489A"), (.35, "#9A72B8"), (.7, "#F7A8A0"), (1, "#FFD2A0"))
    body += "".join(sparkle(chance.uniform(-900, 900), chance.uniform(0, 130), chance.uniform(3, 8), "#FFF0C8") for _ in range(46))
    body += glow(-770, 100, 130, 130, "#FFF0C8", .55) + fill(oval(-770, 100, 46), "#FFF4D0")
    body += fill("M-900,330Q-820,190 -720,280T-500,260H500Q700,330 780,240T900,250V560H-900Z", "#8A6DB4")
    for x, y, w, h in ((-860, 470, 150, 130), (-730, 500, 130, 100), (850, 470, 150, 150), (720, 500, 130, 100)):
        body += at(x, y, far_house(w, h, "#C9A6C4", "#5C5494"))
    return body


def _canal():
    chance = random.Random(2)
    body = fade(box(-900, 480, 1800, 1920), (0, "#86A6DC"), (.3, "#62AED6"), (1, "#4C86C0"))
    for _ in range(260):
        body += line(f"M{chance.uniform(-920, 900):.0f},{chance.uniform(760, 2400):.0f}q12,8 24,0t24,0", "#CDEFF7", 3, chance.choice((.18, .3)))
    bank = "M640,480H900V800Q780,850 640,790Z"
    body += mirrored(at(0, 26, flat(bank, "#9C97B4", 3, NIGHT_INK)) + flat(bank, "#74B884", 3, "#2F7568"))
    body += at(-800, 745, plum_tree()) + at(800, 745, willow())
    body += foliage(-870, 780, 46, "#58AE7C", flowers=CREAM) + foliage(730, 775, 42, "#58AE7C", flowers=BLOSSOM)
    pads = ((850, 960, 58), (760, 1010, 40), (860, 1400, 50), (780, 1460, 62), (830, 2050, 60), (750, 2120, 42), (-860, 1780, 52), (-780, 2160, 60),
            (-870, 2230, 44), (-480, 2350, 60), (-580, 2384, 44), (490, 2372, 58), (-800, 2330, 66), (680, 2350, 46), (90, 2390, 46))
    body += "".join(at(x, y, lily_pad(r), (1 if i % 2 else -1, 1)) for i, (x, y, r) in enumerate(pads))
    return body + "".join(at(x, y, lotus()) for x, y in ((846, 958), (784, 1456), (828, 2046), (-784, 2156), (-480, 2346), (490, 2368)))


def _planks(colour):
    chance, body = random.Random(3), fill(DECK, shade(colour, 1.1))
    for y in range(WALL_FOOT, DECK_FRONT, 52):
        x = -WALL_END - chance.randrange(260)
        while x < WALL_END:
            length = chance.randrange(260, 440)
            tone = mix(colour, chance.choice(("#F4CC90", "#D49A60")), chance.uniform(0, .5))
            body += fill(box(x + 1.5, y + 1.5, length - 3, 49, 5), tone) + line(f"M{x + 8},{y + 5}h{length - 16}", light(tone, .25), 2.4)
            body += line(f"M{x + chance.randrange(30, 150)},{y + chance.randrange(16, 42)}q30,-5 60,0t50,0", shade(tone, .6), 2)
            body += "".join(fill(oval(x + 14, y + k, 2.2), shade(tone, 1.5)) for k in (16, 38))
            x += length
    return body


def _floor(level):
    colour = STYLES[level].floor
    if level == 1:
        return _planks(colour)
    if level == 2:
        def block(x, y, across):
            slats = [box(x + 1, y + 1 + i * 24, 126, 22, 3) if across else box(x + 1 + i * 128 / 3, y + 1, 128 / 3 - 2, 70, 3) for i in range(3)]
            return "".join(fill(d, mix(colour, "#E6B678", (.1 if across else .42) + i % 2 * .14)) for i, d in enumerate(slats))
        return fill(DECK, shade(colour, 1)) + tiled(DECK, 256, 144, block(0, 0, True) + block(128, 0, False) + block(0, 72, False) + block(128, 72, True))
    diamond = "M100,0L200,56L100,112L0,56Z"
    tile = (fill(diamond, "#F9DBA4") + line(diamond, "#D9964E", 3) + at(100, 56, blossom(0, 0, 26, "#F0C182", "#F9DBA4"), (1, .56))
            + "".join(fill(oval(x, y, 10, 6), "#D8664A") for x, y in ((100, 0), (100, 112), (0, 56), (200, 56))))
    return fill(DECK, colour) + tiled(DECK, 200, 112, tile)


def _rugs(level):
    style = STYLES[level]
    thread = {1: shade(style.rug, .8), 2: "#E4F7DA", 3: "#FFCF62"}[level]
    medallion = flat(oval(0, 8, 270), shade(style.rug_edge), 4, INK) + flat(oval(0, 0, 270), style.rug_edge, 4, INK) + fill(oval(0, 0, 236), style.rug)
    if level == 1:
        medallion += "".join(line(oval(0, 0, r), thread, 5, dash="16 12") for r in range(110, 260, 24)) + blossom(0, 0, 84, "#E8AC88", style.rug)
    else:
        medallion += "".join(fill(oval(x, y, 7), thread) for x, y in around(36, 253)) + line(oval(0, 0, 226), thread, 4) + line(oval(0, 0, 136), thread, 4)
        medallion += "".join(at(0, 0, cloud_scroll(0, -182, 34, thread, 6), turn=t) for t in range(0, 360, 45))
        medallion += "".join(at(0, 0, flat(petal(n, 46), light(style.rug, k), 4, thread), turn=t + offset)
                             for n, k, offset in ((124, .14, 22.5), (96, .3, 0)) for t in range(0, 360, 45)) + fill(oval(0, 0, 22), thread)
    mat = box(-200, -150, 400, 300, 34)
    weave = "".join(at(x, y, blossom(0, 0, 15, mix(style.rug, thread, .4), style.rug), (1, .6))
                    for row, y in enumerate(range(-105, 110, 42)) for x in range(-175 + row % 2 * 35, 190, 70))
    emblem = flat(oval(0, 0, 104), style.rug_edge, 5, thread) + line(oval(0, 0, 92), thread, 2.4) + "".join(
        at(0, 0, at(0, -44, koi("#FF8A4A"), 1.15, 8), turn=turn) for turn in (0, 180))
    fringe = mirrored("".join(line(f"M198,{y}h15", thread if level > 1 else CREAM, 5) for y in range(-120, 121, 12)))
    kitchen = (fringe + flat(mat, style.rug_edge, 3, INK) + clip(box(-180, -134, 360, 268, 22), fill(mat, style.rug) + weave)
               + line(box(-180, -134, 360, 268, 22), thread, 3) + at(0, 0, emblem, (1.15, .72)))
    return at(0, 1040, medallion, (1, .54)) + at(5, 1715, kitchen)


def _furniture_shadows():
    body = ""
    for model, (x, y), stretch in layout.FURNITURE.values():
        for left, near, right, far in layout.FOOTPRINTS[model]:
            across, along = layout.UNIT * stretch, layout.UNIT * layout.SIN
            body += fill(box(x + left * across - 2, y - far * along - 4, (right - left) * across + 20, (far - near) * along + 20, 80 if right - left < 1.3 else 30), "#8E3A14")
    return at(0, 0, blurred(body, 9), opacity=.36)


def _window(level, x):
    style, pane = STYLES[level], box(-105, -85, 210, 170, 10 if level == 1 else 40)
    if level == 1:
        bars = "".join(line(f"M{k},-90V90M-110,{k}H110", style.timber, 5) for k in range(-70, 71, 35))
    else:
        bars = "".join(line(oval(i, j, 30), style.timber, 4) for i in range(-126, 127, 42) for j in range(-84, 85, 42))
    return at(x, 440, glow(0, 0, 190, 160, "#FFE9A0", .7) + fill(pane, "#FFD684") + glow(0, 0, 120, 100, "#FFFBE0", 1) + clip(pane, bars)
              + rod(pane, style.trim if level == 3 else style.timber, 11, 3, INK))


def _shelves(level):
    style = STYLES[level]
    glazes = {1: ("#C98B5E", "#E0BC88", "#A9B8C9"), 2: ("#8FD3AE", "#F4F4FA", "#E0A468"), 3: (GOLD, "#7CC4E0", "#6CC9A0")}[level]
    niche = box(-135, -100, 270, 196, 16)
    body = fade(niche, (0, shade(style.plaster, 2)), (1, shade(style.plaster, .7)))
    body += "".join(at(x, -6, jar(colour)) for x, colour in zip((-86, -14), glazes)) + at(76, -14, basket_stack(2), .8)
    body += "".join(at(x, 90, jar(colour, JADE), .95) for x, colour in ((86, glazes[2]), (20, glazes[0])))
    body += "".join(soft(f"M{x - 24},{y}h48q-3,20 -24,20q-21,0 -24,-20Z", "#F4F4FA", line(f"M{x - 24},{y + 6}h48", "#6C9BD0", 3), 2) for x in (-100, -46) for y in (70, 59, 48))
    return at(-375, 440, body + rod("M-133,0H133", style.timber, 8, 3, INK) + rod(niche, style.trim if level == 3 else style.timber, 10, 3, INK))


def _garden_view():
    """What shows through the moon door."""
    body = fade(box(-200, 320, 400, 240), (0, "#7F68B4"), (.6, "#F0A0A8"), (1, "#FFD2A0")) + glow(62, 420, 70, 70, "#FFF0C8", .7) + fill(oval(62, 420, 27), "#FFF8DC")
    body += at(-104, 530, far_house(110, 62, "#B995C0", "#5C5494"), .9) + at(128, 534, far_house(110, 52, "#B995C0", "#5C5494"), .8)
    body += fill(box(-200, 528, 400, 40), "#86A6DC") + fill("M-70,540Q10,452 90,540H56Q10,492 -36,540Z", "#8670AE")
    # A garden path runs from the threshold to the canal, so that the door reads as a way in and not as a window.
    body += fade(box(-200, 556, 400, 120), (0, "#93C08E"), (1, "#C4DFA2")) + line("M-200,556H200", "#8670AE", 5)
    body += fade("M-30,558H30L150,676H-150Z", (0, "#D9C2B4"), (1, "#F6E0BC"))
    body += "".join(line(f"M{-30 - (y - 558) * 1.02:.0f},{y}H{30 + (y - 558) * 1.02:.0f}", "#A08CA8", 2.4, .7) for y in (572, 590, 614, 644))
    body += line("M-30,558L-150,676M30,558L150,676", "#8E7A9C", 3, .8)
    body += "".join(blossom(x, y, r, "#FFB9CC") for x, y, r in ((-128, 600, 9), (-96, 628, 7), (122, 592, 8), (150, 630, 10)))
    twig = rod("M-170,440Q-110,420 -60,366M-120,418Q-90,430 -62,418", "#7A4C44", 5, 1.5, INK)
    return body + twig + "".join(blossom(x, y, r, "#FFB9CC") for x, y, r in ((-60, 368, 13), (-92, 394, 15), (-62, 418, 12), (-130, 424, 14), (-98, 432, 9), (-118, 396, 8)))


def _wall(level):
    style = STYLES[level]
    face = box(-WALL_END, WALL_TOP, 2 * WALL_END, WALL_FOOT - WALL_TOP)
    body = fill(face, style.plaster)
    if level > 1:
        body += tiled(face, 80, 80, blossom(20, 20, 9, shade(style.plaster, .45), style.plaster) + blossom(60, 60, 9, shade(style.plaster, .45), style.plaster))
    body += fill(box(-WALL_END, 562, 2 * WALL_END, 88), style.dado)
    for x in range(-WALL_END, WALL_END, 85):
        body += line(f"M{x},562v88m42,0v-88", shade(style.dado), 3) if level == 1 else line(box(x + 9, 580, 67, 48, 8), style.trim if level == 3 else light(style.dado), 3)
    body += rod(f"M{-WALL_END},562H{WALL_END}", style.timber, 10, 3, INK) + flat(box(-WALL_END, WALL_FOOT - 14, 2 * WALL_END, 13), shade(style.timber, .6), 2, INK)
    body += _shelves(level) + _window(level, 375)
    ring = oval(0, DOOR_CENTRE, DOOR_RADIUS + 15)
    studs = "".join(line(f"M{x},{y + DOOR_CENTRE}l{x * .15},{y * .15}", INK, 2, .6) if level == 1 else blossom(x * 1.085, y * 1.085 + DOOR_CENTRE, 9, style.trim, CREAM)
                    for x, y in around(20, DOOR_RADIUS + 1))
    body += line(ring, shade(style.plaster, 1), 52, .6) + rod(ring, "#C4BCC4" if level == 1 else style.timber, 26, 3, INK) + studs
    body += fade(box(-WALL_END, WALL_TOP, 2 * WALL_END, 120), (0, "#8A4A3A", .5), (1, "#8A4A3A", 0))
    return clip(face, clip(DOORWAY, _garden_view()) + clip(face + DOORWAY, body))


def _pillars_and_roof(level):
    style = STYLES[level]
    pillar = (soft(box(-21, WALL_TOP, 42, 412), style.timber, fill(box(-13, WALL_TOP, 7, 412), WHITE, .2) + (line("M-30,330h60M-30,610h60", style.trim, 10) if level > 1 else ""), 7)
              + soft(box(-30, 642, 60, 30, 12), "#C4BCC4"))
    body = mirrored(at(552, 0, pillar) + at(WALL_END - 6, 0, pillar))
    frieze = "".join(cloud_scroll(x, 274, 13, style.trim, 2.6) for x in range(-660, 680, 60)) if level > 1 else line("M-690,276H690", shade(style.timber), 2, dash="90 30")
    body += soft(box(-WALL_END - 24, 240, 2 * WALL_END + 48, 52, 8), "#3F9C8C" if level == 3 else style.timber, frieze)
    roof = "M-640,96H640Q680,190 790,186Q770,244 700,244H-700Q-770,244 -790,186Q-680,190 -640,96Z"
    courses = "".join(line(f"M-800,{y}" + "q22,14 44,0" * 37, shade(style.roof, 1.2), 3) for y in range(118, 240, 28))
    ribs = "".join(rod(f"M{x * .9},96Q{x * .93},180 {x},240", light(style.roof, .14), 15, 2, shade(style.roof, 2.2)) for x in range(-748, 749, 44))
    body += fill(roof, shade(style.roof, .5)) + clip(roof, courses + ribs + fade(box(-800, 96, 1600, 150), (0, DUSK, .45), (.8, DUSK, 0))) + line(roof, INK, 3)
    body += "".join(flat(oval(x, 242, 14), light(style.roof, .25), 2.6, INK) + fill(oval(x, 242, 5), shade(style.roof)) for x in range(-704, 705, 44))
    return body + mirrored(rod("M0,96H630Q676,94 672,58q-4,-18 -22,-8", shade(style.roof, .6), 20, 3, INK)) + line("M-20,96H20", shade(style.roof, .6), 20)


def _light_of(lanterns):
    return "".join(at(x, y, lantern_light(), size) for x, y, size in lanterns)


def _hangings(level):
    body = ""
    if level == 3:
        swag = "M200,290Q375,372 552,290Q375,326 200,290Z"
        body += mirrored(soft(swag, RED, line("M200,290Q375,366 552,290", GOLD, 6), 3) + soft("M0,290Q100,352 200,290Q100,308 0,290Z", RED, depth=3))
        body += solid(scallop(0, 298, 24, 22, 8, 1.35), RED, line(oval(0, 298, 15), "#B52C2C", 2.4), 3, 3, INK) + flat(oval(0, 298, 7), GOLD, 2, INK)
    return body + _light_of(hanging_lanterns())


def _railings(level):
    style = STYLES[level]

    def newel(x, y):
        return at(x, y, soft(box(-13, -70, 26, 78, 6), style.timber, depth=4) + soft(oval(0, -78, 14), style.trim, depth=3))

    side = flat(box(WALL_END - 20, WALL_FOOT + 22, 34, DECK_FRONT - WALL_FOOT - 22), shade(style.timber, .7), 3, INK)
    for y in NEWELS:
        side += rod(f"M{WALL_END - 4},{max(y - 212, 640)}V{y - 56}", light(style.timber, .16), 12, 3, INK) + newel(WALL_END - 4, y)
    side += "".join(rod(f"M{WALL_END + 8},{y + 14}Q{x - 8},{y - 14} {x},{y}", style.trim, 5, 2.4, INK) for x, y, _ in railing_lanterns() if x > 0)
    piles = "".join(line(oval(x, DECK_FRONT + 84, 36, 11), "#CDEFF7", 3, .5) + soft(box(x - 17, DECK_FRONT, 34, 88, 12), shade(style.timber, 1.4)) for x in range(-660, 661, 220))
    fascia = soft(box(-WALL_END - 16, DECK_FRONT, 2 * WALL_END + 32, 40, 8), style.timber, "".join(fill(oval(x, DECK_FRONT + 18, 5), style.trim) for x in range(-660, 661, 55)))
    return fade(box(-WALL_END, DECK_FRONT + 30, 2 * WALL_END, 90), (0, NIGHT_INK, .55), (1, NIGHT_INK, 0)) + piles + mirrored(side) + fascia + _light_of(railing_lanterns())


def _props(level):
    planter = pot(*{1: ("#C98B5E", "#E0BC88"), 2: ("#F4F4FA", "#6C9BD0"), 3: ("#5BB59A", GOLD)}[level])
    chance = random.Random(4)
    body = "".join(at(chance.uniform(-640, 640), chance.uniform(690, 1560), fill(petal(15, 9), "#FFB3C4", .85), turn=chance.uniform(0, 360)) for _ in range(16 * level))
    body += at(*PLANT, planter) + at(*CAT, cushion({1: "#7FA8D6", 2: "#F08FA0", 3: "#5BB59A"}[level]))
    body += at(512, 1176, lamp_stand(STYLES[level].timber), .86) + _light_of([FLOOR_LAMP])
    body += at(614, 800, planter + bamboo(), .9) + at(-606, 790, planter + orange_tree(), .9) + at(606, 1330, planter + (orange_tree() if level < 3 else plum_branch()))
    body += at(-610, 1470, planter + orange_tree(), .9) + at(-602, 1760, basket_stack(3)) + at(-598, 1850, basket_stack(1)) + at(600, 2130, planter + orange_tree(), .9)
    body += "".join(at(x, y, contact_shadow(40, 14) + jar(colour), size) for x, y, colour, size in (
        (602, 1640, "#B9805A", 1.5), (590, 1730, "#8FB8C9", 1.2), (614, 1850, "#B9805A", 1.3), (-602, 2110, "#B9805A", 1.5)))
    return body


def _lamplight():
    body = fade(box(-WALL_END, WALL_FOOT, 2 * WALL_END, 90), (0, "#7A3E2A", .34), (1, "#7A3E2A", 0))
    body += fade(DECK, (0, "#96487A", .38), (.26, "#8A4660", .08), (.74, "#8A4660", .08), (1, "#96487A", .38), across=True)
    return body + "".join(glow(x, y, rx, rx * .56, "#FFEDB0", .55) for x, y, rx in ((0, 720, 260), (-325, 1400, 320), (275, 1400, 360), (0, 1700, 330)))


def painting(level):
    floor = clip(DECK, _floor(level) + _lamplight() + _rugs(level) + _furniture_shadows())
    return (_sky() + _canal() + floor + _wall(level) + _pillars_and_roof(level) + _hangings(level)
            + _railings(level) + _props(level))


def ground(level):
    return Picture(2 * layout.HALF_WIDTH, layout.HEIGHT, painting(level), origin=(layout.HALF_WIDTH, 0))


def door_wall(level):
    x, y, width, height = DOOR_WALL
    body = clip(EVERYTHING + DOORWAY, _wall(level) + _pillars_and_roof(level) + _hangings(level))
    return Picture(width, height, at(0, -WALL_FOOT, body), origin=(-x, height), pivot_at_origin=True)


def folding_screen(level):
    """Four leaves that stand behind the waiting places, about the middle of their feet."""
    style = STYLES[level]
    if level == 1:
        view = "".join(at(x, 30, bamboo(), .85) for x in (-110, -30, 60, 120))
    else:
        view = fill(oval(84, -140, 24), RED if level == 3 else "#FFD684") + fill("M-150,-20V-70Q-110,-130 -70,-70Q-30,-110 10,-56Q80,-110 150,-50V-20Z", "#9AD0B0" if level == 2 else "#F0A63C")
        view += at(-84, 14, plum_branch(), 1.05, 16) + at(34, 24, plum_branch(), .8, -8) + cloud_scroll(104, -100, 22, WHITE, 4)
    body = glow(0, -4, 175, 24, COCOA, .35, .6)
    for i, x in enumerate(range(-144, 144, 72)):
        a, b = (0, -12) if i % 2 == 0 else (-12, 0)
        d = f"M{x},{a - 16}V{a - 172}Q{x + 36},{-204} {x + 72},{b - 172}V{b - 16}Z"
        body += (fill(d, "#FFE08A" if level == 3 else CREAM) + clip(d, view + (fill(d, "#A0502A", .14) if i % 2 else ""))
                 + rod(d + f"M{x},{a}v-16M{x + 72},{b}v-16", style.timber, 6, 2.6, INK))
    return Picture(360, 230, body, origin=(180, 208), pivot_at_origin=True)
