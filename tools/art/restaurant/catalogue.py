"""Every file of the restaurant, by its path under content/."""

from collections import namedtuple

import backdrop
import bubbles
import foods
import furniture
import layout
import skewers
import wares
from foods import BURNT, RAW, READY
from mesh import Mesh, Skin
from pen import *

FOOD_LEVELS, DECOR_LEVELS = range(1, 6), range(1, 4)
STATIONS = "UI/P001_Chef/Scene_Put/foodput_Atlas/"
ICONS = "UI/P001_Chef/UI/p001_icon_Atlas/"
MARKS = "UI/P001_Chef/UI/p001_UI_Atlas/"
UPGRADES = "UI/P001_Chef/UI/p001_upgrade_Atlas/"
ROOM = "UI/P001_Chef/Bg/"
DECORATION, CHARACTER = "Entities/Decoration/", "Entities/Character/"

ICON_SIZE, UPGRADE_SIZE = 144, 200
PASTRY_DROP = 12  # a pastry view holds the pastry this far below its plate

Model = namedtuple("Model", "mesh texture outline shader", defaults=("toon",))


def _standing(width, above, below, body):
    return Picture(width, above + below, body, origin=(width / 2, above), pivot_at_origin=True)


def _station_pictures(level):
    for mark, state in (("", RAW), ("M", READY), ("B", BURNT)):
        yield f"Bun{mark}0{level}", Picture(100, 108, foods.bun(level, state), (50, 96), 1.3, True)
        if level == 5:
            yield f"hua{mark}", Picture(100, 108, foods.bun_flower(state), (50, 96), 1.3, True)
    yield f"Steamer0{level}", _standing(240, 104, 56, wares.steamer(level))
    yield f"Grill0{level}", _standing(260, 164, 62, wares.grill(level))
    yield f"Grill0{level}_s", _standing(200, 64, 4, wares.grill_front(level))
    yield f"Plate0{level}", _standing(200, 76, 46, contact_shadow(94, 32, 10 if level > 2 else -4) + wares.plate(level))
    yield f"Pastry0{level}", _standing(170, 124, 10, wares.pastry_pile(level))
    yield f"SugarS0{level}", _standing(180, 96, 42, wares.candy_stand(level))
    yield f"Sugar0{level}", _standing(290, 216, 0, wares.candy_fan(level))
    yield f"Tea_plate0{level}", _standing(170, 104, 40, wares.leaf_bowl(level))
    yield f"Teapot0{level}", _standing(220, 150, 42, wares.teapot(level))
    for name, draw in (("TeaCup0{}", wares.cup), ("TeaCup0{}_s", wares.cup_front), ("Tea0{}_s", wares.cup_leaves), ("Tea0{}", wares.cup_brew)):
        yield name.format(level), Picture(100, 100, draw(level), texels=1.8)


def _icon_drawings(level):
    """Each fits 144 about its middle, and those that are shown together line up."""
    return {
        "Steamer": at(0, 42, wares.steamer(level, on_stove=False), .64),
        "Bun": at(0, 18, foods.bun(level) + (foods.bun_flower() if level == 5 else ""), 1.08),
        "Plate": at(0, 45, wares.plate(level), .72),
        "Pastry": at(0, 29, foods.pastry(level), 1.1),
        "BBQs": at(0, 2, foods.roast(level), 1.02 if level < 4 else .92, 32 if level < 5 else 24),
        "Sugar": at(-40, 62, foods.candy(level), 1.04 if level < 5 else .92, 32),
    }


def _upgrade_drawings(level):
    """Each fits 200 about its middle."""
    icons = _icon_drawings(level)
    return {
        "Steamer": at(0, 32, wares.steamer(level, on_stove=False), .88),
        "Bun": at(0, 24, icons["Bun"], 1.8),
        "BBQS": at(0, 48, wares.grill(level) + wares.grill_front(level), .78),
        "BBQ": at(0, 0, icons["BBQs"], 1.35),
        "Tea": at(22, 22, wares.teapot(level), .74) + at(-36, 40, wares.tea(level), 1.15),
        "Plate": at(0, 22, wares.plate(level), 1),
        "Pastry": at(0, 52, foods.pastry(level), 1.65),
        "SugarS": at(0, 66, wares.candy_stand(level) + wares.candy_fan(1), .76),
        "Sugar": at(0, 0, icons["Sugar"], 1.35),
    }


def _drawn_pictures():
    for level in FOOD_LEVELS:
        for name, picture in _station_pictures(level):
            yield STATIONS + name, picture
        for name, body in _icon_drawings(level).items():
            yield f"{ICONS}icon_{name}0{level}", Picture(ICON_SIZE, ICON_SIZE, at(0, -PASTRY_DROP * (name == "Pastry"), body), texels=1.4)
        for key, body in _upgrade_drawings(level).items():
            yield f"{UPGRADES}{key}_{level}", Picture(UPGRADE_SIZE, UPGRADE_SIZE, body)
    for level in DECOR_LEVELS:
        yield f"{STATIONS}Abacus0{level}", _standing(160, 112, 20, contact_shadow(78, 16, 2) + wares.abacus(level))
        yield f"{ICONS}icon_Abacus0{level}", Picture(ICON_SIZE, ICON_SIZE, at(-5, 40, wares.abacus(level), .84, 6), texels=1.4)
        yield f"{UPGRADES}Abacus_{level}", Picture(UPGRADE_SIZE, UPGRADE_SIZE, at(0, 62, wares.abacus(level), 1.32))
        yield f"{UPGRADES}Tray_{level}", Picture(UPGRADE_SIZE, UPGRADE_SIZE, wares.laden_tray(level))
        yield f"{ROOM}Pr_Door0{level}", backdrop.door_wall(level)
        yield f"{ROOM}Pr_Screen0{level}", backdrop.folding_screen(level)
        yield f"{DECORATION}Texture/Pr_Floor_0{level}_d", backdrop.ground(level)
    marks = {"Pao_bg": bubbles.bubble(184, 188), "Pao_bg2": bubbles.bubble(256, 188), "Pao_tea": bubbles.bubble(290, 150),
             "Pao_arrow": bubbles.bubble_tail(), "Pao_wait": bubbles.hourglass(), "Pao_heart": bubbles.heart(),
             "Pao_heart_bg": bubbles.empty_heart(), "Pao_plus": bubbles.plus(), "Food_cha": bubbles.cross(),
             "Waste": Picture(200, 160, wares.dirty_dishes()), "Waste_warn": bubbles.warning(),
             "Tray_bar": bubbles.tray_bar(), "Tray_slot": bubbles.tray_slot(), "Tray_lock": bubbles.tray_lock(),
             "Timing_frame": bubbles.dial_frame(), "Timing_pointer": bubbles.dial_hand()}
    for name, picture in marks.items():
        yield MARKS + name, picture
    yield "UI/P001_Chef/UI/Timing_face", bubbles.dial_face()


def _ground_mesh():
    corners = [(-1, 1), (1, 1), (1, 0), (-1, 0)]
    return Mesh([(*layout.world(x * layout.HALF_WIDTH, y * layout.HEIGHT), 0, 1, 0, 1, 1, 1, (x + 1) / 2, y) for x, y in corners],
                [(0, 1, 2), (0, 2, 3)]).wound()


def build():
    """Returns (pictures, models), each by path without an extension."""
    pictures, models = dict(_drawn_pictures()), {}

    def paint(texture, size, builder, *arguments):
        skin = Skin(size)
        mesh = builder(*arguments, skin)
        pictures[texture] = skin.picture()
        return mesh

    for level in DECOR_LEVELS:
        for prefix, (builder, size) in furniture.MODELS.items():
            texture = f"{DECORATION}Texture/{prefix}{level}_d"
            models[f"{DECORATION}Model/{prefix}{level}"] = Model(paint(texture, size, builder, level), texture, .016)
        spit = paint(f"{CHARACTER}Texture/stick0{level}_d", skewers.SPIT_SKIN, skewers.spit, level)
    models[f"{CHARACTER}Model/Pr_Stick"] = Model(spit, f"{CHARACTER}Texture/stick01_d", .012)
    for level, letter in enumerate(skewers.LETTERS, 1):
        for suffix, state in skewers.STATES.items():
            roast = paint(f"{CHARACTER}Texture/Pr_BBQ_{letter}{suffix}_d", skewers.ROAST_SKIN, skewers.roast, level, state)
        models[f"{CHARACTER}Model/Pr_BBQ_{letter}01"] = Model(roast, f"{CHARACTER}Texture/Pr_BBQ_{letter}01_d", .016)
    models[f"{DECORATION}Model/Pr_Floor"] = Model(_ground_mesh(), f"{DECORATION}Texture/Pr_Floor_01_d", 0, "unlit")
    return pictures, models
