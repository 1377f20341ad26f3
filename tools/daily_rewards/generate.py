#!/usr/bin/env python3
"""Writes the event realm's reward table (data/XML/DailyRewardData.xml) and the twelve reward
pictures it names (data/PaintingGamePictures/SarandorEvent/, data/JigsawGameImages/SarandorEvent/),
drawn from a fixed seed so that every run gives the same files."""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
# The pictures are drawn on a 256 x 192 plan at 1.5 times that size, so that the reward popup
# never shows them blown up.
PLAN_W, PLAN_H = 256, 192
SCALE = 1.5
W, H = int(PLAN_W * SCALE), int(PLAN_H * SCALE)

# id, type, picture, day
REWARDS = [
    ("Reward01", "Picture", "desert_sun", 1), ("Reward02", "Jigsaw", "camel_caravan", 2),
    ("Reward03", "Picture", "lantern_night", 3), ("Reward04", "Jigsaw", "market_stall", 4),
    ("Reward05", "Picture", "palm_oasis", 5), ("Reward06", "Jigsaw", "kite_festival", 6),
    ("Reward07", "Picture", "star_tent", 7), ("Reward08", "Jigsaw", "drum_parade", 8),
    ("Reward09", "Picture", "moon_dunes", 9), ("Reward10", "Jigsaw", "flower_gate", 10),
    ("Reward11", "Picture", "bird_song", 11), ("Reward12", "Jigsaw", "ombari_bowl", 12),
]


def png(pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "rect":
        _, x0, y0, x1, y1 = shape
        return x0 <= x <= x1 and y0 <= y <= y1
    if kind == "tri":  # apex (ax, ay), base from bx0 to bx1 at by
        _, ax, ay, bx0, bx1, by = shape
        if y < ay or y > by:
            return False
        t = (y - ay) / max(1, by - ay)
        return ax + (bx0 - ax) * t <= x <= ax + (bx1 - ax) * t
    if kind == "dune":  # everything below a gentle wave
        _, base, amp, phase = shape
        return y >= base + amp * math.sin(x / 37.0 + phase)
    return False


# The motif of each picture: shapes over the sky and dunes, drawn in order.
def motif(name, rng):
    sun = ("circle", rng.randint(180, 220), rng.randint(35, 55), rng.randint(18, 26))
    shapes = {
        "desert_sun": [("circle", 128, 70, 40)],
        "camel_caravan": [("rect", 60, 100, 120, 125), ("circle", 90, 95, 18), ("rect", 118, 80, 128, 112), ("circle", 130, 78, 10),
                          ("rect", 65, 125, 72, 150), ("rect", 108, 125, 115, 150)],
        "lantern_night": [("rect", 110, 60, 146, 120), ("tri", 128, 40, 104, 152, 60), ("circle", 128, 90, 12)],
        "market_stall": [("rect", 70, 90, 186, 150), ("tri", 128, 40, 60, 196, 90)],
        "palm_oasis": [("rect", 122, 60, 134, 150), ("circle", 110, 60, 22), ("circle", 146, 60, 22), ("circle", 128, 48, 20)],
        "kite_festival": [("tri", 128, 30, 98, 158, 75), ("tri", 128, 75, 113, 143, 110)],
        "star_tent": [("tri", 128, 50, 60, 196, 150), ("circle", 60, 35, 8), ("circle", 200, 28, 6)],
        "drum_parade": [("rect", 88, 80, 168, 140), ("circle", 128, 80, 40)],
        "moon_dunes": [("circle", 90, 60, 30)],
        "flower_gate": [("rect", 70, 50, 90, 150), ("rect", 166, 50, 186, 150), ("rect", 70, 40, 186, 60), ("circle", 128, 100, 16)],
        "bird_song": [("circle", 128, 90, 26), ("circle", 150, 70, 14), ("tri", 164, 66, 164, 180, 76)],
        "ombari_bowl": [("rect", 98, 110, 158, 140), ("circle", 128, 110, 30), ("circle", 128, 60, 16)],
    }[name]
    return [sun] + shapes


def picture(seed, name, line_art):
    rng = random.Random(seed)
    sky = [rng.randint(150, 200), rng.randint(190, 225), rng.randint(225, 255)]
    sand = [rng.randint(220, 245), rng.randint(175, 205), rng.randint(100, 140)]
    dunes = [("dune", rng.randint(135, 150), rng.randint(5, 10), rng.random() * 6),
             ("dune", rng.randint(158, 170), rng.randint(4, 8), rng.random() * 6)]
    shapes = motif(name, rng)
    palette = [[rng.randint(150, 255), rng.randint(60, 200), rng.randint(40, 160)] for _ in shapes]
    palette[0] = [255, 205, 60]
    layers = [(d, [max(0, c - 25 * (i + 1)) for c in sand]) for i, d in enumerate(dunes)] + list(zip(shapes, palette))
    rows = []
    grid = [[-1] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            for i, (shape, _) in enumerate(layers):
                if inside(shape, x / SCALE, y / SCALE):
                    grid[y][x] = i
    for y in range(H):
        row = []
        for x in range(W):
            i = grid[y][x]
            if line_art:
                edge = any(0 <= x + dx < W and 0 <= y + dy < H and grid[y + dy][x + dx] != i
                           for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
                row.extend([40, 34, 34] if edge else [255, 255, 255])
            else:
                row.extend(sky if i < 0 else layers[i][1])
        rows.append(row)
    return png(rows)


def main():
    items = []
    for index, (rid, kind, name, day) in enumerate(REWARDS):
        items.append("  <item>\n    <key>\n      <string>%s</string>\n    </key>\n    <value>\n      <DailyReward>\n"
                     "        <RewardType>%s</RewardType>\n        <RewardObject>%s</RewardObject>\n"
                     "        <Day>%d</Day>\n      </DailyReward>\n    </value>\n  </item>\n" % (rid, kind, name, day))
        folder = "PaintingGamePictures" if kind == "Picture" else "JigsawGameImages"
        out = os.path.join(DATA, folder, "SarandorEvent")
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(picture(1000 + index, name, kind == "Picture"))
    table = ('<?xml version="1.0" encoding="utf-8"?>\n<DictionarySerializableOfStringDailyReward '
             'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n' +
             "".join(items) + "</DictionarySerializableOfStringDailyReward>\n")
    os.makedirs(os.path.join(DATA, "XML"), exist_ok=True)
    with open(os.path.join(DATA, "XML", "DailyRewardData.xml"), "w", encoding="utf-8") as f:
        f.write(table)
    print("wrote the reward table and %d pictures" % len(REWARDS))


if __name__ == "__main__":
    main()
