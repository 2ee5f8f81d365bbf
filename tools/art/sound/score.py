"""Numbered notation, and its performance on the General MIDI sound font.

A bar is eight words, one to a quaver, and bars are joined by "|". The digits 1 to 7 are degrees of the major scale,
raised an octave by ' and lowered by a comma. "-" holds the note before and "." is a rest. Several notes in one word
share its quaver: "3 - 56 1' 5, - . ." is a bar.
"""

import random
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import studio

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
CELESTA, GLOCKENSPIEL, MUSIC_BOX, MARIMBA, DULCIMER, BASS = 8, 9, 10, 12, 15, 32
PIZZICATO, HARP, STRINGS, FLUTE, ZITHER, DRUMS = 45, 46, 49, 73, 107, None
# On a drum part the digits name instruments: low and high drum, low and high wood block, shaker, triangle.
DRUM_KEYS = {"1": 64, "2": 63, "3": 77, "4": 76, "5": 82, "6": 81}

SEMITONES = dict(zip("1234567", (0, 2, 4, 5, 7, 9, 11)))
# Root, fifth and two upper notes. The chords on 2 and 5 have no third, which keeps the sound open. Degrees 4 and 7
# are foreign to the pentatonic scale, so the chord that stands in the fourth's place is built on 6 with a fourth in
# place of the fifth: it keeps the old chord's upper notes and the bass and harp never play fa.
CHORDS = {"I": "1 5 1' 3'", "ii": "2 6 2' 5'", "IV": "6, 2 6 1'", "V": "5, 2 5 2'", "vi": "6, 3 6 1'"}
QUAVERS_IN_BAR = 8
ACCENTS = (8, -6, 0, -6, 4, -6, 0, -4)
RING_SECONDS = 3
TICKS_IN_SECOND = 2000


def semitones(note):
    return SEMITONES[note[0]] + 12 * (note.count("'") - note.count(","))


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def bars(*passages):
    return " | ".join(passages)


def rest(count):
    return bars(*[". . . . . . . ."] * count)


def figure(pattern, chords):
    """Plays a one-bar pattern on each chord; the letters a to d stand for the chord's notes from the root up."""
    return bars(*(pattern.translate(str.maketrans(dict(zip("abcd", CHORDS[chord].split()))))
                  for chord in chords.split()))


def parse(text):
    """Answers [start, length, note] for each note, in quavers."""
    notes = []
    for number, bar in enumerate(text.split("|")):
        if len(bar.split()) != QUAVERS_IN_BAR:
            raise ValueError(f"bar {number + 1} is not {QUAVERS_IN_BAR} quavers long: {bar}")
        for quaver, word in enumerate(bar.split(), number * QUAVERS_IN_BAR):
            signs = re.findall(r"[1-7][',]*|[-.]", word)
            for index, sign in enumerate(signs):
                if sign == "-":
                    notes[-1][1] += 1 / len(signs)
                elif sign != ".":
                    notes.append([quaver + index / len(signs), 1 / len(signs), sign])
    return notes


@dataclass
class Line:
    """What one instrument plays."""

    instrument: int | None
    text: str
    level: float = 0  # loudness against the tune, in LU
    pan: float = 0  # -1 is left, 1 is right
    octave: int = 0
    hold: float = 0.95  # sounding length over written length; above 1 lets strings ring on


@dataclass
class Score:
    tonic: int  # MIDI key of degree 1
    tempo: float  # crotchets a minute
    lines: list[Line]
    swing: float = 0  # how late the off-beat quavers fall, in quavers

    def loop(self):
        quavers = QUAVERS_IN_BAR * max(line.text.count("|") + 1 for line in self.lines)
        return studio.wrap(self.perform(), studio.frames(self._seconds(quavers)))

    def perform(self):
        """Stereo, with the last notes' ring. Each line is levelled by measurement, whatever its samples' strength."""
        stems = [self._stem(line) for line in self.lines]
        length = max(map(len, stems))
        dry = sum(np.pad(stem, ((0, length - len(stem)), (0, 0))) for stem in stems)
        return studio.reverb(studio.filtered(dry, "bandpass", (45, 11000)), 1.6, 0.3)

    def _seconds(self, quavers):
        return (quavers + self.swing * (1 - abs(quavers % 2 - 1))) * 30 / self.tempo

    def _stem(self, line):
        mono = studio.at_loudness(synthesize(self._events(line)), -24 + line.level)
        angle = (line.pan + 1) * np.pi / 4
        return np.outer(mono, (np.cos(angle), np.sin(angle)))

    def _events(self, line):
        player = random.Random(line.text)
        is_drum = line.instrument is DRUMS
        channel = 9 if is_drum else 0
        events = [(0, bytes([0xC0 | channel, line.instrument or 0]))]
        notes = parse(line.text)
        for index, (start, length, note) in enumerate(notes):
            key = DRUM_KEYS[note] if is_drum else self.tonic + 12 * line.octave + semitones(note)
            phrase = 6 * np.sin(np.pi * (start / (4 * QUAVERS_IN_BAR) % 1))
            velocity = round(74 + phrase + ACCENTS[int(start) % QUAVERS_IN_BAR] + player.uniform(-4, 4))
            # A ringing note must end before its key is struck again, or its release would damp the new one.
            again = next((at for at, _, later in notes[index + 1:] if later == note), np.inf)
            end = min(start + length * line.hold, again - 0.02)
            events.append((self._seconds(start) + player.uniform(0, 0.008), bytes([0x90 | channel, key, velocity])))
            events.append((self._seconds(end), bytes([0x80 | channel, key, 0])))
        return sorted(events, key=lambda event: event[0])


def midi_file(events):
    """A one-track MIDI file of (seconds, message) events, at the format's default two crotchets a second."""
    track, now = b"", 0
    for seconds, message in [*events, (events[-1][0] + RING_SECONDS, b"\xff\x2f\x00")]:
        delta = round(seconds * TICKS_IN_SECOND) - now
        now += delta
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_IN_SECOND // 2, b"MTrk", len(track)) + track


def synthesize(events):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "line.mid"), Path(folder, "line.raw")
        midi.write_bytes(midi_file(events))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{studio.RATE}", "-Traw", "-Ofloat", f"-F{raw}",
                        "-osynth.dynamic-sample-loading=1", SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
