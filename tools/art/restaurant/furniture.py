"""The furniture and trays at their three levels: plain wood, then rosewood and jade, then lacquer and gold.

Each builder takes a level and a skin to paint its panels on, and returns a mesh that stands on its origin.
"""

from collections import namedtuple

import layout
from mesh import ball, board, decal, join, lathe, post, rail, slab
from pen import *

Finish = namedtuple("Finish", "frame top trim cloth pattern")
FINISHES = {1: Finish("#A8663A", "#F8D698", "#7E4C2E", "#5C92D2", CREAM),
            2: Finish("#B05A3C", "#F7E6C2", "#D99A5A", "#4FB78B", "#E4F7DA"),
            3: Finish("#DC4034", "#FFEFCB", GOLD, "#E8503F", "#FFD668")}
TEXELS = 130  # to a world unit


def _inset(rect, by):
    left, near, right, far = rect
    return (left + by, near + by, right - by, far - by)


def _size(rect):
    return round((rect[2] - rect[0]) * TEXELS), round((rect[3] - rect[1]) * TEXELS)


def _grain(w, h, colour):
    seams = "".join(line(f"M{-w},{y}H{w}", shade(colour, 1.1), 2) for y in range(-h // 2 + 27, h // 2, 27))
    streaks = "".join(line(f"M{(y * 53) % w - w / 2},{y}q18,-3 40,0", light(colour, .4), 2) for y in range(-h // 2 + 12, h // 2, 13))
    return seams + streaks


def _inlaid_top(level, w, h):
    """Planks at first; later a pale stone slab set in the frame."""
    finish = FINISHES[level]
    if level == 1:
        return _grain(w, h, finish.top)
    return (line(box(-w / 2, -h / 2, w, h, 14), finish.frame, 20)
            + line(box(-w / 2 + 11, -h / 2 + 11, w - 22, h - 22, 9), finish.trim, 4))


def _cloth_band(finish, w, h):
    """A length of the finish's cloth, with its woven pattern."""
    body = fill(box(-w / 2, -h / 2, w, h), finish.cloth)
    body += "".join(line(f"M{-w / 2},{y}H{w / 2}", finish.pattern, 2.4, dash="7 6") for y in (-h / 2 + 6, h / 2 - 6))
    count = max(1, round(w / 46))
    for i in range(count):
        x = w * ((i + .5) / count - .5)
        body += blossom(x, 0, min(14, h / 7), finish.pattern, finish.cloth) + "".join(fill(oval(x + 20, y, 2.6), finish.pattern) for y in (-h / 4, h / 4))
    return body


def _doors(level, w, h, count):
    """A cabinet's front."""
    finish, body, each = FINISHES[level], "", w / count
    for i in range(count):
        door = box(-each / 2 + 5, -h / 2 + 7, each - 10, h - 14, 7)
        if level == 1:
            marks = "".join(line(f"M{x},{-h}V{h}", shade("#EDBC78"), 2) for x in range(-60, 60, 12))
            leaf_of_door = fill(door, "#EDBC78") + clip(door, marks) + line(door, finish.trim, 3)
        elif level == 2:
            lattice = "".join(line(f"M{x - 40},-40l80,80m0,-80l-80,80", "#3E9A74", 2) for x in range(-84, 90, 14))
            leaf_of_door = fill(door, "#79CBA2") + clip(door, lattice) + line(door, finish.trim, 3.4) + blossom(0, 0, 12, CREAM, GOLD, 1.6)
        else:
            ornament = cloud_scroll(-2, 1, 18, GOLD, 3) if i % 2 else blossom(0, 0, 16, GOLD, RED) + line(oval(0, 0, 21), GOLD, 2)
            leaf_of_door = flat(door, "#B52C2C", 3.4, GOLD) + ornament
        body += at((i + .5) * each - w / 2, 0, leaf_of_door)
    return body


def _cabinet(level, skin, rect, height, doors, top_marks=""):
    finish = FINISHES[level]
    left, near, right, _ = body = _inset(rect, .06)
    w, h = _size(rect)
    top = skin.panel(w, h, finish.top, _inlaid_top(level, w, h) + top_marks)
    mesh = (slab(_inset(rect, .03), 0, .07, shade(finish.trim, .6)) + slab(body, .07, height - .08, finish.frame, .04, .01, steps=1)
            + slab(rect, height - .09, height, finish.trim if level == 3 else light(finish.frame, .12), .1, .025, top, 3))
    w, h = _size((left + .04, .07, right - .04, height - .1))
    mesh += decal(left + .04, right - .04, .07, height - .1, near - .006, skin.panel(w, h, finish.frame, _doors(level, w, h, doors)))
    return mesh.grounded(.3)


def _leg(level, x, z, height, colour):
    if level == 1:
        return lathe([(0, -.01), (.048, 0), (.062, height)], colour, 8).moved(x, 0, z)
    foot = FINISHES[level].trim
    profile = [(0, -.01), (.062, 0), (.066, .05), (.042, .1), (.085, height * .7), (.06, height)]
    return lathe(profile, [foot] * 3 + [colour] * 3, 8).moved(x, 0, z)


def _settee(level, skin):
    finish = FINISHES[level]
    left, near, right, far = layout.SETTEE
    cushion = {1: "#EE7A5C", 2: "#F590A8", 3: "#8A6CC8"}[level]
    mesh = slab(layout.SETTEE, layout.SEAT - .14, layout.SEAT - .07, finish.frame, .08)
    mesh += slab(_inset(layout.SETTEE, .03), layout.SEAT - .08, layout.SEAT, cushion, .16, .04)
    for x in (left + .03, right - .03):
        mesh += post(x, near + .06, 0, .22, .045, finish.frame, 6) + post(x, far, 0, .72, .042, finish.frame)
    mesh += rail(left - .1, right + .1, .72, far, .05, light(finish.frame, .15))
    mesh += join(post(x, far, .26, .72, .024, finish.top if level == 1 else finish.trim, 6) for x in (-.44, -.26, .26, .44))
    if level == 1:
        return mesh + board(-.11, .11, .28, .72, far - .02, .04, finish.top, .03, steps=1)
    medallion = skin.panel(80, 80, finish.trim, flat(oval(0, 0, 31), "#79CBA2" if level == 2 else "#B52C2C", 2) + blossom(0, 0, 22, CREAM if level == 2 else GOLD, RED))
    mesh += board(-.22, .22, .46, .9, far - .07, .06, finish.trim, .22, medallion, 4)
    return mesh + join(ball(.075, finish.trim, 8, 4).moved(x, .73, far) for x in (left - .1, right + .1))


def dining_table(level, skin):
    finish, top = FINISHES[level], layout.TABLE_TOP
    w, h = 280, 148
    rim = box(-w / 2, -h / 2, w, h, h / 2)
    surface = _grain(w, h, finish.top) if level == 1 else line(rim, finish.frame, 22) + line(box(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, h / 2), finish.trim, 4)
    doily = (flat(scallop(0, 0, 82, 46, 16, 1.14), finish.cloth, 2, shade(finish.cloth, 2)) + line(oval(0, 0, 72, 38), finish.pattern, 2.4, dash="6 6")
             + blossom(0, 0, 22, finish.pattern, finish.cloth) + mirrored(blossom(44, 0, 11, finish.pattern, finish.cloth)))
    face = skin.panel(w, h, finish.top, surface + doily)
    mesh = slab(layout.DINING_TOP, top - .11, top, finish.trim if level == 3 else light(finish.frame, .12), .42, .03, face, 6)
    mesh += slab(_inset(layout.DINING_TOP, .09), top - .22, top - .09, finish.frame, .3, .01, steps=3)
    mesh += join(_leg(level, x, z, top - .1, finish.frame) for x, z in ((-.5, -.24), (.5, -.24), (-.36, .26), (.36, .26)))
    if level == 3:
        tassel_profile = [(0, -.005), (.04, 0), (.016, .09), (.032, .115), (0, .16)]
        mesh += join(lathe(tassel_profile, [RED] * 3 + [GOLD] * 2, 6).moved(x, top - .28, -.42) for x in (-.24, 0, .24))
    return (mesh + _settee(level, skin)).grounded(.3)


def _lucky_cat(colour, skin):
    eyes = mirrored(line("M7,2q5,-7 10,0", COCOA, 2.6) + fill(oval(21, 9, 5, 3.4), BLOSSOM))
    face = skin.panel(192, 80, colour, at(48, -8, eyes + line("M-6,8q3,5 6,0q3,5 6,0", COCOA, 2) + fill(oval(-16, -20, 13, 10), "#FFA84A")))
    head = ball(.135, WHITE, 12, 6, face).moved(0, .29, -.02, scale=(1.15, .92, 1))
    ears = join(lathe([(.055, 0), (0, .1)], [colour, BLOSSOM], 6).moved(x, .36, 0, turn=(0, 0, -x * 260)) for x in (-.09, .09))
    return (ball(.135, colour, 10).moved(0, .11, 0) + head + ears + ball(.04, RED, 6, 3).moved(0, .14, -.135)
            + ball(.045, colour, 6, 4).moved(.18, .23, -.06, scale=(1, 1.6, 1)))


def counter(level, skin):
    mesh = _cabinet(level, skin, layout.COUNTER, layout.COUNTER_TOP, 5)
    if level > 1:
        mesh += _lucky_cat(WHITE if level == 2 else "#FFD866", skin).moved(-.2, layout.COUNTER_TOP, -.1)
    return mesh


def _middle(rect):
    return {"x": (rect[0] + rect[2]) / 2, "z": (rect[1] + rect[3]) / 2}


def _stove(level, skin):
    """A round brick stove with logs in its mouth."""
    finish, top = FINISHES[level], layout.KITCHEN_TOP
    brick, lid = {1: ("#C9785A", "#D9D2D6"), 2: ("#6DBBA6", "#F7E6C2"), 3: ("#4F8FC8", "#FFF3D6")}[level]
    bricks = "".join(fill(box(x + row % 2 * 18, -40 + row * 16, 33, 13.5, 4), light(brick, (x * 5 + row * 3) % 4 * .07))
                     for row in range(5) for x in range(-306, 300, 36))
    logs = "".join(flat(oval(x, y, 9), "#E2B070", 2) + line(oval(x, y, 4), "#B97A45", 1.6) for x, y in ((-11, 5), (11, 5), (0, -10)))
    mouth = "M-30,14V-8C-30,-38 30,-38 30,-8V14Z"
    hearth = fill(mouth, "#6A3026") + clip(mouth, logs) + line(mouth, GOLD if level == 3 else lid, 5)
    wall = skin.panel(490, 80, shade(brick, 1.6), bricks + at(122, 2, hearth))
    return (lathe([(.5, 0), (.55, .02), (.58, .22), (.56, top - .08)], WHITE, 20, wall)
            + lathe([(.56, top - .09), (.62, top - .07), (.62, top - .025), (.59, top), (.56, top), (0, top)],
                    [GOLD if level == 3 else shade(lid, .5)] * 4 + [lid] * 2, 20))


def kitchen_range(level, skin):
    """The worktop along the front of the kitchen, and the steamers' two stoves behind its left end."""
    stove = _stove(level, skin)
    tea_cloth = FINISHES[level]._replace(cloth={1: "#5C92D2", 2: "#F590A8", 3: "#8A6CC8"}[level])
    mat = at(_size(layout.WORKTOP)[0] * .205, -2, clip(box(-186, -56, 372, 112, 14), _cloth_band(tea_cloth, 372, 112)))
    return (_cabinet(level, skin, layout.WORKTOP, layout.KITCHEN_TOP, 9, mat)
            + join(stove.moved(**_middle(rect)) for rect in layout.STOVES).grounded(.3))


def sweet_tables(level, skin):
    """Two round tables under cloths, for the candied fruit and the pastries."""
    finish, top = FINISHES[level], layout.KITCHEN_TOP
    cloth = {1: finish.cloth, 2: "#F590A8", 3: "#8A6CC8"}[level]
    hem = "".join(fill(oval(x, 28, 15, 13), finish.pattern) + blossom(x + 15, -4, 8, finish.pattern, cloth) for x in range(-240, 241, 30))
    skirt = skin.panel(480, 50, cloth, hem)
    lace = flat(scallop(0, 0, 74, 74, 18, 1.12), CREAM, 2, shade(CREAM)) + "".join(fill(oval(x, y, 2.6), cloth) for x, y in around(18, 70))
    skirt_profile = [(.4, top - .32), (.62, top - .32), (.635, top - .29), (.61, top - .03)]
    table = (lathe(skirt_profile, WHITE, 24, skirt) + slab((-.62, -.62, .62, .62), top - .05, top, cloth, .62, .03, skin.panel(176, 176, cloth, lace), 6)
             + join(_leg(level, x, -.36, top - .2, finish.frame) for x in (-.33, .33)) + _leg(level, 0, .45, top - .2, finish.frame))
    return join(table.moved(**_middle(rect)) for rect in layout.SWEET_TABLES).grounded(.3)


def tray(level, skin):
    """Lies level, with its origin under its middle, and carries a covered dish and a cup."""
    finish = FINISHES[level]
    radius = .26 + .03 * level
    rim = finish.trim if level > 1 else finish.top
    mesh = lathe([(0, 0), (radius - .03, 0), (radius, .06), (radius - .03, .06), (radius - .05, .025), (0, .025)],
                 [finish.frame, finish.frame, rim, rim, finish.cloth, finish.cloth], 18)
    basket, lid = {1: ("#EDC470", "#F8E0A0"), 2: ("#8FD3AE", "#D3F2DA"), 3: (GOLD, "#FFE9A0")}[level]
    mesh += lathe([(.14, .025), (.145, .11), (.16, .115), (.15, .15), (.03, .2), (.035, .23), (0, .245)],
                  [basket, basket, lid, lid, lid, RED, RED], 12).moved(-.07, 0, 0)
    return mesh + lathe([(.035, .025), (.062, .11), (.05, .11), (0, .1)], [WHITE, WHITE, "#A9CF55", "#A9CF55"], 8).moved(radius - .14, 0, .03)


# Builders by the start of their files' names, with the size of skin that each needs.
MODELS = {"DTable_0": (dining_table, (512, 256)), "Counter_0": (counter, (512, 320)), "CTable_0": (kitchen_range, (1024, 512)),
          "Table_0": (sweet_tables, (512, 256)), "Pr_Tray0": (tray, (16, 16))}
