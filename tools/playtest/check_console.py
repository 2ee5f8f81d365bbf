"""Works the web console in a real browser against the real game: refused without its secret, even to another web
page, and whole with the link on its label. Not part of ./check, since the browser is large; the first run installs
the packages of check_console_packages.txt.

    /usr/bin/python3 tools/playtest/check_console.py [SCREENSHOT.png]
"""
import contextlib
import http.server
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.request
from pathlib import Path

IS_ROOT = hasattr(os, "geteuid") and os.geteuid() == 0


def install_what_is_missing():
    names = Path(__file__).with_name("check_console_packages.txt").read_text().split()
    missing = [name for name in names if subprocess.run(["dpkg", "-s", name], capture_output=True).returncode]
    if missing:
        command = ["apt-get", "install", "-y", "--no-install-recommends", *missing]
        subprocess.run(command if IS_ROOT else ["sudo", *command], check=True)


install_what_is_missing()

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

from playtest import Playtest  # noqa: E402

ADDRESS, PORT = "127.0.0.1", 55055
ORIGIN = f"http://{ADDRESS}:{PORT}"
SEQUENCE = [(1070, 1200), (10, 2390), (540, 10), (10, 1200), (540, 2390)]


def is_port_open():
    with socket.socket() as probe:
        return probe.connect_ex((ADDRESS, PORT)) == 0


def status_of(address):
    try:
        with urllib.request.urlopen(address) as answer:
            return answer.status
    except urllib.error.HTTPError as error:
        return error.code


@contextlib.contextmanager
def another_site():
    """A page of another origin on this machine, which tries to erase the save through the console."""
    page = (f"<title>waiting</title><script>fetch('{ORIGIN}/console/run?command=cp', {{mode: 'no-cors'}})"
            ".finally(() => document.title = 'sent')</script>").encode()

    class Page(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            self.wfile.write(page)

        def log_message(self, *_):
            pass

    with http.server.ThreadingHTTPServer((ADDRESS, 0), Page) as site:
        threading.Thread(target=site.serve_forever, daemon=True).start()
        yield f"http://{ADDRESS}:{site.server_port}/"
        site.shutdown()


def open_browser(downloads, profile):
    options = webdriver.ChromeOptions()
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}", "--no-proxy-server",
                     "--window-size=1000,800"):
        options.add_argument(argument)
    if IS_ROOT:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads)})
    options.set_capability("goog:loggingPrefs", {"browser": "SEVERE"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Check:
    def __init__(self, game, browser, folder):
        self.game, self.browser, self.folder = game, browser, folder

    def expect(self, what, test):
        """The game runs meanwhile, since many commands wait for it."""
        found = WebDriverWait(self.browser, 15, 0.1).until(lambda _: self.game.send("step 0.1") and test(), what)
        print("ok:", what)
        return found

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

    def link_on_label(self):
        for each in self.game.objects():
            if found := re.search(rf"{re.escape(ORIGIN)}/\?key=\w+", each.get("text", "")):
                return found[0]
        return None

    def refusals(self, link):
        """Without the secret, neither another program nor another web page gets in."""
        for route in ("/", "/console/out", "/console/run?command=cp", "/upload.html", link + "0"):
            self.expect(f"{route} is refused", lambda: status_of(route if "://" in route else ORIGIN + route) == 403)
        self.browser.get(ORIGIN)
        self.expect("the browser gets no console without it", lambda: not self.browser.find_elements(By.ID, "input"))
        with another_site() as site:
            self.browser.get(site)
            self.expect("another site's page sends its request", lambda: self.browser.title == "sent")
        self.expect("and erases nothing", lambda: self.game.send("prefs")["prefs"].get("note") == "kept")
        self.browser.get_log("browser")  # The refusals, as they should be.

    def commands(self, link):
        self.browser.get(link)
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

        self.expect("the upload page kept the secret", lambda: "key=" in self.browser.current_url)
        self.browser.get(self.link)
        self.run("getpfile steamer", "/download/")
        self.browser.find_element(By.PARTIAL_LINK_TEXT, "/download/").click()
        back = self.folder / "downloads" / sent.name
        self.expect("the download is the same file", lambda: back.exists() and back.read_bytes() == sent.read_bytes())

    def everything(self, screenshot):
        self.game.wait_for_page("Main")
        self.expect("the port starts closed", lambda: not is_port_open())
        self.tap_sequence()
        self.expect("the taps open it", is_port_open)
        self.link = self.expect("its label shows the link", self.link_on_label)
        self.refusals(self.link)
        self.commands(self.link)
        self.files()
        errors = self.browser.get_log("browser")
        self.expect(f"the pages logged no errors {errors}", lambda: not errors)
        if screenshot:
            self.browser.save_screenshot(screenshot)
        self.tap_sequence()
        self.expect("the taps close it", lambda: not is_port_open())
        self.expect("the game had no faults", lambda: self.game.last["faults"] == 0)


with (tempfile.TemporaryDirectory() as scratch,
      Playtest("--console-address", ADDRESS, prefs={"LaunchIsFirstGameIn": 1, "note": "kept"}) as playtest,
      open_browser(Path(scratch) / "downloads", Path(scratch) / "browser") as chromium):
    Check(playtest, chromium, Path(scratch)).everything(sys.argv[1] if len(sys.argv) > 1 else None)
