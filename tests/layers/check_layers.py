#!/usr/bin/env python3
"""Checks that every folder of the program includes headers only of its own folder and of the
folders below it. Prints each include that reaches up or across and exits 1 when there is one."""
import pathlib
import re
import sys

# From the bottom up; a folder may include its own headers and those of lower ranks.
RANKS = {
    "numbertext": 0,
    "files": 0,
    "design": 1,
    "generation": 2,
    "profile": 3,
    "jpeg": 2,
    "drafting": 2,
    "wording": 3.5,
    "drawings": 3,
    "print": 4,
    "sheets": 5,
    "window": 6,
    "ui/common": 7,
    "ui/Unit2": 8, "ui/Unit3": 8, "ui/Unit4": 8, "ui/Unit5": 8, "ui/Unit7": 8, "ui/Unit8": 8, "ui/Unit9": 8,
    "app": 9,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(relative):
    parts = pathlib.PurePosixPath(relative).parts
    for depth in (2, 1):
        candidate = "/".join(parts[:depth])
        if candidate in RANKS and len(parts) > depth:
            return candidate
    return None


def main(root):
    root = pathlib.Path(root)
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        relative = source.relative_to(root).as_posix()
        own = folder_of(relative)
        if own is None:
            continue  # tools, tests, benchmarks and fuzzers stand above every layer
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = folder_of(match.group(1))
            if included is None or included == own:
                continue
            if RANKS[included] >= RANKS[own]:
                faults.append(f"{relative}:{number}: {own} includes {match.group(1)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
