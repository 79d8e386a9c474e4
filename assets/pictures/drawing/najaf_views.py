"""Views of the holy city from outside: the old town at dusk under the shrine, the shrine by night and
its great court. The top right (the section's plates) stays on plain sky and the middle of
the foot (the row of marks) on calm ground."""

from art import *
import places


def old_city():
    """The old town at dusk: its flat-roofed houses with their bay windows rise toward the shrine, whose
    gold dome and two minarets stand clear above them; a lane at the foot with a few pilgrims."""
    defs = COMMON_DEFS[:]
    d, body = places.sky_and_glow("oc", [(0, "#0f1e3a"), (0.55, "#3a3558"), (0.85, "#a0605a"), (1, "#e0a06a")], 380,
                                  (430, 250, 260, "#f3d27a", 0.45))
    defs += d
    body += [places.night_stars(7, 60, 200, keep_clear=((680, 0, 1024, 140),)), places.crescent(150, 96, 20),
             places.shrine_far(430, 372, 0.9)]
    # Far roofs, then nearer houses that step down toward the lane.
    body.append(el("rect", x=0, y=380, width=1024, height=90, fill="#4a342e"))
    body.append(places.houses(3, 0, 1024, 390, 40, 80, "#5a4038", "#4a342e", lit_share=0.25))
    body.append(places.houses(5, 0, 1024, 470, 70, 130, "#6e5040", "#573e32", lit_share=0.4, doors=True))
    # The lane: packed earth and brick, calm under the row of marks.
    defs.append(linear("oc_lane", [(0, "#5e4a3a"), (1, "#3a2c22")]))
    body.append(el("rect", x=0, y=470, width=1024, height=170, fill="url(#oc_lane)"))
    body.append(el("path", d="M0,486H1024M0,512H1024", stroke="#2e2219", stroke_width=1.2, fill="none", opacity=0.6))
    people = [("woman", 250, 530, 56, {}), ("man", 292, 534, 60, {}), ("turban", 760, 524, 52, {}),
              ("woman", 800, 528, 50, {"fill": "#1c1a22", "edge": "#4a4658"})]
    body.append(crowd(people, light_x=430))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


NIGHT = [(0, "#06101e"), (0.7, "#0e2a40"), (1, "#1c4258")]


def _shrine_by_night(prefix, horizon, glow_at, stars, moon, shrine_at):
    """The night sky with its stars (seed, count, lowest y) and the crescent (x, y, r), the light about the
    shrine, and the shrine standing on `shrine_at` (x, base, size): the gradients and the drawing."""
    defs, body = places.sky_and_glow(prefix, NIGHT, horizon, glow_at)
    seed, count, y_max = stars
    body += [places.night_stars(seed, count, y_max, keep_clear=((660, 0, 1024, 140), (380, 40, 650, 330))),
             places.crescent(*moon), places.shrine_far(*shrine_at)]
    return COMMON_DEFS + defs, body


def dome_night():
    """The dome and the minarets at night: the gold dome over its tiled drum, the golden iwan before it and
    the two gold minarets well apart on either side, above the court's long wall; the marble of the court
    gives back their light, and a few pilgrims cross it."""
    from retouch import paving, reflection
    defs, body = _shrine_by_night("dn", 450, (512, 280, 330, "#f3d27a", 0.4), (19, 80, 300), (150, 100, 24),
                                  (512, 452, 1.0))
    pd, floor = paving(452, "dn_court", 512, near="#1b2e33", far="#40575a")
    defs += pd
    body.append(floor)
    rd, streak = reflection(512, 458, 130, 170, "dn_refl")
    defs += rd
    body.append(streak)
    people = [("woman", 250, 520, 64, {}), ("man", 300, 524, 68, {}), ("turban", 720, 514, 58, {}),
              ("woman", 770, 518, 60, {"fill": "#1c1a22", "edge": "#4a4658"}), ("man", 160, 482, 36, {}),
              ("woman", 860, 486, 38, {})]
    body.append(crowd(people, light_x=512))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


def _side_arcade(near_x, far_x, near_top, near_base, far_top, far_base, bays):
    """One side of the court: its two storeys of arches drawn in perspective, from the frame toward the
    shrine, the bays narrowing as they recede."""
    def at(t):
        return (near_x + (far_x - near_x) * t, near_top + (far_top - near_top) * t, near_base + (far_base - near_base) * t)

    wall = f"M{n(near_x)},{n(near_top)}L{n(far_x)},{n(far_top)}V{n(far_base)}L{n(near_x)},{n(near_base)}Z"
    openings = ""
    edges = [1 - (1 - i / bays) ** 1.6 for i in range(bays + 1)]
    for t0, t1 in zip(edges, edges[1:]):
        x0, top0, base0 = at(t0)
        x1, top1, base1 = at(t1)
        for lo, hi in ((0.1, 0.45), (0.55, 0.95)):
            inset = (x1 - x0) * 0.16
            ya0, yb0 = top0 + (base0 - top0) * lo, top0 + (base0 - top0) * hi
            ya1, yb1 = top1 + (base1 - top1) * lo, top1 + (base1 - top1) * hi
            xm = (x0 + x1) / 2
            openings += (f"M{n(x0 + inset)},{n(yb0)}L{n(x0 + inset)},{n(ya0 + (yb0 - ya0) * 0.35)}"
                         f"Q{n(x0 + inset)},{n(ya0)} {n(xm)},{n((ya0 + ya1) / 2 - 2)}"
                         f"Q{n(x1 - inset)},{n(ya1)} {n(x1 - inset)},{n(ya1 + (yb1 - ya1) * 0.35)}L{n(x1 - inset)},{n(yb1)}Z")
    return (el("path", d=wall, fill="#b59a6a") + el("path", d=openings, fill="#1f4f56")
            + el("path", d=f"M{n(near_x)},{n(near_top)}L{n(far_x)},{n(far_top)}", stroke=TEAL, stroke_width=5, fill="none")
            + el("path", d=f"M{n(near_x)},{n(near_top - 3)}L{n(far_x)},{n(far_top - 2)}", stroke=GOLD, stroke_width=1.5,
                 fill="none"))


def courtyard():
    """The great court at night: the shrine in its middle (the gold dome, the golden iwan and the two gold
    minarets), the court's arcades of two storeys on either side, and pilgrims crossing the marble, whose
    inlaid star and the dome's light fill the foreground."""
    from retouch import mixed_crowd, paving, perspective_star
    defs, body = _shrine_by_night("cy", 350, (512, 250, 300, "#f3d27a", 0.35), (23, 70, 200), (140, 90, 20),
                                  (512, 350, 0.78))
    body.append(_side_arcade(0, 234, 150, 430, 290, 352, 7))
    body.append(_side_arcade(1024, 790, 150, 430, 290, 352, 7))
    pd, floor = paving(350, "cy_court", 512, near="#6a6a60", far="#a8a494", warm=0.25, vp_y=250, joint="#5a584c",
                       plinth=False, step=80, rows=8)
    defs += pd
    body.append(floor)
    body.append(el("path", d=perspective_star(512, 500, 240, 0.2), fill=TEAL_DARK, opacity=0.3, stroke=GOLD_DARK,
                   stroke_width=1.2))
    body.append(el("path", d=perspective_star(512, 500, 140, 0.2, inner=0.6), fill="none", stroke=GOLD_DARK, stroke_width=1,
                   opacity=0.6))
    far = [(250, 372, 22), (330, 368, 20), (440, 366, 19), (600, 367, 19), (690, 370, 21), (780, 374, 23)]
    middle = [(200, 420, 46), (330, 414, 42), (700, 416, 44), (820, 424, 48)]
    near = [(150, 548, 104), (214, 540, 98), (812, 546, 102), (880, 556, 110)]
    body.append(mixed_crowd(far, 0) + mixed_crowd(middle, 3) + mixed_crowd(near, 5))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_courtyard": courtyard, "ill_dome_night": dome_night, "ill_old_city": old_city}
