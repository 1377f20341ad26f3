#!/usr/bin/env python3
"""Draws the word search's letter tiles into data/ (the app reads them by resource path):

  WordSearchGame/LetterTile                  the plain tile, 128 x 128
  WordSearchGame/<Realm>/LetterTile          the realm's plain tile, in its light colour
  WordSearchGame/<Realm>/BG_Panel3_256       the realm's tile of a found letter, in its main colour

The colours are the realms' interface palettes (tools/uiset_gen). Same bytes on every run.
Usage: draw_word_search_art.py [DATA_DIR]   (default: the data/ folder of this source tree)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import PALETTES, png_bytes, mix, rounded_distance  # noqa: E402

REALMS = {"Hub": "easter", "Sabrae": "sabrae", "Ulvenne": "ulvenne", "Orvessa": "orvessa", "Zamirel": "zamirel",
          "Sarandor": "sarandor"}
N = 128


def tile(fill, edge):
    rows = []
    for y in range(N):
        row = []
        for x in range(N):
            d = rounded_distance(x, y, N, N, 22)
            if d > 0.5:
                row.append((0, 0, 0, 0))
                continue
            a = int(255 * min(1.0, 0.5 - d)) if d > -0.5 else 255
            c = edge if d > -7 else mix(fill, (255, 255, 255), 0.25 * (1 - y / N))
            row.append(tuple(c[:3]) + (a,))
        rows.append(row)
    return rows


def write(path, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png_bytes(N, N, rows))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    write(os.path.join(data, "WordSearchGame", "LetterTile.png"), tile((250, 246, 236), (200, 190, 170)))
    for realm, palette in REALMS.items():
        main_colour, light, dark, _, _ = PALETTES[palette]
        write(os.path.join(data, "WordSearchGame", realm, "LetterTile.png"), tile(mix(light, (255, 255, 255), 0.5), light))
        write(os.path.join(data, "WordSearchGame", realm, "BG_Panel3_256.png"), tile(mix(main_colour, light, 0.35), main_colour))
    print("drew the word search's tiles under", os.path.abspath(data))


if __name__ == "__main__":
    main()
