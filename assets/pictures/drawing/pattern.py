"""The pattern kit: Islamic geometric ornament made from its own geometry, so that every star, lattice and
facet follows the rules the craft follows and stays crisp at any scale.

Star patterns come from polygons in contact: a tiling of polygons is laid down, from the midpoint of every
edge two rays leave at the contact angle, and where the rays of neighbouring edges meet inside a polygon
they close its star. The same construction with the contact angle of 54 degrees decorates the girih tiles
(decagon, pentagon, ...) with their strapwork. Lattices are grids of such stars; mirror work is the same
pattern cut into facets, each facet catching the light at its own angle.

Everything returns plain SVG path data or elements (no filters, masks or text)."""

import math

from art import el, n

# --- Tilings ------------------------------------------------------------------------------------------------


def regular(cx, cy, sides, edge, turn=0.0):
    """A regular polygon of `sides` sides of length `edge` about (cx, cy), turned by `turn` radians."""
    r = edge / (2 * math.sin(math.pi / sides))
    return [(cx + r * math.cos(turn + 2 * math.pi * i / sides), cy + r * math.sin(turn + 2 * math.pi * i / sides))
            for i in range(sides)]


def squares(x0, y0, w, h, edge, angle=0.0):
    """The square tiling covering the rectangle, turned by `angle` radians about its centre."""
    cx, cy = x0 + w / 2, y0 + h / 2
    reach = int(math.hypot(w, h) / edge / 2) + 2
    ca, sa = math.cos(angle), math.sin(angle)
    out = []
    for i in range(-reach, reach):
        for j in range(-reach, reach):
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            out.append([(cx + edge * (u * ca - v * sa), cy + edge * (u * sa + v * ca)) for u, v in corners])
    return _within(out, x0, y0, w, h, edge * 0.5)


def octagons_and_squares(x0, y0, w, h, edge):
    """The 4.8.8 tiling (octagons with squares between them), the ground of the eight-pointed stars."""
    period = edge * (1 + math.sqrt(2))
    out = []
    for i in range(int(w / period) + 3):
        for j in range(int(h / period) + 3):
            cx, cy = x0 + (i - 0.5) * period, y0 + (j - 0.5) * period
            out.append(regular(cx, cy, 8, edge, math.pi / 8))
            out.append(regular(cx + period / 2, cy + period / 2, 4, edge, 0.0))
    return _within(out, x0, y0, w, h, edge * 0.5)


def hexagons(x0, y0, w, h, edge):
    """The hexagonal tiling, the ground of six-pointed stars."""
    dx, dy = edge * math.sqrt(3), edge * 1.5
    out = []
    for j in range(int(h / dy) + 3):
        for i in range(int(w / dx) + 3):
            out.append(regular(x0 + (i - 1 + (j % 2) * 0.5) * dx, y0 + (j - 1) * dy, 6, edge, math.pi / 6))
    return _within(out, x0, y0, w, h, edge * 0.5)


def girih_rosette(cx, cy, edge, turn=0.0):
    """A decagon ringed by ten pentagons, each on one of its edges: two of the five girih tiles, which meet
    without gaps at the decagon's corners (144 + 108 + 108 degrees)."""
    dec = regular(cx, cy, 10, edge, turn)
    tiles = [dec]
    for i in range(10):
        a, b = dec[i], dec[(i + 1) % 10]
        # The pentagon on edge a-b, outside the decagon: its centre lies beyond the edge's midpoint.
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ox, oy = mx - cx, my - cy
        d = math.hypot(ox, oy)
        apothem = edge / (2 * math.tan(math.pi / 5))
        px, py = mx + ox / d * apothem, my + oy / d * apothem
        start = math.atan2(a[1] - py, a[0] - px)
        tiles.append(regular(px, py, 5, edge, start))
    return tiles


def _within(polygons, x0, y0, w, h, margin):
    return [p for p in polygons
            if any(x0 - margin <= x <= x0 + w + margin and y0 - margin <= y <= y0 + h + margin for x, y in p)]


# --- Polygons in contact ------------------------------------------------------------------------------------


def _area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def _rotate(vx, vy, a):
    return vx * math.cos(a) - vy * math.sin(a), vx * math.sin(a) + vy * math.cos(a)


def _meet(p, d, q, e):
    det = d[0] * -e[1] + e[0] * d[1]
    if abs(det) < 1e-9:
        return None
    t = ((q[0] - p[0]) * -e[1] + e[0] * (q[1] - p[1])) / det
    return p[0] + t * d[0], p[1] + t * d[1]


def star_of(poly, contact_deg):
    """The star that the rays from the edges' midpoints close inside one polygon: midpoint, crossing,
    midpoint, ..., each crossing lying toward one of the polygon's corners."""
    theta = math.radians(contact_deg)
    s = 1 if _area(poly) > 0 else -1
    k = len(poly)
    mids = [((poly[i][0] + poly[(i + 1) % k][0]) / 2, (poly[i][1] + poly[(i + 1) % k][1]) / 2) for i in range(k)]
    out = []
    for i in range(k):
        v = poly[(i + 1) % k]
        m1, m2 = mids[i], mids[(i + 1) % k]
        d1 = _rotate(v[0] - m1[0], v[1] - m1[1], s * theta)
        d2 = _rotate(v[0] - m2[0], v[1] - m2[1], -s * theta)
        p = _meet(m1, d1, m2, d2) or ((m1[0] + m2[0]) / 2, (m1[1] + m2[1]) / 2)
        out += [m1, p]
    return out


def stars(polygons, contact_deg):
    return [star_of(p, contact_deg) for p in polygons]


def gaps(polygons, contact_deg):
    """The pieces between the stars, one about every corner of the tiling where the stars of the polygons
    around it leave room: the crossings and midpoints nearest that corner, in order round it."""
    around = {}
    for poly in polygons:
        st = star_of(poly, contact_deg)
        k = len(poly)
        for i in range(k):
            v = poly[(i + 1) % k]
            entry = around.setdefault(_snap(around, v), {"v": v, "pts": [], "angle": 0.0})
            for p in (st[2 * i], st[2 * i + 1], st[(2 * i + 2) % (2 * k)]):
                if all(math.hypot(p[0] - q[0], p[1] - q[1]) > 0.05 for q in entry["pts"]):
                    entry["pts"].append(p)
            entry["angle"] += _corner_angle(poly[i], v, poly[(i + 2) % k])
    out = []
    for entry in around.values():
        if abs(entry["angle"] - 2 * math.pi) > 1e-3:
            continue  # a corner at the edge of the laid tiles: not closed
        vx, vy = entry["v"]
        ring = sorted(entry["pts"], key=lambda p: math.atan2(p[1] - vy, p[0] - vx))
        if len(ring) >= 3 and abs(_area(ring)) > 1e-3:
            out.append(ring)
    return out


def _snap(around, v):
    """The key of the corner at v: corners of neighbouring polygons that lie within a hair are one."""
    for key, entry in around.items():
        if abs(entry["v"][0] - v[0]) < 0.05 and abs(entry["v"][1] - v[1]) < 0.05:
            return key
    return (v[0], v[1])


def _corner_angle(a, v, b):
    a1 = math.atan2(a[1] - v[1], a[0] - v[0])
    a2 = math.atan2(b[1] - v[1], b[0] - v[0])
    d = abs(a1 - a2)
    return min(d, 2 * math.pi - d)


# --- Drawing ------------------------------------------------------------------------------------------------


def path_of(polygons, whole=False):
    """Polygons as path data; `whole` rounds to whole units, for small pieces laid in their thousands."""
    f = (lambda v: str(round(v))) if whole else n
    return "".join("M" + " ".join(f"{f(x)},{f(y)}" for x, y in p) + "Z" for p in polygons)


def strapwork(polygons, contact_deg, fill, line, width, ground=None, box=None, clip_id=None):
    """Stars filled with `fill` and edged by `line` over an optional ground, clipped to the box (x, y, w, h)."""
    body = ""
    if ground and box:
        body += el("rect", x=n(box[0]), y=n(box[1]), width=n(box[2]), height=n(box[3]), fill=ground)
    body += el("path", d=path_of(stars(polygons, contact_deg)), fill=fill, stroke=line, stroke_width=n(width),
               stroke_linejoin="round")
    return _clipped(body, box, clip_id)


def _clipped(body, box, clip_id):
    if not (box and clip_id):
        return body
    x, y, w, h = box
    return (f'<clipPath id="{clip_id}"><rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"/></clipPath>'
            f'<g clip-path="url(#{clip_id})">{body}</g>')


def facets(polygons, contact_deg, light=(-0.5, -0.8), tones=("#3e5a62", "#6f959c", "#a9cdd0", "#d9efee", "#fbfffe"),
           line=None, line_width=1.0):
    """Mirror work: the stars and the pieces between them cut into triangles from their centres, each
    triangle given the tone its tilt toward the light earns; `line` edges the stars as the craftsman's
    silver fillets do. Returns one path per tone, brightest last."""
    buckets = [[] for _ in tones]
    lx, ly = light
    ll = math.hypot(lx, ly)

    def lay(cells, cx, cy):
        for cell in cells:
            # Each facet is tilted toward its outer edge: its normal leans away from the piece's centre.
            mx = sum(p[0] for p in cell[:-1]) / (len(cell) - 1) - cx
            my = sum(p[1] for p in cell[:-1]) / (len(cell) - 1) - cy
            lit = (mx * lx + my * ly) / ((math.hypot(mx, my) or 1) * ll)
            # Few facets face the lamp squarely: the light falls off steeply, as a mirror's glint does.
            buckets[min(len(tones) - 1, max(0, int(((lit + 1) / 2) ** 2.2 * len(tones))))].append(cell)

    for piece in stars(polygons, contact_deg):
        # A star is cut into kites, one to each of its points.
        cx = sum(p[0] for p in piece) / len(piece)
        cy = sum(p[1] for p in piece) / len(piece)
        k = len(piece)
        lay([[piece[i], piece[i + 1], piece[(i + 2) % k], (cx, cy)] for i in range(0, k, 2)], cx, cy)
    for piece in gaps(polygons, contact_deg):
        cx = sum(p[0] for p in piece) / len(piece)
        cy = sum(p[1] for p in piece) / len(piece)
        k = len(piece)
        lay([[piece[i], piece[(i + 1) % k], (cx, cy)] for i in range(k)], cx, cy)
    out = "".join(el("path", d=path_of(b, whole=True), fill=t) for b, t in zip(buckets, tones) if b)
    if line:
        out += el("path", d=path_of(stars(polygons, contact_deg)), fill="none", stroke=line, stroke_width=n(line_width),
                  stroke_linejoin="round")
    return out


def lattice(x, y, w, h, cell, bar, colour, contact_deg=67.5):
    """A pierced lattice: the eight-pointed stars and crosses of the square grid as open holes, the bars
    between them solid. Returns the bars as one even-odd path (the holes cut out of the panel)."""
    polys = octagons_and_squares(x, y, w, h, cell)
    holes = [_inset(s, bar / 2) for s in stars(polys, contact_deg) + gaps(polys, contact_deg)]
    holes = [p for p in holes if all(x + bar / 2 <= px <= x + w - bar / 2 and y + bar / 2 <= py <= y + h - bar / 2
                                         for px, py in p)]
    d = f"M{n(x)},{n(y)}h{n(w)}v{n(h)}h{n(-w)}Z" + path_of(holes)
    return el("path", d=d, fill=colour, fill_rule="evenodd")


def _inset(poly, by):
    """The polygon moved in toward its centre by about `by` (enough for a bar's half width)."""
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    out = []
    for x, y in poly:
        d = math.hypot(x - cx, y - cy) or 1
        k = max(0.0, (d - by) / d)
        out.append((cx + (x - cx) * k, cy + (y - cy) * k))
    return out
