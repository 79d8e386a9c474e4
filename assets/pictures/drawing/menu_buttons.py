"""The contents menu's eight buttons, one family: each a plate of the palette's turquoise (the six sections)
or night blue (the pages about the guide and its use) in a double gold rim, with a sheen over its upper
half, a gold divider, and at its right an ivory medallion holding its section's own sign, the sign of the
section's emblem, in deep turquoise. The word is set by the guide over the plate's left part."""

from art import GOLD, TEAL, TEAL_DARK

ICON = TEAL_DARK
NIGHT_TOP, NIGHT_BOTTOM = "#1d4f63", "#0c2433"
PLACE = "translate(170.5,15.5) scale(0.775)"

# The signs, drawn in a box of 40 units, as on the sections' emblems.
SIGNS = {
    "menu_shrine": '<path fill-rule="evenodd" d="M19.2,1h1.6v6h-1.6zM8,24C5,16 10,12 15.5,9.5C17.8,8.4 19.4,7.4 20,5C20.6,7.4 22.2,8.4 24.5,9.5C30,12 35,16 32,24ZM9.5,25h21v4h-21zM5,30h30v7H5zM17,37v-3.5Q20,30 23,33.5v3.5z"/>',
    "menu_seta": '<path d="M20,3C23.5,8 25,11 25,14A5,5 0 0 1 15,14C15,11 16.5,8 20,3Z" fill="' + GOLD + '"/><path d="M19.4,18h1.2v3h-1.2zM15,21h10v13h-10zM8,34h24l-3,4H11z"/>',
    "menu_places": '<path d="M1.8,24v-8.8a3.2,3.2 0 0 1 6.5,0v8.8zM11.8,24v-9.8a3.2,3.2 0 0 1 6.5,0v9.8zM21.8,24v-9.8a3.2,3.2 0 0 1 6.5,0v9.8zM31.8,24v-8.8a3.2,3.2 0 0 1 6.5,0v8.8z" fill-opacity="0.6"/><path d="M5.8,36.5v-10.2a4.2,4.2 0 0 1 8.5,0v10.2zM15.8,36.5v-11.8a4.2,4.2 0 0 1 8.5,0v11.8zM25.8,36.5v-10.2a4.2,4.2 0 0 1 8.5,0v10.2zM0,36.5h40v2H0z"/>',
    "menu_sahla": '<path fill-rule="evenodd" d="M29,36.5V14h-1v-2.5h1.2l0.3-3.5l1.5-5.5l1.5,5.5l0.3,3.5h1.2V14h-1v22.5zM4,36.5V24.5h23v12zM14,36.5v-4.5Q16,28.5 18,32v4.5zM7,23.5C6,18 10.5,14.5 15.5,12.3V9h1v3.3C21.5,14.5 26,18 25,23.5Z"/>',
    "menu_kufa": '<path fill-rule="evenodd" d="M2,5h36v4H2zM3,10h34v26.5H3zM6,36.5V22C6,16.9 9,15 10,13.5C11,15 14,16.9 14,22V36.5ZM16,36.5V22C16,16.9 19,15 20,13.5C21,15 24,16.9 24,22V36.5ZM26,36.5V22C26,16.9 29,15 30,13.5C31,15 34,16.9 34,22V36.5Z"/>',
    "menu_route": '<path d="M29.2,10.8 24.5,20 29.2,29.2 20,24.5 10.8,29.2 15.5,20 10.8,10.8 20,15.5Z" fill-opacity="0.5"/><path d="M20,1 23,17 39,20 23,23 20,39 17,23 1,20 17,17Z"/><path d="M20,1L23,17H17Z" fill="' + GOLD + '"/>',
    "menu_about": '<path fill-rule="evenodd" d="M2,20a18,18 0 1,0 36,0a18,18 0 1,0 -36,0ZM5.2,20a14.8,14.8 0 1,0 29.6,0a14.8,14.8 0 1,0 -29.6,0ZM17.7,12a2.6,2.6 0 1,0 5.2,0a2.6,2.6 0 1,0 -5.2,0ZM17,17h5v12.5h2.2v2.7h-7.4v-2.7h2.2v-9.8H17z"/>',
    "menu_help": '<path d="M14.2,15.5C14.2,11.8 16.8,9.6 20.2,9.6C23.8,9.6 26,11.9 26,14.8C26,18 23.2,19.2 21.6,20.6C20.6,21.5 20.2,22.4 20.2,24.6" fill="none" stroke="' + ICON + '" stroke-width="3.8" stroke-linecap="round"/><path d="M17.6,30.4a2.6,2.6 0 1,0 5.2,0a2.6,2.6 0 1,0 -5.2,0Z"/>',
}
# The help sign is drawn larger, in the whole of its medallion.
PLACES = {"menu_help": "translate(166,10) scale(1.0)"}
NIGHT = {"menu_about", "menu_help"}

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="220" height="64" viewBox="0 0 220 64">\n'
DEFS = '<linearGradient id="pf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient><linearGradient id="pb" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6dc8a"/><stop offset="0.5" stop-color="#d4a537"/><stop offset="1" stop-color="#9a6b1c"/></linearGradient><linearGradient id="ph" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.32"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient><radialGradient id="m" cx="0.4" cy="0.3" r="0.7"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#e6d6b0"/></radialGradient><linearGradient id="r" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f6dc8a"/><stop offset="0.5" stop-color="#d4a537"/><stop offset="1" stop-color="#9a6b1c"/></linearGradient>'
BODY = '<rect x="1" y="3" width="218" height="60" rx="16" fill="#000000" fill-opacity="0.35"/><rect x="2.1" y="2.1" width="215.8" height="57.8" rx="16" fill="url(#pf)" stroke="url(#pb)" stroke-width="2.2"/><rect x="4.2" y="4.2" width="211.6" height="53.6" rx="12.8" fill="none" stroke="#000000" stroke-opacity="0.3" stroke-width="1"/><rect x="6.2" y="5.2" width="207.6" height="27" rx="12" fill="url(#ph)"/><path d="M153,12v36" stroke="#d4a537" stroke-width="1.2" stroke-opacity="0.55"/><path d="M153,26.8 154.2,28 156,28 156,29.8 157.2,31 156,32.2 156,34 154.2,34 153,35.2 151.8,34 150,34 150,32.2 148.8,31 150,29.8 150,28 151.8,28Z" fill="#f6dc8a" fill-opacity="0.7"/><circle cx="186" cy="32.5" r="24.5" fill="#000000" fill-opacity="0.3"/><circle cx="186" cy="31" r="23.5" fill="url(#r)"/><circle cx="186" cy="31" r="20.5" fill="url(#m)"/>'


def menu_button(name):
    top, bottom = (NIGHT_TOP, NIGHT_BOTTOM) if name in NIGHT else (TEAL, TEAL_DARK)
    defs = DEFS.replace("{top}", top).replace("{bottom}", bottom)
    icon = '<g transform="' + PLACES.get(name, PLACE) + '" fill="' + ICON + '">' + SIGNS[name] + "</g>"
    return HEAD + "<defs>" + defs + "</defs>\n" + BODY + icon + "\n</svg>\n"


PICTURES = {name: (lambda name=name: menu_button(name)) for name in SIGNS}
