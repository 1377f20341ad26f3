#!/usr/bin/env python3
"""Draws the realm ground's surface pictures into data/Realms/Surfaces/<Kind>.png.

Each is 64 x 64 and tiles seamlessly (its noise wraps at the edges). A picture holds no colour of
its own: red is the surface's brightness (255 stands for 1.6 times the realm's ground colour) and
green how much of the surface's accent colour (flowers, heather, stripes, glowing seams) shows
there. The app tints it with each realm's ground colour when it loads a scene, so one picture
serves every realm of that surface. Every value follows from fixed seeds: the same bytes on each run.

Usage: draw_surfaces.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import png_bytes  # noqa: E402

SIZE = 64
LIGHT_SCALE = 1.6  # the brightness that red 255 stands for
KINDS = ["Grass", "Sand", "Stone", "Snow", "Wood", "Moor", "Candy", "Crystal"]
M32 = 0xFFFFFFFF


def hash3(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & M32
    h = ((h ^ (h >> 13)) * 1274126177) & M32
    return h ^ (h >> 16)


def unit(h):
    return (h & 0xFFFFFF) / 16777216.0


def noise(x, y, cells, seed):
    """Smooth noise on a lattice of `cells` cells across the picture, wrapping at its edges."""
    fx, fy = x * cells / SIZE, y * cells / SIZE
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = fx - ix, fy - iy

    def at(cx, cy):
        return unit(hash3(cx % cells, cy % cells, seed))

    sx, sy = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx
    b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx
    return a + (b - a) * sy


def fractal(x, y, seed):
    return 0.5 * noise(x, y, 4, seed) + 0.3 * noise(x, y, 8, seed + 1) + 0.2 * noise(x, y, 16, seed + 2)


def cells(x, y, count, seed):
    """Distances to the nearest and second nearest of a few wrapped cell centres (stones)."""
    size = SIZE / count
    cx, cy = int(x / size), int(y / size)
    first = second = 1e9
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            gx, gy = cx + dx, cy + dy
            wx, wy = gx % count, gy % count
            px = (gx + 0.2 + 0.6 * unit(hash3(wx, wy, seed))) * size
            py = (gy + 0.2 + 0.6 * unit(hash3(wx, wy, seed + 7))) * size
            d = math.hypot(px - x, py - y)
            if d < first:
                first, second = d, first
            elif d < second:
                second = d
    return first, second


def sample(kind, x, y):
    """(brightness, about 1 on average; accent share) of one pixel."""
    fx, fy = x + 0.5, y + 0.5
    if kind == "Grass":
        base = 0.85 + 0.25 * fractal(fx, fy, 11)
        blade = unit(hash3(x, y, 12))
        return base + (0.18 if blade > 0.9 else -0.15 if blade < 0.08 else 0), 1.0 if blade > 0.985 else 0
    if kind == "Moor":
        return 0.8 + 0.3 * fractal(fx, fy, 21), 0.8 if noise(fx, fy, 16, 22) > 0.68 else 0
    if kind == "Sand":
        ripple = 0.06 * math.sin((fy + 6 * noise(fx, fy, 4, 31)) * 0.5)
        grain = 0.08 * (unit(hash3(x, y, 32)) - 0.5)
        return 0.95 + ripple + grain + 0.1 * fractal(fx, fy, 33), 0
    if kind == "Stone":
        a, b = cells(fx, fy, 5, 41)
        joint = 0.55 if b - a < 1.6 else 1.0
        return joint * (0.85 + 0.25 * fractal(fx, fy, 42)), 0
    if kind == "Snow":
        sparkle = 0.08 if unit(hash3(x, y, 52)) > 0.97 else 0
        return 0.92 + 0.1 * fractal(fx, fy, 51) + sparkle, 0.3 if noise(fx, fy, 8, 53) > 0.7 else 0
    if kind == "Wood":
        plank = y // 16
        grain = 0.08 * math.sin(fx * 0.35 + 5 * noise(fx, fy, 8, 61 + plank))
        seam = 0.55 if y % 16 == 0 else 1.0
        shade = 0.9 + 0.15 * unit(hash3(plank, 0, 62))
        return seam * (shade + grain), 0
    if kind == "Candy":
        stripe = 1.0 if math.fmod(fx + fy, 32.0) < 16 else 0.0
        return 0.95 + 0.08 * fractal(fx, fy, 71), stripe * 0.5
    if kind == "Crystal":
        a, b = cells(fx, fy, 6, 81)
        return 0.75 + 0.35 * (b - a) / 8.0, 0.9 if b - a < 1.2 else 0
    raise ValueError(kind)


def byte(v):
    return max(0, min(255, int(v * 255 + 0.5)))


def draw(kind):
    # Rows from the top for the PNG; the engine's row 0 (y = 0 here) is the picture's bottom row.
    rows = []
    for y in reversed(range(SIZE)):
        row = []
        for x in range(SIZE):
            light, accent = sample(kind, x, y)
            row.append((byte(light / LIGHT_SCALE), byte(accent), 0, 255))
        rows.append(row)
    return png_bytes(SIZE, SIZE, rows)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    folder = os.path.join(data, "Realms", "Surfaces")
    os.makedirs(folder, exist_ok=True)
    for kind in KINDS:
        path = os.path.join(folder, kind + ".png")
        with open(path, "wb") as f:
            f.write(draw(kind))
        print("drew", path)


if __name__ == "__main__":
    main()
