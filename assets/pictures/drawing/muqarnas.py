"""The muqarnas hood of a portal: tiers of niche cells under a pointed arch, each tier staggered by half
a cell over the one below and narrowing with the arch, above a door with its carved dado and steps."""

from art import *

import math

CX = 512


class Hood:
    """A pointed arch and the muqarnas under it: centre x, springing line, apex, half span at the springing,
    tier height and the width of the bottom tier's cells; `prefix` keeps its gradients' ids apart."""

    def __init__(self, cx, spring, apex, half, tier, cell_width, prefix, sag=16):
        self.cx, self.spring, self.apex, self.half = cx, spring, apex, half
        self.tier, self.cell_width, self.prefix, self.sag = tier, cell_width, prefix, sag

    def half_width(self, y):
        """Wide and almost upright near the springing, closing to a point at the apex."""
        t = min(1.0, max(0.0, (self.spring - y) / (self.spring - self.apex)))
        return self.half * (1 - t ** 1.7) ** 0.72

    def arch_path(self, inset=0.0, steps=40, foot=640):
        left, right = [], []
        for i in range(steps + 1):
            y = self.spring - (self.spring - self.apex - inset) * i / steps
            w = max(0.0, self.half_width(y) - inset)
            left.append((self.cx - w, y))
            right.append((self.cx + w, y))
        return "M" + pts([(self.cx - self.half + inset, foot)] + left + right[::-1] + [(self.cx + self.half - inset, foot)]) + "Z"

    def tiers(self, metal=(GOLD_DEEP, GOLD, GOLD_LIGHT), deeps=(("#06262b", "#1f7f86", "#5fc8c2"),
                                                               ("#0a1e3c", "#24508f", "#6f9ad8")), rim=GOLD_DARK):
        """Each tier is a half ring of cells on a semicircular plan, seen from the front and a little below:
        cells crowd together toward the sides, and the ring sags toward its deep middle. `metal` paints the
        cells' rims (gold, or silver for mirror work), `deeps` the hollows of alternate tiers."""
        defs, body = [], []
        k = 0
        y_bottom = self.spring
        scale = self.tier / 36
        while y_bottom - self.tier > self.apex + 6 * scale:
            y_top = y_bottom - self.tier
            hw = self.half_width(y_top + self.tier * 0.3) + 12 * scale
            count = max(1, int(math.pi * hw / (self.cell_width - 3 * k * scale)))
            step = math.pi / count
            shift = step / 2 if k % 2 else 0
            outer, inner, points = [], [], []
            edges = [-math.pi / 2 + shift + i * step for i in range(-1, count + 2)]
            for a0, a1 in zip(edges, edges[1:]):
                if a0 > math.pi / 2 or a1 < -math.pi / 2:
                    continue
                x0 = self.cx + hw * math.sin(max(a0, -1.5707))
                x1 = self.cx + hw * math.sin(min(a1, 1.5707))
                dy = self.sag * math.cos((a0 + a1) / 2)
                w = x1 - x0
                if w < 3 * scale:
                    continue
                outer.append(cell(x0 + 0.5, y_top + dy + 1, w - 1, self.tier - 1))
                inset = min(6.0 * scale, w * 0.18)
                inner.append(cell(x0 + inset, y_top + dy + 8 * scale, w - 2 * inset, self.tier - 10 * scale))
                py = y_bottom + self.sag * math.cos(a0)
                points.append(f"M{n(x0 - 3 * scale)},{n(py)}L{n(x0)},{n(py + 7 * scale)}L{n(x0 + 3 * scale)},{n(py)}Z")
            span = f'gradientUnits="userSpaceOnUse" x1="0" y1="{n(y_top + 6 * scale)}" x2="0" y2="{n(y_bottom + 10 * scale)}"'
            defs.append(linear(f"{self.prefix}_o{k}", [(0, metal[0]), (0.55, metal[1]), (1, metal[2])]).replace(
                'x1="0" y1="0" x2="0" y2="1"', span))
            deep = deeps[k % 2]
            defs.append(linear(f"{self.prefix}_i{k}", [(0, deep[0]), (0.6, deep[1]), (1, deep[2])]).replace(
                'x1="0" y1="0" x2="0" y2="1"', span))
            body.append(el("path", d="".join(outer), fill=f"url(#{self.prefix}_o{k})", stroke=rim, stroke_width=0.8))
            body.append(el("path", d="".join(inner), fill=f"url(#{self.prefix}_i{k})"))
            body.append(el("path", d="".join(points), fill=metal[2]))
            y_bottom = y_top
            k += 1
        # The crown: a small star where the tiers close.
        cy = self.apex + 22 * scale
        body.append(el("path", d=star_path(self.cx, cy, 16 * scale, 7 * scale), fill="url(#gold_v)", stroke=GOLD_DARK,
                       stroke_width=0.8))
        body.append(el("circle", cx=n(self.cx), cy=n(cy), r=n(4 * scale), fill=TEAL_LIGHT))
        return defs, "".join(body)


PORTAL = Hood(CX, spring=336, apex=44, half=272, tier=36, cell_width=56, prefix="mq")
SPRING, APEX, HALF = PORTAL.spring, PORTAL.apex, PORTAL.half
arch_path = PORTAL.arch_path


def cell(x, y_top, w, h):
    """One niche cell: straight sides, then a pointed hood."""
    return (f"M{n(x)},{n(y_top + h)}V{n(y_top + h * 0.5)}Q{n(x)},{n(y_top + h * 0.12)} {n(x + w / 2)},{n(y_top)}"
            f"Q{n(x + w)},{n(y_top + h * 0.12)} {n(x + w)},{n(y_top + h * 0.5)}V{n(y_top + h)}Z")


def muqarnas():
    defs = COMMON_DEFS + [
        linear("mq_wall", [(0, "#0c2a36"), (1, "#081c24")]),
        linear("mq_band", [(0, "#2aa3a5"), (1, "#0c4f57")]),
        linear("mq_door", [(0, "#5a3418"), (1, "#2e1a0c")]),
        linear("mq_marble", [(0, "#e9e0c8"), (1, "#c9bc9a")]),
        linear("mq_step", [(0, "#b8ab8a"), (1, "#8a7e62")]),
        radial("mq_glow", [(0, "#ffe9a8", 0.45), (1, "#ffe9a8", 0)]),
        f'<clipPath id="mq_arch"><path d="{arch_path(10)}"/></clipPath>',
    ]
    body = [el("rect", width=1024, height=640, fill="url(#mq_wall)")]
    # The wall around the portal: a field of small turquoise stars on night blue.
    stars = "".join(star_path(x, y, 7, 3) for y in range(60, 600, 44) for x in range(40 + (y // 44 % 2) * 22, 1010, 44)
                    if abs(x - CX) > 360)
    body.append(el("path", d=stars, fill=TEAL, opacity=0.45))
    # The portal's frame: a broad turquoise band edged in gold, standing on the steps.
    body.append(el("rect", x=CX - HALF - 68, y=26, width=2 * HALF + 136, height=584, fill=GOLD_DARK))
    body.append(el("rect", x=CX - HALF - 64, y=30, width=2 * HALF + 128, height=580, fill="url(#mq_band)"))
    band_stars = "".join(star_path(x, y, 9, 4) for x in (CX - HALF - 36, CX + HALF + 36) for y in range(66, 600, 40))
    band_stars += "".join(star_path(x, 52, 9, 4) for x in range(CX - HALF, CX + HALF + 1, 40))
    body.append(el("path", d=band_stars, fill=GOLD_LIGHT, opacity=0.85))
    body.append(el("rect", x=CX - HALF - 12, y=74, width=2 * HALF + 24, height=536, fill=GOLD))
    # Spandrels: lapis with gold scrolls.
    body.append(el("rect", x=CX - HALF - 8, y=78, width=2 * HALF + 16, height=SPRING - 78, fill=LAPIS))
    for side in (-1, 1):
        for x, y, r in ((CX + side * (HALF - 36), 116, 22), (CX + side * (HALF - 14), 196, 12), (CX + side * (HALF - 70), 96, 10)):
            body.append(el("path", d=star_path(x, y, r, r * 0.45), fill=GOLD, opacity=0.9))
            body.append(el("circle", cx=n(x), cy=y, r=n(r * 0.3), fill=TEAL_LIGHT))
    # The hood itself.
    body.append(el("path", d=arch_path(0), fill=GOLD_DARK))
    body.append(el("path", d=arch_path(5), fill=GOLD_LIGHT))
    body.append(el("path", d=arch_path(10), fill="#0a2a30"))
    tier_defs, tier_body = PORTAL.tiers()
    defs += tier_defs
    body.append(f'<g clip-path="url(#mq_arch)">{tier_body}</g>')
    body.append(el("circle", cx=CX, cy=200, r=200, fill="url(#mq_glow)"))
    # Below the hood: the door in its marble frame, and the carved dado either side.
    body.append(el("rect", x=CX - HALF + 10, y=SPRING, width=2 * HALF - 20, height=274, fill="url(#mq_marble)"))
    for side in (-1, 1):
        x = CX + side * 180 - 64
        body.append(el("rect", x=x, y=392, width=128, height=196, rx=4, fill="none", stroke=GOLD_DARK, stroke_width=2))
        vase = (f"M{n(x + 64)},{n(420)}C{n(x + 40)},{n(446)} {n(x + 34)},{n(500)} {n(x + 52)},{n(540)}"
                f"L{n(x + 44)},{n(566)}H{n(x + 84)}L{n(x + 76)},{n(540)}C{n(x + 94)},{n(500)} {n(x + 88)},{n(446)} {n(x + 64)},{n(420)}Z")
        body.append(el("path", d=vase, fill="#d8cba8", stroke="#a8946a", stroke_width=1.5))
        body.append(el("path", d=f"M{n(x + 64)},{n(440)}v110M{n(x + 50)},{n(480)}q14,10 28,0M{n(x + 52)},{n(510)}q12,8 24,0",
                       fill="none", stroke="#a8946a", stroke_width=1.2))
    body.append(el("path", d=f"M{CX - 92},600V420Q{CX - 92},366 {CX},350Q{CX + 92},366 {CX + 92},420V600Z", fill=GOLD_DARK))
    body.append(el("path", d=f"M{CX - 84},600V422Q{CX - 84},372 {CX},358Q{CX + 84},372 {CX + 84},422V600Z", fill="url(#mq_door)"))
    body.append(el("path", d=f"M{CX},360V600", stroke="#1e1008", stroke_width=3))
    studs = "".join(f"M{n(x)},{n(y)}m-2.5,0a2.5,2.5 0 1,0 5,0a2.5,2.5 0 1,0 -5,0"
                    for y in range(420, 590, 24) for x in (CX - 62, CX - 36, CX + 36, CX + 62))
    body.append(el("path", d=studs, fill=GOLD))
    body.append(el("circle", cx=CX - 14, cy=492, r=5, fill="none", stroke=GOLD_LIGHT, stroke_width=2))
    body.append(el("circle", cx=CX + 14, cy=492, r=5, fill="none", stroke=GOLD_LIGHT, stroke_width=2))
    # Three low steps across the foot of the page, and two pilgrims looking up at the hood.
    for i, y in enumerate((600, 610, 618)):
        body.append(el("rect", x=CX - HALF - 90 - i * 30, y=y, width=2 * HALF + 180 + i * 60, height=10, fill="url(#mq_step)",
                       stroke="#6e6450", stroke_width=0.8))
    body.append(crowd([("woman", 420, 604, 112, {}), ("man", 606, 606, 118, {"robe": "#2a2420", "edge": "#6a5a4a"})]))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))
