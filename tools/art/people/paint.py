"""Colours, prints, and the packing of all that a model is painted with into one SVG sheet.

A paint is a colour ("#RRGGBB"), a role that a palette gives a colour to ("main"), or a `Print`.
"""
import colorsys
from dataclasses import dataclass
from typing import Callable

import numpy as np

COCOA, CREAM, WHITE, GOLD, RED, PINK = "#5A3524", "#FFF4DC", "#FFFDF8", "#FFC53D", "#E8503F", "#FF9DB4"
JADE, SKY, DUSK, WOOD, INK = "#4FBF8B", "#7CCBE6", "#6C5BA7", "#C98B52", "#4A3F55"


def rgb(colour):
    return np.array([int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)])


def hex_colour(values):
    return "#" + "".join(f"{round(255 * min(max(v, 0), 1)):02X}" for v in values)


def mix(colour, other, share):
    return hex_colour(rgb(colour) * (1 - share) + rgb(other) * share)


def lighter(colour, share=0.4):
    return mix(colour, WHITE, share)


def darker(colour, share=0.18):
    """Deeper and richer, never greyer."""
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(colour))
    return hex_colour(colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + share) + share * 0.15), value * (1 - share)))


class Palette(dict):
    """Role -> colour. A colour stands for itself."""

    def __missing__(self, role):
        if role.startswith("#"):
            return role
        raise KeyError(role)


@dataclass(frozen=True, eq=False)
class Print:
    """A picture of width x height texels; `draw(palette)` answers its SVG, which may overrun its edges."""

    width: int
    height: int
    draw: Callable


def path(outline, fill="none", stroke=None, width=3, opacity=1):
    line = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    return f'<path d="{outline}" fill="{fill}"{line}{_opacity(opacity)}/>'


def line(outline, stroke, width=3, opacity=1):
    return path(outline, "none", stroke, width, opacity)


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" fill="{fill}"{_opacity(opacity)}/>'


def dot(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, opacity)


def band(top, bottom, fill, opacity=1):
    """A stripe right across a print."""
    return f'<rect x="-20" y="{top:.4g}" width="1400" height="{bottom - top:.4g}" fill="{fill}"{_opacity(opacity)}/>'


def ground(fill):
    return band(-20, 1400, fill)


def put(picture, x=0, y=0, scale=1, angle=0, flip=False, squeeze=1):
    across = scale * squeeze * (-1 if flip else 1)
    return (
        f'<g transform="translate({x:.4g} {y:.4g}) scale({across:.3g} {scale:.3g}) rotate({angle:.4g})">{picture}</g>'
    )


def fade(*stops, radial=False):
    """A gradient from top to bottom of (offset, colour[, opacity]) stops: its definition, and the fill naming it."""
    name = "g" + "_".join(f"{stop[0]:g}{stop[1][1:]}{stop[2:] and stop[2] or ''}" for stop in stops) + "r" * radial
    body = "".join(
        f'<stop offset="{s[0]:g}" stop-color="{s[1]}" stop-opacity="{s[2] if s[2:] else 1}"/>' for s in stops
    )
    kind, direction = ("radialGradient", "") if radial else ("linearGradient", ' x2="0" y2="1"')
    return f'<{kind} id="{name}"{direction}>{body}</{kind}>', f"url(#{name})"


def wash(height, *stops):
    """A gradient over a whole print."""
    definition, fill = fade(*stops)
    return definition + band(-12, height + 12, fill)


def _opacity(opacity):
    return "" if opacity == 1 else f' opacity="{opacity:g}"'


def document(width, height, body, scale=1):
    density = "" if scale == 1 else f' data-scale="{scale:g}"'
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{density} '
        f'stroke-linecap="round" stroke-linejoin="round">\n{body}\n</svg>\n'
    )


class Sheet:
    """Lays out the paints of a mesh; `mesh` is that mesh with its coordinates on the sheet."""

    MARGIN, SWATCH = 8, 16

    def __init__(self, mesh):
        sizes = {
            paint: (paint.width, paint.height) if isinstance(paint, Print) else (self.SWATCH,) * 2
            for paint in mesh.paints
        }
        padded = {paint: (w + 2 * self.MARGIN, h + 2 * self.MARGIN) for paint, (w, h) in sizes.items()}
        widest = max(w for w, _ in padded.values())
        self.width, self.height, corners = min(
            (self._shelve(padded, width) for width in range(widest, 1400, 16)),
            key=lambda fit: fit[0] * fit[1] + max(fit[:2]) ** 2 / 8,
        )
        self.cells = {paint: (x + self.MARGIN, y + self.MARGIN, *sizes[paint]) for paint, (x, y) in corners.items()}
        cells = np.array([self.cells[paint] for paint in mesh.paints], float)
        printed = np.array([[isinstance(paint, Print)] for paint in mesh.paints])
        inside = np.where(printed, np.clip(mesh.uvs, 0, 1), 0.5)
        self.mesh = mesh.mapped((cells[:, :2] + inside * cells[:, 2:]) / (self.width, self.height))

    @staticmethod
    def _shelve(sizes, width):
        corners, shelves, height = {}, [], 0
        for paint, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
            shelf = next((shelf for shelf in shelves if shelf[0] + w <= width), None)
            if not shelf:
                shelves.append(shelf := [0, height])
                height += h
            corners[paint] = tuple(shelf)
            shelf[0] += w
        return width, height, corners

    def svg(self, palette=(), scale=1):
        palette, m, cells = Palette(palette), self.MARGIN, []
        for paint, (x, y, w, h) in self.cells.items():
            box = f'x="{x - m}" y="{y - m}" width="{w + 2 * m}" height="{h + 2 * m}"'
            if isinstance(paint, Print):
                cells.append(f'<svg {box} viewBox="{-m} {-m} {w + 2 * m} {h + 2 * m}">{paint.draw(palette)}</svg>')
            else:
                cells.append(f'<rect {box} fill="{palette[paint]}"/>')
        return document(self.width, self.height, "\n".join(cells), scale)
