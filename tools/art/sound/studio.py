"""Mixing, measuring and encoding. A signal is a float array: (frames,) for mono, (frames, 2) for stereo."""

import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 48000  # the rate at which the loudness filter below is defined
PEAK_CEILING = 10 ** (-2.5 / 20)  # leaves room for the encoder's overshoot
K_WEIGHTING = [
    [1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585],
    [1, -2, 1, 1, -1.99004745483398, 0.99007225036621],
]


def frames(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def mix(*cues):
    """Sums mono signals, each given as (start in seconds, signal)."""
    out = np.zeros(max(frames(start) + len(sound) for start, sound in cues))
    for start, sound in cues:
        out[frames(start):frames(start) + len(sound)] += sound
    return out


def fade(sound, rise, fall):
    t = np.arange(len(sound)) / RATE
    ramp = np.clip(t / rise, 0, 1) * np.clip((t[-1] - t) / fall, 0, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def reverb(sound, seconds, wet):
    """Adds a soft wooden room that dies away in `seconds`; the result is longer by that much."""
    t = timeline(seconds)
    noise = np.random.default_rng(1).standard_normal((len(t), *sound.shape[1:]))
    response = (filtered(noise, "bandpass", (250, 4500)).T * gain(-60 * t / seconds) * (t > 0.015)).T
    out = signal.fftconvolve(sound, response * wet / np.sqrt((response ** 2).sum(axis=0)), axes=0)
    out[:len(sound)] += sound
    return out


def wrap(sound, length):
    """Folds what rings past `length` frames back onto the start, so that the result loops without a seam."""
    loop = sound[:length].copy()
    loop[:len(sound) - length] += sound[length:]
    return loop


def trim(sound):
    """Cuts the inaudible tail, and leads in with a moment of silence so that the encoder's pre-echo cannot click."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-50))
    return mix((0.006, fade(sound[:audible[-1]], 0.001, 0.03)))


def loudness(sound):
    """Gated loudness in LUFS (ITU-R BS.1770). A clip shorter than one 400 ms block is padded to one."""
    block = frames(0.4)
    power = (signal.sosfilt(K_WEIGHTING, sound, axis=0) ** 2).reshape(len(sound), -1).sum(axis=1)
    blocks = np.array([power[at:at + block].sum() / block
                       for at in range(0, max(1, len(power) - block + 1), block // 4)])
    blocks = blocks[blocks > 1e-7]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def at_loudness(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def master(sound, lufs):
    """Brings a signal to `lufs`, easing the gain down around any peak that would pass the ceiling."""
    window = frames(0.012) | 1
    for _ in range(3):
        sound = at_loudness(sound, lufs)
        peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
        allowed = PEAK_CEILING / np.maximum(peaks, PEAK_CEILING)
        sound = (sound.T * ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, window), window)).T
    return sound


def write_ogg(path, sound):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed stream serial keeps the file the same from run to run.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--quality=4",
                    "--serial=1", f"--output={path}", "-"],
                   input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels).squeeze() / 32768
