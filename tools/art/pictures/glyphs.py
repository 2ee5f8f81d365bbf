"""The outlines of the signs that buttons carry, each within 88 units."""

from shapes import *

_ARROW = path("M-38 -15H-2V-38L42 0L-2 38V15H-38Z", 5)
_PLAY = path("M-26 -42L42 0L-26 42Z", 9)
_NOTES = oval(-22, 24, 16, 13, -20) | oval(22, 16, 16, 13, -20) | stroke("M-11 22V-26L33 -34V14", 10) | stroke("M-10 -20L32 -28", 16)
_SPEAKER = path("M-40 -16H-22L4 -38V38L-22 16H-40Z", 4)
_SLASH = stroke("M-34 -34L34 34", 10)
_PLUS = stroke("M-28 0H28M0 -28V28", 21)
_PERSON = circle(0, -20, 18) | soft(oval(0, 36, 32, 34) & rect(-40, 0, 40, 38), 6)
_SHIELD = path("M0 -42Q18 -30 36 -30Q40 22 0 43Q-40 22 -36 -30Q-18 -30 0 -42Z", 3)

GLYPHS = {
    "home": (path("M0 -42L46 2H32V38H-32V2H-46Z", 4) | slab(12, 26, 3, 23, -24)) - slab(20, 50, 10, 0, 35),
    "play": _PLAY,
    "pause": mirrored(slab(22, 70, 8, -18, 0)),
    "skip": move(grow(_PLAY, .72), -20, 0) | move(grow(_PLAY, .72), 18, 0),
    "check": stroke("M-30 2L-10 24L31 -23", 21),
    "cross": turn(grow(_PLUS, 1.1), 45),
    "plus": _PLUS,
    "minus": stroke("M-28 0H28", 21),
    "video": (slab(62, 60, 13, -11, 0) | path("M14 0L44 -26V26Z", 4)) - move(grow(_PLAY, .42), -11, 0),
    "settings": melt(circle(0, 0, 31) | around(slab(19, 24, 6, 0, -30), 8), 2) - circle(0, 0, 13),
    "sound": _SPEAKER | stroke("M17 -13Q26 0 17 13M28 -27Q47 0 28 27", 8),
    "sound_off": _SPEAKER | stroke("M20 -11L40 11M40 -11L20 11", 8),
    "music": _NOTES,
    "music_off": (_NOTES - _SLASH.buffer(5)) | _SLASH,
    "right": _ARROW,
    "left": turn(_ARROW, 180),
    "up": turn(_ARROW, -90),
    "down": turn(_ARROW, 90),
    "back": stroke("M-12 -14H8C42 -14 42 30 8 30H-14", 17) | path("M-44 -14L-8 -44V16Z", 4),
    "replay": stroke("M26 18A30 30 0 1 1 14 -24", 16) | path("M42 -6L2 -4L32 -44Z", 3),
    "lock": (slab(66, 48, 11, 0, 16) | stroke("M-18 0V-16A18 18 0 0 1 18 -16V0", 12)) - circle(0, 11, 8) - slab(8, 18, 3, 0, 21),
    "hanger": stroke("M0 -6L-37 22Q-41 30 -32 30H32Q41 30 37 22L0 -6V-13C18 -18 13 -37 0 -37Q-10 -37 -12 -27", 10),
    "book": mirrored(path("M-4 -24Q-20 -38 -43 -32V28Q-20 24 -4 36Z", 3)),
    "trophy": path("M-26 -38H26Q28 6 6 12V26H22V40H-22V26H-6V12Q-28 6 -26 -38Z", 2) | mirrored(stroke("M-26 -28C-48 -30 -42 0 -18 0", 7)),
    "upgrade": path("M0 -44L40 -2H17V18H-17V-2H-40Z", 4) | slab(34, 12, 5, 0, 34),
    "info": circle(0, -29, 11) | stroke("M-9 -5H1V31M-13 32H15", 16),
    "question": stroke("M-20 -18C-18 -42 22 -40 21 -17C20 -4 0 -4 0 10", 16) | circle(0, 33, 10),
    "alert": taper("M0 -29V8", 22, 14) | circle(0, 32, 10),
    "heart": heart(84),
    "star": move(star(50, 26, r=6), 0, 3),
    "mail": slab(82, 60, 9) - stroke("M-34 -20L0 8L34 -20", 6),
    "parents": move(grow(_PERSON, .95), -13, 0) - move(grow(_PERSON, .66), 24, 12).buffer(5) | move(grow(_PERSON, .66), 24, 12),
    "shield": _SHIELD - stroke("M-14 0L-3 12L16 -12", 9),
    "document": slab(62, 80, 9) - stroke("M-15 -20H15M-15 -1H15M-15 18H4", 7),
    "exit": stroke("M0 -34H-32V34H0", 11) | move(grow(_ARROW, .66), 15, 0),
    "trash": path("M-28 -14H28L22 40H-22Z", 5) - stroke("M-9 -2V27M9 -2V27", 6) | stroke("M-30 -26H30M-8 -34H8", 11),
    "camera": (slab(84, 58, 11, 0, 6) | slab(34, 24, 7, 0, -23)) - ring(0, 6, 16, 7),
    "clock": circle(0, 0, 40) - stroke("M0 -22V2L16 12", 9),
    "gift": (slab(64, 38, 6, 0, 22) | slab(78, 18, 5, 0, -10)) - slab(8, 100) | mirrored(oval(-15, -32, 14, 8, 25)),
    "grid": around(slab(33, 33, 9, 21, 21), 4),
    "none": ring(0, 0, 33, 13) | stroke("M-22 22L22 -22", 12),
}
