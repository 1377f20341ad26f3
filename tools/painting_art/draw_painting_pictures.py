#!/usr/bin/env python3
"""Draws the painting game's outline pictures into data/PaintingGamePictures/<Realm>/:

  <Realm>/<picture>.png   a picture to colour in: dark outlines on a see-through sheet, so the
                          child's strokes show through between the lines
  Hub/ComingSoon.png, SarandorEvent/ComingSoon.png
                          the tiles of pictures not yet open (a wrapped present)

The names match the picture table that tools/minigame_tables writes (PICTURES below is the same
list). Each picture is three motifs of its realm placed by a hash of its name, inked in the
realm's text colour (tools/uiset_gen), so the output is the same bytes on every run.
Usage: draw_painting_pictures.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import hashlib
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import PALETTES, png_bytes  # noqa: E402

# The canvas lays a picture out at 1240 x 1200 and shows it at 0.6 of that, zoomed up to 1.5:
# drawn at its layout size it is never blown up past 1.5 times, even on a large screen.
W, H = 1240, 1200
# Motifs are sized for a sheet 930 wide.
S = W / 930.0
CLEAR = (0, 0, 0, 0)
LINE = 12

PICTURES = {
    "Hub": ["colouring_01", "colouring_02", "colouring_03", "colouring_04", "colouring_05", "colouring_06"],
    "Sabrae": ["sabrae_colouring_01", "sabrae_colouring_02"],
    "Ulvenne": ["ulvenne_colouring_01", "ulvenne_colouring_02"],
    "Orvessa": ["orvessa_colouring_01", "orvessa_colouring_02"],
    "Zamirel": ["zamirel_colouring_01", "zamirel_colouring_02"],
    "Sarandor": ["sarandor_colouring_01", "sarandor_colouring_02"],
    "SarandorEvent": ["sarandor_event_colouring_01", "sarandor_event_colouring_02", "sarandor_event_colouring_03",
                      "sarandor_event_colouring_04"],
}

PALETTE_OF = {"Hub": "maxovars", "Sabrae": "sabrae", "Ulvenne": "ulvenne", "Orvessa": "orvessa",
              "Zamirel": "zamirel", "Sarandor": "sarandor", "SarandorEvent": "sarandor"}

MOTIFS = {
    "Hub": ["house", "tree", "sun", "flower", "balloon", "cloud"],
    "Sabrae": ["tree", "flower", "snail", "butterfly", "sun"],
    "Ulvenne": ["boat", "fish", "sun", "cloud"],
    "Orvessa": ["fish", "star", "snail", "fish"],
    "Zamirel": ["sun", "star", "cloud", "balloon"],
    "Sarandor": ["boat", "fish", "cloud", "star"],
    "SarandorEvent": ["boat", "star", "balloon", "flower"],
}


def seed_of(text):
    return int.from_bytes(hashlib.sha256(text.encode()).digest()[:8], "big")


class Sheet:
    def __init__(self, ink):
        self.rows = [[CLEAR] * W for _ in range(H)]
        self.ink = ink + (255,)

    def dot(self, cx, cy, r, colour=None):
        colour = colour or self.ink
        for y in range(max(0, int(cy - r)), min(H, int(cy + r) + 2)):
            row = self.rows[y]
            for x in range(max(0, int(cx - r)), min(W, int(cx + r) + 2)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    row[x] = colour

    def line(self, x0, y0, x1, y1, width=LINE):
        steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0)) / 2))
        for i in range(steps + 1):
            t = i / steps
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2)

    def poly(self, points, closed=True):
        for a, b in zip(points, points[1:] + (points[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1])

    def ring(self, cx, cy, rx, ry=None, width=LINE):
        ry = ry or rx
        for y in range(max(0, int(cy - ry - width)), min(H, int(cy + ry + width) + 2)):
            row = self.rows[y]
            for x in range(max(0, int(cx - rx - width)), min(W, int(cx + rx + width) + 2)):
                # Distance to the ellipse, measured along its radius: an even ring width.
                dx, dy = (x - cx) / rx, (y - cy) / ry
                d = math.hypot(dx, dy)
                if d == 0:
                    continue
                scale = math.hypot(dx * rx, dy * ry) / d
                if abs(d - 1) * scale <= width / 2:
                    row[x] = self.ink


def sun(s, cx, cy, k):
    s.ring(cx, cy, 60 * k)
    for i in range(8):
        a = i * math.pi / 4
        s.line(cx + math.cos(a) * 80 * k, cy + math.sin(a) * 80 * k, cx + math.cos(a) * 115 * k,
               cy + math.sin(a) * 115 * k)


def cloud(s, cx, cy, k):
    for dx, dy, r in ((-60, 10, 45), (0, -15, 60), (65, 10, 45)):
        s.ring(cx + dx * k, cy + dy * k, r * k)


def house(s, cx, cy, k):
    w, h = 150 * k, 130 * k
    s.poly([(cx - w, cy), (cx + w, cy), (cx + w, cy + h * 1.6), (cx - w, cy + h * 1.6)])
    s.poly([(cx - w - 20 * k, cy), (cx, cy - h), (cx + w + 20 * k, cy)], closed=False)
    s.poly([(cx - 30 * k, cy + h * 1.6), (cx - 30 * k, cy + 90 * k), (cx + 30 * k, cy + 90 * k),
            (cx + 30 * k, cy + h * 1.6)], closed=False)
    s.poly([(cx + 60 * k, cy + 30 * k), (cx + 115 * k, cy + 30 * k), (cx + 115 * k, cy + 80 * k),
            (cx + 60 * k, cy + 80 * k)])


def tree(s, cx, cy, k):
    s.line(cx - 22 * k, cy + 40 * k, cx - 22 * k, cy + 200 * k)
    s.line(cx + 22 * k, cy + 40 * k, cx + 22 * k, cy + 200 * k)
    s.ring(cx, cy - 30 * k, 95 * k, 85 * k)


def flower(s, cx, cy, k):
    s.line(cx, cy + 30 * k, cx, cy + 190 * k)
    for i in range(6):
        a = i * math.pi / 3
        s.ring(cx + math.cos(a) * 48 * k, cy + math.sin(a) * 48 * k, 30 * k)
    s.ring(cx, cy, 22 * k)


def balloon(s, cx, cy, k):
    s.ring(cx, cy, 65 * k, 80 * k)
    s.poly([(cx - 12 * k, cy + 92 * k), (cx, cy + 80 * k), (cx + 12 * k, cy + 92 * k)])
    pts = [(cx + math.sin(t / 3.0) * 14 * k, cy + 92 * k + t * 12 * k) for t in range(12)]
    s.poly(pts, closed=False)


def fish(s, cx, cy, k):
    s.ring(cx, cy, 100 * k, 55 * k)
    s.poly([(cx + 95 * k, cy), (cx + 160 * k, cy - 50 * k), (cx + 160 * k, cy + 50 * k)])
    s.dot(cx - 55 * k, cy - 12 * k, 10 * k)


def boat(s, cx, cy, k):
    s.poly([(cx - 150 * k, cy), (cx + 150 * k, cy), (cx + 100 * k, cy + 70 * k), (cx - 100 * k, cy + 70 * k)])
    s.line(cx, cy, cx, cy - 220 * k)
    s.poly([(cx + 10 * k, cy - 210 * k), (cx + 130 * k, cy - 25 * k), (cx + 10 * k, cy - 25 * k)])


def star(s, cx, cy, k):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = (95 if i % 2 == 0 else 40) * k
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    s.poly(pts)


def snail(s, cx, cy, k):
    for r in (75, 48, 22):
        s.ring(cx, cy, r * k)
    s.poly([(cx - 75 * k, cy + 70 * k), (cx + 150 * k, cy + 70 * k), (cx + 150 * k, cy + 20 * k)], closed=False)
    s.line(cx + 140 * k, cy + 20 * k, cx + 160 * k, cy - 30 * k)


def butterfly(s, cx, cy, k):
    for dx, dy, rx, ry in ((-55, -35, 50, 45), (55, -35, 50, 45), (-40, 40, 35, 32), (40, 40, 35, 32)):
        s.ring(cx + dx * k, cy + dy * k, rx * k, ry * k)
    s.line(cx, cy - 70 * k, cx, cy + 75 * k)


DRAW = {"sun": sun, "cloud": cloud, "house": house, "tree": tree, "flower": flower, "balloon": balloon,
        "fish": fish, "boat": boat, "star": star, "snail": snail, "butterfly": butterfly}
SKY = {"sun", "cloud", "balloon", "star", "butterfly"}
# Where the three motifs of a picture go: the sky, the left and the right of the ground.
PLACES = ((W * 0.24, H * 0.22, 0.8 * S), (W * 0.3, H * 0.58, 1.15 * S), (W * 0.72, H * 0.55, 1.15 * S))


def picture(realm, name):
    ink = PALETTES[PALETTE_OF[realm]][3]
    s = Sheet(ink)
    # The sheet's edge and the ground.
    s.poly([(14, 14), (W - 14, 14), (W - 14, H - 14), (14, H - 14)])
    ground = [(x, H * 0.84 + math.sin(x / (70.0 * S) + seed_of(name) % 7) * 14 * S) for x in range(14, W - 13, 20)]
    s.poly(ground, closed=False)
    seed = seed_of(realm + "/" + name)
    # Something of the sky above, things that stand on the ground below.
    sky = [m for m in MOTIFS[realm] if m in SKY] or ["sun"]
    ground_motifs = [m for m in MOTIFS[realm] if m not in SKY] or MOTIFS[realm]
    chosen = [sky[seed % len(sky)]] + [ground_motifs[(seed >> (8 * i)) % len(ground_motifs)] for i in (1, 2)]
    for (x, y, k), motif in zip(PLACES, chosen):
        DRAW[motif](s, x, y, k)
    return s.rows


def coming_soon(realm):
    main, light, dark, text, _ = PALETTES[PALETTE_OF[realm]]
    rows = [[light + (255,)] * W for _ in range(H)]
    s = Sheet(text)
    s.rows = rows
    # A present: the box, its ribbon and a bow.
    for y in range(int(H * 0.42), int(H * 0.86)):
        for x in range(int(W * 0.22), int(W * 0.78)):
            rows[y][x] = main + (255,)
    for y in range(int(H * 0.32), int(H * 0.44)):
        for x in range(int(W * 0.18), int(W * 0.82)):
            rows[y][x] = dark + (255,)
    for y in range(int(H * 0.32), int(H * 0.86)):
        for x in range(int(W * 0.45), int(W * 0.55)):
            rows[y][x] = text + (255,)
    s.ring(W * 0.41, H * 0.25, 70 * S, 45 * S, 16 * S)
    s.ring(W * 0.59, H * 0.25, 70 * S, 45 * S, 16 * S)
    return rows


def write(path, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(W, H, rows))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    root = os.path.join(data, "PaintingGamePictures")
    for realm, names in PICTURES.items():
        for name in names:
            write(os.path.join(root, realm, name + ".png"), picture(realm, name))
    for realm in ("Hub", "SarandorEvent"):
        write(os.path.join(root, realm, "ComingSoon.png"), coming_soon(realm))
    print("drew the painting pictures under", os.path.abspath(root))


if __name__ == "__main__":
    main()
