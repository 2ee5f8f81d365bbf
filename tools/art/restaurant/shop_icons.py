"""The upgrade shop's pictures that are rendered rather than drawn, and the icons of its item bar."""

from PIL import Image, ImageEnhance

import backdrop
import layout
import life
import render
import wares
from catalogue import DECOR_LEVELS, DECORATION, UPGRADE_SIZE, UPGRADES
from pen import *

BAR = "UI/P001_Chef/UI/p001_ficon_Atlas/"
BAR_SIZE = 130
GIFTS, GIFT_SIZE = "UI/Main/main_bubble_Atlas/", 400
BAR_LEVELS = {"Steamer": 1, "Bun": 1, "BBQS": 3, "BBQ": 3, "Tea": 2, "Plate": 3, "Pastry": 2, "SugarS": 3, "Sugar": 1,
              "Tray": 2, "DTable": 2, "Counter": 2, "CTable": 2, "Table": 2, "Wall": 2, "Abacus": 2}


def _room_vignette(level, size, models, pictures):
    """The moon door, with a dining table before it."""
    frame = box(-94, -94, 188, 188, 30)
    view = clip(frame, at(0, -128, backdrop.painting(level) + life.still(level), .25))
    image = render.rasterise(Picture(UPGRADE_SIZE, UPGRADE_SIZE, view + rod(frame, GOLD, 5, 2.4)), size / UPGRADE_SIZE)
    table = models[f"{DECORATION}Model/DTable_0{level}"]
    image.alpha_composite(render.portrait(table.mesh, pictures[table.texture], size // 2), (size // 4, size * 9 // 20))
    return image


def _furniture_portrait(key, level, mesh, skin):
    """Long pieces are turned aside; of a set, one piece is shown with something on it."""
    if key in ("DTable", "Counter"):
        return render.portrait(mesh.moved(turn=(0, -34, 0)), skin, UPGRADE_SIZE)
    left, near, right, far = (layout.STOVES if key == "CTable" else layout.SWEET_TABLES)[0]
    piece = render.portrait(mesh.part((left - .1, near - .1, right + .1, far + .1)), skin, UPGRADE_SIZE)
    load = at(0, -18, wares.steamer(1), .62) if key == "CTable" else at(0, -14, wares.plate(3) + wares.pastry_pile(3), .62)
    piece.alpha_composite(render.rasterise(Picture(UPGRADE_SIZE, UPGRADE_SIZE, load)))
    return piece


def build(pictures, models):
    """Returns images by path without an extension."""
    images = {}
    for level in DECOR_LEVELS:
        images[f"{GIFTS}icon_Wall0{level}"] = room = _room_vignette(level, GIFT_SIZE, models, pictures)
        images[f"{UPGRADES}Wall_{level}"] = room.resize((UPGRADE_SIZE, UPGRADE_SIZE), Image.LANCZOS)
        for key in ("DTable", "Counter", "CTable", "Table"):
            model = models[f"{DECORATION}Model/{key}_0{level}"]
            images[f"{UPGRADES}{key}_{level}"] = _furniture_portrait(key, level, model.mesh, pictures[model.texture])
    for key, level in BAR_LEVELS.items():
        path = f"{UPGRADES}{key}_{level}"
        large = images[path] if path in images else render.rasterise(pictures[path])
        images[BAR + key] = selected = large.resize((BAR_SIZE, BAR_SIZE), Image.LANCZOS)
        images[f"{BAR}{key}_01"] = ImageEnhance.Color(selected).enhance(.72)
    return images
