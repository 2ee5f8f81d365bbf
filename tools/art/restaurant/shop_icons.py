"""The upgrade shop's pictures that are rendered rather than drawn, and the icons of its item bar."""

import math

from PIL import Image, ImageEnhance

import backdrop
import layout
import render
import wares
from catalogue import DECOR_LEVELS, DECORATION, UPGRADE_SIZE, UPGRADES
from pen import *
from scenery import *

BAR = "UI/P001_Chef/UI/p001_ficon_Atlas/"
BAR_SIZE = 130
GIFTS, GIFT_SIZE = "UI/Main/main_bubble_Atlas/", 400
BAR_LEVELS = {"Steamer": 1, "Bun": 1, "BBQS": 3, "BBQ": 3, "Tea": 2, "Plate": 3, "Pastry": 2, "SugarS": 3, "Sugar": 1,
              "Tray": 2, "DTable": 2, "Counter": 2, "CTable": 2, "Table": 2, "Wall": 2, "Abacus": 2}


def _still_life(level):
    """The lanterns, the plant, the cat and the life of the canal, at rest, as a drawing to lay over the painting."""
    paper, cap = backdrop.lantern_colours(level)
    lantern = lantern_globe(paper, 30, cap)
    lanterns = [at(x, y, lantern, size) for x, y, size in (*backdrop.railing_lanterns(), backdrop.FLOOR_LAMP)]
    if level == 3:
        colours = {"pink": BLOSSOM, "gold": GOLD, "mint": "#8FE8D0"}
        bursts = (("pink", -400, 46, 1), ("gold", 330, 40, .95), ("mint", 780, 110, 1.3), ("gold", -620, 30, .75))
        sky = [at(x, y, at(0, 0, firework(60, colours[name])), size) for name, x, y, size in bursts]
    else:
        sky = [at(x, y, sky_lantern()) for x, y in ((-390, 44), (300, 30), (440, 56), (790, 120), (-150, 26))]
    kois = {"orange": "#FF7A3C", "red": RED, "gold": GOLD}
    circling = (("orange", 820, 1160, 40, (.9, 1)), ("red", 820, 1880, -34, (.9, 1)), ("gold", -820, 1950, 44, (.9, 1)),
                ("red", -260, 2356, 38, (1.1, .6)), ("orange", 320, 2356, -44, (1.1, .6)))
    canal = [at(x, y, at(0, 0, at(0, math.copysign(50, turn), koi(kois[colour]), .85)), shape)
             for colour, x, y, turn, shape in circling]
    canal += [at(x, y, duck(), size) for x, y, size in ((-830, 960, 1), (-780, 1020, .62), (-850, 1050, .62))]
    canal.append(at(-820, 1450, boat()))
    lamps = ((-780, 1830), (-70, 2356), (820, 2250), (850, 1600), (170, 2376), (-850, 2080), (-700, 2370), (790, 1300), (800, 2370))
    canal += [at(x, y, lotus(lit=True), .85) for x, y in lamps[:3 * level]]
    plant_x, plant_y = backdrop.PLANT
    plant = at(plant_x, plant_y - 52, at(0, 52, bamboo() if level == 1 else plum_branch()))
    snores = "".join(at(-34, -70, at(0, 0, rod("M-7,-8H7L-7,8H7", CREAM, 4, 2.4, INK))) for _ in range(2))
    cat = at(*backdrop.CAT, at(0, 0, sleeping_cat() + at(52, -20, cat_tail()) + snores))
    wall = [at(x, y, lantern, size) for x, y, size in backdrop.hanging_lanterns()]
    return "".join(sky + canal + lanterns + [plant, cat] + wall)


def _room_vignette(level, size, models, pictures):
    """The moon door, with a dining table before it."""
    frame = box(-94, -94, 188, 188, 30)
    view = clip(frame, at(0, -128, backdrop.painting(level) + _still_life(level), .25))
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
