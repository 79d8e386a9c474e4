"""Folds a shape's `opacity` into the opacity of the one paint it has.

A shape with `opacity` is drawn into a layer of its own, as large as the picture, which is then blended down:
a picture of forty faded shapes costs forty full-size layers each time it is rasterised. A shape that is only
filled (or only stroked) looks the same with `fill-opacity` (or `stroke-opacity`) and is painted in one pass.
A shape with both a fill and a stroke keeps its `opacity`: there the two differ where the stroke covers the
fill. What a shape fills or strokes with is followed down from its groups, as SVG inherits it.

    python3 assets/pictures/drawing/fold_opacity.py FILE.svg ...   # folds the files in place"""

import re
import sys

TAG = re.compile(r'<(/?)([A-Za-z][\w:.-]*)((?:[^>"]|"[^"]*")*?)(/?)>')
ATTRIBUTE = re.compile(r'\s([\w:-]+)="([^"]*)"')
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}


def fold_opacity(svg):
    out, pos = [], 0
    # What an element inherits: its fill and its stroke. SVG's defaults are a black fill and no stroke.
    inherited = [("black", "none")]
    for m in TAG.finditer(svg):
        out.append(svg[pos:m.start()])
        pos = m.end()
        closing, name, attributes, empty = m.groups()
        tag = m.group(0)
        if closing:
            inherited.pop()
            out.append(tag)
            continue
        given = dict(ATTRIBUTE.findall(attributes))
        fill = given.get("fill", inherited[-1][0])
        stroke = given.get("stroke", inherited[-1][1])
        if name in SHAPES and "opacity" in given:
            paint = "fill-opacity" if stroke == "none" else "stroke-opacity" if fill == "none" else None
            if paint and paint not in given:
                tag = tag.replace(f' opacity="{given["opacity"]}"', f' {paint}="{given["opacity"]}"', 1)
        out.append(tag)
        if not empty:
            inherited.append((fill, stroke))
    out.append(svg[pos:])
    return "".join(out)


if __name__ == "__main__":
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            before = f.read()
        after = fold_opacity(before)
        if after != before:
            with open(path, "w", encoding="utf-8") as f:
                f.write(after)
