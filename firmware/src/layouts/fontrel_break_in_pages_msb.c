/* The library's line breaking in the layout FONTREL_PAGES_MSB. */
#define FONTREL_THIS_LAYOUT FONTREL_PAGES_MSB
#define FONTREL_THIS_PART_BREAKS
#include "fontrel_layout_sources.h"
