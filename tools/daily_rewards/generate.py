#!/usr/bin/env python3
"""Writes the event realm's reward table (data/XML/DailyRewardData.xml) and the twelve reward
pictures it names (data/PaintingGamePictures/SarandorEvent/, data/JigsawGameImages/SarandorEvent/),
drawn from a fixed seed so that every run gives the same files."""
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "data")
W, H = 256, 192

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


def picture(seed, line_art):
    rng = random.Random(seed)
    sky = [rng.randint(150, 230), rng.randint(170, 235), rng.randint(200, 255)]
    sand = [rng.randint(200, 240), rng.randint(160, 200), rng.randint(90, 140)]
    rows = []
    horizon = rng.randint(110, 140)
    shapes = [(rng.randint(30, W - 30), rng.randint(30, horizon), rng.randint(14, 34),
               [rng.randint(60, 255), rng.randint(40, 220), rng.randint(40, 200)]) for _ in range(5)]
    for y in range(H):
        row = []
        for x in range(W):
            c = sand if y > horizon + 8 * ((x // 40) % 2) else sky
            for (cx, cy, r, colour) in shapes:
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d < r * r:
                    c = colour
                if line_art and abs(d - r * r) < 2 * r:
                    c = [40, 30, 30]
            if line_art and c is not None and c not in ([40, 30, 30],):
                c = [255, 255, 255] if c is not sand else [250, 250, 245]
            row.extend(c)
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
            f.write(picture(1000 + index, kind == "Picture"))
    table = ('<?xml version="1.0" encoding="utf-8"?>\n<DictionarySerializableOfStringDailyReward '
             'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n' +
             "".join(items) + "</DictionarySerializableOfStringDailyReward>\n")
    os.makedirs(os.path.join(DATA, "XML"), exist_ok=True)
    with open(os.path.join(DATA, "XML", "DailyRewardData.xml"), "w", encoding="utf-8") as f:
        f.write(table)
    print("wrote the reward table and %d pictures" % len(REWARDS))


if __name__ == "__main__":
    main()
