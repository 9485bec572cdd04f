#!/usr/bin/python3
"""Prints what a DXF file holds as JSON: its layers, the number of
entities of each type on each layer, its texts (with their layer) and
the extent of each layer's entities as ezdxf measures them, and the box of
each text and the points of each polyline and line.

A text's box is ezdxf's fast measure: every character one character width
(height times width factor), half-width ones too. Its full measure asks
Matplotlib for a TrueType stand-in for the sheet's SHX font and, without a
glyph for them, gives a kanji less width than a Latin letter.
Needs ezdxf from Debian's python3-ezdxf (scripts/install-deps.sh)."""
import json
import sys

try:
    import ezdxf
    from ezdxf import bbox
except ImportError:
    sys.stderr.write("ezdxf is missing: run scripts/install-deps.sh (package python3-ezdxf)\n")
    sys.exit(3)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: DxfDump.py FILE.dxf\n")
        return 2
    try:
        doc = ezdxf.readfile(sys.argv[1])
    except (IOError, ezdxf.DXFStructureError) as error:
        sys.stderr.write("cannot read %s: %s\n" % (sys.argv[1], error))
        return 1
    entities = {}
    texts = []
    hatches = []
    extents = {}
    lines = []
    for e in doc.modelspace():
        box = bbox.extents([e], fast=True)
        if box.has_data:
            ext = [box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y]
            old = extents.get(e.dxf.layer)
            extents[e.dxf.layer] = ext if old is None else [
                min(old[0], ext[0]), min(old[1], ext[1]), max(old[2], ext[2]), max(old[3], ext[3])]
        layer = e.dxf.layer
        kind = e.dxftype()
        entities.setdefault(layer, {})
        entities[layer][kind] = entities[layer].get(kind, 0) + 1
        if kind == "TEXT":
            texts.append({"layer": layer, "text": e.dxf.text,
                          "box": ext if box.has_data else None})
        if kind in ("LWPOLYLINE", "POLYLINE", "LINE"):
            if kind == "LWPOLYLINE":
                points = [[p[0], p[1]] for p in e.get_points("xy")]
            elif kind == "POLYLINE":
                points = [[p.x, p.y] for p in e.points()]
            else:
                points = [[e.dxf.start.x, e.dxf.start.y], [e.dxf.end.x, e.dxf.end.y]]
            lines.append({"layer": layer, "points": points})
        if kind == "HATCH":
            hatches.append({"layer": layer, "pattern": e.dxf.pattern_name})
    out = {
        "layers": [layer.dxf.name for layer in doc.layers],
        "entities": entities,
        "texts": texts,
        "hatches": hatches,
        "extents": extents,
        "lines": lines,
    }
    json.dump(out, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
