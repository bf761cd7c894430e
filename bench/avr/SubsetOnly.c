/* A program that draws text from a subset and nothing else: what the library costs such a
   program in flash. */
#include "fontrel.h"
#include "jp_subset.h"

uint8_t page_buffer[1024];

int main(void) {
  const fontrel_panel panel = {page_buffer, 128, 64};
  const fontrel_subset font = FONTREL_SUBSET(jp);
  static const char text[] = "日本語";
  fontrel_subset_draw_utf8(&panel, &font, 0, 0, text, sizeof text - 1, FONTREL_SET);
  return 0;
}
