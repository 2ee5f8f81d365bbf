#!/usr/bin/python3
"""Writes the interface's and the town's pictures into content/. Name families to write only those."""

import importlib
import sys

FAMILIES = ("kit", "town", "launch", "dressing_room", "cards", "rewards", "popups", "particles", "promotion")

if __name__ == "__main__":
    for family in sys.argv[1:] or FAMILIES:
        importlib.import_module(family).export()
