"""The four pieces and the intermission's jingle. Every tune keeps to the degrees 1, 2, 3, 5 and 6."""

import studio
from score import (BASS, CELESTA, DRUMS, DULCIMER, FLUTE, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, PIZZICATO, STRINGS,
                   ZITHER, Line, Score, bars, figure, rest)


def lanterns_on_the_canal():
    """The town: an unhurried flute song over a rippling harp. The zither takes the middle, then answers the flute."""
    song = """3 - 5 6 5 - 3 2 | 1 - 2 3 5 - - . | 6 - 1' 6 5 - 3 5 | 2 - - 32 2 - . . |
              3 - 5 6 5 - 3 2 | 1 - 2 3 6, - - 1 | 2 - 3 5 2 - 1 6, | 1 - - - - - . ."""
    middle = """6 - 6 1' 6 5 3 - | 5 - 5 6 5 3 2 - | 1 - 6, 1 2 3 5 3 | 2 - - - 22 22 3 5 |
                6 - 6 1' 2' - 1' 6 | 5 - 6 5 3 - 2 3 | 6, - 1 2 3 - 5 3 | 2 - - - 5,6, 12 35 6"""
    answer = """1' - - - . . . . | . . . . . 1' 65 3 | 1 - - - 1 - - - | . . . . . 5 65 2 |
                1 - - - . . . . | . . . . . 3 53 1 | 6, - - - 5, - - - | . . 1' 6 5 3 2 5,"""
    verse = "I I IV V I vi ii I"
    chords = f"{verse} vi I IV V IV I vi V {verse}"
    return Score(tonic=62, tempo=92, lines=[
        Line(FLUTE, bars(song, rest(8), song), octave=1, pan=-0.1),
        Line(ZITHER, bars(rest(8), middle), level=-1, pan=0.25, hold=1.6),
        Line(ZITHER, bars(rest(16), answer), level=-6, pan=0.4, hold=1.6),
        Line(HARP, figure("a b c d c b c b", chords), level=-5, pan=-0.35, octave=-1, hold=3),
        Line(BASS, figure("a - - - b - - .", chords), level=-9, octave=-2),
        Line(STRINGS, bars(rest(8), figure("c - - - - - - -", chords.split(maxsplit=8)[-1])), level=-14, pan=0.3),
        Line(DRUMS, bars(*["1 . 5 . 3 . 5 5", "1 . 5 . 3 . 4 4"] * 12), level=-16, pan=0.2),
    ]).loop()


def dumpling_dash():
    """The restaurant: heard longest, so it has three strains and passes them round the band."""
    skip = """5 5 6 5 3 . 1 . | 2 3 2 1 6, . 5, . | 1 1 2 3 5 . 6 5 | 3 - 2 . 2 . . . |
              5 5 6 5 3 . 1 . | 2 3 2 1 6, . 1 2 | 3 5 3 1 2 . 32 6, | 1 - 5, . 1 . . ."""
    stroll = """6 - - 5 6 - 1' - | 5 - 3 5 3 - - . | 2 - - 1 2 - 5 - | 3 - 1 2 3 - - . |
                6 - - 5 6 - 1' - | 2' - 1' 6 5 - 3 - | 2 - 3 5 6 - 5 3 | 2 - - - 5 - . ."""
    call = """6, 1 3 3 32 1 3 . | . . . . . . . . | 5, 1 2 2 21 6, 5, . | . . . . . . . . |
              6, 1 3 3 32 3 6 . | . . . . . . . . | 2 2 3 2 6, 1 2 3 | 5 . 5 . 5, 6, 12 3"""
    reply = """. . . . . . . . | 6 5 3 5 6 - . . | . . . . . . . . | 5 3 2 3 1 - . . |
               . . . . . . . . | 1' 6 5 6 1' - . ."""
    verse = "I vi I V I vi V I"
    chords = f"{verse} IV I V I IV I ii V {verse} vi vi V I vi IV ii V"
    beat = bars(*["1 5 3 5 1 5 4 5"] * 3, "1 5 3 5 2 44 3 3")
    return Score(tonic=67, tempo=116, swing=0.12, lines=[
        Line(ZITHER, bars(skip, rest(16), call), pan=0.2, hold=1.5),
        Line(FLUTE, bars(rest(8), stroll, rest(8), reply), pan=-0.2, hold=0.9),
        Line(FLUTE, bars(rest(16), skip), level=-2, pan=-0.2, octave=1, hold=0.7),
        Line(MARIMBA, bars(skip, rest(8), skip), level=-6, pan=0.35),
        Line(PIZZICATO, figure(". c b c . d b c", chords), level=-7, pan=-0.4, octave=-1),
        Line(BASS, figure("a - . . b - . .", chords), level=-6, octave=-2),
        Line(DRUMS, bars(*[beat] * 8), level=-12, pan=0.15),
    ]).loop()


def silk_and_blossom():
    """The dress shop: a music box twirling in threes and twos, joined by the flute."""
    twirl = """1 3 5 1' - - 6 5 | 6 - - 3 - - . . | 6, 1 2 6 - - 5 3 | 5 - - 2 - - . . |
               1 3 5 1' - - 2' 3' | 1' - - 6 - - 5 3 | 2 - 3 5 - 3 2 - | 1 - - - - - . ."""
    mirror = """1' - - 6 - - 5 6 | 5 - - 3 - - 1 . | 2 - - 3 - - 5 6 | 3 - - - - - . . |
                1' - - 6 - - 1' 2' | 3' - - 2' - - 1' . | 6 - - 5 - - 3 5 | 2 - - - - - . ."""
    verse = "I vi IV V I vi V I"
    chords = f"{verse} IV I V vi IV I ii V {verse}"
    return Score(tonic=62, tempo=104, lines=[
        Line(MUSIC_BOX, bars(twirl, rest(8), twirl), level=-2, pan=0.2, octave=1, hold=2),
        Line(CELESTA, twirl, level=-4, pan=-0.1, hold=1.5),
        Line(FLUTE, bars(rest(8), mirror), level=-1, pan=-0.2),
        Line(ZITHER, bars(rest(16), twirl), level=-3, pan=-0.2, hold=1.5),
        Line(HARP, figure("a b d a c d b c", chords), level=-5, pan=-0.35, octave=-1, hold=3),
        Line(STRINGS, figure("b - - - - - - -", chords), level=-15, pan=0.4),
        Line(BASS, figure("a - - a - - . .", chords), level=-10, octave=-2),
        Line(DRUMS, bars(*["6 . 5 4 . 5 3 5", ". . 5 4 . 5 3 5"] * 12), level=-18, pan=0.3),
    ]).loop()


def festival_parade():
    """A level won. The bill plays only the first two seconds, so the first bar is a whole fanfare by itself."""
    march = """12 35 6 5 1' - . . | 6 1' 6 5 3 - 5 . | 12 35 6 5 2' - 1' 6 | 5 - 3 5 2 - . . |
               12 35 6 5 1' - . . | 2' 3' 2' 1' 6 - 5 6 | 5 3 2 3 5 - 6 2' | 1' - 1' . 1' . . ."""
    dance = """3 33 3 5 6 - 6 . | 5 55 5 3 1 - 1 . | 6, 1 2 1 6 - 5 3 | 2 22 2 3 5 - . . |
               3 33 3 5 6 - 1' . | 5 55 6 5 3 - 1 . | 2 3 5 6 2 3 5 6 | 5 - 55 55 5 - . ."""
    verse = "I vi I V I IV V I"
    chords = f"{verse} vi I IV V vi I ii V {verse}"
    return Score(tonic=67, tempo=120, lines=[
        Line(FLUTE, bars(march, rest(8), march), pan=-0.15, hold=0.85),
        Line(ZITHER, bars(march, dance, march), level=-2, pan=0.25, hold=1.3),
        Line(GLOCKENSPIEL, bars(march, rest(8), march), level=-10, pan=0.4, octave=1),
        Line(MARIMBA, bars(rest(8), dance), level=-4, pan=-0.2),
        Line(DULCIMER, figure("a c b c d . b .", chords), level=-8, pan=-0.4, octave=-1, hold=1.5),
        Line(BASS, figure("a - b - a - . .", chords), level=-6, octave=-2),
        Line(DRUMS, bars(*["1 22 1 2 6 . . .", "1 4 3 44 1 4 3 ."] * 12), level=-9, pan=0.1),
    ]).loop()


def intermission():
    """Exactly five seconds: the town's song, quickened and brought to a close."""
    tune = "3 - 5 6 5 - 3 2 | 1 2 3 5 6 5 6 2' | 1' - - - . . . ."
    jingle = Score(tonic=62, tempo=138, lines=[
        Line(FLUTE, tune, octave=1, pan=-0.15),
        Line(ZITHER, tune, level=-3, pan=0.25, hold=1.5),
        Line(HARP, bars(figure("a b c d c b c b", "I V"), "15 1'3' 5'1'' - . . . ."), level=-5, pan=-0.3, hold=3),
        Line(BASS, figure("a - - - . . . .", "I V I"), level=-7, octave=-2),
        Line(DRUMS, "1 5 3 5 1 5 4 5 | 1 5 3 5 2 2 44 33 | 6 . . . . . . .", level=-12),
    ]).perform()
    return studio.fade(jingle[:studio.frames(5)], 0.002, 0.6)
