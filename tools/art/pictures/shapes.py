"""Plane shapes to draw with. They combine with | & and -; x runs right and y down, in canvas units."""

import functools
import math

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path
from fontTools.ttLib import TTFont
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

LATIN_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
CHINESE_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
SIMPLIFIED_CHINESE_FACE = 2


class _Flattener(BasePen):
    """Turns curves into runs of points."""

    STEPS = 20

    def __init__(self, glyphs=None):
        super().__init__(glyphs)
        self.runs = []

    def _moveTo(self, point):
        self.runs.append([point])

    def _lineTo(self, point):
        self.runs[-1].append(point)

    def _curveToOne(self, b, c, d):
        a = self.runs[-1][-1]
        for step in range(1, self.STEPS + 1):
            t = step / self.STEPS
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            self.runs[-1].append(tuple(sum(w * p[i] for w, p in zip(weights, (a, b, c, d))) for i in (0, 1)))


def _runs(data):
    pen = _Flattener()
    parse_path(data, pen)
    return pen.runs


def union(shapes):
    return unary_union(list(shapes))


def circle(x, y, r):
    return Point(x, y).buffer(r, 32)


def oval(x, y, rx, ry, angle=0):
    return turn(affinity.scale(circle(x, y, 1), rx, ry), angle, x, y)


def ring(x, y, r, width):
    return circle(x, y, r + width / 2) - circle(x, y, r - width / 2)


def rect(left, top, right, bottom, r=0):
    r = min(r, (right - left) / 2 - .01, (bottom - top) / 2 - .01)
    return box(left + r, top + r, right - r, bottom - r).buffer(r)


def slab(width, height, r=0, x=0, y=0):
    """A rectangle given by its size and centre."""
    return rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2, r)


def path(data, r=0):
    """The inside of an SVG path, its corners rounded by r."""
    return soft(union(Polygon(run).buffer(0) for run in _runs(data)), r)


def curve(data):
    return LineString(_runs(data)[0])


def stroke(data, width):
    """The shape that a round brush leaves along an SVG path."""
    return union(LineString(run).buffer(width / 2) for run in _runs(data))


def taper(data, start, end):
    """A stroke whose width changes evenly along its way."""
    way = curve(data)
    dabs = [way.interpolate(i / 24, normalized=True).buffer((start + (end - start) * i / 24) / 2) for i in range(25)]
    return union((a | b).convex_hull for a, b in zip(dabs, dabs[1:]))


def polar(r, degrees):
    """The point at a distance and a clock angle: 0 is up, 90 right."""
    return r * math.sin(math.radians(degrees)), -r * math.cos(math.radians(degrees))


def star(outer, inner, points=5, r=0):
    return soft(Polygon([polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points)]), r)


def heart(size):
    return grow(path("M0 46C-70 2 -52 -46 -24 -44C-10 -44 -3 -36 0 -27C3 -36 10 -44 24 -44C52 -46 70 2 0 46Z", 4), size / 100)


def twinkle(size):
    return grow(path("M0 -50Q7 -7 50 0Q7 7 0 50Q-7 7 -50 0Q-7 -7 0 -50Z"), size / 100)


def puffs(*circles):
    return union(circle(*c) for c in circles)


def around(shape, count):
    """Copies of a shape, turned evenly about the origin."""
    return union(turn(shape, i * 360 / count) for i in range(count))


def soft(shape, r):
    return shape.buffer(-r).buffer(r) if r else shape


def melt(shape, r):
    """Fills the creases where parts meet."""
    return shape.buffer(r).buffer(-r)


def move(shape, x, y):
    return affinity.translate(shape, x, y)


def turn(shape, degrees, x=0, y=0):
    return affinity.rotate(shape, degrees, (x, y))


def grow(shape, sx, sy=None):
    return affinity.scale(shape, sx, sx if sy is None else sy, origin=(0, 0))


def mirrored(shape):
    """A shape together with its reflection in x = 0."""
    return melt(shape | grow(shape, -1, 1), .05)


def spread(start, stop, count):
    return [start + (stop - start) * i / (count - 1) for i in range(count)]


@functools.cache
def _font(chinese):
    return TTFont(CHINESE_FONT, fontNumber=SIMPLIFIED_CHINESE_FACE) if chinese else TTFont(LATIN_FONT)


def letters(text, size, weight=0, spacing=0):
    """One plump shape for each character of a line that is centred on the origin."""
    font = _font(not text.isascii())
    glyphs, unit = font.getGlyphSet(), size / font["head"].unitsPerEm
    shapes, x = [], 0
    for character in text:
        glyph, pen = glyphs[font.getBestCmap()[ord(character)]], _Flattener(glyphs)
        glyph.draw(pen)
        contours = sorted((Polygon(run) for run in pen.runs), key=lambda contour: -contour.area)
        if contours:
            solid = contours[0].exterior.is_ccw
            shape = (union(c.buffer(0) for c in contours if c.exterior.is_ccw == solid)
                     - union(c.buffer(0) for c in contours if c.exterior.is_ccw != solid))
            shapes.append(move(soft(grow(shape, unit, -unit), size * .032).buffer(weight), x, 0))
        x += glyph.width * unit + 2 * weight + spacing
    left, top, right, bottom = union(shapes).bounds
    return [move(shape, -(left + right) / 2, -(top + bottom) / 2) for shape in shapes]


def word(text, size, weight=0, spacing=0):
    return union(letters(text, size, weight, spacing))
