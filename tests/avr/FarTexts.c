/* The ATmega2560's texts, apart from its subset: the host test compares them with `render`. */
#include "FarScenes.h"

/* 一 to 下 are glyphs of the subset's first array, 日 to 旭 of its last. */
const char *const far_texts[FAR_COUNT] = {"", "一丁七万丈三上下\n日旦旧早旬旭",
                                          "一二三\n丁七\n万丈\n上下\n日旦旧"};
const int16_t far_at[FAR_COUNT][2] = {{0, 0}, {2, 3}, {-5, -9}};
