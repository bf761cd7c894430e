#pragma once

#include "subset/TextRender.h"

#include <cstdio>
#include <string>

// The panel as a picture: each pixel a scale x scale square, lit pixels light on dark, as the
// display shows them. On failure error holds the reason; the caller then discards whatever
// reached the stream.
bool WritePanelPng(const RenderedPanel &panel, int scale, std::FILE *out, std::string &error);
