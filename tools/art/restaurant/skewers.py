"""The roasts that turn on the grill, and the spit. They lie along x.

A roast's colours are all in its texture, because the game cooks it by swapping that: the same builder paints the
raw, ready and burnt skins.
"""

import random

from foods import BURNT, CHAR, RAW, READY
from mesh import ball, join, lathe
from pen import *

LETTERS = "abcde"
STATES = {"01": RAW, "02": READY, "03": BURNT}
ROAST_SKIN, SPIT_SKIN = (512, 320), (128, 64)
ALONG_X = (0, 0, -90)
END_FOR_END = (0, 180, 0)  # the camera sees the spit's +x end


class Palette:
    """Paints a roast's panels for one state. A panel's x runs along the spit and its y round it."""

    def __init__(self, skin, state):
        self._skin, self.state = skin, state

    def colour(self, raw, ready):
        return {RAW: raw, READY: ready, BURNT: mix(ready, CHAR, .86)}[self.state]

    def plain(self, raw, ready):
        return self._skin.panel(32, 32, self.colour(raw, ready), "")

    def bone(self):
        return self._skin.panel(32, 32, CREAM, "")

    def seared(self, raw, ready, bars, marks=""):
        ink = {RAW: light(raw, .4), READY: shade(ready, 3.4), BURNT: "#33262A"}[self.state]
        stripes = "".join(line(f"M{x + 8},{y - 34}l-16,68", ink, 11) for x in bars for y in (-96, 0, 96))
        shine = "".join(glow(0, y, 150, 22, "#FFE2A0", .55) for y in (-96, 0, 96)) if self.state == READY else ""
        return self.painted(raw, ready, shine + stripes + self.glaze() + marks)

    def painted(self, raw, ready, marks):
        return self._skin.panel(288, 288, self.colour(raw, ready), at(0, 0, marks, turn=-90))

    def glaze(self):
        """Streaks of shine, so placed that one is in sight however the spit has turned."""
        streaks = "".join(line(f"M-62,{y}H34M58,{y}h10", WHITE, 9, .7) for y in (-120, -24, 72))
        return "" if self.state == BURNT else streaks

    def herbs(self):
        chance = random.Random(5)
        return "".join(at(chance.uniform(-100, 100), chance.uniform(-140, 140), fill(petal(15, 6), self.colour("#6CB85A", "#4E9040")), turn=chance.uniform(0, 360))
                       for _ in range(26))


def _turned(profile, wrap, sides=14):
    return lathe(profile, WHITE, sides, wrap).moved(turn=ALONG_X)


def _lemon(paint, x):
    rind, flesh = paint.plain("#FFD83A", "#FFC928"), paint.plain("#FFF4B0", "#FFEC8A")
    return (_turned([(0, -.02), (.13, -.02), (.14, 0), (.13, .02), (0, .02)], rind) + _turned([(0, -.028), (.105, -.024), (.105, .024), (0, .028)], flesh)).moved(x)


def _sausage(paint):
    """Two plump links, tied at their ends."""
    mustard = "".join(line(f"M-84,{y}q14,-34 28,0t28,0t28,0t28,0t28,0t28,0", GOLD, 11) for y in (-72, 24, 120)) if paint.state == READY else ""
    link = _turned([(0, -.27), (.06, -.255), (.115, -.21), (.145, -.13), (.15, 0), (.145, .13), (.115, .21), (.06, .255), (0, .27)],
                   paint.seared("#F4866E", "#D4542E", (-56, 0, 56), mustard))
    knot = _turned([(0, 0), (.025, .01), (.065, .07), (0, .085)], paint.plain("#E06A58", "#B84424"), 8)
    half = link.moved(.26) + knot.moved(.51)
    return half + half.moved(turn=END_FOR_END)


def _corn(paint):
    kernels = "".join(fill(box(x + 2, y + 2, 25, 20, 8), paint.colour("#FFF3A0", "#F2B236" if (x * 3 + y) % 7 == 0 else "#FFD84A"))
                      for x in range(-144, 144, 29) for y in range(-144, 144, 24))
    cob = _turned([(0, -.48), (.11, -.43), (.175, -.22), (.19, .2), (.14, .36), (0, .4)], paint.painted("#DCC860", "#DB9420", kernels + paint.glaze()))
    husk = ball(.2, WHITE, 8, 4, paint.plain("#A5DC8A", "#74C65E")).moved(scale=(1.25, .22, .55)).moved(.25, .18, 0, turn=(0, 0, -14))
    return (cob + join(husk.moved(turn=(angle, 0, 0)) for angle in (20, 110, 200, 290))).moved(turn=END_FOR_END)


def _kebab(paint):
    meat = _turned([(0, -.1), (.12, -.095), (.16, -.05), (.16, .05), (.12, .095), (0, .1)], paint.seared("#F08A84", "#CE7440", (-20, 20), paint.herbs()), 10)
    slice_profile = [(0, -.05), (.13, -.045), (.165, 0), (.13, .045), (0, .05)]
    return (join(meat.moved(x, turn=(x * 90, 0, 0)) for x in (-.38, 0, .38))
            + _turned(slice_profile, paint.plain("#7CD070", "#5FBF55")).moved(-.19)
            + _turned(slice_profile, paint.plain("#FFDC66", GOLD)).moved(.19))


def _fish(paint):
    eyes = "".join(line(f"M-108,{y - 9}l18,18m0,-18l-18,18", CREAM, 6) if paint.state == BURNT
                   else fill(oval(-98, y, 15, 18), WHITE) + fill(oval(-98, y, 8, 10), COCOA) for y in (-72, 72))
    flank = paint.seared("#A9CFE6", "#F2AC4C", (-20, 24, 68), line("M-62,-150V150", paint.colour("#6F9CC0", "#A85820"), 6) + eyes)
    body = _turned([(0, -.5), (.07, -.475), (.13, -.415), (.2, -.27), (.22, -.08), (.16, .14), (.05, .33), (0, .34)], flank).moved(scale=(1, 1, .66))
    fin = ball(.15, WHITE, 8, 4, paint.plain("#7FB0D6", "#E0863A")).moved(scale=(1, .5, .2))
    fins = fin.moved(.38, .08, turn=(0, 0, 45)) + fin.moved(.38, -.08, turn=(0, 0, -45)) + fin.moved(-.06, .21, turn=(0, 0, -12))
    return (body + fins + _lemon(paint, .58)).moved(turn=END_FOR_END)


def _chicken(paint):
    crisp = "".join(glow(0, y, 130, 40, "#FFD070", .9) for y in (-96, 0, 96)) if paint.state == READY else ""
    skin, bone = paint.painted("#FFD2A0", "#DE7F2E", crisp + paint.herbs() + paint.glaze()), paint.bone()
    limb = paint.plain("#F5B484", "#CC6824")
    mesh = _turned([(0, -.42), (.1, -.405), (.19, -.34), (.25, -.2), (.255, -.02), (.2, .16), (.11, .27), (0, .3)], skin)
    for side in (-1, 1):
        drumstick = (_turned([(0, -.17), (.08, -.145), (.125, -.07), (.125, .02), (.04, .2)], limb, 10)
                     + _turned([(.028, .19), (.028, .33), (0, .34)], bone, 6)
                     + join(ball(.045, WHITE, 8, 4, bone).moved(.35, y) for y in (-.03, .03)))
        mesh += drumstick.moved(.1, .09, side * .2, turn=(0, 0, 30))
        mesh += ball(.13, WHITE, 8, 4, limb).moved(-.2, .02, side * .23, scale=(1, .65, .45))
    return (mesh + _lemon(paint, -.47)).moved(turn=END_FOR_END)


def roast(level, state, skin):
    return (_sausage, _corn, _kebab, _fish, _chicken)[level - 1](Palette(skin, state))


def spit(grade, skin):
    shaft, grip = {1: ("#F2D193", WOOD), 2: ("#D5DAE6", "#4F86D6"), 3: (GOLD, RED)}[grade]
    return (_turned([(0, -.76), (.024, -.7), (.024, .68)], skin.panel(32, 32, shaft, ""), 6)
            + _turned([(0, .66), (.05, .68), (.055, .8), (0, .84)], skin.panel(32, 32, grip, ""), 6))
