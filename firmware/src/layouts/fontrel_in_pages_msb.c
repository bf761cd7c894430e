/* The library's code in the layout FONTREL_PAGES_MSB. */
#define FONTREL_THIS_LAYOUT FONTREL_PAGES_MSB
#include "fontrel_layout_sources.h"
