/* The library's code in the layout FONTREL_ROWS_LSB. */
#define FONTREL_THIS_LAYOUT FONTREL_ROWS_LSB
#include "fontrel_layout_sources.h"
