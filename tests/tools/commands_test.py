#!/usr/bin/env python3
"""The two commands and the manual page, as a newcomer meets them.

    commands_test.py SOURCE_FOLDER PROGRAM
"""
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "manual"))
import manpage  # noqa: E402

SOURCE, PROGRAM = sys.argv.pop(1), sys.argv.pop(1)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, cwd=SOURCE, timeout=60)


def game_options():
    """The long options that the game's --help lists."""
    help_text = run(PROGRAM, "--help").stdout
    return {word.strip(",") for line in help_text.splitlines() for word in line.split()[:1] if word.startswith("--")}


class CommandsTest(unittest.TestCase):
    def test_play_refuses_what_the_game_would_before_building(self):
        cases = [  # (arguments, what the message names)
            (["--bogus"], "'--bogus'"),
            (["--size", "800x600", "extra"], "'extra'"),
            (["--size"], "--size needs a value"),
            (["--log", "--language=zh", "-x"], "'-x'"),
        ]
        for arguments, named in cases:
            with self.subTest(arguments=arguments):
                answer = run("./play", *arguments)
                self.assertEqual(answer.returncode, 2)
                self.assertIn(named, answer.stderr)
                self.assertNotIn("Installing", answer.stderr + answer.stdout)

    def test_play_knows_every_option_of_the_game(self):
        script = (Path(SOURCE) / "play").read_text()
        known = {word for line in script.splitlines() if line.startswith(("value_options=", "flag_options="))
                 for word in line.split('"')[1].split()}
        self.assertLessEqual(game_options() - {"--help", "--version"}, known)

    def test_check_names_an_option_that_it_does_not_know(self):
        answer = run("./check", "--bogus")
        self.assertEqual(answer.returncode, 2)
        self.assertIn("'--bogus'", answer.stderr)

    def test_manual_is_dated_and_shows_choices_as_such(self):
        page = manpage.manual(run(PROGRAM, "--help").stdout, run(PROGRAM, "--version").stdout,
                              manpage.release_date(Path(SOURCE) / "packaging" / "changelog"))
        title = page.splitlines()[0]
        self.assertRegex(title, r'^\.TH LANTERN\\-KITCHEN 6 "\d{4}-\d\d-\d\d" ')
        self.assertNotIn(":{", page)
        # A short choice shows its members; a long one its placeholder, with the members listed under its meaning.
        self.assertIn("\\fI\\%en\\fR|\\fI\\%zh\\fR", page)
        self.assertIn("\\fB\\%\\-\\-dev\\fR \\fI\\%NAME\\fR\n", page)
        self.assertRegex(page, r"\n\\fI\\%NAME\\fR is one of \\fI\\%cheats\\fR, .*\\fI\\%transition\\fR, ")
        # No option's name or value is hyphenated where the page breaks its lines.
        for term in (line for line, before in zip(page.splitlines()[1:], page.splitlines()) if before == ".TP"):
            self.assertNotRegex(term, r"\\f[BI](?!\\%)", term)


if __name__ == "__main__":
    unittest.main()
