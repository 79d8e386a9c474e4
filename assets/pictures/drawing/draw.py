#!/usr/bin/env python3
"""Writes the pictures drawn by these scripts into assets/pictures.

    python3 assets/pictures/drawing/draw.py            # every picture below
    python3 assets/pictures/drawing/draw.py route_map  # only the ones named

Pictures in PICTURES are drawn whole; those in retouched.RETOUCHED were drawn by hand and are retouched
in place (running a recipe twice gives the same file), and given the one frame of every picture. The other pictures are not touched. Every picture
written has its shapes' opacity folded into their paint (fold_opacity.py), so that it rasterises in one pass."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import caravan  # noqa: E402
import cemetery  # noqa: E402
import help_and_road  # noqa: E402
from fold_opacity import fold_opacity  # noqa: E402
import home_emblems  # noqa: E402
import kufa_court  # noqa: E402
import kufa_views  # noqa: E402
import kufa_walls  # noqa: E402
import menu_buttons  # noqa: E402
import muqarnas  # noqa: E402
import najaf_views  # noqa: E402
import prayer_beads  # noqa: E402
import retouched  # noqa: E402
from retouch import standard_frame  # noqa: E402
import shrine_interior  # noqa: E402
import zarih  # noqa: E402

# Hand drawings whose retouching goes on in a module of its own.
retouched.RETOUCHED.update(kufa_court.RETOUCHED)

PICTURES = {
    "help_gestures": help_and_road.help_gestures,
    "route_map": help_and_road.route_map,
    "ill_muqarnas": muqarnas.muqarnas,
    "ill_prayer_beads": prayer_beads.prayer_beads,
    **home_emblems.PICTURES,
    **menu_buttons.PICTURES,
    **shrine_interior.PICTURES,
    **najaf_views.PICTURES,
    **kufa_views.PICTURES,
    **kufa_walls.PICTURES,
    **zarih.PICTURES,
    **cemetery.PICTURES,
    **caravan.PICTURES,
}


def main(names):
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for name in names or [*PICTURES, *(r for r in retouched.RETOUCHED if r not in PICTURES)]:
        path = os.path.join(out_dir, name + ".svg")
        if name in PICTURES:
            svg = PICTURES[name]()
        else:
            with open(path, encoding="utf-8") as f:
                svg = standard_frame(retouched.RETOUCHED[name](f.read()))
        with open(path, "w", encoding="utf-8") as f:
            f.write(fold_opacity(svg))


if __name__ == "__main__":
    main(sys.argv[1:])
