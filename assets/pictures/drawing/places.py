"""The pieces the pictures of places are built from: skies, domes, minarets, walls with their tile panels,
palms and water, all drawn in the manner of the contents menu's dome (flat shapes, a gold that turns with
the light from left to right, turquoise tile bands, crisp gold edges)."""

import math
import random

from art import *
import pattern

# --- Sky and light ------------------------------------------------------------------------------------------


def sky(id_, stops, horizon):
    """A sky from the top of the page down to the horizon line."""
    return [linear(id_, stops)], el("rect", width=1024, height=n(horizon + 2), fill=f"url(#{id_})")


def sky_and_glow(prefix, stops, horizon, glow_at):
    """A sky down to the horizon and a soft light in it at glow_at (cx, cy, r, colour, strength): the
    gradients and the drawing, as two lists."""
    defs, drawn = sky(f"{prefix}_sky", stops, horizon)
    glow_defs, light = glow(f"{prefix}_glow", *glow_at)
    return defs + glow_defs, [drawn, light]


def glow(id_, cx, cy, r, colour, strength):
    """A soft light about a point (the lit dome, the low sun); no disc of its own."""
    return ([f'<radialGradient id="{id_}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" gradientUnits="userSpaceOnUse">'
             f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
             f'<stop offset="0.5" stop-color="{colour}" stop-opacity="{strength * 0.3:.3f}"/>'
             f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'],
            el("circle", cx=n(cx), cy=n(cy), r=n(r), fill=f"url(#{id_})"))


def night_stars(seed, count, y_max, keep_clear=()):
    """Small stars over the sky, none inside the rectangles `keep_clear` (x0, y0, x1, y1)."""
    rnd = random.Random(seed)
    d = ""
    for _ in range(count):
        x, y = rnd.uniform(30, 994), rnd.uniform(28, y_max)
        if any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in keep_clear):
            continue
        r = rnd.choice((0.7, 0.9, 1.1, 1.4))
        d += f"M{n(x - r)},{n(y)}a{n(r)},{n(r)} 0 1,0 {n(2 * r)},0a{n(r)},{n(r)} 0 1,0 {n(-2 * r)},0Z"
    return el("path", d=d, fill="#fff4d6", opacity=0.75)


def crescent(cx, cy, r):
    return el("path", d=f"M{n(cx)},{n(cy - r)}A{n(r)},{n(r)} 0 1,0 {n(cx + r * 0.74)},{n(cy + r * 0.67)}"
                        f"A{n(r * 0.82)},{n(r * 0.82)} 0 1,1 {n(cx)},{n(cy - r)}Z", fill="#fbf1cf")


# --- Domes and minarets -------------------------------------------------------------------------------------


def onion_dome(cx, base, w, h, fill, shine=True, ribs=0, rib_colour=GOLD_DARK, tiles=None):
    """A bulbous dome on its base line: it swells past the drum, then draws in to a point, as the domes of
    the shrines of this land do. `fill` is a paint; `ribs` draws that many gores' lines; `tiles` (a clip
    id, a joint colour) lays the joints of its glazed tiles over it, a lattice of small lozenges."""
    hw = w / 2
    d = (f"M{n(cx - hw * 0.86)},{n(base)}"
         f"C{n(cx - hw * 1.12)},{n(base - h * 0.28)} {n(cx - hw * 1.08)},{n(base - h * 0.62)} {n(cx - hw * 0.55)},{n(base - h * 0.8)}"
         f"C{n(cx - hw * 0.2)},{n(base - h * 0.9)} {n(cx - hw * 0.05)},{n(base - h * 0.95)} {n(cx)},{n(base - h)}"
         f"C{n(cx + hw * 0.05)},{n(base - h * 0.95)} {n(cx + hw * 0.2)},{n(base - h * 0.9)} {n(cx + hw * 0.55)},{n(base - h * 0.8)}"
         f"C{n(cx + hw * 1.08)},{n(base - h * 0.62)} {n(cx + hw * 1.12)},{n(base - h * 0.28)} {n(cx + hw * 0.86)},{n(base)}Z")
    out = el("path", d=d, fill=fill)
    if tiles:
        clip_id, joint = tiles
        step = max(6.0, w / 16)
        lines = "".join(f"M{n(cx + k * step - h)},{n(base)}l{n(h)},{n(-h)}M{n(cx + k * step + h)},{n(base)}l{n(-h)},{n(-h)}"
                        for k in range(-int((w + h) / step) - 1, int((w + h) / step) + 2))
        out += (f'<clipPath id="{clip_id}"><path d="{d}"/></clipPath>'
                + group(el("path", d=lines, stroke=joint, stroke_width=n(max(0.6, w / 260)), fill="none"),
                        clip_path=f"url(#{clip_id})"))
    if ribs:
        lines = ""
        for i in range(1, ribs):
            t = i / ribs * 2 - 1  # -1 .. 1 across the dome
            x_mid = cx + hw * 1.0 * math.sin(t * math.pi / 2)
            lines += (f"M{n(cx + hw * 0.86 * t)},{n(base)}Q{n(x_mid + (x_mid - cx) * 0.15)},{n(base - h * 0.55)} "
                      f"{n(cx)},{n(base - h)}")
        out += el("path", d=lines, fill="none", stroke=rib_colour, stroke_width=n(max(0.8, w / 160)), opacity=0.55)
    if shine:
        out += el("ellipse", cx=n(cx - hw * 0.42), cy=n(base - h * 0.5), rx=n(hw * 0.16), ry=n(h * 0.22),
                  fill="#ffffff", opacity=0.22)
    return out


def finial(cx, top, h, colour=GOLD_LIGHT):
    """The finial over a dome: a rod with two balls and a small crescent-less point."""
    return (el("rect", x=n(cx - h * 0.035), y=n(top - h), width=n(h * 0.07), height=n(h), fill=colour)
            + el("circle", cx=n(cx), cy=n(top - h * 0.35), r=n(h * 0.1), fill=colour)
            + el("circle", cx=n(cx), cy=n(top - h * 0.68), r=n(h * 0.075), fill=colour))


def drum(cx, base, w, h, tile="url(#teal_v)", windows=8):
    """The cylindrical drum under a dome: a tiled band with arched windows and gold rims."""
    x = cx - w / 2
    win = ""
    step = w / windows
    for i in range(windows):
        wx = x + step * (i + 0.5)
        # Windows far round the drum look narrow.
        k = math.cos((i + 0.5) / windows * math.pi - math.pi / 2)
        ww = step * 0.34 * max(0.35, k)
        win += (f"M{n(wx - ww)},{n(base - h * 0.18)}V{n(base - h * 0.62)}Q{n(wx)},{n(base - h * 0.9)} "
                f"{n(wx + ww)},{n(base - h * 0.62)}V{n(base - h * 0.18)}Z")
    return (el("rect", x=n(x), y=n(base - h), width=n(w), height=n(h), fill=tile)
            + el("path", d=win, fill="#0b1e26")
            + el("rect", x=n(x - 2), y=n(base - h - 2.5), width=n(w + 4), height=3, fill=GOLD)
            + el("rect", x=n(x - 1), y=n(base - 2), width=n(w + 2), height=2.5, fill=GOLD_DARK))


def minaret(x, base, h, w, body="url(#gold_h)", band=TEAL):
    """A slender minaret: a shaft tapering a little, two galleries on corbels, a tiled band below each,
    and a small pointed cap with its finial."""
    top = base - h
    g1, g2 = base - h * 0.58, base - h * 0.82
    shaft = (f"M{n(x - w / 2)},{n(base)}L{n(x - w * 0.42)},{n(top + h * 0.12)}L{n(x + w * 0.42)},{n(top + h * 0.12)}"
             f"L{n(x + w / 2)},{n(base)}Z")
    out = el("path", d=shaft, fill=body)
    for gy in (g1, g2):
        out += el("rect", x=n(x - w * 0.48), y=n(gy + w * 0.7), width=n(w * 0.96), height=n(w * 0.55), fill=band)
        out += el("path", d=f"M{n(x - w * 0.5)},{n(gy + w * 0.45)}L{n(x - w * 0.82)},{n(gy)}H{n(x + w * 0.82)}"
                            f"L{n(x + w * 0.5)},{n(gy + w * 0.45)}Z", fill=GOLD_DARK)
        out += el("rect", x=n(x - w * 0.86), y=n(gy - w * 0.32), width=n(w * 1.72), height=n(w * 0.34), fill=GOLD_LIGHT)
    cap_base = top + h * 0.12
    out += el("path", d=f"M{n(x - w * 0.46)},{n(cap_base)}C{n(x - w * 0.5)},{n(cap_base - w * 0.9)} {n(x - w * 0.1)},"
                        f"{n(cap_base - w * 1.2)} {n(x)},{n(top)}C{n(x + w * 0.1)},{n(cap_base - w * 1.2)} "
                        f"{n(x + w * 0.5)},{n(cap_base - w * 0.9)} {n(x + w * 0.46)},{n(cap_base)}Z", fill=body)
    out += finial(x, top, h * 0.07)
    return out


def tile_panel(x, y, w, h, edge, clip_id, star_fill=TEAL, ground=TEAL_DARK, line=GOLD, width=1.0):
    """A rectangle of tilework: eight-pointed stars from the octagon-and-square ground, edged in gold."""
    box = (x, y, w, h)
    return (pattern.strapwork(pattern.octagons_and_squares(x, y, w, h, edge), 67.5, star_fill, line, width,
                              ground=ground, box=box, clip_id=clip_id)
            + el("rect", x=n(x), y=n(y), width=n(w), height=n(h), fill="none", stroke=GOLD, stroke_width=1.2))


def arch(cx, base, w, h, spring):
    """A pointed (four-centred) arch opening from the base line: sides up to the springing, then the two
    arcs meeting at the top."""
    hw = w / 2
    return (f"M{n(cx - hw)},{n(base)}V{n(spring)}C{n(cx - hw)},{n(spring - (spring - (base - h)) * 0.6)} "
            f"{n(cx - hw * 0.3)},{n(base - h + (spring - (base - h)) * 0.12)} {n(cx)},{n(base - h)}"
            f"C{n(cx + hw * 0.3)},{n(base - h + (spring - (base - h)) * 0.12)} {n(cx + hw)},"
            f"{n(spring - (spring - (base - h)) * 0.6)} {n(cx + hw)},{n(spring)}V{n(base)}Z")


# --- Trees --------------------------------------------------------------------------------------------------


def palm(x, ground, h, lean=0.0, seed=0, trunk="#3b2a1a", leaf="#1f3b2a", leaf_light="#35573c"):
    """A date palm: a ringed trunk that bends a little with `lean`, a crown of drooping fronds, and the
    date clusters under it. Its foot stands at (x, ground)."""
    rnd = random.Random(seed)
    tx, ty = x + lean * h, ground - h
    w = max(2.5, h * 0.045)
    trunk_d = (f"M{n(x - w)},{n(ground)}Q{n(x + lean * h * 0.2 - w * 0.8)},{n(ground - h * 0.5)} {n(tx - w * 0.6)},{n(ty)}"
               f"H{n(tx + w * 0.6)}Q{n(x + lean * h * 0.2 + w * 0.8)},{n(ground - h * 0.5)} {n(x + w)},{n(ground)}Z")
    rings = ""
    for i in range(1, 14):
        t = i / 14
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * (x + lean * h * 0.2) + t * t * tx
        py = ground - h * t
        ww = w * (1 - 0.4 * t)
        rings += f"M{n(px - ww)},{n(py)}L{n(px + ww)},{n(py - 1.2)}"
    fronds_dark, fronds_light = "", ""
    # Fronds all round the crown: the upper ones arch up and out, the lower ones hang; each is a feather
    # whose serrated edges stand for its leaflets.
    angles = [-90, -62, -118, -36, -144, -12, -168, 14, 194, 44, 136] if h > 60 else [-90, -50, -130, -10, -170, 30, 150]
    for i, deg in enumerate(angles):
        a = math.radians(deg + rnd.uniform(-8, 8))
        length = h * rnd.uniform(0.36, 0.46) * (0.8 if deg == -90 else 1)
        ca, sa = math.cos(a), math.sin(a)
        p0 = (tx, ty)
        p1 = (tx + ca * length * 0.6, ty + sa * length * 0.6 - length * 0.12)
        p2 = (tx + ca * length * (0.95 if abs(ca) > 0.3 else 0.7), ty + sa * length * 0.45 + length * (0.38 + 0.32 * abs(ca)))
        left, right = [], []
        steps = 12 if h > 90 else 6
        for k in range(steps + 1):
            t = k / steps
            bx = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            by = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
            dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
            dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
            dl = math.hypot(dx, dy) or 1
            nx, ny = -dy / dl, dx / dl
            wdt = length * 0.1 * math.sin(math.pi * min(1.0, t * 1.15)) ** 0.6 * (1 if k % 2 == 0 else 0.4)
            left.append((bx + nx * wdt, by + ny * wdt + wdt * 0.4))
            right.append((bx - nx * wdt, by - ny * wdt + wdt * 0.4))
        leaf_d = "M" + pts(left + right[::-1]) + "Z"
        if i % 3 == 1:
            fronds_light += leaf_d
        else:
            fronds_dark += leaf_d
    dates = "".join(el("ellipse", cx=n(tx + dx * h * 0.035), cy=n(ty + h * 0.045), rx=n(h * 0.018), ry=n(h * 0.032),
                       fill="#5a3414") for dx in (-1, 1)) if h > 60 else ""
    return (el("path", d=trunk_d, fill=trunk)
            + el("path", d=rings, stroke="#1e140c", stroke_width=n(max(0.7, w * 0.3)), fill="none", opacity=0.6)
            + dates + el("path", d=fronds_dark, fill=leaf) + el("path", d=fronds_light, fill=leaf_light))


# --- Ground --------------------------------------------------------------------------------------------------


def still_water(y0, y1, id_, top, bottom):
    return [linear(id_, [(0, top), (1, bottom)])], el("rect", x=0, y=n(y0), width=1024, height=n(y1 - y0), fill=f"url(#{id_})")


def ripples(y0, y1, seed, colour="#ffffff", opacity=0.25, x_range=(40, 984), count=40):
    """Short level strokes on water, closer and thinner toward the horizon."""
    rnd = random.Random(seed)
    d = ""
    for _ in range(count):
        t = rnd.random() ** 1.6
        y = y0 + (y1 - y0) * t
        length = 6 + 40 * t
        x = rnd.uniform(*x_range)
        d += f"M{n(x)},{n(y)}h{n(length)}"
    return el("path", d=d, stroke=colour, stroke_width=1.2, fill="none", opacity=opacity, stroke_linecap="round")


def mirrored(body, axis_y, clip_id, clip_rect, fade_id, fade_colour, strength=0.55):
    """What stands above the water line, reflected in it: flipped about `axis_y`, kept to the water, and
    veiled toward the viewer by a gradient of the water's own colour."""
    x, y, w, h = clip_rect
    return (f'<clipPath id="{clip_id}"><rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"/></clipPath>'
            f'<linearGradient id="{fade_id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{fade_colour}" '
            f'stop-opacity="{1 - strength:.2f}"/><stop offset="1" stop-color="{fade_colour}" stop-opacity="1"/></linearGradient>'
            f'<g clip-path="url(#{clip_id})"><g transform="translate(0,{n(2 * axis_y)}) scale(1,-1)">{body}</g>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="url(#{fade_id})"/></g>')


# --- The shrine of the first Imam, seen from outside ---------------------------------------------------------


def shrine_far(cx, base, s, tiles=True):
    """The shrine as it rises over the town: the long wall of the court with its two storeys of arches,
    the golden iwan at its middle, the two gold minarets either side of the iwan, standing well apart from
    the dome, and behind them the drum and the bulbous gold dome. `s` is 1 for a dome 150 wide."""
    defs = []
    out = ""
    # The court's wall: two storeys of pointed arches in tile frames.
    ww, wh = 720 * s, 74 * s
    wx = cx - ww / 2
    out += el("rect", x=n(wx), y=n(base - wh), width=n(ww), height=n(wh), fill="#b59a6a")
    arches = ""
    for row, (top, h) in enumerate(((base - wh + 8 * s, 28 * s), (base - wh + 40 * s, 30 * s))):
        count = 28
        step = ww / count
        for i in range(count):
            ax = wx + step * (i + 0.5)
            arches += arch(ax, top + h, step * 0.56, h * 0.92, top + h * 0.45)
    out += el("path", d=arches, fill="#1f4f56" if tiles else "#5a4630")
    out += el("rect", x=n(wx), y=n(base - wh - 3 * s), width=n(ww), height=n(4 * s), fill=TEAL)
    out += el("rect", x=n(wx), y=n(base - wh - 4 * s), width=n(ww), height=n(1.5 * s), fill=GOLD)
    # The sanctuary behind the iwan: a block of tilework on which the drum stands.
    bw, top = 230 * s, base - wh - 58 * s
    out += el("rect", x=n(cx - bw / 2), y=n(top), width=n(bw), height=n(base - top), fill="url(#teal_v)")
    out += el("path", d="".join(arch(cx + k * bw * 0.36, top + 44 * s, 22 * s, 32 * s, top + 26 * s) for k in (-1, 1)),
              fill="#0b1e26")
    out += el("rect", x=n(cx - bw / 2 - 2 * s), y=n(top - 3 * s), width=n(bw + 4 * s), height=n(4 * s), fill=GOLD)
    # The drum and the dome.
    dw, dh = 150 * s, 150 * s
    out += drum(cx, top - 3 * s, dw * 0.8, 46 * s, windows=6)
    out += onion_dome(cx, top - 49 * s, dw, dh, "url(#gold_h)", ribs=0)
    out += finial(cx, top - 49 * s - dh + 2 * s, 30 * s)
    # The golden iwan in front: a gold face lower than the sanctuary, its deep pointed arch framed by a
    # lighter fillet.
    iw, ih = 126 * s, 112 * s
    out += el("rect", x=n(cx - iw / 2), y=n(base - ih), width=n(iw), height=n(ih), fill="url(#gold_h)")
    out += el("rect", x=n(cx - iw / 2 + 7 * s), y=n(base - ih + 7 * s), width=n(iw - 14 * s), height=n(ih - 7 * s),
              fill="none", stroke=GOLD_LIGHT, stroke_width=n(1.2 * s))
    out += el("path", d=arch(cx, base, iw * 0.56, ih * 0.8, base - ih * 0.42), fill="#5a3a0c")
    out += el("path", d=arch(cx, base, iw * 0.4, ih * 0.62, base - ih * 0.32), fill="#2a1a06")
    out += el("rect", x=n(cx - iw / 2 - 2 * s), y=n(base - ih - 4 * s), width=n(iw + 4 * s), height=n(5 * s), fill=GOLD_LIGHT)
    # The two minarets, either side of the iwan and clear of the dome.
    for mx in (cx - 150 * s, cx + 150 * s):
        out += minaret(mx, base, 290 * s, 16 * s)
    return out


def houses(seed, x0, x1, base, h_min, h_max, wall, shade, windows="#f3c66a", lit_share=0.35, doors=False):
    """A row of the old town's houses: flat roofs behind parapets, some with a wooden bay window over the
    lane, small windows of which a share are lit."""
    rnd = random.Random(seed)
    x = x0
    walls, shades, lit, dark, bays = "", "", "", "", ""
    while x < x1:
        w = rnd.uniform(50, 110)
        h = rnd.uniform(h_min, h_max)
        walls += f"M{n(x)},{n(base)}V{n(base - h)}h{n(w)}V{n(base)}Z"
        shades += f"M{n(x + w * 0.78)},{n(base)}V{n(base - h)}h{n(w * 0.22)}V{n(base)}Z"
        # The parapet's low step.
        walls += f"M{n(x + 4)},{n(base - h)}v-4h{n(w - 8)}v4Z"
        for row in range(int(h // 34)):
            for col in range(max(1, int(w // 36))):
                wx = x + 10 + col * 32
                wy = base - h + 12 + row * 32
                if wy > base - 30 or wx > x + w - 16:
                    continue
                sq = f"M{n(wx)},{n(wy + 14)}V{n(wy + 4)}Q{n(wx + 5)},{n(wy - 1)} {n(wx + 10)},{n(wy + 4)}V{n(wy + 14)}Z"
                if rnd.random() < lit_share:
                    lit += sq
                else:
                    dark += sq
        if h > h_min + 20 and rnd.random() < 0.5:
            # A shanashil: the latticed wooden bay window of the old houses.
            bx, by = x + w * 0.2, base - h * 0.62
            bays += f"M{n(bx)},{n(by)}h{n(w * 0.45)}v{n(h * 0.22)}l-6,6h{n(-w * 0.45 + 12)}l-6,-6Z"
        if doors and rnd.random() < 0.6:
            dx = x + w * 0.45
            lit += arch(dx, base, 24, 52, base - 30)
        x += w - rnd.uniform(1, 6)
    return (el("path", d=walls, fill=wall) + el("path", d=shades, fill=shade)
            + el("path", d=bays, fill="#4a3020") + el("path", d=dark, fill="#2a1c12")
            + el("path", d=lit, fill=windows))
