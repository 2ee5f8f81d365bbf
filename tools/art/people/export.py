#!/usr/bin/python3
"""Writes the people and the wardrobe into content/. Name categories (dress, guest, icons...) to export only those."""
import sys
from pathlib import Path

import catalogue
from catalogue import FOLDER, texture

CONTENT = Path(__file__).resolve().parents[3] / "content"


def write(path, data):
    file = CONTENT / path
    data = data.encode() if isinstance(data, str) else data
    if not file.exists() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)


def blueprint(piece):
    name = piece.model.name
    return f"name: {name}\nmodel: {FOLDER}/Model/{name}\n"


def export(category):
    make, numbers = catalogue.MAKERS[category]
    for number in numbers:
        piece = make(number)
        name = piece.model.name
        write(f"{FOLDER}/Model/{name}.glb", piece.model.glb())
        write(f"{FOLDER}/Blueprint/{name}.blueprint.yaml", blueprint(piece))
        for picture, svg in piece.pictures.items():
            write(f"{texture(picture)}.svg", svg)
        print(f"{name}: {piece.model.triangle_count()} triangles")


if __name__ == "__main__":
    for wanted in sys.argv[1:] or catalogue.MAKERS:
        export(wanted)
