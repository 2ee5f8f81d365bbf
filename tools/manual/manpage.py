#!/usr/bin/env python3
"""Writes the game's manual page from its own --help, so that the two say the same.

    manpage.py PROGRAM OUTPUT.6.gz

The help opens with "Name: summary." and more lines of description, then "Usage: ...", then sections that each open
with an unindented "Heading:". In a section, a line indented by two with a gap of two blanks is an entry and its
meaning, a line indented further goes on with the meaning above it, and any other indented line is a paragraph.
"""
import gzip
import re
import subprocess
import sys

PAGE_NAME = "lantern-kitchen"


def roff(text):
    """Plain text as roff: backslashes and hyphens kept as they are typed, no line taken for a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def entry_term(term):
    """ "--size WxH" or "-h,--help" in bold, with what it takes in italics."""
    names, _, value = term.partition(" ")
    shown = ", ".join(f"\\fB{roff(name)}\\fR" for name in names.split(","))
    if value:
        shown += f" \\fI{roff(value)}\\fR"
    return shown if names.startswith("-") else f"\\fI{roff(term)}\\fR"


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
    out, paragraph = [], []

    def end_paragraph():
        if paragraph:
            out.extend([".PP", roff(" ".join(paragraph))])
            paragraph.clear()

    for line in lines:
        indent = len(line) - len(line.lstrip())
        entry = re.fullmatch(r"  (\S.*?)(?: {2,}(\S.*))?", line)
        if indent > 2 and out and out[-1] != ".PP" and not paragraph:
            out.append(roff(line.strip()))
        elif entry and (entry[2] or entry[1].startswith("-")):
            end_paragraph()
            out.extend([".TP", entry_term(entry[1])])
            if entry[2]:
                out.append(roff(entry[2]))
        else:
            paragraph.append(line.strip())
    end_paragraph()
    return out


def manual(help_text, version_text):
    lines = help_text.rstrip().splitlines()
    usage = next(i for i, line in enumerate(lines) if line.startswith("Usage:"))
    name, _, summary = lines[0].partition(": ")
    description = [roff(line) for line in lines[1:usage] if line.strip()]
    arguments = lines[usage].split(None, 2)[2:]
    page = [
        f'.TH {roff(PAGE_NAME.upper())} 6 "" "{roff(version_text.strip())}" "Games"',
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
    program, output = sys.argv[1:]
    run = lambda option: subprocess.run([program, option], check=True, capture_output=True, text=True).stdout
    text = manual(run("--help"), run("--version"))
    with open(output, "wb") as file:
        file.write(gzip.compress(text.encode(), compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
