"""The help page and the map of the road: two pages on which the guide sets its own words over the picture,
so each keeps flat plates where the words stand (their rectangles are listed in docs/style.md)."""

from art import *

# The help page's plates, as (x, y, width, height): the title, one plate under each of the three cards
# (right to left: the next page, the previous page, a tap), and the wide ribbon at the foot.
HELP_TITLE = (352, 38, 320, 56)
HELP_CARDS = [(690, 122, 280, 344), (372, 122, 280, 344), (54, 122, 280, 344)]
HELP_CARD_PLATES = [(x + 14, y + 250, w - 28, 80) for x, y, w, h in HELP_CARDS]
HELP_RIBBON = (150, 500, 660, 64)


def lattice_pattern(id_, step, colour, opacity):
    """A quiet field of small eight-pointed stars, one tile repeated (cheaper than drawing every star)."""
    h = step / 2
    stars = star_path(0, 0, step * 0.22, step * 0.1) + star_path(h, h, step * 0.22, step * 0.1) + star_path(
        step, 0, step * 0.22, step * 0.1) + star_path(0, step, step * 0.22, step * 0.1) + star_path(step, step, step * 0.22, step * 0.1)
    return (f'<pattern id="{id_}" width="{n(step)}" height="{n(step)}" patternUnits="userSpaceOnUse">'
            + el("path", d=stars, fill=colour, opacity=opacity) + "</pattern>")


def _card(x, y, w, h):
    return (
        el("rect", x=x, y=y, width=w, height=h, rx=18, fill="#0b2631", stroke=TEAL, stroke_width=2)
        + el("rect", x=x + 6, y=y + 6, width=w - 12, height=h - 12, rx=13, fill="none", stroke=GOLD_DARK,
             stroke_width=1, opacity=0.7)
    )


def _pages(cx, cy, direction):
    """Two leaves of the guide, the one in view sliding out toward `direction` (-1 left, +1 right) and the
    next one following it in."""
    d = direction
    out = []
    for dx, shade in ((-d * 48, "#d9c9a3"), (d * 28, IVORY)):
        x = cx + dx - 36
        out.append(el("rect", x=n(x), y=n(cy - 46), width=72, height=92, rx=4, fill=shade, stroke=GOLD_DARK,
                      stroke_width=1.5))
        lines = "".join(f"M{n(x + 12)},{n(cy - 30 + i * 12)}h48" for i in range(6))
        out.append(el("path", d=lines, stroke=GOLD_DARK, stroke_width=1.4, opacity=0.5))
        out.append(el("path", d=star_path(x + 36, cy - 36, 5, 2.2), fill=GOLD))
    return "".join(out)


def _arrow(cx, cy, direction, length=150):
    """A broad gold arrow; direction -1 points left, +1 right."""
    d = direction
    tip = cx + d * length / 2
    tail = cx - d * length / 2
    return poly([(tail, cy - 9), (tip - d * 34, cy - 9), (tip - d * 34, cy - 24), (tip, cy), (tip - d * 34, cy + 24),
                 (tip - d * 34, cy + 9), (tail, cy + 9)], fill="url(#gold_v)", stroke=GOLD_DARK, stroke_width=1.5,
                stroke_linejoin="round")


def _trail(x, y, direction):
    """Three fading strokes behind a moving finger."""
    d = direction
    return "".join(
        el("path", d=f"M{n(x - d * (14 + i * 4))},{n(y + 6 + i * 12)}h{n(-d * (46 - i * 10))}", stroke=TEAL_LIGHT,
           stroke_width=5, stroke_linecap="round", opacity=n(0.6 - i * 0.15))
        for i in range(3)
    )


def help_gestures():
    defs = COMMON_DEFS + [
        radial("hbg", [(0, "#123c4f"), (0.7, "#0a2330"), (1, "#06131a")], cy=0.45, r=0.8),
        lattice_pattern("lattice", 48, TEAL, 0.16),
    ]
    body = [el("rect", width=1024, height=640, fill="url(#hbg)"), el("rect", width=1024, height=640, fill="url(#lattice)")]
    body.append(cartouche(*HELP_TITLE))
    for x, y, w, h in HELP_CARDS:
        body.append(_card(x, y, w, h))
    (ax, ay, aw, _), (bx, by, bw, _), (cx_, cy_, cw, _) = HELP_CARDS
    # Onward: the finger draws toward the left and the book's page turns the same way.
    body.append(_pages(ax + aw / 2, ay + 148, -1))
    body.append(_arrow(ax + aw / 2, ay + 50, -1))
    body.append(_trail(ax + aw / 2 + 62, ay + 150, -1))
    body.append(hand(ax + aw / 2 + 56, ay + 142, 0.62, tilt=-10))
    # Back: the mirror of it.
    body.append(_pages(bx + bw / 2, by + 148, 1))
    body.append(_arrow(bx + bw / 2, by + 50, 1))
    body.append(_trail(bx + bw / 2 - 62, by + 150, 1))
    body.append(hand(bx + bw / 2 - 56, by + 142, 0.62, mirror=True, tilt=10))
    # A tap: a gold pill with rings spreading from the fingertip.
    px, py = cx_ + cw / 2, cy_ + 100
    body.append(el("rect", x=n(px - 80), y=n(py - 24), width=160, height=48, rx=24, fill=GOLD_DARK))
    body.append(el("rect", x=n(px - 77), y=n(py - 21), width=154, height=42, rx=21, fill="url(#gold_v)"))
    body.append(el("rect", x=n(px - 66), y=n(py - 12), width=132, height=24, rx=12, fill="none", stroke=GOLD_LIGHT,
                   stroke_width=1.2, opacity=0.8))
    for r, o in ((20, 0.9), (36, 0.55), (54, 0.3)):
        body.append(el("circle", cx=n(px), cy=n(py), r=r, fill="none", stroke="#8fe0dc", stroke_width=3.5, opacity=o))
    body.append(hand(px, py, 0.72))
    for plate_rect in HELP_CARD_PLATES:
        body.append(plate(*plate_rect))
    # The foot: the ribbon; the page sets the home control's own emblem at its right end, where a Persian
    # line begins (centre 862, 532).
    body.append(plate(*HELP_RIBBON))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


# --- The road ---------------------------------------------------------------------------------------------
# (name, centre of its medallion, radius, name plate (x, y, w, h)); the plates stand beside their places.
ROAD_PLACES = [
    ("shrine", (236, 452), 46, (162, 512, 150, 40)),
    ("cemetery", (120, 300), 36, (58, 350, 124, 40)),
    ("hannana", (372, 398), 30, (318, 440, 124, 40)),
    ("kumayl", (500, 330), 28, (448, 370, 124, 40)),
    ("kufa_mosque", (704, 236), 46, (612, 296, 150, 40)),
    ("sahla", (580, 128), 32, (406, 108, 130, 40)),
    ("muslim", (790, 330), 26, (740, 370, 124, 40)),
]
ROAD_TITLE = (352, 30, 320, 54)
ROAD_RIVER_PLATE = (862, 470, 112, 38)


def _medallion(cx, cy, r, icon):
    return (
        el("circle", cx=cx, cy=cy, r=r + 5, fill=GOLD_DARK)
        + el("circle", cx=cx, cy=cy, r=r + 3, fill="url(#gold_v)")
        + el("circle", cx=cx, cy=cy, r=r, fill="#123c4f")
        + el("circle", cx=cx, cy=cy, r=r - 4, fill="none", stroke=GOLD_LIGHT, stroke_width=0.8, opacity=0.6)
        + icon
    )


def _dome_icon(cx, cy, r, dome, minarets=0, wall="#e6d3a8"):
    s = r / 46
    base_y = cy + 22 * s
    out = [el("rect", x=n(cx - 26 * s), y=n(cy - 2 * s), width=n(52 * s), height=n(24 * s), fill=wall)]
    out.append(el("path", d=f"M{n(cx - 18 * s)},{n(cy - 2 * s)}C{n(cx - 18 * s)},{n(cy - 22 * s)} {n(cx - 6 * s)},"
                  f"{n(cy - 28 * s)} {n(cx)},{n(cy - 34 * s)}C{n(cx + 6 * s)},{n(cy - 28 * s)} {n(cx + 18 * s)},"
                  f"{n(cy - 22 * s)} {n(cx + 18 * s)},{n(cy - 2 * s)}Z", fill=dome))
    out.append(el("path", d=f"M{n(cx)},{n(cy - 34 * s)}v{n(-7 * s)}", stroke=GOLD_LIGHT, stroke_width=n(max(1, 1.6 * s))))
    out.append(el("path", d=f"M{n(cx - 6 * s)},{n(base_y)}v{n(-12 * s)}a{n(6 * s)},{n(6 * s)} 0 0 1 {n(12 * s)},0v{n(12 * s)}Z",
                  fill="#3a2a1a"))
    for i in range(minarets):
        mx = cx + (-1 if i == 0 else 1) * 32 * s
        out.append(el("rect", x=n(mx - 3 * s), y=n(cy - 30 * s), width=n(6 * s), height=n(52 * s), fill=GOLD_LIGHT))
        out.append(el("path", d=f"M{n(mx - 3 * s)},{n(cy - 30 * s)}L{n(mx)},{n(cy - 38 * s)}L{n(mx + 3 * s)},{n(cy - 30 * s)}Z",
                      fill=GOLD))
    return "".join(out)


def _graves_icon(cx, cy, r):
    s = r / 36
    out = []
    for i, (dx, dy) in enumerate([(-16, 8), (0, 4), (16, 8), (-8, 18), (8, 18), (-20, 20), (20, 20)]):
        out.append(el("rect", x=n(cx + (dx - 4) * s), y=n(cy + (dy - 8) * s), width=n(8 * s), height=n(10 * s),
                      rx=n(4 * s), fill="#e6d3a8"))
    out.append(_dome_icon(cx, cy - 10 * s, r * 0.5, TEAL_LIGHT))
    return "".join(out)


def _river(x_shift=0):
    """The river as a winding band down the right side of the map."""
    pts_ = [(905, 17), (880, 90), (920, 170), (884, 250), (930, 330), (892, 410), (936, 500), (900, 623)]
    d = f"M{n(pts_[0][0] + x_shift)},{n(pts_[0][1])}"
    for (x0, y0), (x1, y1) in zip(pts_, pts_[1:]):
        my = (y0 + y1) / 2
        d += f"C{n(x0 + x_shift)},{n(my)} {n(x1 + x_shift)},{n(my)} {n(x1 + x_shift)},{n(y1)}"
    return d


def route_map():
    defs = COMMON_DEFS + [
        radial("land", [(0, "#e2c994"), (0.75, "#d3b57a"), (1, "#b8965a")], cy=0.5, r=0.75),
        linear("riv", [(0, "#2e8fb0"), (1, "#1a6a8a")]),
    ]
    body = [el("rect", width=1024, height=640, fill="url(#land)")]
    # The desert: sparse dune strokes; the farmland along the river: rows of green.
    dunes = "".join(
        f"M{n(x)},{n(y)}q{n(14)},-8 28,0"
        for x, y in [(90, 180), (160, 220), (260, 170), (300, 260), (150, 420), (420, 210), (380, 520), (520, 480),
                     (560, 560), (640, 450), (100, 560), (250, 600), (460, 600), (300, 120), (190, 120), (470, 140)]
    )
    body.append(el("path", d=dunes, fill="none", stroke="#b8975a", stroke_width=2, stroke_linecap="round", opacity=0.7))
    body.append(el("path", d=_river(-70) + "L1010,623L1010,17Z", fill="#b9c98a", opacity=0.85))
    # The old sea to the south-west of the city, long dry: a pale basin with reeds.
    body.append(el("path", d="M17,470C70,450 120,500 110,560C104,600 60,623 17,623Z", fill="#b9cdb8", opacity=0.8))
    body.append(el("path", d="M40,520v-12M48,540v-14M62,590v-12M30,575v-10M80,560v-12", stroke="#6f8a5a",
                   stroke_width=2, stroke_linecap="round"))
    # Houses of the two towns around their great buildings.
    houses = "".join(
        el("rect", x=n(x), y=n(y), width=9, height=7, fill="#c7a66a", stroke="#8a6a3a", stroke_width=0.8)
        for x, y in [(176, 420), (186, 486), (290, 470), (296, 432), (270, 500), (200, 500), (160, 452), (300, 500),
                     (650, 196), (640, 262), (760, 200), (752, 270), (668, 290), (740, 180), (630, 230), (772, 236)]
    )
    body.append(houses)
    palms = "".join(
        f"M{n(x)},{n(y)}v-10m0,0l-6,3m6,-3l6,3m-6,-3l-4,-5m4,5l4,-5"
        for x, y in [(830, 80), (815, 160), (850, 210), (820, 300), (862, 360), (830, 440), (870, 560), (800, 520),
                     (990, 120), (995, 260), (985, 420), (990, 580)]
    )
    body.append(el("path", d=palms, fill="none", stroke="#4f7a3a", stroke_width=2.2, stroke_linecap="round"))
    body.append(el("path", d=_river(), fill="none", stroke="#1a6a8a", stroke_width=30, stroke_linecap="round"))
    body.append(el("path", d=_river(), fill="none", stroke="url(#riv)", stroke_width=24, stroke_linecap="round"))
    body.append(el("path", d=_river(), fill="none", stroke="#8fd0e0", stroke_width=2, stroke_dasharray="14 22",
                   opacity=0.7))
    # The road: from the shrine by the Hannana Mosque and the companion's tomb to the mosque of Kufa,
    # with a branch to the Sahla Mosque and one to the cemetery.
    (sx, sy), (kx, ky) = ROAD_PLACES[0][1], ROAD_PLACES[4][1]
    road = (f"M{sx},{sy}C{sx + 60},{sy - 30} 330,410 372,398C420,384 450,350 500,330C570,300 640,270 {kx},{ky}"
            f"L790,330")
    branches = f"M{kx},{ky}C660,190 620,150 580,128M{sx},{sy}C190,400 140,350 120,300"
    for d, w in ((road, 14), (branches, 10)):
        body.append(el("path", d=d, fill="none", stroke="#7a5a32", stroke_width=w, stroke_linecap="round",
                       stroke_linejoin="round"))
        body.append(el("path", d=d, fill="none", stroke="#f3e4c0", stroke_width=w - 5, stroke_linecap="round",
                       stroke_linejoin="round"))
        body.append(el("path", d=d, fill="none", stroke="#a5824e", stroke_width=1.5, stroke_dasharray="6 8"))
    icons = {
        "shrine": lambda c, r: _dome_icon(*c, r, "url(#gold_v)", minarets=2),
        "cemetery": lambda c, r: _graves_icon(*c, r),
        "hannana": lambda c, r: _dome_icon(*c, r, TEAL_LIGHT, minarets=1),
        "kumayl": lambda c, r: _dome_icon(*c, r, "#5fb0a0"),
        "kufa_mosque": lambda c, r: _dome_icon(*c, r, "#2f9a5a", minarets=1),
        "sahla": lambda c, r: _dome_icon(*c, r, "#3f6fc0", minarets=1),
        "muslim": lambda c, r: _dome_icon(*c, r, "url(#gold_v)"),
    }
    for name, centre, r, rect in ROAD_PLACES:
        body.append(_medallion(*centre, r, icons[name](centre, r)))
        body.append(plate(*rect))
    body.append(plate(*ROAD_RIVER_PLATE))
    # The compass: north up, on the open desert at the foot of the map.
    cx, cy = 640, 560
    body.append(el("circle", cx=cx, cy=cy, r=38, fill="none", stroke=GOLD_DARK, stroke_width=2))
    body.append(el("circle", cx=cx, cy=cy, r=32, fill="none", stroke=GOLD_DARK, stroke_width=0.8))
    body.append(el("path", d=star_path(cx, cy, 44, 8, 4), fill="url(#gold_v)", stroke=GOLD_DARK, stroke_width=1))
    body.append(el("path", d=star_path(cx, cy, 26, 6, 4, 0.5), fill=TEAL, stroke=TEAL_DARK, stroke_width=0.8))
    body.append(el("circle", cx=cx, cy=cy, r=4, fill=IVORY, stroke=GOLD_DARK))
    body.append(poly([(cx, cy - 58), (cx - 6, cy - 48), (cx + 6, cy - 48)], fill=CRIMSON))
    body.append(cartouche(*ROAD_TITLE))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))
