"""Sung babble: a hummed tone shaped by the formants of soft consonants and vowels.

A line is syllables such as "la5 mi6-/": an optional consonant, one or two vowels, an optional closing n, a degree of
the scale (as in score.py), a dash for each further beat, and "/" or "v" to slide up or down at the end. "." is a breath.
"""

import re
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

import studio
from score import hertz, semitones

# The first three formants of a grown man, in hertz.
VOWELS = {"a": (760, 1250, 2600), "e": (500, 1850, 2550), "i": (310, 2200, 2950), "o": (500, 860, 2500),
          "u": (340, 800, 2300)}
# The formants from which the vowel opens, and how strongly the voice sounds meanwhile.
CONSONANTS = {"m": ((250, 950, 2200), 0.4), "n": ((250, 1550, 2600), 0.4), "l": ((340, 1150, 2800), 0.5),
              "w": ((300, 640, 2200), 0.45), "y": ((270, 2200, 3000), 0.5), "b": ((220, 800, 2200), 0.04),
              "d": ((220, 1750, 2650), 0.04), "h": (None, 0.0), "": (None, 0.25)}
FORMANT_WIDTHS = (130, 170, 260)
FORMANT_GAINS = (1, 0.9, 0.45)
SLIDES = {"": 0, "/": 2.5, "v": -2.5}  # semitones
SYLLABLE = re.compile(r"([mnlwybdh]?)([aeiou]+)(n?)([1-7][',]*)(-*)([/v]?)")
HIGHEST_PARTIAL = 5500


@dataclass
class Singer:
    tonic: int  # MIDI key of degree 1
    throat: float  # formants against a grown man's; a child's are near 1.35
    beat: float  # seconds in a short syllable
    vibrato: float = 0.25  # semitones
    breath: float = 0.02
    mellow: float = 0.9  # how fast the partials fall away

    def sing(self, line):
        t, (key, level, air, held, *formants) = self._contours(line)
        random = np.random.default_rng(self.tonic)
        waver = ndimage.gaussian_filter1d(random.standard_normal(len(t)), studio.frames(0.012))
        pitch = hertz(key + self.vibrato * held * np.sin(2 * np.pi * 5.8 * t) + 0.07 * waver / waver.std())
        phase = 2 * np.pi * np.cumsum(pitch) / studio.RATE

        tone, power = 0, 0
        for number in range(1, int(HIGHEST_PARTIAL / pitch.mean())):
            resonance = sum(gain / (1 + ((number * pitch - formant) / (width * self.throat)) ** 2)
                            for formant, width, gain in zip(formants, FORMANT_WIDTHS, FORMANT_GAINS))
            # The first partial never drops out, which keeps the voice round on open vowels.
            strength = (resonance + 0.25 * (number == 1)) / number ** self.mellow
            tone += strength * np.sin(number * phase)
            power += strength ** 2
        breath = studio.filtered(random.standard_normal(len(t)), "bandpass", (900 * self.throat, 3000 * self.throat))
        voice = tone / np.sqrt(power) * level + breath * (air + self.breath * level * (1 + np.sin(phase)))
        return studio.reverb(studio.fade(voice, 0.01, 0.02), 0.45, 0.14)

    def _contours(self, line):
        """Answers the time of each frame and the curves of key, level, aspiration, vibrato depth and formants."""
        poses, now = [], 0
        for word in line.split():
            if word == ".":
                now += self.beat * 0.7
                continue
            consonant, vowels, nasal, note, dashes, slide = SYLLABLE.fullmatch(word).groups()
            length = self.beat * (1 + len(dashes))
            key = self.tonic + semitones(note)
            last_key = key + SLIDES[slide]
            opening, voicing = CONSONANTS[consonant]
            first = VOWELS[vowels[0]]
            last = CONSONANTS["n"][0] if nasal else VOWELS[vowels[-1]]
            air = 0.2 * (consonant == "h")
            held = min(len(dashes), 1)
            poses += [(now, key - 1.2, 0, 0, 0, *(opening or first)),
                      (now + 0.004, key - 1.2, voicing, air, 0, *(opening or first)),
                      (now + 0.028, key - 0.9, voicing, air, 0, *(opening or first)),
                      (now + 0.055, key, 1, 0, 0, *first),
                      (now + 0.055 + (length - 0.055) * 0.35, key, 0.95, 0, held, *first),
                      (now + 0.055 + (length - 0.055) * 0.75, last_key, 0.7, 0, held, *last),
                      (now + length - 0.002, last_key - 0.3, 0 if dashes else 0.25, 0, held, *last),
                      (now + length - 0.001, last_key - 0.3, 0, 0, held, *last)]
            now += length
        t = studio.timeline(now + 0.03)
        times, *curves = np.array(poses).T
        curves = [ndimage.uniform_filter1d(np.interp(t, times, curve), studio.frames(0.018)) for curve in curves]
        return t, curves[:4] + [formant * self.throat for formant in curves[4:]]


SHOPKEEPER = Singer(tonic=62, throat=1.32, beat=0.15)
NEIGHBOUR = Singer(tonic=50, throat=1.05, beat=0.16, vibrato=0.2)
GIFT_FAIRY = Singer(tonic=67, throat=1.42, beat=0.14, vibrato=0.3)
DINER = Singer(tonic=60, throat=1.25, beat=0.17, mellow=1.2)

SHOPKEEPER_LINES = ("ha3 lo5- . mi6 na5 bi3 la5 lu6-/", "la5 li6 ma5 do3- . ne2 mi3 ya1--",
                    "o3 wa6- . di5 la6 mu1' ni6 na5--")
NEIGHBOUR_LINES = ("ho1 lo3- . ba5 du3 ma2 no3 wa5-/", "mo5 ba5 do3 la2- . bu3 no2 ma1--",
                   "a3 ha5- . do6 be5 lo3 mu2 da3--")

# The daily bonus: the babble follows the lilt of each language.
GIFT_FAIRY_LINES = {
    "Tovi_001": {"English": "hi5 yu6- . du3 mo6 lo5--", "Chinese": "min3/ dien1' . lai3/ wan5-/ yo6-"},
    "Tovi_004": {"English": "wu3 hu1'--v", "Chinese": "wa6- o1'-v"},
    "Tovi_005": {"English": "yi5 bi1'--", "Chinese": "hao3 ye1'--v"},
    "Tovi_010": {"English": "wau6--v . la5 li1'-", "Chinese": "wa1'--v . hao3 ban6-v"},
    "Tovi_011": {"English": "hu3 lei6-/ . ha1' ha6 ha5", "Chinese": "dai1'v ban6v la5- . hi1' hi6"},
    "Tovi_012": {"English": "da5 da1'-- . wi6-/", "Chinese": "ai3 ya6- . li3/ wu1'-v"},
}
