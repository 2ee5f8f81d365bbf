#!/usr/bin/env python3
"""Plays a new player's first minutes in the game's own window, with a real mouse, slowly, and keeps a picture of
every step.

    tools/playtest/real_window.py                      # phone shape, English, pictures in build/real_window/
    tools/playtest/real_window.py --shape tablet --language zh

Each run starts a screen of its own under Xvfb (a free display number, so that runs side by side do not meet), the
game from build/bin/lantern-kitchen on a new empty profile, and then moves and clicks the mouse with xdotool, with a
pause of one to two seconds between clicks, as a child of five would. Beside the clicks that the tutorial asks for,
it does what children do: clicks twice quickly, presses and holds, drags off a button, clicks on empty floor and
outside the picture, clicks while the shopkeeper walks, and puts another window in front and back again. After each
step it writes the screen to NN-name.png, and at the end a contact sheet, sheet.png, when ImageMagick's montage is
there. The folder also gets the game's log.

Clicks are at points of the window at its first size (540x1200 or 768x1024). There is no window manager, so
nothing hands the focus over on a click: the script gives the game the focus before each step, as a desktop would,
and takes it away for the step that puts another window in front.

It needs the packages in tools/playtest/packages.txt (apt-get install $(cat tools/playtest/packages.txt)). It is a
tool for looking, not a test: it plays by the clock, so a slow machine may show other moments.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME = ROOT / "build/bin/lantern-kitchen"
SIZES = {"phone": (540, 1200), "tablet": (768, 1024)}
PAUSE = 1.5

# Each step: (name, action, phone point, tablet point, seconds to wait before the picture). The points are those of
# the objects that the playtest tool's `objects` lists at the same window size.
# A slow child's round of the first day's places once the hand is gone: sweets, the counter, the tea set, both
# tables, the abacus and a steamer, and where the bill's OK comes, which is floor until then.
PHONE_ROUND = [(470, 767), (55, 300), (282, 988), (372, 987), (472, 985), (108, 636), (408, 636), (216, 354), (74, 772),
               (270, 922)]
TABLET_ROUND = [(554, 656), (200, 260), (394, 844), (470, 842), (557, 840), (246, 543), (502, 543), (338, 302),
                (217, 658), (384, 848)]

STEPS = [
    ("first-screen", "wait", None, None, 5),
    ("story-next", "click", (503, 358), (672, 306), PAUSE),
    ("outside-the-picture", "click", (6, 1194), (4, 1020), PAUSE),
    ("order-bubble", "click", (60, 195), (200, 200), 2),
    ("sweets-twice-quickly", "double", (470, 767), (554, 656), 4),
    ("hold-on-the-guest", "hold", (55, 300), (200, 260), 3),
    ("empty-floor", "click", (270, 520), (384, 450), PAUSE),
    ("abacus", "click", (216, 354), (338, 302), 14),
    ("cup", "click", (282, 988), (394, 844), 4),
    ("leaves", "click", (372, 987), (470, 842), 4),
    ("hot-water", "click", (472, 985), (557, 840), 6),
    ("steamer", "click", (74, 772), (217, 658), 12),
    ("drag-off-the-card", "drag", ((231, 98), (270, 520)), ((715, 525), (384, 450)), 2),
    ("magic-card", "click", (231, 98), (715, 525), 0.4),
    ("magic-card-later", "wait", None, None, PAUSE),
    ("window-behind", "away", None, None, 4),
    ("window-in-front", "back", None, None, 2),
    ("ready-bun", "click", (74, 772), (217, 658), 3),
    ("guest-at-table", "click", (450, 570), (538, 487), 16),
    ("abacus-twice", "double", (216, 354), (338, 302), 5),
    ("clear-table", "click", (408, 636), (502, 543), 6),
    # The first day goes on without the hand: a slow child makes tea while she is still walking.
    ("cup-again", "click", (282, 988), (394, 844), 1.2),
    ("leaves-while-walking", "click", (372, 987), (470, 842), 1.2),
    ("water-while-walking", "click", (472, 985), (557, 840), 3),
    ("pause-button", "click", (485, 55), (721, 47), 2),
    ("outside-the-pause", "click", (270, 1150), (384, 1000), 2),
    ("escape-on-the-pause", "escape", None, None, 2),
    ("stay-in-the-game", "click", (370, 755), (526, 732), 2),
    ("play-on", "click", (268, 712), (386, 680), 2),
    ("slow-day", "round", PHONE_ROUND, TABLET_ROUND, 5),
    ("gift-anywhere", "click", (270, 600), (384, 500), 3),
    ("top-left-gift", "click", (54, 55), (47, 48), 2),
    ("outside-the-popup", "click", (270, 1180), (384, 1015), 2),
    ("escape", "escape", None, None, 2),
    ("escape-again", "escape", None, None, 2),
    ("close-the-gift", "click", (502, 208), (605, 137), 2),
    ("more-coins", "click", (245, 52), (362, 44), 2),
    ("outside-more-coins", "click", (270, 1180), (384, 1015), 2),
    ("escape-more-coins", "escape", None, None, 2),
    ("escape-more-coins-again", "escape", None, None, 2),
    ("no-thanks", "click", (270, 949), (384, 950), 2),
    ("card-book", "click", (484, 136), (722, 116), 3),
    ("card-book-escape", "escape", None, None, 2),
    ("card-book-escape-again", "escape", None, None, 2),
    ("card-book-home", "click", (55, 55), (47, 47), 3),
    ("card-draw", "click", (389, 136), (640, 116), 3),
    ("card-draw-twice-quickly", "double", (270, 1000), (384, 900), 3),
    ("card-draw-home", "click", (55, 55), (47, 47), 3),
    ("card-draw-home-again", "click", (55, 55), (47, 47), 3),
    ("dress-up", "click", (433, 355), (522, 303), 12),
    ("dress-up-drag", "drag", ((90, 1045), (270, 600)), ((110, 900), (384, 500)), 3),
    ("dress-up-turn-her", "drag", ((200, 600), (400, 600)), ((300, 500), (500, 500)), 3),
    ("dress-up-home", "click", (55, 55), (47, 47), 2),
    ("dress-up-leave", "click", (170, 785), (249, 762), 6),
    ("level-1", "click", (95, 710), (234, 606), 3),
    ("level-1-escape", "escape", None, None, 2),
    ("level-1-escape-again", "escape", None, None, 2),
    ("level-1-start-held", "hold", (270, 1055), (384, 960), 8),
]


def Run(*command, **options):
    return subprocess.run(command, check=True, **options)


class Screen:
    """An Xvfb on a display number that it picks itself."""

    def __init__(self, size):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp"],
            pass_fds=[write],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as answer:
            self.display = ":" + answer.readline().strip()

    def Close(self):
        self.process.terminate()
        self.process.wait()


class Session:
    def __init__(self, screen, folder):
        self.game = None
        self.env = dict(os.environ, DISPLAY=screen.display)
        self.folder = folder
        self.count = 0
        self.window = None
        self.other = None

    def Tool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=check, capture_output=True, text=True)

    def FindWindow(self, name, seconds=30):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = self.Tool("search", "--onlyvisible", "--name", name, check=False).stdout.split()
            if found:
                return found[0]
            time.sleep(0.2)
        raise RuntimeError(f"no window named {name}")

    def Focus(self):
        self.Tool("windowfocus", "--sync", self.window, check=False)

    def Click(self, point, count=1):
        self.Tool("mousemove", *point)
        time.sleep(0.2)
        self.Tool("click", "--repeat", count, "--delay", 150, 1)

    def Hold(self, point, seconds=1.2):
        self.Tool("mousemove", *point)
        time.sleep(0.2)
        self.Tool("mousedown", 1)
        time.sleep(seconds)
        self.Tool("mouseup", 1)

    def Drag(self, start, end, moves=5):
        self.Tool("mousemove", *start)
        time.sleep(0.2)
        self.Tool("mousedown", 1)
        for i in range(1, moves + 1):
            time.sleep(0.1)
            self.Tool("mousemove", *(round(a + (b - a) * i / moves) for a, b in zip(start, end)))
        self.Tool("mouseup", 1)

    def Away(self):
        """Another window takes the front, and the child clicks on the game behind it all the same."""
        if shutil.which("xclock"):
            self.other = subprocess.Popen(["xclock", "-geometry", "200x200+20+20"], env=self.env)
            self.Tool("windowfocus", "--sync", self.FindWindow("xclock"), check=False)
        else:
            self.Tool("windowfocus", "--sync", self.Tool("search", "--maxdepth", 0, "--name", "").stdout.split()[0], check=False)
        time.sleep(1)
        self.Click((300, 700))

    def Back(self):
        if self.other:
            self.other.terminate()
            self.other.wait()
            self.other = None
        self.Focus()

    def Shot(self, name):
        self.count += 1
        file = self.folder / f"{self.count:02}-{name}.png"
        Run("import", "-window", "root", str(file), env=self.env)
        return file

    def Do(self, name, action, point):
        if action not in ("away", "back", "wait"):
            self.Focus()
        if action == "click":
            self.Click(point)
        elif action == "double":
            self.Click(point, 2)
        elif action == "hold":
            self.Hold(point)
        elif action == "drag":
            self.Drag(*point)
        elif action == "away":
            self.Away()
        elif action == "back":
            self.Back()
        elif action == "escape":
            self.Tool("key", "Escape")
        elif action == "round":
            self.PlayDay(point)

    def PlayDay(self, round, seconds=300):
        """Clicks round the places every two seconds until the day is over, as the log says once it reaches the file:
        the game writes it out at the next warning, which the way home brings."""
        end = time.monotonic() + seconds
        for step in range(10**6):
            if "TRACK-FK-EVENT: levelEnd" in (self.folder / "game.log").read_text() or time.monotonic() > end:
                return
            if self.game.poll() is not None:
                raise RuntimeError(f"the game ended with {self.game.returncode}")
            self.Focus()
            self.Click(round[step % len(round)])
            time.sleep(2)
            if step % 15 == 14:
                print(self.Shot("slow-day"), flush=True)


def Play(shape, language, folder):
    size = SIZES[shape]
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    screen = Screen(size)
    profile = tempfile.mkdtemp(prefix="lantern-kitchen-")
    game = None
    try:
        session = Session(screen, folder)
        environment = dict(session.env, ALSOFT_DRIVERS="null", LIBGL_ALWAYS_SOFTWARE="1")
        with open(folder / "game.log", "w") as log:
            game = subprocess.Popen(
                [GAME, "--profile", profile, "--language", language, "--size", f"{size[0]}x{size[1]}", "--log"],
                env=environment,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
            session.game = game
            session.window = session.FindWindow("Lantern Kitchen")
            index = 0 if shape == "phone" else 1
            for name, action, *points, wait in STEPS:
                session.Do(name, action, points[index])
                time.sleep(wait)
                print(session.Shot(name), flush=True)
                if game.poll() is not None:
                    raise RuntimeError(f"the game ended with {game.returncode}")
    finally:
        if game and game.poll() is None:
            game.terminate()
            game.wait(10)
        screen.Close()
        shutil.rmtree(profile, ignore_errors=True)
    if shutil.which("montage"):
        pictures = sorted(str(file) for file in folder.glob("[0-9]*.png"))
        Run("montage", "-label", "%t", *pictures, "-tile", "8x", "-geometry", "270x600+4+4", str(folder / "sheet.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--shape", choices=SIZES, default="phone")
    parser.add_argument("--language", choices=("en", "zh"), default="en")
    parser.add_argument("--out", type=Path, help="default build/real_window/SHAPE-LANGUAGE")
    arguments = parser.parse_args()
    # So that a stopped run still closes its game and its screen.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    for tool in ("Xvfb", "xdotool", "import"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install $(cat {ROOT}/tools/playtest/packages.txt)")
    if not GAME.exists():
        sys.exit(f"{GAME} is not built")
    Play(arguments.shape, arguments.language, arguments.out or ROOT / f"build/real_window/{arguments.shape}-{arguments.language}")


if __name__ == "__main__":
    main()
