/* The library's code in the layout FONTREL_ROWS. */
#define FONTREL_THIS_LAYOUT FONTREL_ROWS
#include "fontrel_layout_sources.h"
