"""Works the web console in a real browser against the real game. Not part of ./check, since the browser is large.

    sudo apt install chromium chromium-driver python3-selenium
    /usr/bin/python3 tools/playtest/check_console.py [SCREENSHOT.png]
"""
import os
import socket
import sys
import tempfile
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from playtest import Playtest

ADDRESS, PORT = "127.0.0.1", 55055
ORIGIN = f"http://{ADDRESS}:{PORT}"
SEQUENCE = [(1070, 1200), (10, 2390), (540, 10), (10, 1200), (540, 2390)]


def is_port_open():
    with socket.socket() as probe:
        return probe.connect_ex((ADDRESS, PORT)) == 0


def open_browser(downloads):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--no-proxy-server", "--window-size=1000,800"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads)})
    options.set_capability("goog:loggingPrefs", {"browser": "SEVERE"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Check:
    def __init__(self, game, browser, folder):
        self.game, self.browser, self.folder = game, browser, folder

    def expect(self, what, test):
        """The game runs meanwhile, since many commands wait for it."""
        WebDriverWait(self.browser, 15, 0.1).until(lambda _: self.game.send("step 0.1") and test(), what)
        print("ok:", what)

    def part(self, name):
        return self.browser.find_element(By.ID, name)

    def press(self, keys, then_input_is):
        self.part("input").send_keys(keys)
        self.expect(f"the input is {then_input_is!r}", lambda: self.part("input").get_attribute("value") == then_input_is)

    def run(self, line, answer):
        self.part("input").send_keys(line + Keys.ENTER)
        self.expect(f"{line!r} answers {answer!r}", lambda: answer in self.part("output").text)

    def tap_sequence(self):
        for x, y in SEQUENCE:
            self.game.send(f"tap {x} {y}")

    def commands(self):
        self.browser.get(ORIGIN)
        self.run("logw", "Succeed: ConsoleServerSwitcher")
        self.expect("warnings are coloured", lambda: self.browser.find_elements(By.CSS_SELECTOR, "#output span.Warning"))
        self.press("hel" + Keys.TAB, "help ")
        self.run("", "prints commands")
        self.run('as note "<img src=x> 100%"', "added note = <img src=x> 100%")
        self.expect("the game has the value", lambda: self.game.send("prefs")["prefs"]["note"] == "<img src=x> 100%")
        self.expect("markup stays text", lambda: not self.browser.find_elements(By.TAG_NAME, "img"))
        self.press(Keys.UP, 'as note "<img src=x> 100%"')
        self.press(Keys.UP, "help ")
        self.press(Keys.ESCAPE, "")

    def files(self):
        sent = self.folder / "steamer 包子.bin"
        sent.write_bytes(os.urandom(300_000))
        self.browser.find_element(By.LINK_TEXT, "Upload a file").click()
        self.part("file").send_keys(str(sent))
        self.part("send").click()
        self.expect("the upload arrives", lambda: "Received successfully" in self.part("output").text)
        self.expect("its progress is shown", lambda: self.part("progress").text == "100%")

        self.browser.get(ORIGIN)
        self.run("getpfile steamer", "/download/")
        self.browser.find_element(By.PARTIAL_LINK_TEXT, "/download/").click()
        back = self.folder / "downloads" / sent.name
        self.expect("the download is the same file", lambda: back.exists() and back.read_bytes() == sent.read_bytes())

    def everything(self, screenshot):
        self.game.wait_for_page("Main")
        self.expect("the port starts closed", lambda: not is_port_open())
        self.tap_sequence()
        self.expect("the taps open it", is_port_open)
        self.commands()
        self.files()
        errors = self.browser.get_log("browser")
        self.expect(f"the pages logged no errors {errors}", lambda: not errors)
        if screenshot:
            self.browser.save_screenshot(screenshot)
        self.tap_sequence()
        self.expect("the taps close it", lambda: not is_port_open())
        self.expect("the game had no faults", lambda: self.game.last["faults"] == 0)


with (tempfile.TemporaryDirectory() as scratch,
      Playtest("--console-address", ADDRESS, prefs={"LaunchIsFirstGameIn": 1}) as playtest,
      open_browser(Path(scratch) / "downloads") as chromium):
    Check(playtest, chromium, Path(scratch)).everything(sys.argv[1] if len(sys.argv) > 1 else None)
