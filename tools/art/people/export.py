#!/usr/bin/python3
"""Writes the people and the wardrobe into content/. Name categories (dress, guest, icons...) to export only those."""
import io
import sys
from pathlib import Path

import catalogue
import icons
import templates
from catalogue import FOLDER, texture

CONTENT = Path(__file__).resolve().parents[3] / "content"
ICONS = "UI/P002_Dress/Icons"


def write(path, data):
    file = CONTENT / path
    data = data.encode() if isinstance(data, str) else data
    if not file.exists() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)


def export(category):
    make, numbers = catalogue.MAKERS[category]
    for number in numbers:
        piece = make(number)
        name = piece.model.name
        write(f"{FOLDER}/Model/{name}.glb", piece.model.glb())
        write(f"{FOLDER}/Blueprint/{name}.blueprint.yaml", templates.blueprint(piece))
        if category == "shoes":
            [(_, material)] = piece.model.surfaces()
            write(
                f"{FOLDER}/Materials/{templates.shoe_material_name(number)}.material.yaml", templates.material(material)
            )
        for picture, svg in piece.pictures.items():
            write(f"{texture(picture)}.svg", svg)
        print(f"{name}: {piece.model.triangle_count()} triangles")


def export_icons():
    for category, name, picture in icons.every_icon():
        png = io.BytesIO()
        picture.save(png, "PNG", optimize=True)
        write(f"{ICONS}/{category}_Atlas/{name}.png", png.getvalue())


if __name__ == "__main__":
    for wanted in sys.argv[1:] or [*catalogue.MAKERS, "icons"]:
        if wanted == "icons":
            export_icons()
        else:
            export(wanted)
