#!/usr/bin/env python3
"""Checks that a target's link line (a file of "name folder" lines, one for each library it
takes in) names no window library: nothing built in window/ or ui/ and no Qt Widgets. Prints
each one it finds and exits 1 when there is one."""
import sys

WINDOW_FOLDERS = ("window", "ui")
WINDOW_LIBRARIES = ("Qt6::Widgets", "Qt::Widgets")


def window_libraries(path):
    found = []
    for line in open(path, encoding="utf-8").read().splitlines():
        name, folder = line.rsplit(" ", 1)
        if folder.split("/")[0] in WINDOW_FOLDERS or name in WINDOW_LIBRARIES:
            found.append(f"{path}: {name} ({folder})")
    return found


def main(paths):
    faults = [fault for path in paths for fault in window_libraries(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
