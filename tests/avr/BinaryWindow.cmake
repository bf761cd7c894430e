# cmake -DBINARY=kanji.bin -DBYTES=N -DOUT=kanji_window.h -P BinaryWindow.cmake
# The first N bytes of the glyph binary as a C array in program memory: what the test program's
# read callback serves, as memory-mapped flash would serve the whole binary.
file(READ ${BINARY} hex LIMIT ${BYTES} HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "static const uint8_t kanji_window[${BYTES}] PROGMEM = {\n${bytes}\n};\n")
