#!/usr/bin/env python3
"""Draws the interface skin pictures of every realm into data/UISets/<realm>/.

Each realm's folder holds sprites named like the default interface sprites (PopupPanel,
PopupButton, PopupButton_Pressed, HudButton) in the realm's colours and pattern, and
TextExample.json with the realm's text colour. tools/uiset_gen/pack_uisets.sh packs each folder
into data/Bundles/uiset_<realm>.bundle.

The pictures are drawn from the palette table below; the output is the same bytes on every run.
Usage: generate_uisets.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import json
import os
import struct
import sys
import zlib

# realm folder: (main colour, light colour, dark colour, text colour, pattern)
PALETTES = {
    "easter":   ((246, 196, 222), (255, 240, 248), (196, 110, 160), (120, 40, 100), "dots"),
    "sabrae":   ((96, 176, 92), (206, 238, 190), (44, 110, 50), (24, 70, 30), "leaves"),
    "ulvenne":  ((88, 150, 222), (214, 234, 255), (36, 84, 160), (20, 46, 110), "waves"),
    "ulvenne2": ((170, 210, 240), (240, 250, 255), (90, 140, 190), (40, 80, 130), "snow"),
    "sarandor": ((240, 170, 60), (255, 232, 180), (180, 100, 20), (110, 56, 10), "stripes"),
    "zintobo":  ((226, 92, 110), (255, 214, 220), (150, 40, 60), (110, 20, 40), "hearts"),
    "maxovars": ((150, 110, 200), (230, 214, 250), (90, 60, 140), (60, 30, 100), "stars"),
    "kestrow":  ((120, 120, 120), (220, 220, 220), (60, 60, 60), (30, 30, 30), "bricks"),
    "orvessa":  ((40, 170, 170), (196, 240, 236), (10, 110, 110), (6, 70, 70), "waves"),
    "zamirel":  ((210, 190, 90), (250, 244, 200), (150, 130, 40), (90, 76, 16), "diamonds"),
}


def png_bytes(width, height, pixels):
    """An 8-bit RGBA PNG; pixels are rows from the top, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def in_rounded_rect(x, y, w, h, radius):
    cx = min(max(x, radius), w - 1 - radius)
    cy = min(max(y, radius), h - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def pattern_on(pattern, x, y):
    if pattern == "dots":
        return (x % 12 - 6) ** 2 + (y % 12 - 6) ** 2 <= 5
    if pattern == "leaves":
        return ((x + y) % 16 < 3) and (x % 32 < 16)
    if pattern == "waves":
        return (y + [0, 1, 2, 3, 3, 2, 1, 0][(x // 3) % 8]) % 12 < 2
    if pattern == "snow":
        return (x % 14 == 7 and y % 14 in (5, 6, 7, 8, 9)) or (y % 14 == 7 and x % 14 in (5, 6, 7, 8, 9))
    if pattern == "stripes":
        return (x + y) % 14 < 4
    if pattern == "hearts":
        u, v = x % 16 - 8, y % 16 - 7
        return (u * u + v * v * 1.4 - 20) ** 3 - u * u * v ** 3 * 2 < 0 if abs(u) < 8 and abs(v) < 8 else False
    if pattern == "stars":
        u, v = abs(x % 18 - 9), abs(y % 18 - 9)
        return u + v <= 3 or (u == 0 and v <= 5) or (v == 0 and u <= 5)
    if pattern == "bricks":
        row = y // 8
        return y % 8 == 0 or (x + (4 if row % 2 else 0)) % 16 == 0
    if pattern == "diamonds":
        return abs(x % 16 - 8) + abs(y % 16 - 8) in (6, 7)
    return False


# Panels and buttons are drawn for nine-slice drawing: their corners and borders are shown at
# their own size, the middle stretched, so the middle is one smooth shading with no pattern. Edges
# are anti-aliased from the distance to the rounded outline. Their slice margins, in pixels, are
# the table in frame/skins/SkinSlices.h (kept equal to these).
PANEL_SIZE = (192, 192)
PANEL_RADIUS = 36
PANEL_BORDER = 8
BUTTON_SIZE = (256, 96)
BUTTON_BORDER = 5


def rounded_distance(x, y, w, h, radius):
    """Signed distance of the pixel centre (x, y) to a w x h rounded rectangle (negative inside)."""
    px, py = abs(x + 0.5 - w / 2) - (w / 2 - radius), abs(y + 0.5 - h / 2) - (h / 2 - radius)
    outside = (max(px, 0) ** 2 + max(py, 0) ** 2) ** 0.5
    return outside + min(max(px, py), 0) - radius


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def shaded(w, h, radius, border, edge, fill_at):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = rounded_distance(x, y, w, h, radius)
            alpha = clamp01(0.5 - d)
            inner = clamp01(-d - border + 0.5)  # 1 well inside the border, 0 on it
            colour = mix(edge, fill_at(y), inner)
            row.append(colour + (int(round(alpha * 255)),))
        rows.append(row)
    return rows


def panel(palette):
    main, light, dark, _, _ = palette
    w, h = PANEL_SIZE
    # A soft shading from the light colour at the top towards the main one at the bottom.
    return w, h, shaded(w, h, PANEL_RADIUS, PANEL_BORDER, dark, lambda y: mix(light, mix(light, main, 0.18), y / (h - 1)))


def button(palette, pressed):
    main, light, dark, _, _ = palette
    w, h = BUTTON_SIZE
    top = mix(main, light, 0.55) if not pressed else mix(main, dark, 0.2)
    bottom = mix(main, light, 0.25) if not pressed else mix(main, dark, 0.45)
    return w, h, shaded(w, h, h / 2, BUTTON_BORDER, dark, lambda y: mix(top, bottom, y / (h - 1)))


def hud_button(palette, size=64):
    main, light, dark, _, pattern = palette
    c = (size - 1) / 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d2 = (x - c) ** 2 + (y - c) ** 2
            if d2 > (size / 2) ** 2:
                row.append((0, 0, 0, 0))
            elif d2 > (size / 2 - 4) ** 2:
                row.append(dark + (255,))
            else:
                row.append((mix(main, light, 0.3) if pattern_on(pattern, x, y) else main) + (255,))
        rows.append(row)
    return size, size, rows


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    for realm, palette in PALETTES.items():
        folder = os.path.join(data_dir, "UISets", realm)
        os.makedirs(folder, exist_ok=True)
        pictures = {
            "PopupPanel": panel(palette),
            "PopupButton": button(palette, False),
            "PopupButton_Pressed": button(palette, True),
            "HudButton": hud_button(palette),
        }
        for name, (w, h, rows) in pictures.items():
            write(os.path.join(folder, name + ".png"), png_bytes(w, h, rows))
        text = palette[3]
        example = {"name": "TextExample",
                   "components": [{"type": "Text", "color": [round(c / 255, 4) for c in text] + [1.0]}]}
        write(os.path.join(folder, "TextExample.json"), (json.dumps(example, indent=2) + "\n").encode())
        print("drew", folder)


if __name__ == "__main__":
    main()
