#!/usr/bin/env python3
"""Checks the text catalogue: the .ts holds exactly the texts of the program's sources (an
update by lupdate would change nothing) and every English entry is finished.

Usage: check_catalogue.py LUPDATE SOURCE_ROOT TS_FILE --folders F... --options O...
Prints what is wrong and exits 1 when anything is."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def split_arguments(argv):
    lupdate, root, ts = argv[1:4]
    rest = argv[4:]
    folders = rest[rest.index("--folders") + 1:rest.index("--options")]
    options = rest[rest.index("--options") + 1:]
    return lupdate, pathlib.Path(root), pathlib.Path(ts), folders, options


def unfinished_entries(ts_text):
    faults = []
    for context in ElementTree.fromstring(ts_text).iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not (
                    translation.text or "").strip():
                faults.append(f"{name}: {source!r} is {kind or 'empty'}")
    return faults


def main(argv):
    lupdate, root, ts, folders, options = split_arguments(argv)
    kept = ts.read_bytes()
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        updated = pathlib.Path(scratch) / ts.name
        shutil.copyfile(ts, updated)
        run = subprocess.run([lupdate, *options, *folders, "-ts", str(updated)], cwd=root,
                             capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"lupdate failed: {run.stderr}")
        elif updated.read_bytes() != kept:
            faults.append(f"{ts} is out of date with the sources: run "
                          "`cmake --build <dir> --target update_translations` and translate "
                          "what it adds")
            for line in run.stdout.splitlines():
                if "Found" in line or "Removed" in line:
                    faults.append("  " + line.strip())
    faults += unfinished_entries(kept.decode("utf-8"))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
