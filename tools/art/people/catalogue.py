"""Turns the body, the wardrobe and the guests into named models, pictures and templates."""
from dataclasses import dataclass, field

import numpy as np

import accessories
import body
import clips
import dresses
import faces
import rig
import wardrobe
from guests import GUESTS
from mesh import detail, join
from model import Material, Model
from paint import Sheet, document, ground

FOLDER = "Entities/Character"
CLOSE_DETAIL, GUEST_DETAIL, GUEST_OUTLINE = 1.25, 0.55, 0.012
# Hair and skin are painted in greys, which the game recolours.
GREY_HAIR = dict(hair="#CCCCCC", shine="#FFFFFF")


@dataclass
class Piece:
    """A model with its SVG pictures by name.

    A rigid one is worn at `anchor`, long hair has `chains` of swinging bones, and a person has an `idle` clip.
    """

    model: Model
    pictures: dict
    anchor: str = ""
    chains: list = field(default_factory=list)
    idle: str = ""


def model_name(category, number):
    """A guest is called by its own name, the body is pr_Body, and anything worn by its category and number."""
    if category == "body":
        return "pr_Body"
    return number if category == "guest" else f"pr_{category}{number:02}"


def texture(name):
    return f"{FOLDER}/Texture/{name}"


def shopkeeper():
    skin = Material("skin", texture("pr_skin_d"), colour=wardrobe.SKINS[0])
    # The game recolours only a part's first material.
    linen = Material("linen", texture("pr_skin_d"), colour="#E4F1FA")
    sheet = Sheet(body.face(faces.prints()))
    parts = {
        "pr_Body": [(join([body.head(), body.neck(), body.hands(), body.shins()]), skin), (body.socks(), linen)],
        "pr_Spine": [(body.neck((0.98, 0.945)), skin), (dresses.underdress(), linen)],
        "pr_Thigh": [(body.knees(), skin), (dresses.bloomers(), linen)],
        "pr_UpperArm": [(body.upper_arms(), skin)],
        "pr_Face": [(sheet.mesh, Material("face", texture("pr_face01_d"), outline=0, blend="alpha"))],
    }
    pictures = {f"pr_face{n:02}_d": sheet.svg({"look": look}) for n, look in enumerate(wardrobe.FACES, 1)}
    pictures["pr_skin_d"] = document(16, 16, ground("#FFFFFF"))
    return Piece(Model(model_name("body", 0), parts, rig.skeleton(), clips.bake(clips.SHOPKEEPER)), pictures, idle="aniIdle01")


def _item(name, mesh, palettes=None, anchor=""):
    sheet = Sheet(mesh.moved(*-rig.skeleton()[anchor][1]) if anchor else mesh)
    pictures = {picture: sheet.svg(palette) for picture, palette in (palettes or {f"{name}_d": {}}).items()}
    model = Model(
        name, {f"{name}_mesh": [(sheet.mesh, Material(name, texture(f"{name}_d")))]}, {} if anchor else rig.skeleton()
    )
    return Piece(model, pictures, anchor)


def dress(number):
    name, source = model_name("dress", number), wardrobe.DRESSES[number]
    with detail(CLOSE_DETAIL):
        mesh = source.cut()
    return _item(name, mesh, dict(zip((f"{name}_d", f"{name}s_d"), source.palettes)))


def _hair(name, cut, colour, ribbon):
    cut = cut()
    locks, ornaments = (
        Sheet((mesh.bound("Hair") if cut.chains else mesh).moved(*-rig.HAIR_ANCHOR))
        for mesh in (cut.hair, cut.ornaments)
    )
    bones, chains = {}, []
    for prefix, points in cut.chains.items():
        names = [f"{prefix}{i + 1}" for i in range(len(points))]
        bones.setdefault("Hair", (None, np.zeros(3)))
        bones.update(
            {bone: (parent, point - rig.HAIR_ANCHOR) for bone, parent, point in zip(names, ["Hair", *names], points)}
        )
        chains.append(names)
    surfaces = [
        (locks.mesh, Material("hair", texture(f"{name}_d"), 0.007, colour=colour)),
        (ornaments.mesh, Material("ornaments", texture(f"{name}_ornaments_d"), 0.007)),
    ]
    pictures = {f"{name}_d": locks.svg(GREY_HAIR), f"{name}_ornaments_d": ornaments.svg({"ribbon": ribbon})}
    return Piece(Model(name, {f"{name}_mesh": surfaces}, bones), pictures, "location_Hair", chains)


def short_hair(number):
    return _hair(model_name("hair", number), *wardrobe.HAIRS[number - 1])


def long_hair(number):
    return _hair(model_name("Shair", number), *wardrobe.LONG_HAIRS[number - 1])


def hat(number):
    with detail(CLOSE_DETAIL):
        return _item(model_name("hat", number), wardrobe.HATS[number - 1](), anchor="location_hat")


def earring(number):
    with detail(CLOSE_DETAIL):
        return _item(model_name("earring", number), accessories.earrings(wardrobe.EARRING_CHARMS[number - 1]()))


def neckdeco(number):
    with detail(CLOSE_DETAIL):
        return _item(model_name("neckdeco", number), wardrobe.WINGS_AND_TAILS[number - 1](), anchor="location_wing")


def waist(number):
    with detail(CLOSE_DETAIL):
        return _item(
            model_name("waist", number), accessories.at_waist(wardrobe.WAIST_CHARMS[number - 1]()), anchor="location_waist"
        )


def shoes(number):
    return _item(model_name("shoes", number), wardrobe.SHOES[number - 1]())


def guest(name):
    source = GUESTS[name]
    with detail(GUEST_DETAIL):
        sheet = Sheet(source.mesh())
    material = Material(name, texture(f"{name}_d"), GUEST_OUTLINE, "cutout")
    bones = {
        bone: place for bone, place in source.build.skeleton().items() if not bone.startswith(("location_", "Earring_"))
    }
    # Guests are only seen from above, so they keep their chins up.
    baked = {
        state: {key: track for key, track in tracks.items() if key[0] in bones}
        for state, tracks in clips.bake(
            clips.GUEST | {"aniWalk": clips.walking(source.build), "aniSit": clips.sitting(source.build)},
            source.build,
            head=(-9, 0, 0),
        ).items()
    }
    return Piece(
        Model(name, {name: [(sheet.mesh, material)]}, bones, baked),
        {picture: sheet.svg(palette) for picture, palette in source.palettes.items()},
        idle="aniIdle",
    )


def _numbers(items):
    return range(1, len(items) + 1)


# Category -> (what makes a piece, the numbers or names that it takes).
MAKERS = {
    "body": (lambda _: shopkeeper(), [0]),
    "dress": (dress, range(len(wardrobe.DRESSES))),
    "hair": (short_hair, _numbers(wardrobe.HAIRS)),
    "Shair": (long_hair, _numbers(wardrobe.LONG_HAIRS)),
    "hat": (hat, _numbers(wardrobe.HATS)),
    "earring": (earring, _numbers(wardrobe.EARRING_CHARMS)),
    "neckdeco": (neckdeco, _numbers(wardrobe.WINGS_AND_TAILS)),
    "waist": (waist, _numbers(wardrobe.WAIST_CHARMS)),
    "shoes": (shoes, _numbers(wardrobe.SHOES)),
    "guest": (guest, list(GUESTS)),
}
