#!/usr/bin/env python3
"""Writes res/map/coastlines.bin, the world map's shorelines, from GSHHG.

Source: GSHHG (Wessel & Smith, LGPL), low resolution, as Debian's gmt-gshhg-low installs it
(/usr/share/gmt-gshhg/binned_GSHHS_l.nc). GMT's `gmt coast` reads the binned file and prints
the shorelines; this script packs them. Run again after `apt-get install gmt gmt-gshhg-low`:

    scripts/make-coastlines.py [res/map/coastlines.bin]

The format, little-endian: "KCL1", a uint32 count of lines, then per line a uint16 count of
points and per point int16 longitude and int16 latitude in hundredths of a degree. A line is
drawn open; GMT cuts the shores where its bins end, so lines meet but never cross 180°.
"""
import struct
import subprocess
import sys

# Land and lakes smaller than this (km²) are left out: at a whole-world scale they are dots.
MIN_AREA_KM2 = 1000


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "res/map/coastlines.bin"
    text = subprocess.run(
        ["gmt", "coast", "-R-180/180/-90/90", "-Dl", "-W", "-M", f"-A{MIN_AREA_KM2}"],
        check=True, capture_output=True, text=True).stdout
    lines, current = [], []
    for row in text.splitlines():
        if row.startswith(">"):
            if len(current) > 1:
                lines.append(current)
            current = []
            continue
        lon, lat = (float(v) for v in row.split()[:2])
        point = (round(lon * 100), round(lat * 100))
        # Points closer than the packing keeps would repeat one another.
        if not current or current[-1] != point:
            current.append(point)
    if len(current) > 1:
        lines.append(current)
    with open(out, "wb") as f:
        f.write(b"KCL1")
        f.write(struct.pack("<I", len(lines)))
        for line in lines:
            f.write(struct.pack("<H", len(line)))
            for lon, lat in line:
                f.write(struct.pack("<hh", lon, lat))
    points = sum(len(line) for line in lines)
    print(f"{out}: {len(lines)} lines, {points} points")


if __name__ == "__main__":
    main()
