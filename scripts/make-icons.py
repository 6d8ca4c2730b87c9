#!/usr/bin/env python3
"""Draws the application icon with no outside library, at the sizes a desktop asks for
(res/icons/icon.png, 192 x 192, is the window icon in the resource tree; the others go to
res/icons/hicolor/ for installing). res/icons/kelvara.svg is the same picture drawn as a vector
and must follow any change made here. The interface's own icons are SVG, drawn by hand, so
that they stay sharp at any scale."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, "..", "res", "icons")


def write_png(path, size, pixel):
    """pixel(x, y) -> (r, g, b, a) floats 0..1, sampled 4 x 4 per pixel for smooth edges."""
    rows = bytearray()
    samples = 4
    for y in range(size):
        rows.append(0)
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = pixel(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                color = [acc[i] / acc[3] for i in range(3)]
            else:
                color = [0, 0, 0]
            rows.extend(int(round(c * 255)) for c in color)
            rows.append(int(round(alpha * 255)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def hex_color(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


APP_ICON_SIZES = (48, 64, 128, 256)


def app_icon(x, y):
    size = 192.0
    # Rounded square in the light theme's accent colour.
    radius = 40.0
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    if math.hypot(x - cx, y - cy) > radius:
        return (0, 0, 0, 0)
    background = hex_color("#2196f3")
    white = (1.0, 1.0, 1.0)
    # A transmitter: a mast with three arcs of waves on both sides.
    ox, oy = 96.0, 84.0
    distance = math.hypot(x - ox, y - oy)
    angle = abs(math.degrees(math.atan2(y - oy, x - ox)))
    if distance <= 11:
        return (*white, 1.0)
    # mast: a narrow triangle from the centre to the base
    if oy <= y <= 156:
        half = 4 + (y - oy) * 0.28
        if abs(x - ox) <= half and not (abs(x - ox) <= half - 9 and y < 150):
            return (*white, 1.0)
        if 146 <= y <= 156 and abs(x - ox) <= half:
            return (*white, 1.0)
    for ring in (30.0, 49.0, 68.0):
        if abs(distance - ring) <= 5.5 and (angle <= 40 or angle >= 140):
            return (*white, 1.0)
    return (*background, 1.0)


if __name__ == "__main__":
    os.makedirs(ICONS, exist_ok=True)
    write_png(os.path.join(ICONS, "icon.png"), 192, app_icon)
    for size in APP_ICON_SIZES:
        folder = os.path.join(ICONS, "hicolor", "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        scale = 192.0 / size
        write_png(os.path.join(folder, "kelvara.png"), size,
                  lambda x, y, scale=scale: app_icon(x * scale, y * scale))
