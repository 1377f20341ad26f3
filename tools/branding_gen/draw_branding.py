#!/usr/bin/env python3
"""Draws the start-up pictures into data/UI/Startup/:

- Logo.png (448 x 448): the studio's emblem shown by the branding scene, an open book under a
  smiling star, in warm colours on a transparent ground;
- Loading_<n>.png (400 x 300), n = 0 to 7: the loading screen's picture for each template, a
  round window onto a little landscape in the template's own colours (0 is the generic one).

Every shape is sampled 3 x 3 times per pixel, so edges are smooth; the pictures come out the
same on every run (no randomness at all).

Usage: tools/branding_gen/draw_branding.py [output folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uiset_gen"))
from generate_uisets import png_bytes  # noqa: E402  (the interface skins' PNG writer)

SAMPLES = 3


def star_inside(x, y, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    """Whether (x, y) lies in a star with rounded-off proportions (a polygon test)."""
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    if r > outer:
        return False
    if r < inner:
        return True
    a = (math.atan2(dy, dx) - turn) % (2 * math.pi / points)
    half = math.pi / points
    t = abs(a - half) / half  # 1 at a point, 0 between points
    # The edge between a point (outer) and a notch (inner), straight in polar terms.
    edge = inner + (outer - inner) * t ** 1.6
    return r <= edge


def blend(under, over):
    """`over` (r, g, b, a floats 0..1) drawn on `under`."""
    a = over[3] + under[3] * (1 - over[3])
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((over[i] * over[3] + under[i] * under[3] * (1 - over[3])) / a for i in range(3)) + (a,)


def rgb(hex_colour, alpha=1.0):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha)


def render(width, height, shade):
    """A picture whose pixels average `shade(x, y)` (x, y in 0..1, y down) over the samples."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / width
                    y = (py + (sy + 0.5) / SAMPLES) / height
                    c = shade(x, y)
                    acc[0] += c[0] * c[3]
                    acc[1] += c[1] * c[3]
                    acc[2] += c[2] * c[3]
                    acc[3] += c[3]
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(1.0, acc[i] / acc[3]) * 255)) for i in range(3)) + (int(round(a * 255)),))
        rows.append(row)
    return rows


BOOK_LEFT, BOOK_RIGHT, BOOK_EDGE = rgb("#fffaf0"), rgb("#fff3dc"), rgb("#2f6fb0")
STAR, STAR_EDGE, CHEEK, FACE = rgb("#ffc83a"), rgb("#f08c1e"), rgb("#ff8a7a"), rgb("#5a3212")


def logo(x, y):
    c = (0.0, 0.0, 0.0, 0.0)
    # A soft round glow behind everything.
    d = math.hypot(x - 0.5, y - 0.48)
    if d < 0.48:
        c = blend(c, rgb("#bfe3ff", 0.85 * min(1.0, (0.48 - d) / 0.05)))
    # The open book: two pages that sag toward the spine, with a blue cover edge below.
    spine = 0.5
    for side in (-1, 1):
        u = (x - spine) * side  # 0 at the spine, 0.36 at the outer edge
        if 0 <= u <= 0.36:
            top = 0.60 + 0.05 * math.sin(u / 0.36 * math.pi) - 0.02 * (u / 0.36)
            bottom = 0.84 - 0.03 * (u / 0.36)
            if top - 0.02 <= y <= bottom + 0.025 and u <= 0.37:
                c = blend(c, BOOK_EDGE)
            if top <= y <= bottom:
                c = blend(c, BOOK_LEFT if side < 0 else BOOK_RIGHT)
                # Lines of text on the pages.
                for line in range(4):
                    ly = top + 0.05 + line * 0.045
                    if abs(y - ly) < 0.006 and 0.05 < u < 0.30 - 0.04 * (line % 2):
                        c = blend(c, rgb("#9bbbd8"))
    if abs(x - spine) < 0.006 and 0.6 <= y <= 0.86:
        c = blend(c, BOOK_EDGE)
    # The smiling star above the book.
    cx, cy = 0.5, 0.36
    if star_inside(x, y, cx, cy, 0.25, 0.13):
        c = blend(c, STAR_EDGE)
    if star_inside(x, y, cx, cy, 0.225, 0.115):
        c = blend(c, STAR)
        for ex in (-0.05, 0.05):
            if math.hypot(x - (cx + ex), (y - (cy - 0.01)) * 0.8) < 0.018:
                c = blend(c, FACE)
        for ex in (-0.085, 0.085):
            if math.hypot(x - (cx + ex), y - (cy + 0.04)) < 0.022:
                c = blend(c, (*CHEEK[:3], 0.6))
        r = math.hypot(x - cx, y - (cy + 0.02))
        if 0.045 < r < 0.06 and y > cy + 0.035:
            c = blend(c, FACE)
    # Sparkles around the star.
    for sx, sy, s in ((0.2, 0.22, 0.04), (0.8, 0.2, 0.035), (0.16, 0.5, 0.03), (0.84, 0.48, 0.03)):
        if star_inside(x, y, sx, sy, s, s * 0.35, points=4, turn=0):
            c = blend(c, rgb("#ffffff"))
    return c


# The loading pictures: sky, hills and a sun or moon per template, inside a round window.
LOADING = [
    ("#8fd3ff", "#e8f7ff", "#6cc46c", "#3f9a4f", "#ffd84a"),  # 0 generic: a sunny meadow
    ("#ffb3c8", "#fff0f5", "#f7a8d8", "#d46fb0", "#fff4a8"),  # 1 pink sweets hills
    ("#7ec8e3", "#dff4fb", "#3a9fd0", "#1f6f9f", "#ffffff"),  # 2 sea and waves
    ("#b7e07a", "#f2ffe0", "#4f9f3a", "#2e6a26", "#ffe066"),  # 3 jungle green
    ("#ffcf8a", "#fff3e0", "#e89a4a", "#b8652a", "#ff7b54"),  # 4 desert at dusk
    ("#2c3e7a", "#6d7fc0", "#4c5fa8", "#27356a", "#fff8d0"),  # 5 night with a moon
    ("#a6e4ff", "#ffffff", "#e8f4ff", "#b8d4ec", "#ffe9a0"),  # 6 snow fields
    ("#d9b3ff", "#f7efff", "#9b7fe0", "#6a4fb0", "#ffd1f0"),  # 7 purple mountains
]


def loading(index):
    sky_top, sky_low, hill_near_far, hill_near, sun = (rgb(h) for h in LOADING[index])

    def shade(x, y):
        ax, ay = (x - 0.5) * 4 / 3, y - 0.5  # square units, the window's centre at 0
        r = math.hypot(ax, ay)
        if r > 0.48:
            return (0.0, 0.0, 0.0, 0.0)
        t = y
        c = tuple(sky_top[i] * (1 - t) + sky_low[i] * t for i in range(3)) + (1.0,)
        if math.hypot(ax - 0.2, ay + 0.2) < 0.08:
            c = blend(c, sun)
        far = 0.62 + 0.06 * math.sin(x * 7.0 + index)
        near = 0.74 + 0.05 * math.sin(x * 11.0 + index * 2.0 + 1.0)
        if y > far:
            c = blend(c, hill_near_far)
        if y > near:
            c = blend(c, hill_near)
        if r > 0.45:
            c = blend(c, rgb("#ffffff"))
        return c

    return shade


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "UI", "Startup")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "Logo.png"), "wb") as f:
        f.write(png_bytes(448, 448, render(448, 448, logo)))
    for i in range(len(LOADING)):
        with open(os.path.join(out, f"Loading_{i}.png"), "wb") as f:
            f.write(png_bytes(400, 300, render(400, 300, loading(i))))


if __name__ == "__main__":
    main()
