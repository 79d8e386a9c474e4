"""The shrine's work near at hand: the mirror work of the halls round the grave (facets cut along star
patterns, muqarnas of mirror over the doors) and the tilework of the court's wall.

Both keep the top right of the page (the section's plates) on a calm dark cornice and the middle of the
foot (the row of marks) on plain marble."""

from art import *
import pattern
import places
from muqarnas import Hood

SILVER = ("#5f6b70", "#c9d2d6", "#f3f7f8")
MIRROR_TONES = ("#22414a", "#365a62", "#4f767d", "#7aa0a5", "#c2dcdb")


def _cornice(defs):
    """The calm top of an inner wall: the vault's shadow, then a thin gold moulding at y 130."""
    defs.append(linear("in_cornice", [(0, "#061418"), (1, "#0c2a31")]))
    return (el("rect", width=1024, height=132, fill="url(#in_cornice)")
            + el("rect", x=0, y=128, width=1024, height=3, fill=GOLD_DARK)
            + el("rect", x=0, y=131, width=1024, height=1.5, fill=GOLD_LIGHT, opacity=0.6))


def _mirror_panel(x, y, w, h, edge, clip_id, light=(-0.6, -0.7)):
    """A rectangle of mirror work in its gold fillet."""
    polys = pattern.octagons_and_squares(x, y, w, h, edge)
    return (f'<clipPath id="{clip_id}"><rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"/></clipPath>'
            f'<g clip-path="url(#{clip_id})">{pattern.facets(polys, 67.5, light, MIRROR_TONES, "#b4cfcf", 1)}</g>'
            + el("rect", x=n(x), y=n(y), width=n(w), height=n(h), fill="none", stroke=GOLD, stroke_width=2))


def _marble_floor(defs, y0, id_):
    """A pale marble floor from y0 to the frame: wide slabs whose joints run to the middle, calm under the
    row of marks."""
    defs.append(linear(id_, [(0, "#b9b2a0"), (1, "#8d8674")]))
    joints = "".join(f"M{n(512 + (x - 512) * 0.35)},{y0}L{n(x)},640" for x in range(-388, 1500, 180))
    joints += f"M0,{y0 + 22}H1024M0,{y0 + 64}H1024"
    return (el("rect", x=0, y=y0, width=1024, height=640 - y0, fill=f"url(#{id_})")
            + el("path", d=joints, stroke="#6f6a5c", stroke_width=1, fill="none", opacity=0.45))


def _far_grille(x, base, w, h):
    """The grille seen far off through a door, lit: a gold box with its windows' lattice and its crown."""
    bays = 5
    bars = "".join(f"M{n(x + w * i / bays)},{n(base - h * 0.8)}V{n(base - h * 0.12)}" for i in range(bays + 1))
    spikes = "".join(f"M{n(x + w * (i + 0.1) / 12)},{n(base - h * 0.86)}l{n(w / 24)},{n(-h * 0.14)}l{n(w / 24)},{n(h * 0.14)}Z"
                     for i in range(12))
    return (el("rect", x=n(x), y=n(base - h * 0.86), width=n(w), height=n(h * 0.86), fill="url(#gold_v)")
            + el("rect", x=n(x + 4), y=n(base - h * 0.78), width=n(w - 8), height=n(h * 0.62), fill="#c9d2d6")
            + el("path", d=bars, stroke=GOLD_DARK, stroke_width=3, fill="none")
            + el("path", d=spikes, fill=GOLD_LIGHT))


def mirror_vault():
    """A wall of the shrine's halls in mirror work: a pointed arch whose muqarnas hood is of mirror, panels
    of faceted mirror either side, a lapis band with gold strapwork under them, and a marble dado."""
    defs = COMMON_DEFS + [linear("mv_wall", [(0, "#0f3038"), (1, "#0a2228")]),
                          radial("mv_door", [(0, "#f3d27a", 0.55), (1, "#3a2a10", 0)], cy=0.8, r=0.7)]
    body = [el("rect", width=1024, height=640, fill="url(#mv_wall)"), _cornice(defs)]
    # The arch: its hood of mirror cells over a lit doorway.
    hood = Hood(512, spring=370, apex=150, half=150, tier=24, cell_width=34, prefix="mvq", sag=10)
    hood_defs, hood_body = hood.tiers(metal=SILVER, deeps=(("#1c3a40", "#6f9ca2", "#d8efee"),
                                                            ("#24404a", "#8ab0b6", "#f0fafa")), rim="#8a979c")
    defs += hood_defs
    defs.append(f'<clipPath id="mvq_clip"><path d="{hood.arch_path(6, foot=526)}"/></clipPath>')
    body.append(el("path", d=hood.arch_path(-10, foot=526), fill=GOLD_DARK))
    body.append(el("path", d=hood.arch_path(-6, foot=526), fill="url(#gold_v)"))
    body.append(el("path", d=hood.arch_path(0, foot=526), fill="#0b1d22"))
    body.append(f'<g clip-path="url(#mvq_clip)">{hood_body}'
                + el("rect", x=362, y=370, width=300, height=156, fill="#2a1c0c")
                + el("rect", x=362, y=370, width=300, height=156, fill="url(#mv_door)") + _far_grille(430, 526, 164, 70)
                + "</g>")
    # The faceted panels either side of the arch, each a field of eight-pointed stars.
    body.append(_mirror_panel(44, 150, 290, 340, 36, "mv_l"))
    body.append(_mirror_panel(690, 150, 290, 340, 36, "mv_r", light=(0.6, -0.7)))
    # The lapis band with its gold strapwork, and the marble dado.
    band = (44, 500, 936, 26)
    body.append(pattern.strapwork(pattern.hexagons(*band, 13), 60, LAPIS, GOLD, 1.1, ground="#0f244a",
                                  box=band, clip_id="mv_band"))
    body.append(el("rect", x=44, y=498, width=936, height=2, fill=GOLD_LIGHT))
    body.append(el("rect", x=44, y=526, width=936, height=2, fill=GOLD_LIGHT))
    defs.append(linear("mv_dado", [(0, "#c9c1ad"), (1, "#9d957f")]))
    body.append(el("rect", x=0, y=528, width=1024, height=112, fill="url(#mv_dado)"))
    # The dado's carved panels, faint, so that the foot of the page stays calm.
    body.append(el("path", d="".join(f"M{x},546h{w}v80h{-w}Z" for x, w in ((44, 292), (366, 292), (688, 292))),
                   fill="none", stroke="#8a826c", stroke_width=1.5))
    # Glints where the lamps catch a facet: on the panels, away from the plates.
    glints = [(120, 220, 7), (262, 300, 5), (200, 410, 6), (760, 380, 6), (900, 260, 5), (470, 300, 5), (560, 260, 4)]
    body.append(el("path", d="".join(star_path(x, y, r, r * 0.22, 4) for x, y, r in glints), fill="#ffffff", opacity=0.9))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def _star_tiles(x, y, w, h, edge, clip_id, star=IVORY, cross=TEAL_LIGHT, ground=LAPIS):
    """A field of tiles: eight-pointed stars and the crosses between them, each in its own glaze, on a
    ground of a third, with gold joints."""
    polys = pattern.octagons_and_squares(x, y, w, h, edge)
    octagons = [p for p in polys if len(p) == 8]
    squares = [p for p in polys if len(p) == 4]
    body = (el("rect", x=n(x), y=n(y), width=n(w), height=n(h), fill=ground)
            + el("path", d=pattern.path_of(pattern.stars(octagons, 67.5)), fill=star, stroke=GOLD, stroke_width=1.2)
            + el("path", d=pattern.path_of(pattern.stars(squares, 67.5)), fill=cross, stroke=GOLD, stroke_width=1.2))
    return (f'<clipPath id="{clip_id}"><rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"/></clipPath>'
            f'<g clip-path="url(#{clip_id})">{body}</g>'
            + el("rect", x=n(x), y=n(y), width=n(w), height=n(h), fill="none", stroke=GOLD, stroke_width=2.5))


def tilework():
    """The tilework of the court's wall: under a plain band where the inscription runs, two panels of
    eight-pointed stars and crosses either side of a pointed niche whose field is the ten-pointed girih
    star ringed by five-pointed ones; a lapis frieze of six-pointed stars and a marble dado below."""
    defs = COMMON_DEFS + [linear("tw_marble", [(0, "#e6dcc4"), (1, "#c4b693")]),
                          linear("tw_band", [(0, "#10285a"), (1, "#173a78")])]
    body = [el("rect", width=1024, height=640, fill="#0d2038"),
            el("rect", x=0, y=0, width=1024, height=132, fill="url(#tw_band)"),
            el("rect", x=0, y=128, width=1024, height=3, fill=GOLD_DARK),
            el("rect", x=0, y=131, width=1024, height=1.5, fill=GOLD_LIGHT)]
    body.append(_star_tiles(44, 146, 300, 300, 20, "tw_l"))
    body.append(_star_tiles(680, 146, 300, 300, 20, "tw_r"))
    # The niche: a pointed arch of gold, its spandrels of turquoise, its field the girih star.
    niche = places.arch(512, 446, 280, 300, 270)
    body.append(el("rect", x=364, y=146, width=296, height=300, fill=TEAL_DARK))
    body.append(el("path", d=places.arch(512, 446, 296, 312, 270), fill="url(#gold_v)"))
    tiles = pattern.girih_rosette(512, 312, 42, turn=0.0)
    body.append(f'<clipPath id="tw_niche"><path d="{niche}"/></clipPath><g clip-path="url(#tw_niche)">'
                + el("path", d=niche, fill="#0f2f5a")
                + el("path", d=pattern.path_of(pattern.stars(tiles[:1], 54)), fill=IVORY, stroke=GOLD, stroke_width=1.6)
                + el("path", d=pattern.path_of(pattern.stars(tiles[1:], 54)), fill=TEAL_LIGHT, stroke=GOLD, stroke_width=1.4)
                + el("path", d=pattern.path_of(tiles), fill="none", stroke="#2a5a8a", stroke_width=0.8)
                + "</g>")
    body.append(el("path", d=niche, fill="none", stroke=GOLD_LIGHT, stroke_width=2))
    # The frieze and the dado.
    band = (44, 452, 936, 28)
    body.append(pattern.strapwork(pattern.hexagons(*band, 14), 60, TEAL_LIGHT, GOLD, 1.1, ground=LAPIS, box=band,
                                  clip_id="tw_frieze"))
    body.append(el("path", d="M44,452h936M44,480h936", stroke=GOLD_LIGHT, stroke_width=2, fill="none"))
    body.append(el("rect", x=0, y=482, width=1024, height=158, fill="url(#tw_marble)"))
    body.append(el("path", d="".join(f"M{x},504h{w}v96h{-w}Z" for x, w in ((44, 292), (366, 292), (688, 292))),
                   fill="none", stroke="#a8987a", stroke_width=1.5))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def _lantern(cx, top, s):
    """A hanging lantern of pierced brass on its chain from the vault: a cap, a lit glass body and a
    pointed foot, with its glow."""
    chain = el("path", d=f"M{n(cx)},{n(top - 60 * s)}V{n(top)}", stroke=GOLD_DARK, stroke_width=n(max(0.8, 1.4 * s)), fill="none")
    body = (f"M{n(cx - 7 * s)},{n(top + 6 * s)}L{n(cx - 11 * s)},{n(top + 24 * s)}L{n(cx)},{n(top + 34 * s)}"
            f"L{n(cx + 11 * s)},{n(top + 24 * s)}L{n(cx + 7 * s)},{n(top + 6 * s)}Z")
    cap = f"M{n(cx - 8 * s)},{n(top + 6 * s)}L{n(cx)},{n(top)}L{n(cx + 8 * s)},{n(top + 6 * s)}Z"
    return (chain + el("circle", cx=n(cx), cy=n(top + 18 * s), r=n(34 * s), fill="url(#ln_glow)")
            + el("path", d=body, fill="#ffe7a0", stroke=GOLD, stroke_width=n(max(0.6, 1.2 * s)))
            + el("path", d=f"M{n(cx)},{n(top + 6 * s)}V{n(top + 32 * s)}M{n(cx - 9 * s)},{n(top + 16 * s)}H{n(cx + 9 * s)}",
                 stroke=GOLD_DARK, stroke_width=n(max(0.5, s)), fill="none")
            + el("path", d=cap, fill=GOLD))


def lanterns():
    """The portico of lanterns: arches of mirror work recede toward the lit door of the shrine, lanterns
    hang on their chains down its length, smaller with distance, and the polished marble gives back their
    light; a few pilgrims walk toward the door."""
    defs = COMMON_DEFS + [radial("ln_glow", [(0, "#ffe7a0", 0.55), (1, "#ffe7a0", 0)]),
                          radial("ln_door", [(0, "#fff1c4", 0.9), (0.5, "#f3d27a", 0.35), (1, "#f3d27a", 0)])]
    body = [el("rect", width=1024, height=640, fill="#0a1f26"), _cornice(defs)]
    # The arches, from the nearest to the door: each frames the next, their soffits faceted mirror.
    vx, vy = 512, 330
    for i in range(6):
        k = 0.62 ** i
        w, h = 860 * k, 318 * k
        base = vy + (470 - vy) * k
        outer = places.arch(vx, base, w + 40 * k, h + 30 * k, base - h * 0.5)
        inner = places.arch(vx, base, w, h, base - h * 0.48)
        clip = f"ln_a{i}"
        body.append(el("path", d=outer, fill="#143a48" if i % 2 else "#0e2a36"))
        body.append(f'<clipPath id="{clip}"><path d="{outer}"/></clipPath><g clip-path="url(#{clip})">'
                    + pattern.facets(pattern.octagons_and_squares(vx - w / 2 - 30 * k, base - h - 30 * k, w + 60 * k,
                                                                  h * 0.4, max(14.0, 44 * k)), 67.5, (0, -1),
                                     ("#12323c", "#1c4450", "#2c5a64", "#4a7c84", "#8ab4b8"))
                    + "</g>")
        body.append(el("path", d=inner, fill="#0b1c22"))
        body.append(el("path", d=inner, fill="none", stroke=GOLD, stroke_width=n(max(0.8, 2.4 * k))))
    body.append(el("ellipse", cx=vx, cy=vy - 30, rx=120, ry=110, fill="url(#ln_door)"))
    body.append(el("path", d=places.arch(vx, vy + 12, 44, 80, vy - 40), fill="#fff1c4"))
    # The floor: polished marble with the lanterns' and the door's light on it.
    body.append(_marble_floor(defs, 470, "ln_floor"))
    from retouch import reflection
    for i, (x, w) in enumerate(((512, 120), (262, 20), (762, 20))):
        d, streak = reflection(x, 472, w, 168, f"ln{i}", opacity=0.35 if i == 0 else 0.22)
        defs += d
        body.append(streak)
    # Lanterns down the length of the portico, in two rows that close toward the door.
    for i in range(5):
        k = 0.62 ** i
        for side in (-1, 1):
            body.append(_lantern(vx + side * 250 * k, 150 + 150 * (1 - k) + 50 * k, 1.2 * k + 0.2))
    people = [("woman", 300, 548, 110, {}), ("man", 700, 540, 104, {}), ("turban", 560, 452, 44, {}),
              ("woman", 460, 446, 38, {"fill": "#1c1a22", "edge": "#4a4658"})]
    body.append(crowd(people))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_lanterns": lanterns, "ill_mirror_vault": mirror_vault, "ill_tilework": tilework}
