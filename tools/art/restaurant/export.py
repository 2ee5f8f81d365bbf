#!/usr/bin/python3
"""Writes the restaurant's pictures and models into content/, the models through Blender.

Name models, or the starts of their names (CTable, Pr_BBQ...), to build only those; the pictures are always written.
"""

import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import catalogue
import shop_icons

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "blender"))
import export_models  # noqa: E402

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


def main(names):
    pictures, models = catalogue.build()
    chosen = {path: model for path, model in models.items() if not names or Path(path).name.startswith(tuple(names))}
    if names and not chosen:
        sys.exit(f"no model's name starts with {', '.join(names)}")
    for path, picture in pictures.items():
        write(path + ".svg", picture.svg().encode())
    for path, model in chosen.items():
        name = Path(path).name
        write(path.replace("/Model/", "/Blueprint/") + ".blueprint.yaml", blueprint(name, path).encode())
    described = {
        path: model.mesh.described(Path(path).name, model.texture, model.outline, model.shader)
        for path, model in chosen.items()
    }
    for path in export_models.export(described, CONTENT):
        print(path + ".glb")
    for level in catalogue.DECOR_LEVELS:
        name = f"Pr_Floor_0{level}_d"
        write(f"{catalogue.DECORATION}Materials/{name}.material.yaml",
              f"shader: unlit\ntexture: {catalogue.DECORATION}Texture/{name}\n".encode())
    for path, image in shop_icons.build(pictures, models).items():
        png = io.BytesIO()
        image.save(png, "PNG", optimize=True)
        write(path + ".png", png.getvalue())


if __name__ == "__main__":
    main(sys.argv[1:])
