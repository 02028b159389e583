"""Pieces shared by the picture scripts: supersampled coverage, the polygon test and the PNG
writer (8-bit RGBA, no filter, zlib level 9), so every script writes the same bytes for the
same pixels.
"""
import struct
import zlib


def hits(inside, px, py, samples):
    """How many of the samples x samples points of pixel (px, py) lie inside the shape."""
    count = 0
    for sy in range(samples):
        for sx in range(samples):
            if inside(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples):
                count += 1
    return count


def polygon_inside(points):
    """Even-odd test for a closed polygon given as a list of (x, y)."""
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def png_bytes(width, height, rows):
    """rows: one bytes-like object of width * 4 RGBA values per row, top to bottom."""
    raw = b''.join(b'\x00' + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))
