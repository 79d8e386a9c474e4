"""The great mosque of Kufa seen from outside: its square enclosure of plain brick walls held by
semicircular towers, with three-quarter round towers at the corners, the tiled portal of its gate, and
beyond the wall the gold dome over Muslim's tomb with the smaller dome of Hani beside it. The mosque
itself is an open court inside those walls, so no great dome rises over its middle.

The top right (the section's plates) stays on plain night sky and the middle of the foot (the place
mark) on the calm paving of the forecourt."""

from art import *
import places

WALL = "#a8845a"
WALL_DARK = "#5e452c"


def _defs(prefix):
    return [linear(f"{prefix}_tower", [(0, WALL_DARK), (0.3, "#c8a274"), (0.55, WALL), (1, "#4a3522")], x2=1, y2=0),
            linear(f"{prefix}_wall", [(0, "#7e6040"), (1, WALL)]),
            radial(f"{prefix}_door", [(0, "#ffe6a8"), (0.6, "#e0a850"), (1, "#8a5a20")], cy=0.8, r=0.7)]


def rounded_tower(prefix, x, top, base, r):
    """A semicircular tower standing out of the wall: a half cylinder lit from the left. Seen from the
    forecourt its top and its brick courses, all above the eye, arch upward toward the viewer, and its
    foot bows down to the ground."""
    ry = r * 0.28
    body = (f"M{n(x - r)},{n(base)}V{n(top)}A{n(r)},{n(ry)} 0 0,1 {n(x + r)},{n(top)}V{n(base)}"
            f"A{n(r)},{n(ry)} 0 0,1 {n(x - r)},{n(base)}Z")
    courses = "".join(f"M{n(x - r)},{n(y)}A{n(r)},{n(ry)} 0 0,1 {n(x + r)},{n(y)}"
                      for y in range(int(top + 14), int(base), 14))
    return (el("path", d=body, fill=f"url(#{prefix}_tower)")
            + el("path", d=courses, stroke="#3a2816", stroke_width=0.8, opacity=0.35, fill="none")
            + el("path", d=f"M{n(x - r - 1)},{n(top + 3)}A{n(r + 1)},{n(ry)} 0 0,1 {n(x + r + 1)},{n(top + 3)}",
                 stroke="#d8b888", stroke_width=4, fill="none"))


def wall(prefix, x0, x1, top, base, towers, r, corner=None):
    """A stretch of the enclosure's wall from x0 to x1 with a tower at each x of `towers`; `corner` (x, r)
    adds a fuller, three-quarter round tower at the end."""
    out = el("rect", x=n(x0), y=n(top), width=n(x1 - x0), height=n(base - top), fill=f"url(#{prefix}_wall)")
    out += el("path", d="".join(f"M{n(x0)},{n(y)}H{n(x1)}" for y in range(int(top + 12), int(base), 12)),
              stroke="#3a2816", stroke_width=0.7, opacity=0.25, fill="none")
    out += el("rect", x=n(x0), y=n(top - 4), width=n(x1 - x0), height=5, fill="#c8a878")
    for x in towers:
        out += rounded_tower(prefix, x, top - r * 0.1, base + r * 0.1, r)
    if corner:
        cx, cr = corner
        out += rounded_tower(prefix, cx, top - cr * 0.2, base + cr * 0.2, cr)
    return out


def portal(prefix, cx, top, base, w, clip):
    """The gate's portal, taller than the wall: a frame of star tilework from the pattern kit round a
    deep pointed arch, and the lit wooden door under it."""
    out = el("rect", x=n(cx - w / 2 - 4), y=n(top - 4), width=n(w + 8), height=n(base - top + 4), fill="#c8a878")
    out += places.tile_panel(cx - w / 2, top, w, base - top, min(w / 9, 18), clip, width=0.8)
    aw = w * 0.7
    out += el("path", d=places.arch(cx, base, aw + 10, (base - top) * 0.86 + 6, base - (base - top) * 0.45), fill=GOLD)
    out += el("path", d=places.arch(cx, base, aw, (base - top) * 0.86, base - (base - top) * 0.45), fill="#2a1a0e")
    dw = aw * 0.64
    out += el("path", d=places.arch(cx, base, dw, (base - top) * 0.6, base - (base - top) * 0.32), fill=f"url(#{prefix}_door)")
    # The two leaves of the door, panelled and studded, standing open a hand's breadth.
    leaf_top = base - (base - top) * 0.36
    panels = "".join(f"M{n(cx + side * dw * fx)},{n(leaf_top)}V{n(base)}" for side in (-1, 1) for fx in (0.18, 0.34))
    panels += "".join(f"M{n(cx - dw / 2)},{n(y)}H{n(cx + dw / 2)}" for y in (leaf_top + (base - leaf_top) * k for k in (0.33, 0.66)))
    out += el("path", d=panels, stroke="#7a4a1c", stroke_width=n(max(1.0, w / 130)), opacity=0.6, fill="none")
    out += el("path", d=f"M{n(cx)},{n(base - (base - top) * 0.5)}V{n(base)}", stroke="#fff0c0", stroke_width=n(max(1.5, w / 90)))
    out += el("rect", x=n(cx - w / 2 - 6), y=n(top - 10), width=n(w + 12), height=7, fill=GOLD)
    return out


def muslim_dome_beyond(cx, wall_top, s):
    """Muslim's tomb seen over the wall: the gold dome on its tiled drum; Hani's smaller dome beside it."""
    out = places.drum(cx + 120 * s, wall_top + 4, 70 * s, 26 * s, windows=5)
    out += places.onion_dome(cx + 120 * s, wall_top - 22 * s, 84 * s, 72 * s, "url(#teal_v)", shine=False)
    out += places.finial(cx + 120 * s, wall_top - 22 * s - 70 * s, 18 * s)
    out += places.drum(cx, wall_top + 4, 110 * s, 40 * s, windows=7)
    out += places.onion_dome(cx, wall_top - 36 * s, 132 * s, 118 * s, "url(#gold_h)", shine=False, ribs=8)
    out += places.finial(cx, wall_top - 36 * s - 116 * s, 28 * s)
    return out


def _night(prefix, horizon, moon):
    d, sky = places.sky(f"{prefix}_sky", [(0, "#08182a"), (0.65, "#17324c"), (1, "#30506a")], horizon)
    return d, [sky, places.night_stars(11, 46, horizon - 60, keep_clear=((660, 0, 1024, 150),)), places.crescent(*moon, 20)]


def _forecourt(defs, prefix, y0, gate_x):
    defs.append(linear(f"{prefix}_pave", [(0, "#7a6a56"), (1, "#3e342a")]))
    out = el("rect", x=0, y=n(y0), width=1024, height=n(640 - y0), fill=f"url(#{prefix}_pave)")
    joints = "".join(f"M{n(gate_x + (x - gate_x) * 0.25)},{n(y0)}L{n(x)},640" for x in range(-500, 1600, 120))
    joints += "".join(f"M0,{y}H1024" for y in (y0 + 14, y0 + 36, y0 + 68, y0 + 112))
    out += el("path", d=joints, stroke="#2e261e", stroke_width=1, opacity=0.45, fill="none")
    out += el("path", d=f"M{n(gate_x - 34)},{n(y0)}L{n(gate_x - 150)},640H{n(gate_x + 150)}L{n(gate_x + 34)},{n(y0)}Z",
              fill="#e8c890", opacity=0.12)
    return out


def kufa_mosque():
    """The mosque from its forecourt at night: the long wall with its round towers and the gate's tiled
    portal; over the wall the gold dome of Muslim's tomb, and a minaret by the gate."""
    p = "km2"
    defs = COMMON_DEFS + _defs(p)
    d, body = _night(p, 450, (150, 92))
    defs += d
    top, base = 300, 452
    body.append(muslim_dome_beyond(600, top, 1.0))
    body.append(places.minaret(300, top + 10, 210, 15))
    body.append(wall(p, 0, 1024, top, base, [150, 280, 530, 660, 790, 920], 26, corner=(34, 44)))
    body.append(portal(p, 400, 236, base, 130, f"{p}_tiles"))
    body.append(_forecourt(defs, p, base, 400))
    people = [("man", 300, 470, 28, {}), ("woman", 470, 466, 26, {}), ("turban", 720, 472, 30, {}),
              ("woman", 160, 506, 58, {}), ("man", 560, 500, 54, {}), ("turban", 880, 516, 66, {}),
              ("man", 250, 590, 104, {}), ("woman", 780, 592, 108, {})]
    body.append(crowd(people, light_x=400))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def kufa_gate():
    """The gate of the mosque close to: its tiled portal between two semicircular towers, the wall going
    on to either side with its round towers, the lit door open to the court."""
    p = "kg2"
    defs = COMMON_DEFS + _defs(p)
    d, body = _night(p, 440, (170, 100))
    defs += d
    top, base = 250, 440
    body.append(wall(p, 0, 1024, top, base, [100, 924], 44))
    body.append(portal(p, 512, 150, base, 300, f"{p}_tiles"))
    body.append(rounded_tower(p, 330, top - 4, base + 12, 34) + rounded_tower(p, 694, top - 4, base + 12, 34))
    body.append(_forecourt(defs, p, base, 512))
    people = [("man", 180, 462, 30, {}), ("turban", 700, 460, 28, {}), ("woman", 610, 512, 56, {}),
              ("man", 250, 520, 60, {}), ("woman", 130, 592, 104, {}), ("turban", 880, 594, 106, {})]
    body.append(crowd(people, light_x=512))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))




def muslim_shrine():
    """The shrine of Muslim beside the mosque: its sanctuary faced with tile in two storeys of arches, the
    tiled drum standing on it and the gold dome on the drum, the gate's gold iwan before it, the minaret
    beside it; to the left the mosque's wall with its round towers, to the right the tiled arcade."""
    p = "ms2"
    defs = COMMON_DEFS + _defs(p)
    d, body = _night(p, 450, (150, 96))
    defs += d
    base, cx = 452, 470
    # The mosque's wall to the left and the tiled arcade to the right.
    body.append(wall(p, 0, 340, 330, base, [80, 210], 22))
    body.append(places.minaret(730, base, 300, 24))
    body.append(el("rect", x=600, y=360, width=400, height=base - 360, fill="url(#teal_v)"))
    body.append(el("path", d="".join(places.arch(620 + 42 * i, base - 10, 26, 70, base - 50) for i in range(9)), fill="#0b1e26"))
    body.append(el("rect", x=598, y=354, width=404, height=6, fill=GOLD))
    # The sanctuary: a block of tilework, two storeys of arches, gold cornice.
    sx0, sx1, stop = 330, 610, 300
    body.append(el("rect", x=sx0, y=stop, width=sx1 - sx0, height=base - stop, fill="url(#teal_v)"))
    bay = (sx1 - sx0) / 6
    arches = "".join(places.arch(sx0 + bay * (i + 0.5), stop + 66, 26, 48, stop + 36) for i in range(6))
    arches += "".join(places.arch(sx0 + bay * (i + 0.5), base - 8, 28, 62, base - 40) for i in (0, 5))
    body.append(el("path", d=arches, fill="#0b1e26"))
    body.append(el("rect", x=sx0 - 4, y=stop - 6, width=sx1 - sx0 + 8, height=7, fill=GOLD))
    # The drum on the sanctuary's roof, and the gold dome on the drum.
    body.append(places.drum(cx, stop - 6, 150, 52, windows=8))
    body.append(places.onion_dome(cx, stop - 58, 206, 168, "url(#gold_h)", shine=False, ribs=10))
    body.append(places.finial(cx, stop - 58 - 166, 36))
    # The gate's gold iwan before the sanctuary, its deep arch lit.
    iw, ih = 120, 132
    body.append(el("rect", x=cx - iw / 2, y=base - ih, width=iw, height=ih, fill="url(#gold_h)"))
    body.append(el("rect", x=cx - iw / 2 - 3, y=base - ih - 6, width=iw + 6, height=6, fill=GOLD_LIGHT))
    body.append(el("path", d=places.arch(cx, base, iw * 0.62, ih * 0.82, base - ih * 0.42), fill="#5a3a0c"))
    body.append(el("path", d=places.arch(cx, base, iw * 0.44, ih * 0.62, base - ih * 0.3), fill=f"url(#{p}_door)"))
    body.append(_forecourt(defs, p, base, cx))
    people = [("man", 250, 470, 28, {}), ("woman", 560, 468, 26, {}), ("turban", 820, 474, 30, {}),
              ("woman", 200, 526, 58, {}), ("man", 450, 518, 54, {}), ("turban", 660, 530, 62, {}), ("man", 880, 522, 56, {}),
              ("man", 330, 592, 102, {}), ("woman", 720, 588, 98, {})]
    body.append(crowd(people, light_x=cx))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_kufa_mosque": kufa_mosque, "ill_kufa_gate": kufa_gate, "ill_muslim_shrine": muslim_shrine}
