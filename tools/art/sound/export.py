#!/usr/bin/python3
"""Renders the game's sounds into content/, writes the two sound tables, and measures each encoded clip.

    export.py [TEXT ...]    only the clips whose path contains one of the texts; all of them by default
"""

import sys
from pathlib import Path

import numpy as np

import studio
from catalogue import CLIPS, EFFECT, MUSIC, SOUNDS, VOICE

CONTENT = Path(__file__).resolve().parents[3] / "content"
HEADER = "# Written by tools/art/sound/export.py from catalogue.py.\n"
LUFS = {MUSIC: -20, EFFECT: -16, VOICE: -16}
LUFS_TOLERANCE = 1.5
ENGLISH = 10  # every other language falls back on it, and babble needs no translation


def clip_file(path):
    return CONTENT / f"{path}.ogg"


def export_clip(path, category, take):
    """Answers whether the encoded clip is as loud as it should be, unclipped and free of a click at its ends."""
    sound = take()
    if category == EFFECT:
        sound = studio.reverb(sound, 0.5, 0.15)
    if category != MUSIC:
        sound = studio.trim(studio.filtered(sound, "bandpass", (70, 9000)))
    studio.write_ogg(clip_file(path), studio.master(sound, LUFS[category]))

    heard = studio.read_ogg(clip_file(path), sound.ndim)
    lufs, peak, seam = studio.loudness(heard), np.abs(heard).max(), np.abs(heard[0] - heard[-1]).max()
    passed = abs(lufs - LUFS[category]) < LUFS_TOLERANCE and peak < 0.95 and seam < 0.03
    print(f"{path:26} {len(heard) / studio.RATE:5.2f} s  {lufs:5.1f} LUFS  peak {20 * np.log10(peak):5.1f} dB  "
          f"seam {seam:.3f}{'' if passed else '  FAILED'}")
    return passed


def template_row(sound):
    fields = [f'key: "{sound.key}"', f"Category: {sound.category}", f'remark: "{sound.remark}"',
              f'Name: "{":".join(sound.names)}"']
    if len(sound.takes) > 1:
        fields.append("PlayMode: NoRepetitionRandom")
    if sound.category == MUSIC:
        fields.append("IsLoop: true")
    return f"- {{{', '.join(fields)}, Volume: {sound.volume}}}\n"


def gather_entry(sound):
    paths = ", ".join(f"Audio/{name}" for name in sound.names)
    return f'  - {{key: "{sound.key}", pathsList: [{{language: {ENGLISH}, paths: [{paths}]}}]}}\n'


def export_tables():
    (CONTENT / "Config").mkdir(parents=True, exist_ok=True)
    (CONTENT / "Config/SoundTemplateByte.table.yaml").write_text(HEADER + "".join(map(template_row, SOUNDS)))
    (CONTENT / "SoundGatherInfoConfig.asset.yaml").write_text(
        HEADER + "type: SoundGatherInfoConfig\ngatherList:\n" + "".join(map(gather_entry, SOUNDS)))


def main(texts):
    export_tables()
    results = [export_clip(path, *clip) for path, clip in CLIPS.items() if any(text in path for text in texts)]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or [""]))
