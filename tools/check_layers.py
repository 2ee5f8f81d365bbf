"""Fails when a layer of src/ includes from a higher one, or when anything but the engine includes the machine."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = re.findall(r"^lk_layer\((\w+)", (ROOT / "CMakeLists.txt").read_text(), re.M)
MACHINE = re.compile(r"SDL|GLES|EGL/|AL/|curl/|sys/socket")


def mistakes():
    for source in sorted((ROOT / "src").rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        layer = source.relative_to(ROOT / "src").parts[0]
        forbidden = LAYERS[LAYERS.index(layer) + 1:]
        for number, line in enumerate(source.read_text().splitlines(), 1):
            include = re.match(r'#include ["<](.*)[">]', line)
            if include and (include[1].split("/")[0] in forbidden or (layer != "engine" and MACHINE.match(include[1]))):
                yield f"{source.relative_to(ROOT)}:{number}: {layer} must not include {include[1]}"


sys.exit("\n".join(mistakes()) or 0)
