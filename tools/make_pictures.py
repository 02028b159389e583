#!/usr/bin/env python3
"""Draws the main window's pictures (tool-bar icons, status and configuration pictures) and those
of the dialogs (check mark, About logos, the loggers of the firmware dialog) as PNG files into resources/Pictures/. Plain Python:
a small anti-aliased rasteriser and the PNG writer of tools/pngdraw.py, so the pictures can be
regenerated anywhere without image libraries.

The customer logo of the reports is a JPEG (the PDF layer embeds it as one): it is drawn here like
the others and encoded by cjpeg (Debian package libjpeg-turbo-progs) into resources/PdfPictures/.

Usage: tools/make_pictures.py [output folder [JPEG output folder]]
"""
import math
import os
import subprocess
import sys

from pngdraw import hits, png_bytes, polygon_inside

SS = 4  # samples per pixel edge


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]  # premultiplied RGBA

    def fill(self, inside, colour, box=None):
        """Paints colour (r, g, b[, a]) where inside(x, y) holds, x and y in pixel units."""
        r, g, b = colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0
        a0 = colour[3] / 255.0 if len(colour) > 3 else 1.0
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        for py in range(y0, y1):
            for px in range(x0, x1):
                n = hits(inside, px, py, SS)
                if not n:
                    continue
                a = a0 * n / (SS * SS)
                p = self.px[py * self.w + px]
                p[0] = r * a + p[0] * (1 - a)
                p[1] = g * a + p[1] * (1 - a)
                p[2] = b * a + p[2] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    # shapes -----------------------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            if radius <= 0:
                return True
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
        self.fill(inside, colour, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, width, colour, radius=0.0):
        def inside(x, y):
            def within(a0, b0, a1, b1, rr):
                if not (a0 <= x <= a1 and b0 <= y <= b1):
                    return False
                if rr <= 0:
                    return True
                cx = min(max(x, a0 + rr), a1 - rr)
                cy = min(max(y, b0 + rr), b1 - rr)
                return (x - cx) ** 2 + (y - cy) ** 2 <= rr ** 2
            return within(x0, y0, x1, y1, radius) and not within(
                x0 + width, y0 + width, x1 - width, y1 - width, max(0.0, radius - width))
        self.fill(inside, colour, (x0, y0, x1, y1))

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, colour,
                  (cx - rx, cy - ry, cx + rx, cy + ry))

    def ring(self, cx, cy, r0, r1, colour, a0=0.0, a1=360.0):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if not (r0 <= d <= r1):
                return False
            ang = math.degrees(math.atan2(cy - y, x - cx)) % 360.0
            return (a0 <= ang <= a1) if a0 <= a1 else (ang >= a0 or ang <= a1)
        self.fill(inside, colour, (cx - r1, cy - r1, cx + r1, cy + r1))

    def polygon(self, pts, colour):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.fill(polygon_inside(pts), colour, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, xa, ya, xb, yb, width, colour):
        dx, dy = xb - xa, yb - ya
        ll = dx * dx + dy * dy
        hw = width / 2.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / ll)) if ll else 0.0
            return math.hypot(x - (xa + t * dx), y - (ya + t * dy)) <= hw
        self.fill(inside, colour, (min(xa, xb) - hw, min(ya, yb) - hw, max(xa, xb) + hw, max(ya, yb) + hw))

    # output -----------------------------------------------------------------------------
    def png(self):
        def row(y):
            out = bytearray()
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                out += bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a))
            return out
        return png_bytes(self.w, self.h, (row(y) for y in range(self.h)))

    def jpeg(self, quality=92):
        """Flattened on white and encoded by cjpeg (baseline, optimised Huffman tables)."""
        ppm = bytearray(b"P6 %d %d 255\n" % (self.w, self.h))
        for r, g, b, a in self.px:
            ppm += bytes(int(round(max(0.0, min(1.0, v + (1.0 - a))) * 255)) for v in (r, g, b))
        return subprocess.run(["cjpeg", "-quality", str(quality), "-optimize"], input=bytes(ppm),
                              stdout=subprocess.PIPE, check=True).stdout


# colours
INK = (40, 44, 52)
WHITE = (255, 255, 255)
PAPER = (250, 250, 246)
BLUE = (38, 110, 190)
GREEN = (40, 150, 70)
RED = (200, 40, 40)
AMBER = (235, 170, 30)
GREY = (120, 126, 136)


def page(c, fold=True, x0=10, x1=38):
    """A document sheet with a folded corner."""
    c.polygon([(x0, 4), (x1 - 9, 4), (x1, 13), (x1, 44), (x0, 44)], INK)
    c.polygon([(x0 + 2, 6), (x1 - 10, 6), (x1 - 2, 14), (x1 - 2, 42), (x0 + 2, 42)], PAPER)
    if fold:
        c.polygon([(x1 - 10, 5), (x1 - 10, 14), (x1 - 1, 14)], (200, 200, 196))


def draw_open():
    c = Canvas(48, 48)
    c.rect(3, 10, 20, 17, (200, 140, 20), 2)
    c.rect(3, 14, 45, 41, (215, 155, 25), 2)
    c.polygon([(9, 21), (47, 21), (41, 41), (3, 41)], (250, 200, 70))
    return c


def draw_save():
    c = Canvas(48, 48)
    c.rect(5, 5, 43, 43, BLUE, 3)
    c.rect(13, 5, 35, 18, (225, 232, 240))
    c.rect(28, 7, 32, 16, BLUE)
    c.rect(11, 25, 37, 43, WHITE, 1)
    for y in (30, 34, 38):
        c.line(15, y, 33, y, 1.5, (170, 180, 195))
    return c


def draw_sidebar(panel="list"):
    """The side-panel button: a window with the logger list ("list"), the list above the status
    group ("status") or no panel ("none")."""
    c = Canvas(48, 48)
    c.rect(3, 6, 45, 42, INK, 3)
    c.rect(5, 12, 43, 40, WHITE)
    if panel != "none":
        c.rect(5, 12, 18, 40, (170, 200, 235))
        for y in (17, 22, 27):
            c.line(8, y, 15, y, 2, BLUE)
    if panel == "status":
        c.rect(7, 31, 16, 38, GREEN, 1)
    c.ellipse(8, 9, 1.3, 1.3, RED)
    c.ellipse(12, 9, 1.3, 1.3, AMBER)
    return c


def draw_ant():
    c = Canvas(48, 48)
    for (xa, ya, xb, yb) in ((20, 24, 10, 16), (22, 26, 8, 28), (24, 27, 12, 40),
                             (28, 24, 38, 16), (26, 26, 40, 28), (24, 27, 36, 40)):
        c.line(xa, ya, xb, yb, 2, INK)
    c.line(20, 10, 14, 3, 1.6, INK)
    c.line(28, 10, 34, 3, 1.6, INK)
    c.ellipse(24, 13, 6, 5, INK)
    c.ellipse(24, 24, 4, 5, INK)
    c.ellipse(24, 36, 7, 9, INK)
    return c


def draw_gear():
    c = Canvas(48, 48)
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        ang = 2 * math.pi * i / (teeth * 4)
        r = 21 if (i % 4) in (0, 1) else 16
        pts.append((24 + r * math.cos(ang + 0.2), 24 + r * math.sin(ang + 0.2)))
    c.polygon(pts, GREY)
    c.ellipse(24, 24, 13, 13, (150, 156, 166))
    c.ellipse(24, 24, 6, 6, WHITE)
    return c


def draw_text():
    c = Canvas(48, 48)
    page(c)
    for i, y in enumerate((16, 21, 26, 31, 36)):
        c.line(15, y, 33 if i % 2 == 0 else 28, y, 2, GREY)
    return c


def draw_excel():
    c = Canvas(48, 48)
    page(c)
    c.rect(4, 16, 26, 38, (30, 115, 65), 2)
    c.line(9, 21, 21, 33, 3, WHITE)
    c.line(21, 21, 9, 33, 3, WHITE)
    for y in (20, 26, 32, 38):
        c.line(28, y, 35, y, 1.2, (30, 115, 65))
    return c


def draw_pdf():
    c = Canvas(48, 48)
    page(c)
    c.rect(4, 22, 32, 34, RED, 2)
    # "PDF" in block letters
    c.rect(7, 25, 8.5, 31.5, WHITE); c.rect(7, 25, 12, 26.5, WHITE); c.rect(10.5, 25, 12, 29, WHITE); c.rect(7, 27.5, 12, 29, WHITE)
    c.rect(14, 25, 15.5, 31.5, WHITE); c.rect(14, 25, 18, 26.5, WHITE); c.rect(14, 30, 18, 31.5, WHITE); c.rect(18, 26, 19.5, 30.5, WHITE)
    c.rect(22, 25, 23.5, 31.5, WHITE); c.rect(22, 25, 28, 26.5, WHITE); c.rect(22, 27.8, 26.5, 29.2, WHITE)
    return c


def draw_arrow_cycle():
    c = Canvas(48, 48)
    c.ring(24, 24, 12, 17, GREEN, 20, 160)
    c.ring(24, 24, 12, 17, GREEN, 200, 340)
    # arrow heads at the ends of the two arcs, pointing along the turn
    c.polygon([(3, 20), (16, 20), (9.5, 30)], GREEN)
    c.polygon([(45, 28), (32, 28), (38.5, 18)], GREEN)
    return c


def draw_logout():
    c = Canvas(48, 48)
    c.rect(6, 4, 26, 44, (140, 90, 50), 1)
    c.rect(9, 7, 23, 41, (185, 130, 80))
    c.ellipse(20, 25, 1.6, 1.6, AMBER)
    c.line(24, 24, 40, 24, 4, RED)
    c.polygon([(36, 16), (46, 24), (36, 32)], RED)
    return c


def draw_status_full():
    c = Canvas(109, 32)
    c.rect(2, 4, 101, 28, INK, 4)
    c.rect(101, 11, 107, 21, INK, 1.5)
    c.rect(5, 7, 98, 25, WHITE, 2)
    for i in range(5):
        x = 7 + i * 18
        c.rect(x, 9, x + 16, 23, GREEN, 1.5)
    return c


def draw_sensor():
    c = Canvas(20, 20)
    c.line(5, 15, 14, 6, 3, GREY)
    c.ellipse(15, 5, 3.2, 3.2, RED)
    c.rect(1.5, 14, 7, 18.5, INK, 1)
    return c


def draw_conf_arrow():
    c = Canvas(64, 106)
    c.rect(6, 47, 44, 59, (90, 96, 106))
    c.polygon([(40, 33), (60, 53), (40, 73)], (90, 96, 106))
    return c


# Colours of the start and stop modes, as the configuration tab colours them.
MODE_COLOURS = {"H": (200, 0, 0), "M": (0, 140, 0), "T": (0, 0, 200)}


def draw_conf_arrow_modes(start, stop):
    """The arrow from the chosen start modes (letters stacked at the left) to the stop mode
    (the letter after the head): H a time, M a delay, T a temperature."""
    def draw():
        c = draw_conf_arrow()
        top = 53 - (len(start) * 10 - 2) / 2.0
        for i, mode in enumerate(start):
            word(c, mode, 0.5, top + i * 10, 1.1, MODE_COLOURS[mode])
        word(c, stop, 47, 76, 1.3, MODE_COLOURS[stop])
        return c
    return draw


def draw_status_stop():
    c = Canvas(48, 48)
    c.ellipse(24, 24, 21, 21, RED)
    c.rect(15, 15, 33, 33, WHITE, 2)
    return c


def status_disc(colour):
    c = Canvas(48, 48)
    c.ellipse(24, 24, 21, 21, colour)
    return c


def draw_status_play():
    c = status_disc(GREEN)
    c.polygon([(18, 13), (35, 24), (18, 35)], WHITE)
    return c


def draw_status_pause():
    c = status_disc(AMBER)
    c.rect(15, 14, 21, 34, WHITE, 1)
    c.rect(27, 14, 33, 34, WHITE, 1)
    return c


def draw_status_rec_play():
    c = status_disc(GREEN)
    c.polygon([(16, 13), (33, 24), (16, 35)], WHITE)
    c.ellipse(36, 36, 7, 7, WHITE)
    c.ellipse(36, 36, 5, 5, RED)
    return c


def draw_status_stop_pause():
    c = status_disc(GREY)
    c.rect(12, 16, 24, 32, WHITE, 2)
    c.rect(28, 16, 31, 32, WHITE, 1)
    c.rect(34, 16, 37, 32, WHITE, 1)
    return c


def draw_led(colour):
    """One LED of the five-LED alarm picture: a lit disc of the colour, or a dark one."""
    def draw():
        c = Canvas(150, 150)
        c.ellipse(75, 75, 66, 66, INK)
        c.ellipse(75, 75, 58, 58, colour)
        c.ellipse(58, 56, 18, 14, tuple(min(255, v + 90) for v in colour))
        return c
    return draw


def draw_battery(bars):
    """Battery of the status panel with 0 to 4 bars: green while full, amber at two, red at one;
    an empty battery has a red frame."""
    c = Canvas(48, 48)
    frame = RED if bars == 0 else INK
    c.rect(2, 14, 42, 34, frame, 3)
    c.rect(42, 19, 46, 29, frame, 1)
    c.rect(4.5, 16.5, 39.5, 31.5, WHITE, 1.5)
    colour = GREEN if bars >= 3 else AMBER if bars == 2 else RED
    for i in range(bars):
        x = 6.5 + i * 8.3
        c.rect(x, 18.5, x + 7, 29.5, colour, 1)
    return c


def draw_batt4():
    return draw_battery(4)


def draw_wyn():
    c = Canvas(12, 12)
    c.ellipse(6, 6, 5.5, 5.5, BLUE)
    c.line(3.2, 6.2, 5.2, 8.4, 1.4, WHITE)
    c.line(5.2, 8.4, 8.8, 3.6, 1.4, WHITE)
    return c


def draw_check():
    c = Canvas(32, 32)
    c.ellipse(16, 16, 15, 15, GREEN)
    c.line(8.5, 16.5, 13.5, 22, 3.6, WHITE)
    c.line(13.5, 22, 23.5, 10, 3.6, WHITE)
    return c


# Block letters on a 5 x 7 grid, for the logos' word marks.
GLYPHS = {
    "P": ["1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."],
    "E": ["11111", "1....", "1....", "1111.", "1....", "1....", "11111"],
    "M": ["1...1", "11.11", "1.1.1", "1.1.1", "1...1", "1...1", "1...1"],
    "T": ["11111", "..1..", "..1..", "..1..", "..1..", "..1..", "..1.."],
    "O": [".111.", "1...1", "1...1", "1...1", "1...1", "1...1", ".111."],
    "D": ["111..", "1..1.", "1...1", "1...1", "1...1", "1..1.", "111.."],
    "H": ["1...1", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"],
}


def word(c, text, x, y, cell, colour):
    """Writes text in the block letters, top left at (x, y), each grid cell cell pixels wide."""
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * cell, y + row * cell, x + (col + 1) * cell, y + (row + 1) * cell,
                           colour)
        x += 6 * cell


def draw_pemto_logo():
    """The maker's logo of the About box: a thermometer badge beside the word mark."""
    c = Canvas(260, 84)
    c.rect(4, 4, 80, 80, BLUE, 14)
    c.rect(35, 14, 49, 56, WHITE, 7)
    c.ellipse(42, 62, 11, 11, WHITE)
    c.rect(39, 30, 45, 58, RED, 3)
    c.ellipse(42, 62, 7.5, 7.5, RED)
    for y in (22, 30, 38, 46):
        c.line(51, y, 57, y, 2, WHITE)
    word(c, "PEMTO", 98, 24, 5, INK)
    c.line(98, 70, 244, 70, 3, BLUE)
    return c


def draw_edition_logo():
    """The edition's logo of the About box: a leaf badge beside the edition's initial."""
    c = Canvas(168, 84)
    c.rect(4, 4, 80, 80, RED, 14)
    # a pointed leaf: two circular arcs meeting at the tip and the base, with its stem
    def leaf(x, y):
        return (math.hypot(x - 62, y - 48) <= 30) and (math.hypot(x - 22, y - 36) <= 30)
    c.fill(leaf, WHITE, (10, 10, 76, 76))
    c.line(42, 42, 60, 24, 2, RED)
    c.line(24, 64, 34, 54, 3, WHITE)
    word(c, "D", 104, 22, 6, RED)
    return c


def draw_customer_logo():
    """Square mark of the customer's reports: a teal tile with a white drop over two waves."""
    c = Canvas(80, 80)
    teal = (0, 110, 120)
    c.rect(2, 2, 78, 78, teal, radius=12)
    drop = [(40 + 17 * math.cos(math.radians(a)), 42 + 17 * math.sin(math.radians(a)))
            for a in range(-30, 211, 10)] + [(40, 10)]
    c.polygon(drop, WHITE)
    c.ellipse(40, 44, 8, 8, teal)
    for k, y in enumerate((64, 71)):
        pts = [(10 + i, y + 2.2 * math.sin((i + 6 * k) / 5.0)) for i in range(0, 61, 2)]
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            c.line(xa, ya, xb, yb, 2.2, WHITE)
    return c


def draw_alarm_lines():
    """The "Style Lines" choice: a green curve between thin red alarm lines above and thin blue
    ones below, on a light grid."""
    c = Canvas(256, 186)
    c.rect(0, 0, 256, 186, WHITE)
    for x in range(16, 256, 32):
        c.line(x, 4, x, 182, 1, (225, 225, 225))
    for y in range(14, 186, 24):
        c.line(4, y, 252, y, 1, (225, 225, 225))
    c.line(4, 26, 252, 26, 2, (255, 0, 0))
    c.line(4, 48, 252, 48, 2, (255, 102, 102))
    c.line(4, 138, 252, 138, 2, (102, 102, 255))
    c.line(4, 160, 252, 160, 2, (0, 0, 255))
    pts = [(x, 93 + 34 * math.sin(x / 26.0) + 10 * math.sin(x / 9.0)) for x in range(6, 251, 4)]
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        c.line(xa, ya, xb, yb, 3, (0, 180, 0))
    c.frame(1, 1, 255, 185, 2, (120, 120, 120))
    return c


def draw_alarm_fill():
    """The "Style Filled" choice: red, white and blue horizontal bands over a grid."""
    c = Canvas(256, 190)
    bands = [(0, 24, (255, 0, 0)), (24, 50, (255, 102, 102)), (50, 140, WHITE),
             (140, 166, (102, 102, 255)), (166, 190, (0, 0, 255))]
    for y0, y1, colour in bands:
        c.rect(0, y0, 256, y1, colour)
    for x in range(16, 256, 32):
        c.line(x, 2, x, 188, 1, (200, 200, 200, 160))
    for y in range(14, 190, 24):
        c.line(2, y, 254, y, 1, (200, 200, 200, 160))
    c.frame(1, 1, 255, 189, 2, (120, 120, 120))
    return c


def draw_profile_add():
    """Adds a profile: a green disc with a white plus sign."""
    c = Canvas(96, 96)
    c.ellipse(48, 48, 44, 44, GREEN)
    c.rect(42, 22, 54, 74, WHITE, 3)
    c.rect(22, 42, 74, 54, WHITE, 3)
    return c


def draw_profile_remove():
    """Removes a profile: a red disc with a white minus bar."""
    c = Canvas(96, 96)
    c.ellipse(48, 48, 44, 44, RED)
    c.rect(22, 42, 74, 54, WHITE, 3)
    return c


# Logger pictures of the firmware dialog (270 x 130): the body of each model seen from above.
BODY = (232, 236, 240)
BODY_EDGE = (150, 156, 166)
LCD = (196, 214, 170)
STEEL = (176, 182, 190)


def usb_plug(c, x, y):
    """The logger's USB plug pointing right, its left end at x, centred on y."""
    c.rect(x, y - 14, x + 26, y + 14, STEEL, 2)
    c.rect(x + 8, y - 8, x + 22, y - 3, INK)
    c.rect(x + 8, y + 3, x + 22, y + 8, INK)


def lcd_digits(c, x0, y0, x1, y1):
    """An LCD window with three segment-style bars per digit and a degree mark."""
    c.rect(x0, y0, x1, y1, LCD, 4)
    c.frame(x0, y0, x1, y1, 2, BODY_EDGE, 4)
    w = (x1 - x0 - 30) / 3.0
    for i in range(3):
        dx = x0 + 10 + i * w
        c.rect(dx + 3, y0 + 8, dx + w - 6, y0 + 12, INK)
        c.rect(dx + 3, (y0 + y1) / 2 - 2, dx + w - 6, (y0 + y1) / 2 + 2, INK)
        c.rect(dx + 3, y1 - 12, dx + w - 6, y1 - 8, INK)
        c.rect(dx + w - 9, y0 + 8, dx + w - 6, y1 - 8, INK)
    c.ring(x1 - 12, y0 + 12, 3, 5, INK)


def draw_logger_lcd():
    """The display logger: a rounded body with its LCD and two keys, the plug at the right."""
    c = Canvas(270, 130)
    c.rect(14, 22, 226, 108, BODY, 18)
    c.frame(14, 22, 226, 108, 3, BODY_EDGE, 18)
    lcd_digits(c, 36, 38, 156, 92)
    c.ellipse(186, 50, 11, 11, BLUE)
    c.ellipse(186, 82, 11, 11, GREEN)
    usb_plug(c, 226, 65)
    return c


def draw_logger_ht():
    """The high-temperature logger: a short body with a long steel probe."""
    c = Canvas(270, 130)
    c.rect(8, 38, 120, 92, BODY, 14)
    c.frame(8, 38, 120, 92, 3, BODY_EDGE, 14)
    c.rect(22, 54, 92, 76, RED, 4)
    c.rect(120, 58, 136, 72, BODY_EDGE, 2)
    c.rect(136, 61, 262, 69, STEEL, 4)
    c.ellipse(258, 65, 4, 4, STEEL)
    return c


def draw_logger_stick():
    """The small stick logger: a slim body with a blue band, the plug at the right."""
    c = Canvas(270, 130)
    c.rect(20, 40, 218, 90, BODY, 24)
    c.frame(20, 40, 218, 90, 3, BODY_EDGE, 24)
    c.rect(70, 41.5, 100, 88.5, BLUE)
    c.ellipse(44, 65, 7, 7, GREEN)
    usb_plug(c, 218, 65)
    return c


def draw_logger_box():
    """The box logger: a square case with a wide display and a row of keys."""
    c = Canvas(270, 130)
    c.rect(40, 6, 230, 124, BODY, 12)
    c.frame(40, 6, 230, 124, 3, BODY_EDGE, 12)
    lcd_digits(c, 58, 20, 212, 78)
    for i, colour in enumerate((BLUE, GREY, GREEN)):
        c.rect(70 + i * 50, 92, 100 + i * 50, 110, colour, 5)
    return c


JPEG_PICTURES = {
    "CalvirexLogoSquare_2024.jpg": draw_customer_logo,
}


PICTURES = {
    "open.png": draw_open,
    "save.png": draw_save,
    "sidebar0.png": lambda: draw_sidebar("list"),
    "sidebar1.png": lambda: draw_sidebar("none"),
    "sidebar2.png": lambda: draw_sidebar("status"),
    "ant.png": draw_ant,
    "config_tools.png": draw_gear,
    "text.png": draw_text,
    "excel.png": draw_excel,
    "pdf.png": draw_pdf,
    "arrow_cycle.png": draw_arrow_cycle,
    "logout.png": draw_logout,
    "statusFull.png": draw_status_full,
    "sensor.png": draw_sensor,
    "confArrow.png": draw_conf_arrow,
    "statusStop.png": draw_status_stop,
    "batt0.png": lambda: draw_battery(0),
    "batt1.png": lambda: draw_battery(1),
    "batt2.png": lambda: draw_battery(2),
    "batt3.png": lambda: draw_battery(3),
    "statusPlay.png": draw_status_play,
    "statusPause.png": draw_status_pause,
    "statusRecPlay.png": draw_status_rec_play,
    "statusStopPause.png": draw_status_stop_pause,
    "LedBlue.png": draw_led(BLUE),
    "LedGreen.png": draw_led(GREEN),
    "LedRed.png": draw_led(RED),
    "LedOff.png": draw_led((70, 74, 82)),
    "batt4.png": draw_batt4,
    "wyn.png": draw_wyn,
    "check.png": draw_check,
    # Qt reads a picture by its content, so this name keeps its suffix while holding a PNG.
    "PemtoLogo_002_small.jpeg": draw_pemto_logo,
    "logoDorwanthCanada.png": draw_edition_logo,
    "alarmLine.png": draw_alarm_lines,
    "alarmFill.png": draw_alarm_fill,
    "profileAdd.png": draw_profile_add,
    "profileRemove.png": draw_profile_remove,
    "p1Lcd.png": draw_logger_lcd,
    "p1HT.png": draw_logger_ht,
    "p1RibanSmall.png": draw_logger_stick,
    "Tuvo.png": draw_logger_box,
}
for _start in ("H", "M", "T", "HM", "HT", "MT", "HMT"):
    for _stop in ("H", "M"):
        PICTURES["confArrow_%s_%s.png" % (_start, _stop)] = draw_conf_arrow_modes(_start, _stop)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "Pictures")
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(draw().png())
    jpeg_out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "resources", "PdfPictures")
    os.makedirs(jpeg_out, exist_ok=True)
    for name, draw in JPEG_PICTURES.items():
        with open(os.path.join(jpeg_out, name), "wb") as f:
            f.write(draw().jpeg())


if __name__ == "__main__":
    main()
