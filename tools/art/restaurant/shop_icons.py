"""The upgrade shop's pictures that are rendered rather than drawn, and the icons of its item bar."""

from PIL import Image, ImageEnhance

import backdrop
import render
from catalogue import DECOR_LEVELS, DECORATION, UPGRADE_SIZE, UPGRADES
from pen import *

BAR = "UI/P001_Chef/UI/p001_ficon_Atlas/"
BAR_SIZE = 130
MODEL_KEYS = {"DTable": "DTable_0", "Counter": "Counter_0", "CTable": "CTable_0", "Table": "Table_0", "Tray": "Pr_Tray0"}
BAR_LEVELS = {"Steamer": 1, "Bun": 1, "BBQS": 3, "BBQ": 3, "Tea": 2, "Plate": 3, "Pastry": 2, "SugarS": 3, "Sugar": 1,
              "Tray": 2, "DTable": 2, "Counter": 2, "CTable": 2, "Table": 2, "Wall": 2, "Abacus": 2}


def _room_vignette(level):
    frame = box(-92, -92, 184, 184, 30)
    view = clip(frame, at(0, -122, backdrop.painting(level), .22)) + line(frame, COCOA, 5)
    return render.rasterise(Picture(UPGRADE_SIZE, UPGRADE_SIZE, view), 2).reduce(2)


def build(pictures, models):
    """Returns images by path without an extension."""
    images = {}
    for level in DECOR_LEVELS:
        images[f"{UPGRADES}Wall_{level}"] = _room_vignette(level)
        for key, prefix in MODEL_KEYS.items():
            model = models[f"{DECORATION}Model/{prefix}{level}"]
            images[f"{UPGRADES}{key}_{level}"] = render.portrait(model.mesh, pictures[model.texture], UPGRADE_SIZE)
    for key, level in BAR_LEVELS.items():
        path = f"{UPGRADES}{key}_{level}"
        large = images[path] if path in images else render.rasterise(pictures[path])
        images[BAR + key] = selected = large.resize((BAR_SIZE, BAR_SIZE), Image.LANCZOS)
        images[f"{BAR}{key}_01"] = ImageEnhance.Color(selected).enhance(.72)
    return images
