"""The picker's icons, photographed from the items themselves."""
from dataclasses import replace

import numpy as np

import accessories
import wardrobe
from catalogue import MAKERS
from studio import photograph, piece, show

SIZE = (256, 256)
OUTLINE = 1.5


def _only(shown, keep):
    """Surfaces cut down to the triangles whose corners all pass `keep`; other vertices are folded onto a kept one."""
    cut = []
    for surface in shown:
        kept = keep(surface.points)
        if kept.any():
            triangles = surface.mesh.triangles[kept[surface.mesh.triangles].all(1)]
            cut.append(
                replace(
                    surface,
                    points=np.where(kept[:, None], surface.points, surface.points[kept][0]),
                    mesh=replace(surface.mesh, triangles=triangles),
                )
            )
    return cut


def _head(face=1, skin=1):
    girl = show(piece("body", 0), swap={"pr_face01_d": f"pr_face{face:02}_d"}, tint=wardrobe.SKINS[skin - 1])
    return _only(girl, lambda points: points[:, 1] > 1.001)


def _before_knot(points):
    return points[:, 2] > -0.1


def _drawn_together(shown, gap):
    return [replace(surface, points=surface.points - np.sign(surface.points) * (gap, 0, 0)) for surface in shown]


def _fitted(shown, yaw=0, pitch=6, outline=OUTLINE):
    return photograph(shown, SIZE, yaw, pitch, outline=outline)


def every_icon():
    """(category, name, picture); a name ends in the model number, and in "s" for a second colourway."""
    for number in MAKERS["dress"][1][1:]:
        for variant in ("", "s"):
            name = f"dress{number:02}"
            yield "dress", name + variant, _fitted(
                show(piece("dress", number), swap={f"pr_{name}_d": f"pr_{name}{variant}_d"}), pitch=10
            )
    for number in range(1, len(wardrobe.FACES) + 1):
        yield "face", f"face{number:02}", photograph(
            _head(face=number) + _only(show(piece("hair", 3)), _before_knot), SIZE, window=(0, 1.35, 0.78)
        )
    for number in range(1, len(wardrobe.SKINS) + 1):
        yield "skin", f"skin{number:02}", _fitted(_head(skin=number) + show(piece("hair", 1)), pitch=0, outline=1.2)
    stagings = {
        "hair": lambda item: _fitted(_head() + item, -14, outline=1.2),
        "Shair": lambda item: _fitted(_head() + item, -22, outline=1.2),
        "hat": lambda item: _fitted(item, -8, 20),
        "earring": lambda item: _fitted(_drawn_together(item, 0.27), outline=2.2),
        "neckdeco": lambda item: _fitted(item),
        "waist": lambda item: _fitted(item, -accessories.CHARM_AZIMUTH, 18, 2),
        "shoes": lambda item: _fitted(item, -28, 24),
    }
    for category, stage in stagings.items():
        for number in MAKERS[category][1]:
            yield category, f"{category}{number:02}", stage(show(piece(category, number)))
