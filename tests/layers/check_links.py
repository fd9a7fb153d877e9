#!/usr/bin/env python3
"""Checks target link lines (files of "name folder" lines, one for each library a target takes
in). Those given plainly may name no window library: nothing built in window/ or ui/ and no Qt
Widgets. Those after --no-toolkit may name no toolkit library at all: no Qt library, nothing
built on one (the drawings, the print canvas, the sheets, the windows) and no library of the
display or the fonts. Prints each one it finds and exits 1 when there is one."""
import sys

WINDOW_FOLDERS = ("window", "ui")
WINDOW_LIBRARIES = ("Qt6::Widgets", "Qt::Widgets")
TOOLKIT_FOLDERS = ("jpeg", "drafting", "drawings", "print", "sheets") + WINDOW_FOLDERS
TOOLKIT_PREFIXES = ("Qt6::", "Qt::", "PkgConfig::XCB", "PkgConfig::FONTCONFIG", "Cups::")


def faults_in(path, toolkit):
    found = []
    for line in open(path, encoding="utf-8").read().splitlines():
        name, folder = line.rsplit(" ", 1)
        top = folder.split("/")[0]
        if toolkit:
            bad = top in TOOLKIT_FOLDERS or name.startswith(TOOLKIT_PREFIXES)
        else:
            bad = top in WINDOW_FOLDERS or name in WINDOW_LIBRARIES
        if bad:
            found.append(f"{path}: {name} ({folder})")
    return found


def main(arguments):
    faults = []
    toolkit = False
    for argument in arguments:
        if argument == "--no-toolkit":
            toolkit = True
            continue
        faults += faults_in(argument, toolkit)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
