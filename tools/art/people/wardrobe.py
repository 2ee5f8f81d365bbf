"""Everything that the shopkeeper can wear, by category, in the order of the model numbers."""
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable

import yaml

import accessories as a
import dresses
import hair
import hats
import textiles as t
import trinkets
from dresses import colours
from faces import Look
from paint import CREAM, DUSK, GOLD, INK, JADE, PINK, RED, SKY, WHITE

LILAC, MINT, PEACH, NAVY, ROSE, LEMON = "#B79BEA", "#9FE3C4", "#FFB98F", "#44509E", "#F2648C", "#FFE58A"


@dataclass(frozen=True)
class Dress:
    """A cut and its colourways. Which parts of the body it leaves bare is the game's to know: see `parts_shown`."""

    cut: Callable
    palettes: tuple


# From dress 0, the makeover's "before".
DRESSES = [
    Dress(dresses.plain, (colours("#BDB0A0", "#8F8072", "#DCD0BC"),)),
    Dress(dresses.teahouse, (colours(RED, JADE), colours("#58B7E0", "#FF8FA8", LEMON, WHITE))),
    Dress(
        dresses.qipao,
        (colours("#FF8FB1", ROSE, CREAM, RED, WHITE), colours("#35B5A0", "#1F8F8A", GOLD, RED, WHITE)),
    ),
    Dress(
        dresses.ruqun,
        (colours(MINT, "#5CC2B0", PEACH, "#FF7F8E"), colours("#D9B8F5", "#9577DB", PINK, GOLD, WHITE)),
    ),
    Dress(
        dresses.lotus,
        (colours("#FF8FB1", JADE, "#8FDB9A", ROSE, WHITE), colours("#7FB8F5", "#35B5A0", MINT, LILAC, WHITE)),
    ),
    Dress(
        dresses.winter,
        (colours("#E0443F", NAVY, GOLD, light=WHITE), colours("#8FD3F0", "#F5A8C8", WHITE, light=WHITE)),
    ),
    Dress(
        dresses.kung_fu,
        (colours(GOLD, "#C93F3A", RED, JADE), colours("#F7F3EA", "#3F8F78", JADE, RED, "#9FD9C0")),
    ),
    Dress(dresses.lantern, (colours("#F0483A", "#FF9340", GOLD, RED), colours("#8F6FE0", "#F58FD0", LEMON, ROSE))),
    Dress(
        dresses.chef, (colours("#4F9FE0", NAVY, GOLD, RED, WHITE), colours("#FF9340", RED, "#8A5233", JADE, "#FFF0C9"))
    ),
    Dress(dresses.ruffles, (colours("#FFB3C9", "#FF8FB1", ROSE, RED, WHITE), colours(LEMON, MINT, SKY, LILAC, WHITE))),
    Dress(
        dresses.moon_fairy,
        (colours(NAVY, "#9FB4F5", LEMON, PINK, WHITE), colours("#F2708C", "#FFCFA0", GOLD, SKY, WHITE)),
    ),
    Dress(
        dresses.romper,
        (colours("#5FBF7F", INK, CREAM, GOLD, WHITE), colours("#FF9DB4", "#A8683F", WHITE, SKY, "#FFF0D9")),
    ),
    Dress(
        dresses.empress,
        (colours("#DB3B3B", "#2F9FB0", GOLD, ROSE), colours("#FFF7E8", DUSK, GOLD, SKY, "#FFC9DB")),
    ),
]

PART_TABLE = Path(__file__).resolve().parents[3] / "content/Config/ModelPartShowConfigByte.table.yaml"


@cache
def parts_shown(dress):
    """The parts of the body that still show under a dress, by its model number, from the table that the game reads:
    its `Spine`, `Thigh` and `UpperArm`, each True or False."""
    rows = {row["key"]: row for row in yaml.safe_load(PART_TABLE.read_text(encoding="utf-8"))}
    row = rows[f"Dress_{dress}"]
    return {part: bool(row.get(part)) for part in ("Spine", "Thigh", "UpperArm")}


FACES = [
    Look(),
    Look("#3F9FE0", mouth="small", glint="sparkle", lashes=3),
    Look("#3FB57F", "almond", "grin", extras=("freckles",)),
    Look("#E0912F", mouth="tongue", wink=True, glint="star"),
    Look("#9A6FE0", "gentle", "oh", shadow="#D9B8F5", extras=("pearls",)),
    Look("#C9453F", "almond", "lips", 3, shadow="#FF7F8E", extras=("blossom",)),
    Look("#E8B52F", "almond", "cat", extras=("whiskers",)),
    Look("#F2649C", mouth="laugh", glint="heart", lashes=3, extras=("hearts",)),
    Look("#6F7FA8", "gentle", "small", 1, extras=("glasses",)),
    Look("#4F5FD9", mouth="grin", glint="star", lashes=3, shadow="#8FD3F0", extras=("stars",)),
]

SKINS = ["#FFDFC4", "#FFEBDD", "#F7CFA3", "#E3AE7F", "#C48A5E", "#9C6845"]

CHESTNUT, RAVEN, HONEY, COPPER, SILVER = "#5E3B2A", "#544A66", "#FCCB70", "#E8834A", "#E3E0F2"
# (cut, colour, ribbon)
HAIRS = [
    (hair.double_buns, CHESTNUT, RED),
    (hair.bob, RAVEN, RED),
    (hair.top_knot, "#6B4538", PINK),
    (hair.pigtails, COPPER, JADE),
    (hair.hoops, RAVEN, PINK),
    (hair.curls, "#74482F", GOLD),
    (hair.side_bun, HONEY, SKY),
    (hair.double_buns, "#FFA8C4", WHITE),
    (hair.bob, HONEY, ROSE),
    (hair.top_knot, SILVER, DUSK),
    (hair.pigtails, "#7FC9F0", ROSE),
    (hair.hoops, "#B08FE8", LEMON),
    (hair.curls, "#FF9F5A", JADE),
    (hair.side_bun, "#C9504F", GOLD),
    (hair.double_buns, "#4F5A9E", GOLD),
    (hair.bob, "#8FDBBD", PINK),
    (hair.top_knot, "#F27F9E", JADE),
    (hair.pigtails, RAVEN, RED),
    (hair.hoops, "#5FBFB8", PEACH),
    (hair.curls, "#D9B3F5", ROSE),
]
LONG_HAIRS = [
    (hair.ponytail, CHESTNUT, ROSE),
    (hair.twin_tails, HONEY, RED),
    (hair.flowing, RAVEN, PINK),
    (hair.braids, COPPER, SKY),
    (hair.ponytail, "#9A7FE0", LEMON),
    (hair.twin_tails, "#FFA8C4", SKY),
    (hair.flowing, "#BFDFF7", LILAC),
    (hair.braids, "#6B4538", RED),
]

HATS = [
    hats.chef_hat,
    hats.flowered_straw_hat,
    hats.rabbit_ears,
    hats.cat_ears,
    hats.wreath,
    hats.steamer,
    hats.tiger_cap,
    hats.lotus_leaf,
    hats.antlers,
    hats.phoenix_crown,
]

EARRING_CHARMS = [
    lambda: trinkets.bead(0.038, WHITE, 10).moved(y=0.01),
    lambda: trinkets.flower(0.052, PINK),
    a.cherries,
    lambda: trinkets.lantern(0.042),
    lambda: a.jade_pendant().scaled(0.6),
    lambda: trinkets.star(0.058),
    lambda: a.koi(0.11),
    lambda: trinkets.crescent(0.058, LILAC) + trinkets.star(0.026).moved(y=-0.08),
]

# Numbers 1, 4 and 7 must be tails and the others wings: the dress-up page picks its sparkle by number.
WINGS_AND_TAILS = [
    a.fox_tail,
    lambda: a.butterfly_wings(LEMON, "#FF8FB1", ROSE, t.blossom),
    lambda: a.feather_wings(WHITE, "#CDE4F7"),
    a.cat_tail,
    a.dragonfly_wings,
    lambda: a.bat_wings(LILAC, DUSK),
    a.dragon_tail,
    a.cloud_wings,
    a.fan_wings,
    a.maple_wings,
    lambda: a.butterfly_wings("#9FF0F0", "#6F7FE8", NAVY, t.star),
    lambda: a.feather_wings(GOLD, "#F0483A", 1.2),
    a.nine_tails,
    a.peacock_tail,
]

WAIST_CHARMS = [a.pouch, a.jade_pendant, a.gourd, a.bells, lambda: a.koi(0.2), a.drum]

SHOES = [
    lambda: a.shoes(a.leather(RED), CREAM, trinkets.flower(0.032, GOLD, RED)),
    lambda: a.shoes(a.leather(INK), WHITE),
    lambda: a.shoes(a.leather(PINK), WHITE, trinkets.bow(0.055, ROSE, 0)),
    lambda: a.shoes(a.leather(JADE, t.blossom), CREAM, trinkets.bead(0.03, WHITE)),
    lambda: a.shoes(a.leather(WHITE), PINK, a.animal_toe(WHITE, PINK, True)),
    lambda: a.shoes(a.leather("#FF9F38"), RED, a.animal_toe("#FFB85A", INK)),
    lambda: a.shoes(a.leather(LILAC, t.sparkle), LEMON, trinkets.star(0.046)),
    lambda: a.shoes(a.leather(GOLD), "#E0812F", shaft=0.22),
    lambda: a.shoes(a.leather("#DB3B3B", t.snowflake), "#8A5233", trinkets.bead(0.026, WHITE), 0.2, WHITE),
    lambda: a.shoes(a.leather(NAVY, t.cloud, SKY), WHITE, trinkets.crescent(0.036), 0.25, GOLD),
    lambda: a.shoes(a.leather(SKY), WHITE, shaft=0.15) + a.ankle_wings(),
    lambda: a.shoes(a.leather(GOLD, t.plume, RED), RED, trinkets.flower(0.046, ROSE, WHITE), 0.17, "#2F9FB0"),
]
