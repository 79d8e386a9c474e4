"""Shared pieces of the guide's pictures: the palette, the frame, plates where words stand, stars, hands
and the pilgrims, all as plain SVG strings.

Everything here draws with flat fills, linear and radial gradients and a few strokes: no filters, no
masks, no text, so that the pictures stay cheap to parse and to rasterise at start-up.
"""

import math

# The palette (docs/style.md lists the same colours with their roles).
GOLD_LIGHT = "#f6dc8a"
GOLD = "#d4a537"
GOLD_DARK = "#9a6b1c"
GOLD_DEEP = "#7a5212"
TEAL = "#1f7f86"
TEAL_DARK = "#0c3f47"
TEAL_LIGHT = "#4fc3c0"
NIGHT = "#07161d"
NIGHT_BLUE = "#103648"
IVORY = "#f4ead2"
PARCHMENT = "#efe2c2"
INK = "#2b1a06"
FRAME = "#0d3232"
LAPIS = "#1d3f7a"
CRIMSON = "#8a1f1f"


def n(v):
    """A coordinate with at most one decimal, without a trailing '.0'."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def poly(points, **attrs):
    return f'<path d="M{pts(points)}Z"{attr(attrs)}/>'


def attr(attrs):
    out = ""
    for k, v in attrs.items():
        out += f' {k.rstrip("_").replace("_", "-")}="{v}"'
    return out


def el(tag, **attrs):
    return f"<{tag}{attr(attrs)}/>"


def group(body, **attrs):
    return f"<g{attr(attrs)}>{body}</g>"


def linear(id_, stops, x2=0, y2=1, x1=0, y1=0):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in (st if len(st) == 3 else (*st, None) for st in stops)
    )
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a is not None else "") + "/>"
        for o, c, a in (st if len(st) == 3 else (*st, None) for st in stops)
    )
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def document(width, height, defs, body):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n<defs>{"".join(defs)}</defs>\n{body}\n</svg>\n'
    )


# Gradients most pictures share.
COMMON_DEFS = [
    linear("gold_h", [(0, GOLD_DEEP), (0.28, GOLD_LIGHT), (0.55, GOLD), (1, "#6e4a10")], x2=1, y2=0),
    linear("gold_v", [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]),
    linear("teal_v", [(0, TEAL), (1, TEAL_DARK)]),
    linear("plate_v", [(0, "#f7eed8"), (1, "#e9dab5")]),
]


def star(cx, cy, r_out, r_in, points=8, turn=0.0):
    """A star polygon of `points` rays, the first ray pointing up unless turned (in fractions of a ray)."""
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * (i + turn * 2) / points - math.pi / 2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star_path(cx, cy, r_out, r_in, points=8, turn=0.0):
    return "M" + pts(star(cx, cy, r_out, r_in, points, turn)) + "Z"


def frame_gold():
    """The thin gold frame of every full-page illustration, with its four corner rosettes."""
    corners = [(14, 14), (1010, 14), (14, 626), (1010, 626)]
    rosettes = "".join(star_path(x, y, 10.2, 5.5, 8) for x, y in corners)
    return (
        f'<path fill="{FRAME}" fill-rule="evenodd" d="M0,0h1024v640h-1024ZM14,14v612h996v-612Z"/>'
        f'<path fill="{GOLD_DARK}" fill-rule="evenodd" d="M6,6h1012v628h-1012ZM9,9v622h1006v-622Z"/>'
        f'<path fill="{GOLD}" fill-rule="evenodd" d="M14,14h996v612h-996ZM17,17v606h990v-606Z"/>'
        f'<path fill="{GOLD}" d="{rosettes}"/>'
        + "".join(el("circle", cx=x, cy=y, r=4, fill=FRAME) for x, y in corners)
    )


def plate(x, y, w, h, tone="parchment"):
    """A calm plate where words are set: a flat field inside a gold rim, with a small lozenge at each end.
    The field itself carries no pattern, so that set words keep their contrast."""
    r = min(h / 2, 14)
    field = "url(#plate_v)" if tone == "parchment" else "#0c2a34"
    cy = y + h / 2
    ends = "".join(
        poly([(ex, cy - 7), (ex + 5, cy), (ex, cy + 7), (ex - 5, cy)], fill=GOLD, stroke=GOLD_DARK, stroke_width=0.8)
        for ex in (x, x + w)
    )
    return (
        el("rect", x=n(x - 3), y=n(y - 3), width=n(w + 6), height=n(h + 6), rx=n(r + 3), fill=GOLD_DARK)
        + el("rect", x=n(x - 1.5), y=n(y - 1.5), width=n(w + 3), height=n(h + 3), rx=n(r + 1.5), fill=GOLD_LIGHT)
        + el("rect", x=n(x), y=n(y), width=n(w), height=n(h), rx=n(r), fill=field)
        + ends
    )


def cartouche(x, y, w, h):
    """A title cartouche with pointed ends: words stand on its flat parchment middle (x+h/2 .. x+w-h/2)."""
    cy = y + h / 2

    def shape(g):
        return [(x - g, cy), (x + h / 2 - g * 0.3, y - g), (x + w - h / 2 + g * 0.3, y - g), (x + w + g, cy),
                (x + w - h / 2 + g * 0.3, y + h + g), (x + h / 2 - g * 0.3, y + h + g)]

    return (
        poly(shape(5), fill=GOLD_DARK)
        + poly(shape(3), fill="url(#gold_v)")
        + poly(shape(0), fill="url(#plate_v)")
        + el("path", d=star_path(x + 6, cy, 6, 2.6, 4), fill=GOLD_DARK)
        + el("path", d=star_path(x + w - 6, cy, 6, 2.6, 4), fill=GOLD_DARK)
    )


# A right hand seen from its back with the index finger raised, drawn around the fingertip at (0, 0);
# one unit is one pixel at scale 1.
_HAND = (
    "M8.6,7.2C8.6,-3.6 -8.6,-3.6 -8.6,7.2L-8.6,44.6C-12.2,40.3 -20.2,41.8 -21.6,49C-27.4,44.6 -36,47.5 -36,54.7"
    "C-41.8,51.8 -49,56.2 -47.5,64.8L-44.6,92.2C-41.8,106.6 -33.1,115.2 -20.2,116.6L2.9,116.6"
    "C13,115.2 18.7,108 24.5,97.9L36,73.4C40.3,64.8 31.7,57.6 24.5,64.8L8.6,80.6Z"
)
_HAND_LINES = "M-6.5,44.6C-7.9,57.6 -8.6,63.4 -7.2,69.1M-21.6,49C-22.3,57.6 -22.3,63.4 -21.6,69.1M-36,54.7C-36.7,60.5 -36,66.2 -35.3,70.6M3.6,7.2h-7.2"


def hand(x, y, scale=1.0, mirror=False, tilt=0):
    """The pointing hand, fingertip at (x, y), with its teal sleeve."""
    sx = -scale if mirror else scale
    return group(
        el("path", d=_HAND, fill=IVORY, stroke=GOLD_DARK, stroke_width=1.8, stroke_linejoin="round")
        + el("path", d=_HAND_LINES, fill="none", stroke=GOLD_DARK, stroke_width=1.2, stroke_linecap="round", opacity=0.7)
        + el("path", d="M5.8,115.2L-31.7,115.2L-34.6,144L8.6,144Z", fill=TEAL, stroke=GOLD, stroke_width=2),
        transform=f"translate({n(x)},{n(y)}) rotate({tilt}) scale({n(sx) if abs(sx) >= 1 else sx},{scale})",
    )


# --- People -----------------------------------------------------------------------------------------------
# Pilgrims are seen from behind or from afar, in the flat manner of painted manuscripts: a clear silhouette,
# a lighter edge where the light falls, two or three fold lines, and no faces.

def _robe(x, y, h, width, flare):
    """The outline of a long robe from the crown of the head (x, y) down to the hem (height h)."""
    hw = width / 2
    head = h * 0.062
    sh = y + h * 0.17
    return (
        f"M{n(x)},{n(y)}"
        f"C{n(x + head * 1.25)},{n(y)} {n(x + head * 1.3)},{n(y + head * 1.9)} {n(x + head * 0.9)},{n(y + head * 2.2)}"
        f"C{n(x + hw)},{n(sh - h * 0.02)} {n(x + hw * 1.02)},{n(sh + h * 0.08)} {n(x + hw * 1.02)},{n(sh + h * 0.2)}"
        f"L{n(x + hw * flare)},{n(y + h)}"
        f"Q{n(x)},{n(y + h * 1.015)} {n(x - hw * flare)},{n(y + h)}"
        f"L{n(x - hw * 1.02)},{n(sh + h * 0.2)}"
        f"C{n(x - hw * 1.02)},{n(sh + h * 0.08)} {n(x - hw)},{n(sh - h * 0.02)} {n(x - head * 0.9)},{n(y + head * 2.2)}"
        f"C{n(x - head * 1.3)},{n(y + head * 1.9)} {n(x - head * 1.25)},{n(y)} {n(x)},{n(y)}Z"
    )


def pilgrim_woman(x, y, h, fill="#14181c", edge="#3c4650", light=1, build=1.0, flare=1.32):
    """A woman in a long black chador, seen from behind; (x, y) is the crown, h the height to the hem.
    `light` is +1 when the light comes from the right, -1 from the left; `build` widens or narrows her,
    `flare` spreads the chador's hem."""
    w = h * 0.25 * build
    hw = w / 2
    folds = (
        f"M{n(x + hw * 0.25)},{n(y + h * 0.3)}Q{n(x + hw * 0.35)},{n(y + h * 0.65)} {n(x + hw * 0.45)},{n(y + h * 0.98)}"
        f"M{n(x - hw * 0.3)},{n(y + h * 0.34)}Q{n(x - hw * 0.4)},{n(y + h * 0.7)} {n(x - hw * 0.55)},{n(y + h * 0.98)}"
    )
    rim = (
        f"M{n(x + light * hw * 0.55)},{n(y + h * 0.165)}C{n(x + light * hw * 0.95)},{n(y + h * 0.18)} "
        f"{n(x + light * hw * 1.02)},{n(y + h * 0.26)} {n(x + light * hw * 1.02)},{n(y + h * 0.37)}"
        f"L{n(x + light * hw * 1.24)},{n(y + h * 0.96)}"
    )
    return (
        el("path", d=_robe(x, y, h, w, flare), fill=fill)
        + el("path", d=rim, fill="none", stroke=edge, stroke_width=n(max(1, h * 0.018)), stroke_linecap="round")
        + el("path", d=folds, fill="none", stroke=edge, stroke_width=n(max(0.8, h * 0.01)), opacity=0.7)
    )


def pilgrim_man(x, y, h, robe="#3a2a1c", under="#e8e1d0", cloth="#f2efe6", band="#1a1a1a", edge="#6e5640", light=1,
                build=1.0, head="cloth"):
    """A man in a long cloak over a pale robe, seen from behind: his head cloth falling on his shoulders
    (`head` "cloth"), a small white cap ("cap") or a dark chequered cloth without its ring ("shemagh")."""
    w = h * 0.24 * build
    hw = w / 2
    head = h * 0.06
    under_robe = poly([(x - hw * 0.95, y + h * 0.55), (x + hw * 0.95, y + h * 0.55), (x + hw * 1.08, y + h),
                       (x - hw * 1.08, y + h)], fill=under)
    cloak = (
        f"M{n(x - hw * 0.35)},{n(y + h * 0.13)}C{n(x - hw * 1.1)},{n(y + h * 0.15)} {n(x - hw * 1.15)},{n(y + h * 0.25)} "
        f"{n(x - hw * 1.2)},{n(y + h * 0.4)}L{n(x - hw * 1.28)},{n(y + h * 0.95)}Q{n(x)},{n(y + h * 0.975)} "
        f"{n(x + hw * 1.28)},{n(y + h * 0.95)}L{n(x + hw * 1.2)},{n(y + h * 0.4)}C{n(x + hw * 1.15)},{n(y + h * 0.28)} "
        f"{n(x + hw * 1.1)},{n(y + h * 0.15)} {n(x + hw * 0.35)},{n(y + h * 0.13)}Z"
    )
    headcloth = (
        f"M{n(x)},{n(y)}C{n(x + head * 1.35)},{n(y)} {n(x + head * 1.4)},{n(y + head * 1.2)} {n(x + head * 1.3)},{n(y + head * 1.5)}"
        f"L{n(x + hw * 0.95)},{n(y + h * 0.2)}L{n(x)},{n(y + h * 0.3)}L{n(x - hw * 0.95)},{n(y + h * 0.2)}"
        f"L{n(x - head * 1.3)},{n(y + head * 1.5)}C{n(x - head * 1.4)},{n(y + head * 1.2)} {n(x - head * 1.35)},{n(y)} {n(x)},{n(y)}Z"
    )
    ring = el("rect", x=n(x - head * 1.25), y=n(y + head * 0.45), width=n(head * 2.5), height=n(max(1.2, head * 0.32)),
              rx=n(head * 0.2), fill=band)
    fold = (
        f"M{n(x + light * hw * 0.2)},{n(y + h * 0.32)}Q{n(x + light * hw * 0.3)},{n(y + h * 0.62)} {n(x + light * hw * 0.35)},{n(y + h * 0.94)}"
        f"M{n(x - light * hw * 0.5)},{n(y + h * 0.36)}L{n(x - light * hw * 0.62)},{n(y + h * 0.94)}"
    )
    rim = f"M{n(x + light * hw * 1.05)},{n(y + h * 0.24)}L{n(x + light * hw * 1.24)},{n(y + h * 0.94)}"
    body = (
        under_robe
        + el("path", d=cloak, fill=robe)
        + el("path", d=fold, fill="none", stroke=edge, stroke_width=n(max(0.8, h * 0.011)), opacity=0.8)
        + el("path", d=rim, fill="none", stroke=edge, stroke_width=n(max(1, h * 0.02)), stroke_linecap="round")
    )
    if head == "cloth":
        return body + el("path", d=headcloth, fill=cloth) + ring
    # The bare nape and dark hair under a cap, or a red-and-white cloth worn loose.
    nape = el("ellipse", cx=n(x), cy=n(y + head_r(h) * 1.1), rx=n(head_r(h) * 1.05), ry=n(head_r(h) * 1.2), fill="#2a1e16")
    neck = el("rect", x=n(x - head_r(h) * 0.55), y=n(y + head_r(h) * 1.8), width=n(head_r(h) * 1.1), height=n(h * 0.06),
              fill="#8a6a50")
    if head == "cap":
        cap = el("path", d=f"M{n(x - head_r(h) * 1.05)},{n(y + head_r(h) * 0.8)}A{n(head_r(h) * 1.05)},{n(head_r(h) * 0.9)} 0 0,1 "
                           f"{n(x + head_r(h) * 1.05)},{n(y + head_r(h) * 0.8)}Z", fill=cloth)
        return body + neck + nape + cap
    return body + el("path", d=headcloth, fill="#d8d0c8") + el(
        "path", d=headcloth, fill="none", stroke="#a8342c", stroke_width=n(max(0.6, h * 0.008)), stroke_dasharray=f"{n(max(1, h * 0.02))}")


def head_r(h):
    """The radius of a figure's head, for a figure of height h."""
    return h * 0.062


def pilgrim_turban(x, y, h, robe="#2c3a34", under="#e6dfcc", turban="#f2efe6", edge="#5c7468", light=1, build=1.0):
    """A scholar in a cloak and a round turban, seen from behind."""
    w = h * 0.23 * build
    hw = w / 2
    head = h * 0.062
    body = _robe(x, y + head * 0.4, h - head * 0.4, w * 1.05, 1.22)
    hem = poly([(x - hw * 1.1, y + h * 0.93), (x + hw * 1.1, y + h * 0.93), (x + hw * 1.14, y + h), (x - hw * 1.14, y + h)],
               fill=under)
    nape = el("ellipse", cx=n(x), cy=n(y + head * 1.6), rx=n(head * 1.2), ry=n(head * 1.25), fill="#2a1e16")
    tur = nape + el("ellipse", cx=n(x), cy=n(y + head * 0.75), rx=n(head * 1.2), ry=n(head * 0.85), fill=turban)
    wrap = el("path", d=f"M{n(x - head * 1.1)},{n(y + head * 0.9)}Q{n(x)},{n(y + head * 0.3)} {n(x + head * 1.1)},{n(y + head * 0.6)}",
              fill="none", stroke="#c9c2b0", stroke_width=n(max(0.7, head * 0.18)))
    rim = f"M{n(x + light * hw * 0.95)},{n(y + h * 0.26)}L{n(x + light * hw * 1.25)},{n(y + h * 0.92)}"
    fold = f"M{n(x - light * hw * 0.3)},{n(y + h * 0.3)}Q{n(x - light * hw * 0.4)},{n(y + h * 0.6)} {n(x - light * hw * 0.5)},{n(y + h * 0.92)}"
    return (
        hem + el("path", d=body, fill=robe)
        + el("path", d=rim + fold, fill="none", stroke=edge, stroke_width=n(max(0.9, h * 0.014)), stroke_linecap="round")
        + tur + wrap
    )


def pilgrim(kind, x, y, h, light=1, **colours):
    return {"woman": pilgrim_woman, "man": pilgrim_man, "turban": pilgrim_turban}[kind](x, y, h, light=light, **colours)


def shadow(x, y, w, opacity=0.35):
    return el("ellipse", cx=n(x), cy=n(y), rx=n(w / 2), ry=n(max(1.5, w * 0.09)), fill="#000", opacity=opacity)


def _variety(x, feet, kind):
    """A figure's own build, stance and head covering, fixed by where it stands, so that no two pilgrims
    of a crowd are the same shape and a picture drawn again is drawn the same."""
    seed = (int(x * 7.3) * 92821 + int(feet * 3.1) * 68917) % 10007
    build = 0.86 + (seed % 29) / 100
    lean = ((seed // 29) % 7 - 3) * 0.9
    extra = {"build": build}
    if kind == "woman":
        extra["flare"] = 1.2 + ((seed // 203) % 5) * 0.05
    elif kind == "man":
        extra["head"] = ("cloth", "cloth", "cap", "shemagh")[(seed // 203) % 4]
    return extra, lean


# The plate of the page's place in its section, at the middle of the foot of every section page.
MARK_PLATE = (412, 571, 612, 597)


def clear_of_mark(x, feet, h):
    """Where a figure stands so that the place mark's plate does not cut it: one whose body would cross the
    plate steps aside to the nearer end of it."""
    x0, y0, x1, y1 = MARK_PLATE
    half = h * 0.17
    if feet - h < y1 and feet > y0 and x0 - half < x < x1 + half:
        return x0 - half - 8 if x < (x0 + x1) / 2 else x1 + half + 8
    return x


def crowd(people, light_x=512):
    """People given as (kind, x, y_feet, height, colours) drawn back to front, each with its shadow; the
    light comes from x = light_x, so each figure's lit edge faces it. Each stands in a build and stance of
    its own, a little turned or leaning as people stand, and none where the place mark's plate would cut
    it."""
    out = []
    people = [(kind, clear_of_mark(x, feet, h), feet, h, colours) for kind, x, feet, h, colours in people]
    for kind, x, feet, h, colours in sorted(people, key=lambda p: p[2]):
        extra, lean = _variety(x, feet, kind)
        out.append(shadow(x, feet, h * 0.42 * extra["build"]))
        figure = pilgrim(kind, x, feet - h, h, light=1 if x < light_x else -1, **{**extra, **colours})
        out.append(group(figure, transform=f"rotate({n(lean)},{n(x)},{n(feet)})") if abs(lean) > 0.1 else figure)
    return "".join(out)
