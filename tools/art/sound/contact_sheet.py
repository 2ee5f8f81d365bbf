#!/usr/bin/python3
"""Draws every committed clip as a waveform over a spectrogram, grouped by family, for judging sound by eye.

    contact_sheet.py FOLDER    writes music.png, effects.png and voices.png into FOLDER, and prints each clip's figures

Each tile names the clip, the key that plays it and where the game asks for it. Effects and voices share one time
scale, so that lengths and envelopes compare at a glance. A voice also shows its pitch, a semitone to each grid line,
where vibrato, glides and a monotone show plainly. A piece of music shows its loop seam: the waveform across the join,
and the spectrum of its last second over that of its first.
"""

import re
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import signal

import studio
from catalogue import EFFECT, LOOSE_CLIPS, MUSIC, SOUNDS, VOICE
import export

ROOT = Path(__file__).resolve().parents[3]
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
PAPER, INK, WAVE, GRID = (255, 244, 220), (90, 53, 36), (201, 139, 82), (243, 221, 176)
LOWEST, HIGHEST = 50, 12000  # hertz, the spectrogram's range
FLOOR = 80  # decibels below the clip's loudest bin that are drawn black
EFFECT_SECONDS = 3  # the width of an effect's or voice's tile
TILE = (560, 300)
MUSIC_TILE = (1800, 300)
PITCH_HEIGHT = 110
LOWEST_VOICE, HIGHEST_VOICE = 70, 1400  # hertz


def loudness_figures(sound):
    """Answers loudness in LUFS, true peak in dBTP (from four-times oversampling), and the clip's length."""
    oversampled = signal.resample_poly(sound, 4, 1, axis=0)
    return studio.loudness(sound), 20 * np.log10(np.abs(oversampled).max()), len(sound) / studio.RATE


def spectrogram(mono, size, seconds):
    """A picture of `size`, its x `seconds` long, its y a logarithmic frequency axis from LOWEST to HIGHEST."""
    width, height = size
    window = 2048
    hop = max(1, round(seconds * studio.RATE / width))
    padded = np.pad(mono, (window // 2, window // 2 + hop * width))
    frames = np.lib.stride_tricks.sliding_window_view(padded, window)[::hop][:width]
    power = np.abs(np.fft.rfft(frames * np.hanning(window), axis=1)) ** 2
    bins = np.fft.rfftfreq(window, 1 / studio.RATE)
    rows = np.geomspace(HIGHEST, LOWEST, height)
    picture = np.array([np.interp(rows, bins, column) for column in power]).T
    decibels = 10 * np.log10(picture + 1e-12)
    level = np.clip((decibels - decibels.max() + FLOOR) / FLOOR, 0, 1)
    if len(mono) < seconds * studio.RATE:
        level[:, round(len(mono) / studio.RATE / seconds * width):] = 0
    return Image.fromarray(np.uint8(255 * heat(level)))


def heat(level):
    """Black through dusk purple and lantern red to gold and cream."""
    stops = np.array([[0, 0, 0], [108, 91, 167], [232, 80, 63], [255, 197, 61], [255, 244, 220]]) / 255
    at = np.linspace(0, 1, len(stops))
    return np.stack([np.interp(level, at, stops[:, channel]) for channel in range(3)], axis=-1)


def pitch_track(mono, hop):
    """The fundamental of each frame in hertz by the YIN method, or nan where the frame is unvoiced or quiet."""
    window, longest = studio.frames(0.025), studio.RATE // LOWEST_VOICE
    padded = np.pad(mono, (0, window + longest))
    quiet = np.abs(mono).max() * 0.03
    track = []
    for at in range(0, len(mono), hop):
        frame = padded[at:at + window + longest]
        if np.sqrt((frame[:window] ** 2).mean()) < quiet:
            track.append(np.nan)
            continue
        size = 2 * len(frame)
        cross = np.fft.irfft(np.fft.rfft(frame[:window], size).conj() * np.fft.rfft(frame, size))[:longest]
        energy = np.concatenate([[0], np.cumsum(frame ** 2)])
        lags = np.arange(longest)
        difference = energy[window] + energy[lags + window] - energy[lags] - 2 * cross
        normalised = difference * lags / np.maximum(np.cumsum(difference), 1e-12)
        first = studio.RATE // HIGHEST_VOICE
        dips = np.flatnonzero(normalised[first:] < 0.2)
        if not len(dips):
            track.append(np.nan)
            continue
        lag = first + dips[0]
        while lag + 1 < longest and normalised[lag + 1] < normalised[lag]:
            lag += 1
        track.append(studio.RATE / lag)
    return np.array(track)


def pitch(draw, mono, box, seconds):
    left, top, width, height = box
    draw.rectangle((left, top, left + width - 1, top + height - 1), fill=PAPER)
    hertz = pitch_track(mono, max(1, round(seconds * studio.RATE / width)))[:width]
    if np.isnan(hertz).all():
        return
    notes = 12 * np.log2(hertz / 440)
    low, high = np.nanpercentile(notes, 1) - 1, np.nanpercentile(notes, 99) + 1
    for semitone in range(int(np.ceil(low)), int(high) + 1):
        y = top + height * (high - semitone) / (high - low)
        draw.line((left, y, left + width, y), fill=GRID)
    for x, note in enumerate(notes):
        if not np.isnan(note):
            y = top + height * (high - note) / (high - low)
            draw.rectangle((left + x, y - 1, left + x + 1, y + 1), fill=INK)


def waveform(draw, mono, box, seconds):
    left, top, width, height = box
    draw.rectangle((left, top, left + width - 1, top + height - 1), fill=PAPER)
    middle = top + height / 2
    draw.line((left, middle, left + width, middle), fill=GRID)
    columns = np.array_split(mono, max(1, round(len(mono) / (seconds * studio.RATE) * width)))
    for x, column in enumerate(columns):
        if len(column):
            draw.line((left + x, middle - column.max() * height / 2, left + x, middle - column.min() * height / 2),
                      fill=WAVE)


def seam(draw, sound, box):
    """The last and first 20 ms joined, and the spectra of the last and first second laid over one another."""
    left, top, width, height = box
    mono = sound.mean(axis=1) if sound.ndim == 2 else sound
    join = np.concatenate([mono[-studio.frames(0.02):], mono[:studio.frames(0.02)]])
    waveform(draw, join / max(1e-9, np.abs(join).max()), (left, top, width, height // 2 - 4), 0.04)
    draw.line((left + width / 2, top, left + width / 2, top + height // 2 - 4), fill=INK)
    spectra = [np.abs(np.fft.rfft(part * np.hanning(len(part)))) for part in (mono[-studio.RATE:], mono[:studio.RATE])]
    bins = np.fft.rfftfreq(studio.RATE, 1 / studio.RATE)
    xs = np.geomspace(LOWEST, HIGHEST, width)
    base = top + height // 2
    draw.rectangle((left, base, left + width - 1, top + height - 1), fill=PAPER)
    for spectrum, colour in zip(spectra, [(232, 80, 63), (79, 191, 139)]):
        decibels = 20 * np.log10(np.interp(xs, bins, spectrum) + 1e-9)
        ys = base + (height // 2) * np.clip((decibels.max() - decibels) / FLOOR, 0, 1)
        draw.line(list(zip(left + np.arange(width), ys)), fill=colour)


def sources():
    return {path: path.read_text(errors="ignore")
            for path in [*ROOT.glob("src/**/*.cpp"), *ROOT.glob("src/**/*.h"), *ROOT.glob("content/**/*.yaml")]}


def uses(pattern, texts):
    return sorted({path.name.split(".")[0] for path, text in texts.items() if re.search(pattern, text)})


def clips():
    """Answers (family, path, key, where it plays) for every clip."""
    texts = sources()
    tables = export.CONTENT / "Config/SoundTemplateByte.table.yaml", export.CONTENT / "SoundGatherInfoConfig.asset.yaml"
    texts = {path: text for path, text in texts.items() if path not in tables}
    for sound in SOUNDS:
        where = uses(f'"{re.escape(sound.key)}"', texts)
        for name in sound.names:
            yield sound.category, f"Audio/{name}", sound.key, where
    for path, (category, _) in LOOSE_CLIPS.items():
        # A panel plays a clip by its bare name, the daily bonus picks a voice from a list, a blueprint names its path.
        name = re.escape(path.rsplit("/", 1)[-1])
        called = rf'(PlaySound|PlayClip|Load<AudioClip>)\((\w+, )?"(Sounds/)?{name}"\)|\{{[^}}]*"{name}"|clip: {path}\b'
        yield category, path, "", uses(called, texts)


def tile(category, path, key, where, font):
    sound = studio.read_ogg(export.clip_file(path), 2 if category == MUSIC else 1)
    lufs, peak, seconds = loudness_figures(sound)
    mono = sound.mean(axis=1) if sound.ndim == 2 else sound
    width, height = MUSIC_TILE if category == MUSIC else TILE
    span = seconds if category == MUSIC else max(EFFECT_SECONDS, seconds)
    sung = PITCH_HEIGHT if category == VOICE else 0
    picture = Image.new("RGB", (width + (320 if category == MUSIC else 0), height + sung + 52), PAPER)
    draw = ImageDraw.Draw(picture)
    draw.text((6, 2), f"{path}   {key}", fill=INK, font=font)
    draw.text((6, 18), f"{seconds:.2f} s  {lufs:.1f} LUFS  {peak:.1f} dBTP   {', '.join(where) or 'no literal use'}",
              fill=INK, font=font)
    if span > EFFECT_SECONDS and category != MUSIC:
        draw.text((width - 150, 2), f"squeezed {EFFECT_SECONDS / span:.2f}x", fill=(232, 80, 63), font=font)
    waveform(draw, mono / max(1e-9, np.abs(mono).max()), (0, 36, width, 70), span)
    if sung:
        pitch(draw, mono, (0, 110, width, sung - 4), span)
    picture.paste(spectrogram(mono, (width, height - 70), span), (0, 106 + sung))
    for second in range(1, int(span) + 1):
        x = second / span * width
        draw.line((x, 36, x, 44), fill=INK)
    if category == MUSIC:
        seam(draw, sound, (width + 10, 36, 300, height))
    print(f"{path:28} {seconds:6.2f} s {lufs:6.1f} LUFS {peak:6.1f} dBTP  {key:14} {', '.join(where)}")
    return picture


def sheet(tiles, columns):
    width, height = max(t.width for t in tiles), max(t.height for t in tiles)
    out = Image.new("RGB", (columns * (width + 8), -(-len(tiles) // columns) * (height + 8)), INK)
    for index, picture in enumerate(tiles):
        out.paste(picture, (index % columns * (width + 8), index // columns * (height + 8)))
    return out


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    font = ImageFont.truetype(FONT, 13)
    everything = list(clips())
    for family, category, columns in (("music", MUSIC, 1), ("effects", EFFECT, 4), ("voices", VOICE, 4)):
        print(f"# {family}")
        tiles = [tile(*clip, font) for clip in everything if clip[0] == category]
        sheet(tiles, columns).save(folder / f"{family}.png")


if __name__ == "__main__":
    main(*sys.argv[1:])
