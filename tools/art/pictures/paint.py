"""The palette, and brushes that turn shapes into drawings. A drawing is a piece of SVG text; + lays one over another."""

import hashlib
import re
from pathlib import Path

from shapes import circle, move, oval, rect, soft

CONTENT = Path(__file__).resolve().parents[3] / "content"

CREAM, PARCHMENT, WHITE = "#FFF4DC", "#F3DDB0", "#FFFFFF"
WOOD, DARK_WOOD, COCOA = "#C98B52", "#8A5233", "#5A3524"
RED, GOLD, BLOSSOM, JADE = "#E8503F", "#FFC53D", "#FF9DB4", "#4FBF8B"
WATER, SKY, DUSK = "#7CCBE6", "#CDEFF7", "#6C5BA7"
BLUE, VIOLET, ROSE, ORANGE = "#4FA8E8", "#A57FE0", "#F7729A", "#FF9838"
GREY, STONE, BAMBOO, LEAF, LAMPLIGHT = "#B5ADA8", "#D9CDBF", "#EBC27A", "#7CC65E", "#FFE58A"

_definitions = {}


def _define(tag, attributes, content):
    """Names a gradient, clip or repeated drawing after its content, so that exports do not change from run to run."""
    name = tag[0] + hashlib.md5((attributes + content).encode()).hexdigest()[:7]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>\n'
    return name


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, amount):
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in zip(_channels(a), _channels(b)))


def light(colour, amount=.3):
    return mix(colour, "#FFFDF0", amount)


def dark(colour, amount=.3):
    """Shade leans to warm plum, never to grey."""
    deep = "#" + "".join(f"{round(c * k):02X}" for c, k in zip(_channels(colour), (.62, .38, .42)))
    return mix(colour, deep, amount)


def _stops(stops):
    """A stop is a colour or (offset, colour, opacity); plain colours are spread evenly."""
    full = [(i / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(f'<stop offset="{o:.3g}" stop-color="{c}" stop-opacity="{a:.3g}"/>' for o, c, a in full)


def fade(*stops):
    """A paint that changes from top to bottom."""
    return "url(#%s)" % _define("linearGradient", 'x2="0" y2="1"', _stops(stops))


def radial(*stops):
    return "url(#%s)" % _define("radialGradient", 'r=".5"', _stops(stops))


def _outline(shape):
    data = []
    for part in getattr(shape, "geoms", [shape]):
        if part.geom_type != "Polygon" or part.area < .5:
            continue
        part = part.simplify(.09)
        for edge in (part.exterior, *part.interiors):
            points = [(round(x * 10), round(y * 10)) for x, y in edge.coords[:-1]]
            steps = " ".join(f"{(b[0] - a[0]) / 10:g} {(b[1] - a[1]) / 10:g}" for a, b in zip(points, points[1:]))
            data.append(f"M{points[0][0] / 10:g} {points[0][1] / 10:g}l{steps}z".replace(" -", "-"))
    return "".join(data)


def _opacity(value):
    return "" if value == 1 else f' opacity="{value:.2g}"'


def fill(shape, paint, opacity=1):
    data = _outline(shape)
    return f'<path d="{data}" fill="{paint}"{_opacity(opacity)}/>\n' if data else ""


def line(data, colour=COCOA, width=5, opacity=1):
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:g}"{_opacity(opacity)}/>\n'


def inked(shape, paint, ink=5, edge=COCOA):
    """A flat shape with its outline, which lies outside it."""
    border = f' stroke="{edge}" stroke-width="{2 * ink:g}" paint-order="stroke"' if ink else ""
    return f'<path d="{_outline(shape)}" fill="{paint}"{border}/>\n'


def toy(shape, colour, ink=5, gloss=.65, marks=(), depth=None, edge=COCOA):
    """The house style: outline, base colour, shade to the lower right and a highlight to the upper left.

    `marks` are (shape, colour) patterns on the surface; `depth` is the width of the shade.
    """
    left, top, right, bottom = shape.bounds
    depth = depth or min(right - left, bottom - top) * .11
    drawing = inked(shape, fade(light(colour, .22), colour, colour), ink, edge)
    shade = shape - soft(move(shape, -depth * .55, -depth), depth * .5)
    drawing += fill(shade, dark(colour))
    for mark, paint in marks:
        drawing += fill(mark & shape, paint) + fill(mark & shade, dark(paint))
    if gloss:
        inner = shape.buffer(-depth * .55)
        corner = rect(left, top, left + (right - left) * .52, top + (bottom - top) * .45)
        drawing += fill(soft((inner - move(inner, depth * .55, depth * .75)) & corner, depth * .22), WHITE, gloss)
    return drawing


def glow(x, y, r, colour=LAMPLIGHT, opacity=.8):
    return fill(circle(x, y, r), radial((0, colour, opacity), (.35, colour, opacity * .6), (.7, colour, opacity * .16), (1, colour, 0)))


def shadow(x, y, rx, ry=None, opacity=.3):
    return fill(oval(x, y, rx, ry or rx * .24), radial((0, COCOA, opacity), (.65, COCOA, opacity * .8), (1, COCOA, 0)))


def at(x, y, drawing, scale=1, angle=0, flip=False, opacity=1):
    """Places a drawing. The file holds it once, however often it is placed."""
    transform = f"translate({x:.1f} {y:.1f})" + (f" rotate({angle:.1f})" if angle else "")
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale:.3g} {scale:.3g})"
    return f'<use href="#{_define("g", "", drawing)}" transform="{transform}"{_opacity(opacity)}/>\n'


def both(drawing):
    """A drawing and its reflection in x = 0."""
    return at(0, 0, drawing) + at(0, 0, drawing, flip=True)


def clipped(shape, drawing):
    name = _define("clipPath", "", f'<path d="{_outline(shape)}" clip-rule="evenodd"/>')
    return f'<g clip-path="url(#{name})">\n{drawing}</g>\n'


def each(drawings):
    return "".join(drawings)


def _gather(drawing, found):
    for name in re.findall(r'(?:href="|url\()#(\w+)', drawing):
        if name not in found:
            found[name] = _definitions[name]
            _gather(found[name], found)
    return found


def save(name, width, height, drawing, corner=None, border=None, pivot=None, scale=None):
    """Writes content/<name>.svg. The origin is the picture's centre unless its top left `corner` is given.

    `border` is the nine-slice's (left, bottom, right, top); `pivot` is a point of the drawing.
    """
    left, top = corner or (-width / 2, -height / 2)
    extras = ""
    if border:
        extras += ' data-border="%g %g %g %g"' % border
    if pivot:
        extras += f' data-pivot="{(pivot[0] - left) / width:.3g} {1 - (pivot[1] - top) / height:.3g}"'
    if scale:
        extras += f' data-scale="{scale:g}"'
    file = CONTENT / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{left:g} {top:g} {width} {height}"'
        f'{extras} fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">\n'
        f'<defs>\n{each(_gather(drawing, {}).values())}</defs>\n{drawing}</svg>\n')
