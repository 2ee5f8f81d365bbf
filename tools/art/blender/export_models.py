"""Writes described models into content/ through Blender, in one run, keeping each file whose model is unchanged."""
import subprocess
import sys
import tempfile
from pathlib import Path

import description
import gltf

BUILD = Path(__file__).resolve().parent / "build.py"
BLENDER = ["blender", "-b", "--factory-startup", "--python-exit-code", "1", "-P", str(BUILD), "--"]


def export(models, content):
    """`models` maps a path under `content`, without ".glb", to a description.Model. Returns the paths written.

    Blender's bytes may differ between runs of the same scene, so a file is replaced only when it holds another model.
    """
    written = []
    with tempfile.TemporaryDirectory() as folder:
        sources, built = Path(folder, "sources"), Path(folder, "built")
        sources.mkdir()
        built.mkdir()
        paths = {}
        for i, (path, model) in enumerate(models.items()):
            paths[f"{i:04}"] = path
            description.save(model, sources / f"{i:04}.npz")
        run = subprocess.run([*BLENDER, str(sources), str(built)], capture_output=True, text=True)
        if run.returncode:
            sys.exit(f"Blender failed:\n{run.stdout[-4000:]}{run.stderr[-4000:]}")
        for stem, path in paths.items():
            data, file = (built / f"{stem}.glb").read_bytes(), content / f"{path}.glb"
            if not file.exists() or not gltf.same(file.read_bytes(), data):
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_bytes(data)
                written.append(path)
    return written
