"""The small instruments from which effects are built. Notes are degrees of G major (see score.py), 1 being G5."""

import numpy as np

import studio
from score import hertz, semitones

TONIC = 79


def pitch(note):
    return hertz(TONIC + semitones(note))


def struck(note, seconds, modes, attack=0.002):
    """A struck body. Each mode is (frequency ratio, strength, how many times faster it dies than the whole)."""
    t = studio.timeline(seconds)
    ring = sum(strength * np.sin(2 * np.pi * pitch(note) * ratio * t) * np.exp(-6 * damping * t / seconds)
               for ratio, strength, damping in modes if pitch(note) * ratio < 12000)
    return studio.fade(ring, attack, seconds / 5)


def bell(note, seconds=0.7):
    return struck(note, seconds, [(1, 1, 1), (1.003, 0.25, 1), (2, 0.22, 1.6), (3.01, 0.08, 2.5), (5.4, 0.04, 5)])


def marimba(note, seconds=0.35):
    return struck(note, seconds, [(1, 1, 1), (4, 0.25, 3.5), (9.8, 0.05, 7)])


def block(note, seconds=0.14):
    return struck(note, seconds, [(1, 1, 1), (1.58, 0.4, 1.8), (2.7, 0.25, 2.6)], attack=0.001)


def china(note, seconds=0.3):
    return struck(note, seconds, [(1, 1, 1), (1.51, 0.45, 1.2), (2.32, 0.35, 1.7), (3.8, 0.12, 3)], attack=0.001)


def pluck(note, seconds=0.8):
    return struck(note, seconds, [(n, np.sin(n * 0.55) / n ** 1.2, 0.7 + 0.3 * n) for n in range(1, 12)])


def gong(note, seconds=1.8):
    modes = [(1, 1, 1), (1.012, 0.4, 1), (1.5, 0.4, 1.1), (2.02, 0.5, 1.2), (2.74, 0.3, 1.5), (4.1, 0.15, 2)]
    return struck(note, seconds, modes, attack=0.012)


def slide(path, seconds, wobble=0):
    """A round whistle that glides through the frequencies of `path`."""
    t = studio.timeline(seconds)
    frequency = np.exp(np.interp(t, np.linspace(0, seconds, len(path)), np.log(path)))
    phase = 2 * np.pi * np.cumsum(frequency * (1 + wobble * np.sin(2 * np.pi * 17 * t))) / studio.RATE
    return studio.fade(np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.05 * np.sin(3 * phase), 0.006, seconds * 0.7)


def drum():
    return slide((260, 150, 130, 125), 0.2)


def hiss(low, high, seconds):
    noise = np.random.default_rng(int(low + high)).standard_normal(studio.frames(seconds))
    band = studio.filtered(studio.filtered(noise, "bandpass", (low, high)), "lowpass", high)
    return band / band.std() * 0.3


def whoosh(start, end, seconds):
    """Air whose colour moves from one frequency to another."""
    progress = np.linspace(0, 1, studio.frames(seconds))
    air = sum(hiss(centre * 0.8, centre * 1.25, seconds) * np.exp(-((progress - step / 7) * 6) ** 2)
              for step, centre in enumerate(np.geomspace(start, end, 8)))
    return studio.fade(air, seconds * 0.4, seconds * 0.5)


def run(instrument, notes, gap, *args):
    return studio.mix(*((index * gap, instrument(note, *args)) for index, note in enumerate(notes.split())))


def scatter(grain, count, seconds):
    """`count` grains at uneven times and strengths; `grain` makes one from a random generator."""
    random = np.random.default_rng(count)
    return studio.mix(*(((index + random.random()) * seconds / count, grain(random) * random.uniform(0.35, 1))
                        for index in range(count)))


def glitter(count, seconds):
    stars = scatter(lambda random: bell(random.choice(["1'", "2'", "3'", "5'", "6'", "1''"]), 0.3), count, seconds)
    return 0.3 * studio.fade(stars, 0.01, seconds)


def crackle(count, seconds):
    def spark(random):
        return studio.fade(hiss(random.uniform(700, 2000), 4500, 0.012), 0.001, 0.01)
    return scatter(spark, count, seconds)


def bubbles(count, seconds):
    return scatter(lambda random: slide(np.array((1, 1.7)) * random.uniform(260, 620), 0.06), count, seconds)
