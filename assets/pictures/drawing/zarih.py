"""The grille over the grave, near at hand: its windows of pierced silver between silver pilasters, on a
silver plinth, and only its crown gold (the enamelled band of strapwork and the row of gold pinnacles
over it). Through the lattice the dark of the inside shows, lit a little by the lamps within. Men stand
at it, on the men's side of the grille.

The top right (the section's plates) stays on the calm cornice and the middle of the foot (the place
mark) on plain marble."""

from art import *
import pattern
import places
from shrine_interior import MIRROR_TONES, _cornice, _marble_floor

SILVER_SHEEN = [(0, "#6d787d"), (0.3, "#e4eaec"), (0.55, "#aab4b8"), (1, "#525c61")]


def enclosure():
    defs = COMMON_DEFS + [linear("zr_wall", [(0, "#0e2c33"), (1, "#0a1f25")]),
                          linear("zr_silver_h", SILVER_SHEEN, x2=1, y2=0),
                          linear("zr_silver_v", [(0, "#d8dfe2"), (0.5, "#aab4b8"), (1, "#6d787d")]),
                          linear("zr_lattice", [(0, "#c9d2d6"), (0.45, "#eef3f4"), (1, "#8e999e")], x2=1, y2=1),
                          linear("zr_inside", [(0, "#10241c"), (0.6, "#1c3a2a"), (1, "#0a1812")]),
                          radial("zr_glow", [(0, "#f3d27a", 0.3), (1, "#f3d27a", 0)])]
    body = [el("rect", width=1024, height=640, fill="url(#zr_wall)"), _cornice(defs)]
    # The hall behind: a tall niche of mirror work either side, below the cornice.
    for i, cx in enumerate((150, 874)):
        clip = f"zr_n{i}"
        arch = places.arch(cx, 470, 180, 300, 260)
        body.append(el("path", d=places.arch(cx, 470, 192, 312, 260), fill=GOLD_DARK))
        body.append(f'<clipPath id="{clip}"><path d="{arch}"/></clipPath><g clip-path="url(#{clip})">'
                    + pattern.facets(pattern.octagons_and_squares(cx - 90, 160, 180, 310, 26), 67.5,
                                     (-0.6 if cx < 512 else 0.6, -0.7), MIRROR_TONES, "#cfe3e2", 1) + "</g>")
    body.append(el("ellipse", cx=512, cy=330, rx=420, ry=220, fill="url(#zr_glow)"))
    body.append(_marble_floor(defs, 470, "zr_floor"))
    # The grille: x 262..762, from its crown at 168 to its plinth at 478.
    x0, x1 = 262, 762
    body.append(el("rect", x=x0 - 8, y=446, width=x1 - x0 + 16, height=34, fill="url(#zr_silver_v)"))
    body.append(el("rect", x=x0 - 8, y=456, width=x1 - x0 + 16, height=2, fill=GOLD))
    body.append(el("rect", x=x0 - 8, y=470, width=x1 - x0 + 16, height=2, fill="#5f6b70"))
    # The dark inside, and the lamp's light on the cover of the grave seen through the lattice.
    body.append(el("rect", x=x0, y=236, width=x1 - x0, height=210, fill="url(#zr_inside)"))
    body.append(el("ellipse", cx=512, cy=380, rx=200, ry=60, fill="url(#zr_glow)"))
    bays = 5
    bay = (x1 - x0) / bays
    defs.append(pattern.lattice(0, 0, bay - 20, 194, 13, 1.6, "url(#zr_lattice)").replace("<path ", '<path id="zr_lattice_bay" ', 1))
    for i in range(bays):
        bx = x0 + i * bay + 10
        body.append(f'<use href="#zr_lattice_bay" x="{n(bx)}" y="244"/>')
        body.append(el("rect", x=n(bx), y=244, width=n(bay - 20), height=194, fill="none", stroke="#e4eaec", stroke_width=2))
    # Silver pilasters between the bays, each with a small gold rosette of eight at its head.
    for i in range(bays + 1):
        px = x0 + i * bay
        body.append(el("rect", x=n(px - 8), y=232, width=16, height=216, fill="url(#zr_silver_h)"))
        body.append(el("path", d=star_path(px, 250, 7, 3, 8), fill=GOLD_LIGHT))
    # The crown: the enamelled band with its strapwork in gold, framed in gold ...
    band = (x0 - 4, 204, x1 - x0 + 8, 30)
    body.append(el("rect", x=n(band[0]), y=200, width=n(band[2]), height=38, fill="url(#gold_v)"))
    body.append(pattern.strapwork(pattern.hexagons(*band, 12), 60, "#173a78", GOLD_LIGHT, 1, ground="#0d2452",
                                  box=band, clip_id="zr_band"))
    # ... and over it a row of gold pinnacles, a taller urn at each corner.
    spikes = ""
    count = 24
    for i in range(count):
        sx = x0 + (i + 0.5) * (x1 - x0) / count
        spikes += (f"M{n(sx - 8)},200C{n(sx - 8)},188 {n(sx - 2)},184 {n(sx)},172C{n(sx + 2)},184 {n(sx + 8)},188 "
                   f"{n(sx + 8)},200Z")
    body.append(el("path", d=spikes, fill="url(#gold_v)", stroke=GOLD_DARK, stroke_width=0.8))
    for ux in (x0, x1):
        body.append(el("path", d=f"M{ux - 10},200C{ux - 14},186 {ux - 6},178 {ux},160C{ux + 6},178 {ux + 14},186 {ux + 10},200Z",
                       fill="url(#gold_h)"))
    # Men at the grille, a little smaller than its height, and one coming toward it.
    people = [("man", 310, 478, 122, {}), ("turban", 392, 480, 126, {}), ("man", 620, 478, 120, {"robe": "#2c3a34"}),
              ("turban", 700, 480, 124, {"robe": "#3a2f26"}),
              ("man", 858, 532, 150, {"robe": "#1e1e22", "edge": "#50505a"})]
    body.append(crowd(people))
    body.append(frame_gold())
    return document(1024, 640, defs, "".join(body))


PICTURES = {"ill_enclosure": enclosure}
