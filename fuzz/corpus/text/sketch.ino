#include "font.h"
// コメ
const char *s = "亜\
伊\x41\u4E9C\U0001F600\377\xAE\xD5\x80";
char c = L'\x4444';
auto r = u8R"x(生)x";
#error don't "江"
/*  */ int n = 1'000;
