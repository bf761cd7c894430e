/* The library's code in the layout FONTREL_THIS_LAYOUT, under its names (fontrel_layout_names.h),
   unless the sources beside this folder are built in it: included by one file for each layout.
   stdint.h's declarations keep the translation unit from being empty when they are. */
#include <stdint.h>

#include "../fontrel_layout.h"

#if FONTREL_LAYOUT != FONTREL_THIS_LAYOUT
#undef FONTREL_LAYOUT
#define FONTREL_LAYOUT FONTREL_THIS_LAYOUT
#ifdef FONTREL_THIS_PART_BREAKS
/* Apart: its names inside the file are those of the drawing's files. */
#include "../fontrel_break.c"
#else
#include "../fontrel_classic.c"
#include "../fontrel_draw.c"
#include "../fontrel_image.c"
#include "../fontrel_rows.c"
#include "../fontrel_runs.c"
#include "../fontrel_subset.c"
#include "../fontrel_text.c"
#endif
#endif
