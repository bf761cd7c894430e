/* The four layouts of the display's memory (see fontrel.h), and the one the program's code and
   the library's sources beside this file are built for: FONTREL_LAYOUT where the program or the
   build defines it, else pages (bit 7 on top with FONTREL_MSB_TOP). */
#ifndef FONTREL_LAYOUT_H
#define FONTREL_LAYOUT_H

#define FONTREL_PAGES 0
#define FONTREL_PAGES_MSB 1
#define FONTREL_ROWS 2
#define FONTREL_ROWS_LSB 3
#ifndef FONTREL_LAYOUT
#ifdef FONTREL_MSB_TOP
#define FONTREL_LAYOUT FONTREL_PAGES_MSB
#else
#define FONTREL_LAYOUT FONTREL_PAGES
#endif
#endif

#endif
