#!/usr/bin/env python3
"""Times the game's start and measures its peak memory beside Debian's SuperTux, in one run.

Each program runs in a real window under its own Xvfb, with Mesa's software renderer and OpenAL's null device, as a
returning player: the game on a veteran's profile that has launched once, SuperTux on a user folder that has been used
once. The two take turns, so that whatever else loads the machine weighs on both alike.

The screen is photographed as often as it can be from the moment the program is started. A start is *settled* at the
first photograph from which on every later one looks like the last one, but for what moves on it: the first page
or title drawn and done with its fade. Memory is the kernel's high-water mark of the process, read just before
it is stopped.

    tools/bench/peer.py [--runs 5] [--game build/bin/lantern-kitchen ...]

More than one --game compares builds with each other too (an old build's `bin/` beside its `package/`).
"""
import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PEER = "/usr/games/supertux2"
GAME_SIZE = (540, 1200)
PEER_SIZE = (1080, 600)
WATCH_SECONDS = 7.0
# Photographs keep every fourth row, and are compared as a grid of cells by their mean brightness: a title that
# animates (SuperTux's scrolling scenery, the game's lanterns and shopkeeper) changes few cells by much, a fade or a
# new page changes most of them.
ROW_STEP = 4
GRID = 16
CELL_CHANGE = 12
SETTLED_SHARE = 0.2

ENVIRONMENT = {"ALSOFT_DRIVERS": "null", "LIBGL_ALWAYS_SOFTWARE": "1"}


def Capture(display):
    data = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    header = struct.unpack(">25I", data[:100])
    size, width, height, perLine, colours = header[0], header[4], header[5], header[12], header[19]
    start = size + colours * 12
    # Every fourth pixel of the kept rows, as its three colour bytes.
    rows = []
    for y in range(0, height, ROW_STEP):
        row = data[start + y * perLine : start + y * perLine + width * 4]
        rows.append((row[0::16], row[1::16], row[2::16]))
    return rows


def Cells(picture):
    """The mean brightness of each cell of the grid."""
    sums, counts = [0] * (GRID * GRID), [0] * (GRID * GRID)
    for y, channels in enumerate(picture):
        top = y * GRID // len(picture) * GRID
        width = len(channels[0])
        for x, pixel in enumerate(zip(*channels)):
            cell = top + x * GRID // width
            sums[cell] += sum(pixel)
            counts[cell] += 1
    return [total / (3 * count) for total, count in zip(sums, counts)]


def ChangedShare(a, b):
    return sum(abs(x - y) > CELL_CHANGE for x, y in zip(a, b)) / len(a)


def IsBlank(cells):
    return max(cells) - min(cells) < CELL_CHANGE


class Screen:
    """An Xvfb of one window's size, for one run."""

    def __init__(self, size, number):
        self.display = f":{number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        for _ in range(200):
            if subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True).returncode == 0:
                return
            time.sleep(0.02)
        raise RuntimeError("Xvfb did not start")

    def Close(self):
        self.process.terminate()
        self.process.wait()


def PeakMiB(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


def WrittenMiB(pid):
    """What the process has handed to the kernel to write, to disk or not."""
    for line in Path(f"/proc/{pid}/io").read_text().splitlines():
        if line.startswith("wchar:"):
            return int(line.split()[1]) / (1024 * 1024)
    return 0.0


def Watch(command, size, number, environment):
    screen = Screen(size, number)
    try:
        env = dict(os.environ, **ENVIRONMENT, **environment, DISPLAY=screen.display)
        start = time.monotonic()
        program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pictures = []
        while time.monotonic() - start < WATCH_SECONDS and program.poll() is None:
            picture = Capture(screen.display)
            pictures.append((time.monotonic() - start, picture))
        if program.poll() is not None:
            raise RuntimeError(f"{command[0]} ended early")
        peak, written = PeakMiB(program.pid), WrittenMiB(program.pid)
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    finally:
        screen.Close()

    cells = [(t, Cells(picture)) for t, picture in pictures]
    last = cells[-1][1]
    drawn = next((t for t, grid in cells if not IsBlank(grid)), None)
    settled = cells[-1][0]
    for t, grid in reversed(cells):
        if ChangedShare(grid, last) > SETTLED_SHARE:
            break
        settled = t
    return {"drawn": drawn, "settled": settled, "peak": peak, "written": written, "photographs": len(pictures)}


def PrepareGame(game, folder):
    """A veteran's profile that has launched once, so that the measured launches are second ones."""
    profile = folder / f"profile-{abs(hash(game))}"
    bench = Path(game).parent / "bench"
    offscreen = dict(os.environ, **ENVIRONMENT, SDL_VIDEODRIVER="offscreen")
    subprocess.run([str(bench), "--measure", "install", str(profile)], env=offscreen, check=True,
                   stdout=subprocess.DEVNULL)
    return profile


def Median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--game", action="append", help="the game's program; more than one compares builds")
    arguments = parser.parse_args()
    games = arguments.game or [str(ROOT / "build/bin/lantern-kitchen")]
    for tool in ("Xvfb", "xwd", PEER):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: apt-get install $(cat {ROOT}/tools/bench/packages.txt)")

    with tempfile.TemporaryDirectory(prefix="lantern-peer-") as temporary:
        folder = Path(temporary)
        peerHome = folder / "supertux"
        peerHome.mkdir()
        runs = {
            game: (
                [game, "--profile", str(PrepareGame(game, folder)), "--size", f"{GAME_SIZE[0]}x{GAME_SIZE[1]}"],
                GAME_SIZE,
                {},
            )
            for game in games
        }
        runs["SuperTux"] = ([PEER, "--window", "--geometry", f"{PEER_SIZE[0]}x{PEER_SIZE[1]}"], PEER_SIZE,
                            {"SUPERTUX2_USER_DIR": str(peerHome)})

        results = {name: [] for name in runs}
        number = 90 + os.getpid() % 100
        # The first round only warms the caches and leaves each program's files as a returning player's are.
        for round in range(arguments.runs + 1):
            for name, (command, size, environment) in runs.items():
                figures = Watch(command, size, number, environment)
                if round > 0:
                    results[name].append(figures)
                    print(f"{name} run {round}: drawn {figures['drawn']:.2f} s, settled "
                          f"{figures['settled']:.2f} s, peak {figures['peak']:.1f} MiB, written {figures['written']:.1f} MiB, "
                          f"{figures['photographs']} photographs", flush=True)

    peer = results.pop("SuperTux")
    peerSettled = Median([r["settled"] for r in peer])
    peerPeak = Median([r["peak"] for r in peer])
    print(f"\nSuperTux: settled {peerSettled:.2f} s, peak {peerPeak:.0f} MiB (medians of {arguments.runs})")
    for name, figures in results.items():
        settled = Median([r["settled"] for r in figures])
        drawn = Median([r["drawn"] for r in figures])
        peak = Median([r["peak"] for r in figures])
        written = Median([r["written"] for r in figures])
        print(f"{name}: drawn {drawn:.2f} s, settled {settled:.2f} s ({settled / peerSettled:.2f}x), "
              f"peak {peak:.1f} MiB ({peak / peerPeak:.2f}x), written {written:.1f} MiB")


if __name__ == "__main__":
    main()
