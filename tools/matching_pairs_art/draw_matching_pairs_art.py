#!/usr/bin/env python3
"""Draws the matching-pairs cards' pictures into data/ (the app reads them by resource path):

  MatchingPairsGame/<Realm>/<Realm>_Pair_NN   twelve pictures per realm, 192 x 192: one of the
                                              realm's creatures each (shape, markings and colours
                                              follow from a hash of the name, in the realm's
                                              palette), enough for the largest grid's 24 cards
  MatchingPairsGame/CardBack                  the face of a card turned down, 256 x 256

The names match the table that tools/minigame_tables writes. Same bytes on every run.
Usage: draw_matching_pairs_art.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "minigame_art"))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
import draw_minigame_art as art  # noqa: E402
from generate_uisets import png_bytes  # noqa: E402

# gallery realm: the palette its creatures are drawn in
REALMS = {"Hub": "Sabrae", "Sabrae": "Sabrae", "Ulvenne": "Ulvenne", "Orvessa": "Orvessa", "Zamirel": "Zamirel",
          "Sarandor": "Sarandor"}
COUNT = 12
# Pixels per unit of the sticker drawing (160 units): cards show their picture at up to 230 pixels.
SCALE = 1.2


def write(path, w, h, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, rows))


def card_back(n=256):
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            # soft diagonal stripes with a border
            border = min(x, y, n - 1 - x, n - 1 - y) < 12
            stripe = ((x + y) // 24) % 2 == 0
            row.append((250, 250, 250, 255) if border else ((232, 232, 240, 255) if stripe else (212, 214, 228, 255)))
        rows.append(row)
    art.disc(rows, n // 2, n // 2, 44, (250, 250, 250, 255))
    art.disc(rows, n // 2, n // 2, 24, (200, 190, 230, 255))
    return n, n, rows


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    for realm, palette in REALMS.items():
        for i in range(1, COUNT + 1):
            name = "%s_Pair_%02d" % (realm, i)
            art.SCALE = SCALE
            try:
                w, h, rows = art.sticker_drawing(palette, name, 160)
            finally:
                art.SCALE = 1
            write(os.path.join(data, "MatchingPairsGame", realm, name + ".png"), w, h, rows)
    w, h, rows = card_back()
    write(os.path.join(data, "MatchingPairsGame", "CardBack.png"), w, h, rows)
    print("drew the matching-pairs pictures under", os.path.abspath(data))


if __name__ == "__main__":
    main()
