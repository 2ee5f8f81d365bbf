"""Measures what a hostile peer on the same machine does to the running game while its web console is on: idle
connections, a request of endless headers, large uploads, and a flood of requests without the key. Each runs against a fresh game, and prints the game's
peak resident memory, and whether the console and the game still answer.

    /usr/bin/python3 tools/playtest/measure_console.py [idle|headers|uploads|flood]...
"""
import re
import resource
import socket
import sys
import threading
import time
import urllib.parse

from playtest import Playtest

ADDRESS, PORT = "127.0.0.1", 55055
SEQUENCE = [(1070, 1200), (10, 2390), (540, 10), (10, 1200), (540, 2390)]
MB = 1 << 20


def memory(pid):
    """Resident and peak resident memory, in MB."""
    status = open(f"/proc/{pid}/status").read()
    return tuple(int(re.search(rf"{name}:\s+(\d+)", status)[1]) // 1024 for name in ("VmRSS", "VmHWM"))


class Game:
    def __init__(self):
        self.playtest = Playtest("--console-address", ADDRESS, prefs={"LaunchIsFirstGameIn": 1})
        self.playtest.wait_for_page("Main")
        for x, y in SEQUENCE:
            self.playtest.send(f"tap {x} {y}")
        self.playtest.send("step 0.5")
        self.key = self.link_key()
        self.pid = self.playtest.process.pid
        self.lock = threading.Lock()

    def link_key(self):
        """The secret of the link on the console's label, where there is one."""
        for each in self.playtest.objects():
            if found := re.search(r"[?&]key=(\w+)", each.get("text", "")):
                return found[1]
        return ""

    def target(self, route):
        return route + ("&" if "?" in route else "?") + "key=" + self.key if self.key else route

    def send(self, command):
        with self.lock:
            return self.playtest.send(command)

    def close(self):
        self.playtest.__exit__()


def ask(game, route, timeout=10):
    """Seconds until the console answers, or None."""
    began = time.monotonic()
    try:
        with socket.create_connection((ADDRESS, PORT), timeout=timeout) as client:
            client.settimeout(timeout)
            client.sendall(f"GET {game.target(route)} HTTP/1.1\r\nHost: {ADDRESS}:{PORT}\r\n\r\n".encode())
            if not client.recv(64).startswith(b"HTTP/1.1 200"):
                return None
        return round(time.monotonic() - began, 3)
    except OSError:
        return None


def game_loads_a_level(game):
    before = game.send("step 0")["faults"]
    game.send("level 1")
    for _ in range(40):
        game.send("step 0.25")
    after = game.send("step 0")
    return after["page"] == "P001_Chef" and after["faults"] == before


def idle(game):
    resource.setrlimit(resource.RLIMIT_NOFILE, (4096, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
    for count in (100, 1100):
        sockets = []
        for _ in range(count):
            try:
                sockets.append(socket.create_connection((ADDRESS, PORT), timeout=2))
            except OSError:
                break
        time.sleep(0.5)
        print(f"  {count} idle connections ({len(sockets)} opened): console answers in {ask(game, '/console/out')} s")
        if count > 100:
            print(f"  the game opens a level meanwhile: {game_loads_a_level(game)}")
        for each in sockets:
            each.close()
        time.sleep(1)


def headers(game):
    line = b"X-Filler: " + b"x" * 8000 + b"\r\n"
    total = 473 * MB
    try:
        with socket.create_connection((ADDRESS, PORT), timeout=30) as client:
            client.sendall(f"GET {game.target('/console/out')} HTTP/1.1\r\nHost: {ADDRESS}\r\n".encode())
            sent = 0
            while sent < total:
                client.sendall(line * 64)
                sent += len(line) * 64
            client.sendall(b"\r\n")
            answer = client.recv(64)
    except OSError as error:
        answer = f"cut off after {sent // MB} MB ({error.__class__.__name__})".encode()
    print(f"  {total // MB} MB of headers: {answer.splitlines()[0] if answer else b'no answer'}")


def upload(game, size, results):
    boundary = "measureboundary"
    head = (f"--{boundary}\r\nContent-Disposition: form-data; name=\"filename\"\r\n\r\nlarge.bin\r\n"
            f"--{boundary}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"large.bin\"\r\n"
            f"Content-Type: application/octet-stream\r\n\r\n").encode()
    tail = f"\r\n--{boundary}--\r\n".encode()
    length = len(head) + size + len(tail)
    chunk = b"\0" * MB
    try:
        with socket.create_connection((ADDRESS, PORT), timeout=60) as client:
            client.sendall((f"POST {game.target('/upload')} HTTP/1.1\r\nHost: {ADDRESS}\r\nContent-Length: {length}\r\n"
                            f"Content-Type: multipart/form-data; boundary={boundary}\r\n\r\n").encode() + head)
            for _ in range(size // MB):
                client.sendall(chunk)
            client.sendall(tail)
            results.append(client.recv(64).split(b"\r\n")[0])
    except OSError as error:
        results.append(error.__class__.__name__.encode())


def uploads(game):
    results = []
    senders = [threading.Thread(target=upload, args=(game, 200 * MB, results)) for _ in range(6)]
    for each in senders:
        each.start()
    for each in senders:
        each.join()
    print(f"  six 200 MB uploads: {sorted(set(results))}")


def flood(game, per_second=12, keyed=20):
    """Keyless requests that are sent and never closed, beside the key holder's own, one every half second."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (4096, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
    sockets, stop = [], threading.Event()

    def send_keyless():
        while not stop.is_set():
            try:
                each = socket.create_connection((ADDRESS, PORT), timeout=2)
                each.sendall(f"GET /console/out HTTP/1.1\r\nHost: {ADDRESS}:{PORT}\r\n\r\n".encode())
                sockets.append(each)
            except OSError:
                pass
            time.sleep(1 / per_second)

    sender = threading.Thread(target=send_keyless)
    sender.start()
    time.sleep(2)
    waits = []
    for _ in range(keyed):
        waits.append(ask(game, "/console/out"))
        time.sleep(0.5)
    stop.set()
    sender.join()
    answered = [each for each in waits if each is not None]
    print(f"  {len(sockets)} keyless requests left open, {per_second} a second: {keyed - len(answered)} of {keyed} "
          f"keyed requests dropped; the rest answered in {max(answered, default=0)} s at most")
    for each in sockets:
        each.close()


ATTACKS = {"idle": idle, "headers": headers, "uploads": uploads, "flood": flood}

for name in sys.argv[1:] or ATTACKS:
    game = Game()
    print(f"{name}: the console {'has' if game.key else 'has no'} secret; it answers in {ask(game, '/console/out')} s; "
          f"memory {memory(game.pid)[0]} MB")
    ATTACKS[name](game)
    time.sleep(2)
    resident, peak = memory(game.pid)
    print(f"  then: console answers in {ask(game, '/console/out')} s; resident {resident} MB, peak {peak} MB")
    game.close()
