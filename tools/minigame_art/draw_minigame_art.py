#!/usr/bin/env python3
"""Draws the pictures of the sticker games into data/ (the app reads them by resource path):

  MinigameKit/                       buttons, glow, palette panel shared by the games
  StickersGame/Backgrounds/<Realm>/  the stickers game's backgrounds, 1024 x 768
  StickersGame/Stickers/<Realm>/     one sticker per id of the stickers table, 160 x 160

Each realm's pictures use its interface palette (tools/uiset_gen) and its own scenery; a
sticker's creature (shape, markings, colours) follows from a hash of its id, so the output is
the same bytes on every run. The names match the tables that tools/minigame_tables writes.
Usage: draw_minigame_art.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import hashlib
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import PALETTES, png_bytes, mix  # noqa: E402

REALM_PALETTE = {"Sabrae": "sabrae", "Ulvenne": "ulvenne", "Orvessa": "orvessa", "Zamirel": "zamirel",
                 "Sarandor": "sarandor", "Maxovars": "maxovars", "Zintobo2": "zintobo", "Ulvenne2": "ulvenne2"}

# realm: (sky top, sky bottom, ground, scenery kind)
SCENERY = {
    "Sabrae": ((150, 205, 240), (225, 245, 220), (110, 180, 90), "hills"),
    "Ulvenne": ((120, 180, 235), (215, 235, 250), (236, 214, 160), "sea"),
    "Orvessa": ((40, 120, 170), (120, 210, 220), (230, 210, 170), "reef"),
    "Zamirel": ((240, 190, 120), (252, 236, 190), (226, 180, 100), "dunes"),
    "Sarandor": ((110, 170, 230), (200, 230, 250), (170, 110, 60), "deck"),
}

STICKER_BACKGROUNDS = {
    "Sabrae": ["Sabrae_Meadow", "Sabrae_Forest", "Sabrae_Pond"],
    "Ulvenne": ["Ulvenne_Harbour", "Ulvenne_Beach", "Ulvenne_Lighthouse"],
    "Orvessa": ["Orvessa_Reef", "Orvessa_Lagoon"],
    "Zamirel": ["Zamirel_Dunes", "Zamirel_Oasis"],
    "Sarandor": ["Sarandor_Deck", "Sarandor_Island"],
}

STICKERS = {
    "Sabrae": ["sabrae_01_Fox", "sabrae_02_Owl", "sabrae_03_Hedgehog", "sabrae_04_Rabbit", "sabrae_05_Mushroom",
               "sabrae_06_Tree", "sabrae_07_Flower", "sabrae_08_Squirrel", "Umbrella_Leaf"],
    "Ulvenne": ["U2_Pim_Head", "U2_Tova01_Body", "U2_Brask_Arm", "Umbrella_Striped", "brush_Blue", "armchair_Red",
                "armchair_02_Green", "pellowick_Hair"],
    "Orvessa": ["Orvessa_Lumi", "Orvessa_LumiAndKip", "Orvessa_Kip", "Orvessa_Saro", "Orvessa_Nell", "Orvessa_Doro",
                "Orvessa_SaroAndNell", "Orvessa_Wend", "Orvessa_Tully", "Orvessa_Pesk"],
    "Zamirel": ["Z_Bobo", "Z_Bobo02", "Z_Anka01", "Z_RuskAndAnka", "Z_Herd", "Z_Mool_02", "Z_Tiba03", "Z_Family",
                "Z_Quill", "Z_Sela02", "Z_Drum", "Z_Caravan"],
    "Sarandor": ["SR_Kellan", "SR_Mirri03", "SR_Oduna", "SR_Fennick01", "SR_Tamsa01", "SR_Brollo02", "SR_Wyn",
                 "SR_Crew", "SR_KellanAndMirri", "SR_OdunaAndWyn", "SR_Band", "SR_Pups", "SR_Gulla"],
}

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
INK = (40, 32, 36, 255)


def seed_of(text):
    return int.from_bytes(hashlib.sha256(text.encode()).digest()[:8], "big")


def write(path, w, h, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rows))


def canvas(w, h, fill=CLEAR):
    return [[fill] * w for _ in range(h)]


def disc(rows, cx, cy, r, colour, ring=0, ring_colour=INK):
    h, w = len(rows), len(rows[0])
    for y in range(max(0, int(cy - r - 1)), min(h, int(cy + r + 2))):
        row = rows[y]
        for x in range(max(0, int(cx - r - 1)), min(w, int(cx + r + 2))):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                row[x] = ring_colour if ring and d > r - ring else colour


def ellipse(rows, cx, cy, rx, ry, colour, ring=0, ring_colour=INK):
    h, w = len(rows), len(rows[0])
    for y in range(max(0, int(cy - ry - 1)), min(h, int(cy + ry + 2))):
        row = rows[y]
        for x in range(max(0, int(cx - rx - 1)), min(w, int(cx + rx + 2))):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1:
                inner = ((x - cx) / max(rx - ring, 1)) ** 2 + ((y - cy) / max(ry - ring, 1)) ** 2
                row[x] = ring_colour if ring and inner > 1 else colour


def rect(rows, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(rows), y1)):
        for x in range(max(0, x0), min(len(rows[0]), x1)):
            rows[y][x] = colour


def line(rows, x0, y0, x1, y1, width, colour):
    steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(steps + 1):
        t = i / steps
        disc(rows, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)


# --- the kit ---

def kit(folder):
    size = 68
    rows = canvas(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - 33.5, y - 33.5)
            if 26 <= d <= 33:
                a = int(230 * (1 - abs(d - 29.5) / 3.5))
                rows[y][x] = (255, 226, 90, max(a, 0))
    write(os.path.join(folder, "Glow.png"), size, size, rows)

    rows = canvas(40, 40)
    disc(rows, 19.5, 19.5, 19, (220, 60, 60, 255), ring=3, ring_colour=(140, 20, 20, 255))
    line(rows, 12, 12, 27, 27, 5, WHITE)
    line(rows, 27, 12, 12, 27, 5, WHITE)
    write(os.path.join(folder, "RemoveButton.png"), 40, 40, rows)

    def round_button(name, draw):
        rows = canvas(88, 88)
        disc(rows, 43.5, 43.5, 43, (255, 250, 240, 255), ring=5, ring_colour=(70, 110, 170, 255))
        draw(rows)
        write(os.path.join(folder, name + ".png"), 88, 88, rows)

    def back(rows):
        line(rows, 58, 44, 28, 44, 9, (70, 110, 170, 255))
        line(rows, 28, 44, 44, 28, 9, (70, 110, 170, 255))
        line(rows, 28, 44, 44, 60, 9, (70, 110, 170, 255))

    def camera(rows):
        rect(rows, 20, 32, 68, 64, (70, 110, 170, 255))
        rect(rows, 34, 26, 54, 33, (70, 110, 170, 255))
        disc(rows, 44, 48, 11, WHITE)
        disc(rows, 44, 48, 6, (70, 110, 170, 255))

    def change(rows):
        for a in range(20, 160, 3):
            t = math.radians(a)
            disc(rows, 44 + 20 * math.cos(t), 44 - 20 * math.sin(t), 4, (70, 170, 110, 255))
            disc(rows, 44 - 20 * math.cos(t), 44 + 20 * math.sin(t), 4, (70, 170, 110, 255))
        line(rows, 60, 30, 66, 44, 7, (70, 170, 110, 255))
        line(rows, 28, 58, 22, 44, 7, (70, 170, 110, 255))

    round_button("BackButton", back)
    round_button("CameraButton", camera)
    round_button("ChangeButton", change)

    w, h = 112, 160
    rows = canvas(w, h)
    for y in range(h):
        for x in range(w):
            cx, cy = min(max(x, 16), w - 17), min(max(y, 16), h - 17)
            d = math.hypot(x - cx, y - cy)
            if d <= 16:
                rows[y][x] = (90, 120, 170, 255) if d > 12 else (250, 248, 240, 235)
    write(os.path.join(folder, "PalettePanel.png"), w, h, rows)

    rows = canvas(48, 48)
    disc(rows, 23.5, 23.5, 23, (255, 200, 60, 255), ring=4, ring_colour=(180, 110, 20, 255))
    for a in range(30, 330, 4):
        t = math.radians(a)
        disc(rows, 23.5 + 12 * math.cos(t), 23.5 + 12 * math.sin(t), 2.5, (120, 70, 10, 255))
    write(os.path.join(folder, "RotateHandle.png"), 48, 48, rows)

    rows = canvas(96, 64)
    for y in range(64):
        for x in range(96):
            cx, cy = min(max(x, 14), 81), min(max(y, 14), 49)
            d = math.hypot(x - cx, y - cy)
            if d <= 14:
                rows[y][x] = (70, 110, 170, 255) if d > 10 else (255, 255, 255, 255)
    write(os.path.join(folder, "Tab.png"), 96, 64, rows)


# --- backgrounds ---

def background(realm, name, index, w=1024, h=768):
    top, bottom, ground, kind = SCENERY[realm]
    main, light, dark, _, _ = PALETTES[REALM_PALETTE[realm]]
    seed = seed_of(name)
    horizon = int(h * (0.42 + 0.06 * index))
    # ground height per column, rows from the top
    heights = []
    for x in range(w):
        u = x / w
        if kind in ("hills", "dunes"):
            v = 0.05 * math.sin(u * 6.3 + seed % 7) + 0.03 * math.sin(u * 17 + seed % 5)
        elif kind == "sea":
            v = 0.01 * math.sin(u * 40)
        elif kind == "reef":
            v = 0.04 * math.sin(u * 9 + seed % 3)
        else:
            v = 0.0
        heights.append(horizon + int(v * h))
    sky_rows = [mix(top, bottom, y / max(horizon, 1)) + (255,) for y in range(h)]
    rows = []
    far = mix(ground, dark, 0.25)
    for y in range(h):
        sky = sky_rows[y]
        t = min(max((y - horizon) / (h - horizon), 0), 1)
        g = mix(ground, far, 1 - t) + (255,)
        stripe = mix(ground, main, 0.25) + (255,)
        row = []
        for x in range(w):
            if y < heights[x]:
                row.append(sky)
            elif kind == "deck" and (x // 96) % 2 == 0 and y > horizon + 8:
                row.append(stripe)
            elif kind == "sea" and y < horizon + 140:
                row.append(mix((60, 130, 200), (130, 190, 230), (y - horizon) / 140) + (255,))
            else:
                row.append(g)
        rows.append(row)
    # sun and scenery
    disc(rows, 120 + (seed % 600), 110, 54, (255, 236, 150, 255))
    for k in range(5):
        cx = 80 + ((seed >> (k * 5)) % 860)
        cy = 60 + ((seed >> (k * 3 + 1)) % 140)
        ellipse(rows, cx, cy, 70, 26, (255, 255, 255, 235))
    for k in range(7):
        cx = 60 + ((seed >> (k * 4 + 2)) % 900)
        base = heights[min(cx, w - 1)]
        if kind == "hills":
            rect(rows, cx - 8, base - 70, cx + 8, base + 4, (120, 80, 50, 255))
            disc(rows, cx, base - 90, 44, mix(main, dark, 0.2 * (k % 3)) + (255,))
        elif kind == "dunes":
            rect(rows, cx - 6, base - 60, cx + 6, base + 4, (150, 110, 60, 255))
            for a in (-50, -20, 20, 50):
                line(rows, cx, base - 60, cx + a, base - 40 - abs(a) // 3, 8, (70, 150, 70, 255))
        elif kind == "reef":
            for j in range(4):
                disc(rows, cx + j * 14 - 20, base - 20 - j * 16, 16 - j * 2, mix(main, light, 0.2 * j) + (255,))
        elif kind == "sea":
            ellipse(rows, cx, base + 60, 40, 10, (250, 250, 255, 255))
        else:
            rect(rows, cx - 30, base - 60, cx + 30, base, mix(dark, ground, 0.3) + (255,))
    return w, h, rows


# --- stickers ---

def sticker(realm, name, size=160):
    main, light, dark, _, _ = PALETTES[REALM_PALETTE[realm]]
    seed = seed_of(name)
    rows = canvas(size, size)
    body = mix(main, (seed % 200, (seed >> 8) % 200, (seed >> 16) % 200), 0.45) + (255,)
    belly = mix(light, (255, 255, 255), 0.4) + (255,)
    c = size / 2
    shape = seed % 3
    if "Umbrella" in name:
        for y in range(size):
            for x in range(size):
                dx, dy = x - c, y - 62
                if dy <= 0 and math.hypot(dx, dy * 1.3) <= 66:
                    rows[y][x] = body if int((math.atan2(dy, dx) + 4) * 3) % 2 else belly
        line(rows, c, 62, c, 138, 7, INK)
        line(rows, c, 138, c - 16, 146, 7, INK)
        return size, size, rows
    if "brush" in name:
        line(rows, 30, 130, 110, 50, 14, (160, 110, 60, 255))
        ellipse(rows, 122, 38, 22, 14, body, ring=4)
        return size, size, rows
    if "armchair" in name:
        rect(rows, 30, 60, 130, 130, body)
        rect(rows, 20, 80, 40, 140, mix(body[:3], dark, 0.3) + (255,))
        rect(rows, 120, 80, 140, 140, mix(body[:3], dark, 0.3) + (255,))
        rect(rows, 40, 100, 120, 120, belly)
        return size, size, rows
    # a creature: body, belly, ears or spikes, eyes and a smile
    group = "And" in name or any(w in name for w in ("Crew", "Band", "Family", "Herd", "Caravan", "Pups"))
    count = 2 if group else 1
    for k in range(count):
        ox = (k - (count - 1) / 2) * 58
        r = 52 if count == 1 else 36
        cx, cy = c + ox, c + 14
        if shape == 0:
            disc(rows, cx, cy, r, body, ring=4)
        elif shape == 1:
            ellipse(rows, cx, cy, r * 0.8, r, body, ring=4)
        else:
            ellipse(rows, cx, cy, r, r * 0.8, body, ring=4)
        ellipse(rows, cx, cy + r * 0.3, r * 0.5, r * 0.4, belly)
        ear = (seed >> 4) % 3
        for side in (-1, 1):
            ex = cx + side * r * 0.55
            if ear == 0:
                disc(rows, ex, cy - r * 0.85, r * 0.28, body, ring=3)
            elif ear == 1:
                line(rows, ex, cy - r * 0.7, ex + side * r * 0.2, cy - r * 1.15, 9, body)
            else:
                ellipse(rows, ex, cy - r * 0.95, r * 0.14, r * 0.35, body, ring=3)
        for side in (-1, 1):
            disc(rows, cx + side * r * 0.32, cy - r * 0.15, r * 0.16, WHITE)
            disc(rows, cx + side * r * 0.32 + 2, cy - r * 0.12, r * 0.08, INK)
        for a in range(200, 341, 6):
            t = math.radians(a)
            disc(rows, cx + r * 0.3 * math.cos(t), cy + r * 0.12 - r * 0.3 * math.sin(t), 2.2, INK)
    for word, colour in (("Head", (250, 210, 60, 255)), ("Hair", (200, 90, 160, 255))):
        if word in name:
            ellipse(rows, c, 30, 40, 14, colour, ring=3)
    if "Arm" in name:
        line(rows, 20, 90, 45, 100, 12, body)
        line(rows, 140, 90, 115, 100, 12, body)
    return size, size, rows


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    kit(os.path.join(data, "MinigameKit"))
    for realm, names in STICKER_BACKGROUNDS.items():
        for i, name in enumerate(names):
            w, h, rows = background(realm, name, i)
            write(os.path.join(data, "StickersGame", "Backgrounds", realm, name + ".png"), w, h, rows)
    for realm, names in STICKERS.items():
        for name in names:
            w, h, rows = sticker(realm, name)
            write(os.path.join(data, "StickersGame", "Stickers", realm, name + ".png"), w, h, rows)
    print("drew the sticker games' pictures under", os.path.abspath(data))


if __name__ == "__main__":
    main()
