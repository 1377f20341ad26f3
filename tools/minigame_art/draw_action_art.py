#!/usr/bin/env python3
"""Draws the action games' pictures into data/ActionGames/ (the app reads them by resource path):

  ActionGames/Smoke, Spark, Hand              the tracing game's puffs, glows and showing hand
  ActionGames/Gesture/<Look>/                 each tracing scene's sky, dusk and ground bands, its
                                              firework box, rocket and button (Meadow for
                                              "GestureGame", Desert for Zamirel, Sea for Orvessa,
                                              with the sea's waves)
  ActionGames/Brevik/                         the surfing game's character, buildings, far
                                              skyline, progress strip, dots and ice tiles

Band pictures are wide enough to cover a 1920-pixel screen without being blown up. Every shape
and star follows from fixed numbers and hashes of names, so a run writes the same bytes.
Usage: draw_action_art.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
import draw_minigame_art as art  # noqa: E402
from draw_minigame_art import disc, ellipse, rect, line, write, seed_of, CLEAR, WHITE, INK  # noqa: E402
from generate_uisets import mix  # noqa: E402

BAND_W = 1400
BAND_H = 1000


def canvas(w, h, fill=CLEAR):
    """A canvas of w x h drawing units, SCALE pixels each."""
    return art.canvas(w * art.SCALE, h * art.SCALE, fill)


def save(path, w, h, rows):
    write(path, w * art.SCALE, h * art.SCALE, rows)


def gradient(w, h, top, bottom):
    rows = []
    for y in range(h):
        c = mix(top, bottom, y / max(h - 1, 1)) + (255,)
        rows.append([c] * w)
    return rows


def soft_dot(size, colour, power=1.6):
    rows = canvas(size, size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            if d < 1:
                rows[y][x] = colour[:3] + (int(colour[3] * (1 - d) ** power),)
    return rows


def blend(rows, x, y, colour):
    if 0 <= y < len(rows) and 0 <= x < len(rows[0]):
        a = colour[3] / 255
        base = rows[y][x]
        rows[y][x] = mix(base[:3], colour[:3], a) + (255,)


def stars(rows, seed, count, colour):
    rng = random.Random(seed)
    h, w = len(rows), len(rows[0])
    for _ in range(count):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.choice((1, 1, 1.5, 2, 2.5))
        for yy in range(int(y - r - 1), int(y + r + 2)):
            for xx in range(int(x - r - 1), int(x + r + 2)):
                d = math.hypot(xx - x, yy - y)
                if d <= r + 0.5:
                    blend(rows, xx, yy, colour[:3] + (int(255 * max(0.0, min(1.0, r + 0.5 - d))),))


def hills(rows, base, amplitude, waves, phase, colour):
    h, w = len(rows), len(rows[0])
    for x in range(w):
        top = base - amplitude * (0.6 * math.sin(x / w * math.pi * waves + phase) + 0.4 * math.sin(x / w * math.pi * waves * 2.3 + phase * 2))
        for y in range(max(0, int(top)), h):
            rows[y][x] = colour + (255,)


LOOKS = {
    # look: sky top, sky bottom, dusk top, dusk bottom, far hills, near hills, ground top, ground bottom, box, stripe
    "Meadow": ((10, 14, 50), (60, 80, 160), (60, 80, 160), (240, 170, 130), (70, 120, 90), (50, 105, 60),
               (60, 130, 60), (40, 95, 45), (200, 50, 60), (250, 220, 90)),
    "Desert": ((35, 10, 55), (110, 60, 140), (110, 60, 140), (250, 160, 110), (200, 140, 90), (220, 165, 100),
               (225, 180, 110), (190, 140, 80), (60, 120, 200), (250, 240, 220)),
    "Sea": ((4, 20, 45), (35, 90, 140), (35, 90, 140), (150, 210, 220), (30, 110, 150), (25, 90, 130),
            (230, 215, 160), (200, 180, 120), (240, 120, 60), (255, 255, 255)),
}


def gesture_look(folder, look):
    sky_top, sky_bottom, dusk_top, dusk_bottom, far, near, ground_top, ground_bottom, box, stripe = LOOKS[look]
    rows = gradient(BAND_W, BAND_H, sky_top, sky_bottom)
    stars(rows, seed_of(look + "sky"), 260, (255, 250, 220))
    disc(rows, 1120, 160, 46, (250, 245, 215, 255))
    disc(rows, 1138, 148, 40, sky_top + (255,)) if look != "Sea" else disc(rows, 1120, 160, 46, (250, 250, 235, 255))
    write(os.path.join(folder, "Sky.png"), BAND_W, BAND_H, rows)

    rows = gradient(BAND_W, BAND_H, dusk_top, dusk_bottom)
    stars(rows, seed_of(look + "dusk"), 40, (255, 250, 230))
    if look == "Sea":
        rect(rows, 0, 800, BAND_W, BAND_H, far + (255,))
        for k in range(14):
            y = 815 + k * 14
            for x in range(0, BAND_W, 4):
                yy = int(y + 3 * math.sin(x / 37.0 + k))
                rect(rows, x, yy, x + 3, yy + 2, mix(far, (255, 255, 255), 0.35) + (255,))
    else:
        hills(rows, 840, 66, 3, 0.7 if look == "Meadow" else 2.1, far)
        hills(rows, 930, 50, 5, 1.9 if look == "Meadow" else 0.4, near)
    write(os.path.join(folder, "Dusk.png"), BAND_W, BAND_H, rows)

    rows = gradient(BAND_W, 420, ground_top, ground_bottom)
    rng = random.Random(seed_of(look + "ground"))
    for _ in range(420):
        x, y = rng.randrange(BAND_W), rng.randrange(20, 420)
        if look == "Meadow":
            line(rows, x, y, x + rng.choice((-3, 3)), y - 9, 2, mix(ground_top, (30, 70, 30), 0.5) + (255,))
        else:
            disc(rows, x, y, rng.choice((1, 1.5, 2)), mix(ground_top, ground_bottom, 0.7) + (255,))
    write(os.path.join(folder, "Ground.png"), BAND_W, 420, rows)

    art.SCALE = 2
    rows = canvas(160, 120)
    rect(rows, 4, 14, 156, 118, INK)
    rect(rows, 8, 18, 152, 114, box + (255,))
    for k in range(5):
        rect(rows, 14 + k * 30, 18, 26 + k * 30, 114, stripe + (255,))
    rect(rows, 0, 4, 160, 20, INK)
    rect(rows, 4, 7, 156, 17, mix(box, (0, 0, 0), 0.25) + (255,))
    save(os.path.join(folder, "Box.png"), 160, 120, rows)

    rows = canvas(48, 120)
    rect(rows, 22, 70, 26, 120, (150, 100, 60, 255))
    rect(rows, 10, 30, 38, 80, INK)
    rect(rows, 13, 33, 35, 77, stripe + (255,))
    rect(rows, 13, 48, 35, 56, box + (255,))
    for y in range(0, 32):
        half = int(14 * y / 31)
        rect(rows, 24 - half, y, 24 + half + 1, y + 1, box + (255,))
    save(os.path.join(folder, "Rocket.png"), 48, 120, rows)

    rows = canvas(140, 140)
    disc(rows, 69.5, 69.5, 68, mix(box, (255, 255, 255), 0.2) + (255,), ring=6, ring_colour=INK)
    for k in range(8):
        a = k * math.pi / 4
        line(rows, 70 + 16 * math.cos(a), 70 + 16 * math.sin(a), 70 + 44 * math.cos(a), 70 + 44 * math.sin(a), 8,
             stripe + (255,))
    disc(rows, 69.5, 69.5, 14, WHITE)
    save(os.path.join(folder, "FireworkButton.png"), 140, 140, rows)
    art.SCALE = 1

    if look == "Sea":
        rows = canvas(280, 80)
        for x in range(280):
            top = 30 + 18 * math.sin(x / 280 * math.pi * 3)
            for y in range(int(top), 80):
                rows[y][x] = mix((230, 250, 255), (90, 180, 210), min(1.0, max(0.0, (y - top) / 60))) + (235,)
        write(os.path.join(folder, "Wave.png"), 280, 80, rows)


def hand(path):
    art.SCALE = 2
    rows = canvas(96, 96)
    skin, edge = (255, 220, 190, 255), (150, 100, 80, 255)
    ellipse(rows, 52, 66, 26, 24, edge)
    ellipse(rows, 52, 66, 23, 21, skin)
    rect(rows, 22, 8, 40, 60, edge)
    rect(rows, 25, 10, 37, 60, skin)
    disc(rows, 31, 10, 9, edge)
    disc(rows, 31, 10, 6, skin)
    for k in range(3):
        disc(rows, 46 + k * 12, 46, 7, edge)
        disc(rows, 46 + k * 12, 46, 5, skin)
    save(path, 96, 96, rows)
    art.SCALE = 1


def brevik(folder):
    # The character: a round snow creature with a scarf, on his board.
    art.SCALE = 2
    rows = canvas(120, 120)
    rect(rows, 10, 100, 110, 108, INK)
    rect(rows, 12, 101, 108, 107, (80, 170, 230, 255))
    ellipse(rows, 60, 62, 34, 38, INK)
    ellipse(rows, 60, 62, 31, 35, (250, 250, 255, 255))
    ellipse(rows, 60, 70, 20, 22, (230, 235, 250, 255))
    disc(rows, 49, 48, 5, INK)
    disc(rows, 71, 48, 5, INK)
    disc(rows, 50, 47, 2, WHITE)
    disc(rows, 72, 47, 2, WHITE)
    ellipse(rows, 60, 58, 6, 4, (250, 150, 60, 255))
    rect(rows, 28, 76, 92, 86, (220, 50, 70, 255))
    rect(rows, 76, 80, 86, 100, (220, 50, 70, 255))
    save(os.path.join(folder, "Character.png"), 120, 120, rows)
    art.SCALE = 1

    colours = [(120, 90, 160), (70, 120, 170), (170, 90, 90), (90, 140, 110)]
    for i, c in enumerate(colours):
        # Drawn as large as a rooftop is shown on a 1920-pixel screen.
        w, h = 680, 800
        rows = art.canvas(w, h)
        rect(rows, 0, 0, w, h, INK)
        rect(rows, 10, 10, w - 10, h, c + (255,))
        rect(rows, 0, 0, w, 28, mix(c, (255, 255, 255), 0.5) + (255,))
        rng = random.Random(seed_of("building%d" % i))
        for row in range(9):
            for col in range(5):
                lit = rng.random() < 0.45
                x0, y0 = 60 + col * 120, 80 + row * 80
                rect(rows, x0, y0, x0 + 70, y0 + 44, (250, 220, 120, 255) if lit else mix(c, (20, 20, 40), 0.5) + (255,))
        write(os.path.join(folder, "Building%d.png" % i), w, h, rows)

    for i in range(3):
        w, h = 1400, 900
        rows = gradient(w, h, (30, 30, 80), (120, 90, 160))
        stars(rows, seed_of("brevikbg%d" % i), 150, (255, 250, 230))
        rng = random.Random(seed_of("skyline%d" % i))
        x = 0
        while x < w:
            bw, bh = rng.randrange(70, 170), rng.randrange(140, 440)
            rect(rows, x, h - bh, x + bw - 8, h, (55, 50, 100, 255))
            x += bw
        write(os.path.join(folder, "Background%d.png" % i), w, h, rows)

    art.SCALE = 2
    rows = canvas(60, 60)
    rect(rows, 10, 14, 50, 60, INK)
    rect(rows, 13, 17, 47, 60, (120, 90, 160, 255))
    for k in range(3):
        rect(rows, 18, 22 + k * 12, 26, 30 + k * 12, (250, 220, 120, 255))
        rect(rows, 34, 22 + k * 12, 42, 30 + k * 12, (250, 220, 120, 255))
    save(os.path.join(folder, "StripBuilding.png"), 60, 60, rows)

    rows = canvas(40, 40)
    disc(rows, 19.5, 19.5, 18, INK)
    disc(rows, 19.5, 19.5, 15, (250, 250, 255, 255))
    disc(rows, 14, 16, 3, INK)
    disc(rows, 25, 16, 3, INK)
    ellipse(rows, 19.5, 24, 4, 3, (250, 150, 60, 255))
    save(os.path.join(folder, "Marker.png"), 40, 40, rows)
    art.SCALE = 1

    write(os.path.join(folder, "Dot.png"), 32, 32, soft_dot(32, (255, 255, 255, 255), 0.8))
    write(os.path.join(folder, "DotDone.png"), 32, 32, soft_dot(32, (140, 230, 255, 255), 0.6))
    rows = canvas(40, 16)
    rect(rows, 0, 0, 40, 16, (120, 200, 240, 255))
    rect(rows, 0, 0, 40, 4, (220, 245, 255, 255))
    write(os.path.join(folder, "IceTile.png"), 40, 16, rows)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    root = os.path.join(data, "ActionGames")
    write(os.path.join(root, "Smoke.png"), 48, 48, soft_dot(48, (255, 255, 255, 235), 1.2))
    write(os.path.join(root, "Spark.png"), 208, 208, soft_dot(208, (255, 255, 255, 255), 2.0))
    hand(os.path.join(root, "Hand.png"))
    for look in LOOKS:
        gesture_look(os.path.join(root, "Gesture", look), look)
    brevik(os.path.join(root, "Brevik"))
    print("drew the action games' pictures under", os.path.abspath(root))


if __name__ == "__main__":
    main()
