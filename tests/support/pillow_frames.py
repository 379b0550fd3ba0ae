#!/usr/bin/python3
# The pictures Pillow shows of GIFs, for the tests: OUT gets, for each GIF named, its width,
# height and number of frames, then each frame's delay in milliseconds and its pixels as RGBA,
# all numbers four bytes little-endian. Pillow draws each frame over the ones before as a viewer
# built on it does, starting from the GIF's background.
#   pillow_frames.py OUT GIF...
import struct
import sys

from PIL import Image, ImageSequence

with open(sys.argv[1], "wb") as out:
    for path in sys.argv[2:]:
        with Image.open(path) as gif:
            frames = [(frame.info.get("duration", 0), frame.convert("RGBA").tobytes())
                      for frame in ImageSequence.Iterator(gif)]
            out.write(struct.pack("<III", gif.width, gif.height, len(frames)))
            for duration, rgba in frames:
                out.write(struct.pack("<I", duration))
                out.write(rgba)
