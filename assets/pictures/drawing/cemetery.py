"""The great cemetery as it stands: a dense town of tombs of brick and plaster, each built to its own
plan (low grave boxes with their headstones, cubes under shallow domes, vaults seen end on, flat-roofed
rooms with a parapet, two-storeyed family tombs), only here and there a dome of glazed tile, all
pressing close together and fading into the dusk toward the horizon.

The tombs are drawn row by row from the horizon toward the viewer, each row's faces gathered by paint
so that a field of hundreds of tombs stays a few hundred shapes."""

import random

from art import *

# Brick, plaster and cement, each as (lit face, shaded face, roof).
BUILDS = [("#c9b48e", "#8f7b5c", "#b3a07c"), ("#b48a60", "#7a5a3c", "#9c7650"), ("#a9a293", "#706a5e", "#928b7c"),
          ("#d6c8a8", "#9c8e70", "#c2b290")]
TILED = ("#2f7f86", "#3a6f9a", "#4a8a5a")
DOOR = "#2a1e14"


def _mix(colour, toward, t):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(toward[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def _box(x, base, w, h):
    return f"M{n(x)},{n(base)}V{n(base - h)}H{n(x + w)}V{n(base)}Z"


def _tomb(rnd, x, base, s, side):
    """One tomb at x on its base line, `s` its scale: returns (face, shade, roof, tile, door) path data.
    `side` is +1 when the tomb's shaded side shows on its right."""
    kind = rnd.choices(("grave", "dome", "vault", "flat", "storeys"), weights=(5, 4, 2, 3, 1))[0]
    w = rnd.uniform(24, 40) * s
    h = {"grave": rnd.uniform(6, 10), "dome": rnd.uniform(16, 24), "vault": rnd.uniform(14, 20),
         "flat": rnd.uniform(16, 26), "storeys": rnd.uniform(26, 34)}[kind] * s
    depth = w * 0.22
    sx = x + w if side > 0 else x - depth
    face = _box(x, base, w, h)
    shade = f"M{n(sx)},{n(base)}V{n(base - h)}l{n(depth)},{n(-depth * 0.4)}V{n(base - depth * 0.4)}Z"
    roof, tile, door = "", "", ""
    cx = x + w / 2
    if kind == "grave":
        # The box's top seen from above and its headstone at the far end.
        roof = f"M{n(x)},{n(base - h)}l{n(depth)},{n(-depth * 0.4)}H{n(x + w + depth)}l{n(-depth)},{n(depth * 0.4)}Z"
        roof += _box(x + w * 0.1, base - h, w * 0.12, h * 0.9)
    elif kind == "dome" or kind == "storeys":
        if kind == "storeys":
            face += _box(x + w * 0.2, base - h, w * 0.6, h * 0.35)
            top = base - h * 1.35
            dw = w * 0.5
        else:
            top = base - h
            dw = w * rnd.uniform(0.6, 0.86)
        rise = dw * rnd.uniform(0.32, 0.55)
        dome = (f"M{n(cx - dw / 2)},{n(top)}C{n(cx - dw / 2)},{n(top - rise * 1.1)} {n(cx + dw / 2)},{n(top - rise * 1.1)} "
                f"{n(cx + dw / 2)},{n(top)}Z")
        if rnd.random() < 0.08:
            tile = dome
        else:
            roof = dome
        door = f"M{n(cx - w * 0.1)},{n(base)}V{n(base - h * 0.5)}Q{n(cx)},{n(base - h * 0.68)} {n(cx + w * 0.1)},{n(base - h * 0.5)}V{n(base)}Z"
    elif kind == "vault":
        # A barrel vault seen end on: a round-topped gable over the front.
        roof = f"M{n(x)},{n(base - h)}A{n(w / 2)},{n(w * 0.32)} 0 0,1 {n(x + w)},{n(base - h)}Z"
        door = _box(cx - w * 0.12, base, w * 0.24, h * 0.55)
    else:
        # A flat roof behind a low parapet, a small window.
        roof = _box(x - s, base - h, w + 2 * s, 2.5 * s)
        door = _box(x + w * 0.2, base - h * 0.45, w * 0.16, h * 0.22)
    return face, shade, roof, tile, door


def tomb_field(seed, horizon, near, haze, keep_clear=(), vp_x=512, rows=(0, 640)):
    """Rows of tombs from the horizon to `near`, closer set and fainter (mixed into `haze`) with distance;
    none whose middle falls in a keep-clear span (x0, x1, y0, y1). Only the rows whose base lies within
    `rows` (y0, y1) are drawn, so that a building can stand between the far rows and the near ones."""
    rnd = random.Random(seed)
    out = []
    y, s = horizon + 4, 0.4
    while y < near + 40:
        fade = max(0.0, 1 - (y - horizon) / (near - horizon)) ** 1.6 * 0.82
        paths = {}
        x = rnd.uniform(-30, 0) * s
        while x < 1040:
            faces = _tomb(rnd, x, y + rnd.uniform(-3, 3) * s, s, 1 if x + 20 * s < vp_x else -1)
            mid = x + 16 * s
            if not any(x0 <= mid <= x1 and y0 <= y <= y1 for x0, x1, y0, y1 in keep_clear):
                build = rnd.randrange(len(BUILDS))
                lit, dark, top = BUILDS[build]
                paints = (lit, dark, top, rnd.choice(TILED), DOOR)
                for paint, d in zip(paints, faces):
                    if d and (s > 0.7 or paint != DOOR):  # far off, a door is smaller than a pixel
                        paths[paint] = paths.get(paint, "") + d
            x += rnd.uniform(22, 40) * s * rnd.uniform(0.75, 1.0)
        # Each row: its far faces first, its doors and tiles last, all veiled by the dusk with distance.
        order = [p for b in BUILDS for p in (b[1], b[0], b[2])] + list(TILED) + [DOOR]
        if rows[0] <= y < rows[1]:
            out += [el("path", d=paths[p], fill=_mix(p, haze, fade)) for p in order if p in paths]
        s = min(s * 1.14, 2.2)
        y += 10 * s
    return "".join(out)


def wadi_salam():
    """The cemetery at dusk: its tombs reach to the horizon, where the shrine's gold dome stands; a path
    leads through them toward the viewer, and a few pilgrims walk it."""
    import places
    defs = COMMON_DEFS[:]
    d, body = places.sky_and_glow("ws", [(0, "#1c2450"), (0.6, "#5a4a78"), (0.9, "#c28a78"), (1, "#e8b88a")], 300,
                                  (250, 300, 200, "#ffd9a0", 0.55))
    defs += d
    defs.append(linear("ws_ground", [(0, "#b89a80"), (1, "#6a5640")]))
    body.append(el("rect", x=0, y=298, width=1024, height=342, fill="url(#ws_ground)"))
    body.append(places.shrine_far(760, 300, 0.22))
    defs.append(linear("ws_path", [(0, "#b9a27e"), (1, "#9a8462")]))
    path = "M430,640C470,520 640,420 700,330L716,330C690,420 600,520 640,640Z"
    keep = ((370, 680, 520, 700), (540, 720, 420, 520), (640, 730, 330, 420))
    body.append(el("path", d=path, fill="url(#ws_path)"))
    body.append(tomb_field(21, 300, 640, "#c8a08a", keep_clear=keep, vp_x=700))
    # The path's near stretch runs over the front rows, calm under the place mark.
    body.append(el("path", d="M440,640C470,560 560,500 610,452L650,452C620,500 600,560 630,640Z", fill="url(#ws_path)"))
    people = [("man", 566, 548, 80, {}), ("woman", 604, 554, 76, {}), ("turban", 664, 462, 36, {})]
    body.append(crowd(people, light_x=250))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def hud_salih():
    """The tomb of the two prophets in the cemetery: one square chamber under a small dome of blue mosaic,
    its portal framed in tiles, the tombs of the cemetery close round it and pilgrims on the path to its
    door."""
    import places
    defs = COMMON_DEFS + [linear("hs_dome", [(0, "#1b3f7a"), (0.3, "#6f9ad8"), (0.55, "#2f5ca8"), (1, "#10285a")],
                                 x2=1, y2=0)]
    d, sky = places.sky("hs_sky", [(0, "#1c2450"), (0.6, "#4f4a7a"), (0.9, "#b98a80"), (1, "#e2b48c")], 330)
    defs += d
    body = [sky, places.night_stars(11, 30, 170, keep_clear=((660, 0, 1024, 140),))]
    defs.append(linear("hs_ground", [(0, "#b09478"), (1, "#6a5640")]))
    body.append(el("rect", x=0, y=328, width=1024, height=312, fill="url(#hs_ground)"))
    cx, base = 430, 420
    keep = ((cx - 90, cx + 150, 420, 660), (380, 680, 540, 660))
    field = dict(keep_clear=keep, vp_x=cx)
    body.append(tomb_field(5, 330, 640, "#c8a08a", rows=(0, base), **field))
    # The chamber: x 320..540, walls of pale brick, the portal's tile frame and its pointed arch.
    defs.append(linear("hs_wall", [(0, "#e4d3ae"), (1, "#bfa87e")]))
    body.append(el("rect", x=cx - 110, y=base - 150, width=220, height=150, fill="url(#hs_wall)"))
    body.append(el("rect", x=cx + 60, y=base - 150, width=50, height=150, fill="#a48d66", opacity=0.5))
    body.append(places.tile_panel(cx - 50, base - 140, 100, 140, 12, "hs_portal"))
    body.append(el("path", d=places.arch(cx, base, 62, 110, base - 64), fill="#e4d3ae"))
    body.append(el("path", d=places.arch(cx, base, 50, 100, base - 58), fill="#2a1e14"))
    body.append(el("rect", x=cx - 114, y=base - 156, width=228, height=8, fill=TEAL_DARK))
    body.append(el("rect", x=cx - 114, y=base - 157, width=228, height=2, fill=GOLD))
    # The drum and the small blue dome, its glaze shown by its joints rather than a shine.
    body.append(places.drum(cx, base - 156, 118, 26, windows=6))
    body.append(places.onion_dome(cx, base - 182, 150, 120, "url(#hs_dome)", shine=False, tiles=("hs_tiles", "#4a74bc")))
    body.append(places.finial(cx, base - 300, 26))
    # The path to the door, and the tombs nearer the viewer either side of it.
    defs.append(linear("hs_path", [(0, "#b9a27e"), (1, "#9a8462")]))
    body.append(el("path", d=f"M{cx - 26},{base}H{cx + 26}L{cx + 170},640H{cx - 90}Z", fill="url(#hs_path)"))
    body.append(tomb_field(5, 330, 640, "#c8a08a", rows=(base, 640), **field))
    people = [("man", 470, 520, 78, {}), ("woman", 520, 560, 98, {}), ("woman", 440, 470, 54, {"fill": "#1c1a22"})]
    body.append(crowd(people, light_x=cx))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_wadi_salam": wadi_salam, "ill_hud_salih": hud_salih}
