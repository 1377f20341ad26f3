#!/usr/bin/env python3
"""Draws the flag pictures of the language popup, one 96 x 64 PNG per language code, into
data/UI/Flags/<code>.png. Every shape is sampled 4 x 4 times per pixel, so edges are smooth; the
pictures come out the same on every run.

Usage: tools/flag_gen/generate_flags.py [output folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uiset_gen"))
from generate_uisets import png_bytes  # noqa: E402  (the interface skins' PNG writer)

W, H = 96, 64
SAMPLES = 4

RED = (206, 17, 38)
WHITE = (255, 255, 255)
BLUE = (0, 56, 147)
NAVY = (0, 40, 104)
GREEN = (0, 146, 70)
YELLOW = (255, 206, 0)
BLACK = (20, 20, 20)
GOLD = (255, 204, 0)


def star(cx, cy, r):
    """A five-pointed star's test: points as (x, y) in flag units, y down."""
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.382
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(10):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 10]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    return inside


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# Each flag: a list of (test, colour) painted in order over the point (x, y) in 0..1 x 0..1 (y down).
def vertical(a, b, c):
    return [(lambda x, y: True, a), (lambda x, y: x >= 1 / 3, b), (lambda x, y: x >= 2 / 3, c)]


def horizontal(a, b, c, middle=1 / 3):
    top = (1 - middle) / 2
    return [(lambda x, y: True, a), (lambda x, y: y >= top, b), (lambda x, y: y >= top + middle, c)]


def usa():
    layers = [(lambda x, y: True, WHITE), (lambda x, y: int(y * 13) % 2 == 0, RED),
              (lambda x, y: x < 0.42 and y < 7 / 13, NAVY)]
    for row in range(5):
        for col in range(6):
            layers.append((disc(0.035 + col * 0.07, 0.05 + row * 0.1, 0.018), WHITE))
    return layers


def brazil():
    return [(lambda x, y: True, GREEN),
            (lambda x, y: abs(x - 0.5) / 0.42 + abs(y - 0.5) / 0.4 <= 1, YELLOW),
            (lambda x, y: (x - 0.5) ** 2 + ((y - 0.5) * H / W) ** 2 <= 0.17 ** 2, NAVY)]


def china():
    big = star(0.17, 0.27, 0.15)
    small = [star(0.33, 0.1, 0.05), star(0.4, 0.2, 0.05), star(0.4, 0.35, 0.05), star(0.33, 0.45, 0.05)]
    return ([(lambda x, y: True, RED), (lambda x, y: big(x, y * H / W * 1.5), YELLOW)] +
            [(lambda x, y, s=s: s(x, y * H / W * 1.5), YELLOW) for s in small])


def sun_in_blue():
    sun = disc(0.25, 0.25 * H / W * 1.5, 0.09)
    return [(lambda x, y: True, RED), (lambda x, y: x < 0.5 and y < 0.5, NAVY),
            (lambda x, y: sun(x, y * H / W * 1.5), WHITE)]


def japan():
    return [(lambda x, y: True, WHITE), (lambda x, y: (x - 0.5) ** 2 + ((y - 0.5) * H / W) ** 2 <= 0.2 ** 2, RED)]


FLAGS = {
    "en-US": usa(),
    "fr-FR": vertical(BLUE, WHITE, RED),
    "it-IT": vertical(GREEN, WHITE, RED),
    "de-DE": horizontal(BLACK, RED, GOLD),
    "es-ES": horizontal(RED, YELLOW, RED, middle=0.5),
    "pt-BR": brazil(),
    "ru-RU": horizontal(WHITE, BLUE, RED),
    "nl_NL": horizontal(RED, WHITE, BLUE),
    "zh-CN": china(),
    "zh-TW": sun_in_blue(),
    "ja_JP": japan(),
}


def draw(layers):
    rows = []
    for py in range(H):
        row = []
        for px in range(W):
            acc = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / W
                    y = (py + (sy + 0.5) / SAMPLES) / H
                    colour = WHITE
                    for test, c in layers:
                        if test(x, y):
                            colour = c
                    for i in range(3):
                        acc[i] += colour[i]
            n = SAMPLES * SAMPLES
            row.append((round(acc[0] / n), round(acc[1] / n), round(acc[2] / n), 255))
        rows.append(row)
    return png_bytes(W, H, rows)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "UI", "Flags")
    os.makedirs(out, exist_ok=True)
    for code, layers in FLAGS.items():
        with open(os.path.join(out, code + ".png"), "wb") as f:
            f.write(draw(layers))


if __name__ == "__main__":
    main()
