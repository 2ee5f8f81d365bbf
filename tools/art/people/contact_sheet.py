#!/usr/bin/python3
"""contact_sheet.py CATEGORY FILE: draws every item of a category as worn, or every guest, from the front and the side."""
import sys

import studio
import wardrobe
from catalogue import MAKERS
from guests import GUESTS


def sitters(category):
    if category == "guest":
        for name, guest in GUESTS.items():
            piece = studio.piece("guest", name)
            for picture in guest.palettes:
                yield studio.show(piece, studio.pose(piece.model, ("aniIdle", 0)), {f"{name}_d": picture})
    elif category in ("face", "skin"):
        for number in range(len(wardrobe.FACES if category == "face" else wardrobe.SKINS)):
            yield studio.dressed(**{category: number + 1})
    else:
        for number in MAKERS[category][1]:
            yield studio.dressed(**{category: number})


if __name__ == "__main__":
    category, file = sys.argv[1:]
    pictures = [
        studio.photograph(sitter, (300, 400), yaw, 8, (0, 1, 2.2)) for sitter in sitters(category) for yaw in (0, -75)
    ]
    studio.contact_sheet(pictures, 8).save(file)
