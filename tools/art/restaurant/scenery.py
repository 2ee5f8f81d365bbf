"""The small things that fill the backdrop. Each is drawn about the point where it stands, floats or hangs."""

import random

from pen import *

INK = "#7A4C36"  # softer than the outline of what can be tapped
NIGHT_INK = "#3F4A7C"


def soft(d, colour, marks="", depth=5):
    return solid(d, colour, marks, depth, 3, INK)


def lantern_globe(colour, cord, cap):
    globe = oval(0, cord + 38, 40, 34)
    ribs = "".join(line(oval(0, cord + 38, rx, 34), shade(colour, 1.3), 2, .7) for rx in (12, 28))
    return (line(f"M0,0V{cord}", INK, 3) + tassel(0, cord + 72, 40, RED, 2.2)
            + fill(globe, colour) + glow(-3, cord + 38, 36, 31, "#FFF0A8", .95) + ribs + line(globe, INK, 3)
            + "".join(flat(box(-16, cord + y, 32, 10, 4), cap, 2.6, INK) for y in (-2, 68)))


def lantern_light(cord=30):
    return glow(0, cord + 38, 125, 120, "#FFD27A", .6)


def sky_lantern():
    return glow(0, 0, 34, 34, "#FFD27A", .6) + fill("M-7,12L-11,-8Q0,-20 11,-8L7,12Z", "#FFD98A")


def lamp_stand(timber):
    """A crook for a lantern, which hangs to the left of its foot."""
    return (glow(-30, 0, 150, 76, "#FFE9A0", .6) + contact_shadow(38, 14, 2) + soft(oval(0, -4, 27, 13), timber)
            + rod("M0,-8V-214C0,-252 -46,-252 -46,-222", timber, 8, 3, INK))


def lily_pad(r):
    veins = "".join(line(f"M0,0L{x},{y}", "#8AD6A0", 2, .7) for x, y in around(7, r * .8, r * .44, 20))
    pad = f"M0,0L{r * .94},{r * .2}A{r},{r * .56} 0 1 1 {r * .98},{-r * .08}Z"
    return line(oval(0, 4, r + 10, r * .56 + 6), "#CDEFF7", 2, .35) + flat(pad, "#4FAE86", 2.6, "#2F7568") + veins


def lotus(lit=False):
    def blade(turn, length):
        d = petal(length, length * .5)
        return at(0, 0, fade(d, (0, "#FF86AB"), (1, "#FFEFE0")) + line(d, "#B9527A", 2.2), turn=turn)

    flame = glow(0, -26, 90, 74, "#FFD27A", .65) + glow(0, 30, 30, 46, "#FFD27A", .5) if lit else ""
    heart = at(0, -14, flat(petal(38, 17), "#FFE98A", 2, "#F0902A")) if lit else blade(0, 46)
    return flame + blade(-30, 44) + blade(30, 44) + heart + "".join(blade(t, n) for t, n in ((-58, 42), (58, 42), (-86, 38), (86, 38), (0, 24)))


def koi(colour):
    body = "M44,0C40,-20 0,-20 -36,2C-4,12 38,22 44,0Z"
    fins = fill("M-30,1Q-52,-20 -64,-12Q-52,0 -62,18Q-44,18 -30,1ZM20,-12Q8,-34 0,-26L8,-10ZM20,12Q8,34 0,26L8,10Z", "#FFE3D0", .8)
    return (fins + fill(body, "#FFF6EA") + clip(body, fill(oval(28, -4, 13, 11) + oval(-4, 4, 14, 12), colour))
            + fill(oval(36, -6, 2) + oval(36, 7, 2), COCOA))


def duck():
    return (line(oval(0, 4, 44, 15), "#CDEFF7", 2.4, .5) + soft("M-26,-12C-30,12 30,16 36,-22Q14,-12 -4,-22Z", "#FFDD66")
            + flat("M-32,-34l-16,5l16,6Z", "#FF9038", 2.4, INK) + soft(oval(-17, -31, 17), "#FFDD66", depth=3)
            + fill(oval(-23, -34, 2.6), COCOA) + line("M0,-8q10,8 20,-4", INK, 2.4))


def boat():
    """A covered skiff, seen from its stern; 400 long."""
    hull = "M0,-210C70,-150 84,60 52,170Q0,190 -52,170C-84,60 -70,-150 0,-210Z"
    thwarts = "".join(line(f"M-80,{y}H80", "#A56A40", 3) for y in range(-170, 170, 22))
    weave = "".join(line(f"M-70,{y}Q0,{y - 70} 70,{y}", "#C99A50", 2.4) for y in range(-60, 60, 14))
    cargo = "".join(soft(oval(x, y, 15, 14), colour, depth=3) for x, y, colour in ((-20, 104, "#FF9A2B"), (12, 100, "#FF9A2B"), (-4, 120, "#FFB02B"), (26, 124, RED)))
    return (at(0, 18, line(hull, "#CDEFF7", 22, .25) + flat(hull, DARK_WOOD, 3, INK)) + flat(hull, WOOD, 3, INK)
            + at(0, 0, fill(hull, "#B57846") + clip(hull, thwarts) + line(hull, INK, 3), (.8, .9))
            + fill("M-62,56Q0,-22 62,56Q0,76 -62,56Z", "#6A4030") + glow(0, 46, 44, 26, "#FFD27A", .9)
            + soft("M-66,58V-62Q0,-140 66,-62V58Q0,-20 -66,58Z", "#EBC77E", weave) + cargo
            + rod("M0,-160V-250q0,-16 26,-12", DARK_WOOD, 5, 2, INK) + at(28, -262, lantern_globe(RED, 12, GOLD), .6))


def foliage(x, y, r, colour, ink="#2F7568", flowers=None):
    chance = random.Random(x * 31 + y)
    marks = "".join(line(f"M{x + chance.uniform(-r, r) * .7},{y + chance.uniform(-r, r) * .55}q7,8 14,0", light(colour, .3), 3) for _ in range(7))
    body = solid(scallop(x, y, r, r * .8, 9, 1.22), colour, marks, r * .16, 3, ink)
    if flowers:
        body += "".join(blossom(x + chance.uniform(-r, r) * .8, y + chance.uniform(-r, r) * .62, chance.uniform(7, 12), flowers) for _ in range(int(r / 8)))
    return body


def plum_tree():
    trunk = rod("M0,0C-16,-70 24,-110 4,-190M6,-110Q-40,-130 -66,-190M10,-140Q50,-150 74,-200", "#8A5A44", 20, 3, INK)
    crowns = ((-84, -214, 66, "#F590B0"), (86, -222, 66, "#F590B0"), (0, -292, 78, "#FFA6C0"), (-30, -214, 56, "#FFB9CC"), (46, -196, 48, "#FFB9CC"))
    return contact_shadow(80, 24) + trunk + "".join(foliage(x, y, r, colour, "#B9527A", "#FFF0F2") for x, y, r, colour in crowns)


def willow():
    strands = ""
    for i, x in enumerate(range(-120, 121, 24)):
        d = f"M{x * .4},-290Q{x * 1.1},-300 {x * 1.05},{-70 - (i * 37) % 70}"
        strands += line(d, "#2F7568", 19, dash="16 9") + line(d, "#7CCB8A" if i % 2 else "#5FB87E", 14, dash="16 9")
    return contact_shadow(80, 24) + rod("M0,0C14,-80 -16,-160 0,-260", "#8A5A44", 24, 3, INK) + strands + foliage(0, -290, 76, "#6CC284")


def pot(colour, trim):
    return (contact_shadow(58, 22, 2) + soft("M-40,-52C-52,-20 -38,4 -22,6H22C38,4 52,-20 40,-52Z", colour, blossom(0, -18, 12, trim, colour))
            + flat(oval(0, -52, 43, 15), trim, 3, INK) + fill(oval(0, -52, 33, 9), "#7A5038"))


def bamboo():
    body = ""
    for x, height, lean in ((-16, 150, -8), (16, 120, 9), (0, 190, 0)):
        joints = "".join(line(f"M-6,{-y}h12", "#3F8A55", 2.4) for y in range(34, height, 34))
        leaves = "".join(leaf(0, -height + y, 46, t, "#6CC26E", 2.2, "#3A7A50") for y, t in ((0, -40), (0, 35), (36, -80), (50, 75)))
        body += at(x, -52, rod(f"M0,0V{-height}", "#93D070", 9, 2.2, "#3A7A50") + joints + leaves, turn=lean)
    return body


def plum_branch():
    twigs = rod("M0,-52C-10,-90 16,-110 6,-170M2,-96Q-26,-104 -38,-140M8,-120Q32,-126 42,-156", "#8A5A44", 6, 2, INK)
    return twigs + "".join(blossom(x, y, r, BLOSSOM, GOLD, 2, "#B9527A") for x, y, r in (
        (6, -174, 15), (-38, -144, 16), (42, -160, 14), (-18, -108, 12), (24, -124, 13), (-6, -142, 11), (-46, -116, 8)))


def orange_tree():
    fruit = "".join(solid(oval(x, y, 10), "#FFA02B", "", 2, 2, INK) for x, y in ((-28, -128), (6, -152), (30, -120), (-2, -112)))
    return rod("M0,-52V-100", "#8A5A44", 9, 2, INK) + foliage(0, -128, 50, "#58B070") + fruit


def cushion(colour):
    return contact_shadow(84, 34, 6) + soft(oval(0, -4, 72, 30), colour, line(oval(0, -7, 60, 22), CREAM, 2, dash="5 6"))


def cat_tail():
    return rod("M0,0Q-2,24 -46,16", "#FFBE6E", 12, 3, INK)


def sleeping_cat():
    stripes = "".join(line(f"M{x},-60q8,12 2,22", "#E08A3C", 6) for x in (8, 26, 44))
    ears = soft("M-54,-38l-2,-26l20,12Z", "#FFBE6E", depth=2) + soft("M-24,-52l18,-12l2,26Z", "#FFBE6E", depth=2)
    features = line("M-48,-28q5,5 10,0M-24,-28q5,5 10,0M-36,-19q2.5,3 5,-1q2.5,4 5,1", INK, 2.2)
    return (soft(oval(12, -28, 46, 28), "#FFBE6E", stripes) + ears
            + soft(oval(-31, -29, 29, 24), "#FFBE6E", fill(oval(-31, -14, 16, 11), CREAM), 3) + features)


def jar(colour, label=RED):
    return (soft("M-14,-50C-38,-42 -34,0 -16,0H16C34,0 38,-42 14,-50Z", colour, fill("M0,-37l12,12l-12,12l-12,-12Z", label), 4)
            + soft("M-17,-48Q-20,-64 0,-64Q20,-64 17,-48Z", label, depth=2))


def basket_stack(tiers):
    body = contact_shadow(58, 22)
    for i in range(tiers):
        body += soft(drum(-24 * i - 26, -24 * i - 2, 44, 17), "#E8C078", line(hoop(-24 * i - 20, 44, 17), "#C99A50", 3))
    top = -24 * tiers - 2
    return body + soft(oval(0, top, 46, 19), "#F4D898", line(oval(0, top, 30, 11), "#C99A50", 2), 2) + line(f"M-9,{top}q9,-16 18,0", INK, 4)


def far_house(width, height, wall, roof):
    half = width / 2
    windows = "".join(glow(x, -height * .55, 26, 26, "#FFD27A", .6) + fill(box(x - 8, -height * .55 - 11, 16, 22, 6), "#FFE29A")
                      for x in (-half * .5, 0, half * .5))
    eaves = f"M{-half - 26},{-height - 14}Q{-half},{-height - 8} {-half + 16},{-height - 44}H{half - 16}Q{half},{-height - 8} {half + 26},{-height - 14}Q{half + 14},{-height + 6} {half},{-height + 4}H{-half}Q{-half - 14},{-height + 6} {-half - 26},{-height - 14}Z"
    return fill(box(-half, -height, width, height), wall) + windows + fill(eaves, roof)


def firework(r, colour):
    rays = "".join(line(f"M{x * .35},{y * .35}L{x * .8},{y * .8}", colour, 3.4) + fill(oval(x, y, 3.4), CREAM) for x, y in around(14, r))
    return glow(0, 0, r * 1.4, r * 1.4, colour, .35) + rays
