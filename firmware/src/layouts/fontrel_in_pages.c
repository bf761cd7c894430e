/* The library's code in the layout FONTREL_PAGES. */
#define FONTREL_THIS_LAYOUT FONTREL_PAGES
#include "fontrel_layout_sources.h"
