#!/usr/bin/python3
"""Photographs the running game into build/gallery/: a folder and a contact sheet for each tour, and index.html.

Fails if a tour loses its way or the game reports a fault, which a missing picture or glyph is.
"""
import argparse
import html
import os
import shutil
import sys
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

from gallery_tours import TOURS, Camera

GALLERY = Path(__file__).resolve().parents[2] / "build/gallery"
SHEET_WIDTH, CAPTION, GAP = 2200, 16, 6
PAPER, COCOA = "#FFF4DC", "#5A3524"


def write_sheet(folder, height):
    """Lays the folder's pictures out in rows, each under its name."""
    placed, x, y = [], GAP, GAP
    for file in sorted(folder.glob("*.png")):
        picture = Image.open(file).convert("RGB")
        picture = picture.resize((picture.width * height // picture.height, height), Image.LANCZOS)
        if x + picture.width > SHEET_WIDTH:
            x, y = GAP, y + height + CAPTION + GAP
        placed.append((file.stem, picture, x, y))
        x += picture.width + GAP
    sheet = Image.new("RGB", (SHEET_WIDTH, y + height + CAPTION + GAP), PAPER)
    for name, picture, x, y in placed:
        sheet.paste(picture, (x, y + CAPTION))
        ImageDraw.Draw(sheet).text((x, y + 2), name, COCOA)
    sheet.save(folder.with_suffix(".jpg"), quality=88)


def write_index():
    page = f'<!doctype html><meta charset="utf-8"><title>Lantern Kitchen</title><body style="background:{PAPER};color:{COCOA}">'
    for folder in sorted(each for each in GALLERY.iterdir() if each.is_dir()):
        page += f'\n<h2><a href="{folder.name}.jpg">{folder.name}</a></h2>\n'
        for file in sorted(folder.glob("*.png")):
            path = html.escape(f"{folder.name}/{file.name}")
            page += f'<a href="{path}"><img src="{path}" title="{file.stem}" height="360" loading="lazy"></a>\n'
    (GALLERY / "index.html").write_text(page)


def take(tour, language, shape, scale):
    """Answers whether all went well. What was photographed before a failure is kept."""
    folder = GALLERY / f"{tour.name}-{language}-{shape}"
    folder.mkdir(exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    try:
        tour.walk(Camera(folder, language, shape, scale))
        failure = ""
    except (RuntimeError, TimeoutError):
        failure = traceback.format_exc()
    write_sheet(folder, tour.height)
    print(f"{folder.name}: {len(list(folder.iterdir()))} pictures", "FAILED\n" + failure if failure else "", flush=True)
    return not failure


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", help='take only the folders whose names contain one of these, such as "cards-en"')
    parser.add_argument("--scale", type=float, default=0.5, help="of the screen's full size")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    wanted = [(tour, *view) for tour in TOURS for view in tour.views
              if any(text in "-".join((tour.name, *view)) for text in options.only or [""])]
    if not wanted:
        parser.error("the tours are " + ", ".join(tour.name for tour in TOURS))
    if not options.only:
        shutil.rmtree(GALLERY, ignore_errors=True)
    GALLERY.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda each: take(*each, options.scale), wanted))
    write_index()
    print(GALLERY / "index.html")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
