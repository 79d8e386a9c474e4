"""The band under the row of marks at the foot of a page that a picture fills: dark between two thin gold
rules, as under a caption, reaching a little beyond the outer marks and fading out after them. One band for
each length of row that stands on such a page (a section's page count), so that it is drawn at its own size."""

from art import GOLD, document, el, linear

# The lengths of the sections' walks whose rows cross a full-page picture.
COUNTS = [6, 10, 13, 17, 50, 55]
PITCH = 10  # between the centres of two marks
REACH = 14  # solid beyond the outer marks' centres
FADE = 40  # then fading out
HEIGHT = 22
RULE = 1


def marks_band(count):
    width = (count - 1) * PITCH + 2 * (REACH + FADE)
    edge = round(FADE / width, 4)
    stops = lambda colour, alpha: [(0, colour, 0), (edge, colour, alpha), (1 - edge, colour, alpha), (1, colour, 0)]
    defs = [linear("mb_f", stops("#051420", 0.55), x2=1, y2=0), linear("mb_r", stops(GOLD, 0.6), x2=1, y2=0)]
    body = (el("rect", x=0, y=0, width=width, height=HEIGHT, fill="url(#mb_f)")
            + el("rect", x=0, y=0, width=width, height=RULE, fill="url(#mb_r)")
            + el("rect", x=0, y=HEIGHT - RULE, width=width, height=RULE, fill="url(#mb_r)"))
    return document(width, HEIGHT, defs, body)


PICTURES = {"marks_band_%d" % c: (lambda c=c: marks_band(c)) for c in COUNTS}
