"""Retouching of hand-drawn pictures: each recipe takes out what it replaces (the shadowed band over the
lower third, figures drawn as plain shapes) and lays in a group of its own just under the frame.

Running a recipe again gives the same file: the group it lays in carries an id, and is replaced whole."""

import re

from art import *

FRAME_START = '<path fill="#0d3232" fill-rule="evenodd" d="M0,0h1024v640h-1024Z'
BAND = '<rect x="0" y="440" width="1024" height="200" fill="url(#band)"/>'


# The frame of the first hand drawings (turquoise stars at the corners), which gives way to the one frame of
# every full-page picture.
OLD_FRAME_START = '<path fill="#0c2f38" fill-rule="evenodd" d="M0,0H1024V640H0ZM18,18V622H1006V18Z"/>'


def standard_frame(svg):
    """Puts the one frame of every picture (art.frame_gold) in place of the first drawings' own, which
    runs from its outer band to the end of the file."""
    at = svg.find(OLD_FRAME_START)
    if at < 0:
        return svg
    return svg[:at] + frame_gold() + "\n</svg>\n"


def remove_group(svg, layer_id):
    start = svg.find(f'<g id="{layer_id}">')
    if start < 0:
        return svg
    # Layers hold no nested <g> of their own except as written by `layer`, which closes each one it opens.
    depth, i = 0, start
    while True:
        nxt_open = svg.find("<g", i + 1)
        nxt_close = svg.find("</g>", i + 1)
        if nxt_open != -1 and nxt_open < nxt_close:
            depth += 1
            i = nxt_open
        else:
            if depth == 0:
                end = nxt_close + 4
                return svg[:start] + svg[end + 1 if svg[end:end + 1] == "\n" else end:]
            depth -= 1
            i = nxt_close


def layer(svg, layer_id, content, defs=(), before=FRAME_START):
    """Puts `content` (with its own gradients) in a group called `layer_id`, just before `before`."""
    svg = remove_group(svg, layer_id)
    group_ = f'<g id="{layer_id}">' + (f"<defs>{''.join(defs)}</defs>" if defs else "") + content + "</g>\n"
    at = svg.find(before)
    if at < 0:
        raise ValueError(f"no place for {layer_id}")
    return svg[:at] + group_ + svg[at:]


def strip(svg, *patterns):
    """Takes out every element matching one of the regular expressions."""
    for p in patterns:
        svg = re.sub(p, "", svg)
    return svg


def strip_band(svg):
    return svg.replace(BAND + "\n", "").replace(BAND, "")


# Figures drawn as plain dark shapes (a body and a round head) in the first drawings.
BLOB_FIGURES = [r'<path fill="#0a1a22" d="[^"]*"/>\n?', r'<circle cx="[\d.]+" cy="[\d.]+" r="[\d.]+" fill="#0a1a22"/>\n?',
                r'<ellipse cx="[\d.]+" cy="[\d.]+" rx="[\d.]+" ry="[\d.]+" fill="#0a1a22"/>\n?']


def perspective_star(cx, cy, r, squash, points=8, inner=0.42):
    """An eight-pointed star laid flat on a floor: its depth squashed by `squash`."""
    return "M" + pts((cx + (x - cx), cy + (y - cy) * squash) for x, y in star(cx, cy, r, r * inner, points, 0.5)) + "Z"


def mixed_crowd(spots, seed=0, light_x=512):
    """People at the given (x, feet, height) spots, of alternating kinds and dress, seen from behind."""
    dress = [
        ("woman", {}),
        ("man", {}),
        ("woman", {"fill": "#1c1a22", "edge": "#4a4658"}),
        ("turban", {}),
        ("man", {"robe": "#1e1e22", "edge": "#50505a"}),
        ("woman", {}),
        ("man", {"robe": "#4a3626", "cloth": "#e8e4da", "band": "#2a2a2a"}),
        ("turban", {"robe": "#3a2f26", "turban": "#1f5a3a", "edge": "#6a5a4a"}),
    ]
    people = []
    for i, (x, feet, h) in enumerate(spots):
        kind, colours = dress[(i + seed) % len(dress)]
        people.append((kind, x, feet, h, colours))
    return crowd(people, light_x)


def paving(y0, defs_prefix, light_x=512, near="#1b2e33", far="#40575a", warm=0.35, vp_y=None, rows=7, step=64,
           joint="#0b1a1e", plinth=True, joint_opacity=0.55):
    """A paved court from the line y0 down to the frame, lit from a building at light_x: tones go from
    `far` at the line to `near` at the foot, the joints run to one vanishing point, and a warm pool of
    light lies before the building. Returns (defs, drawing)."""
    vp_y = y0 - 240 if vp_y is None else vp_y
    defs = [
        linear(f"{defs_prefix}_pave", [(0, far), (1, near)]),
        radial(f"{defs_prefix}_warm", [(0, GOLD_LIGHT, warm), (0.6, GOLD, warm * 0.35), (1, GOLD, 0)]),
    ]
    joints = []
    for i in range(-14, 15):
        x_far = light_x + i * step * (y0 - vp_y) / 240 * 0.5
        x_near = light_x + (x_far - light_x) * (640 - vp_y) / (y0 - vp_y)
        joints.append(f"M{n(x_far)},{y0}L{n(x_near)},640")
    y, gap = y0, 6.0
    for _ in range(rows):
        y += gap
        gap *= 1.55
        if y > 640:
            break
        joints.append(f"M0,{n(y)}H1024")
    drawing = (
        el("rect", x=0, y=y0, width=1024, height=640 - y0, fill=f"url(#{defs_prefix}_pave)")
        + el("path", d="".join(joints), stroke=joint, stroke_width=1.1, opacity=joint_opacity, fill="none")
        + el("ellipse", cx=light_x, cy=y0 + 40, rx=420, ry=120, fill=f"url(#{defs_prefix}_warm)")
    )
    if plinth:
        drawing += (el("rect", x=0, y=y0, width=1024, height=5, fill=TEAL_DARK)
                    + el("rect", x=0, y=y0 + 5, width=1024, height=1.5, fill=GOLD_DARK, opacity=0.8))
    return defs, drawing


def reflection(x, y0, width, length, prefix, colour=GOLD_LIGHT, opacity=0.35):
    """A soft vertical streak of light on a polished floor, under a lit thing standing at x."""
    return (
        [linear(f"{prefix}_refl", [(0, colour, opacity), (1, colour, 0)])],
        el("path", d=f"M{n(x - width / 2)},{y0}H{n(x + width / 2)}L{n(x + width * 0.8)},{n(y0 + length)}"
                     f"H{n(x - width * 0.8)}Z", fill=f"url(#{prefix}_refl)"),
    )


SHADE = '<rect x="0" y="420" width="1024" height="220" fill="url(#sh)"/>'
GROUND_MARK = "<!--ground-->"


def shade_to_mark(svg):
    """Pictures bordered by stars darken their foot with a shade rectangle; it gives way to a mark where
    the new ground is laid in (under the border)."""
    return svg.replace(SHADE, GROUND_MARK)


def shift(svg, parts, dx, dy, group_id):
    """Moves the run of adjacent elements `parts` by (dx, dy), once: the run is wrapped in a group that
    carries the id, and a file that has it already is left as it is."""
    if f'<g id="{group_id}"' in svg:
        return svg
    run = "".join(parts)
    if run not in svg:
        raise ValueError(f"{group_id}: elements not found together")
    return svg.replace(run, f'<g id="{group_id}" transform="translate({dx},{dy})">{run}</g>', 1)


def lower_towers(svg, first, last, base, top_now, top, group_id):
    """Shortens the run of elements from the one that begins with `first` to the one that begins with
    `last` (a minaret or two, drawn together), standing on `base` and reaching `top_now`, so that its top
    comes down to `top`, clear of the section's plates. Done once: the run is wrapped in a group that
    carries the id."""
    if f'<g id="{group_id}"' in svg:
        return svg
    start = svg.find(first)
    end_start = svg.find(last, start)
    if start < 0 or end_start < 0:
        raise ValueError(f"{group_id}: towers not found")
    end = svg.find("/>", end_start) + 2
    k = (base - top) / (base - top_now)
    return (svg[:start] + f'<g id="{group_id}" transform="translate(0,{n(base * (1 - k))}) scale(1,{k:.3f})">'
            + svg[start:end] + "</g>" + svg[end:])
