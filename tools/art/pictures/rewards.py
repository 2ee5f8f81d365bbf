"""Achievements, gifts, the daily bonus and the offers of coins and pearls."""

from random import Random

from buildings import *
from cards import card_face, card_frame
from dressing_room import moon_window
from kit import card, glyph, plump
from nature import *
from paint import *
from shapes import *
from things import *

DAILY = "UI/DailyBonus/daily_Atlas/"


def rosette(colour, drawing):
    tails = both(toy(path("M-110 90L-150 186L-104 176L-74 204L-30 120Z", 4), RED))
    return (tails + toy(around(circle(0, -140, 28), 18) | circle(0, 0, 146), GOLD, depth=10) + inked(circle(0, 0, 134), radial(light(colour, .8), colour), 4)
            + rays(134, 12, WHITE, .8) + drawing)


def achievement_pictures():
    """Picture 0 stands in while another loads."""
    return (
        (WATER, at(0, 0, gift(), 1.6)),
        (ORANGE, at(0, 6, basket_of_buns(), 1.15) + at(84, 70, coin(), .66) + at(-86, 74, coin(), .54)),
        (BLOSSOM, at(0, -2, dress(), 1.95) + sparkles((-90, 60, 44), (90, -76, 50))),
        (VIOLET, at(0, 32, bun("calm"), 1.2) + at(6, -72, crown(), 1.05, 8)),
        (WATER, at(-4, 26, bun("cross", "#FFE0D6"), 1.2) + at(70, -68, clock(), .8, 14)),
        (BLUE, both(at(-76, 30, gold_star(), .95, -18)) + at(0, -18, gold_star() + at(0, 4, face("joy"), .44), 1.55)),
        (ROSE, at(0, 0, card_face(GOLD, 5) + at(0, -30, dress(RED), 1.7) + card_frame(GOLD, 5) + each(at(x, 136, gold_star(), .34) for x in spread(-84, 84, 5)), .64, -8)),
        (JADE, each(at(polar(110, a)[0], polar(110, a)[1] + 90, small_card(c), 1.35, a) for a, c in ((-44, BLUE), (44, ORANGE), (-22, VIOLET), (22, ROSE), (0, RED)))
         + at(0, 76, inked(word("10", 100, 4), fade(WHITE, LAMPLIGHT), 7))),
        (WATER, at(0, -6, trophy(), 1.85) + both(at(-70, 84, blossom(), .9))),
    )


def chest_body():
    body = rect(-150, -10, 150, 130, 20)
    return (shadow(0, 134, 180, 24) + both(toy(slab(50, 24, 9, -112, 132), GOLD)) + toy(body, RED, 6, 0, [(mirrored(slab(30, 300, 0, -104, 0)) | slab(320, 20, 0, 0, 0), GOLD)])
            + both(inked(puffs((-104, 40, 5), (-104, 96, 5)), CREAM, 2)) + at(-2, 88, cloud(GOLD, dark(RED, .6), 4), .46))


def chest_lid():
    lid = path("M-158 0V-40Q-156 -112 -84 -112H84Q156 -112 158 -40V0Z", 8)
    return (toy(lid, RED, 6, marks=[(mirrored(slab(30, 300, 0, -104, 0)) | slab(320, 22, 0, 0, -10), GOLD)], depth=13) + both(inked(circle(-104, -60, 5), CREAM, 2))
            + toy(around(circle(0, -22, 17), 5) | circle(0, 0, 20), GOLD) + toy(circle(0, 0, 14), JADE, 3))


def open_chest():
    lid = path("M-150 -10L-160 -120Q-156 -170 -90 -170H90Q156 -170 160 -120L150 -10Z", 8)
    return (toy(lid, GOLD, 6, depth=8) + inked(lid.buffer(-20), dark(RED, .6), 3) + glow(0, -40, 170, LAMPLIGHT, 1) + at(0, -40, coin_heap(), 1.05)
            + at(-70, -66, pearl(), .5) + chest_body() + sparkles((110, -120, 50), (-120, -110, 36)))


def video_badge(ready, text):
    plate = slab(112, 84, 22)
    return toy(plate, BLUE if ready else GREY) + at(2, -14, glyph("play"), .42) + at(0, 22, inked(word(text, 27, .6, 2), WHITE, 2.5))


def blossom_parlour(view):
    return (fill(view, fade("#F8BCCB", "#FFE8D8")) + at(0, -110, moon_window(), .92) + inked(rect(-450, 330, 450, 540), fade("#DDA678", "#F3CC9C"), 4, SOFT_INK)
            + fill(oval(0, 430, 250, 60), ROSE) + fill(oval(0, 430, 226, 48).boundary.buffer(3), GOLD) + lantern_string(-450, -520, 450, -520, 50, 7, .55)
            + both(at(-350, 380, gift(JADE), 1.2) + at(-270, 440, gift(ROSE), .8)))


def moon_palace(view):
    full_moon = glow(0, -130, 470, LAMPLIGHT, .7) + fill(circle(0, -130, 310), radial("#FFFBE6", "#FFF0B8")) + fill(puffs((-200, -240, 44), (210, -40, 56), (130, -340, 30), (-240, -60, 26)), "#FFE296")
    clouds = ((-330, 400, 1.7), (340, 410, 1.7), (0, 450, 2.3), (-300, 520, 1.8), (310, 525, 1.8))
    return (fill(view, fade("#3F3A8C", DUSK, "#C9A8EC")) + starfield(-420, -510, 420, 250, 90) + full_moon + at(-340, 350, pagoda(), .62)
            + each(at(x, y, sky_lantern(), size) for x, y, size in ((-360, -400, .7), (370, -330, .55), (350, 120, .75)))
            + each(at(x, y, cloud("#F4ECFF", "#9A84CC", 2.5), size) for x, y, size in clouds) + at(320, 340, rabbit(), 1.5, flip=True))


def snowy_new_year(view):
    snow, drift = "#FBFDFF", "#A9C4E8"
    ground = rect(-450, 350, 450, 540) | puffs((-380, 400, 110), (400, 400, 110))
    flakes = each(fill(circle(x, y, 5 + x % 5), WHITE, .9) for x, y in scatter(view, 120, 110, Random(8)))
    return (fill(view, fade("#6FB4E8", SKY, "#FFF0E8")) + mountains(-460, 480, 360, 330, "#B4CCF0", 3) + both(at(-370, 350, tree(BLOSSOM), 1.05))
            + inked(ground, fade(snow, "#DCEAFA"), 4, drift) + both(pillar(-290, -330, 390, 44)) + toy(slab(680, 46, 8, 0, -318), RED, 4)
            + at(0, -345, roof(760, 130, "#EAF4FF", 4, trim=GOLD)) + both(line("M-360 -330V-280", width=4) + lit_lantern(-360, -220, .9))
            + fill(oval(0, 430, 250, 60), RED) + fill(oval(0, 430, 226, 48).boundary.buffer(3), GOLD)
            + at(-330, 420, panda(), 1.05) + at(350, 430, gift(RED), 1.1) + at(272, 470, gift(JADE), .7) + flakes)


def export():
    for number, (colour, drawing) in enumerate(achievement_pictures()):
        save(f"UI/Task/npc_Atlas/npc_task{number:02}", 360, 400, at(0, -18, rosette(colour, drawing)))
    save("UI/Task/taskui_Atlas/frame_task01", 160, 160, card(BLOSSOM, "#FFD8DC"), border=(52,) * 4)
    save("UI/Task/taskui_Atlas/frame_task02", 160, 160, card(WATER, SKY), border=(52,) * 4)
    bubble = circle(0, 0, 92)
    save("UI/Task/taskui_Atlas/bubble", 200, 200, inked(bubble, radial(WHITE, WHITE, SKY), 4, "#6FB0D8") + line("M-72 -22A76 76 0 0 1 -30 -69", WHITE, 9))
    save(DAILY + "chest_body", 380, 200, chest_body(), corner=(-190, -30))
    save(DAILY + "chest_lid", 340, 180, chest_lid(), corner=(-170, -126), pivot=(0, 0))
    save(DAILY + "chest", 380, 380, at(0, 20, chest_body() + at(0, -8, chest_lid())))
    save(DAILY + "chest_open", 380, 380, at(0, 20, open_chest()))
    for name, colour in (("red", RED), ("jade", JADE), ("blue", BLUE), ("pink", ROSE), ("violet", VIOLET)):
        save(f"{DAILY}gift_{name}", 260, 260, at(0, 6, gift(colour), 1.9))
    save(DAILY + "gift_open", 300, 320, at(0, 36, gift(opened=True), 1.9))
    coins, pearls = shadow(0, 84, 150, 26) + at(0, 0, coin_heap(), 1.1), at(0, 12, clam(), 1.2)
    save(DAILY + "coins_few", 320, 260, at(-46, 24, coin(), 1, -12) + at(46, 24, coin(), 1, 12) + at(0, -26, coin(), 1.1))
    save(DAILY + "coins", 320, 260, coins)
    save(DAILY + "coins_many", 320, 260, at(0, -14, purse(), 1.7) + both(at(-96, 72, coin(), .7) + at(-46, 86, coin(), .6)))
    save(DAILY + "pearls", 320, 260, pearls)
    twinkles = sparkles((-160, -90, 54), (150, -120, 66), (184, 20, 38))
    save("UI/Common/CoinAd/coin_show", 450, 340, at(0, -34, purse(), 2) + both(at(-96, 90, coin_heap(), .85)) + twinkles)
    save("UI/Common/CoinAd/pearl_show", 450, 340, at(0, 6, clam(), 1.55) + both(at(-160, 116, pearl(), .6)) + twinkles)
    for suffix, ready, text in (("", True, "AD"), ("_s", False, "AD"), ("_cn", True, "广告"), ("_s_cn", False, "广告")):
        save("ClaimCoin/ads" + suffix, 128, 100, video_badge(ready, text))
    for name, colour in (("f03", light(GREY, .45)), ("f04", "#FFE27A")):
        save("ClaimCoin/" + name, 200, 150, plump(slab(186, 118, 48, 0, -10), colour), border=(68, 72, 68, 60))
    view = slab(880, 1060, 40)
    for sheet, scene in (("newhand", blossom_parlour), ("newhand2", moon_palace), ("newhand3", snowy_new_year)):
        save(f"UI/Newhand/{sheet}_Atlas/newhandbg", 880, 1060, clipped(view, scene(view)), scale=.75)
