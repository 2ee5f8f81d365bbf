"""The five foods at their five levels. Each is drawn about the middle of its base, unless it says otherwise."""

from pen import *

RAW, READY, BURNT = "raw", "ready", "burnt"
CHAR = "#5E4640"


def face(y, state, spread=14, eye=COCOA, mouth=True):
    """Food dozes while it cooks, beams when it is ready and sees stars when it burns."""
    if state == BURNT:
        eyes = mirrored(line(f"M{spread - 4},{y - 4}l8,8m0,-8l-8,8", CREAM, 3))
        return eyes + (line(f"M-7,{y + 11}q3.5,-4 7,0t7,0", CREAM, 2.4) if mouth else "")
    if state == RAW:
        return mirrored(line(f"M{spread - 4},{y}q4,4 8,0", mix(eye, CREAM, .25), 2.4))
    eyes = "".join(fill(oval(x, y, 3.5, 4.2), eye) + fill(oval(x - 1, y - 1.5, 1.3), WHITE if eye == COCOA else COCOA)
                   for x in (-spread, spread))
    cheeks = mirrored(glow(spread + 11, y + 7, 9, 6.5, "#FF7D8F", .8, .3))
    return cheeks + eyes + (flat(f"M-4.5,{y + 4}q4.5,9 9,0Z", "#F0685F", 1.8) if mouth else "")


# Buns

BUN = "M-42,-20C-43,-48 -22,-64 0,-64C22,-64 43,-48 42,-20C41,0 20,4 0,4C-20,4 -41,0 -42,-20Z"
PLEATED = ("M-42,-20C-43,-44 -24,-56 -12,-62C-15,-72 -6,-73 -4,-69C-2,-76 5,-75 6,-69C11,-73 17,-69 12,-62"
           "C24,-56 43,-44 42,-20C41,0 20,4 0,4C-20,4 -41,0 -42,-20Z")
PEACH = "M-42,-22C-43,-50 -14,-56 3,-76C14,-58 43,-50 42,-22C41,0 20,4 0,4C-20,4 -41,0 -42,-22Z"


def bun(level, state=READY):
    def cooked(colour):
        return {RAW: mix(colour, "#F6EEE0", .5), READY: colour, BURNT: mix(colour, CHAR, .86)}[state]

    shine = gloss(-24, -43, 8, 4, -48) if state == READY else ""
    if level <= 2:
        dough = cooked("#FFF6E2" if level == 1 else "#BFE58E")
        pleats = mirrored(line("M9,-60Q22,-53 27,-42M3,-59Q9,-50 10,-41", shade(dough, 2), 2.6))
        body = solid(PLEATED, dough, pleats) + shine + face(-24, state)
        if level == 2:
            body += "".join(flat(oval(x, y, 5.5), cooked("#FF9838"), 2.2) for x, y in ((0, -72), (-6, -65), (6, -65)))
    elif level == 3:
        blush = glow(4, -66, 46, 48, cooked("#FF6F96"), 1, .25) + line("M3,-74Q-10,-58 -8,-42", cooked("#E8557F"), 2.4)
        body = (solid(PEACH, cooked("#FFF3E4"), blush) + shine + face(-26, state)
                + mirrored(leaf(3, 1, 36, 76, cooked("#62C46E"))))
    elif level == 4:
        pink = cooked("#FFC2CB")
        ears = mirrored(solid("M14,-58Q28,-78 40,-66Q43,-54 34,-44Z", cooked("#FF93A8"), depth=3))
        snout = flat(oval(0, -21, 12, 9), cooked("#FF8FA6"), 2.4) + mirrored(fill(oval(4.5, -21, 1.8, 3), COCOA))
        body = ears + solid(BUN, pink) + shine + face(-32, state, 17, mouth=False) + snout
    else:
        dark = cooked("#6A4A44")
        patches = mirrored(at(17, -30, fill(oval(0, 0, 9.5, 12), dark), turn=-28))
        nose = fill(oval(0, -21, 4.5, 3.2), dark) + line("M-6,-15q3,4 6,-1q3,5 6,1", dark, 2)
        body = (mirrored(solid(oval(29, -56, 13), dark, depth=3)) + solid(BUN, cooked("#FFFDF6"), patches)
                + face(-31, state, 16, WHITE, mouth=False) + nose)
    if state == BURNT:
        body += steam(-22, -64, 26, "#8D8088") + steam(24, -66, 22, "#8D8088")
    return at(0, 0, body, (.9, .8)) if state == RAW else body


def bun_flower(state=READY):
    """The blossom behind the finest bun's ear, in the bun's own coordinates."""
    petals, heart = {RAW: ("#F6CFD6", CREAM), READY: ("#FF7FA0", GOLD), BURNT: ("#80605E", CHAR)}[state]
    flower = leaf(22, -56, 22, 95, mix(JADE, petals, .1 if state == READY else .7), 2.2) + blossom(20, -58, 13, petals, heart, 2.2)
    return at(0, 0, flower, (.9, .8)) if state == RAW else flower


# Pastries

def _moulded(rx, height, lobes, bulge, side, top, marks, filling=None):
    """A cake turned out of a fluted mould."""
    ry = rx * .56
    layers = [scallop(0, -y - ry * .4, rx, ry, lobes, bulge) for y in range(0, height + 1, 2)]
    body = "".join(line(d, COCOA, OUTLINE * 2) for d in layers)
    for i, d in enumerate(layers):
        t = i / len(layers)
        colour = filling if filling and .36 < t < .62 else mix(shade(side, .8), side, t)
        body += fade(d, (.3, colour), (1, shade(colour, .7)), across=True)
    crown = -height - ry * .4
    body += "".join(line(f"M{x},{crown + y}v{height - 1}", shade(side, 2), 1.8, .6)
                    for x, y in around(lobes, rx, ry, -90 + 180 / lobes) if y > 0)
    return (body + solid(layers[-1], top, at(0, crown, marks, (1, .58)), 3, 2, shade(side, 2.4))
            + gloss(-rx * .55, crown - ry * .42, rx * .2, 2.6, -22, .7))


def pastry(level):
    if level == 1:
        custard = (flat(oval(0, 0, 32), "#FFD23F", 3, "#C97A2C") + glow(9, 4, 17, 15, "#D9781E", .75)
                   + glow(-12, 12, 9, 8, "#D9781E", .6) + gloss(-12, -14, 10, 5, -20))
        return _moulded(41, 18, 14, 1.14, "#E9AA5B", "#F7CE8B", custard)
    if level == 2:
        stamp = line(oval(0, 0, 32), "#A85820", 3) + blossom(0, 0, 23, "#F8C46A", "#A85820", 3.4, "#A85820")
        return _moulded(41, 28, 12, 1.2, "#E5A24E", "#DE8C34", stamp)
    if level == 3:
        veins = "".join(line(f"M{x * .4},{y * .4}L{x},{y}", "#F06C92", 3.4) for x, y in around(5, 30))
        heart = flat(oval(0, 0, 11), GOLD, 2.6, "#C96A4A") + "".join(fill(oval(x, y, 3), WHITE) for x, y in around(5, 20, start=90))
        return _moulded(31, 28, 5, 1.85, "#FF9DB4", "#FFC0D0", glow(0, 0, 34, 34, WHITE, .8) + veins + heart, CREAM)
    if level == 4:
        beads = "".join(fill(oval(x, y, 3.6), WHITE) for x, y in around(12, 37))
        return (_moulded(43, 20, 10, 1.22, "#8FD17A", "#B7E69B", beads, CREAM)
                + at(0, -31, _moulded(27, 18, 8, 1.28, "#FF9DB4", "#FFD3DD", "", CREAM))
                + leaf(3, -64, 20, 70) + solid(oval(0, -68, 10), RED, depth=3, width=3) + gloss(-3, -72, 3.4, 2))

    def layered(turn, length, colour):
        flakes = "".join(line(petal(length * k, length * .5 * k), WHITE, 2, .75) for k in (.78, .55))
        blade = petal(length, length * .52)
        return at(0, 2, fade(blade, (0, colour), (1, "#FFF1D8")) + flakes + line(blade, COCOA, 3), turn=turn)

    back = "".join(layered(t, 76, "#FF6F9C") for t in (-24, 24, 0))
    yolk = solid(oval(0, -46, 17), GOLD, "".join(fill(oval(x, y - 48, 1.7), "#E8802F") for x, y in around(6, 8)), 4, 3)
    front = "".join(layered(t, n, "#FF86AB") for t, n in ((-48, 66), (48, 66), (-74, 54), (74, 54), (0, 40)))
    return mirrored(leaf(0, 2, 56, 92, "#6CCB7A", 3)) + back + yolk + front + sparkle(42, -66, 10, GOLD)


# Candied fruit, upright, about the foot of its stick; about 140 tall

def _glazed(d, colour, marks=""):
    return solid(d, colour, marks, 4.5, 3.2) + gloss(-7, -7, 6, 3.4, -42, .9) + fill(oval(8, 8, 1.8), WHITE, .7)


def _haw(colour="#EE3B36", seeds=False):
    sesame = "".join(gloss(x, y, 2.4, 1.3, x * 20, .95) for x, y in ((5, -7), (10, 1), (-2, 5), (-10, 5))) if seeds else ""
    return _glazed(oval(0, 0, 19, 17), colour, sesame)


def _strawberry():
    seeds = "".join(fill(oval(x, y, 1.2, 1.9), "#FFE9A0") for x, y in ((0, -10), (7, -2), (-2, 0), (-11, 6), (3, 8), (13, 7)))
    berry = _glazed("M0,-21C11,-20 23,-2 21,8C19,19 -19,19 -21,8C-23,-2 -11,-20 0,-21Z", "#FF4558", seeds)
    return berry + mirrored(leaf(0, 15, 17, 96, "#58C065", 2.2))


def _citrus(rind, flesh):
    spokes = "".join(line(f"M0,0L{x},{y}", CREAM, 1.8) for x, y in around(8, 14, 12))
    return _glazed(oval(0, 0, 21, 17), rind, flat(oval(0, 0, 15, 12), flesh, 2, CREAM) + spokes)


def _sugar_butterfly():
    upper = solid("M2,0C8,-30 40,-40 42,-20C43,-6 26,3 2,2Z", "#FFB62E",
                  line("M8,-3C16,-22 34,-28 34,-18C33,-10 22,-9 22,-15", "#FFF0B0", 2.8), 4, 3.2)
    lower = solid("M2,2C24,0 36,10 30,21C22,31 6,20 2,2Z", "#FF9A2B", fill(oval(20, 14, 4), "#FFF0B0"), 4, 3.2)
    feeler = line("M1,-14Q3,-28 10,-30", COCOA, 2.4)
    return mirrored(lower + upper + feeler) + solid(oval(0, 0, 6, 17), "#F0702A", depth=2, width=3) + sparkle(-30, -26, 8)


def candy(level):
    pieces = {
        1: [(-48, _haw()), (-79, _haw()), (-110, _haw())],
        2: [(y, _haw(colour, True)) for y, colour in ((-38, "#EE3B36"), (-65, "#FF9A2B"), (-92, "#EE3B36"), (-119, "#FF9A2B"))],
        3: [(y, _strawberry()) for y in (-116, -82, -48)],
        4: [(-120, _strawberry()), (-90, _citrus("#FF9A2B", "#FFB84A")), (-63, _citrus("#6CC04A", "#A6DE63")), (-37, _haw("#A566D6"))],
        5: [(-38, _citrus("#FF9A2B", "#FFB84A")), (-66, _strawberry()), (-108, _sugar_butterfly())],
    }[level]
    stick = rod(f"M0,0V{-134 if level < 3 else -100}", "#F2D193", 4.5, 2.8)
    bow = at(0, -16, mirrored(flat("M0,0L14,-7Q18,0 14,7Z", GOLD if level == 4 else BLOSSOM, 2.4))) if level >= 4 else ""
    return stick + bow + "".join(at(0, y, piece) for y, piece in pieces)


# Grilled food, lying along x, about its middle

def _seared(xs, height, colour="#7A3418"):
    return "".join(line(f"M{x + 4},{-height}l-8,{height * 1.6}", colour, 4, .7) for x in xs)


def roast(level):
    stick = rod("M-70,0H76", "#F2D193", 5, 2.8)
    if level == 1:
        def link(side):
            mustard = line("M-17,0q4,-13 8.5,0t8.5,0t8.5,0t8.5,0", GOLD, 4.5)
            knot = flat(f"M{side * 26},0l{side * 11},-8v16Z", "#B84424", 3)
            return at(side * 28, 0, knot + solid(box(-29, -21, 58, 42, 21), "#D4542E", _seared((-12, 10), 16) + mustard) + gloss(-12, -13, 8, 3, -14))
        return stick + link(-1) + link(1)
    if level == 2:
        kernels = "".join(flat(box(x, y, 12, 11, 4), "#E39A2B" if (x * 3 + y) % 7 == 0 else "#FFD84A", 1.6, "#DB9420")
                          for x in range(-62, 44, 12) for y in range(-27, 27, 11))
        husks = leaf(46, 2, 46, -48, "#74C65E", 3) + leaf(46, -2, 46, -132, "#74C65E", 3)
        return stick + solid("M-60,0C-60,-22 -20,-26 20,-25C52,-24 52,24 20,25C-20,26 -60,22 -60,0Z", GOLD, kernels) + husks + gloss(-30, -14, 12, 3, -8)
    if level == 3:
        def meat(x):
            return at(x, 0, solid(box(-16, -23, 32, 46, 11), "#BE6634", _seared((-5, 7), 15)) + gloss(-7, -14, 5, 2.6), turn=x / 5)

        def pepper(x, colour):
            return solid(box(x - 8, -26, 16, 52, 8), colour, depth=4) + gloss(x - 2, -14, 6, 2, 90)
        return stick + pepper(-24, "#5FBF55") + pepper(20, "#FFC53D") + meat(-46) + meat(-2) + meat(42)
    if level == 4:
        fins = solid("M32,0L60,-25Q52,0 60,25Z", "#E0863A", depth=4) + solid("M-22,-24Q0,-44 20,-16Z", "#E0863A", depth=3)
        marks = glow(-10, 24, 56, 20, CREAM, .9) + _seared((-12, 3, 18), 15) + line("M-32,-22Q-20,0 -32,22", COCOA, 2.6)
        eye = flat(oval(-44, -6, 5.5), WHITE, 2) + fill(oval(-44, -6, 2.6), COCOA)
        return (stick + fins + solid("M-64,2C-46,-38 14,-34 42,0C14,34 -44,36 -64,2Z", "#F2AC4C", marks) + eye
                + gloss(-8, -20, 12, 2.6, 4) + at(6, 22, _citrus("#FFD83A", "#FFEC8A"), .7))
    bone = rod("M26,-12L50,-30", CREAM, 7, 3) + flat(scallop(53, -32, 6, 6, 3, 2.2), WHITE, 3)
    skin = glow(-14, -18, 40, 22, "#FFD070", .9) + "".join(gloss(x, y, 2.4, 1.3, x * 9) for x, y in ((-30, -8), (-18, -22), (-4, -14), (-38, 4)))
    return (stick + "".join(leaf(x, 22, 32, t, "#74C65E", 3) for x, t in ((-24, -112), (14, 112), (-6, 170)))
            + at(-12, -8, bone) + solid("M-56,4C-58,-42 22,-44 40,-4C48,34 -52,44 -56,4Z", "#DE7F2E", skin) + bone
            + solid("M-8,8C-10,-14 18,-20 33,-17C36,0 26,26 6,24C-2,22 -7,16 -8,8Z", "#D06C26", gloss(8, -4, 8, 3), 5, 3)
            + line("M-44,4q6,18 24,10", COCOA, 2.8) + gloss(-32, -20, 11, 4, -30) + sparkle(-52, -34, 10, GOLD))
