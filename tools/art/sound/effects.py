"""Every effect. All are tuned to one pentatonic scale, since the game often plays two or three at once."""

from foley import (bell, block, bubbles, china, crackle, drum, glitter, gong, hiss, marimba, pluck, run, scatter,
                   slide, whoosh)
from studio import fade, mix
from voices import DINER

# The interface


def button():
    return mix((0, block("1")), (0, 0.6 * marimba("1,", 0.22)))


def popup():
    return mix((0, 0.6 * slide((300, 620), 0.11)), (0.06, run(marimba, "5, 2", 0.07)))


def close():
    return mix((0, run(marimba, "1 5,", 0.07, 0.25)), (0.05, 0.5 * slide((520, 260), 0.12)))


def bounce():
    return slide((290, 590, 440, 500), 0.18, wobble=0.03)


def not_yet():
    return run(block, "3, 3,", 0.11, 0.2)


def wrong():
    return mix((0, slide((392, 370), 0.17)), (0.2, slide((330, 294), 0.34, wobble=0.015)))


def swish():
    return whoosh(500, 2400, 0.28)


def fly_off():
    return mix((0, whoosh(900, 3200, 0.22)), (0.02, 0.35 * slide((600, 1570), 0.2)))


def station_tap():
    return slide((400, 520, 990), 0.09)


def choose():
    return run(pluck, "3, 6,", 0.06, 0.4)


def set_off():
    return mix((0, drum()), (0, run(pluck, "1, 5, 1", 0.08, 0.6)), (0.16, 0.4 * bell("1'", 0.5)))


# Rewards


def coin():
    return mix((0, 0.6 * china("5'", 0.08)), (0.05, bell("1''", 0.3)))


def coin_shower():
    coins = scatter(lambda random: china(random.choice(["3'", "5'", "6'", "1''"]), 0.2), 16, 0.75)
    return mix((0, coins), (0.7, run(bell, "5 1'", 0.08)))


def star_lands():
    return mix((0, run(bell, "5 2' 5'", 0.06)), (0.15, glitter(4, 0.3)))


def star_stamp():
    return mix((0, drum()), (0, run(bell, "1 5 3'", 0.015)), (0.08, glitter(5, 0.35)))


def well_done():
    return mix((0, run(pluck, "1, 2, 3, 5, 6,", 0.09)), (0, 0.6 * drum()), (0.54, 0.8 * drum()),
               (0.54, 0.7 * run(pluck, "1, 5, 1 3", 0.02, 1.3)), (0.54, 0.5 * bell("1'", 1.1)))


def award():
    return mix((0, run(marimba, "1 3 5", 0.08)), (0.24, bell("1'", 0.9)), (0.3, glitter(6, 0.5)))


def unlock():
    return mix((0, 0.7 * run(block, "5 2", 0.05, 0.07)), (0.12, run(bell, "3 5 1'", 0.08)))


def magic():
    return mix((0, run(pluck, "1, 2, 3, 5, 6, 1 2 3 5 6 1'", 0.045)), (0.4, 1.5 * glitter(12, 0.8)))


def gift():
    return mix((0, slide((250, 800), 0.08)), (0.1, run(marimba, "5, 1 5, 1 3", 0.09)), (0.46, 0.6 * bell("3'")))


def box_opens():
    return mix((0, run(block, "1, 2, 3, 5,", 0.06)), (0.26, slide((300, 1000), 0.09)), (0.33, coin_shower() * 0.6))


def new_item():
    return mix((0, whoosh(600, 4000, 0.4)), (0.3, 0.6 * run(bell, "1 3 6 2'", 0.03, 1.2)), (0.4, glitter(9, 0.7)))


def ta_da():
    return mix((0, run(pluck, "5,, 2, 5,", 0.01, 0.25)), (0.17, run(pluck, "1, 5, 1 3", 0.012, 1.2)),
               (0.17, 0.7 * gong("1,,", 1.2)))


def cheer():
    return mix((0, slide((440, 660, 1320), 0.25)), (0.22, run(marimba, "3 5 6 1'", 0.07)), (0.43, 0.5 * bell("5'")))


def build():
    return mix((0, run(block, "1, 3, 5,", 0.12)), (0.3, 0.7 * whoosh(1500, 500, 0.3)), (0.38, 0.8 * bell("1")))


def twinkle():
    return run(bell, "6 1' 3'", 0.05, 0.4)


def fireworks():
    return mix((0, 0.3 * slide((700, 1900), 0.3)), (0.3, drum()), (0.3, 0.6 * gong("1,,")), (0.55, 0.6 * drum()),
               (0.35, fade(crackle(45, 1.2), 0.01, 0.9)), (0.35, 1.5 * glitter(14, 1.3)))


def lantern_lit():
    return mix((0, whoosh(300, 1200, 0.3)), (0.18, 0.6 * gong("1,", 1.3)), (0.25, 0.6 * run(bell, "5 6 2'", 0.13)))


def card_dealt():
    return mix((0, 1.4 * whoosh(2800, 900, 0.16)), (0.1, run(pluck, "2 5 6", 0.05, 0.5)))


def card_turned():
    return mix((0, 1.4 * whoosh(1200, 3600, 0.1)), (0.08, 0.5 * block("5", 0.06)), (0.12, 0.7 * bell("2'", 0.45)))


def bling_up():
    return mix((0, run(bell, "1 2 5 1'", 0.06, 0.5)), (0.2, glitter(5, 0.3)))


def bling_shower():
    return mix((0, run(bell, "3' 1' 6 1' 3' 5'", 0.07, 0.6)), (0.3, glitter(10, 0.6)))


# The kitchen


def sizzle():
    return fade(mix((0, 0.22 * hiss(1800, 5000, 5)), (0, crackle(170, 5))), 0.25, 2)


def coals_catch():
    return mix((0, whoosh(180, 900, 0.55)), (0.2, fade(0.3 * hiss(120, 500, 1.2), 0.2, 0.9)), (0.3, crackle(9, 1)))


def steam():
    return fade(mix((0, 0.16 * hiss(900, 3000, 4)), (0.1, 0.6 * bubbles(38, 3.8))), 0.3, 1.8)


def food_ready():
    return mix((0, 0.6 * china("1'", 0.2)), (0, bell("1'", 0.5)), (0.14, bell("1'", 1.1)))


def about_to_burn():
    return mix(*((0.55 * ring, run(china, "6 5 6 5", 0.06, 0.16)) for ring in range(3)))


def burnt():
    return mix((0, 1.2 * whoosh(2200, 300, 0.45)), (0.1, 0.6 * slide((587, 520, 400, 196), 0.65, wobble=0.035)))


def munch():
    bite = fade(mix((0, crackle(7, 0.05)), (0, 0.4 * hiss(500, 2200, 0.07))), 0.003, 0.05)
    return mix((0, bite), (0.29, bite), (0.03, 0.5 * DINER.sing("non3 . non3 . yu5 mun6-v")))


def wipe_table():
    return mix((0, run(china, "3 6 5", 0.07, 0.2) * 0.6), (0.2, whoosh(900, 2200, 0.2)), (0.4, whoosh(2200, 900, 0.2)),
               (0.58, 0.3 * slide((1300, 1900), 0.09)), (0.7, 0.5 * bell("5'", 0.4)))


def guest_served():
    return mix((0, run(marimba, "3 5 3'", 0.09)), (0.16, 0.7 * DINER.sing("ye2'-/")))


def tray_full():
    return mix((0, run(marimba, "6,, 6,, 3,,", 0.12)), (0, 0.25 * run(china, "2 3 2 3", 0.06, 0.1)))


def throw_away():
    return mix((0, 0.5 * slide((1000, 350), 0.2)), (0.19, drum()), (0.19, 0.7 * run(block, "5,, 6,,", 0.09)))
