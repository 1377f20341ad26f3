#!/usr/bin/env python3
"""Draws the music boards' buttons into data/ (the app reads them by resource path):

  MusicGame/Drums, MusicGame/Bass, MusicGame/Chords, MusicGame/Tune   256 x 256: a white disc with
                                                                      a dark ring and the mark of
                                                                      its instrument; the board
                                                                      tints it by the loop playing

Same bytes on every run. Usage: draw_music_art.py [DATA_DIR]   (default: this tree's data/)
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiset_gen"))
from generate_uisets import png_bytes  # noqa: E402

N = 256
WHITE = (255, 255, 255)
INK = (60, 50, 60)


def disc_with(mark):
    rows = []
    c = N / 2
    for y in range(N):
        row = []
        for x in range(N):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            if d > c - 1:
                a = max(0.0, min(1.0, c - d))
                row.append(INK + (int(a * 255),))
            elif d > c - 12:
                row.append(INK + (255,))
            elif mark(x + 0.5 - c, c - (y + 0.5)):
                row.append((90, 80, 90, 255))
            else:
                row.append(WHITE + (255,))
        rows.append(row)
    return rows


def drums(x, y):  # a drum seen from the side
    return abs(x) < 56 and -40 < y < 30 or (x * x / 56 ** 2 + (y - 30) ** 2 / 16 ** 2) < 1


def bass(x, y):  # a low note: a big head and a stem
    return ((x + 20) ** 2 / 34 ** 2 + (y + 40) ** 2 / 24 ** 2) < 1 or (8 < x < 18 and -40 < y < 60)


def chords(x, y):  # three stacked heads
    return any(((x) ** 2 / 26 ** 2 + (y - k) ** 2 / 16 ** 2) < 1 for k in (-40, 0, 40)) or (22 < x < 30 and -40 < y < 80)


def tune(x, y):  # two joined quavers
    heads = ((x + 40) ** 2 / 24 ** 2 + (y + 40) ** 2 / 16 ** 2) < 1 or ((x - 30) ** 2 / 24 ** 2 + (y + 30) ** 2 / 16 ** 2) < 1
    stems = (-22 < x < -14 and -40 < y < 60) or (48 < x < 56 and -30 < y < 70)
    beam = -22 < x < 56 and 50 + (x + 22) * 10 / 78 < y + 10 < 70 + (x + 22) * 10 / 78
    return heads or stems or beam


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    os.makedirs(os.path.join(data, "MusicGame"), exist_ok=True)
    for name, mark in (("Drums", drums), ("Bass", bass), ("Chords", chords), ("Tune", tune)):
        with open(os.path.join(data, "MusicGame", name + ".png"), "wb") as f:
            f.write(png_bytes(N, N, disc_with(mark)))
    print("drew the music boards' buttons under", os.path.abspath(data))


if __name__ == "__main__":
    main()
