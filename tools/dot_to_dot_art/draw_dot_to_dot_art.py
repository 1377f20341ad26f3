#!/usr/bin/env python3
"""Draws the dot-to-dot pictures into data/ (the app reads them by resource path):

  DotToDot/Finished/<Realm>/<id>       the finished picture, 600 x 450: the shape the dots outline,
                                       filled in the realm's colours, with a dark rim
  DotToDot/GalleryImages/<Realm>/<id>  the gallery thumbnail, 360 x 270: the numbered dots' places
                                       on a light card, with a faint outline
  DotToDot/GamePrefabs/Dot, Star       a dot and the star a reached dot becomes, 64 x 64
  DotToDot/Images/Layouts.json         per realm and picture: the dots in order (picture units
                                       from the lower-left corner of the 600 x 450 picture)

Same bytes on every run. Usage: draw_dot_to_dot_art.py [DATA_DIR]   (default: this tree's data/)
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import PALETTES, png_bytes, mix  # noqa: E402

W, H = 600, 450
REALMS = {"Hub": ("easter", ["star", "heart", "house"]), "Sabrae": ("sabrae", ["tree", "house", "heart"]),
          "Ulvenne": ("ulvenne", ["boat", "fish", "star"]), "Orvessa": ("orvessa", ["fish", "star", "heart"]),
          "Zamirel": ("zamirel", ["star", "house", "tree"]), "Sarandor": ("sarandor", ["boat", "star", "fish"])}


def shape(name):
    """The dots, clockwise from the top, in 0..1 of the picture (y up)."""
    if name == "star":
        return [(0.5 + (0.42 if k % 2 == 0 else 0.18) * math.sin(k * math.pi / 5) * 0.75,
                 0.5 + (0.42 if k % 2 == 0 else 0.18) * math.cos(k * math.pi / 5)) for k in range(10)]
    if name == "heart":
        pts = []
        for k in range(12):
            t = math.pi - 2 * math.pi * k / 12
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((0.5 + x / 40, 0.52 + y / 40))
        return pts
    if name == "house":
        return [(0.5, 0.88), (0.66, 0.72), (0.66, 0.84), (0.72, 0.84), (0.72, 0.66), (0.8, 0.58), (0.72, 0.58),
                (0.72, 0.12), (0.28, 0.12), (0.28, 0.58), (0.2, 0.58)]
    if name == "tree":
        return [(0.5, 0.9), (0.66, 0.7), (0.6, 0.7), (0.74, 0.5), (0.66, 0.5), (0.8, 0.3), (0.55, 0.3), (0.55, 0.1),
                (0.45, 0.1), (0.45, 0.3), (0.2, 0.3), (0.34, 0.5), (0.26, 0.5), (0.4, 0.7), (0.34, 0.7)]
    if name == "boat":
        return [(0.52, 0.9), (0.76, 0.42), (0.52, 0.42), (0.52, 0.36), (0.86, 0.36), (0.72, 0.16), (0.28, 0.16),
                (0.14, 0.36), (0.48, 0.36), (0.48, 0.9)]
    if name == "fish":
        return [(0.86, 0.72), (0.7, 0.6), (0.55, 0.7), (0.38, 0.72), (0.22, 0.64), (0.12, 0.5), (0.22, 0.36),
                (0.38, 0.28), (0.55, 0.3), (0.7, 0.4), (0.86, 0.28), (0.78, 0.5)]
    raise ValueError(name)


def inside(pts, x, y):
    c = False
    n = len(pts)
    for i in range(n):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def seg_dist(px, py, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy + 1e-9)))
    return math.hypot(px - x1 - t * dx, py - y1 - t * dy)


def finished(pts, palette):
    main, light, dark, _, _ = PALETTES[palette]
    px = [(x * W, y * H) for x, y in pts]
    rows = []
    for j in range(H):
        y = H - 1 - j + 0.5
        row = []
        for i in range(W):
            x = i + 0.5
            d = min(seg_dist(x, y, px[k], px[(k + 1) % len(px)]) for k in range(len(px)))
            if d < 3:
                row.append(tuple(dark[:3]) + (255,))
            elif inside(px, x, y):
                row.append(mix(main, light, 0.35 * y / H) + (255,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def thumbnail(pts, palette):
    tw, th = 360, 270
    main, light, dark, _, _ = PALETTES[palette]
    px = [(x * tw, y * th) for x, y in pts]
    rows = []
    for j in range(th):
        y = th - 1 - j + 0.5
        row = []
        for i in range(tw):
            x = i + 0.5
            dot = min(math.hypot(x - a, y - b) for a, b in px)
            line = min(seg_dist(x, y, px[k], px[(k + 1) % len(px)]) for k in range(len(px)))
            if dot < 6.5:
                row.append(tuple(dark[:3]) + (255,))
            elif line < 1.8:
                row.append(mix(light, dark, 0.35) + (255,))
            else:
                row.append(mix(light, (255, 255, 255), 0.6) + (255,))
        rows.append(row)
    return tw, th, rows


def disc(n, colour, star=False):
    rows = []
    c = n / 2
    for j in range(n):
        row = []
        for i in range(n):
            dx, dy = i + 0.5 - c, j + 0.5 - c
            if star:
                a = math.atan2(dy, dx)
                r = c * (0.62 + 0.36 * abs(math.cos(2.5 * (a + math.pi / 2))))
                v = r - math.hypot(dx, dy)
            else:
                v = c - 1 - math.hypot(dx, dy)
            a = max(0.0, min(1.0, v))
            row.append(tuple(colour) + (int(a * 255),))
        rows.append(row)
    return rows


def write(path, w, h, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rows))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    layouts = {}
    for realm, (palette, shapes) in REALMS.items():
        layouts[realm] = {}
        for k, name in enumerate(shapes):
            pid = "%s_DotToDot_%02d" % (realm, k + 1)
            pts = shape(name)
            write(os.path.join(data, "DotToDot", "Finished", realm, pid + ".png"), W, H, finished(pts, palette))
            tw, th, rows = thumbnail(pts, palette)
            write(os.path.join(data, "DotToDot", "GalleryImages", realm, pid + ".png"), tw, th, rows)
            layouts[realm][pid] = {"picture": "DotToDot/Finished/%s/%s" % (realm, pid),
                                   "dots": [[round(x * W, 1), round(y * H, 1)] for x, y in pts]}
    write(os.path.join(data, "DotToDot", "GamePrefabs", "Dot.png"), 64, 64, disc(64, (70, 60, 80)))
    write(os.path.join(data, "DotToDot", "GamePrefabs", "Star.png"), 64, 64, disc(64, (250, 200, 60), star=True))
    with open(os.path.join(data, "DotToDot", "Images", "Layouts.json"), "w") as f:
        json.dump(layouts, f, indent=1, sort_keys=True)
        f.write("\n")
    print("drew the dot-to-dot pictures under", os.path.abspath(data))


if __name__ == "__main__":
    main()
