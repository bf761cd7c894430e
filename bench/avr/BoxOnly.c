/* A program that draws text from a subset broken into lines in a box, and nothing else: what the
   library costs such a program in flash, beside SubsetOnly.c. */
#include "fontrel.h"
#include "jp_subset.h"

uint8_t page_buffer[1024];

int main(void) {
  const fontrel_panel panel = {page_buffer, 128, 64};
  const fontrel_subset font = FONTREL_SUBSET(jp);
  const fontrel_box box = {0, 0, 128, 64, 0, FONTREL_BOX_HANG};
  static const char text[] = "日本語";
  fontrel_subset_box_utf8(&panel, &font, &box, text, sizeof text - 1, FONTREL_SET);
  return 0;
}
