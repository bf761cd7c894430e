/* The library's line breaking in the layout FONTREL_ROWS. */
#define FONTREL_THIS_LAYOUT FONTREL_ROWS
#define FONTREL_THIS_PART_BREAKS
#include "fontrel_layout_sources.h"
