"""What the food is cooked and served in. One ladder of materials runs through every station, so that a child can
read a level at a glance: clay and bamboo, celadon, blue and white, red lacquer, gold."""

from collections import namedtuple

from foods import bun, candy, pastry
from pen import *

Ware = namedtuple("Ware", "body trim inner")
WARES = {1: Ware("#E88F58", "#FFE2B0", "#FFF1D6"), 2: Ware("#8FD3AE", "#D3F2DA", "#E9FAE8"),
         3: Ware("#F7FAFF", "#4F86D6", "#FFFFFF"), 4: Ware("#E8483A", GOLD, "#FFE9C4"),
         5: Ware("#FFC93F", "#3FB98A", "#FFF3C4")}
BAMBOO = Ware("#EDC470", "#F8E0A0", "#FFF0C8")
BREWS = {1: "#A9CF55", 2: "#F2B53A", 3: "#DC6A32", 4: "#FF86A6", 5: "#9B7BE8"}
LEAVES = {1: "#5BAA4A", 2: "#86BE4C", 3: "#9C5430", 4: "#E85C84", 5: "#7F68D8"}


def motif(level, x, y, size):
    """The ornament that marks a level's ware."""
    if level == 1:
        return line(f"M{x - size},{y}q{size / 2},{-size * .6} {size},0t{size},0", "#FFE2B0", size * .26)
    if level == 2:
        return "".join(at(x, y + size * .6, fill(petal(size * 1.4, size * .5), "#3F9E74"), turn=t) for t in (-55, 0, 55))
    if level == 3:
        return blossom(x, y, size * .85, "#4F86D6", WHITE) + at(x, y, mirrored(fill(oval(size * 1.35, 0, size * .2), "#4F86D6")))
    if level == 4:
        return cloud_scroll(x - size * .15, y, size * 1.25, GOLD, size * .22)
    return (blossom(x, y, size, "#FFEBA8", GOLD, size * .13, "#D98A1F") + flat(oval(x, y, size * .45), RED, size * .15)
            + fill(oval(x - size * .15, y - size * .15, size * .13), WHITE))


def steamer(level, on_stove=True):
    """An open basket, 180 wide, whose floor is 52 above the origin."""
    ware = BAMBOO if level == 1 else WARES[level]
    body = ""
    if on_stove:
        body += contact_shadow(112, 50, 2) + solid(drum(-12, -2, 94, 40), "#77707F") + flat(oval(0, -12, 94, 40), "#A39CAB")
    if level >= 3:
        body += mirrored(rod("M84,-48C108,-56 108,-24 84,-24", ware.trim, 6, 3))
    if level == 1:
        marks = "".join(line(f"M{x},-50V40", shade(ware.body, 1.2), 2) for x in range(-72, 80, 16))
    else:
        marks = "".join(motif(level, x, y, 10) for x, y in ((-58, -6), (0, 4), (58, -6)))
    marks += line(hoop(-15, 86, 38), COCOA, 12, .55) + line(hoop(-14, 86, 38), ware.trim, 8) + fill(box(-74, -50, 9, 80), WHITE, .3)
    body += solid(drum(-54, -12, 86, 38), ware.body, marks, 7)
    slats = "".join(line(f"M-80,{y}H80", "#D9AE62", 2) for y in range(-72, -10, 9))
    liner = (flat(scallop(0, -46, 52, 19, 12, 1.18), "#FFFDF4", 2, "#D9B77A") if level == 1 else
             at(0, -46, "".join(leaf(0, 0, 60, turn, "#8FD072", 2.4, "#4F9A4C") for turn in range(30, 390, 60)), (1.08, .42)))
    well = oval(0, -56, 77, 32)
    body += (flat(oval(0, -56, 89, 40), ware.trim) + fill(well, shade(ware.inner, 2))
             + clip(well, fill(oval(0, -45, 77, 32), "#F8DFA4") + clip(oval(0, -45, 77, 32), slats) + liner) + line(well, COCOA, 2.4))
    if level == 5:
        body += mirrored(tassel(100, -30, 38)) + sparkle(-66, -24, 10)
    return body


def plate(level):
    """A dish, 190 wide, whose middle is 26 above the origin."""
    ware = WARES[level]
    foot = solid("M-26,-14L-42,14Q0,34 42,14L26,-14Z", ware.body, line("M-42,11Q0,30 42,11", ware.trim, 7)) if level >= 3 else ""

    def rim(y):
        return oval(0, y, 90, 40) if level in (1, 3) else scallop(0, y, 86, 38, {2: 8, 4: 12, 5: 16}[level], 1.15)

    dots = "" if level == 1 else "".join(fill(oval(x, y - 26, 4, 2.6), ware.trim) for x, y in around(16, 78, 34))
    body = (foot + flat(rim(-19), shade(ware.trim if level == 3 else ware.body, 1.3)) + solid(rim(-26), ware.body, dots, 3)
            + flat(oval(0, -25, 66, 27), ware.inner, 3, ware.trim if level > 2 else shade(ware.body)))
    return body + (mirrored(tassel(82, -8, 34)) if level == 5 else "")


def pastry_pile(level):
    return "".join(at(x, y, pastry(level), .76) for x, y in ((0, -48), (-36, -16), (36, -14)))


def candy_stand(level):
    """A pot with a straw head for the sticks, 100 tall."""
    ware = WARES[level]
    straw = "".join(line(f"M{x},-100Q{x * 1.3},-70 {x},-50", "#D9A646", 2) for x in range(-40, 44, 9))
    jar = "M-44,-56C-74,-34 -60,6 -34,12Q0,22 34,12C60,6 74,-34 44,-56Z"
    body = contact_shadow(80, 32, 8)
    if level >= 3:
        body += mirrored(rod("M54,-44C84,-52 82,-14 56,-14", ware.trim, 6, 3))
    body += (solid(jar, ware.body, motif(level, 0, -12, 16) + line("M-50,4Q0,26 50,4", ware.trim, 7), 8) + gloss(-42, -24, 10, 4, -80, .6)
             + flat(oval(0, -54, 52, 18), ware.trim) + solid("M-42,-54C-50,-98 50,-98 42,-54Q0,-36 -42,-54Z", "#F5D27A", straw))
    return body + (mirrored(tassel(74, -22, 36)) if level == 5 else "")


def candy_fan(level):
    """The sticks on show, about the stand's origin."""
    fan = ((-50, -26), (50, 26), (-25, -13), (25, 13), (0, 0)) if level in (2, 3, 4) else ((-36, -20), (36, 20), (0, 0))
    return "".join(at(x, -66 + abs(x) * .2, candy(level), .92 if len(fan) > 3 else 1, turn) for turn, x in fan)


# Tea. The cup and what goes into it share one frame, about the middle of the cup, 100 wide.

CUP_MOUTH = oval(0, -14, 31, 13.5)


def cup(level):
    ware = WARES[level]
    saucer = oval(0, 25, 45, 16) if level < 4 else scallop(0, 25, 42, 15, 10, 1.17)
    body = solid(saucer, ware.trim if level != 3 else ware.body, line(oval(0, 24, 35, 11), ware.body if level != 3 else ware.trim, 2.2), 3, 2.5)
    if level >= 3:
        body += rod("M32,-6C49,-11 47,15 26,16", ware.trim, 4, 2.2)
    return (body + cup_front(level) + flat(oval(0, -14, 36, 17), ware.trim, 2.5)
            + fade(CUP_MOUTH, (0, shade(ware.inner, 1.6)), (1, ware.inner)) + line(CUP_MOUTH, COCOA, 1.4))


def cup_front(level):
    """The near wall, which hides the foot of the leaves."""
    ware = WARES[level]
    wall = "M-36,-14C-36,12 -26,30 0,30C26,30 36,12 36,-14A36,17 0 0 1 -36,-14Z"
    return solid(wall, ware.body, motif(level, 0, 16, 9), 5, 2.5) + gloss(-25, 9, 6, 2.2, 62, .7)


def cup_leaves(level):
    sprigs = "".join(leaf(x, -5, 24, t, LEAVES[level], 1.8) for x, t in ((-5, -52), (5, 52), (0, 0)))
    return sprigs + (blossom(0, -11, 8, WHITE if level == 2 else GOLD, "#F0902A", 1.5) if level in (2, 4, 5) else "")


def cup_brew(level):
    brew = BREWS[level]
    surface = clip(CUP_MOUTH, fill(CUP_MOUTH, shade(brew, 1.3)) + fill(oval(0, -11.5, 30, 12.5), brew) + gloss(-14, -15, 8, 2.2, -12, .7))
    floating = (leaf(2, -9, 17, 66, "#4E9F45", 1.4) if level == 1
                else at(8, -12, blossom(0, 0, 7 + level, WHITE if level < 5 else GOLD, "#F0902A", 1.4), (1, .66)))
    wisps = "".join(line(d, "#C9A58C", 6.4) + line(d, WHITE, 3.8) for d in ("M-11,-25q-6,-5 0,-10t0,-10", "M8,-28q-5,-4 0,-8t0,-8"))
    return surface + line(CUP_MOUTH, COCOA, 1.4) + floating + wisps + (sparkle(33, -36, 8, GOLD) if level == 5 else "")


def tea(level):
    return cup(level) + cup_brew(level)


def leaf_bowl(level):
    ware = WARES[level]
    heap = "".join(leaf(x, y, 34, t, light(LEAVES[level], k)) for x, y, t, k in (
        (-8, -62, -24, .2), (8, -62, 30, .05), (-22, -50, -56, 0), (22, -50, 58, .2), (0, -48, 0, .3),
        (-22, -36, -66, .25), (22, -36, 68, 0), (-6, -32, -30, .05), (6, -32, 36, .2)))
    if level in (2, 4, 5):
        heap += "".join(blossom(x, y, 10, WHITE if level == 2 else GOLD, "#F0902A", 2) for x, y in ((-24, -58), (22, -48), (4, -76)))
    wall = "M-66,-44C-64,-4 -40,16 0,16C40,16 64,-4 66,-44A66,24 0 0 1 -66,-44Z"
    feet = mirrored(solid(oval(36, 12, 12, 10), ware.trim, depth=3)) if level >= 3 else ""
    return (contact_shadow(76, 28, 10) + feet + flat(oval(0, -44, 66, 26), ware.trim) + fill(oval(0, -44, 57, 20), shade(LEAVES[level], 2.4))
            + heap + solid(wall, ware.body, motif(level, 0, -1, 12) + line(hoop(-41, 66, 24), ware.trim, 8), 7) + gloss(-46, -12, 9, 3, 52, .6))


def teapot(level):
    ware = WARES[level]
    grip = ware.trim if level > 2 else "#E2B565"
    handle = rod("M-36,-84C-48,-152 48,-152 36,-84" if level % 2 else "M50,-70C102,-88 98,-10 48,-14", grip, 8)
    spout = solid("M-48,-14C-82,-18 -74,-56 -94,-76Q-84,-86 -72,-78C-64,-66 -64,-56 -48,-56Z", ware.body, line("M-96,-72L-72,-82", ware.trim, 10), 4)
    belly = "M-32,-86C-76,-70 -72,2 -34,12Q0,22 34,12C72,2 76,-70 32,-86Z"
    marks = motif(level, 0, -30, 19) + line("M-56,0Q0,26 56,0", ware.trim, 7)
    lid = solid("M-36,-84C-30,-108 30,-108 36,-84Q0,-66 -36,-84Z", ware.trim if level > 2 else ware.body, depth=4)
    knob = solid(oval(0, -105, 9), RED if level == 5 else ware.body, depth=3, width=3)
    drop = solid("M-92,-66C-84,-52 -82,-40 -92,-40C-102,-40 -100,-52 -92,-66Z", WATER, depth=2, width=2.6)
    return (contact_shadow(80, 30, 10) + handle + spout + solid(belly, ware.body, marks, 9) + gloss(-36, -56, 13, 5, -58, .7) + lid + knob
            + drop + steam(-84, -88, 36) + (tassel(58, -62, 42) + sparkle(-20, -92, 9) if level == 5 else ""))


# The grill is round, because its spit lies aslant. The spit's ends are this far from its middle.

SPIT_REACH = (78, 51)
SPIT_HEIGHT = 92


def _fork(level, x, y, foot):
    return rod(f"M{x},{foot}V{y + 8}M{x - 9},{y - 9}Q{x - 9},{y + 8} {x},{y + 8}Q{x + 9},{y + 8} {x + 9},{y - 9}",
               "#9A93A3" if level < 4 else GOLD, 5, 3)


def grill(level):
    ware = WARES[level]
    feet = mirrored(solid("M52,-4Q84,6 76,30Q62,38 56,28Q54,14 36,12Z", ware.trim if level > 2 else shade(ware.body), depth=4))
    rings = mirrored(rod(oval(108, -34, 11, 14), ware.trim, 4, 3)) if level >= 3 else ""
    marks = "".join(motif(level, x, y, 11) for x, y in ((-56, 0), (0, 12), (56, 0)))
    bowl = solid("M-106,-58C-106,4 -60,30 0,30C60,30 106,4 106,-58Z", ware.body, marks, 8)
    pit = oval(0, -58, 92, 42)
    coals = "".join(at(x, y - 56, solid(box(-15, -11, 30, 22, 9), "#7A4A42" if i % 3 else "#C8502E", glow(0, 12, 20, 13, "#FF9A2B", .9), 3, 2, "#8A2E1C"), turn=i * 47 % 50 - 25)
                    for i, (x, y) in enumerate(sorted(around(11, 70, 30) + around(5, 30, 12), key=lambda p: p[1])))
    embers = fill(pit, "#E85A28") + clip(pit, glow(0, -54, 90, 44, "#FFD84A", 1, .3) + coals) + line(pit, COCOA, 2.6)
    return (contact_shadow(124, 42, 16) + feet + rings + bowl + flat(oval(0, -58, 107, 52), ware.trim) + embers
            + _fork(level, -SPIT_REACH[0], -SPIT_HEIGHT - SPIT_REACH[1], -92) + (mirrored(tassel(110, -18, 38)) if level == 5 else ""))


def grill_front(level):
    return _fork(level, SPIT_REACH[0], -SPIT_HEIGHT + SPIT_REACH[1], -12)


def abacus(level):
    """About the middle of its foot; 136 wide."""
    frame, beads = {1: (WOOD, ["#A9633A", "#E9B470"]), 2: ("#A9503A", [JADE, "#F7E7B8"]),
                    3: (GOLD, [RED, JADE, "#58A8E8", BLOSSOM, "#A583E8"])}[level]
    body = mirrored(solid(box(34, -10, 24, 16, 6), shade(frame), depth=3)) + solid(box(-66, -92, 132, 88, 13), frame, depth=4)
    body += flat(box(-55, -81, 110, 66, 5), CREAM, 2.4) + rod("M-54,-60H54", frame, 4, 1.8)
    for i, x in enumerate(range(-42, 43, 21)):
        body += line(f"M{x},-80V-16", DARK_WOOD, 2.4)
        for y in (-72, -50 if i % 2 else -42, -32, -22):
            body += flat(oval(x, y, 9, 5.4), beads[i % len(beads)], 2) + gloss(x - 3, y - 1.6, 2.8, 1.2, 0)
    if level > 1:
        body += mirrored(flat(oval(60, -86, 4.5), GOLD if level == 2 else RED, 2) + flat(oval(60, -10, 4.5), GOLD if level == 2 else RED, 2))
    return body + (blossom(0, -93, 13, RED, GOLD, 2.4) if level == 3 else "")


def laden_tray(level):
    """A tray with as many foods as it has room for, about its middle; 190 wide."""
    body, trim, inner = {1: (WOOD, "#EDBC78", "#5C92D2"), 2: ("#B05A3C", "#D99A5A", JADE), 3: ("#DC4034", GOLD, "#B52C2C")}[level]
    dishes = {"bun": at(0, 0, bun(1), .74), "tea": at(0, -22, tea(2), .74), "cake": at(0, -4, pastry(3), .66),
              "tart": at(0, -4, pastry(1), .66), "peach": at(0, 0, bun(3), .7)}
    places = {1: (("bun", -34, 26), ("tea", 36, 28)),
              2: (("bun", -26, 2), ("tea", 34, 2), ("cake", -36, 46), ("tart", 32, 48)),
              3: (("bun", -48, 8), ("peach", 0, -4), ("tea", 50, 10), ("cake", -32, 50), ("tart", 32, 50))}[level]
    return (flat(oval(0, 30, 95, 52), shade(body)) + solid(oval(0, 20, 95, 52), trim, depth=3) + flat(oval(0, 21, 83, 42), inner, 2.4)
            + "".join(at(x, y, dishes[name]) for name, x, y in places))


def dirty_dishes():
    """About its middle; 190 wide."""
    smear = line("M-62,26q14,12 34,10M40,34q14,-2 22,-10", "#C9803E", 7, .8)
    crumbs = "".join(flat(oval(x, y, r), "#E9B05C", 2.6) for x, y, r in ((-74, 58, 5), (70, 56, 6), (84, 44, 4)))
    bowl = (solid("M-48,-14C-46,18 -28,30 0,30C28,30 46,18 48,-14Z", "#F7FAFF", motif(3, 0, 16, 9) + line("M-26,-2v14M-16,0v8", "#C9803E", 6), 6, 5)
            + flat(oval(0, -14, 48, 19), "#EFE2CC", 5) + fill(scallop(4, -11, 22, 7, 5, 1.4), "#C9803E"))
    sticks = rod("M-6,-12L60,-58", RED, 5, 3.6) + rod("M2,-8L74,-44", RED, 5, 3.6)
    return (flat(oval(0, 34, 84, 30), "#B9CBE6", 5) + solid(oval(3, 22, 84, 30), "#F7FAFF", line(oval(3, 22, 72, 23), "#4F86D6", 3) + smear, 4, 5)
            + at(-4, -4, bowl + sticks, turn=-8) + crumbs)
