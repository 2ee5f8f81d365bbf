"""Drawing in the house style. Every function returns SVG text; x runs right and y down."""

import math
import re
import zlib
from dataclasses import dataclass

COCOA = "#5A3524"
CREAM = "#FFF4DC"
PAPER_SHADE = "#F3DDB0"
WOOD = "#C98B52"
DARK_WOOD = "#8A5233"
RED = "#E8503F"
GOLD = "#FFC53D"
BLOSSOM = "#FF9DB4"
JADE = "#4FBF8B"
WATER = "#7CCBE6"
DUSK = "#6C5BA7"
WHITE = "#FFFFFF"

OUTLINE = 3.6


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(a, b, t):
    return "#" + "".join(f"{round(255 * (p + (q - p) * t)):02X}" for p, q in zip(rgb(a), rgb(b)))


def shade(colour, amount=1.0):
    """Shadows lean towards warm plum, never towards grey."""
    tint = (0.87, 0.76, 0.72)
    return "#" + "".join(f"{round(255 * c * t ** amount):02X}" for c, t in zip(rgb(colour), tint))


def light(colour, amount=0.35):
    return mix(colour, "#FFFBEA", amount)


def _id(*parts):
    """An id that depends only on what it names, so that exports repeat exactly."""
    return f"i{zlib.crc32(repr(parts).encode()):x}"


# Outlines, as path data

def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx},{y}a{rx},{ry} 0 1 0 {2 * rx},0a{rx},{ry} 0 1 0 {-2 * rx},0Z"


def box(x, y, w, h, r=0):
    if not r:
        return f"M{x},{y}h{w}v{h}h{-w}Z"
    r = min(r, w / 2, h / 2)
    arc = f"a{r},{r} 0 0 1 "
    return (f"M{x + r},{y}h{w - 2 * r}{arc}{r},{r}v{h - 2 * r}{arc}{-r},{r}"
            f"h{2 * r - w}{arc}{-r},{-r}v{2 * r - h}{arc}{r},{-r}Z")


def drum(top, bottom, rx, ry):
    """The side of an upright cylinder whose rims are centred at the two heights."""
    return f"M{-rx},{top}V{bottom}A{rx},{ry} 0 0 0 {rx},{bottom}V{top}A{rx},{ry} 0 0 0 {-rx},{top}Z"


def hoop(y, rx, ry):
    """The near half of a level circle."""
    return f"M{-rx},{y}A{rx},{ry} 0 0 0 {rx},{y}"


def polygon(points):
    return "M" + "L".join(f"{x},{y}" for x, y in points) + "Z"


def around(count, rx, ry=None, start=-90):
    """Points spread evenly round an ellipse."""
    ry = rx if ry is None else ry
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(rx * math.cos(a), ry * math.sin(a)) for a in angles]


def scallop(x, y, rx, ry, count, bulge=1.25):
    """An ellipse with a rim of round lobes."""
    half = 180 / count
    dents = around(count, rx, ry, -90 + half)
    first = around(count, rx * bulge, ry * bulge, -90 + half * 1.25)
    second = around(count, rx * bulge, ry * bulge, -90 + half * 2.75)
    d = f"M{x + dents[0][0]},{y + dents[0][1]}"
    for i in range(count):
        d += "C" + " ".join(f"{x + p},{y + q}" for p, q in (first[i], second[i], dents[(i + 1) % count]))
    return d + "Z"


def petal(length, width):
    """A pointed petal or leaf that grows upward from the origin."""
    return (f"M0,0C{-width},{-length * .25} {-width * .7},{-length * .75} 0,{-length}"
            f"C{width * .7},{-length * .75} {width},{-length * .25} 0,0Z")


# Paint

def fill(d, colour, opacity=1):
    alpha = "" if opacity == 1 else f' opacity="{opacity}"'
    return f'<path d="{d}" fill="{colour}" fill-rule="evenodd"{alpha}/>'


def line(d, colour=COCOA, width=OUTLINE, opacity=1, dash=None):
    extra = ("" if opacity == 1 else f' opacity="{opacity}"') + (f' stroke-dasharray="{dash}"' if dash else "")
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"{extra}/>'


def flat(d, colour, width=OUTLINE, ink=COCOA):
    return f'<path d="{d}" fill="{colour}" fill-rule="evenodd" stroke="{ink}" stroke-width="{width}"/>'


def rod(d, colour, thickness, width=OUTLINE, ink=COCOA):
    """A thick outlined stroke: a stick, a handle, a branch."""
    return line(d, ink, thickness + 2 * width) + line(d, colour, thickness)


def clip(d, body):
    key = _id(d)
    return (f'<clipPath id="{key}"><path d="{d}" clip-rule="evenodd"/></clipPath>'
            f'<g clip-path="url(#{key})">{body}</g>')


def _stops(stops):
    return "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
                   for at, colour, *rest in stops)


def fade(d, *stops, across=False):
    """A shape filled from top to bottom (or left to right) by stops of (offset, colour[, opacity])."""
    key = _id(stops, across)
    return (f'<linearGradient id="{key}" x2="{int(across)}" y2="{int(not across)}">{_stops(stops)}</linearGradient>'
            + fill(d, f"url(#{key})"))


def glow(x, y, rx, ry, colour, opacity, core=0.0):
    """A soft spot of light or shadow."""
    stops = ((core, colour, opacity), (core + (1 - core) * .5, colour, opacity * .36), (1, colour, 0))
    key = _id(stops)
    return f'<radialGradient id="{key}">{_stops(stops)}</radialGradient>' + fill(oval(x, y, rx, ry), f"url(#{key})")


def solid(d, colour, marks="", depth=6, width=OUTLINE, ink=COCOA):
    """A plump outlined shape, lit from the upper left. `marks` are painted on it and kept inside it."""
    crescent = at(-depth * .8, -depth, fill(box(-3000, -3000, 6000, 6000) + d, mix(shade(colour, 3), "#A0402A", .3), .3))
    body = fade(d, (0, light(colour, .3)), (.55, colour))
    return body + clip(d, marks + crescent) + (line(d, ink, width) if width else "")


def gloss(x, y, rx, ry, turn=-35, opacity=.8):
    return at(x, y, fill(oval(0, 0, rx, ry), WHITE, opacity), turn=turn)


def contact_shadow(rx, ry, y=0):
    return glow(4, y, rx, ry, COCOA, .42, .62)


def at(x, y, body, scale=1, turn=0, opacity=1):
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = f"translate({x} {y})" + (f" rotate({turn})" if turn else "") + (f" scale({sx} {sy})" if scale != 1 else "")
    return f'<g transform="{steps}"' + ("" if opacity == 1 else f' opacity="{opacity}"') + f">{body}</g>"


def mirrored(body):
    """The drawing and its reflection in x = 0."""
    return body + at(0, 0, body, (-1, 1))


def blurred(body, radius):
    key = _id("blur", radius)
    return (f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{radius}"/>'
            f'</filter><g filter="url(#{key})">{body}</g>')


def tiled(d, width, height, tile):
    key = _id(width, height, tile)
    return (f'<pattern id="{key}" width="{width}" height="{height}" patternUnits="userSpaceOnUse">{tile}</pattern>'
            + fill(d, f"url(#{key})"))


# Motifs

def blossom(x, y, r, colour=BLOSSOM, heart=GOLD, width=0, ink=COCOA):
    d = scallop(x, y, r * .55, r * .55, 5, 2.25)
    return (flat(d, colour, width, ink) if width else fill(d, colour)) + fill(oval(x, y, r * .26), heart)


def sparkle(x, y, r, colour=WHITE):
    k = r * .16
    return at(x, y, fill(f"M0,{-r}Q{k},{-k} {r},0Q{k},{k} 0,{r}Q{-k},{k} {-r},0Q{-k},{-k} 0,{-r}Z", colour))


def cloud_scroll(x, y, size, colour, width=2.6):
    d = "M-3,2c-6,3 -10,-5 -4,-8c2,-9 15,-9 17,0c10,0 10,13 0,13H-12c-9,0 -9,-10 -2,-11M10,7h12"
    return at(x, y, line(d, colour, width * 20 / size), size / 20)


def leaf(x, y, length, turn, colour=JADE, width=2.6, ink=COCOA):
    vein = line(f"M0,-2V{-length * .7}", shade(colour, 1.4), max(1.2, length / 22))
    return at(x, y, flat(petal(length, length * .42), colour, width, ink) + vein, turn=turn)


def tassel(x, y, length, colour=RED, width=2.4):
    w = length * .17
    skirt = f"M{-w * .6},{length * .4}L{-w},{length}Q0,{length * 1.1} {w},{length}L{w * .6},{length * .4}Z"
    return at(x, y, line(f"M0,0V{length * .4}", COCOA, width) + flat(skirt, colour, width)
              + flat(oval(0, length * .36, w * .85), GOLD, width))


def steam(x, y, height, colour=WHITE, opacity=.85):
    k = height / 40
    return at(x, y, fill("M0,0C-12,-10 4,-18 -3,-27C-6,-32 -2,-38 3,-40C0,-33 10,-29 7,-20C5,-13 -2,-9 0,0Z",
                         colour, opacity), k)


@dataclass
class Picture:
    """A drawing and the part of its plane that becomes the file. `origin` is where (0, 0) lies in the file."""

    width: float
    height: float
    body: str
    origin: tuple = None
    texels: float = 1
    pivot_at_origin: bool = False
    border: str = None

    def svg(self):
        x, y = self.origin or (self.width / 2, self.height / 2)
        extra = f' data-scale="{self.texels}"' if self.texels != 1 else ""
        if self.pivot_at_origin:
            extra += f' data-pivot="{x / self.width:.4f} {1 - y / self.height:.4f}"'
        if self.border:
            extra += f' data-border="{self.border}"'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{-x:g} {-y:g} {self.width} {self.height}"{extra} stroke-linejoin="round" '
                f'stroke-linecap="round">\n{_tidy(self.body)}\n</svg>\n')


def _tidy(body):
    """Rounds long numbers and keeps only the first of each repeated definition."""
    seen = set()

    def first_only(match):
        repeated = match[2] in seen
        seen.add(match[2])
        return "" if repeated else match[0]

    for tag in ("clipPath", "linearGradient", "radialGradient", "filter", "pattern"):
        body = re.sub(rf'<({tag}) id="(\w+)".*?</\1>', first_only, body)
    body = re.sub(r"\d+\.\d{3,}(e-\d+)?", lambda m: f"{float(m[0]):.2f}".rstrip("0").rstrip("."), body)
    return body.replace("</g><", "</g>\n<")
