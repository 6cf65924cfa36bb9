#!/usr/bin/env python3
"""Gives a face the fullwidth forms of the signs it has.

A fullwidth form is its narrow sign set in the middle of a whole em, as
the faces of East Asian text draw it: each is made here as a glyph that
places the narrow one, with no outline of its own.

    fullwidth-forms.py FACE.ttf OUTPUT.ttf
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import ROUND_XY_TO_GRID, Glyph, GlyphComponent

# The fullwidth forms of "!" to "~", then of ¢ £ ¬ ¯ ¦ ¥ ₩.
FULLWIDTH = [(0xFF01 + offset, 0x21 + offset) for offset in range(0x7E - 0x21 + 1)] + [
    (0xFFE0, 0xA2),
    (0xFFE1, 0xA3),
    (0xFFE2, 0xAC),
    (0xFFE3, 0xAF),
    (0xFFE4, 0xA6),
    (0xFFE5, 0xA5),
    (0xFFE6, 0x20A9),
]

# Tables of per-glyph hinting metrics, which a face without hinting does
# not need and which would not know the new glyphs.
HINTING_METRICS = ("hdmx", "LTSH", "VDMX")


def add_fullwidth_forms(face):
    em = face["head"].unitsPerEm
    glyphs = face["glyf"]
    metrics = face["hmtx"]
    narrow_of = face.getBestCmap()
    maps = [table for table in face["cmap"].tables if table.isUnicode()]
    for wide, narrow in FULLWIDTH:
        source = narrow_of.get(narrow)
        if source is None or wide in narrow_of:
            continue
        advance, left = metrics[source]
        shift = (em - advance) // 2
        placed = GlyphComponent()
        placed.glyphName = source
        placed.x, placed.y = shift, 0
        placed.flags = ROUND_XY_TO_GRID
        glyph = Glyph()
        glyph.numberOfContours = -1
        glyph.components = [placed]
        name = f"uni{wide:04X}"
        glyphs[name] = glyph
        glyph.recalcBounds(glyphs)
        metrics[name] = (em, left + shift)
        for table in maps:
            table.cmap[wide] = name
    for table in HINTING_METRICS:
        if table in face:
            del face[table]


def main(source, output):
    # The face keeps its own date: the same sources make the same program.
    face = TTFont(source, recalcTimestamp=False)
    add_fullwidth_forms(face)
    face.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
