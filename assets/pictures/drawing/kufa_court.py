"""The court of the mosque of Kufa: the court is open to the sky inside its arcades, so no great dome
stands over it. What rises over the arcade at its corner is the gold dome of Muslim's tomb, on its tiled
drum, beside the minaret."""

import re

from art import *
import places
from retouch import layer
from retouched import kufa_courtyard

# The two green domes of the first drawing, with their shine and their finials, as it drew them.
_GREEN_DOMES = [r'<path fill="url\(#grn\)" d="M705,232C[^"]*"/>', r'<path fill="url\(#grn\)" d="M265,232C[^"]*"/>',
                r'<ellipse cx="740.2" cy="187"[^>]*/>', r'<ellipse cx="287.4" cy="204.5"[^>]*/>',
                r'<rect x="758.5" y="116.8"[^>]*/>', r'<circle cx="760" cy="130.7"[^>]*/>',
                r'<rect x="298.5" y="161.6"[^>]*/>', r'<circle cx="300" cy="170.1"[^>]*/>']


def courtyard(svg):
    svg = kufa_courtyard(svg)
    for pattern in _GREEN_DOMES:
        svg = re.sub(pattern + r"\n?", "", svg)
    cx, top = 640, 226  # behind the parapet of the arcade
    dome = (places.drum(cx, top, 78, 26, windows=6)
            + places.onion_dome(cx, top - 26, 104, 86, "url(#gold_h)", shine=False, ribs=8)
            + places.finial(cx, top - 26 - 84, 22))
    return layer(svg, "kufa_muslim_dome", dome, defs=[COMMON_DEFS[0], COMMON_DEFS[2]], before='<path fill="#d8b880" d="M20,222h8v8h-8Z')


RETOUCHED = {"ill_kufa_courtyard": courtyard}
