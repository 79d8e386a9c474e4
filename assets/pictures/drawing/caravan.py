"""The caravan at dawn on the way to Kufa: one-humped camels of the build of the desert's beasts (a deep
barrel of a body on strong legs with broad knees and wide pads, one high hump, the neck dipping forward
and rising to a head held level), led by men who hold the lead ropes in their hands.

The top right (the section's plates) stays on plain sky and the middle of the foot (the place mark) on
the calm sand of the track."""

import random

from art import *
import places


def _leg(p, top, top_w, joint, joint_w, foot_x, knee_bulge):
    """One leg from its top on the body down through its knee or hock to its broad pad, as one shape."""
    (tx, ty), (jx, jy) = top, joint
    return (f"M{p(tx - top_w / 2, ty)}Q{p(jx - joint_w / 2 - knee_bulge, (ty + jy) / 2)} {p(jx - joint_w / 2, jy)}"
            f"L{p(foot_x - 2.2, 7)}Q{p(foot_x - 6, 2)} {p(foot_x - 5, 0)}"
            f"L{p(foot_x + 7, 0)}Q{p(foot_x + 7, 4)} {p(foot_x + 2.4, 7)}"
            f"L{p(jx + joint_w / 2, jy)}Q{p(jx + joint_w / 2 + knee_bulge, (ty + jy) / 2)} {p(tx + top_w / 2, ty)}Z")


def camel(x, feet, h, facing=1, stride=0.0, body="#9a7048", shade="#6a4a2c", saddle=None):
    """A dromedary walking, `h` tall at its hump, its feet on the line `feet`, facing +1 to the right;
    `stride` 0..1 opens its legs; `saddle` lays a cloth of that colour over the hump, which still shows.
    Returns the drawing and where its halter ring is, for the lead rope."""
    s = h / 100.0

    def p(px, py):
        return f"{n(x + facing * px * s)},{n(feet - py * s)}"

    torso = (f"M{p(-44, 78)}C{p(-40, 88)} {p(-28, 104)} {p(-12, 106)}C{p(2, 106)} {p(12, 94)} {p(22, 84)}"
             f"C{p(32, 80)} {p(44, 70)} {p(56, 66)}C{p(66, 64)} {p(74, 86)} {p(82, 98)}"
             f"C{p(86, 103)} {p(94, 103)} {p(100, 98)}C{p(104, 95)} {p(104, 90)} {p(100, 89)}"
             f"C{p(94, 88)} {p(88, 90)} {p(82, 88)}C{p(74, 82)} {p(68, 62)} {p(58, 56)}"
             f"C{p(48, 52)} {p(40, 52)} {p(32, 50)}C{p(14, 45)} {p(-16, 45)} {p(-32, 50)}"
             f"C{p(-44, 56)} {p(-48, 68)} {p(-44, 78)}Z")
    spread = 10 * stride
    def fore(foot, top_w, bulge):
        return _leg(p, (27, 56), top_w, (26, 30), 8, 26 + foot, bulge)

    def hind(foot, top_w, bulge):
        return _leg(p, (-32, 60), top_w, (-35, 30), 7, -32 + foot, bulge)

    # The far legs are slighter at the top, where the near ones hide them.
    far = fore(spread, 8, 1.5) + hind(-spread, 11, 1.5)
    near = fore(-spread, 12, 2) + hind(spread, 18, 2)
    ear = f"M{p(84, 101)}l{n(facing * -3 * s)},{n(-5 * s)}l{n(facing * 5 * s)},{n(3 * s)}Z"
    out = (el("path", d=far, fill=shade)
           + el("path", d=near + torso + ear, fill=body)
           # The tail.
           + el("path", d=f"M{p(-44, 76)}Q{p(-49, 64)} {p(-46, 50)}", fill="none", stroke=shade,
                stroke_width=n(max(1, 2.4 * s)), stroke_linecap="round")
           + el("circle", cx=p(92, 98).split(",")[0], cy=p(92, 98).split(",")[1], r=n(max(0.7, 1.3 * s)), fill="#1a120a"))
    if saddle:
        # The cloth follows the hump's own curve and falls to the flanks with a gold border.
        cloth = (f"M{p(-29, 92)}C{p(-22, 103)} {p(-2, 105)} {p(8, 96)}L{p(12, 70)}Q{p(-8, 64)} {p(-30, 70)}Z")
        out += el("path", d=cloth, fill=saddle)
        out += el("path", d=f"M{p(-30, 72)}Q{p(-8, 66)} {p(12, 72)}", fill="none", stroke=GOLD, stroke_width=n(max(0.8, 2 * s)))
    # The halter round the muzzle and behind the ears.
    out += el("path", d=f"M{p(97, 99)}L{p(95, 88)}M{p(87, 103)}L{p(88, 88)}", stroke="#2a1a0e", stroke_width=n(max(0.6, 1.2 * s)),
              fill="none")
    ring = (x + facing * 95 * s, feet - 88 * s)
    return out, ring


def leader(x, feet, h, hand_toward, robe="#3a2a1c", **colours):
    """A man walking at a camel's head, seen from behind, one arm out toward the camel; returns the
    drawing and where his hand holds the rope."""
    w = h * 0.24
    side = -1 if hand_toward < x else 1
    shoulder = (x + side * w * 0.42, feet - h + h * 0.2)
    hand = (x + side * h * 0.3, feet - h + h * 0.5)
    arm = el("path", d=f"M{n(shoulder[0])},{n(shoulder[1])}Q{n(shoulder[0] + side * h * 0.1)},{n(shoulder[1] + h * 0.12)} "
                       f"{n(hand[0])},{n(hand[1])}", stroke=robe, stroke_width=n(h * 0.07), stroke_linecap="round", fill="none")
    fist = el("circle", cx=n(hand[0]), cy=n(hand[1]), r=n(h * 0.026), fill="#8a6a50")
    figure = shadow(x, feet, h * 0.42) + pilgrim("man", x, feet - h, h, light=-side, robe=robe, **colours)
    return figure + arm + fist, hand


def desert_dawn():
    """Camels of different sizes and colours walk in file toward the sunrise, one under a red saddle cloth,
    each led by a man at its head; far off behind them the shrine, ahead the minaret of Kufa."""
    defs = COMMON_DEFS[:]
    d, body = places.sky_and_glow("dd", [(0, "#1a2a50"), (0.5, "#6a6088"), (0.8, "#e0a070"), (1, "#f8d890")], 380,
                                  (560, 372, 220, "#fff0b0", 0.7))
    defs += d
    body.append(el("path", d="M528,380A32,32 0 0,1 592,380Z", fill="#fff4c8"))
    defs.append(linear("dd_sand", [(0, "#c8946a"), (1, "#7a5236")]))
    body.append(el("rect", x=0, y=378, width=1024, height=262, fill="url(#dd_sand)"))
    body.append(el("path", d="M0,420C200,400 340,430 520,414C700,398 860,428 1024,410V640H0Z", fill="#a8744c", opacity=0.6))
    body.append(el("path", d="M0,520C260,490 480,540 720,510C860,492 960,505 1024,500V640H0Z", fill="#8a5c3a", opacity=0.6))
    body.append(places.shrine_far(150, 380, 0.18))
    body.append(places.minaret(900, 380, 54, 4, body="#6a5a5a", band="#5a4a4a"))
    body.append(el("rect", x=850, y=370, width=90, height=10, fill="#6a5a5a"))
    body.append(el("path", d="M0,560C260,520 520,506 1024,470L1024,484C540,520 280,534 0,578Z", fill="#b88658", opacity=0.7))
    rnd = random.Random(5)
    shrubs = ""
    for _ in range(18):
        x, y = rnd.uniform(40, 980), rnd.uniform(420, 630)
        if 380 < x < 650 and y > 540:
            continue
        r = 2 + (y - 400) * 0.03
        shrubs += f"M{n(x - r * 2)},{n(y)}q{n(r)},{n(-r * 2.4)} {n(r * 2)},{n(-r * 0.6)}q{n(r)},{n(-r * 2)} {n(r * 2)},{n(r * 0.6)}Z"
    body.append(el("path", d=shrubs, fill="#5a4a2a"))
    # The file of camels, the farthest first; a man walks at the head of the first two, rope in hand.
    line = [(300, 512, 104, 0.8, "#7a5634", "#503622", "#2a4a5a", False),
            (520, 524, 124, 0.3, "#a47a4e", "#6e4e30", CRIMSON, True),
            (760, 516, 112, 0.9, "#8a6440", "#5a3e26", None, True)]
    for x, feet, h, stride, bodyc, shadec, cloth, led in line:
        body.append(shadow(x, feet, h * 1.1, opacity=0.25))
        drawn, ring = camel(x, feet, h, stride=stride, body=bodyc, shade=shadec, saddle=cloth)
        body.append(drawn)
        if led:
            man, hand = leader(x + h * 1.12, feet + 6, h * 0.86, ring[0], robe="#3a2a1c" if x < 600 else "#2c3a34")
            body.append(el("path", d=f"M{n(ring[0])},{n(ring[1])}Q{n((ring[0] + hand[0]) / 2)},{n(max(ring[1], hand[1]) + h * 0.1)} "
                                     f"{n(hand[0])},{n(hand[1])}", stroke="#2a1a0e", stroke_width=n(max(1, h * 0.012)), fill="none"))
            body.append(man)
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_desert_dawn": desert_dawn}
