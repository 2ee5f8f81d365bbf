"""The gallery's tours. Each reaches its screens as a player would, by taps, from a preset save."""
import json
import re
import socket
import subprocess
from collections import namedtuple
from contextlib import contextmanager, suppress
from functools import partial
from itertools import groupby
from pathlib import Path

from PIL import Image

from playtest import TOOL, Playtest

CONFIG = Path(__file__).resolve().parents[2] / "content/Config"
SIZES = {"phone": (1080, 2400), "tablet": (1536, 2048)}
EVERY_VIEW = [(language, shape) for shape in SIZES for language in ("en", "zh")]
PHONE, TABLET = [("en", "phone")], [("en", "tablet")]
RESTAURANT, DRESSING_ROOM = "P001_Chef", "P002_Dress"
FOODS = ("Steamer", "Bun", "BBQS", "BBQ", "Tea", "Plate", "Pastry", "SugarS", "Sugar")
DECORATIONS = ("Tray", "DTable", "Counter", "CTable", "Table", "Wall", "Abacus")
GUESTS = {f"Guest0{n}" for n in range(1, 10)} | {f"VIP0{n}" for n in range(1, 8)}
TAB_BAR, ITEM_BAR = 0.755, 0.885  # the picker's, as shares of the screen's height
SHOP_BAR = 0.17  # a share of the phone's width
MAP_LANE = 0.3  # a share of the height: the town above the levels, where a drag taps nothing
VIP_LEVELS = (13, 20, 17, 18, 16)

# `height` is that of a picture on the contact sheet.
Tour = namedtuple("Tour", "name walk views height")
TOURS = []


def tour(views=EVERY_VIEW, height=680):
    return lambda walk: TOURS.append(Tour(walk.__name__, walk, views, height))


class Camera:
    """Launches the game in one language and shape, and numbers the pictures that are taken of it."""

    def __init__(self, folder, language, shape, scale):
        self.folder, self.language, self.taken = folder, language, 0
        self.width, self.height = (round(side * scale) for side in SIZES[shape])

    @contextmanager
    def launch(self, saved, *options):
        with Playtest("--size", f"{self.width}x{self.height}", "--language", self.language, *options, prefs=saved) as self.game:
            yield self.game
            if self.game.last["faults"]:
                raise RuntimeError(f"{self.game.last['faults']} faults")

    @contextmanager
    def at_home(self, saved, *options):
        with self.launch(saved, *options) as game:
            game.wait_for_page("Main")
            game.send("step 1.5")
            yield game

    def shot(self, name, after=0.8, part=None):
        """`part` is the left, top, right and bottom of what to keep, in pixels."""
        self.taken += 1
        file = self.folder / f"{self.taken:03}-{name}.png"
        self.game.send(f"step {after}")
        self.game.send(f"shot {file}")
        if part:
            Image.open(file).crop(part).save(file)

    def tap(self, path, name, after=0.8):
        self.game.tap_on(path)
        self.shot(name, after)

    def strip(self, name, frames, every, part=None):
        for _ in range(frames):
            self.shot(name, every, part)

    def band(self, top, bottom):
        """The screen between these shares of its height, as a `part`."""
        return 0, round(top * self.height), self.width, round(bottom * self.height)

    def swipe(self, lane, share, upright=False):
        """Drags across the middle by a share of the screen, along a lane that is one too, and stops before letting go."""
        def point(progress):
            along = 0.5 + share * (progress - 0.5)
            x, y = (lane, along) if upright else (along, lane)
            return f"{x * self.width} {y * self.height}"

        self.game.send(f"down {point(0)}")
        for progress in (0.1, 0.5, 1, 1, 1):
            self.game.send(f"move {point(progress)}")
            self.game.send("step 0.1")
        self.game.send("up")
        self.game.send("step 0.5")

    def scroll_to(self, path, lane, upright=False):
        """Swipes a bar onwards, and then back, until that cell is in reach."""
        for share in [-0.35] * 18 + [0.35] * 36:
            if self.game.can_tap(path):
                return
            self.swipe(lane, share, upright)

    def play_until(self, test, what, chef="good"):
        for _ in range(500):
            if test():
                return
            # The bot's first tap comes after a second.
            self.game.send(f"bot {chef} 1.1")
        raise TimeoutError(what)


def player_at(level, **saved):
    """The save of a player who has reached that level and seen all that came before."""
    return {"LaunchIsFirstGameIn": 1, "P001IsCompleteNewGuide": 1, "MainLevel": level, "MainDataLockLevel": level,
            "GameCoinNumber": 1280, "GamePearlNumber": 24, "Play_Pastry_Particle": 1, "Play_BBQS_Particle": 1,
            **{f"GiftUnlock{passed}": 1 for passed in range(1, level)},
            **{f"MainLevelStar_{passed}": 3 if passed % 3 else 2 for passed in range(1, level)}, **saved}


def upgraded(food, decoration):
    return {"UpgradeDefault": 1, **dict.fromkeys(FOODS, food), **dict.fromkeys(DECORATIONS, decoration)}


def wardrobe_items():
    return re.findall(r"key: (\w+_\d+),", (CONFIG / "ScrollItemsConfigByte.table.yaml").read_text())


def owning(items):
    return {f"{item}_IsGetted": 1 for item in items}


def category_of(item):
    return item.split("_")[0]


def enter_dressing_room(game):
    game.tap_on("Dress")
    game.wait_for_page(DRESSING_ROOM)
    game.send("step 12")


def choose(camera, item):
    """Taps an item of the wardrobe, after the tab of its category if need be."""
    game, category = camera.game, category_of(item)
    game.send("step 1")
    if not any(f"items/content/{category}_" in each["path"] for each in game.objects()):
        camera.scroll_to(f"tab_{category}", TAB_BAR)
        game.tap_on(f"tab_{category}")
        game.send("step 1.5")
    camera.scroll_to(item, ITEM_BAR)
    game.tap_on(item)


@contextmanager
def stand_in_service():
    """Serves the promotion on a free port of the loopback, and answers its address."""
    with socket.create_server(("127.0.0.1", 0)) as probe:
        port = probe.getsockname()[1]
    with subprocess.Popen([Path(TOOL).with_name("stand-in"), "--port", str(port)], stdout=subprocess.PIPE) as service:
        try:
            service.stdout.readline()  # it is listening once it has spoken
            yield f"http://127.0.0.1:{port}"
        finally:
            service.terminate()


def look_in(game):
    """Goes into the restaurant and straight home again."""
    game.send("level 4")
    game.send("bot idle 8")
    game.tap_on("home")
    game.tap_on("frame/leave")
    game.wait_for_page("Main")


@tour()
def first_launch(camera):
    with camera.launch({}) as game:
        camera.shot("launch", 0.5)
        game.wait_for_page(RESTAURANT)
        camera.shot("story", 4)
        def hint():
            return "".join(each["text"] for each in game.objects() if "/Hint/" in each["path"])

        def photograph_hint():
            """The bot would tap a hint away unseen, so it plays on only once one is up, or none is coming.

            Twice nobody takes a bun, for the hints of burnt food: at the first bun's hint it burns, which a magic card
            saves, and at the next hint after the card's the second, which has to be thrown away.
            """
            nonlocal clock
            with suppress(TimeoutError):
                if (text := game.wait(hint, "a hint", 8)) not in seen:
                    camera.shot("hint", 0.6)
                    seen.append(text)
                    if clock is None and text == guide_text("9", camera.language):
                        clock = len(seen)
                    if clock and len(seen) in (clock, clock + 2):
                        game.wait(lambda: hint() not in ("", text), "a burnt bun", 40)
                        return photograph_hint()
            return game.can_tap("home")

        seen, clock = [], None
        camera.play_until(photograph_hint, "the tutorial's end")
        game.send("bot good 400")
        camera.shot("bill", 4)
        game.tap_on("frame/close")
        game.wait_for_popup("ShowGift")
        camera.shot("level-gift", 1.2)
        camera.shot("home", 7)


@tour()
def home(camera):
    with camera.at_home(player_at(5)) as game:
        camera.shot("map")
        camera.tap("level06/level_icon", "locked", 0.5)
        game.send("step 3")
        camera.tap("setting", "settings")
        game.tap_on("container/home")
        camera.tap("coins", "coin-offer", 2.5)
        camera.tap("getBtn", "video", 2)
        game.send("step 10")
        camera.shot("coins-paid", 0.3)
        game.tap_on("closeTextBtn")
        game.wait(lambda: not game.last["popups"], "the offer to close")
        camera.tap("pearls", "pearl-offer", 2.5)
    with camera.launch(player_at(14, GiftUnlock13=0)) as game:
        game.wait_for_popup("ShowGift")
        camera.shot("new-room", 1.2)
        game.send("step 8")
        camera.shot("map")
        camera.swipe(0.3, -0.9)
        camera.shot("map")
        camera.tap("achievement", "achievements")
        game.tap_on("home")
        game.send("step 1")
        game.send("key escape")
        camera.shot("quit")


@tour()
def level_gift(camera):
    """A level's gift to wear."""
    with camera.launch(player_at(2, GiftUnlock1=0)) as game:
        game.wait_for_popup("ShowGift")
        camera.shot("to-wear", 1.2)


@tour()
def gifts(camera):
    with camera.at_home(player_at(4)) as game:
        game.tap_on("newHand")
        game.send("video unready")
        camera.tap("btn_ad", "no-video")
        game.tap_on("AdsNotReady/frame/close")
        game.send("network off")
        camera.tap("btn_ad", "no-network")
        game.tap_on("NoNet/frame/close")
        game.send("network on")
        game.send("video complete")
        for gift in (1, 2, 3):
            camera.shot(f"welcome-gift-{gift}", 1.5)
            game.tap_on("btn_ad")
            game.wait(lambda: not game.last["popups"], "the gift")
            if gift < 3:
                game.tap_on("newHand")
    for day, target in ((0, "day2/blockBg"), (4, "chest/closed")):
        with camera.at_home(player_at(4, bonus_key=day)) as game:
            look_in(game)
            look_in(game)
            game.wait_for_popup("DailyBonusMainScript")
            camera.shot("daily-bonus", 4)
            camera.tap(target, "daily-gift", 4)
            game.tap_on("thanksBtn")
            if day == 0:
                look_in(game)
                game.wait_for_popup("ModelTransformPanel")
                camera.shot("makeover", 3)


@tour()
def cards(camera):
    with camera.at_home(player_at(4, GamePearlNumber=10)) as game:
        camera.tap("cardGet", "coin-pool", 1.5)
        camera.tap("one", "one-card", 2.2)
        game.send("step 6")
        camera.tap("toPearls", "pearl-pool")
        camera.tap("ten", "ten-cards", 3)
        for card in game.objects():
            if card["tappable"] and "/result/" in card["path"]:
                game.tap_at(card)
        game.send("step 12")
        camera.tap("book", "book", 2)
        game.tap_at(next(each for each in game.objects() if each["tappable"] and "/cards/content/" in each["path"]))
        camera.shot("card")
        for button in ("frame/back", "close/back", "home", "achievement"):
            game.tap_on(button)
        camera.shot("achievements")
        camera.tap("get", "achievement-reward", 1.5)
    with camera.at_home(player_at(4)) as game:
        game.tap_on("pearls")
        for _ in range(3):
            game.tap_on("getBtn")
            game.send("step 12")
        camera.tap("pearls", "no-pearls")


@tour()
def level(camera):
    with camera.at_home(player_at(11, **upgraded(2, 2))) as game:
        camera.scroll_to("level11/level_icon", MAP_LANE)
        game.tap_on("level11/level_icon")
        game.wait_for_page(RESTAURANT)
        camera.shot("loading", 0)
        game.wait_for_popup("Upgrade")
        camera.shot("upgrade-shop")
        camera.tap("decoration", "decorations")
        game.tap_on("frame/start")
        game.wait_for_popup("P001Task")
        camera.shot("task")
        camera.play_until(lambda: game.find("StartGame/title"), "the opening")
        camera.shot("opening", 0.3)
        game.send("bot good 58")
        camera.shot("play", 0)
        camera.tap("CallVIP", "helper-tip")
        camera.tap("Burnt", "burnt-tip")
        camera.tap("pauseButton", "pause")
        game.tap_on("start_icon")
        camera.tap("home", "leave")
    with camera.at_home(player_at(15)) as game:
        game.send("level 15")
        game.send("bot idle 400")
        game.wait_for_popup("GameLose")
        camera.shot("lost", 2)
    with camera.at_home(player_at(20, **upgraded(5, 3))) as game:
        game.send("level 20")
        camera.play_until(lambda: game.find("Dialog/mask"), "the story")
        camera.shot("story", 2)
        game.send("bot good 50")
        camera.shot("play", 0)
        camera.play_until(lambda: game.find("EndGame/picture"), "the end")
        camera.shot("closing", 0.2)
        game.send("bot good 600")
        camera.shot("bill", 4)


@tour()
def dress_up(camera):
    with camera.at_home(player_at(4)) as game:
        enter_dressing_room(game)
        camera.shot("picker")
        for item in ("Shair_1", "dress_3", "hat_1", "neckdeco_1"):
            choose(camera, item)
        camera.shot("dressed", 0.4)
        for item in ("earring_6", "face_10"):
            choose(camera, item)
            camera.shot("locked-item")
            game.tap_on("frame/close")
        camera.tap("home", "leave")
        game.tap_on("frame/stay")
        game.tap_on("next")
        game.wait_for_popup("DressEndTip")
        camera.shot("finished", 1.5)


@tour()
def panels(camera):
    """What play does not reach."""
    for name in ("gate", "privacy"):
        with camera.at_home(player_at(4), "--dev", name):
            camera.shot(name)
    with camera.at_home(player_at(4), "--dev", "watch-ads") as game:
        camera.shot("carry-on")
        camera.tap("watch", "carry-on-video", 2)
    with camera.at_home(player_at(4), "--dev", "dialogs") as game:
        camera.shot("question")
        camera.tap("frame/yes", "notice")
        game.tap_on("frame/yes")
    with camera.launch(player_at(4), "--dev", "transition") as game:
        game.wait_for_page("MainApp_LoadingScene")
        camera.shot("transition", 0.1)
    with stand_in_service() as address:
        with camera.at_home(player_at(4), "--promo-url", address, "--dev", "more-games"):
            camera.shot("more-games", 4)
        with camera.at_home(player_at(4), "--promo-url", address, "--dev", "interstitial") as game:
            camera.shot("picture-advert", 5)
            game.tap_at(next(each for each in game.objects() if each["tappable"] and "close" in each["path"].lower()))
            camera.shot("video-advert", 6)
    with camera.at_home(player_at(4), "--ads", "demo") as game:
        game.send("level 4")
        game.send("bot good 20")
        camera.shot("banner", 0)


def try_on(items, camera):
    with camera.at_home(player_at(4, **owning(items))) as game:
        enter_dressing_room(game)
        for item in items:
            choose(camera, item)
            camera.shot(item, 3, camera.band(0.17, 0.72))


TOURS += [Tour(f"wardrobe_{category}", partial(try_on, list(items)), PHONE, 440) for category, items in groupby(wardrobe_items(), category_of)]


@tour(TABLET, 330)
def guests(camera):
    """Plays on until each of them has been seen, walking in."""
    unseen = set(GUESTS)

    def photograph_newcomers():
        for each in camera.game.objects():
            guest = re.fullmatch(r"GameView/Actors/(\w+)/((?:guest|vip)\d+)/(?:Armature/)?\2", each["path"])
            x, y, w, h = each["rect"]
            if guest and guest[1] in unseen and y > camera.height * 0.22 and not camera.game.find("Dialog/mask"):
                unseen.remove(guest[1])
                side = camera.height // 12
                camera.shot(guest[1], 0, (x + w // 2 - side, y + h // 2 - side, x + w // 2 + side, y + h // 2 + side))
        return not unseen or {"PopUpBill", "GameLose"} & set(camera.game.last["popups"])

    for number in VIP_LEVELS:
        with camera.at_home(player_at(20, **upgraded(5, 2))) as game:
            game.send(f"level {number}")
            camera.play_until(photograph_newcomers, "the level's end")
    if unseen:
        raise RuntimeError(f"never seen: {sorted(unseen)}")


@tour(TABLET, 960)
def upgrades(camera):
    for food, decoration in ((1, 1), (2, 1), (3, 2), (4, 2), (5, 3)):
        with camera.at_home(player_at(20, **upgraded(food, decoration))) as game:
            game.send("level 15")
            game.send("bot good 50")
            camera.shot(f"food-{food}-room-{decoration}", 0)


@tour(PHONE, 420)
def shop(camera):
    with camera.at_home(player_at(20, **upgraded(1, 1))) as game:
        game.send("level 15")
        game.wait_for_popup("Upgrade")
        for item in (*FOODS, "Tray"):
            camera.scroll_to(f"content/{item}", SHOP_BAR, upright=True)
            game.tap_on(f"content/{item}")
            camera.shot(item, 0.8, camera.band(0.1, 0.9))
        camera.tap("decoration", "Abacus")


@tour()
def trust(camera):
    """Popups that say what they do: the shop's one way on, the question before leaving, a starless day, the closing words."""
    with camera.at_home(player_at(11, GameCoinNumber=100, **upgraded(2, 2))) as game:
        camera.scroll_to("level11/level_icon", MAP_LANE)
        game.tap_on("level11/level_icon")
        game.wait_for_popup("Upgrade")
        camera.shot("shop-before-a-level", 2)
        camera.tap("decoration", "shop-counter")
        camera.tap("Upgrade/frame/start", "task-after-the-shop", 2)
        game.wait_for_popup("P001Task")
        game.tap_on("P001Task/frame/close")
        game.tap_on("home", 30)
        game.tap_on("frame/leave")
        game.wait_for_page("Main")
        camera.shot("home-after-leaving", 2)
        game.send("key escape")
        camera.shot("quit")
    with camera.at_home(player_at(4)) as game:
        game.send("level 4")
        game.send("bot good 40")
        camera.tap("home", "leave-after-earning", 1)
    with camera.at_home(player_at(2)) as game:
        game.send("level 2")
        camera.play_until(lambda: game.find("EndGame/title"), "the day's end", chef="idle")
        camera.shot("day-done", 0.3)
        game.wait_for_popup("PopUpBill")
        camera.shot("bill-without-a-star", 2)
        camera.tap("frame/coins", "bill-tip", 1)
    with camera.at_home(player_at(4, GamePearlNumber=10)) as game:
        game.tap_on("cardGet")
        camera.tap("book", "book-pieces", 2)


@tour(height=420)
def daily_bonus_order(camera):
    """A day's gift lands with its buttons; one more for a video; the box after the five days."""
    with camera.at_home(player_at(4, bonus_key=-1)) as game:
        look_in(game)
        look_in(game)
        game.wait_for_popup("DailyBonusMainScript")
        game.send("video complete")
        camera.shot("days", 3)
        game.tap_on("day1/blockBg")
        camera.strip("claimed", 8, 0.4)
        game.tap_on("getMoreBtn")
        game.wait(lambda: "DailyBonusMainScript" in game.last["popups"] and game.can_tap("thanksBtn"), "the next offer", 40)
        camera.strip("one-more", 3, 0.6)
        game.tap_on("thanksBtn")
        camera.strip("closing", 4, 0.6)
    with camera.at_home(player_at(4, bonus_key=4)) as game:
        look_in(game)
        look_in(game)
        game.wait_for_popup("DailyBonusMainScript")
        camera.shot("box", 3)
        game.tap_on("chest/closed")
        camera.strip("box-opened", 6, 0.6)


@tour(PHONE, 300)
def motion(camera):
    """Strips of successive moments."""
    hall, kitchen = camera.band(0.1, 0.6), camera.band(0.5, 1)

    def film(name, cue, part, every=0.25):
        cues = (cue,) if isinstance(cue, str) else cue
        camera.play_until(lambda: any(c in each["path"] for each in camera.game.objects() for c in cues), name)
        camera.strip(name, 8, every, part)

    with camera.at_home(player_at(9, **upgraded(2, 2))) as game:
        game.tap_on("cardGet")
        game.tap_on("one")
        camera.strip("drawing", 8, 0.45, camera.band(0.25, 0.75))
    with camera.at_home(player_at(9, **upgraded(2, 2))) as game:
        game.send("level 7")
        game.tap_on("2/Button" if game.can_tap("2/Button") else "3/Button")
        camera.strip("buying", 8, 0.3, camera.band(0, 0.5))
        game.tap_on("frame/start")
        game.wait(lambda: not game.last["popups"], "the shop")
        camera.strip("upgrading", 8, 0.15, kitchen)
        film("walking", "Actors/Guest", hall)
        film("cooking", "Timing", kitchen, 1)
        film("paying", "BillTXT", hall)
        # Whichever dish a guest eats first.
        film("eating", ("Anchors/Bun/", "Anchors/Pastry/", "Anchors/Tea/"), hall, 0.4)
        film("leaving", "Waste", hall)


def guide_text(key, language):
    """A hint of the tutorial, in the words that the screen shows."""
    row = re.search(rf'key: "{key}".*?{language}: ("(?:[^"\\]|\\.)*")', (CONFIG / "NewGuideConfigByte.table.yaml").read_text())
    return json.loads(row[1])


@tour(height=560)
def tutorial_moments(camera):
    """The moments of the tutorial where words, pictures and taps must agree: the sweets, the hint over the serving, the
    first bun, which burns, the magic card on its way to it, and the bun that it brings back."""
    with camera.launch({}) as game:
        game.wait_for_page(RESTAURANT)

        def says(key):
            return guide_text(key, camera.language) in "".join(each["text"] for each in game.objects() if "/Hint/" in each["path"])

        camera.play_until(lambda: says("2"), "the sweets")
        camera.shot("sweets-hint", 0.5)
        game.tap_at(game.find("Stations/stick")[0])
        game.wait(lambda: says("3"), "serving the sweets")
        camera.shot("serve-hint", 1)
        camera.play_until(lambda: says("9"), "the first bun")
        camera.shot("first-bun", 0.5)
        game.wait(lambda: says("14"), "the magic card", 10)
        camera.shot("magic-card", 0.6)
        game.tap_at(game.find("Props/Burnt")[0])
        camera.strip("card-flying", 6, 0.1)
        game.wait(lambda: says("10"), "the saved bun", 5)
        camera.shot("saved-bun", 0.3)


@tour(height=560)
def level_moments(camera):
    """How the restaurant answers a child: a second quick tap that sends her elsewhere, a visit to food that still
    cooks, a new order's sparkle, play going on while the window is behind others, and the opening words before a
    story."""
    with camera.at_home(player_at(3)) as game:
        game.send("level 3")
        camera.play_until(lambda: game.find("StartGame/title"), "the opening")
        camera.play_until(lambda: not game.find("StartGame/title"), "the opening read", "idle")
        game.tap_at(game.find("Stations/Bun01")[0])
        camera.shot("walk-steamer", 0.1)
        game.tap_at(game.find("TeaSet/teacup")[0])
        camera.strip("walk-cup", 5, 0.25)
        game.tap_at(game.find("Stations/Bun02")[0])
        game.wait(lambda: game.find("Timing/clock/face"), "the steamer lit", 10)
        game.tap_at(game.find("Stations/Bun02")[0])
        camera.strip("not-yet", 3, 0.2)
        def orders():
            return sum(each["path"].endswith("Guest_pao/click_box/bg") for each in game.objects())

        shown = orders()
        game.wait(lambda: orders() > shown, "a new order", 30)
        camera.strip("new-order", 5, 0.12)
        game.send("focus off")
        camera.shot("window-behind", 0)
        game.send("focus on")
    with camera.at_home(player_at(2)) as game:
        game.send("level 2")
        camera.play_until(lambda: game.find("StartGame/title"), "the opening", "idle")
        camera.shot("opening", 0.3)
        camera.play_until(lambda: game.find("Dialog/mask"), "the story", "idle")
        camera.shot("story", 1)
