#!/usr/bin/env python3
"""Draws the small button pictures of the Template and Calibration pages (enable, cancel,
edit, process) as 64 x 64 RGBA PNG files into resources/Pictures/.

Plain Python only (with tools/pngdraw.py): shapes are filled by 4 x 4 supersampling, so the
edges are smooth at the 24-pixel icon size the buttons use.

  make_page_icons.py [OUTPUT_FOLDER]
"""
import math
import os
import sys

from pngdraw import hits, png_bytes
from pngdraw import polygon_inside as polygon

SIZE = 64
SUB = 4


def png(path, pixels):
    with open(path, 'wb') as f:
        f.write(png_bytes(SIZE, SIZE, (bytes(v for px in row for v in px) for row in pixels)))


def render(layers):
    """layers: list of (inside(x, y) -> bool, (r, g, b)), painted in order."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for inside, colour in layers:
                cov = hits(inside, px, py, SUB) / (SUB * SUB)
                if cov:
                    # "over" compositing
                    na = cov + a * (1 - cov)
                    r = (colour[0] * cov + r * a * (1 - cov)) / na
                    g = (colour[1] * cov + g * a * (1 - cov)) / na
                    b = (colour[2] * cov + b * a * (1 - cov)) / na
                    a = na
            row.append((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))
        pixels.append(row)
    return pixels


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2


def segment(x1, y1, x2, y2, half_width):
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        return (x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2 <= half_width ** 2
    return inside


def any_of(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def enable():
    return render([
        (circle(32, 32, 29), (40, 150, 60)),
        (any_of(segment(17, 33, 27, 44, 4.5), segment(27, 44, 47, 21, 4.5)), (255, 255, 255)),
    ])


def cancel():
    return render([
        (circle(32, 32, 29), (200, 40, 40)),
        (any_of(segment(21, 21, 43, 43, 4.5), segment(43, 21, 21, 43, 4.5)), (255, 255, 255)),
    ])


def edit():
    # A pencil lying from the lower left to the upper right.
    ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))   # along the pencil
    nx, ny = -uy, ux                                                     # across it
    def quad(a, b, w):
        ox, oy = 12, 52
        return polygon([(ox + ux * a + nx * w, oy + uy * a + ny * w),
                        (ox + ux * b + nx * w, oy + uy * b + ny * w),
                        (ox + ux * b - nx * w, oy + uy * b - ny * w),
                        (ox + ux * a - nx * w, oy + uy * a - ny * w)])
    ox, oy = 12, 52
    tip = polygon([(ox, oy), (ox + ux * 12 + nx * 7, oy + uy * 12 + ny * 7),
                   (ox + ux * 12 - nx * 7, oy + uy * 12 - ny * 7)])
    lead = polygon([(ox, oy), (ox + ux * 5 + nx * 3, oy + uy * 5 + ny * 3),
                    (ox + ux * 5 - nx * 3, oy + uy * 5 - ny * 3)])
    return render([
        (quad(12, 46, 7), (240, 180, 40)),
        (quad(46, 54, 7), (150, 150, 160)),
        (quad(54, 60, 7), (230, 110, 120)),
        (tip, (235, 205, 160)),
        (lead, (50, 50, 50)),
    ])


def process():
    # A gear: toothed outer ring around a hole.
    def gear(x, y):
        dx, dy = x - 32, y - 32
        r = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        tooth = math.cos(angle * 8) > 0.2
        outer = 28 if tooth else 22
        return 10 <= r <= outer
    return render([
        (gear, (70, 110, 170)),
        (ring(32, 32, 16, 13), (230, 235, 245)),
    ])


PICTURES = {'enable.png': enable, 'cancel.png': cancel, 'edit.png': edit, 'process.png': process}


if __name__ == '__main__':
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'Pictures')
    for name, draw in PICTURES.items():
        png(os.path.join(folder, name), draw())
