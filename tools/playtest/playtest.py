"""Drives the playtest tool from a script.

    with Playtest("--size", "540x1200", prefs={"LaunchIsFirstGameIn": 1}) as game:
        game.wait_for_page("Main")
        game.tap_on("setting")
        game.send("step 1")
        game.send("shot settings.png")
"""
import json
import os
import subprocess
from pathlib import Path

TOOL = os.environ.get("LK_PLAYTEST", Path(__file__).resolve().parents[2] / "build/bin/playtest")


class Playtest:
    def __init__(self, *options, prefs=None):
        self.process = subprocess.Popen([TOOL, *map(str, options)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.last = {}
        for key, value in (prefs or {}).items():
            self.send(f"set {key} {json.dumps(value)}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)
        self.last = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the tool has ended"}')
        if not self.last["ok"]:
            raise RuntimeError(f"{command}: {self.last['error']}")
        return self.last

    def wait(self, test, what, seconds=30):
        """Steps until `test()` answers something true, and answers that."""
        for _ in range(int(seconds * 4) + 1):
            if found := test():
                return found
            self.send("step 0.25")
        raise TimeoutError(f"{what}: on {self.last['page']} with {self.last['popups']}")

    def wait_for_page(self, page, seconds=30):
        self.wait(lambda: self.last.get("page") == page, page, seconds)

    def wait_for_popup(self, popup, seconds=30):
        self.wait(lambda: popup in self.last.get("popups", []), popup, seconds)

    def objects(self):
        return self.send("objects")["objects"]

    def find(self, path_end):
        """The objects on the screen whose paths end with these names."""
        return [each for each in self.objects() if f"/{each['path']}".endswith(f"/{path_end}")]

    def can_tap(self, path_end):
        return any(each["tappable"] for each in self.find(path_end))

    def tap_on(self, path_end, seconds=10):
        return self.tap_at(self.wait(lambda: [each for each in self.find(path_end) if each["tappable"]], path_end, seconds)[0])

    def tap_at(self, found):
        x, y, w, h = found["rect"]
        return self.send(f"tap {x + w / 2} {y + h / 2}")
