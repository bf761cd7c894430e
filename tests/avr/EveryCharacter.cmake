# cmake -DFONT=b16.bdf -DFIRST=19968 -DLAST=26111 -DOUT=text.c -P EveryCharacter.cmake
# Every character of the font from FIRST to LAST (its ENCODING, a Unicode value) in one C literal
# of \u escapes: what `fontrel-cli subset` takes a subset of the whole range from.
file(STRINGS ${FONT} encodings REGEX "^ENCODING ")
set(escapes "")
foreach(line ${encodings})
  string(REGEX REPLACE "^ENCODING +" "" code "${line}")
  if(code GREATER_EQUAL FIRST AND code LESS_EQUAL LAST)
    math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 2 -1 digits)
    string(APPEND escapes "\\u${digits}")
  endif()
endforeach()
file(WRITE ${OUT} "static const char every_character[] = \"${escapes}\";\n")
