/* Text that fits a box: the width a text takes, and text broken into lines by Japanese rules
   within a rectangle of the panel. Included by fontrel.h; see fontrel_break.c. */
#ifndef FONTREL_BREAK_H
#define FONTREL_BREAK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The classes of characters the lines are broken by (fontrel_break_class), as the README lists
   them:
   - ID: kanji, kana, most symbols: a line may break before and after each;
   - AL: letters, digits and the other ASCII symbols: a run of them is a word, kept whole;
   - EX: ASCII ! , . : ; ? : within a word as AL, and never at a line's start;
   - OP: opening brackets and quotes, and prefixes (￥ $ №): never at a line's end;
   - CL: closing brackets and quotes, ・：；？！, ー, small kana, iteration marks, …‥ and
     units after a number (℃ ％ ‰ °): never at a line's start;
   - HG: 、。，． and their half-width forms: as CL, and they may hang past the right edge;
   - IN: the dashes —― : two of them are not split;
   - SP: the space and the ideographic space: dropped where a line breaks;
   - NL: the newline: the next line begins. */
enum {
  FONTREL_BREAK_ID = 0,
  FONTREL_BREAK_AL = 1,
  FONTREL_BREAK_EX = 2,
  FONTREL_BREAK_OP = 3,
  FONTREL_BREAK_CL = 4,
  FONTREL_BREAK_HG = 5,
  FONTREL_BREAK_IN = 6,
  FONTREL_BREAK_SP = 7,
  FONTREL_BREAK_NL = 8
};

/* The class of a Unicode value, from the rules table in program memory. */
uint8_t fontrel_break_class(uint16_t code);
/* Whether a line may break between a character of class `before` and one of class `after`
   (neither SP nor NL), with spaces between them (`spaced` not 0) or none. */
uint8_t fontrel_break_allowed(uint8_t before, uint8_t after, uint8_t spaced);

/* A rectangle of the panel that text is broken into lines to fit: its top-left pixel and its size
   (nothing is drawn when either is not positive). Lines are one glyph height apart, as a newline
   places them in the text calls, with `leading` more rows between them; the first line's cells
   begin at the box's top-left pixel. With FONTREL_BOX_HANG in `options`, a line's last 、 or 。
   (HG) may hang past the right edge, its cell beginning at the edge, rather than go down to the
   next line with the character before it: leave room for one glyph to the box's right. */
typedef struct {
  int16_t x;
  int16_t y;
  int16_t width;
  int16_t height;
  uint8_t leading;
  uint8_t options;
} fontrel_box;

enum { FONTREL_BOX_HANG = 1 };

/* Where a box call stopped: `next`, the byte offset of the first character it did not draw (the
   text's length when all of it fitted; spaces dropped where the last line broke are passed), from
   which the rest may be drawn into the next box or page; `lines`, the lines the text took (an
   empty paragraph's among them). A box lower than a line, or narrower than the first character,
   takes none and stops at 0; so does a font of no height. */
typedef struct {
  uint16_t next;
  uint16_t lines;
} fontrel_box_end;

/* The width, in pixels, of UTF-8 text as the text calls lay it out, without drawing: of its widest
   line when it has newlines; a character the font lacks counts as the box drawn for it. Up to
   65535. */
uint16_t fontrel_subset_text_width_utf8(const fontrel_subset *font, const char *text,
                                        uint16_t length);
uint16_t fontrel_subset_text_width_utf8_P(const fontrel_subset *font, const char *text,
                                          uint16_t length);
uint16_t fontrel_classic_text_width_utf8(const fontrel_classic *font, const char *text,
                                         uint16_t length);
uint16_t fontrel_classic_text_width_utf8_P(const fontrel_classic *font, const char *text,
                                           uint16_t length);
uint16_t fontrel_image_text_width_utf8(const fontrel_image *image, const char *text,
                                       uint16_t length);
uint16_t fontrel_image_text_width_utf8_P(const fontrel_image *image, const char *text,
                                         uint16_t length);

/* Draws UTF-8 text into the box, left-aligned, broken into lines where the rules allow: no line
   begins with a CL, HG or EX character, none ends with an OP one; words of AL characters and
   numbers with their units are kept whole, and broken where the line ends only when longer than
   a line; spaces where a line breaks, and at a paragraph's end, are dropped (those at its
   beginning are kept); a newline begins the next line. Nothing is drawn outside the box (but a
   hanging 、。) or the panel. The text stops at the first line the box has no room for, or at a
   character wider than the box. */
fontrel_box_end fontrel_subset_box_utf8(const fontrel_panel *panel, const fontrel_subset *font,
                                        const fontrel_box *box, const char *text, uint16_t length,
                                        uint8_t mode);
fontrel_box_end fontrel_subset_box_utf8_P(const fontrel_panel *panel, const fontrel_subset *font,
                                          const fontrel_box *box, const char *text, uint16_t length,
                                          uint8_t mode);
fontrel_box_end fontrel_classic_box_utf8(const fontrel_panel *panel, const fontrel_classic *font,
                                         const fontrel_box *box, const char *text, uint16_t length,
                                         uint8_t mode);
fontrel_box_end fontrel_classic_box_utf8_P(const fontrel_panel *panel, const fontrel_classic *font,
                                           const fontrel_box *box, const char *text,
                                           uint16_t length, uint8_t mode);
fontrel_box_end fontrel_image_box_utf8(const fontrel_panel *panel, const fontrel_image *image,
                                       const fontrel_box *box, const char *text, uint16_t length,
                                       uint8_t mode);
fontrel_box_end fontrel_image_box_utf8_P(const fontrel_panel *panel, const fontrel_image *image,
                                         const fontrel_box *box, const char *text, uint16_t length,
                                         uint8_t mode);
/* The same as pixel runs (see fontrel_runs), within the box and the runs' rectangle. */
fontrel_box_end fontrel_subset_runs_box_utf8(const fontrel_runs *runs, const fontrel_subset *font,
                                             const fontrel_box *box, const char *text,
                                             uint16_t length);
fontrel_box_end fontrel_subset_runs_box_utf8_P(const fontrel_runs *runs, const fontrel_subset *font,
                                               const fontrel_box *box, const char *text,
                                               uint16_t length);
fontrel_box_end fontrel_classic_runs_box_utf8(const fontrel_runs *runs, const fontrel_classic *font,
                                              const fontrel_box *box, const char *text,
                                              uint16_t length);
fontrel_box_end fontrel_classic_runs_box_utf8_P(const fontrel_runs *runs,
                                                const fontrel_classic *font, const fontrel_box *box,
                                                const char *text, uint16_t length);
fontrel_box_end fontrel_image_runs_box_utf8(const fontrel_runs *runs, const fontrel_image *image,
                                            const fontrel_box *box, const char *text,
                                            uint16_t length);
fontrel_box_end fontrel_image_runs_box_utf8_P(const fontrel_runs *runs, const fontrel_image *image,
                                              const fontrel_box *box, const char *text,
                                              uint16_t length);

#ifdef __cplusplus
}
#endif

#endif
