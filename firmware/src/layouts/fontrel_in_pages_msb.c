/* The library's code in the layout FONTREL_PAGES_MSB, under its names (fontrel_layout_names.h). */
#undef FONTREL_LAYOUT
#define FONTREL_LAYOUT FONTREL_PAGES_MSB
#include "../fontrel_classic.c"
#include "../fontrel_draw.c"
#include "../fontrel_image.c"
#include "../fontrel_rows.c"
#include "../fontrel_runs.c"
#include "../fontrel_subset.c"
#include "../fontrel_text.c"
