"""Recipes that retouch hand-drawn pictures: each takes the picture's SVG text and returns it retouched."""

import math
import re

from art import *
from retouch import BLOB_FIGURES, layer, mixed_crowd, perspective_star, shift, strip, strip_band


def courtyard(svg):
    """The great courtyard at night: pilgrims cross the marble toward the shrine, and the floor's inlaid
    star and the dome's reflection fill the foreground."""
    svg = strip_band(strip(svg, *BLOB_FIGURES))
    defs = [
        linear("cy_glint", [(0, GOLD_LIGHT, 0.45), (1, GOLD_LIGHT, 0)]),
        linear("cy_foot", [(0, "#000", 0), (1, "#000", 0.28)]),
    ]
    floor = [
        # The dome's light on the polished floor, fading toward the viewer.
        el("path", d="M470,380L554,380L640,640L384,640Z", fill="url(#cy_glint)", opacity=0.6),
        # An inlaid star in the paving, with its ring of turquoise.
        el("path", d=perspective_star(512, 530, 250, 0.2), fill=TEAL_DARK, opacity=0.28, stroke=GOLD_DARK,
           stroke_width=1.2),
        el("path", d=perspective_star(512, 530, 150, 0.2, inner=0.6), fill="none", stroke=GOLD_DARK, stroke_width=1,
           opacity=0.6),
        el("ellipse", cx=512, cy=530, rx=46, ry=9.5, fill=GOLD, opacity=0.35),
        el("rect", x=0, y=560, width=1024, height=80, fill="url(#cy_foot)"),
    ]
    far = [(80, 398, 24), (150, 404, 27), (262, 402, 26), (335, 396, 23), (440, 394, 22), (588, 395, 22),
           (655, 400, 25), (782, 405, 27), (826, 398, 24), (905, 402, 26)]
    middle = [(120, 448, 52), (250, 438, 46), (372, 452, 56), (690, 446, 52), (742, 440, 48), (868, 454, 58)]
    near = [(168, 556, 112), (226, 546, 104), (812, 552, 110), (884, 564, 118)]
    people = mixed_crowd(far, 0) + mixed_crowd(middle, 3) + mixed_crowd(near, 5)
    return layer(svg, "courtyard_ground", "".join(floor) + people, defs)


RETOUCHED = {
    "ill_courtyard": courtyard,
}


def _night_court(svg, layer_id, y0, spots, light_x=512, streaks=(), before=None):
    """A paved court at night in front of a lit building, with pilgrims walking toward it."""
    from retouch import paving, reflection
    svg = strip_band(strip(svg, *BLOB_FIGURES, r'<path fill="#06141a" d="[^"]*"/>\n?',
                           r'<circle cx="[\d.]+" cy="[\d.]+" r="[\d.]+" fill="#06141a"/>\n?',
                           r'<ellipse cx="[\d.]+" cy="[\d.]+" rx="[\d.]+" ry="[\d.]+" fill="#06141a"/>\n?'))
    defs, floor = paving(y0, layer_id, light_x)
    for i, (x, w) in enumerate(streaks):
        d, streak = reflection(x, y0 + 6, w, 170, f"{layer_id}{i}")
        defs += d
        floor += streak
    people = "".join(mixed_crowd(row, seed, light_x) for seed, row in enumerate(spots))
    from retouch import GROUND_MARK, shade_to_mark
    svg = shade_to_mark(svg)
    kwargs = {"before": GROUND_MARK} if GROUND_MARK in svg else {}
    return layer(svg, layer_id, floor + people, defs, **kwargs)


def golden_iwan(svg):
    """The golden iwan: its dome set a little lower so that the finial stands clear of the frame, and the
    court before it paved and walked."""
    dome = ('<path fill="url(#dg)" d="M412,150C387,108 407,68.4 467,54C497,46.8 507,38.4 512,30C517,38.4 527,46.8 '
            '557,54C617,68.4 637,108 612,150Z"/><ellipse cx="476" cy="90" rx="18" ry="26.4" fill="#ffffff" fill-opacity="0.25"/>')
    lowered = f'<g transform="translate(0,22.5) scale(1,0.85)">{dome}</g>'
    if lowered not in svg:
        svg = svg.replace(dome, lowered)
    svg = svg.replace('<rect x="510.5" y="-3.6" width="3" height="33.6" fill="#f6dc8a"/>',
                      '<rect x="510.5" y="24" width="3" height="26" fill="#f6dc8a"/>')
    svg = svg.replace('<circle cx="512" cy="14.9" r="4.4" fill="#f6dc8a"/>',
                      '<circle cx="512" cy="36" r="4.2" fill="#f6dc8a"/>'
                      '<path d="M512,24.5a3.6,3.6 0 1 1 -0.1,0" fill="none" stroke="#f6dc8a" stroke-width="1.4"/>')
    # The hood of the iwan: tiers of cells instead of the flat blocks first drawn there.
    from muqarnas import Hood
    svg = strip(svg, r'<path fill="#d4a537" fill-opacity="0.8" d="M479,232[^"]*"/>\n?')
    hood = Hood(512, spring=340, apex=180, half=122, tier=22, cell_width=34, prefix="iwmq", sag=8)
    hood_defs, hood_body = hood.tiers()
    hood_defs.append(f'<clipPath id="iwmq_clip"><path d="{hood.arch_path(4, foot=470)}"/></clipPath>')
    rim = el("path", d=hood.arch_path(0, foot=470), fill=GOLD_DARK) + el("path", d=hood.arch_path(2.5, foot=470), fill=GOLD_LIGHT)
    rim += el("path", d=hood.arch_path(4, foot=470), fill="#2a1a08")
    svg = layer(svg, "iwan_hood", rim + f'<g clip-path="url(#iwmq_clip)">{hood_body}</g>', hood_defs,
                before='<path fill="#1a1008" d="M410,470V416.7')
    spots = [
        [(150, 492, 30), (236, 488, 27), (420, 490, 26), (604, 492, 28), (790, 488, 27), (880, 494, 31)],
        [(120, 540, 64), (350, 528, 56), (458, 546, 68), (640, 534, 60), (900, 548, 70)],
        [(214, 590, 104), (560, 596, 98), (790, 588, 108)],
    ]
    return _night_court(svg, "iwan_court", 470, spots, streaks=((512, 130), (290, 34), (734, 34)))


def dome_night(svg):
    spots = [
        [(120, 476, 28), (210, 472, 25), (300, 478, 27), (700, 474, 26), (812, 478, 28), (920, 472, 25)],
        [(150, 524, 58), (380, 516, 52), (660, 522, 56), (860, 530, 62)],
        [(262, 584, 100), (736, 590, 106)],
    ]
    svg = shift(svg, ['<circle cx="820" cy="110" r="64.6" fill="url(#wglow)" fill-opacity="0.5"/>',
                      '<path fill="#fbf1cf" d="M823.28,76.16A34,34 0 1,0 848.32,128.81A29.2,29.2 0 1,1 823.28,76.16Z"/>'],
                -650, 0, "moon")
    return _night_court(svg, "dome_court", 455, spots, streaks=((512, 150),))


def gate(svg):
    spots = [
        [(140, 492, 28), (330, 488, 26), (700, 490, 27), (880, 494, 29)],
        [(230, 540, 60), (600, 532, 54), (780, 546, 64)],
        [(120, 592, 104), (420, 586, 96), (900, 594, 108)],
    ]
    return _night_court(svg, "gate_court", 470, spots, streaks=((512, 90),))


RETOUCHED.update({"ill_golden_iwan": golden_iwan, "ill_dome_night": dome_night, "ill_gate": gate})


def _blob_patterns(colour):
    return [rf'<path fill="{colour}" d="[^"]*"/>\n?', rf'<circle cx="[\d.]+" cy="[\d.]+" r="[\d.]+" fill="{colour}"/>\n?',
            rf'<ellipse cx="[\d.]+" cy="[\d.]+" rx="[\d.]+" ry="[\d.]+" fill="{colour}"/>\n?']


def prayer_rows(y0, defs_prefix, base_far="#7a2228", base_near="#3a0e14"):
    """A hall's floor laid with long prayer carpets: rows of niches that widen toward the viewer."""
    defs = [linear(f"{defs_prefix}_rug", [(0, base_far), (1, base_near)])]
    out = [el("rect", x=0, y=y0, width=1024, height=640 - y0, fill=f"url(#{defs_prefix}_rug)")]
    y, depth = y0 + 8, 22.0
    while y < 624:
        width = depth * 2.6
        niches = []
        x = 512 - width * (int(540 / width) + 1)
        while x < 1024:
            niches.append(f"M{n(x + width * 0.1)},{n(y + depth * 0.9)}V{n(y + depth * 0.5)}"
                          f"Q{n(x + width * 0.14)},{n(y + depth * 0.22)} {n(x + width / 2)},{n(y + depth * 0.1)}"
                          f"Q{n(x + width * 0.86)},{n(y + depth * 0.22)} {n(x + width * 0.9)},{n(y + depth * 0.5)}"
                          f"V{n(y + depth * 0.9)}Z")
            x += width
        out.append(el("path", d="".join(niches), fill="#8e262e", fill_opacity=0.5, stroke=GOLD, stroke_width=n(max(0.6, depth * 0.025)),
                      stroke_opacity=0.4))
        out.append(el("rect", x=0, y=n(y + depth * 0.96), width=1024, height=n(max(1, depth * 0.06)), fill=GOLD_DARK, opacity=0.6))
        y += depth
        depth *= 1.32
    return defs, "".join(out)


def enclosure(svg):
    """The enclosure over the grave: pilgrims stand at its lattice and come toward it over rows of
    prayer carpets."""
    svg = strip_band(strip(svg, *_blob_patterns("#0a0a12")))
    defs, floor = prayer_rows(470, "encl")
    defs.append(radial("encl_glow", [(0, GOLD_LIGHT, 0.4), (1, GOLD_LIGHT, 0)]))
    floor += el("ellipse", cx=512, cy=478, rx=330, ry=40, fill="url(#encl_glow)")
    at_lattice = [(222, 480, 74), (262, 478, 70), (760, 480, 72), (802, 478, 76), (190, 484, 68), (836, 484, 70)]
    coming = [(120, 560, 104), (380, 548, 92), (650, 556, 98), (900, 566, 110)]
    people = mixed_crowd(at_lattice, 0) + mixed_crowd(coming, 4)
    return layer(svg, "enclosure_floor", floor + people, defs)


RETOUCHED["ill_enclosure"] = enclosure


def _scatter(seed, count, feet_range, x_at, height_at):
    """Spots (x, feet, height) spread over a band of depth, from a small fixed sequence so that the
    drawing is the same each time."""
    state = seed
    spots = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2 ** 31
        u = state / 2 ** 31
        state = (state * 1103515245 + 12345) % 2 ** 31
        v = state / 2 ** 31
        feet = feet_range[0] + (feet_range[1] - feet_range[0]) * u ** 1.6
        spots.append((x_at(feet, v), feet, height_at(feet)))
    return spots


def night_pilgrims(svg):
    """Pilgrims walking by night toward the shrine: a long procession on the lit road, one of them
    carrying the green banner."""
    svg = strip_band(strip(svg, *_blob_patterns("#04090c")))
    defs = [
        linear("np_road", [(0, "#5a6a62", 0.55), (1, "#2a3430", 0.35)]),
        radial("np_pool", [(0, GOLD_LIGHT, 0.35), (1, GOLD_LIGHT, 0)]),
    ]
    road = [el("path", d="M490,320H534L860,640H164Z", fill="url(#np_road)")]
    stones = "".join(f"M{n(512 - (22 + (y - 320) * 0.95))},{n(y)}H{n(512 + 22 + (y - 320) * 0.95)}"
                     for y in (336, 356, 384, 420, 466, 524, 596))
    road.append(el("path", d=stones, stroke="#1a2622", stroke_width=1, opacity=0.6))
    for x, y, r in ((337, 356, 40), (687, 356, 40), (242, 390, 60), (782, 390, 60), (128, 432, 84), (896, 432, 84)):
        road.append(el("ellipse", cx=x, cy=y, rx=r, ry=n(r * 0.28), fill="url(#np_pool)"))

    def on_road(feet, v):
        half = 24 + (feet - 320) * 0.95
        return 512 + (v * 2 - 1) * half * 0.9

    spots = _scatter(7, 46, (334, 612), on_road, lambda feet: (feet - 318) * 0.42)
    spots = [s for s in spots if not (600 < s[0] < 690 and 430 < s[1] < 500)]
    bearer = [("man", 652, 466, 62, {"robe": "#2a2a2a", "edge": "#5a5a5a"})]
    people = mixed_crowd(spots, 2) + crowd(bearer)
    # The banner's pole now rests in the bearer's hand.
    svg = svg.replace('<rect x="642" y="350" width="2.5" height="110" fill="#04090c"/>',
                      '<rect x="642" y="350" width="2.5" height="98" fill="#3a2a1a"/>')
    pole = el("rect", x=642, y=350, width=2.5, height=98, fill="#3a2a1a") + el("path", d="M644,350h34l-8,12l8,12h-34Z",
                                                                                  fill="#1f7a4a")
    return layer(svg, "night_procession", "".join(road) + people + pole, defs)


RETOUCHED["ill_night_pilgrims"] = night_pilgrims


def kufa_courtyard(svg):
    """The courtyard of the mosque of Kufa by day: pilgrims go from station to station over the
    sun-warmed paving."""
    from retouch import paving
    svg = strip_band(strip(svg, *_blob_patterns("#2a1e14")))
    defs, floor = paving(330, "kc", 512, near="#b39566", far="#dcc89c", warm=0.15, vp_y=150, joint="#8a6c44",
                         plinth=False, step=70, rows=9)
    svg = layer(svg, "kufa_paving", floor, defs, before='<ellipse cx="180" cy="360"')
    far = [(141, 388, 30), (300, 366, 22), (420, 372, 24), (610, 362, 21), (700, 380, 26), (830, 392, 30), (560, 398, 30)]
    middle = [(110, 452, 56), (360, 440, 50), (600, 446, 52), (900, 460, 60)]
    near = [(200, 560, 108), (262, 552, 100), (720, 572, 116)]
    people = mixed_crowd(far, 1, -100) + mixed_crowd(middle, 4, -100) + mixed_crowd(near, 6, -100)
    return layer(svg, "kufa_court", people)


RETOUCHED["ill_kufa_courtyard"] = kufa_courtyard


def reed_pen(nib_x, nib_y, end_x, end_y, width=13):
    """A reed pen lying on the desk: a jointed reed tapering to a nib cut on the slant, slit, and dark
    with ink at its point."""
    import math
    length = math.hypot(end_x - nib_x, end_y - nib_y)
    angle = math.degrees(math.atan2(end_y - nib_y, end_x - nib_x))
    w = width / 2
    scoop = 96  # the length over which the upper half of the reed is cut away toward the nib
    body = (
        # The reed: straight along its lower side right to the chisel-cut tip; its upper side scooped away.
        el("path", d=f"M{n(scoop)},{n(-w)}L{n(length - 4)},{n(-w)}Q{n(length + 2)},0 {n(length - 4)},{n(w)}L8,{n(w)}"
                     f"L0,{n(w * 0.05)}L1,{n(-w * 0.2)}C{n(scoop * 0.35)},{n(-w * 0.3)} {n(scoop * 0.7)},{n(-w * 0.6)} {n(scoop)},{n(-w)}Z",
           fill="url(#pen_reed)", stroke="#6a4a20", stroke_width=0.8)
        # The hollow of the reed, seen where it was cut open.
        + el("path", d=f"M{n(scoop * 0.96)},{n(-w * 0.92)}C{n(scoop * 0.6)},{n(-w * 0.4)} {n(scoop * 0.3)},{n(-w * 0.1)} 6,{n(w * 0.05)}"
                       f"C{n(scoop * 0.3)},{n(w * 0.28)} {n(scoop * 0.7)},{n(w * 0.05)} {n(scoop * 0.96)},{n(-w * 0.55)}Z",
             fill="#7a5226")
        + el("path", d=f"M{n(scoop * 0.96)},{n(-w * 0.92)}C{n(scoop * 0.6)},{n(-w * 0.4)} {n(scoop * 0.3)},{n(-w * 0.1)} 6,{n(w * 0.05)}",
             fill="none", stroke="#f3dc9c", stroke_width=1.2)
        # The slit, and the ink on the chisel edge.
        + el("path", d=f"M3,{n(w * 0.5)}L{n(scoop * 0.32)},{n(w * 0.42)}", stroke="#2a1a0a", stroke_width=0.9)
        + el("path", d=f"M0,{n(w * 0.05)}L1,{n(-w * 0.2)}L10,{n(-w * 0.05)}L13,{n(w)}L8,{n(w)}Z", fill="#140c08")
        # Joints of the reed, slightly swollen, and the grain along it.
        + "".join(el("ellipse", cx=n(x), cy=0, rx=2.6, ry=n(w + 0.8), fill="#8a5e26") for x in (scoop + 120, scoop + 250))
        + el("path", d=f"M{n(scoop + 4)},{n(-w * 0.45)}L{n(length - 10)},{n(-w * 0.45)}", stroke="#f6e2b0", stroke_width=1.6,
             opacity=0.55, stroke_linecap="round")
        + el("path", d=f"M{n(scoop + 20)},{n(w * 0.35)}L{n(length - 30)},{n(w * 0.35)}", stroke="#8a5e22", stroke_width=0.8,
             opacity=0.5)
    )
    return group(body, transform=f"translate({n(nib_x)},{n(nib_y)}) rotate({n(angle)})")


def manuscripts(svg):
    """The scholar's desk: the open book, the ink pot and a proper reed pen, with the lacquered pen case
    in front and the desk's carved edge at the foot."""
    svg = strip_band(strip(svg, r'<path fill="#c8a060" d="M560,452L880,300L886,308L570,460Z"/>\n?',
                           r'<path fill="#3a2414" d="M560,452L570,460L548,462Z"/>\n?',
                           r'<path fill="#8a6030" fill-opacity="0.6" d="M812,332L830,323L836,331L818,340Z"/>\n?'))
    defs = [
        linear("pen_reed", [(0, "#e6c27a"), (0.5, "#c8963e"), (1, "#8a5e22")]),
        linear("pen_case", [(0, "#9a2a22"), (1, "#5a1410")]),
        linear("desk_edge", [(0, "#4a2a14"), (1, "#1e0f06")]),
        radial("desk_lamp", [(0, "#ffd98a", 0.3), (1, "#ffd98a", 0)]),
    ]
    out = [el("ellipse", cx=760, cy=470, rx=300, ry=110, fill="url(#desk_lamp)")]
    # The pen case, lacquered and painted, lying along the front of the desk.
    out.append(el("rect", x=128, y=494, width=380, height=64, rx=30, fill="#000", opacity=0.35))
    out.append(el("rect", x=120, y=484, width=380, height=64, rx=30, fill="url(#pen_case)", stroke=GOLD_DARK, stroke_width=1.5))
    out.append(el("rect", x=132, y=494, width=356, height=44, rx=22, fill="none", stroke=GOLD, stroke_width=1.6))
    out.append(el("path", d=star_path(310, 516, 16, 7), fill=GOLD))
    out.append(el("circle", cx=310, cy=516, r=5, fill=TEAL_LIGHT))
    petals = "".join(f"M{n(x)},{516}m-9,0q9,-10 18,0q-9,10 -18,0" for x in (230, 390))
    out.append(el("path", d=petals, fill=GOLD_LIGHT, opacity=0.85))
    out.append(el("path", d="M180,516h20M420,516h20M250,516h30M340,516h30", stroke=GOLD, stroke_width=1.4))
    # The pen, its shadow first.
    out.append(el("path", d="M566,512L916,424", stroke="#000", stroke_width=10, opacity=0.3, stroke_linecap="round"))
    out.append(reed_pen(556, 500, 912, 408, width=16))
    # The carved front edge of the desk.
    out.append(el("rect", x=0, y=586, width=1024, height=54, fill="url(#desk_edge)"))
    out.append(el("rect", x=0, y=586, width=1024, height=3, fill=GOLD_DARK, opacity=0.8))
    out.append(el("path", d="".join(f"M{x},600l8,8l-8,8l-8,-8Z" for x in range(40, 1000, 40)), fill=GOLD_DARK, opacity=0.5))
    svg = layer(svg, "desk_front", "".join(out), defs)
    # On the wall behind, a niche with the scholar's books on its shelf.
    wall = [
        el("path", d="M96,240V110Q96,46 216,30Q336,46 336,110V240Z", fill="#2a1a10", stroke="#4a2e18", stroke_width=3),
        el("path", d="M110,240V114Q110,60 216,46Q322,60 322,114V240Z", fill="#0c0604"),
        el("rect", x=104, y=176, width=224, height=6, fill="#4a2e18"),
    ]
    books = [(124, 118, 20, 58, "#1f4e4a"), (146, 124, 16, 52, "#6a1c20"), (164, 112, 22, 64, "#2a3a6a"),
             (188, 128, 14, 48, "#5a4020"), (204, 120, 20, 56, "#1f4e4a"), (262, 150, 52, 12, "#6a1c20"),
             (258, 138, 58, 12, "#2a3a6a"), (132, 214, 80, 20, "#5a4020"), (218, 220, 92, 14, "#1f4e4a")]
    for x, y, w, h, c in books:
        wall.append(el("rect", x=x, y=y, width=w, height=h, fill=c, stroke="#000", stroke_width=0.6, stroke_opacity=0.5))
        wall.append(el("rect", x=x, y=y + h * 0.15, width=w, height=2, fill=GOLD, opacity=0.6))
    wall.append(el("path", d="M216,46V20", stroke="#4a2e18", stroke_width=2))
    return layer(svg, "wall_niche", "".join(wall), before='<path fill="url(#desk)" d="M0,250H1024V640H0Z"/>')


RETOUCHED["ill_manuscripts"] = manuscripts


def _forecourt(svg, layer_id, y0, gate_x, spots, sand_far, sand_near, joint, light_x=None, extra=""):
    """The open ground before a walled shrine: paving from the gate toward the viewer over the sand, and
    pilgrims going in."""
    from retouch import paving
    svg = strip_band(svg)
    defs, ground = paving(y0, layer_id, gate_x, near=sand_near, far=sand_far, warm=0.22, vp_y=y0 - 120, joint=joint,
                          plinth=False, step=90, rows=6, joint_opacity=0.3)
    defs.append(linear(f"{layer_id}_path", [(0, "#e8d4a8", 0.55), (1, "#c9ad7a", 0.35)]))
    ground += el("path", d=f"M{gate_x - 30},{y0}H{gate_x + 30}L{gate_x + 170},640H{gate_x - 170}Z", fill=f"url(#{layer_id}_path)")
    ground += el("path", d=f"M{gate_x - 30},{y0}L{gate_x - 170},640M{gate_x + 30},{y0}L{gate_x + 170},640", stroke=GOLD_DARK,
                 stroke_width=2, opacity=0.6)
    people = "".join(mixed_crowd(row, seed, gate_x if light_x is None else light_x) for seed, row in enumerate(spots))
    return layer(svg, layer_id, ground + extra + people, defs)


def sahla(svg):
    spots = [[(300, 470, 30), (420, 464, 26), (640, 468, 28), (760, 474, 32)],
             [(180, 506, 62), (470, 496, 56), (600, 512, 64), (880, 520, 70)],
             [(340, 584, 104), (704, 592, 110)]]
    return _forecourt(svg, "sahla_court", 450, 480, spots, "#8a6a50", "#3a2a1e", "#2a1e14", light_x=480)


def kufa_mosque(svg):
    spots = [[(300, 468, 26), (440, 464, 24), (700, 466, 26), (860, 472, 30)],
             [(160, 500, 58), (520, 492, 54), (620, 508, 62), (900, 516, 66)],
             [(250, 584, 102), (760, 590, 108)]]
    return _forecourt(svg, "kufa_forecourt", 450, 512, spots, "#b99466", "#5a4028", "#6a4e30")


def hannana(svg):
    spots = [[(140, 446, 24), (420, 444, 24), (610, 448, 26), (880, 450, 28)],
             [(250, 500, 56), (470, 494, 52), (640, 506, 60), (820, 514, 64)],
             [(150, 590, 104), (560, 584, 98)]]
    return _forecourt(svg, "hannana_court", 430, 460, spots, "#7a6a58", "#2e2620", "#1e1812", light_x=460)


RETOUCHED.update({"ill_sahla": sahla, "ill_kufa_mosque": kufa_mosque, "ill_hannana": hannana})


def old_city(svg):
    """The old city at dusk: the nearest houses open their lit doors onto a lane where pilgrims walk
    toward the shrine."""
    svg = strip_band(svg)
    defs = [linear("oc_lane", [(0, "#6a4c38"), (1, "#2e2018")]),
            radial("oc_glow", [(0, "#ffd58a", 0.55), (1, "#ffd58a", 0)])]
    out = []
    for x in (130, 420, 700, 900):
        out.append(el("path", d=f"M{x - 22},566V522Q{x - 22},498 {x},492Q{x + 22},498 {x + 22},522V566Z", fill="#ffc870", opacity=0.55))
        out.append(el("path", d=f"M{x - 22},566V522Q{x - 22},498 {x},492Q{x + 22},498 {x + 22},522V566", fill="none",
                      stroke="#1a120c", stroke_width=3))
    for x in (270, 560, 820):
        out.append(el("circle", cx=x, cy=486, r=44, fill="url(#oc_glow)"))
        out.append(el("path", d=f"M{x},466v8M{x - 6},474h12l-2,16h-8Z", fill="#ffd98a", stroke="#3a2a1a", stroke_width=1.2))
    out.append(el("rect", x=0, y=566, width=1024, height=74, fill="url(#oc_lane)"))
    out.append(el("path", d="M0,566H1024M0,578H1024M0,596H1024", stroke="#1e140e", stroke_width=1.2, opacity=0.6))
    out.append(el("path", d="".join(f"M{x},566l-{(x - 512) * 0.06:.1f},74" for x in range(0, 1025, 64)), stroke="#1e140e",
                  stroke_width=1, opacity=0.45))
    for x in (270, 560, 820):
        out.append(el("ellipse", cx=x, cy=584, rx=90, ry=14, fill="url(#oc_glow)", opacity=0.7))
    people = crowd([("woman", 330, 606, 82, {}), ("man", 372, 600, 78, {}), ("turban", 610, 612, 88, {}),
                    ("woman", 660, 604, 76, {"fill": "#1c1a22", "edge": "#4a4658"}), ("man", 190, 616, 92, {"robe": "#4a3626"})])
    return layer(svg, "old_city_lane", "".join(out) + people, defs)


RETOUCHED["ill_old_city"] = old_city


def _graves(rows, keep_clear, seed=11):
    """Rows of headstones, (row_y, size) from far to near, with their shadows and lit tops; a stone is
    left out where keep_clear(x, y, size) says the ground must stay open."""
    out = []
    state = seed
    for row_y, size in rows:
        x = -10.0
        stones, shades, tops = [], [], []
        while x < 1030:
            state = (state * 1103515245 + 12345) % 2 ** 31
            jitter = state / 2 ** 31
            x += size * (1.8 + jitter * 1.4)
            y = row_y + (jitter - 0.5) * size * 0.6
            if keep_clear(x, y, size):
                continue
            w, h = size, size * 0.62
            stones.append(f"M{n(x - w / 2)},{n(y)}V{n(y - h * 0.6)}Q{n(x - w / 2)},{n(y - h)} {n(x)},{n(y - h)}"
                          f"Q{n(x + w / 2)},{n(y - h)} {n(x + w / 2)},{n(y - h * 0.6)}V{n(y)}Z")
            shades.append(f"M{n(x - w * 0.7)},{n(y)}h{n(w * 1.5)}l{n(w * 0.3)},{n(h * 0.18)}h{n(-w * 1.5)}Z")
            tops.append(f"M{n(x - w * 0.35)},{n(y - h * 0.75)}Q{n(x)},{n(y - h * 0.98)} {n(x + w * 0.35)},{n(y - h * 0.75)}")
        out.append(el("path", d="".join(shades), fill="#1e140e", opacity=0.5))
        out.append(el("path", d="".join(stones), fill="#9a7a62", stroke="#5a4036", stroke_width=0.8))
        out.append(el("path", d="".join(tops), fill="none", stroke="#e6c8a0", stroke_width=1.2, opacity=0.6))
    return "".join(out)


def _winding_path(path_at, y_far, defs_id, half_near=84):
    """A trodden path from the foot of the page up to y_far, its middle at path_at(y)."""
    edge_l, edge_r = [], []
    steps = int((640 - y_far) / 10)
    for i in range(steps + 1):
        y = 640 - i * 10
        half = 12 + (y - y_far) / (640 - y_far) * (half_near - 12)
        edge_l.append((path_at(y) - half, y))
        edge_r.append((path_at(y) + half, y))
    return ([linear(defs_id, [(0, "#b8906a", 0.5), (1, "#c9a27a", 0.75)])],
            el("path", d="M" + pts(edge_l + edge_r[::-1]) + "Z", fill=f"url(#{defs_id})"))


def _small_tomb(x, y, s):
    return (el("rect", x=n(x - 26 * s), y=n(y - 40 * s), width=n(52 * s), height=n(40 * s), fill="#c9ae8a", stroke="#7a5a44")
            + el("path", d=f"M{n(x - 22 * s)},{n(y - 40 * s)}Q{n(x - 22 * s)},{n(y - 72 * s)} {n(x)},{n(y - 76 * s)}"
                           f"Q{n(x + 22 * s)},{n(y - 72 * s)} {n(x + 22 * s)},{n(y - 40 * s)}Z", fill="#3a8a86")
            + el("path", d=f"M{n(x - 8 * s)},{n(y)}V{n(y - 20 * s)}Q{n(x)},{n(y - 28 * s)} {n(x + 8 * s)},{n(y - 20 * s)}V{n(y)}Z",
                 fill="#4a3026"))


def wadi_salam(svg):
    """The great cemetery at dusk: the field of graves comes right up to the viewer, a path winds through
    it toward the shrine, and a family of pilgrims walks along it."""
    svg = strip_band(svg)

    def path_at(y):
        return 512 + (760 - 512) * ((640 - y) / 340) ** 1.4 + 60 * math.sin((640 - y) / 60)

    defs, path = _winding_path(path_at, 300, "ws_path")
    clear = lambda x, y, size: abs(x - path_at(y)) < 16 + (y - 300) * 0.22 + size  # noqa: E731
    out = path + _graves(((478, 12), (500, 15), (526, 19), (556, 24), (592, 30)), clear)
    out += _small_tomb(170, 560, 1.0) + _small_tomb(880, 578, 1.2)
    people = crowd([("man", path_at(590) - 18, 590, 84, {}), ("woman", path_at(596) + 20, 596, 80, {}),
                    ("woman", path_at(606) + 2, 606, 58, {"fill": "#1c1a22", "edge": "#4a4658"}),
                    ("turban", path_at(520) + 4, 520, 42, {})], light_x=300)
    return layer(svg, "wadi_foreground", out + people, defs)


def hud_salih(svg):
    """The tombs of the two prophets in the cemetery: graves in front of them and pilgrims on the path
    that leads to their doors."""
    svg = strip_band(svg)

    def path_at(y):
        return 512 - 40 * math.sin((640 - y) / 70)

    defs, path = _winding_path(path_at, 440, "hs_path", 120)
    clear = lambda x, y, size: abs(x - path_at(y)) < 20 + (y - 440) * 0.55 + size  # noqa: E731
    out = path + _graves(((468, 11), (496, 14), (526, 18), (560, 23), (598, 29)), clear, seed=5)
    people = crowd([("man", 470, 560, 80, {}), ("woman", 520, 568, 76, {}), ("turban", 560, 512, 44, {}),
                    ("woman", 440, 604, 96, {"fill": "#1c1a22", "edge": "#4a4658"})], light_x=800)
    return layer(svg, "hud_salih_foreground", out + people, defs)


RETOUCHED.update({"ill_wadi_salam": wadi_salam, "ill_hud_salih": hud_salih})


def _prayer_hall(svg, layer_id, y0, centre, rows, before=None):
    """A hall's floor laid with prayer carpets, and worshippers standing in rows toward the niche."""
    defs, floor = prayer_rows(y0, layer_id)
    defs.append(radial(f"{layer_id}_glow", [(0, GOLD_LIGHT, 0.3), (1, GOLD_LIGHT, 0)]))
    floor += el("ellipse", cx=centre, cy=y0 + 20, rx=300, ry=50, fill=f"url(#{layer_id}_glow)")
    men = [("man", {}), ("turban", {}), ("man", {"robe": "#1e1e22", "edge": "#50505a"}), ("turban", {"robe": "#3a2f26"}),
           ("man", {"robe": "#4a3626"})]
    people = []
    for r, (feet, h, xs) in enumerate(rows):
        for i, x in enumerate(xs):
            kind, colours = men[(i + r * 2) % len(men)]
            people.append((kind, x, feet, h, colours))
    kwargs = {"before": before} if before else {}
    return layer(svg, layer_id, floor + crowd(people, centre), defs, **kwargs)


def kufa_mihrab(svg):
    svg = strip_band(svg)
    rows = [(520, 64, [392, 446, 500, 554, 608, 662]), (598, 108, [250, 340, 430, 600, 690, 780])]
    return _prayer_hall(svg, "mihrab_floor", 466, 512, rows)


def minbar(svg):
    from retouch import GROUND_MARK, shade_to_mark
    svg = shade_to_mark(svg)
    rows = [(512, 62, [236, 290, 344, 398, 452]), (596, 106, [150, 250, 350, 450, 560])]
    return _prayer_hall(svg, "minbar_floor", 450, 330, rows, before=GROUND_MARK)


RETOUCHED.update({"ill_kufa_mihrab": kufa_mihrab, "ill_minbar": minbar})


def imam_house(svg):
    """The house of the Imam in Kufa: its yard of trodden earth and brick, a reed mat with water jars by
    the well, and pilgrims standing quietly before the door."""
    svg = strip_band(svg)
    svg = shift(svg, ['<circle cx="820" cy="110" r="50" fill="#fff2c8" opacity="0.8"/>',
                      '<circle cx="820" cy="110" r="90" fill="url(#wglow)"/>'], -190, -5, "moon")
    defs = [linear("ih_mat", [(0, "#c9a060"), (1, "#9a7440")])]
    out = []
    # Brick courses of the yard, widening toward the viewer.
    y, gap = 372.0, 8.0
    courses = []
    while y < 640:
        inset = max(0.0, 100 - (y - 360))
        courses.append(f"M{n(40 + inset)},{n(y)}H{n(984 - inset)}")
        y += gap
        gap *= 1.25
    out.append(el("path", d="".join(courses), stroke="#7a5a38", stroke_width=1, opacity=0.45))
    out.append(el("path", d="".join(f"M{n(512 + (x - 512) * 0.55)},360L{n(x)},640" for x in range(-200, 1250, 90)
                                    if 140 <= 512 + (x - 512) * 0.55 <= 884), stroke="#7a5a38", stroke_width=1, opacity=0.3))
    # The mat and its jars.
    out.append(el("path", d="M640,470L800,470L830,520L610,520Z", fill="url(#ih_mat)", stroke="#7a5a30", stroke_width=1.2))
    out.append(el("path", d="".join(f"M{n(640 - i * 6)},{n(470 + i * 10)}H{n(800 + i * 6)}" for i in range(1, 5)),
                  stroke="#8a6434", stroke_width=1, opacity=0.7))
    for x, s in ((680, 1.0), (730, 0.8), (770, 0.7)):
        out.append(el("path", d=f"M{n(x - 14 * s)},{n(506)}C{n(x - 22 * s)},{n(490 - 10 * s)} {n(x - 12 * s)},{n(470 - 20 * s)} {n(x - 5 * s)},{n(466 - 22 * s)}"
                                f"V{n(458 - 22 * s)}H{n(x + 5 * s)}V{n(466 - 22 * s)}C{n(x + 12 * s)},{n(470 - 20 * s)} {n(x + 22 * s)},{n(490 - 10 * s)} {n(x + 14 * s)},506Z",
                      fill="#b0643a", stroke="#6a3a20", stroke_width=1))
    people = crowd([("man", 300, 560, 98, {}), ("woman", 352, 566, 92, {}), ("turban", 190, 600, 110, {}),
                    ("woman", 860, 596, 104, {"fill": "#1c1a22", "edge": "#4a4658"}), ("man", 612, 482, 48, {"robe": "#4a3626"})],
                   light_x=820)
    svg = layer(svg, "imam_yard_floor", "".join(out[:2]), before='<ellipse cx="512" cy="460" rx="90" ry="20"')
    return layer(svg, "imam_yard", "".join(out[2:]) + people, defs)


RETOUCHED["ill_imam_house"] = imam_house


def tilework(svg):
    """The tile panel as one wall: under it a frieze of linked rings and a carved marble dado of niches,
    down to the plinth."""
    svg = strip_band(svg)
    defs = [linear("tw_marble", [(0, "#ece3cc"), (1, "#c8bb98")]), linear("tw_plinth", [(0, "#3a3a40"), (1, "#1e1e24")])]
    out = [el("rect", x=40, y=446, width=944, height=40, fill=LAPIS), el("rect", x=40, y=446, width=944, height=3, fill=GOLD),
           el("rect", x=40, y=483, width=944, height=3, fill=GOLD)]
    rings = "".join(f"M{x + 13},{466}a13,13 0 1,0 -26,0a13,13 0 1,0 26,0" for x in range(60, 984, 24))
    out.append(el("path", d=rings, fill="none", stroke=GOLD_LIGHT, stroke_width=1.6, opacity=0.85))
    out.append(el("path", d="".join(star_path(x, 466, 5, 2.2) for x in range(72, 984, 24)), fill=TEAL_LIGHT))
    out.append(el("rect", x=40, y=490, width=944, height=112, fill="url(#tw_marble)"))
    for i in range(6):
        x = 64 + i * 152
        out.append(el("path", d=f"M{x},592V532Q{x},504 {x + 64},496Q{x + 128},504 {x + 128},532V592Z", fill="#ddd2b4", stroke="#a8946a",
                      stroke_width=1.5))
        out.append(el("path", d=f"M{x + 64},512C{x + 44},530 {x + 44},560 {x + 64},584C{x + 84},560 {x + 84},530 {x + 64},512Z"
                                f"M{x + 64},520V584M{x + 50},552q14,8 28,0", fill="none", stroke="#a8946a", stroke_width=1.2))
    out.append(el("rect", x=40, y=602, width=944, height=21, fill="url(#tw_plinth)"))
    out.append(el("rect", x=40, y=602, width=944, height=2, fill=GOLD_DARK))
    return layer(svg, "tile_dado", "".join(out), defs)


def ornament_panel(svg):
    """The closing ornament: the quarter medallions of the upper corners answered in the lower ones, and a
    row of rosettes on a vine under the great medallion; the middle of the foot stays clear for the
    button that leads on to the map."""
    from retouch import GROUND_MARK, shade_to_mark
    svg = shade_to_mark(svg)
    out = []
    for cx in (24, 1000):
        out.append(el("circle", cx=cx, cy=616, r=110, fill="none", stroke=GOLD, stroke_width=2, opacity=0.7))
        out.append(el("circle", cx=cx, cy=616, r=96, fill="none", stroke=GOLD_DARK, stroke_width=1))
        out.append(el("path", d=star_path(cx, 616, 80, 40, 12), fill="url(#gd)", opacity=0.9))
        out.append(el("circle", cx=cx, cy=616, r=26, fill="#0b2740", stroke=GOLD, stroke_width=2))
    vine = "M150,500" + "".join(f"Q{x + 32},{474 if i % 2 == 0 else 526} {x + 64},500" for i, x in enumerate(range(150, 874, 64)))
    out.append(el("path", d=vine, fill="none", stroke=GOLD, stroke_width=2.5))
    out.append(el("path", d="".join(star_path(x, 500, 15, 6.5) for x in range(150, 875, 64)), fill=GOLD_LIGHT))
    out.append(el("path", d="".join(f"M{x},500m-4,0a4,4 0 1,0 8,0a4,4 0 1,0 -8,0" for x in range(150, 875, 64)), fill=TEAL))
    return layer(svg, "ornament_foot", "".join(out), before=GROUND_MARK)


RETOUCHED.update({"ill_tilework": tilework, "ill_ornament_panel": ornament_panel})


def kufa_gate(svg):
    spots = [[(150, 462, 28), (330, 458, 26), (700, 460, 27), (880, 464, 29)],
             [(240, 520, 60), (610, 510, 54), (790, 526, 64)],
             [(130, 590, 102), (400, 584, 96), (880, 594, 106)]]
    svg = shift(svg, ['<circle cx="820" cy="110" r="70" fill="url(#mg)"/>',
                      '<path fill="#f6dc8a" d="M820,78a34,34 0 1,0 0,68a40,40 0 0,1 0,-68Z"/>'], -660, -10, "moon")
    return _night_court(svg, "gate_forecourt", 440, spots, streaks=((512, 130),))


def muslim_shrine(svg):
    spots = [[(120, 470, 26), (260, 474, 28), (560, 470, 25), (700, 476, 28), (900, 472, 26)],
             [(200, 526, 58), (450, 518, 54), (640, 530, 62), (850, 522, 56)],
             [(330, 592, 102), (720, 588, 98)]]
    svg = shift(svg, ['<circle cx="860" cy="90" r="45.6" fill="url(#wglow)" fill-opacity="0.5"/>',
                      '<path fill="#fbf1cf" d="M862.35,66.12A24,24 0 1,0 880,103.27A20.6,20.6 0 1,1 862.35,66.12Z"/>'],
                -700, 10, "moon")
    return _night_court(svg, "muslim_court", 450, spots, light_x=458, streaks=((458, 100), (583, 26)))


RETOUCHED.update({"ill_kufa_gate": kufa_gate, "ill_muslim_shrine": muslim_shrine})


def lanterns(svg):
    """The hall of lanterns: its polished floor gives back the lanterns and the lit door, and pilgrims
    walk toward the door."""
    svg = strip_band(svg)
    from retouch import reflection
    defs, floor = [], []
    for i, (x, w) in enumerate(((512, 110), (160, 22), (330, 18), (440, 14), (584, 14), (694, 18), (864, 22))):
        d, streak = reflection(x, 441, w, 200 if i == 0 else 150, f"ln{i}", opacity=0.4 if i == 0 else 0.25)
        defs += d
        floor.append(streak)
    spots = [[(300, 470, 30), (430, 466, 27), (600, 468, 28), (740, 474, 32)],
             [(180, 530, 64), (400, 520, 58), (660, 526, 62), (860, 536, 68)],
             [(290, 596, 104), (744, 600, 108)]]
    people = "".join(mixed_crowd(row, seed) for seed, row in enumerate(spots))
    return layer(svg, "lantern_floor", "".join(floor) + people, defs)


def kumayl(svg):
    """The tomb of Kumayl beside the road: the near side of the road, its sand with low desert plants, and
    pilgrims crossing toward the tomb."""
    svg = strip_band(svg)
    svg = shift(svg, ['<circle cx="880" cy="120" r="46" fill="#fff4d0"/>',
                      '<circle cx="880" cy="120" r="110" fill="url(#wglow)"/>'], -730, -10, "moon")
    defs = [linear("km_near", [(0, "#9a7a50", 0), (1, "#6a5232", 0.6)])]
    out = [el("rect", x=0, y=540, width=1024, height=100, fill="url(#km_near)")]
    shrubs = "".join(f"M{x},{y}q-8,-14 -2,-22m2,22q0,-18 8,-26m-8,26q8,-12 16,-14" for x, y in
                     ((90, 600), (220, 584), (380, 612), (700, 598), (860, 580), (960, 610), (150, 560), (560, 620)))
    out.append(el("path", d=shrubs, fill="none", stroke="#5a6a32", stroke_width=2.2, stroke_linecap="round"))
    out.append(el("path", d="".join(f"M{x},{y}q10,-5 20,0" for x, y in ((300, 570), (640, 560), (800, 620), (460, 596))),
                  fill="none", stroke="#6a5232", stroke_width=1.6, opacity=0.7))
    people = crowd([("man", 470, 590, 92, {}), ("woman", 522, 596, 86, {}), ("woman", 560, 602, 62, {"fill": "#1c1a22", "edge": "#4a4658"}),
                    ("turban", 600, 470, 34, {}), ("man", 636, 476, 36, {"robe": "#4a3626"})], light_x=800)
    return layer(svg, "kumayl_foreground", "".join(out) + people, defs)


RETOUCHED.update({"ill_lanterns": lanterns, "ill_kumayl": kumayl})


def road(svg):
    """The road to Kufa: pilgrims walk along both sides of it toward the dome on the horizon, one of them
    with a green banner, as they do on foot from city to city."""
    svg = strip_band(svg)

    def beside(feet, v):
        half = 12 + (feet - 330) * 0.955
        side = -1 if v < 0.5 else 1
        return 512 + side * (half + 8 + (v % 0.5) * 60)

    spots = _scatter(3, 30, (340, 616), beside, lambda feet: (feet - 326) * 0.4)
    people = mixed_crowd(spots, 1)
    bx, bf = beside(560, 0.9), 560
    h = (bf - 326) * 0.4
    banner = (el("rect", x=n(bx + h * 0.14), y=n(bf - h * 1.7), width=2.5, height=n(h * 1.2), fill="#3a2a1a")
              + el("path", d=f"M{n(bx + h * 0.14 + 2)},{n(bf - h * 1.7)}h{n(h * 0.5)}l{n(-h * 0.12)},{n(h * 0.16)}"
                             f"l{n(h * 0.12)},{n(h * 0.16)}h{n(-h * 0.5)}Z", fill="#1f7a4a"))
    return layer(svg, "road_walkers", people + banner + crowd([("man", bx, bf, h, {"robe": "#2a2a2a"})]))


RETOUCHED["ill_road"] = road


def desert_dawn(svg):
    """The caravan at dawn: its walkers drawn as robed silhouettes like the camels they lead, and the near
    dunes rippled by the wind, with low plants."""
    from retouch import GROUND_MARK, shade_to_mark
    walkers = re.findall(r'<path fill="#1a1210" d="M([\d.]+),([\d.]+) m-3\.5,0 a3\.5,3\.5[^"]*"/>', svg)
    svg = strip(svg, r'<path fill="#1a1210" d="M[\d.]+,[\d.]+ m-3\.5,0 a3\.5,3\.5[^"]*"/>\n?',
                r'<path stroke="#1a1210" stroke-width="1\.3" d="[^"]*"/>\n?')
    svg = shade_to_mark(svg)
    dark = "#1a1210"
    figures = []
    for i, (x, y) in enumerate(walkers):
        x, top = float(x), float(y) - 3.5
        kind = "woman" if i % 3 == 1 else "man"
        colours = {"fill": dark, "edge": "#3a2a24"} if kind == "woman" else {"robe": dark, "under": dark, "cloth": "#2a1e1a",
                                                                            "band": dark, "edge": "#3a2a24"}
        figures.append(pilgrim(kind, x, top, 33, **colours))
    ripples = "".join(f"M{x},{y}q40,-10 80,0t80,0" for x, y in ((60, 470), (300, 500), (620, 480), (820, 520), (120, 560),
                                                                 (460, 580), (760, 600), (240, 612)))
    ground = [el("path", d=ripples, fill="none", stroke="#c8905a", stroke_width=1.6, opacity=0.45)]
    shrubs = "".join(f"M{x},{y}q-6,-12 -1,-18m1,18q0,-14 6,-20m-6,20q6,-10 12,-11" for x, y in
                     ((140, 600), (380, 548), (700, 590), (900, 560), (560, 612)))
    ground.append(el("path", d=shrubs, fill="none", stroke="#4a3a26", stroke_width=2, stroke_linecap="round"))
    if figures:  # once redrawn, the walkers are no longer found, and their layer stays as it is
        svg = layer(svg, "dawn_walkers", "".join(figures), before='<path fill="#1a1210" transform="translate(520,392.5)')
    return layer(svg, "dawn_dunes", "".join(ground), before=GROUND_MARK)


RETOUCHED["ill_desert_dawn"] = desert_dawn


def seminary(svg):
    """The seminary's court: its three students drawn as scholars in cloak and turban, seen from behind.
    The shadowed floor at the foot stays as it is, a calm ground for the caption set over it."""
    svg = strip(svg, *_blob_patterns("#1a1410"))
    people = crowd([("turban", 300, 380, 50, {}), ("turban", 330, 380, 49, {"robe": "#3a2f26"}),
                    ("turban", 700, 380, 51, {"robe": "#2a2a30", "edge": "#5a5a66"})], light_x=512)
    return layer(svg, "seminary_students", people, before='<rect x="0" y="440" width="1024" height="200" fill="url(#band)"/>')


RETOUCHED["ill_seminary"] = seminary


def mirror_vault(svg):
    """The mirrored vault, seen looking up: its mosaic runs to the frame on every side, without the shade
    that darkened its foot."""
    from retouch import SHADE
    return svg.replace(SHADE, "")


def pool_courtyard(svg):
    """The court with its octagonal pool: the dome and the cypresses given back by the water's edge, and
    pilgrims walking round the pool."""
    from retouch import GROUND_MARK, shade_to_mark
    svg = shade_to_mark(svg)
    spots = [[(200, 352, 26), (262, 348, 24), (760, 350, 25), (940, 356, 28)],
             [(130, 430, 66), (240, 452, 72), (830, 440, 68)],
             [(330, 592, 106), (700, 600, 112), (780, 588, 98)]]
    people = "".join(mixed_crowd(row, seed) for seed, row in enumerate(spots))
    return layer(svg, "pool_walkers", people, before=GROUND_MARK)


RETOUCHED.update({"ill_mirror_vault": mirror_vault, "ill_pool_courtyard": pool_courtyard})


def palm_grove(svg):
    """The grove by the water at dusk: the water runs on to the frame, without the shade over its foot."""
    from retouch import SHADE
    return svg.replace(SHADE, "")


def euphrates(svg):
    """The river at sunset: the sun's path on the water runs down to the near shore, reeds stand along the
    two banks, and the banks catch a last light along their edges."""
    svg = strip_band(svg)
    glitter = "".join(f"M{n(512 - w / 2)},{n(y)}h{n(w)}" for y, w in
                      ((452, 60), (468, 74), (486, 88), (506, 104), (528, 120), (552, 138), (578, 158), (606, 180)))
    out = [el("path", d=glitter, stroke="#ffe2a0", stroke_width=2.4, opacity=0.45, stroke_linecap="round")]
    # The banks' slopes in the last light: lighter at their tops, back to shadow toward the viewer.
    out.append(el("path", d="M0,400C120,392 220,420 300,460L300,640H0ZM1024,380C900,380 820,410 760,450L760,640H1024Z",
                  fill="url(#eu_slope)"))
    out.append(el("path", d="M0,400C120,392 220,420 300,460M1024,380C900,380 820,410 760,450", fill="none", stroke="#4a5a50",
                  stroke_width=2.5, opacity=0.8))
    reeds = []
    for x0, y0, x1, y1, count in ((20, 402, 296, 458, 22), (1004, 381, 764, 449, 20)):
        for i in range(count):
            t = (i + 0.5) / count
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t * t
            h = 22 + (i * 7) % 18
            lean = ((i * 5) % 7 - 3) * 1.5
            reeds.append(f"M{n(x)},{n(y + 2)}q{n(lean * 0.3)},{n(-h * 0.5)} {n(lean)},{n(-h)}")
    out.append(el("path", d="".join(reeds), fill="none", stroke="#0e1a1c", stroke_width=2, stroke_linecap="round"))
    out.append(el("path", d="".join(f"M{n(x)},{n(y)}m-2,0a2,4 0 1,0 4,0a2,4 0 1,0 -4,0" for x, y in
                                  ((60, 384), (140, 392), (230, 410), (820, 388), (900, 368), (960, 364))), fill="#3a2a1a"))
    defs = [linear("eu_slope", [(0, "#3a4c44", 0.85), (0.45, "#1e2c2a", 0.5), (1, "#0e1a1c", 0)]).replace(
        'x1="0" y1="0" x2="0" y2="1"', 'gradientUnits="userSpaceOnUse" x1="0" y1="380" x2="0" y2="640"')]
    return layer(svg, "river_banks", "".join(out), defs)


RETOUCHED.update({"ill_palm_grove": palm_grove, "ill_euphrates": euphrates})
