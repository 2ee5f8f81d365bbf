"""The promotion's own marks, and the invented games that the stand-in service advertises."""

import io
import math
import subprocess
import tempfile

from PIL import Image

from nature import *
from paint import *
from shapes import *
from things import *

FILES = CONTENT.parent / "tools/stand_in/files"
POSTER = 900, 1400


def export():
    for name, text in (("ad", "AD"), ("adcn", "广告")):
        save(name, 96, 56, fill(slab(96, 56), COCOA, .85) + fill(word(text, 38, .6, 2), WHITE))
    save("qvmoregame_button_default", 256, 256, icon(WATER, at(0, 0, bun("joy"), 1.3)))
    for name, colour, hero, ground, titles in games():
        badge = icon(colour, at(0, 100, hero))
        for suffix, side in (("", 256), ("_large", 512)):
            render(badge, 256, 256, side / 256).save(FILES / f"{name}{suffix}.png", optimize=True)
        for language, title in titles.items():
            poster = scenery(ground) + at(0, 430, hero, 2.7) + headline(title)
            render(poster, *POSTER).convert("RGB").save(FILES / f"{name}_{language}.jpg", quality=86)
    export_video()


def games():
    """Each hero stands on the origin and is about 200 high."""
    ducks = at(-18, -20, duck(WHITE), 2.6) + at(72, 4, duck(), 1.1)
    return (("panda", LEAF, panda(), meadow(), {"en": "Panda Picnic", "zh": "熊猫野餐"}),
            ("rabbit", DUSK, at(0, -4, rabbit(), 2), meadow(), {"en": "Moon Rabbit", "zh": "月亮小兔"}),
            ("ducks", WATER, ducks, pond(), {"en": "Duck Parade", "zh": "小鸭排排游"}),
            ("cat", BLOSSOM, at(0, -44, cat(), 1.7), meadow(), {"en": "Sleepy Cat", "zh": "瞌睡猫"}))


def icon(colour, drawing):
    return fill(slab(260, 260), radial(light(colour, .6), colour)) + rays(200, 12, WHITE, .3) + drawing + sparkles((-92, -88, 30), (96, -70, 22))


def meadow():
    hill = fill(oval(0, 760, 900, 520), fade("#A5DA7A", GREEN))
    blooms = each(at(x, y, flowers(colour), 1.6) for x, y, colour in ((-330, 560, ROSE), (300, 600, GOLD), (-120, 650, WHITE), (370, 450, WHITE)))
    return hill + at(-340, 380, bamboo(), 1.4) + at(350, 360, tree(BLOSSOM), 1.3) + blooms


def pond():
    water = rect(-460, 230, 460, 710)
    return fill(water, fade(SKY, WATER, BLUE)) + ripples(water) + at(-310, 590, lotus(True), 1.8) + at(320, 620, lotus(), 1.5) + at(0, 610, koi(), 1.8)


def scenery(ground):
    return (dusk_sky(rect(-460, -710, 460, 400)) + starfield(-440, -690, 440, -100, 50) + at(280, -150, moon(), .9)
            + mountains(-520, 560, 330, 330, "#9A7CC8", 3) + lantern_string(-470, -670, 470, -670, 60, 6, .6) + ground)


def headline(title):
    shape = word(title, 124 if title.isascii() else 150, 3, 2)
    return at(0, -400, inked(shape.buffer(14), RED, 7) + fill(shape, fade(WHITE, LAMPLIGHT)))


def render(drawing, width, height, zoom=1):
    with tempfile.TemporaryDirectory() as folder:
        save(f"{folder}/picture", width, height, drawing)
        png = subprocess.run(["rsvg-convert", "-z", str(zoom), f"{folder}/picture.svg"], check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png))


def export_video(seconds=5, rate=24):
    """The rabbit hops across the meadow to the intermission's jingle."""
    backdrop = render(scenery(meadow()), *POSTER, .6).convert("RGBA")
    hero = render(at(0, 170, rabbit(), 3.4), 400, 400, .6)
    command = (f"ffmpeg -v error -y -f rawvideo -pix_fmt rgba -s {backdrop.width}x{backdrop.height} -r {rate} -i - "
               "-i {jingle} -c:v libvpx -b:v 500k -pix_fmt yuv420p -auto-alt-ref 0 -threads 2 -c:a copy "
               "-fflags +bitexact -flags:v +bitexact {video}").split()
    paths = {"jingle": CONTENT / "Audio/Intermission.ogg", "video": FILES / "rabbit.webm"}
    with subprocess.Popen([part.format(**paths) for part in command], stdin=subprocess.PIPE) as encoder:
        for frame in range(seconds * rate):
            time = frame / rate
            hop, heading = abs(math.sin(time * math.pi * 1.6)), math.cos(time * 1.26)
            figure = hero.resize((round(hero.width * (1.08 - .14 * hop)), round(hero.height * (.9 + .18 * hop))))
            figure = figure if heading > 0 else figure.transpose(Image.FLIP_LEFT_RIGHT)
            picture = backdrop.copy()
            picture.alpha_composite(figure, (round(270 + 130 * math.sin(time * 1.26) - figure.width / 2), round(720 - 150 * hop - figure.height)))
            encoder.stdin.write(picture.tobytes())
