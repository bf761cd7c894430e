# Turns a BDF font into a TrueType font holding only its bitmaps, as one strike at the BDF's size
# with a Unicode character map: python3 bitmap_only_ttf.py FONT.bdf OUT.ttf (Debian's
# python3-fontforge, which loads only in /usr/bin/python3).
import sys

import fontforge

font = fontforge.open(sys.argv[1])
font.encoding = "UnicodeBmp"
font.generate(sys.argv[2], bitmap_type="ttf")
