"""What moves in the backdrop: lanterns, plants, the cat and the life of the canal.

They are sprites laid over the painting, on the ground or on the wall, so that people and furniture cover them as they
cover it. Their light and shadows stay in the painting.
"""

import json
import math
from collections import namedtuple

import layout
from backdrop import CAT, FLOOR_LAMP, PLANT, STYLES, hanging_lanterns, lantern_colours, railing_lanterns
from pen import *
from scenery import *

SHEET = "Entities/Decoration/Texture/life_Atlas/"
PIXELS = 100  # canvas units to one unit of a sprite
LANTERN_CORD = 30
KOI = {"orange": "#FF7A3C", "red": RED, "gold": GOLD}
FIREWORKS = {"pink": BLOSSOM, "gold": GOLD, "mint": "#8FE8D0"}

# A node at (x, y) of its parent's drawing. `motion` holds its components, as a template gives them.
Piece = namedtuple("Piece", "picture x y motion scale children", defaults=({}, 1, ()))


def _pinned(left, top, right, bottom, body):
    return Picture(right - left, bottom - top, body, origin=(-left, -top), pivot_at_origin=True)


def _pictures():
    yield from ((f"lantern{level}", _pinned(-46, -4, 46, 152, lantern_globe(paper, LANTERN_CORD, cap)))
                for level in STYLES for paper, cap in [lantern_colours(level)])
    yield from ((f"koi_{name}", _pinned(-68, -36, 48, 36, koi(colour))) for name, colour in KOI.items())
    yield from ((f"firework_{name}", Picture(170, 170, firework(60, colour))) for name, colour in FIREWORKS.items())
    yield "bamboo", _pinned(-80, -240, 84, 8, at(0, 52, bamboo()))
    yield "plum", _pinned(-60, -144, 62, 8, at(0, 52, plum_branch()))
    yield "cat", _pinned(-66, -70, 64, 6, sleeping_cat())
    yield "tail", _pinned(-58, -12, 14, 30, cat_tail())
    yield "snore", Picture(32, 32, rod("M-7,-8H7L-7,8H7", CREAM, 4, 2.4, INK))
    yield "duck", _pinned(-52, -52, 48, 24, duck())
    yield "boat", _pinned(-92, -284, 108, 214, boat())
    yield "lamp", _pinned(-92, -102, 92, 78, lotus(lit=True))
    yield "sky_lantern", Picture(70, 70, sky_lantern())


PICTURES = dict(_pictures())


def _sway(period, turn=0, move=(0, 0), scale=(0, 0), spin=0):
    fields = {"turn": turn, "move": any(move) and [move[0] / PIXELS, move[1] / PIXELS], "scale": any(scale) and [*scale, 0], "spin": spin}
    return {"Sway": {"period": period} | {key: value for key, value in fields.items() if value}}


def _looping(picture, x, y, size=1, /, **curves):
    """A picture that plays these curves for ever."""
    clips = {"play": {"loop": True, "pieces": {picture: curves}}}
    return Piece(None, x, y, {"Animator": {"defaultState": "play", "clips": clips}}, size, children=[Piece(picture, 0, 0)])


def _lantern(level, x, y, size):
    return Piece(f"lantern{level}", x, y, _sway(2.6 + abs(x) % 7 / 10, turn=5), size)


def _circling_koi(colour, x, y, spin, shape):
    fish = Piece(f"koi_{colour}", 0, math.copysign(50, spin), _sway(.9, turn=9), .85)
    return Piece(None, x, y, scale=shape, children=[Piece(None, 0, 0, _sway(1, spin=spin), children=[fish])])


def _cat():
    snores = [_looping("snore", -34, -70, x=[[start, 0], [start + 2, -.22]], y=[[start, 0], [start + 2, .55]],
                       scale=[[start, .6], [start + 2, 1.3]], alpha=[[start, 0, 0], [start + .4, 1, 0], [start + 1.4, 1, 0], [start + 2, 0, 0], [3.6, 0, 0]])
              for start in (0, .7)]
    return Piece(None, *CAT, children=[Piece("cat", 0, 0, _sway(3.6, scale=(.015, .05)), children=[Piece("tail", 52, -20, _sway(2.3, turn=9)), *snores])])


def _sky(level):
    if level == 3:
        bursts = (("pink", -400, 46, 1, 2.6), ("gold", 330, 40, .95, 3.1), ("mint", 780, 110, 1.3, 3.7), ("gold", -620, 30, .75, 2.9))
        return [_looping(f"firework_{name}", x, y, size, scale=[[0, .1, 3], [.7, .95, .1], [every, 1.1]], alpha=[[0, 1, 0], [1, 1, 0], [1.9, 0, 0], [every, 0, 0]])
                for name, x, y, size, every in bursts]
    return [Piece("sky_lantern", x, y, _sway(7, turn=6, move=(16, 8))) for x, y in ((-390, 44), (300, 30), (440, 56), (790, 120), (-150, 26))]


def _canal(level):
    pieces = [_circling_koi(*each) for each in (
        ("orange", 820, 1160, 40, (.9, 1)), ("red", 820, 1880, -34, (.9, 1)), ("gold", -820, 1950, 44, (.9, 1)),
        ("red", -260, 2356, 38, (1.1, .6)), ("orange", 320, 2356, -44, (1.1, .6)))]
    pieces += [Piece("duck", x, y, _sway(period, turn=5, move=(6, 2)), size) for x, y, size, period in ((-830, 960, 1, 2.4), (-780, 1020, .62, 1.5), (-850, 1050, .62, 1.7))]
    lamps = ((-780, 1830), (-70, 2356), (820, 2250), (850, 1600), (170, 2376), (-850, 2080), (-700, 2370), (790, 1300), (800, 2370))
    return (pieces + [Piece("boat", -820, 1450, _sway(4.4, turn=1.4, move=(0, 6)))]
            + [Piece("lamp", x, y, _sway(4, turn=4, move=(10, 3)), .85) for x, y in lamps[:3 * level]])


def _on_the_ground(level):
    plant = Piece("bamboo" if level == 1 else "plum", PLANT[0], PLANT[1] - 52, _sway(3.8, turn=2.2))
    lanterns = [_lantern(level, *each) for each in (*railing_lanterns(), FLOOR_LAMP)]
    return _sky(level) + _canal(level) + lanterns + [plant, _cat()]


def _on_the_wall(level):
    return [_lantern(level, *each) for each in hanging_lanterns()]


def still(level):
    """All of it at rest, as a drawing to lay over the painting."""
    def draw(piece):
        body = PICTURES[piece.picture].body if piece.picture else ""
        return at(piece.x, piece.y, body + "".join(map(draw, piece.children)), piece.scale)

    return "".join(map(draw, _on_the_ground(level) + _on_the_wall(level)))


def _node(piece, top=0):
    node = {"name": piece.picture or "place", "at": [piece.x / PIXELS, (top - piece.y) / PIXELS]}
    if piece.scale != 1:
        node["scale"] = [*piece.scale, 1] if isinstance(piece.scale, tuple) else piece.scale
    if piece.picture:
        node["SpriteRenderer"] = {"sprite": SHEET + piece.picture}
    return node | piece.motion | ({"children": [_node(child) for child in piece.children]} if piece.children else {})


def blueprint(level):
    """Each plane is stretched so that the tilted camera sees its sprites in their drawn proportions."""
    def plane(name, top, pull, turn, foreshortening, pieces):
        place = [round(each, 3) for each in layout.world(0, top, pull=pull)]
        scale = [layout.SPRITE_SCALE, round(layout.SPRITE_SCALE / foreshortening, 4), layout.SPRITE_SCALE]
        rows = "".join(f"      - {json.dumps(_node(piece, top))}\n".replace('"', "") for piece in pieces)
        return f"  - name: {name}\n    at: {place}\n    turn: [{turn}, 0, 0]\n    scale: {scale}\n    children:\n{rows}"

    return (f"# Written by tools/art/restaurant/life.py.\nname: Life_0{level}\nchildren:\n"
            + plane("ground", layout.HEIGHT / 2, .05, 90, layout.SIN, _on_the_ground(level))
            + plane("wall", layout.WALL_FOOT, .05, 0, layout.COS, _on_the_wall(level)))
