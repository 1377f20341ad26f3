#!/usr/bin/env python3
"""Draws the jigsaw's pictures and piece outlines into data/ (the app reads them by resource path):

  JigsawGameImages/<Realm>/<Realm>_Jigsaw_NN   the gallery pictures, 800 x 600 (realm scenery with
                                               one of the realm's creatures in front)
  JigsawGameImages/SarandorEvent/ComingSoon    the tile of an event reward still to come (the
                                               rewards' own pictures come from tools/daily_rewards)
  JigsawGalleryPrefabs/Outlines/P<N>_<K>       the outline of piece K of the N-piece puzzle: a
                                               grid cell with round tabs and blanks, white where
                                               the piece is, clear elsewhere
  JigsawGalleryPrefabs/Spark                   one spark of the snap burst
  JigsawGalleryPrefabs/PuzzleLayouts.json      every piece's outline and solved place on the board

Which edge of two neighbours gets the tab follows from a hash of the puzzle's name, so the output
is the same bytes on every run.
Usage: draw_jigsaw_art.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import hashlib
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "minigame_art"))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
import draw_minigame_art as art  # noqa: E402
from generate_uisets import png_bytes  # noqa: E402

# The board the pieces are laid out on, in canvas units (the canvas is 1024 x 768).
BOARD_W, BOARD_H = 480, 360
# Outline pixels per canvas unit: large screens show the canvas up to 1.6 times its size.
OUTLINE_SCALE = 1.5
PICTURE_W, PICTURE_H = 800, 600

# template name: (columns, rows)
PUZZLES = {
    "ExamplePuzzle4Pieces": (2, 2),
    "ExamplePuzzle6Pieces": (3, 2),
    "ExamplePuzzle8Pieces": (4, 2),
    "ExamplePuzzle20Pieces": (5, 4),
}

# gallery realm: (scenery of, creatures in front)
PICTURES = {
    "Hub": ("Sabrae", ["sabrae_01_Fox", "sabrae_04_Rabbit", "Orvessa_Kip", "Z_Bobo"]),
    "Sabrae": ("Sabrae", ["sabrae_02_Owl", "sabrae_03_Hedgehog", "sabrae_08_Squirrel"]),
    "Ulvenne": ("Ulvenne", ["U2_Pim_Head", "U2_Tova01_Body", "U2_Brask_Arm"]),
    "Orvessa": ("Orvessa", ["Orvessa_Lumi", "Orvessa_Saro", "Orvessa_Nell"]),
    "Zamirel": ("Zamirel", ["Z_Anka01", "Z_Tiba03", "Z_Quill"]),
    "Sarandor": ("Sarandor", ["SR_Kellan", "SR_Oduna", "SR_Wyn"]),
}


def write(path, w, h, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rows))


def over(dst, src):
    a = src[3] / 255.0
    if a <= 0:
        return dst
    return (int(src[0] * a + dst[0] * (1 - a) + 0.5), int(src[1] * a + dst[1] * (1 - a) + 0.5),
            int(src[2] * a + dst[2] * (1 - a) + 0.5), 255)


def picture(scenery, creature, index):
    w, h, rows = art.background(scenery, creature + "_jigsaw", index % 2, PICTURE_W, PICTURE_H)
    sw, sh, sticker = art.sticker(scenery, creature)
    # The creature, halved, stands in the middle of the ground.
    scale = 2
    x0 = (w - sw // scale) // 2 + (index - 1) * 90
    y0 = h - sh // scale - 40
    for y in range(sh // scale):
        for x in range(sw // scale):
            px, py = x0 + x, y0 + y
            if 0 <= px < w and 0 <= py < h:
                rows[py][px] = over(rows[py][px], sticker[y * scale][x * scale])
    return w, h, rows


def coming_soon():
    w, h = 400, 300
    rows = [[(200, 196, 214, 255)] * w for _ in range(h)]
    art.ellipse(rows, w // 2, h // 2 + 10, 120, 90, (236, 232, 246, 255))
    # a wrapped present
    art.rect(rows, 150, 120, 250, 210, (230, 110, 120, 255))
    art.rect(rows, 192, 120, 208, 210, (250, 220, 120, 255))
    art.rect(rows, 140, 100, 260, 124, (240, 130, 140, 255))
    art.rect(rows, 192, 100, 208, 124, (250, 220, 120, 255))
    art.ellipse(rows, 180, 92, 20, 12, (250, 220, 120, 255))
    art.ellipse(rows, 220, 92, 20, 12, (250, 220, 120, 255))
    return w, h, rows


def spark():
    n = 32
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            dx, dy = abs(x + 0.5 - n / 2) / (n / 2), abs(y + 0.5 - n / 2) / (n / 2)
            # a four-pointed star: inside where the smaller distance is small next to the larger
            v = 1.0 - (min(dx, dy) * 6 + max(dx, dy))
            a = max(0.0, min(1.0, v * 3))
            row.append((255, 240, 150, int(a * 255)))
        rows.append(row)
    return n, n, rows


def edges(name, cols, rows_):
    """For each cell (c, r) and side, +1 a tab, -1 a blank, 0 the board's edge."""
    seed = int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "big")
    bit = [0]

    def flip():
        bit[0] += 1
        return 1 if (seed >> (bit[0] % 64)) & 1 else -1

    right = {(c, r): flip() for r in range(rows_) for c in range(cols - 1)}
    below = {(c, r): flip() for r in range(rows_ - 1) for c in range(cols)}
    sides = {}
    for r in range(rows_):
        for c in range(cols):
            sides[(c, r)] = {
                "right": right.get((c, r), 0),
                "left": -right[(c - 1, r)] if c > 0 else 0,
                "down": below.get((c, r), 0),
                "up": -below[(c, r - 1)] if r > 0 else 0,
            }
    return sides


def outline(cw, ch, sides):
    """The piece's outline picture: the cell with tabs and blanks, and its size in units."""
    radius = 0.2 * min(cw, ch)
    reach = 0.6 * radius  # the tab's centre beyond the edge
    margin = reach + radius + 2
    wu, hu = cw + 2 * margin, ch + 2 * margin
    pw, ph = int(round(wu * OUTLINE_SCALE)), int(round(hu * OUTLINE_SCALE))
    # circle centres in units from the picture's top-left corner, with +1/-1
    circles = []
    for side, kind in sides.items():
        if kind == 0:
            continue
        if side == "right":
            cx, cy = margin + cw + reach * kind, margin + ch / 2
        elif side == "left":
            cx, cy = margin - reach * kind, margin + ch / 2
        elif side == "down":
            cx, cy = margin + cw / 2, margin + ch + reach * kind
        else:
            cx, cy = margin + cw / 2, margin - reach * kind
        circles.append((cx, cy, kind))
    r2 = radius * radius
    rows = []
    for y in range(ph):
        row = []
        for x in range(pw):
            hits = 0
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                ux, uy = (x + sx) / OUTLINE_SCALE, (y + sy) / OUTLINE_SCALE
                inside = margin <= ux <= margin + cw and margin <= uy <= margin + ch
                for cx, cy, kind in circles:
                    d = (ux - cx) ** 2 + (uy - cy) ** 2
                    if kind > 0 and d <= r2:
                        inside = True
                    elif kind < 0 and d <= r2:
                        inside = False
                if inside:
                    hits += 1
            row.append((255, 255, 255, hits * 255 // 4))
        rows.append(row)
    return pw, ph, wu, hu, rows


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    for realm, (scenery, creatures) in PICTURES.items():
        for i, creature in enumerate(creatures):
            w, h, rows = picture(scenery, creature, i)
            write(os.path.join(data, "JigsawGameImages", realm, "%s_Jigsaw_%02d.png" % (realm, i + 1)), w, h, rows)
    w, h, rows = coming_soon()
    write(os.path.join(data, "JigsawGameImages", "SarandorEvent", "ComingSoon.png"), w, h, rows)
    w, h, rows = spark()
    write(os.path.join(data, "JigsawGalleryPrefabs", "Spark.png"), w, h, rows)
    layouts = {"board": [BOARD_W, BOARD_H], "puzzles": {}}
    for name, (cols, rows_) in PUZZLES.items():
        count = cols * rows_
        cw, ch = BOARD_W / cols, BOARD_H / rows_
        sides = edges(name, cols, rows_)
        pieces = []
        k = 0
        for r in range(rows_):
            for c in range(cols):
                k += 1
                pw, ph, wu, hu, pixels = outline(cw, ch, sides[(c, r)])
                sprite = "JigsawGalleryPrefabs/Outlines/P%d_%02d" % (count, k)
                write(os.path.join(data, sprite + ".png"), pw, ph, pixels)
                # centre from the board's lower-left corner (rows run from the top)
                pieces.append({"sprite": sprite, "x": round((c + 0.5) * cw, 3), "y": round(BOARD_H - (r + 0.5) * ch, 3),
                               "w": round(wu, 3), "h": round(hu, 3)})
        layouts["puzzles"][name] = pieces
    with open(os.path.join(data, "JigsawGalleryPrefabs", "PuzzleLayouts.json"), "w") as f:
        json.dump(layouts, f, indent=1, sort_keys=True)
        f.write("\n")
    print("drew the jigsaw's pictures and outlines under", os.path.abspath(data))


if __name__ == "__main__":
    main()
