#!/usr/bin/env python3
"""Draws the pictures of the sticker games into data/ (the app reads them by resource path):

  MinigameKit/                       buttons, glow, palette panel shared by the games
  StickersGame/Backgrounds/<Realm>/  the stickers game's backgrounds, 1024 x 768
  StickersGame/Stickers/<Realm>/     one sticker per id of the stickers table, 160 x 160
  DressingUpGame/Backgrounds/<Realm>/, DressingUpGame/Stickers/<Realm>/<Set>/, DressingUpGame/Characters/
  CreateAToyGame/<Category>/          the toy parts, and the workshop behind them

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
# Drawing coordinates are multiplied by this: pictures shown larger on big screens are drawn at
# twice their layout size, so that they are never blown up on the screen.
SCALE = 1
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
    cx, cy, r, ring = cx * SCALE, cy * SCALE, r * SCALE, ring * SCALE
    h, w = len(rows), len(rows[0])
    for y in range(max(0, int(cy - r - 1)), min(h, int(cy + r + 2))):
        row = rows[y]
        for x in range(max(0, int(cx - r - 1)), min(w, int(cx + r + 2))):
            d = math.hypot(x - cx, y - cy)
            if d <= r:
                row[x] = ring_colour if ring and d > r - ring else colour


def ellipse(rows, cx, cy, rx, ry, colour, ring=0, ring_colour=INK):
    cx, cy, rx, ry, ring = cx * SCALE, cy * SCALE, rx * SCALE, ry * SCALE, ring * SCALE
    h, w = len(rows), len(rows[0])
    for y in range(max(0, int(cy - ry - 1)), min(h, int(cy + ry + 2))):
        row = rows[y]
        for x in range(max(0, int(cx - rx - 1)), min(w, int(cx + rx + 2))):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            if d <= 1:
                inner = ((x - cx) / max(rx - ring, 1)) ** 2 + ((y - cy) / max(ry - ring, 1)) ** 2
                row[x] = ring_colour if ring and inner > 1 else colour


def rect(rows, x0, y0, x1, y1, colour):
    x0, y0, x1, y1 = int(x0 * SCALE), int(y0 * SCALE), int(x1 * SCALE), int(y1 * SCALE)
    for y in range(max(0, y0), min(len(rows), y1)):
        for x in range(max(0, x0), min(len(rows[0]), x1)):
            rows[y][x] = colour


def line(rows, x0, y0, x1, y1, width, colour):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * SCALE) + 1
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

    global SCALE
    SCALE = 2
    rows = canvas(80, 80)
    disc(rows, 19.5, 19.5, 19, (220, 60, 60, 255), ring=3, ring_colour=(140, 20, 20, 255))
    line(rows, 12, 12, 27, 27, 5, WHITE)
    line(rows, 27, 12, 12, 27, 5, WHITE)
    SCALE = 1
    write(os.path.join(folder, "RemoveButton.png"), 80, 80, rows)

    def round_button(name, draw):
        global SCALE
        SCALE = 2
        rows = canvas(176, 176)
        disc(rows, 43.5, 43.5, 43, (255, 250, 240, 255), ring=5, ring_colour=(70, 110, 170, 255))
        draw(rows)
        SCALE = 1
        write(os.path.join(folder, name + ".png"), 176, 176, rows)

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

    def swap(rows):
        line(rows, 24, 36, 64, 36, 7, (200, 80, 120, 255))
        line(rows, 64, 36, 54, 26, 7, (200, 80, 120, 255))
        line(rows, 64, 52, 24, 52, 7, (80, 100, 200, 255))
        line(rows, 24, 52, 34, 62, 7, (80, 100, 200, 255))

    round_button("SwapButton", swap)

    # Drawn sliced at twice the size it is shown at 1024x768, so that its 32-pixel corners stay
    # sharp on large screens; the middle stretches.
    w, h = 224, 320
    rows = canvas(w, h)
    for y in range(h):
        for x in range(w):
            cx, cy = min(max(x, 32), w - 33), min(max(y, 32), h - 33)
            d = math.hypot(x - cx, y - cy)
            if d <= 32:
                rows[y][x] = (90, 120, 170, 255) if d > 24 else (250, 248, 240, 235)
    write(os.path.join(folder, "PalettePanel.png"), w, h, rows)

    SCALE = 2
    rows = canvas(96, 96)
    disc(rows, 23.5, 23.5, 23, (255, 200, 60, 255), ring=4, ring_colour=(180, 110, 20, 255))
    for a in range(30, 330, 4):
        t = math.radians(a)
        disc(rows, 23.5 + 12 * math.cos(t), 23.5 + 12 * math.sin(t), 2.5, (120, 70, 10, 255))
    SCALE = 1
    write(os.path.join(folder, "RotateHandle.png"), 96, 96, rows)

    rows = canvas(192, 128)
    for y in range(128):
        for x in range(192):
            cx, cy = min(max(x, 28), 163), min(max(y, 28), 99)
            d = math.hypot(x - cx, y - cy)
            if d <= 28:
                rows[y][x] = (70, 110, 170, 255) if d > 21 else (255, 255, 255, 255)
    write(os.path.join(folder, "Tab.png"), 192, 128, rows)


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

# Stickers land on the canvas at up to 7 times their palette size: they are drawn large enough
# (448 pixels, their 160-unit drawing times 2.8) not to be blown up on a big screen.
STICKER_SCALE = 2.8


def sticker(realm, name, size=160):
    global SCALE
    SCALE = STICKER_SCALE
    try:
        return sticker_drawing(realm, name, size)
    finally:
        SCALE = 1


def sticker_drawing(realm, name, size):
    main, light, dark, _, _ = PALETTES[REALM_PALETTE[realm]]
    seed = seed_of(name)
    px = int(size * SCALE)
    rows = canvas(px, px)
    body = mix(main, (seed % 200, (seed >> 8) % 200, (seed >> 16) % 200), 0.45) + (255,)
    belly = mix(light, (255, 255, 255), 0.4) + (255,)
    c = size / 2
    shape = seed % 3
    if "Umbrella" in name:
        for y in range(px):
            for x in range(px):
                dx, dy = x / SCALE - c, y / SCALE - 62
                if dy <= 0 and math.hypot(dx, dy * 1.3) <= 66:
                    rows[y][x] = body if int((math.atan2(dy, dx) + 4) * 3) % 2 else belly
        line(rows, c, 62, c, 138, 7, INK)
        line(rows, c, 138, c - 16, 146, 7, INK)
        return px, px, rows
    if "brush" in name:
        line(rows, 30, 130, 110, 50, 14, (160, 110, 60, 255))
        ellipse(rows, 122, 38, 22, 14, body, ring=4)
        return px, px, rows
    if "armchair" in name:
        rect(rows, 30, 60, 130, 130, body)
        rect(rows, 20, 80, 40, 140, mix(body[:3], dark, 0.3) + (255,))
        rect(rows, 120, 80, 140, 140, mix(body[:3], dark, 0.3) + (255,))
        rect(rows, 40, 100, 120, 120, belly)
        return px, px, rows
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
    return px, px, rows


# --- dressing-up ---

DRESSING_UP = {
    "Maxovars": [["MR_Suit_Red", "MR_Suit_Blue", "MR_Logo_Star", "MRS_Logo_Bolt", "Cape_Red", "Cape_Gold", "Hat_Mask"],
                 ["MR_Suit_Green", "MR_Suit_Night", "MR_Logo_Moon", "MRS_Logo_Heart", "Cape_Silver", "Cape_Violet",
                  "Shoe_Boots"]],
    "Sabrae": [["Dress_Leaf", "Hat_Acorn", "Shoe_Boots", "Hand_Mittens", "Scarf_Moss"],
               ["Dress_Petal", "Hat_Flower", "Shoe_Sandals", "Hand_Gloves", "Basket_Berries"],
               ["Dress_Snow", "Hat_Wool", "Shoe_Fur", "Hand_Warm", "Lantern_Glow"]],
    "Zintobo2": [["Dress_Heart", "Hat_Bow", "Shoe_Pink", "Hand_Lace", "Balloon_Heart"],
                 ["Dress_Party", "Hat_Crown", "Shoe_Shiny", "Hand_Ribbon", "Cake_Slice"]],
}
DRESSING_UP_BACKGROUNDS = {
    "Maxovars": ["Maxovars_City", "Maxovars_Rooftop"],
    "Sabrae": ["Sabrae_Glade", "Sabrae_Garden", "Sabrae_Winter"],
    "Zintobo2": ["Zintobo2_Fair", "Zintobo2_Party"],
}
NAMED_COLOURS = {"Red": (220, 50, 50), "Blue": (50, 90, 210), "Green": (60, 170, 80), "Night": (40, 40, 90),
                 "Gold": (240, 190, 40), "Silver": (190, 195, 205), "Violet": (150, 80, 200), "Pink": (245, 140, 190)}


def dressing_background(realm, name, index, w=1024, h=768):
    main, light, dark, _, pattern = PALETTES[REALM_PALETTE[realm]]
    seed = seed_of(name)
    floor = int(h * 0.72)
    rows = []
    wall_a = mix(light, main, 0.15 + 0.1 * index) + (255,)
    wall_b = mix(light, main, 0.3 + 0.1 * index) + (255,)
    ground = mix(dark, main, 0.5) + (255,)
    for y in range(h):
        if y >= floor:
            rows.append([ground] * w)
        else:
            rows.append([wall_b if (x // 64 + y // 64) % 2 == 0 and pattern != "stars" else wall_a for x in range(w)])
    if realm == "Maxovars":
        for k in range(9):
            bx = k * 118 + (seed >> k) % 30
            bh = 180 + (seed >> (k * 2)) % 260
            rect(rows, bx, floor - bh, bx + 90, floor, mix(dark, (20, 20, 40), 0.3 * (k % 2)) + (255,))
            for wy in range(floor - bh + 20, floor - 20, 36):
                for wx in range(bx + 14, bx + 80, 28):
                    rect(rows, wx, wy, wx + 14, wy + 18, (255, 230, 120, 255))
    else:
        for k in range(6):
            cx = 90 + k * 170 + (seed >> k) % 40
            disc(rows, cx, floor - 60, 40 + (seed >> (k + 3)) % 30, mix(main, dark, 0.3) + (255,))
    # a spotlight where the character stands
    ellipse(rows, w // 2 - 150 * w // 1024, floor + 30, 170, 36, mix(ground[:3], (255, 255, 255), 0.35) + (255,))
    return w, h, rows


def character(colour, w=300, h=600, hero=None):
    global SCALE
    SCALE = 2
    rows = canvas(w * 2, h * 2)
    skin = (250, 214, 180, 255)
    body = colour + (255,)
    disc(rows, 150, 110, 70, skin, ring=4)                      # head
    for side in (-1, 1):
        disc(rows, 150 + side * 24, 100, 9, WHITE)
        disc(rows, 150 + side * 24 + 2, 102, 4, INK)
    for a in range(200, 341, 6):
        t = math.radians(a)
        disc(rows, 150 + 26 * math.cos(t), 130 - 22 * math.sin(t), 2.5, INK)
    rect(rows, 95, 180, 205, 380, body)                          # torso
    line(rows, 95, 200, 40, 330, 26, body)                        # arms
    line(rows, 205, 200, 260, 330, 26, body)
    disc(rows, 40, 335, 16, skin)
    disc(rows, 260, 335, 16, skin)
    rect(rows, 105, 380, 145, 560, mix(colour, (30, 30, 30), 0.3) + (255,))  # legs
    rect(rows, 155, 380, 195, 560, mix(colour, (30, 30, 30), 0.3) + (255,))
    rect(rows, 98, 556, 150, 580, INK)
    rect(rows, 150, 556, 202, 580, INK)
    if hero == "mr":
        rect(rows, 80, 40, 220, 60, (60, 40, 30, 255))
    elif hero == "mrs":
        for side in (-1, 1):
            ellipse(rows, 150 + side * 70, 130, 26, 70, (140, 70, 40, 255))
    SCALE = 1
    return w * 2, h * 2, rows


def clothing(name):
    colour = next((c for k, c in NAMED_COLOURS.items() if k in name), None)
    seed = seed_of(name)
    if colour is None:
        colour = ((seed % 180) + 50, ((seed >> 8) % 180) + 50, ((seed >> 16) % 180) + 50)
    c = colour + (255,)
    edge = mix(colour, (0, 0, 0), 0.45) + (255,)
    if "Suit" in name:
        w, h = 160, 256
        rows = canvas(w, h)
        rect(rows, 30, 10, 130, 130, c)
        line(rows, 30, 20, 8, 120, 22, c)
        line(rows, 130, 20, 152, 120, 22, c)
        rect(rows, 36, 130, 76, 250, c)
        rect(rows, 84, 130, 124, 250, c)
        rect(rows, 30, 120, 130, 134, edge)
        return w, h, rows
    if "Cape" in name:
        w, h = 200, 256
        rows = canvas(w, h)
        for y in range(h):
            half = 40 + y * 0.22
            for x in range(w):
                if abs(x - 100) <= half:
                    rows[y][x] = edge if abs(x - 100) > half - 5 or y > h - 6 else c
        return w, h, rows
    if "Logo" in name:
        size = 1024 if "MRS_Logo" in name else 512
        rows = canvas(size, size)
        r = size * 0.45
        cx = cy = size / 2
        disc(rows, cx, cy, r, (255, 250, 230, 255), ring=int(size * 0.04), ring_colour=edge)
        shape = name.split("_")[-1]
        if shape == "Star":
            for k in range(5):
                t = math.radians(90 + k * 72)
                line(rows, cx, cy, cx + r * 0.7 * math.cos(t), cy - r * 0.7 * math.sin(t), size * 0.12, c)
        elif shape == "Bolt":
            line(rows, cx + r * 0.3, cy - r * 0.6, cx - r * 0.2, cy, size * 0.1, (240, 190, 40, 255))
            line(rows, cx - r * 0.2, cy, cx + r * 0.2, cy, size * 0.1, (240, 190, 40, 255))
            line(rows, cx + r * 0.2, cy, cx - r * 0.3, cy + r * 0.6, size * 0.1, (240, 190, 40, 255))
        elif shape == "Moon":
            disc(rows, cx, cy, r * 0.55, (240, 210, 90, 255))
            disc(rows, cx + r * 0.25, cy - r * 0.15, r * 0.45, (255, 250, 230, 255))
        else:
            disc(rows, cx - r * 0.25, cy - r * 0.1, r * 0.3, (220, 60, 90, 255))
            disc(rows, cx + r * 0.25, cy - r * 0.1, r * 0.3, (220, 60, 90, 255))
            for y in range(int(cy - r * 0.05), int(cy + r * 0.6)):
                half = (cy + r * 0.6 - y) * 0.85
                for x in range(int(cx - half), int(cx + half)):
                    rows[y][x] = (220, 60, 90, 255)
        return size, size, rows
    if "Hat" in name:
        w, h = 200, 160
        rows = canvas(w, h)
        ellipse(rows, 100, 130, 96, 22, edge)
        ellipse(rows, 100, 110, 60, 70, c, ring=4, ring_colour=edge)
        rect(rows, 40, 120, 160, 140, edge)
        return w, h, rows
    if "Shoe" in name:
        w, h = 200, 128
        rows = canvas(w, h)
        for ox in (50, 150):
            rect(rows, ox - 22, 10, ox + 18, 100, c)
            ellipse(rows, ox + 6, 104, 40, 20, c, ring=4, ring_colour=edge)
        return w, h, rows
    if "Hand" in name:
        w, h = 300, 128
        rows = canvas(w, h)
        for ox in (40, 260):
            ellipse(rows, ox, 64, 34, 48, c, ring=4, ring_colour=edge)
            ellipse(rows, ox + (18 if ox < 150 else -18), 40, 12, 20, c, ring=3, ring_colour=edge)
        return w, h, rows
    if "Dress" in name:
        w, h = 220, 320
        rows = canvas(w, h)
        for y in range(h):
            half = 50 + (y - 120) * 0.3 if y > 120 else 50
            for x in range(w):
                if abs(x - 110) <= half:
                    rows[y][x] = edge if abs(x - 110) > half - 5 or y > h - 6 else c
        ellipse(rows, 110, 130, 56, 10, edge)
        return w, h, rows
    if "Scarf" in name:
        w, h = 200, 128
        rows = canvas(w, h)
        ellipse(rows, 100, 40, 80, 26, c, ring=4, ring_colour=edge)
        rect(rows, 120, 40, 150, 120, c)
        return w, h, rows
    w, h = 160, 160
    rows = canvas(w, h)
    disc(rows, 80, 80, 60, c, ring=5, ring_colour=edge)
    disc(rows, 60, 60, 14, (255, 255, 255, 200))
    return w, h, rows


# --- create-a-toy ---

def toy_parts(folder):
    # The parts are shown several times their palette size: drawn at twice their drawing size
    # (the items, which include the four-times umbrella, at three times).
    global SCALE
    SCALE = 2

    def canvas(w, h):
        return [[CLEAR] * int(w * SCALE) for _ in range(int(h * SCALE))]

    def save(sub, name, w, h, rows):
        write(os.path.join(folder, sub, name + ".png"), int(w * SCALE), int(h * SCALE), rows)

    for i, colour in enumerate(((240, 150, 60), (90, 170, 230), (170, 110, 210))):
        rows = canvas(200, 240)
        c = colour + (255,)
        edge = mix(colour, (0, 0, 0), 0.4) + (255,)
        if i == 0:
            ellipse(rows, 100, 120, 90, 115, c, ring=6, ring_colour=edge)
        elif i == 1:
            rect(rows, 14, 14, 186, 226, edge)
            rect(rows, 20, 20, 180, 220, c)
        else:
            disc(rows, 100, 130, 95, c, ring=6, ring_colour=edge)
        ellipse(rows, 100, 160, 50, 40, mix(colour, (255, 255, 255), 0.5) + (255,))
        save("Bodies", "Body_%d" % (i + 1), 200, 240, rows)
    for i in range(3):
        rows = canvas(120, 60)
        for cx in (30, 90):
            disc(rows, cx, 30, 26, WHITE, ring=3)
            disc(rows, cx + (i - 1) * 6, 32, 11 + i * 2, [(60, 120, 200, 255), (60, 160, 80, 255), (120, 70, 40, 255)][i])
            disc(rows, cx + (i - 1) * 6, 32, 5, INK)
        save("Eyes", "Eyes_%d" % (i + 1), 120, 60, rows)
    for i in range(2):
        rows = canvas(120, 40)
        for cx in (30, 90):
            tilt = (1 if cx < 60 else -1) * (i * 2 - 1) * 8
            line(rows, cx - 20, 20 + tilt, cx + 20, 20 - tilt, 8, INK)
        save("Eyebrows", "Brows_%d" % (i + 1), 120, 40, rows)
    for i in range(3):
        rows = canvas(100, 50)
        if i == 0:
            for a in range(200, 341, 5):
                t = math.radians(a)
                disc(rows, 50 + 36 * math.cos(t), 10 - 36 * math.sin(t), 4, INK)
        elif i == 1:
            ellipse(rows, 50, 25, 26, 18, (200, 40, 60, 255), ring=4)
        else:
            line(rows, 16, 25, 84, 25, 8, INK)
            disc(rows, 70, 34, 9, (240, 120, 150, 255))
        save("Mouths", "Mouth_%d" % (i + 1), 100, 50, rows)
    for i, colour in enumerate(((240, 200, 60), (120, 70, 40), (230, 90, 160))):
        rows = canvas(200, 100)
        for k in range(7):
            disc(rows, 20 + k * 27, 60 - 20 * math.sin(k / 6 * math.pi), 26, colour + (255,))
        save("Hair", "Hair_%d" % (i + 1), 200, 100, rows)
    SCALE = 3
    rows = canvas(100, 100)
    for y in range(300):
        for x in range(300):
            dx, dy = x / SCALE - 50, y / SCALE - 45
            if dy <= 0 and math.hypot(dx, dy * 1.2) <= 46:
                rows[y][x] = (60, 140, 220, 255) if int((math.atan2(dy, dx) + 4) * 3) % 2 else (250, 250, 250, 255)
    line(rows, 50, 45, 50, 94, 5, INK)
    save("Items", "Item_Umbrella", 100, 100, rows)
    rows = canvas(100, 100)
    for k in range(5):
        t = math.radians(90 + k * 72)
        line(rows, 50, 50, 50 + 40 * math.cos(t), 50 - 40 * math.sin(t), 16, (250, 200, 40, 255))
    save("Items", "Item_Star", 100, 100, rows)
    rows = canvas(100, 100)
    disc(rows, 50, 36, 30, (230, 60, 80, 255), ring=3)
    line(rows, 50, 66, 56, 96, 3, INK)
    save("Items", "Item_Balloon", 100, 100, rows)
    SCALE = 2
    for i, colour in enumerate(((200, 60, 60), (60, 60, 60))):
        rows = canvas(160, 60)
        for cx in (40, 120):
            ellipse(rows, cx, 34, 34, 22, colour + (255,), ring=4)
        save("Feet", "Feet_%d" % (i + 1), 160, 60, rows)
    for i, colour in enumerate(((240, 150, 60), (90, 170, 230))):
        rows = canvas(60, 160)
        line(rows, 30, 10, 30, 130, 26, colour + (255,))
        disc(rows, 30, 138, 20, (250, 214, 180, 255), ring=3)
        save("Arms", "Arm_%d" % (i + 1), 60, 160, rows)
    SCALE = 1
    w, h = 1024, 768
    rows = [[mix((250, 236, 210), (236, 214, 180), y / h) + (255,)] * w for y in range(h)]
    rect(rows, 0, 600, w, h, (190, 140, 90, 255))
    for k in range(0, w, 128):
        rect(rows, k, 600, k + 4, h, (160, 110, 70, 255))
    for k in range(4):
        rect(rows, 180 + k * 180, 120, 300 + k * 180, 128, (160, 110, 70, 255))
        disc(rows, 220 + k * 180, 100, 22, [(230, 80, 80, 255), (80, 160, 230, 255), (250, 200, 60, 255), (120, 200, 120, 255)][k])
    write(os.path.join(folder, "Workshop.png"), w, h, rows)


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
    for realm, names in DRESSING_UP_BACKGROUNDS.items():
        for i, name in enumerate(names):
            w, h, rows = dressing_background(realm, name, i)
            write(os.path.join(data, "DressingUpGame", "Backgrounds", realm, name + ".png"), w, h, rows)
    for realm, sets in DRESSING_UP.items():
        for i, names in enumerate(sets):
            for name in names:
                w, h, rows = clothing(name)
                write(os.path.join(data, "DressingUpGame", "Stickers", realm, "StickerSet_%d" % (i + 1), name + ".png"),
                      w, h, rows)
    chars = os.path.join(data, "DressingUpGame", "Characters")
    for name, colour, hero in (("MrMaxovar", (60, 80, 200), "mr"), ("MrsMaxovar", (200, 60, 110), "mrs"),
                               ("Sabrae", (120, 170, 100), None), ("Zintobo2", (230, 130, 150), None)):
        w, h, rows = character(colour, hero=hero)
        write(os.path.join(chars, name + ".png"), w, h, rows)
    toy_parts(os.path.join(data, "CreateAToyGame"))
    print("drew the sticker games' pictures under", os.path.abspath(data))


if __name__ == "__main__":
    main()
