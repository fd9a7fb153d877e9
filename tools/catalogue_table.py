#!/usr/bin/env python3
"""Writes the finished entries of a Qt translation catalogue (.ts) as a C++ table, for the
words the program makes without the toolkit (wording::say on the command line).

Usage: catalogue_table.py CATALOGUE.ts OUT.cpp"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '\\"':
            escaped.append("\\" + char)
        elif 32 <= byte < 127:
            escaped.append(char)
        else:
            escaped.append("\\%03o" % byte)
    return '"' + "".join(escaped) + '"'


def main(ts_path, out_path):
    entries = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue
            entries.append((name.encode(), message.findtext("source").encode(),
                            name, message.findtext("source"), translation.text))
    entries.sort()
    lines = ['#include "wording/CatalogueTable.h"', "", "namespace wording {", "",
             "const CatalogueEntry EnglishCatalogue[] = {"]
    for _, _, context, source, translation in entries:
        lines.append("    {%s, %s, %s}," % (literal(context), literal(source), literal(translation)))
    lines += ["};", "const std::size_t EnglishCatalogueSize = %d;" % len(entries), "",
              "}  // namespace wording", ""]
    with open(out_path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
