/* The library holds each layout's code under names of its own, the layout's after the function's
   (fontrel_draw_glyph_rows), so that a program chooses its layout by defining FONTREL_LAYOUT
   before it includes fontrel.h: the Arduino IDE compiles a library without the sketch's
   definitions. The sources beside this file build the layout they are compiled for (pages
   unless told), those in layouts/ the other three, so that each layout's code is there once
   however the library is built; the linker keeps what a program calls. */
#ifndef FONTREL_LAYOUT_NAMES_H
#define FONTREL_LAYOUT_NAMES_H

#if FONTREL_LAYOUT == FONTREL_PAGES
/* An undefined name counts as 0 in #if, so unless fontrel_layout.h comes first, 0 == 0 selects
   this branch silently and the #error is not reached. */
#define FONTREL_IN_LAYOUT(name) name##_pages
#elif FONTREL_LAYOUT == FONTREL_PAGES_MSB
#define FONTREL_IN_LAYOUT(name) name##_pages_msb
#elif FONTREL_LAYOUT == FONTREL_ROWS
#define FONTREL_IN_LAYOUT(name) name##_rows
#elif FONTREL_LAYOUT == FONTREL_ROWS_LSB
#define FONTREL_IN_LAYOUT(name) name##_rows_lsb
#else
#error "FONTREL_LAYOUT is none of FONTREL_PAGES, FONTREL_PAGES_MSB, FONTREL_ROWS, FONTREL_ROWS_LSB"
#endif

/* These must be in force before a function is declared, defined or called, so that all three get
   one name: with FONTREL_ROWS, fontrel_draw_glyph becomes fontrel_draw_glyph_rows. Pasting with ##
   leaves the argument unexpanded. */
#define fontrel_draw_glyph FONTREL_IN_LAYOUT(fontrel_draw_glyph)
#define fontrel_missing_glyph FONTREL_IN_LAYOUT(fontrel_missing_glyph)
/* The lookup needs ascending codes, and one start more than there are codes, since a width is the
   next start less the glyph's own. With count 5 and step 4, it first tests entry 1, then moves by
   two entries and by one. */
#define fontrel_subset_find FONTREL_IN_LAYOUT(fontrel_subset_find)
#define fontrel_subset_draw_utf8 FONTREL_IN_LAYOUT(fontrel_subset_draw_utf8)
/* A macro replaces whole names only, so the _P form needs its own line. */
#define fontrel_subset_draw_utf8_P FONTREL_IN_LAYOUT(fontrel_subset_draw_utf8_P)
#define fontrel_classic_find_unicode FONTREL_IN_LAYOUT(fontrel_classic_find_unicode)
#define fontrel_classic_find_sjis FONTREL_IN_LAYOUT(fontrel_classic_find_sjis)
#define fontrel_classic_draw_utf8 FONTREL_IN_LAYOUT(fontrel_classic_draw_utf8)
#define fontrel_classic_draw_sjis FONTREL_IN_LAYOUT(fontrel_classic_draw_sjis)
#define fontrel_classic_draw_utf8_P FONTREL_IN_LAYOUT(fontrel_classic_draw_utf8_P)
#define fontrel_classic_draw_sjis_P FONTREL_IN_LAYOUT(fontrel_classic_draw_sjis_P)
#define fontrel_image_open FONTREL_IN_LAYOUT(fontrel_image_open)
/* The glyphs found keep the image's own layout: their size follows the header, but their bits are
   not converted to FONTREL_LAYOUT. */
#define fontrel_image_open_any_layout FONTREL_IN_LAYOUT(fontrel_image_open_any_layout)
/* The bytes are read in place through memcpy, so they must stay readable while the image is used. */
#define fontrel_image_open_memory FONTREL_IN_LAYOUT(fontrel_image_open_memory)
/* Opening clears the cache pointer, so this call comes after it. A cached record is known by its
   block alone, not its image. */
#define fontrel_image_use_cache FONTREL_IN_LAYOUT(fontrel_image_use_cache)
#define fontrel_image_find FONTREL_IN_LAYOUT(fontrel_image_find)
/* For code 0x82A0 the row is (0x82 - 0x81) * 2 + 1 = 3 and the cell 0xA0 - 0x9F = 1. */
#define fontrel_image_find_sjis FONTREL_IN_LAYOUT(fontrel_image_find_sjis)
#define fontrel_image_draw_utf8 FONTREL_IN_LAYOUT(fontrel_image_draw_utf8)
#define fontrel_image_draw_sjis FONTREL_IN_LAYOUT(fontrel_image_draw_sjis)
#define fontrel_image_draw_utf8_P FONTREL_IN_LAYOUT(fontrel_image_draw_utf8_P)
#define fontrel_subset_text_width_utf8 FONTREL_IN_LAYOUT(fontrel_subset_text_width_utf8)
#define fontrel_subset_text_width_utf8_P FONTREL_IN_LAYOUT(fontrel_subset_text_width_utf8_P)
#define fontrel_subset_box_utf8 FONTREL_IN_LAYOUT(fontrel_subset_box_utf8)
#define fontrel_subset_box_utf8_P FONTREL_IN_LAYOUT(fontrel_subset_box_utf8_P)
#define fontrel_subset_runs_box_utf8 FONTREL_IN_LAYOUT(fontrel_subset_runs_box_utf8)
#define fontrel_subset_runs_box_utf8_P FONTREL_IN_LAYOUT(fontrel_subset_runs_box_utf8_P)
#define fontrel_classic_text_width_utf8 FONTREL_IN_LAYOUT(fontrel_classic_text_width_utf8)
#define fontrel_classic_text_width_utf8_P FONTREL_IN_LAYOUT(fontrel_classic_text_width_utf8_P)
#define fontrel_classic_box_utf8 FONTREL_IN_LAYOUT(fontrel_classic_box_utf8)
#define fontrel_classic_box_utf8_P FONTREL_IN_LAYOUT(fontrel_classic_box_utf8_P)
#define fontrel_classic_runs_box_utf8 FONTREL_IN_LAYOUT(fontrel_classic_runs_box_utf8)
#define fontrel_classic_runs_box_utf8_P FONTREL_IN_LAYOUT(fontrel_classic_runs_box_utf8_P)
#define fontrel_image_text_width_utf8 FONTREL_IN_LAYOUT(fontrel_image_text_width_utf8)
#define fontrel_image_text_width_utf8_P FONTREL_IN_LAYOUT(fontrel_image_text_width_utf8_P)
#define fontrel_image_box_utf8 FONTREL_IN_LAYOUT(fontrel_image_box_utf8)
#define fontrel_image_box_utf8_P FONTREL_IN_LAYOUT(fontrel_image_box_utf8_P)
#define fontrel_image_runs_box_utf8 FONTREL_IN_LAYOUT(fontrel_image_runs_box_utf8)
#define fontrel_image_runs_box_utf8_P FONTREL_IN_LAYOUT(fontrel_image_runs_box_utf8_P)
#define fontrel_break_class FONTREL_IN_LAYOUT(fontrel_break_class)
#define fontrel_break_allowed FONTREL_IN_LAYOUT(fontrel_break_allowed)
#define fontrel_image_draw_sjis_P FONTREL_IN_LAYOUT(fontrel_image_draw_sjis_P)
/* With x 10, left 12 and ink in columns 1 to 4, the run is cut to start at 12 with length 3. */
#define fontrel_glyph_runs FONTREL_IN_LAYOUT(fontrel_glyph_runs)
#define fontrel_subset_runs_utf8 FONTREL_IN_LAYOUT(fontrel_subset_runs_utf8)
#define fontrel_subset_runs_utf8_P FONTREL_IN_LAYOUT(fontrel_subset_runs_utf8_P)
#define fontrel_classic_runs_utf8 FONTREL_IN_LAYOUT(fontrel_classic_runs_utf8)
#define fontrel_classic_runs_sjis FONTREL_IN_LAYOUT(fontrel_classic_runs_sjis)
/* A new public function needs a line here too, or the layouts' builds would define the same name
   twice at link time. */
#define fontrel_image_runs_utf8 FONTREL_IN_LAYOUT(fontrel_image_runs_utf8)

#endif
