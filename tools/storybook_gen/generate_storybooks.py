#!/usr/bin/env python3
"""Draws the storybook reader's pictures and writes the books' design data.

  data/StoryBooks/Common/*.png          the empty, end and continue pages, the contents spread,
                                        the page shadows, the tap-hint hand, the bookmark tab
  data/StoryBooks/<Realm>/Page_NNN.png  every page side of each realm book, in the realm's colours
  data/XML/StoryBooks/<Realm>.xml       each realm book (StoryBookData)
  data/StoryBooks/<Realm>/Chapter_NN.png and data/XML/StoryBookContents.xml
                                        each realm book's chapter previews and their table
  data/XML/StoryBooks/<Title>_AssetBundleData.xml   each downloadable book's layout
  tools/content-server/samples/storybooks/<title in lower case>/*.png
                                        the downloadable books' pictures, named as the layouts name them

A page side gets a text run when tools/loc_content/texts_storybook.py (or, for the realms beyond
Sabrae, Ulvenne and Zintobo, texts_storybook_realms.py) has its tag
("StoryBook_<book>_<side, three digits>"). Every picture comes from a generator seeded by the book
and side, so a run gives the same bytes every time.
Usage: generate_storybooks.py [SOURCE_ROOT]   (default: this source tree)
"""
import os
import random
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "loc_content"))
from texts_storybook import TEXTS  # noqa: E402
from texts_storybook_realms import TEXTS as REALM_TEXTS  # noqa: E402

TEXTS = dict(TEXTS, **REALM_TEXTS)

W, H = 256, 384  # one page side in drawing units
SCALE = 400 / 256  # pixels per drawing unit: a page side is 400 x 600 pixels, the size the book
                   # shows it at on a 1024 x 768 screen (and no more than 1.5 times that at 1080p)

# book: (sky top, sky bottom, ground, ground dark, accent, motif)
PALETTES = {
    "Sabrae": ((196, 232, 250), (236, 248, 226), (108, 178, 92), (62, 128, 58), (248, 206, 80), "trees"),
    "Ulvenne": ((188, 214, 250), (232, 240, 255), (98, 150, 214), (44, 92, 168), (250, 236, 150), "castle"),
    "Zintobo2": ((255, 222, 226), (255, 244, 236), (234, 122, 136), (170, 62, 86), (255, 196, 96), "hearts"),
    "Sabrae_Night": ((64, 78, 140), (150, 170, 214), (76, 132, 96), (40, 86, 64), (252, 240, 170), "lantern"),
    "Ulvenne_Sky": ((214, 228, 255), (250, 252, 255), (170, 196, 236), (110, 140, 200), (250, 200, 120), "clouds"),
    "Kestrow4": ((206, 214, 224), (240, 242, 246), (130, 130, 136), (78, 78, 86), (250, 120, 80), "city"),
    "Maxovars": ((60, 40, 110), (150, 110, 200), (110, 80, 160), (70, 40, 110), (255, 230, 120), "stars"),
    "Ulvenne2": ((170, 210, 240), (240, 250, 255), (236, 244, 252), (170, 200, 230), (120, 170, 230), "snow"),
    "Sarandor": ((250, 200, 120), (255, 240, 200), (222, 160, 70), (170, 100, 30), (250, 110, 40), "dunes"),
    "Orvessa": ((140, 220, 230), (220, 248, 246), (40, 150, 170), (10, 100, 120), (255, 210, 90), "waves"),
    "Zamirel": ((120, 100, 80), (200, 180, 130), (150, 120, 60), (90, 70, 30), (120, 230, 220), "gems"),
}

REALM_BOOKS = [("Sabrae", 96, "Sabrae"), ("Ulvenne", 68, "Ulvenne"), ("Zintobo2", 30, "Zintobo2"),
               ("Kestrow4", 20, "Kestrow4"), ("Maxovars", 20, "Maxovars"), ("Ulvenne2", 20, "Ulvenne2"),
               ("Sarandor", 20, "Sarandor"), ("Orvessa", 20, "Orvessa"), ("Zamirel", 20, "Zamirel")]
# title: (side count, palette, last side is the generic end page)
TITLES = [
    ("Sabrae_TheLostLantern", 24, "Sabrae_Night", True),
    ("Sabrae_MoonlitMeadow", 12, "Sabrae_Night", True),
    ("Ulvenne_TheDragonEgg", 12, "Ulvenne", True),
    ("Ulvenne_CastleInTheClouds", 12, "Ulvenne_Sky", True),
]

CREAM = (250, 243, 226)
INK = (70, 52, 40)


def png(width, height, rows, alpha):
    """rows: bytes per row (RGB or RGBA)."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Canvas:
    """A picture drawn in units: every coordinate and size is multiplied by `scale` pixels."""

    def __init__(self, w, h, colour=(0, 0, 0), alpha=False, scale=1.0):
        self.k = scale
        w, h = int(round(w * scale)), int(round(h * scale))
        self.w, self.h, self.alpha = w, h, alpha
        self.n = 4 if alpha else 3
        px = bytes(colour + ((255,) if alpha and len(colour) == 3 else ()))
        self.rows = [bytearray(px * w) for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            if self.alpha and len(c) == 3:
                c = c + (255,)
            self.rows[y][x * self.n:(x + 1) * self.n] = bytes(c[:self.n])

    def rect(self, x0, y0, x1, y1, c):
        self.pixel_rect(x0 * self.k, y0 * self.k, x1 * self.k, y1 * self.k, c)

    def pixel_rect(self, x0, y0, x1, y1, c):
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        if x1 <= x0:
            return
        if self.alpha and len(c) == 3:
            c = c + (255,)
        span = bytes(c[:self.n]) * (x1 - x0)
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            self.rows[y][x0 * self.n:x1 * self.n] = span

    def circle(self, cx, cy, r, c):
        cx, cy, r = cx * self.k, cy * self.k, r * self.k
        for y in range(max(0, int(cy - r)), min(self.h, int(cy + r) + 1)):
            dy = y - cy
            if dy * dy > r * r:
                continue
            half = (r * r - dy * dy) ** 0.5
            self.pixel_rect(cx - half, y, cx + half + 1, y + 1, c)

    def triangle(self, apex_x, apex_y, base_y, half_width, c):
        apex_x, apex_y, base_y, half_width = apex_x * self.k, apex_y * self.k, base_y * self.k, half_width * self.k
        for y in range(int(apex_y), int(base_y)):
            t = (y - apex_y) / max(1, base_y - apex_y)
            self.pixel_rect(apex_x - half_width * t, y, apex_x + half_width * t + 1, y + 1, c)

    def gradient(self, top, bottom):
        for y in range(self.h):
            self.pixel_rect(0, y, self.w, y + 1, mix(top, bottom, y / max(1, self.h - 1)))

    def bytes(self):
        return png(self.w, self.h, self.rows, self.alpha)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def rounded_panel(cv, x0, y0, x1, y1, r, c):
    cv.rect(x0 + r, y0, x1 - r, y1, c)
    cv.rect(x0, y0 + r, x1, y1 - r, c)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r - 1, y0 + r), (x0 + r, y1 - r - 1), (x1 - r - 1, y1 - r - 1)):
        cv.circle(cx, cy, r, c)


def creature(cv, x, y, size, body, rng):
    cv.circle(x, y, size, body)
    cv.circle(x - size * 0.55, y - size * 0.9, size * 0.35, body)
    cv.circle(x + size * 0.55, y - size * 0.9, size * 0.35, body)
    for ex in (-0.35, 0.35):
        cv.circle(x + ex * size, y - size * 0.15, size * 0.22, (255, 255, 255))
        cv.circle(x + ex * size + rng.choice((-1, 1)), y - size * 0.12, size * 0.11, (40, 30, 30))
    cv.rect(x - size * 0.3, y + size * 0.35, x + size * 0.3, y + size * 0.45, (120, 50, 50))


def motif(cv, kind, pal, rng, ground_y):
    _, _, ground, dark, accent, _ = pal
    if kind == "trees":
        for _ in range(rng.randint(2, 4)):
            x = rng.randint(10, W - 10)
            top = ground_y - rng.randint(50, 110)
            cv.rect(x - 5, top + 20, x + 5, ground_y + 8, (120, 84, 50))
            cv.circle(x, top + 10, rng.randint(22, 34), mix(ground, dark, rng.random() * 0.6))
    elif kind == "castle":
        x = rng.randint(50, W - 90)
        cv.rect(x, ground_y - 90, x + 80, ground_y + 4, (224, 226, 236))
        for tx in (x - 6, x + 66):
            cv.rect(tx, ground_y - 130, tx + 20, ground_y, (210, 214, 230))
            cv.triangle(tx + 10, ground_y - 165, ground_y - 128, 14, dark)
        cv.rect(x + 30, ground_y - 36, x + 50, ground_y + 4, (120, 90, 70))
        for wx in range(0, W, 18):
            cv.circle(wx, ground_y + 60, 10, mix(ground, (255, 255, 255), 0.4))
    elif kind == "hearts":
        for _ in range(rng.randint(3, 6)):
            x, y, r = rng.randint(16, W - 16), rng.randint(150, ground_y - 20), rng.randint(6, 12)
            cv.circle(x - r * 0.5, y, r * 0.6, accent)
            cv.circle(x + r * 0.5, y, r * 0.6, accent)
            cv.triangle(x, y + r * 1.2, y, r * 1.05, accent)  # drawn upside down below
        hx = rng.randint(30, W - 100)
        cv.rect(hx, ground_y - 60, hx + 70, ground_y + 4, (250, 236, 210))
        cv.triangle(hx + 35, ground_y - 100, ground_y - 58, 44, dark)
    elif kind == "lantern":
        for _ in range(14):
            cv.circle(rng.randint(0, W), rng.randint(100, 230), 1.6, (255, 255, 230))
        x = rng.randint(40, W - 40)
        y = rng.randint(170, ground_y - 40)
        cv.circle(x, y, 26, mix(accent, (255, 255, 255), 0.3))
        cv.rect(x - 9, y - 14, x + 9, y + 14, (240, 170, 60))
        cv.rect(x - 11, y - 18, x + 11, y - 13, (90, 60, 40))
    elif kind == "city":
        for _ in range(4):
            x, h = rng.randint(0, W - 50), rng.randint(60, 140)
            cv.rect(x, ground_y - h, x + 46, ground_y + 6, mix(dark, (255, 255, 255), rng.random() * 0.4))
            for wy in range(int(ground_y - h + 10), int(ground_y - 10), 18):
                for wx in (x + 8, x + 26):
                    cv.rect(wx, wy, wx + 10, wy + 10, accent if rng.random() < 0.4 else (250, 244, 200))
    elif kind == "stars":
        for _ in range(24):
            cv.circle(rng.randint(0, W), rng.randint(100, 240), rng.choice((1.2, 1.8, 2.4)), (255, 250, 220))
        x = rng.randint(40, W - 60)
        cv.circle(x, 170, 20, (190, 160, 240))
        cv.rect(x - 34, 168, x + 34, 173, (230, 210, 255))
    elif kind == "snow":
        for _ in range(30):
            cv.circle(rng.randint(0, W), rng.randint(100, ground_y), 1.8, (255, 255, 255))
        x = rng.randint(40, W - 60)
        cv.circle(x, ground_y + 10, 22, (255, 255, 255))
        cv.circle(x, ground_y - 22, 15, (255, 255, 255))
        cv.rect(x - 2, ground_y - 24, x + 8, ground_y - 20, (250, 140, 60))
    elif kind == "dunes":
        for _ in range(3):
            cv.circle(rng.randint(0, W), ground_y + 40, rng.randint(60, 90), mix(ground, accent, rng.random() * 0.3))
        x = rng.randint(30, W - 40)
        cv.rect(x, ground_y - 70, x + 8, ground_y + 10, (120, 150, 60))
        for k in range(4):
            cv.circle(x + 4 + (k - 1.5) * 14, ground_y - 74 + (k % 2) * 6, 10, (90, 150, 60))
    elif kind == "waves":
        for row in range(3):
            for wx in range(0, W + 20, 24):
                cv.circle(wx + row * 12, ground_y + 20 + row * 26, 12, mix(ground, (255, 255, 255), 0.2 + row * 0.15))
        x = rng.randint(30, W - 60)
        cv.triangle(x + 20, ground_y - 50, ground_y - 4, 22, (255, 255, 255))
        cv.rect(x, ground_y - 4, x + 44, ground_y + 6, (150, 90, 50))
    elif kind == "gems":
        for _ in range(rng.randint(4, 7)):
            x, y = rng.randint(16, W - 16), rng.randint(140, ground_y - 10)
            cv.triangle(x, y - 12, y, 9, accent)
            cv.triangle(x, y - 4, y + 10, 9, mix(accent, dark, 0.4))
    elif kind == "clouds":
        for _ in range(4):
            x, y = rng.randint(0, W), rng.randint(140, ground_y - 30)
            for k in range(3):
                cv.circle(x + k * 16 - 16, y - (k % 2) * 8, 16, (255, 255, 255))


def page_picture(book, side, pal_name, has_text, scale=SCALE):
    pal = PALETTES[pal_name]
    sky_top, sky_bottom, ground, dark, accent, kind = pal
    rng = random.Random("%s/%d" % (book, side))
    cv = Canvas(W, H, scale=scale)
    cv.gradient(sky_top, sky_bottom)
    cv.circle(rng.randint(30, W - 30), rng.randint(150, 200), rng.randint(16, 24), accent)
    ground_y = rng.randint(270, 300)
    for _ in range(3):
        cv.circle(rng.randint(-40, W + 40), ground_y + rng.randint(60, 120), rng.randint(110, 160),
                  mix(ground, dark, rng.random() * 0.5))
    cv.rect(0, ground_y + 40, W, H, ground)
    motif(cv, kind, pal, rng, ground_y)
    x = 40 + (side * 37) % (W - 80)
    creature(cv, x, ground_y + 30, 22, mix(accent, (230, 120, 60), 0.5), rng)
    if has_text:
        # Paper behind the words, so that they read on any picture.
        rounded_panel(cv, 14, 10, W - 14, 112, 14, mix(CREAM, sky_top, 0.15))
    return cv


def page_png(book, side, pal_name, has_text):
    return page_picture(book, side, pal_name, has_text).bytes()


PREVIEW = (320, 240)  # the chapter select shows a chapter's preview at this size


def chapter_preview(book, chapter, pal_name):
    """The picture of the chapter's first side without its words, its lower three fifths and a frame."""
    scale = PREVIEW[0] / W
    cv = page_picture(book, chapter * 10, pal_name, False, scale)
    top = cv.h - PREVIEW[1] - int(20 * scale)
    cv.rows = cv.rows[top:top + PREVIEW[1]]
    cv.h = PREVIEW[1]
    frame = mix(CREAM, INK, 0.45)
    cv.pixel_rect(0, 0, cv.w, 6, frame)
    cv.pixel_rect(0, cv.h - 6, cv.w, cv.h, frame)
    cv.pixel_rect(0, 0, 6, cv.h, frame)
    cv.pixel_rect(cv.w - 6, 0, cv.w, cv.h, frame)
    return cv.bytes()


def reachable_chapters(sides):
    """Chapters the contents can open: chapter c starts on spread 5c + 3 (the first on spread 2),
    and a book of N sides ends on spread N/2 + 2, so there are N/10 of them, one more for two or
    more sides left over."""
    return sides // 10 + 1 if sides % 10 >= 2 else sides // 10


def plain_page(colour=CREAM, lines=True):
    cv = Canvas(W, H, colour, scale=SCALE)
    if lines:
        for y in range(40, H - 20, 28):
            cv.rect(24, y, W - 24, y + 1, mix(colour, INK, 0.08))
    return cv


def common_pictures(out):
    os.makedirs(out, exist_ok=True)
    write(os.path.join(out, "EmptyPage.png"), plain_page().bytes())
    end = plain_page(lines=False)
    for k in range(5):
        end.circle(W / 2 - 80 + k * 40, H / 2, 12, PALETTES["Sabrae"][4])
    rounded_panel(end, 40, H / 2 - 70, W - 40, H / 2 - 50, 8, mix(CREAM, INK, 0.3))
    write(os.path.join(out, "GenericEndPage.png"), end.bytes())
    cont = plain_page(lines=False)
    cont.triangle(W / 2, H / 2 - 40, H / 2 + 40, 40, mix(CREAM, PALETTES["Sabrae"][2], 0.6))
    write(os.path.join(out, "ContinuePage.png"), cont.bytes())
    # The contents spread: framed pages that the chapter select's buttons and words stand on.
    for name, seed in (("ContentsLeft", 1), ("ContentsRight", 2)):
        rng = random.Random("contents/%d" % seed)
        cv = plain_page(lines=False)
        rounded_panel(cv, 10, 10, W - 10, H - 10, 16, mix(CREAM, INK, 0.18))
        rounded_panel(cv, 16, 16, W - 16, H - 16, 12, CREAM)
        for k in range(10):
            pal = list(PALETTES.values())[rng.randrange(3)]
            cv.circle(28 + k * 22, H - 28, 5, pal[4])
        write(os.path.join(out, name + ".png"), cv.bytes())
    # Chapter buttons (shown at 56 x 56), the index's tick boxes and ticks (24 x 24).
    for name, fill in (("ChapterActive", (248, 206, 80)), ("ChapterInactive", (236, 226, 204))):
        cv = Canvas(56, 56, (0, 0, 0, 0), alpha=True)
        cv.circle(27.5, 27.5, 27, mix(fill, INK, 0.45) + (255,))
        cv.circle(27.5, 27.5, 24, fill + (255,))
        write(os.path.join(out, name + ".png"), cv.bytes())
    box = Canvas(24, 24, (0, 0, 0, 0), alpha=True)
    rounded_panel(box, 0, 0, 24, 24, 5, mix(CREAM, INK, 0.5) + (255,))
    rounded_panel(box, 2, 2, 22, 22, 4, CREAM + (255,))
    write(os.path.join(out, "TickBox.png"), box.bytes())
    tick = Canvas(24, 24, (0, 0, 0, 0), alpha=True)
    for k in range(7):
        tick.rect(5 + k, 11 + k, 8 + k, 14 + k, (60, 150, 70, 255))
    for k in range(9):
        tick.rect(11 + k, 17 - 2 * k, 14 + k, 20 - 2 * k, (60, 150, 70, 255))
    write(os.path.join(out, "Tick.png"), tick.bytes())
    # The bookmark's realm tabs: a ribbon-red strip and one round tab per realm in its colours.
    panel = Canvas(552, 72, (0, 0, 0, 0), alpha=True)
    rounded_panel(panel, 0, 0, 552, 72, 14, (200, 60, 70, 255))
    rounded_panel(panel, 4, 4, 548, 68, 11, (226, 86, 92, 255))
    write(os.path.join(out, "RealmTabsPanel.png"), panel.bytes())
    for realm, _, pal_name in REALM_BOOKS:
        sky, _, ground, dark, accent, _ = PALETTES[pal_name]
        cv = Canvas(56, 56, (0, 0, 0, 0), alpha=True)
        cv.circle(27.5, 27.5, 27, (255, 255, 255, 255))
        cv.circle(27.5, 27.5, 24, sky + (255,))
        cv.pixel_rect(8, 32, 48, 50, ground + (255,))
        cv.circle(27.5, 46, 14, ground + (255,))
        cv.circle(20, 20, 6, accent + (255,))
        # Round the square ground off to the tab's circle.
        for y in range(56):
            for x in range(56):
                if (x - 27.5) ** 2 + (y - 27.5) ** 2 > 27 ** 2:
                    cv.put(x, y, (0, 0, 0, 0))
                elif (x - 27.5) ** 2 + (y - 27.5) ** 2 > 24 ** 2:
                    cv.put(x, y, (255, 255, 255, 255))
        write(os.path.join(out, "RealmTab_%s.png" % realm), cv.bytes())
    # Darkest along the fold (or the spine): at the right edge, and mirrored at the left.
    for name, towards_right in (("PageShadow", True), ("PageShadowLTR", False)):
        # The size the book shows them at (400 x 921 units), so that they are not blown up.
        shadow = Canvas(400, 921, (0, 0, 0, 0), alpha=True)
        for x in range(400):
            t = x / 399.0 if towards_right else 1 - x / 399.0
            shadow.rect(x, 0, x + 1, 921, (20, 12, 8, int(64 * t ** 3)))
        write(os.path.join(out, name + ".png"), shadow.bytes())
    hand = Canvas(96, 96, (0, 0, 0, 0), alpha=True, scale=1.5)
    skin, edge = (255, 224, 196, 255), (150, 100, 80, 255)
    for c, grow in ((edge, 3), (skin, 0)):
        hand.rect(38 - grow, 8 - grow, 54 + grow, 60, c)
        hand.circle(46, 10, 8 + grow, c)
        rounded_panel(hand, 24 - grow, 46 - grow, 78 + grow, 90 + grow, 14, c)
    write(os.path.join(out, "Hand.png"), hand.bytes())
    # A ribbon lying across, its swallow-tail end to the right.
    tab = Canvas(120, 50, (0, 0, 0, 0), alpha=True, scale=1.5)
    tab.rect(0, 0, 100, 50, (200, 60, 70, 255))
    tab.rect(0, 4, 96, 46, (226, 86, 92, 255))
    for x in range(100, 120):
        t = (x - 100) / 20.0
        tab.rect(x, 0, x + 1, 25 - 25 * t, (200, 60, 70, 255))
        tab.rect(x, 25 + 25 * t, x + 1, 50, (200, 60, 70, 255))
    tab.circle(80, 25, 9, (255, 230, 120, 255))
    write(os.path.join(out, "BookmarkTab.png"), tab.bytes())


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def tag(book, side):
    return "StoryBook_%s_%03d" % (book, side)


# Where a side's words go: two boxes over the paper panel at the top of its picture (page-relative
# anchors), each three lines of 24-unit text high, so that a long text flows on into the second
# without a gap.
ANCHORS = [(0.09, 0.845, 0.91, 0.965), (0.09, 0.725, 0.91, 0.845)]


def text_runs_xml(book, side, indent):
    t = tag(book, side)
    if t not in TEXTS:
        return indent + "<TextBoxes />\n"
    anchors = "".join(
        "%s      <TextBoxAnchor>\n%s        <TextMinAnchor>\n%s          <x>%g</x>\n%s          <y>%g</y>\n"
        "%s        </TextMinAnchor>\n%s        <TextMaxAnchor>\n%s          <x>%g</x>\n%s          <y>%g</y>\n"
        "%s        </TextMaxAnchor>\n%s      </TextBoxAnchor>\n"
        % (indent, indent, indent, a[0], indent, a[1], indent, indent, indent, a[2], indent, a[3], indent, indent)
        for a in ANCHORS)
    return ("%s<TextBoxes>\n%s  <StoryBookTextData>\n%s    <TextTag>%s</TextTag>\n%s    <TextColor>Black</TextColor>\n"
            "%s    <Alignment>UpperLeft</Alignment>\n%s    <TextAnchors>\n%s%s    </TextAnchors>\n"
            "%s    <FontSize>24</FontSize>\n%s    <UseCalculatedDyslexicFontSize>true</UseCalculatedDyslexicFontSize>\n"
            "%s    <DyslexicFontSize>22</DyslexicFontSize>\n%s  </StoryBookTextData>\n%s</TextBoxes>\n"
            % (indent, indent, indent, t, indent, indent, indent, anchors, indent, indent, indent, indent, indent, indent))


HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'
NS = 'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema"'


def realm_book(name, sides, pal):
    out = [HEADER, "<StoryBookData %s>\n  <Pages>\n" % NS]
    for side in range(sides):
        has_text = tag(name, side) in TEXTS
        picture = "StoryBooks/%s/Page_%03d" % (name, side)
        write(os.path.join(ROOT, "data", picture + ".png"), page_png(name, side, pal, has_text))
        out.append("    <StoryBookPageData>\n      <BackgroundImage>%s</BackgroundImage>\n" % picture)
        out.append(text_runs_xml(name, side, "      "))
        out.append("    </StoryBookPageData>\n")
    out.append("  </Pages>\n</StoryBookData>\n")
    write(os.path.join(ROOT, "data", "XML", "StoryBooks", name + ".xml"), "".join(out).encode("utf-8"))


def title_book(title, sides, pal, ends_generic):
    folder = os.path.join(ROOT, "tools", "content-server", "samples", "storybooks", title.lower())
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    out = [HEADER, "<StoryBookAssetBundleData %s>\n  <Pages>\n" % NS]
    for side in range(sides):
        if ends_generic and side == sides - 1:
            name = "Generic_EndPage"
        else:
            name = "%s_Page_%02d" % (title, side)
            write(os.path.join(folder, name + ".png"), page_png(title, side, pal, tag(title, side) in TEXTS))
        out.append("    <StoryBookAssetBundlePageData>\n      <BackgroundImageName>%s</BackgroundImageName>\n" % name)
        out.append(text_runs_xml(title, side, "      "))
        out.append("    </StoryBookAssetBundlePageData>\n")
    out.append("  </Pages>\n</StoryBookAssetBundleData>\n")
    write(os.path.join(ROOT, "data", "XML", "StoryBooks", title + "_AssetBundleData.xml"), "".join(out).encode("utf-8"))


def contents_table():
    """StoryBookContents: each realm book's chapter previews, drawn here, by realm."""
    out = [HEADER, "<DictionarySerializableOfRealmIDArrayOfString>\n"]
    for name, sides, pal in REALM_BOOKS:
        paths = []
        for chapter in range(reachable_chapters(sides)):
            picture = "StoryBooks/%s/Chapter_%02d" % (name, chapter)
            write(os.path.join(ROOT, "data", picture + ".png"), chapter_preview(name, chapter, pal))
            paths.append(picture)
        out.append("\t<item>\n\t\t<key>\n\t\t\t<RealmID %s>%s</RealmID>\n\t\t</key>\n\t\t<value>\n"
                   "\t\t\t<ArrayOfString %s>\n" % (NS, name, NS))
        out.extend("\t\t\t\t<string>%s</string>\n" % p for p in paths)
        out.append("\t\t\t</ArrayOfString>\n\t\t</value>\n\t</item>\n")
    out.append("</DictionarySerializableOfRealmIDArrayOfString>\n")
    write(os.path.join(ROOT, "data", "XML", "StoryBookContents.xml"), "".join(out).encode("utf-8"))


def main():
    common_pictures(os.path.join(ROOT, "data", "StoryBooks", "Common"))
    for name, sides, pal in REALM_BOOKS:
        realm_book(name, sides, pal)
    contents_table()
    for title, sides, pal, generic in TITLES:
        title_book(title, sides, pal, generic)


main()
