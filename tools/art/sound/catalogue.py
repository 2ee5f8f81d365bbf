"""Which sound each key and each clip path stands for."""

from dataclasses import dataclass
from functools import partial

import effects
import music
import voices

MUSIC, EFFECT, VOICE = "BGM", "SFX", "VO"


@dataclass
class Sound:
    """A row of the sound table. Each take is a function that makes one of its clips."""

    key: str
    category: str
    remark: str
    takes: list
    volume: float  # clips are all equally loud; this sets the sound's place in the mix

    @property
    def names(self):
        stem = self.key.replace(":", "_")
        return [stem] if len(self.takes) == 1 else [f"{stem}_{n + 1}" for n in range(len(self.takes))]


def piece(key, make, volume):
    return Sound(key, MUSIC, make.__name__.replace("_", " "), [make], volume)


def effect(key, make, volume):
    return Sound(key, EFFECT, make.__name__.replace("_", " "), [make], volume)


def voice(key, remark, singer, *lines):
    return Sound(key, VOICE, remark, [partial(singer.sing, line) for line in lines], 0.9)


SOUNDS = [
    piece("BGM:001", music.lanterns_on_the_canal, 0.8),
    piece("BGM:002", music.dumpling_dash, 0.7),
    piece("BGM:003", music.silk_and_blossom, 0.8),
    piece("BGM:004", music.festival_parade, 1.0),

    effect("Common:button", effects.button, 0.6),
    effect("Common:popup", effects.popup, 0.6),
    effect("Common:close", effects.close, 0.55),
    effect("Common:002", effects.cheer, 0.7),
    effect("Common:003", effects.bounce, 0.35),
    effect("Common:004", effects.not_yet, 0.6),
    effect("Common:005", effects.swish, 0.55),
    effect("Common:006", effects.fly_off, 0.45),
    effect("Common:008", effects.coin, 0.45),
    effect("Common:010", effects.station_tap, 0.5),
    effect("Common:011", effects.star_lands, 0.8),
    effect("Common:012", effects.star_stamp, 0.9),
    effect("Common:013", effects.well_done, 0.9),
    effect("Common:016", effects.unlock, 0.7),
    effect("Common:018", effects.magic, 0.8),
    effect("Common:019", effects.choose, 0.6),
    effect("Common:020", effects.gift, 0.7),
    effect("Common:021", effects.coin_shower, 0.7),
    effect("Common:023", effects.set_off, 0.75),
    effect("Common:029", effects.new_item, 0.8),
    effect("Common:035", effects.ta_da, 0.8),
    effect("Common:040", effects.build, 0.7),
    effect("Common:041", effects.twinkle, 0.45),
    effect("Common:042", effects.fireworks, 0.75),
    effect("Common:043", effects.lantern_lit, 0.8),

    voice("Main:001", "dialogue, high voice", voices.SHOPKEEPER, *voices.SHOPKEEPER_LINES),
    voice("Main:002", "come and dress up", voices.SHOPKEEPER, "la3 la5 li6- . mi5 ya6 lu1'-/"),
    voice("Main:003", "draw a card", voices.SHOPKEEPER, "u5-/ . bi3 da5 bi3 da6-/"),
    voice("Main:004", "look in the card book", voices.SHOPKEEPER, "lu6 ni5- . ma3 ni5 bu2 wa5--"),
    voice("Main:005", "dialogue, low voice", voices.NEIGHBOUR, *voices.NEIGHBOUR_LINES),
    effect("Main:007", effects.card_dealt, 0.7),
    effect("Main:008", effects.card_turned, 0.7),

    effect("P001:001", effects.sizzle, 0.25),
    effect("P001:002", effects.food_ready, 0.7),
    effect("P001:004", effects.steam, 0.3),
    effect("P001:005", effects.munch, 0.55),
    effect("P001:006", effects.wipe_table, 0.6),
    effect("P001:007", effects.guest_served, 0.7),
    effect("P001:008", effects.about_to_burn, 0.65),
    effect("P001:009", effects.tray_full, 0.7),
    effect("P001:010", effects.coals_catch, 0.4),
    effect("P001:011", effects.burnt, 0.7),
    effect("P001:012", effects.throw_away, 0.65),

    voice("P002:001", "humming at the mirror", voices.SHOPKEEPER,
          "la3- la5 la6 la5--", "mun1 mun3 mun5 lu1'-- lu6-", "u6-v . la3 li5 la6-/"),
]

# Clips that the panels and the host load by path, without a key: path -> (category, take).
LOOSE_CLIPS = {
    "button": (EFFECT, effects.button),
    "popup": (EFFECT, effects.popup),
    "close": (EFFECT, effects.close),
    "award": (EFFECT, effects.award),
    "wrong": (EFFECT, effects.wrong),
    "Sounds/bling1": (EFFECT, effects.bling_up),
    "Sounds/bling2": (EFFECT, effects.bling_shower),
    "Sounds/Common_021": (EFFECT, effects.box_opens),
    "Audio/Intermission": (MUSIC, music.intermission),
    **{f"Sounds/{language}/{name}": (VOICE, partial(voices.GIFT_FAIRY.sing, line))
       for name, lines in voices.GIFT_FAIRY_LINES.items() for language, line in lines.items()},
}

CLIPS = LOOSE_CLIPS | {f"Audio/{name}": (sound.category, take)
                       for sound in SOUNDS for name, take in zip(sound.names, sound.takes)}
