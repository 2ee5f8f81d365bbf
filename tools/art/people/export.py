#!/usr/bin/python3
"""Writes the people and the wardrobe into content/, their models through Blender.

Name categories (dress, guest, icons...) or models (pr_dress03, guest01...) to export only those.
"""
import io
import sys
from pathlib import Path

import catalogue
import icons
import templates
from catalogue import FOLDER, texture

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "blender"))
import export_models  # noqa: E402

CONTENT = Path(__file__).resolve().parents[3] / "content"
ICONS = "UI/P002_Dress/Icons"


def write(path, data):
    file = CONTENT / path
    data = data.encode() if isinstance(data, str) else data
    if not file.exists() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)


def export(pieces):
    """Writes each (category, number)'s blueprint and pictures, then all their models in one run of Blender."""
    models = {}
    for category, number in pieces:
        piece = catalogue.MAKERS[category][0](number)
        name = piece.model.name
        models[f"{FOLDER}/Model/{name}"] = piece.model.described()
        write(f"{FOLDER}/Blueprint/{name}.blueprint.yaml", templates.blueprint(piece))
        if category == "shoes":
            [(_, material)] = piece.model.surfaces()
            write(
                f"{FOLDER}/Materials/{templates.shoe_material_name(number)}.material.yaml", templates.material(material)
            )
        for picture, svg in piece.pictures.items():
            write(f"{texture(picture)}.svg", svg)
        print(f"{name}: {piece.model.triangle_count()} triangles")
    for path in export_models.export(models, CONTENT):
        print(f"wrote {path}.glb")


def chosen(words):
    """The (category, number) of each piece that the words name, by its category or its model's name."""
    every = [(category, number) for category, (_, numbers) in catalogue.MAKERS.items() for number in numbers]
    named = {catalogue.model_name(category, number): (category, number) for category, number in every}
    unknown = [word for word in words if word not in catalogue.MAKERS and word not in named]
    if unknown:
        sys.exit(f"no category or model called {', '.join(unknown)}")
    return [piece for piece in every if piece[0] in words or catalogue.model_name(*piece) in words]


def export_icons():
    for category, name, picture in icons.every_icon():
        png = io.BytesIO()
        picture.save(png, "PNG", optimize=True)
        write(f"{ICONS}/{category}_Atlas/{name}.png", png.getvalue())


if __name__ == "__main__":
    words = sys.argv[1:] or [*catalogue.MAKERS, "icons"]
    if pieces := chosen([word for word in words if word != "icons"]):
        export(pieces)
    if "icons" in words:
        export_icons()
