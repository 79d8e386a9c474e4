"""The faces of the home control: the emblem at the top right of each section's caption pages, cut from
that section's backdrop, so that the control drawn over the backdrop matches it stroke for stroke and the
same emblem stands on the section's full-page illustrations. Each stands on one seat (`home_seat`) in the page's top
right corner, a night-blue roundel in a gold hairline that covers the emblem drawn into the backdrop, so
that the frame's corner ornament (a rosette on the illustrations, the border's tiles on the caption pages)
never peeks out between the star's points and the emblem meets every frame the same way; the control stands
on it a fifth smaller, so that all its points stand clear of the page's edges."""

import os
import re

BACKDROPS = ["shrine", "tombs", "cemetery", "sahla", "kufa", "route"]
# The emblem's square on the page: it reaches from (926, 2) to (1024, 100), its shadow included.
LEFT, TOP, SIZE = 926, 2, 98


def home_emblem(backdrop):
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(here, "backdrop_%s.svg" % backdrop), encoding="utf-8") as f:
        source = f.read()
    defs = "".join(re.search(r'<(linear|radial)Gradient id="%s".*?</\1Gradient>' % gid, source, re.S).group(0)
                   for gid in ("eo", "ei"))
    start = source.index('<path fill="#000000" fill-opacity="0.4" d="M975.5,5.5')
    body = source[start:source.rindex("</svg>")].strip()
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="%d %d %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (SIZE, SIZE, LEFT, TOP, SIZE, SIZE, defs, body))


# The seat: a roundel just wider than the backdrop's own emblem and its shadow, inside the emblem's square.
SEAT = '<circle cx="974.6" cy="50.6" r="48.6" fill="#0a1634" stroke="#d4a537" stroke-width="1.4"/>'


def home_seat():
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="%d %d %d %d">\n'
            '%s\n</svg>\n' % (SIZE, SIZE, LEFT, TOP, SIZE, SIZE, SEAT))


PICTURES = {"home_" + b: (lambda b=b: home_emblem(b)) for b in BACKDROPS}
PICTURES["home_seat"] = home_seat
