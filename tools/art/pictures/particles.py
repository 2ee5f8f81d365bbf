"""Particle textures. The white ones are tinted by their emitter."""

from glyphs import GLYPHS
from nature import sky_lantern
from paint import *
from shapes import *
from things import *

SHEET = "Particles/fx_Atlas/"
PALE = "#E4E0E8"


def white_textures():
    puff = puffs((-26, 10, 28), (0, -18, 32), (28, 6, 28), (2, 20, 30))
    flake = around(stroke("M0 0V-52M-14 -44L0 -30L14 -44", 8), 6)
    return {
        "dot": glow(0, 0, 63, WHITE, 1),
        "disc": fill(circle(0, 0, 58), WHITE),
        "sparkle": glow(0, 0, 44, WHITE, .7) + fill(twinkle(124), WHITE),
        "flare": glow(0, 0, 50, WHITE, .9) + fill(star(63, 7, 4) | turn(star(38, 7, 4), 45), WHITE),
        "star": fill(move(star(68, 35, r=7), 0, 5), WHITE),
        "steam": each(fill(taper("M-4 48C-44 14 36 0 14 -30C6 -42 -8 -40 -10 -50", 18, 5).buffer(r), WHITE, .3) for r in (6, 4, 2, 0, -2)),
        "smoke": each(fill(puff.buffer(r), WHITE, .26) for r in (6, 3, 0, -3, -7, -12)),
        "puff": fill(puff, PALE) + fill(puff & move(puff, -5, -9), WHITE),
        "heart": fill(heart(116), WHITE),
        "confetti": fill(path("M-40 -26Q0 -14 44 -26L40 26Q0 36 -44 26Z", 3), fade(WHITE, PALE)),
        "streamer": fill(stroke("M-10 -54C40 -40 30 -16 0 -18C-36 -16 -30 18 4 16C40 20 24 50 -12 54", 13), WHITE),
        "ring": fill(circle(0, 0, 63), radial((.62, WHITE, 0), (.88, WHITE, 1), (1, WHITE, 0))),
        "streak": fill(oval(0, 0, 14, 63), radial((0, WHITE, 1), (1, WHITE, 0))),
        "snowflake": glow(0, 0, 60, WHITE, .4) + fill(flake, WHITE),
        "note": fill(grow(GLYPHS["music"], 1.3), WHITE),
    }


def coloured_textures():
    petal = path("M0 54C-54 20 -44 -44 -14 -54L0 -38L14 -54C44 -44 54 20 0 54Z", 3)
    vein = around(stroke("M14 -46Q14 -14 46 -14", 14), 4)
    wing = (inked(path("M-2 4C-48 0 -58 48 -28 48C-12 46 -4 24 -2 4Z"), BLOSSOM, 3) + inked(path("M-2 2C-14 -48 -58 -58 -56 -24C-54 0 -30 8 -2 2Z"), fade(SKY, WATER), 3)
            + fill(puffs((-36, -24, 8), (-27, 29, 5)), WHITE))
    return {
        "petal": fill(petal, fade("#FFD8E2", BLOSSOM, ROSE)) + line("M0 40V-8", WHITE, 4, .5),
        "blossom": at(0, 0, blossom(ink=0), 2),
        "leaf": at(0, 56, leaf(ink=2), 1.8),
        "maple": toy(star(60, 28, 7, 3) | stroke("M0 0V56", 6), ORANGE, 3, 0, edge=dark(ORANGE, .8)),
        "anger": inked(vein, RED, 5, WHITE),
        "sweat": toy(path("M0 -54C20 -20 36 0 36 20C34 62 -34 62 -36 20C-36 0 -20 -20 0 -54Z"), WATER, 4),
        "bubble": fill(circle(0, 0, 58), radial((.55, SKY, .08), (.9, "#E8DAFF", .6), (1, WHITE, .95))) + line("M-42 -12A44 44 0 0 1 -14 -42", WHITE, 8) + fill(circle(28, 30, 5), WHITE, .8),
        "butterfly": both(wing + line("M-2 -20Q-6 -38 -16 -42", width=3)) + inked(slab(9, 50, 4, 0, 4), DUSK, 2),
        "firefly": glow(0, 0, 63, "#E4FF8A", .9) + glow(0, 0, 22, WHITE, 1),
        "flame": fill(path("M0 -58C14 -26 42 -8 38 22C34 66 -34 66 -38 22C-42 -8 -14 -26 0 -58Z"), fade(RED, ORANGE, GOLD)) + fill(oval(0, 26, 18, 24), "#FFF3B0"),
        "lantern": at(0, -4, sky_lantern(), .72),
        "coin": coin(),
        "star_gold": at(0, 0, gold_star(), .92),
        "heart_pink": toy(heart(106), ROSE, 4, edge=WHITE),
    }


def export():
    for name, texture in (white_textures() | coloured_textures()).items():
        save(SHEET + name, 128, 128, texture)
