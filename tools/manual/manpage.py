#!/usr/bin/env python3
"""Writes the game's manual page from its own --help, so that the two say the same.

    manpage.py PROGRAM CHANGELOG OUTPUT.6.gz

The page is dated by the changelog's latest entry, so that it changes with the release and not with the build.

The help opens with "Name: summary." and more lines of description, then "Usage: ...", then sections that each open
with an unindented "Heading:". In a section, a line indented by two with a gap of two blanks is an entry and its
meaning, a line indented further goes on with the meaning above it, and any other indented line is a paragraph.
"""
import email.utils
import gzip
import re
import subprocess
import sys

PAGE_NAME = "lantern-kitchen"


def roff(text):
    """Plain text as roff: backslashes and hyphens kept as they are typed, no line taken for a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


# A choice of more members than this is named by its placeholder, as in "--dev NAME", and listed under it.
MOST_CHOICES_SHOWN = 3


def word(text):
    """A name or value, which the page never hyphenates."""
    return "\\%" + roff(text)


def roff_keeping_words(text):
    """Like roff, for a text in which the names and values are already words."""
    return " ".join(each if each.startswith("\\%") else roff(each) for each in text.split(" "))


def value_parts(value):
    """ "WxH" as ("WxH", []); a choice such as "TEXT:{en,zh}" as ("TEXT", ["en", "zh"])."""
    choices = re.fullmatch(r"(\w+):\{(.*)\}", value)
    return (choices[1], choices[2].split(",")) if choices else (value, [])


def value_shown(value):
    """ "WxH" in italics; a short choice as its members, "en|zh"; a long one by its placeholder."""
    placeholder, choices = value_parts(value)
    if not choices or len(choices) > MOST_CHOICES_SHOWN:
        return f"\\fI{word(placeholder)}\\fR"
    return "|".join(f"\\fI{word(choice)}\\fR" for choice in choices)


def long_choices(term):
    """The sentence that lists a long choice's members, or None."""
    placeholder, choices = value_parts(term.partition(" ")[2])
    if len(choices) <= MOST_CHOICES_SHOWN:
        return None
    members = ", ".join(f"\\fI{word(choice)}\\fR" for choice in choices)
    return f"\\fI{word(placeholder)}\\fR is one of {members}."


def entry_term(term):
    """ "--size WxH" or "-h,--help" in bold, with what it takes in italics."""
    names, _, value = term.partition(" ")
    shown = ", ".join(f"\\fB{word(name)}\\fR" for name in names.split(","))
    if value:
        shown += " " + value_shown(value)
    return shown if names.startswith("-") else f"\\fI{word(term)}\\fR"


def sections(lines):
    """[(heading, [lines])] after the usage line."""
    found = []
    for line in lines:
        heading = re.fullmatch(r"(\S.*):", line)
        if heading:
            found.append((heading[1], []))
        elif found and line.strip():
            found[-1][1].append(line)
    return found


def section_body(lines):
    out, paragraph, choices = [], [], []

    def end_entry():
        """A long choice's members follow its meaning."""
        if choices:
            out.extend([".br", choices.pop()])

    def end_paragraph():
        if paragraph:
            text = " ".join(word(each) if each.startswith("-") else each for each in " ".join(paragraph).split(" "))
            out.extend([".PP", roff_keeping_words(text)])
            paragraph.clear()

    for line in lines:
        indent = len(line) - len(line.lstrip())
        entry = re.fullmatch(r"  (\S.*?)(?: {2,}(\S.*))?", line)
        if indent > 2 and out and out[-1] != ".PP" and not paragraph:
            out.append(roff(line.strip()))
        elif entry and (entry[2] or entry[1].startswith("-")):
            end_entry()
            end_paragraph()
            out.extend([".TP", entry_term(entry[1])])
            if entry[2]:
                out.append(roff(entry[2]))
            choices.extend(filter(None, [long_choices(entry[1])]))
        else:
            end_entry()
            paragraph.append(line.strip())
    end_entry()
    end_paragraph()
    return out


def release_date(changelog):
    """The date of the changelog's latest entry, as 2026-12-26."""
    with open(changelog, encoding="utf-8") as file:
        for line in file:
            if line.startswith(" -- "):
                return email.utils.parsedate_to_datetime(line.split(">", 1)[1].strip()).strftime("%Y-%m-%d")
    sys.exit(f"{changelog} has no signed entry")


def manual(help_text, version_text, date):
    lines = help_text.rstrip().splitlines()
    usage = next(i for i, line in enumerate(lines) if line.startswith("Usage:"))
    name, _, summary = lines[0].partition(": ")
    description = [roff(line) for line in lines[1:usage] if line.strip()]
    arguments = lines[usage].split(None, 2)[2:]
    page = [
        f'.TH {roff(PAGE_NAME.upper())} 6 "{date}" "{roff(version_text.strip())}" "Games"',
        ".SH NAME",
        f"{roff(PAGE_NAME)} \\- {roff(summary.rstrip('.'))}",
        ".SH SYNOPSIS",
        f".B {roff(PAGE_NAME)}",
        *(roff(argument) for argument in arguments),
        ".SH DESCRIPTION",
        f"{roff(name)}: {roff(summary)}",
        *description,
    ]
    for heading, body in sections(lines[usage + 1 :]):
        page.append(f".SH {roff(heading.upper())}")
        page.extend(section_body(body))
    return "\n".join(page) + "\n"


def main():
    program, changelog, output = sys.argv[1:]
    run = lambda option: subprocess.run([program, option], check=True, capture_output=True, text=True).stdout
    text = manual(run("--help"), run("--version"), release_date(changelog))
    with open(output, "wb") as file:
        file.write(gzip.compress(text.encode(), compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
