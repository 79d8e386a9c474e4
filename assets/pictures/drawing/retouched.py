"""Recipes that retouch hand-drawn pictures: each takes the picture's SVG text and returns it retouched."""

import math
import re

from art import *
from retouch import BLOB_FIGURES, layer, lower_towers, mixed_crowd, perspective_star, strip, strip_band


RETOUCHED = {}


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
    # The two minarets come down below the section's plates.
    svg = lower_towers(svg, '<path fill="url(#dg)" d="M273,160.4h34v309.6h-34Z"/>', '<path fill="url(#dt)" d="M717,268.8',
                       470, 18.5, 140, "iwan_minarets")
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


def gate(svg):
    spots = [
        [(140, 492, 28), (330, 488, 26), (700, 490, 27), (880, 494, 29)],
        [(230, 540, 60), (600, 532, 54), (780, 546, 64)],
        [(120, 592, 104), (420, 586, 96), (900, 594, 108)],
    ]
    return _night_court(svg, "gate_court", 470, spots, streaks=((512, 90),))


RETOUCHED.update({"ill_golden_iwan": golden_iwan, "ill_gate": gate})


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
    svg = lower_towers(svg, '<path fill="url(#wal)" d="M813,129.8h14v102.2h-14Z"/>', '<path fill="#d4a537" d="M813,165.5h14',
                       232, 82.9, 146, "kufa_minaret")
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
    svg = lower_towers(svg, '<path fill="url(#wal)" d="M688,164.4h24v165.6h-24Z"/>', '<path fill="url(#blu)" d="M688,222.4h24',
                       330, 88.5, 150, "sahla_minaret")
    spots = [[(300, 470, 30), (420, 464, 26), (640, 468, 28), (760, 474, 32)],
             [(180, 506, 62), (470, 496, 56), (600, 512, 64), (880, 520, 70)],
             [(340, 584, 104), (704, 592, 110)]]
    return _forecourt(svg, "sahla_court", 450, 480, spots, "#8a6a50", "#3a2a1e", "#2a1e14", light_x=480)


RETOUCHED.update({"ill_sahla": sahla})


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


RETOUCHED.update({"ill_ornament_panel": ornament_panel})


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


def seminary(svg):
    """The seminary's court: its three students drawn as scholars in cloak and turban, seen from behind.
    The shadowed floor at the foot stays as it is, a calm ground for the caption set over it."""
    svg = strip(svg, *_blob_patterns("#1a1410"))
    people = crowd([("turban", 300, 380, 50, {}), ("turban", 330, 380, 49, {"robe": "#3a2f26"}),
                    ("turban", 700, 380, 51, {"robe": "#2a2a30", "edge": "#5a5a66"})], light_x=512)
    return layer(svg, "seminary_students", people, before='<rect x="0" y="440" width="1024" height="200" fill="url(#band)"/>')


RETOUCHED["ill_seminary"] = seminary

