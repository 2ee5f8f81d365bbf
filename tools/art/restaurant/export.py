#!/usr/bin/python3
"""Writes the restaurant's pictures and models into content/. The same scripts always give the same files."""

import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import catalogue
import life
import shop_icons

CONTENT = Path(__file__).resolve().parents[3] / "content"


def write(path, data):
    file = CONTENT / path
    if not file.exists() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)
        print(path)


def blueprint(name, model):
    # A tray rests on the palm, which is a little above the hand's bone.
    return f"name: {name}\nmodel: {model}\n" + ("at: [0, 0.05, 0]\n" if name.startswith("Pr_Tray") else "")


def main():
    pictures, models = catalogue.build()
    for path, picture in pictures.items():
        write(path + ".svg", picture.svg().encode())
    for path, model in models.items():
        name = Path(path).name
        write(path + ".glb", model.mesh.glb(name, model.texture, model.outline, model.shader))
        write(path.replace("/Model/", "/Blueprint/") + ".blueprint.yaml", blueprint(name, path).encode())
    for level in catalogue.DECOR_LEVELS:
        write(f"{catalogue.DECORATION}Blueprint/Life_0{level}.blueprint.yaml", life.blueprint(level).encode())
        name = f"Pr_Floor_0{level}_d"
        write(f"{catalogue.DECORATION}Materials/{name}.material.yaml",
              f"shader: unlit\ntexture: {catalogue.DECORATION}Texture/{name}\n".encode())
    for path, image in shop_icons.build(pictures, models).items():
        png = io.BytesIO()
        image.save(png, "PNG", optimize=True)
        write(path + ".png", png.getvalue())


if __name__ == "__main__":
    main()
