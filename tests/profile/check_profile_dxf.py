#!/usr/bin/env python3
"""Opens each profile drawing in a folder with ezdxf, an independent DXF reader: the file
must load, its audit must find no error, and it must hold the outline on PROFILE, the
dash-dot pitch line on PITCH and the note on NOTES, in millimetres. A wheel's drawing
("wheel-*.dxf") has its reference circle about the origin on PITCH in place of the line. With --png, also
renders each drawing next to it through ezdxf's drawing add-on."""
import argparse
import pathlib
import sys

import ezdxf


def check(path):
    problems = []
    doc = ezdxf.readfile(str(path))
    auditor = doc.audit()
    problems += [f"audit: {e.message}" for e in auditor.errors]
    if doc.header.get("$INSUNITS") != 4:
        problems.append(f"units {doc.header.get('$INSUNITS')}, not millimetres")
    layers = {}
    for entity in doc.modelspace():
        layers.setdefault(entity.dxf.layer, []).append(entity)
    profile = layers.get("PROFILE", [])
    if not profile or {e.dxftype() for e in profile} != {"LINE", "ARC"}:
        problems.append("PROFILE holds no lines and arcs")
    pitch = layers.get("PITCH", [])
    wheel = path.name.startswith("wheel-")
    if wheel:
        if len(pitch) != 1 or pitch[0].dxftype() != "ARC":
            problems.append("PITCH holds not one arc")
        elif pitch[0].dxf.center.x != 0 or pitch[0].dxf.center.y != 0:
            problems.append("the reference circle is off the origin")
    elif len(pitch) != 1 or pitch[0].dxftype() != "LINE":
        problems.append("PITCH holds not one line")
    elif pitch[0].dxf.start.y != 0 or pitch[0].dxf.end.y != 0:
        problems.append("the pitch line is off y = 0")
    if doc.layers.get("PITCH").dxf.linetype != "DASHDOT":
        problems.append("the pitch layer is not dash-dot")
    notes = layers.get("NOTES", [])
    word = "Колесо m " if wheel else "Фреза m "
    if len(notes) != 1 or notes[0].dxftype() != "TEXT" or word not in notes[0].dxf.text:
        problems.append("NOTES holds no note of the design")
    # The outline is closed: every end meets another piece's end.
    ends = []
    for e in profile:
        if e.dxftype() == "LINE":
            ends += [e.dxf.start, e.dxf.end]
        else:
            ends += [e.start_point, e.end_point]
    lonely = [p for p in ends if sum(1 for q in ends if p.isclose(q, abs_tol=1e-9)) != 2]
    if lonely:
        problems.append(f"{len(lonely)} open ends, first at {lonely[0]}")
    return doc, problems


def render(doc, png):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    figure = plt.figure(figsize=(10, 6), dpi=100)
    axes = figure.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    context.set_current_layout(doc.modelspace())
    context.current_layout_properties.set_colors("#ffffff")
    backend = MatplotlibBackend(axes)
    Frontend(context, backend).draw_entities(doc.modelspace())
    backend.finalize()
    figure.savefig(png, facecolor="white")
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--png", action="store_true")
    args = parser.parse_args()
    files = sorted(pathlib.Path(args.folder).glob("*.dxf"))
    if not files:
        print(f"no drawings in {args.folder}")
        return 1
    failed = False
    for path in files:
        doc, problems = check(path)
        for p in problems:
            print(f"{path.name}: {p}")
        failed |= bool(problems)
        if args.png:
            render(doc, path.with_suffix(".png"))
    print(f"{len(files)} drawings checked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
