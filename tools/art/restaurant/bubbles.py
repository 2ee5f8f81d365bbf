"""What floats over the room: order bubbles, patience hearts, the cooking dial, the tray and small marks."""

from pen import *

HEART = "M0,13C-22,-1 -16,-15 -7,-14Q-2,-13 0,-8Q2,-13 7,-14C16,-15 22,-1 0,13Z"
BUBBLE_PAPER = "#FFFDF6"


def bubble(width, height):
    """Nearly white, so that the game can tint it."""
    d = box(-width / 2 + 6, -height / 2 + 4, width - 12, height - 14, 44)
    return Picture(width, height, at(1, 6, fill(d, COCOA, .22)) + fill(d, "#F6E6C8") + clip(d, at(0, -7, fill(d, BUBBLE_PAPER)))
                   + line(d, COCOA, 4.5), texels=1.5, border="54 58 54 52")


def bubble_tail():
    """Overlaps the bubble's lower edge, whose outline passes 9 above the picture's middle."""
    d = "M-20,-9Q-12,-8 -4,10Q0,16 4,10Q12,-8 20,-9"
    return Picture(56, 40, fill(d + "V-13H-20Z", "#F6E6C8") + line(d, COCOA, 4.5), texels=1.5)


def heart():
    return Picture(36, 32, solid(HEART, "#FF5470", depth=3, width=2.6) + gloss(-7, -7, 4, 2.4), texels=2)


def empty_heart():
    return Picture(36, 32, flat(HEART, "#E9D5C4", 2.6), texels=2)


def hourglass():
    glass = "M-24,-36C-26,-10 -5,-8 -5,0C-5,8 -26,10 -24,36H24C26,10 5,8 5,0C5,-8 26,-10 24,-36Z"
    sand = fill("M-30,-20H30L0,2Z", GOLD) + line("M0,0V30", GOLD, 3) + fill("M-30,40Q0,0 30,40Z", GOLD)
    caps = "".join(solid(box(-33, y, 66, 13, 6), RED, depth=3) for y in (-47, 34))
    return Picture(110, 110, at(0, 0, solid(glass, "#CDEFF7", sand, 4) + gloss(-15, -26, 6, 2.4, 70) + caps, turn=10), texels=1.5)


def plus():
    return Picture(52, 52, solid("M-7,-20h14v13h13v14h-13v13h-14v-13h-13v-14h13Z", JADE, depth=3), texels=1.5)


def cross():
    return Picture(120, 120, line("M-34,-34L34,34M34,-34L-34,34", WHITE, 38) + rod("M-34,-34L34,34M34,-34L-34,34", RED, 20, 4)
                   + gloss(-30, -33, 7, 3, 45))


def warning():
    return Picture(100, 100, solid(oval(0, 0, 42), RED, width=6) + line("M0,-22V4", WHITE, 13) + fill(oval(0, 23, 7.5), WHITE)
                   + gloss(-22, -20, 8, 4, -50, .6))


def tray_bar():
    """The tray along the foot of the screen, which holds what the shopkeeper carries."""
    handles = mirrored(rod("M430,-38C484,-46 484,34 430,26", GOLD, 12, 5))
    body, well = box(-440, -100, 880, 184, 56), box(-418, -82, 836, 148, 42)
    weave = "".join(line(f"M-420,{y}H420", "#EBCF9A", 2.4, dash="22 10") for y in range(-70, 70, 15))
    studs = mirrored("".join(blossom(412, y, 11, GOLD, RED) for y in (-72, 56)))
    return Picture(980, 230, at(0, 22, fill(body, COCOA, .25)) + handles + at(0, 14, flat(body, "#A8302C", 6)) + solid(body, RED, depth=4, width=6)
                   + fill(well, "#E2BE84") + clip(well, at(0, 9, fill(well, "#FBE8BE")) + weave) + rod(well, GOLD, 5, 2.6) + studs
                   + line("M-370,-91H-180", WHITE, 5, .5))


def tray_slot():
    return Picture(150, 140, flat(scallop(0, 0, 63, 58, 14, 1.14), "#FFFDF6", 3, "#D9B77A") + line(oval(0, 0, 53, 48), PAPER_SHADE, 3, dash="2 9"))


def tray_lock():
    """Covers a slot that has not been bought."""
    padlock = (rod("M-16,-4V-18C-16,-40 16,-40 16,-18V-4", "#D5DAE6", 7, 3.4) + solid(box(-28, -10, 56, 46, 13), GOLD)
               + fill(oval(0, 8, 6.5), COCOA) + line("M0,10v12", COCOA, 6) + gloss(-17, 0, 6, 3))
    return Picture(150, 140, flat(scallop(0, 0, 63, 58, 14, 1.14), "#DDBE8E", 3, "#C9A468") + padlock)


def dial_face():
    """The disc on which the dial's material paints its zones."""
    return Picture(80, 80, fill(oval(0, 0, 39), WHITE), texels=1.5)


def dial_frame():
    bells = mirrored(solid(oval(29, -39, 13), RED, depth=3, width=3))
    ring = oval(0, 0, 46) + oval(0, 0, 36)
    ticks = "".join(fill(oval(x, y, 1.8), COCOA, .6) for x, y in around(12, 41))
    return Picture(112, 112, clip(box(-60, -60, 120, 120) + oval(0, 0, 44), bells) + fade(ring, (0, "#FFE9A0"), (1, "#F5AE2B"))
                   + line(ring, COCOA, 3) + ticks + line("M-27,-10A29,29 0 0 1 -10,-27", WHITE, 4, .6), texels=1.5)


def dial_hand():
    """Points up, and turns about the picture's middle."""
    return Picture(80, 80, flat("M-6,2L0,-33L6,2Z", WHITE, 3) + flat(oval(0, 0, 7.5), GOLD, 3), texels=1.5)
