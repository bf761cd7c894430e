#pragma once

#include "font/GlyphPlacement.h"

// Where a glyph lands, as a word for the JSON report and as a phrase for the text report.
const char *DestinationKey(GlyphDestination destination);
const char *DestinationDescription(GlyphDestination destination);
