"""Views of Kufa and the road to it: the house of the Imam, the court of Hani's tomb, the river, the
Hannana mosque, the tomb of Kumayl and the palm grove.

The top right (the section's plates) stays on plain sky or wall and the middle of the foot (the row of
marks) on calm ground or water; people stand only where the page is about them, few and to scale."""

import random

from art import *
import places


def _ground(defs, id_, y0, far, near):
    defs.append(linear(id_, [(0, far), (1, near)]))
    return el("rect", x=0, y=n(y0), width=1024, height=n(640 - y0), fill=f"url(#{id_})")


def _walker(kind, x, feet, h, light=1, **colours):
    return crowd([(kind, x, feet, h, colours)], light_x=x - light)


def imam_house():
    """The house of the Imam in Kufa: a plain court of mud brick under a night sky, the well with its low
    round curb and its wooden frame, water jars standing on a reed mat by the wall, and two pilgrims."""
    defs = COMMON_DEFS[:]
    d, sky = places.sky("ih_sky", [(0, "#0c1c30"), (0.7, "#1f3a5a"), (1, "#3a5a78")], 200)
    defs += d
    body = [sky, places.night_stars(3, 40, 180, keep_clear=((660, 0, 1024, 140),)), places.crescent(140, 84, 18)]
    # The far wall of the court, low and plain, with its door and two small windows.
    defs.append(linear("ih_wall", [(0, "#b08a62"), (1, "#8c6a48")]))
    body.append(el("rect", x=0, y=196, width=1024, height=190, fill="url(#ih_wall)"))
    body.append(el("path", d="M0,196H1024v6H0Z", fill="#7a5a3c"))
    body.append(el("path", d=places.arch(512, 386, 70, 120, 310), fill="#2e1e12"))
    body.append(el("path", d="M250,268h30v34h-30ZM744,268h30v34h-30Z", fill="#2e1e12"))
    # The side walls, receding.
    body.append(el("path", d="M0,196L120,226V410L0,470Z", fill="#7e5e40"))
    body.append(el("path", d="M1024,196L904,226V410L1024,470Z", fill="#7e5e40"))
    # The court's floor of trodden earth, with brick paving near the well.
    body.append(_ground(defs, "ih_floor", 386, "#a88660", "#6e5238"))
    body.append(el("path", d="M120,410L0,470V386H120ZM904,410L1024,470V386H904Z", fill="#9a7a56"))
    # The well: a round curb of brick, two posts and the beam with its rope and bucket.
    cx, cy = 420, 470
    body.append(el("ellipse", cx=cx, cy=cy, rx=66, ry=16, fill="#5a3e28"))
    body.append(el("path", d=f"M{cx - 66},{cy}V{cy - 30}A66,16 0 0,1 {cx + 66},{cy - 30}V{cy}A66,16 0 0,1 {cx - 66},{cy}Z",
                   fill="#8a6444"))
    body.append(el("ellipse", cx=cx, cy=cy - 30, rx=66, ry=16, fill="#a47a54"))
    body.append(el("ellipse", cx=cx, cy=cy - 30, rx=54, ry=11, fill="#1a120c"))
    body.append(el("path", d=f"M{cx - 58},{cy - 28}V{cy - 120}h8V{cy - 28}ZM{cx + 50},{cy - 28}V{cy - 120}h8V{cy - 28}Z",
                   fill="#4a3220"))
    body.append(el("rect", x=cx - 64, y=cy - 124, width=128, height=7, fill="#5a3e28"))
    body.append(el("path", d=f"M{cx},{cy - 117}V{cy - 70}", stroke="#2a1e12", stroke_width=1.5))
    body.append(el("path", d=f"M{cx - 9},{cy - 72}h18l-2,14h-14Z", fill="#4a3220"))
    # A reed mat by the right wall, and the jars standing on it (each about a third of a man's height).
    body.append(el("path", d="M600,430H800L830,468H580Z", fill="#c9a86a"))
    body.append(el("path", d="".join(f"M{x},430L{x - 10},468" for x in range(610, 800, 12)), stroke="#a8884c",
                   stroke_width=1, fill="none"))
    for jx, h in ((640, 44), (690, 52), (740, 46)):
        jy = 452
        body.append(el("path", d=f"M{jx - 6},{jy - h}h12l-1,6C{jx + 18},{jy - h + 14} {jx + 20},{jy - 12} {jx + 8},{jy}"
                                 f"h-16C{jx - 20},{jy - 12} {jx - 18},{jy - h + 14} {jx - 5},{jy - h + 6}Z", fill="#b0643a"))
        body.append(el("path", d=f"M{jx + 4},{jy - h + 12}C{jx + 14},{jy - h + 20} {jx + 14},{jy - 14} {jx + 6},{jy - 4}",
                       stroke="#d98a5a", stroke_width=2.5, fill="none", stroke_linecap="round"))
    people = [("turban", 300, 520, 132, {}), ("woman", 850, 540, 140, {})]
    body.append(crowd(people, light_x=512))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def _tiled_shrine(defs, cx, base, w, h, dome_fill, prefix, dome_w=None, dome_h=None, minaret_x=None, joint="#3aa8a4"):
    """A shrine of brick faced with tiles: its portal of tilework with a pointed arch, a drum and a dome
    of `dome_fill`; a single minaret at `minaret_x` if one is given."""
    out = ""
    dome_w = dome_w or w * 0.62
    dome_h = dome_h or dome_w * 0.85
    defs.append(linear(f"{prefix}_wall", [(0, "#e2d0a8"), (1, "#bda47a")]))
    if minaret_x is not None:
        out += places.minaret(minaret_x, base, h * 2.7, w * 0.07, body=f"url(#{prefix}_wall)")
    out += el("rect", x=n(cx - w / 2), y=n(base - h), width=n(w), height=n(h), fill=f"url(#{prefix}_wall)")
    out += el("rect", x=n(cx - w / 2), y=n(base - h - 6), width=n(w), height=6, fill=TEAL_DARK)
    out += el("rect", x=n(cx - w / 2), y=n(base - h - 7), width=n(w), height=1.5, fill=GOLD)
    pw = w * 0.36
    out += places.tile_panel(cx - pw / 2, base - h * 0.95, pw, h * 0.95, 11, f"{prefix}_portal")
    out += el("path", d=places.arch(cx, base, pw * 0.66, h * 0.72, base - h * 0.42), fill="#e2d0a8")
    out += el("path", d=places.arch(cx, base, pw * 0.54, h * 0.66, base - h * 0.38), fill="#2a1e14")
    for side in (-1, 1):
        out += el("path", d=places.arch(cx + side * w * 0.33, base - h * 0.18, w * 0.12, h * 0.48, base - h * 0.44),
                  fill="#3a2a1c")
    top = base - h - 7
    out += places.drum(cx, top, dome_w * 0.78, dome_h * 0.22, windows=8)
    out += places.onion_dome(cx, top - dome_h * 0.22, dome_w, dome_h, dome_fill, tiles=(f"{prefix}_tiles", joint))
    out += places.finial(cx, top - dome_h * 1.22 + 2, dome_h * 0.22)
    return out


def pool_courtyard():
    """The court before the tomb of Hani: the tomb's turquoise dome over its portal, an arcade round the
    court, and a still pool before it that gives back the evening sky; no fountain stands in it."""
    defs = COMMON_DEFS + [linear("pc_dome", [(0, "#0c4f57"), (0.3, "#6fd0cc"), (0.55, TEAL), (1, "#083a40")], x2=1, y2=0)]
    d, sky = places.sky("pc_sky", [(0, "#0b1a2e"), (0.7, "#1c3a58"), (1, "#36607a")], 300)
    defs += d
    body = [sky, places.night_stars(13, 40, 180, keep_clear=((660, 0, 1024, 140),))]
    # The arcade round the court: pointed arches in a low wall of pale brick.
    defs.append(linear("pc_arcade", [(0, "#d8c49c"), (1, "#b49c74")]))
    body.append(el("rect", x=0, y=236, width=1024, height=90, fill="url(#pc_arcade)"))
    body.append(el("path", d="".join(places.arch(26 + i * 52, 320, 30, 60, 282) for i in range(20)), fill="#24404a"))
    body.append(el("rect", x=0, y=230, width=1024, height=6, fill=TEAL_DARK))
    body.append(_tiled_shrine(defs, 512, 330, 250, 120, "url(#pc_dome)", "pc"))
    # The court's paving, and the pool.
    body.append(_ground(defs, "pc_pave", 326, "#9a8e78", "#6a6050"))
    joints = "".join(f"M{n(512 + (x - 512) * 0.3)},326L{x},640" for x in range(-400, 1500, 120))
    body.append(el("path", d=joints, stroke="#5a5244", stroke_width=1, opacity=0.5, fill="none"))
    rim = "M300,380H724L820,500H204Z"
    water = "M312,386H712L800,494H224Z"
    body.append(el("path", d=rim, fill="#d8ccb0"))
    defs.append(linear("pc_water", [(0, "#2a5a70"), (1, "#0f2c3c")]))
    body.append(el("path", d=water, fill="url(#pc_water)"))
    body.append(places.ripples(392, 490, 5, opacity=0.2, x_range=(250, 760), count=24))
    people = [("man", 170, 560, 110, {}), ("woman", 860, 570, 116, {}), ("turban", 640, 372, 54, {})]
    body.append(crowd(people, light_x=512))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def euphrates():
    """The river at dusk: it narrows toward the horizon between sloping banks of reeds and palms, a boat
    with its boatman on the still water, and the palms given back by it."""
    defs = COMMON_DEFS[:]
    d, body = places.sky_and_glow("eu", [(0, "#1a2448"), (0.6, "#6a5078"), (0.9, "#d09070"), (1, "#f0c080")], 300,
                                  (430, 300, 160, "#ffe0a0", 0.6))
    defs += d
    horizon = 300
    # Far groves on the horizon, in clumps of unequal palms.
    rnd = random.Random(12)
    far = ""
    for clump in (60, 180, 250, 610, 700, 790, 930):
        for _ in range(rnd.randint(2, 4)):
            x = clump + rnd.uniform(-30, 30)
            far += places.palm(x, horizon + 3, rnd.uniform(26, 44), lean=rnd.uniform(-0.08, 0.08), seed=int(x),
                               trunk="#2a2030", leaf="#2a2838", leaf_light="#34304a")
    water_d, water = places.still_water(horizon, 640, "eu_water", "#b08a90", "#24344c")
    defs += water_d
    body.append(el("rect", x=0, y=horizon - 6, width=1024, height=12, fill="#3a3040"))
    body.append(water)
    body.append(far)
    # The river bends toward the viewer: each bank slopes down to a water's edge that curves as the river
    # does, and it widens as it comes near.
    left_edge = "C300,330 300,380 200,440S70,560 110,640"
    right_edge = "C640,330 600,390 690,450S880,560 860,640"
    left_bank = f"M0,300H380{left_edge}H0Z"
    right_bank = f"M1024,300H520{right_edge}H1024Z"
    defs.append(linear("eu_bank", [(0, "#6a5a48"), (0.35, "#4a4a34"), (1, "#2a2c1e")]))
    near_palms = (places.palm(130, 430, 210, lean=0.06, seed=4, trunk="#1c1a18", leaf="#1c2420", leaf_light="#2a3a30")
                  + places.palm(880, 440, 230, lean=-0.05, seed=9, trunk="#1c1a18", leaf="#1c2420", leaf_light="#2a3a30"))
    # The palms on the banks are given back by the water just below their feet.
    body.append(places.mirrored(near_palms, 436, "eu_refl", (0, 436, 1024, 204), "eu_fade", "#24344c", strength=1.0))
    # The sun's path on the water: broken strokes, widest where the water is near.
    gleam = ""
    for i in range(34):
        t = (i + 0.5) / 34
        y = 304 + 330 * t ** 1.5
        half = 8 + 70 * t
        x = 430 + rnd.uniform(-half, half)
        gleam += f"M{n(x)},{n(y)}h{n(6 + 30 * t * rnd.uniform(0.5, 1))}"
    body.append(el("path", d=gleam, stroke="#ffe8b0", stroke_width=1.6, opacity=0.55, fill="none", stroke_linecap="round"))
    body.append(places.ripples(306, 630, 9, colour="#ffe8c0", opacity=0.2, x_range=(320, 600), count=20))
    # The banks' wet slopes of mud along the water, then the banks themselves.
    body.append(el("path", d=f"M380,300{left_edge}M520,300{right_edge}", fill="none", stroke="#5a4a38", stroke_width=16))
    body.append(el("path", d=left_bank, fill="url(#eu_bank)"))
    body.append(el("path", d=right_bank, fill="url(#eu_bank)"))
    # Reeds along the water's edge, taller as they come near.
    reeds = ""
    for i in range(46):
        t = rnd.random()
        for x0, x1 in ((380, 150), (520, 760)):
            x = x0 + (x1 - x0) * t + rnd.uniform(-10, 10)
            y = 304 + 300 * t * t
            hh = 6 + 46 * t
            reeds += f"M{n(x)},{n(y)}q{n(rnd.uniform(-3, 3))},{n(-hh * 0.6)} {n(rnd.uniform(-7, 7))},{n(-hh)}"
    body.append(el("path", d=reeds, stroke="#4a4a30", stroke_width=1.6, fill="none", stroke_linecap="round"))
    body.append(near_palms)
    # The boat: a long narrow reed boat with the boatman standing at its stern with his pole.
    bx, by = 470, 392
    body.append(el("path", d=f"M{bx - 70},{by - 8}Q{bx},{by + 8} {bx + 74},{by - 10}L{bx + 60},{by}Q{bx},{by + 10} {bx - 58},{by}Z",
                   fill="#20160e"))
    body.append(el("path", d=f"M{bx - 56},{by + 2}Q{bx},{by + 12} {bx + 58},{by + 2}", stroke="#f6dc8a", stroke_width=1,
                   opacity=0.35, fill="none"))
    body.append(pilgrim("man", bx - 40, by - 52, 48, robe="#20160e", under="#3a2e24", cloth="#d8d0c0", light=1))
    body.append(el("path", d=f"M{bx - 32},{by - 40}L{bx - 6},{by + 16}", stroke="#2a1e12", stroke_width=1.8))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def hannana():
    """The Hannana mosque: its small dome of turquoise tiles over a tiled portal, its single minaret, and
    the paved forecourt where the road from the city arrives; palms beside it."""
    defs = COMMON_DEFS + [linear("hn_dome", [(0, "#0c4f57"), (0.3, "#6fd0cc"), (0.55, TEAL), (1, "#083a40")], x2=1, y2=0)]
    d, sky = places.sky("hn_sky", [(0, "#0a1830"), (0.7, "#1c3a5a"), (1, "#3a6080")], 420)
    defs += d
    body = [sky, places.night_stars(17, 50, 260, keep_clear=((660, 0, 1024, 140),))]
    body.append(places.palm(190, 420, 200, lean=-0.05, seed=2, trunk="#1a1410", leaf="#12241c", leaf_light="#1c3428"))
    body.append(places.palm(270, 420, 160, lean=0.04, seed=7, trunk="#1a1410", leaf="#12241c", leaf_light="#1c3428"))
    body.append(places.palm(840, 420, 190, lean=0.05, seed=5, trunk="#1a1410", leaf="#12241c", leaf_light="#1c3428"))
    body.append(_tiled_shrine(defs, 512, 420, 300, 130, "url(#hn_dome)", "hn", dome_w=150, dome_h=120, minaret_x=700))
    body.append(_ground(defs, "hn_pave", 420, "#9a8e78", "#5e5646"))
    joints = "".join(f"M{n(512 + (x - 512) * 0.3)},420L{x},640" for x in range(-400, 1500, 110))
    joints += "M0,440H1024M0,470H1024M0,512H1024"
    body.append(el("path", d=joints, stroke="#4e473a", stroke_width=1, opacity=0.5, fill="none"))
    people = [("man", 430, 470, 60, {}), ("woman", 470, 476, 58, {}), ("turban", 760, 520, 92, {})]
    body.append(crowd(people, light_x=512))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def kumayl():
    """The tomb of Kumayl: a round building on its low mound, an arcade of pointed arches all round it,
    and over it a high pale green dome on a tall drum; the road beside it and a few pilgrims."""
    defs = COMMON_DEFS + [linear("km_dome", [(0, "#2e6a4c"), (0.3, "#bfe6c8"), (0.55, "#7ab892"), (1, "#24543c")], x2=1, y2=0),
                          linear("km_drum", [(0, "#7a6a4c"), (0.3, "#e8dab8"), (0.6, "#cdb894"), (1, "#6a5a40")], x2=1, y2=0)]
    d, body = places.sky_and_glow("km", [(0, "#2a5a8a"), (0.7, "#8ab0c8"), (1, "#e0d0b0")], 400,
                                  (170, 120, 120, "#fff4d0", 0.5))
    defs += d
    body.append(el("circle", cx=170, cy=120, r=22, fill="#fff8e0", opacity=0.9))
    body.append(_ground(defs, "km_sand", 396, "#d8c09a", "#a88c64"))
    # The mound and the round building, seen a little from above: the arcade's arches narrow toward the sides.
    cx, base = 470, 410
    body.append(el("ellipse", cx=cx, cy=base + 6, rx=260, ry=26, fill="#c2a87e"))
    body.append(el("path", d=f"M{cx - 210},{base}V{base - 90}A210,22 0 0,1 {cx + 210},{base - 90}V{base}A210,24 0 0,1 {cx - 210},{base}Z",
                   fill="url(#km_drum)"))
    arches = ""
    import math
    for i in range(13):
        a = -math.pi / 2 + (i + 0.5) * math.pi / 13
        ax = cx + 210 * math.sin(a)
        w = 24 * math.cos(a)
        if w < 5:
            continue
        arches += places.arch(ax, base + 14 * math.cos(a) - 8, w, 62, base - 40)
    body.append(el("path", d=arches, fill="#2a2218"))
    body.append(el("path", d=f"M{cx - 210},{base - 90}A210,22 0 0,1 {cx + 210},{base - 90}", stroke=TEAL, stroke_width=7, fill="none"))
    # The tall drum and the high dome.
    body.append(places.drum(cx, base - 100, 170, 70, tile="url(#km_drum)", windows=10))
    body.append(places.onion_dome(cx, base - 170, 210, 190, "url(#km_dome)"))
    body.append(places.finial(cx, base - 358, 34))
    # The road to Kufa passing the tomb, and its far edge.
    body.append(el("path", d="M0,520L1024,470V540L0,610Z", fill="#3a3a3c"))
    body.append(el("path", d="M0,566L1024,506", stroke="#e8e0c8", stroke_width=3, stroke_dasharray="28 22", fill="none"))
    body.append(places.palm(800, 450, 170, lean=0.05, seed=3))
    body.append(places.palm(120, 460, 150, lean=-0.04, seed=6))
    people = [("woman", 330, 470, 56, {}), ("man", 372, 474, 60, {})]
    body.append(crowd(people, light_x=170))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def palm_grove():
    """The palm grove of Kufa at sunset: rows of date palms on the dry ground between the irrigation
    channels, each trunk rising from the earth; one channel runs across the foreground and gives back
    the palms that stand on its bank."""
    defs = COMMON_DEFS[:]
    d, body = places.sky_and_glow("pg", [(0, "#1a2a50"), (0.55, "#7a5a7a"), (0.85, "#e0906a"), (1, "#f6c880")], 360,
                                  (380, 340, 180, "#ffe0a0", 0.6))
    defs += d
    body.append(_ground(defs, "pg_earth", 356, "#5a4030", "#2e2018"))
    # The furrows of the grove's irrigation, running to the horizon, and the low green under the palms.
    furrows = "".join(f"M{n(380 + (x - 380) * 0.08)},358L{x},470" for x in range(-600, 1700, 70))
    body.append(el("path", d=furrows, stroke="#3a2a1e", stroke_width=1.4, fill="none", opacity=0.7))
    body.append(el("path", d="M0,372C120,366 240,376 380,370S700,366 1024,372V380H0Z", fill="#2e3a26"))
    body.append(el("path", d="M0,404C160,396 300,410 480,400S800,398 1024,406V414H0Z", fill="#26321f"))
    # Rows of palms from far to near: smaller, paler and closer together with distance.
    rows = [(370, 40, 40, "#3a2e3a", "#3a3a48"), (396, 70, 70, "#2a2228", "#283030"), (430, 120, 110, "#1c1814", "#1a2620")]
    for k, (ground, h, step, trunk, leaf) in enumerate(rows):
        rnd = random.Random(k)
        x = rnd.uniform(0, step)
        while x < 1040:
            if not (k == 2 and 600 < x < 1024 and False):
                body.append(places.palm(x, ground, h * rnd.uniform(0.85, 1.15), lean=rnd.uniform(-0.06, 0.06),
                                        seed=int(x) + k, trunk=trunk, leaf=leaf, leaf_light=leaf))
            x += step * rnd.uniform(0.8, 1.3)
    # The channel across the foreground, its near bank calm under the row of marks.
    water_top = 470
    body.append(el("path", d=f"M0,{water_top}H1024V536H0Z", fill="#2a3a50"))
    near = (places.palm(210, water_top, 260, lean=0.05, seed=31, trunk="#140e0a", leaf="#101a14", leaf_light="#18261e")
            + places.palm(820, water_top, 240, lean=-0.06, seed=37, trunk="#140e0a", leaf="#101a14", leaf_light="#18261e"))
    body.append(places.mirrored(near, water_top, "pg_refl", (0, water_top, 1024, 66), "pg_fade", "#2a3a50", strength=0.45))
    body.append(places.ripples(water_top + 4, 532, 2, colour="#ffd8a0", opacity=0.35, x_range=(240, 560), count=18))
    defs.append(linear("pg_bank", [(0, "#3a2a1e"), (1, "#24180f")]))
    body.append(el("rect", x=0, y=536, width=1024, height=104, fill="url(#pg_bank)"))
    body.append(el("rect", x=0, y=466, width=1024, height=5, fill="#4a3626"))
    body.append(near)
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_imam_house": imam_house, "ill_pool_courtyard": pool_courtyard, "ill_euphrates": euphrates,
            "ill_hannana": hannana, "ill_kumayl": kumayl, "ill_palm_grove": palm_grove}
