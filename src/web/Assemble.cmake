# Puts the browser's Fontrel together (cmake -P): fontrel.mjs is the WebAssembly factory followed
# by the API; the page is its template with the module, the page's script and its style inline.
file(READ ${CORE} core)
file(READ ${API} api)
set(module "${core}\n${api}")
file(WRITE ${MODULE} "${module}")
file(READ ${PAGE_TEMPLATE} page)
file(READ ${PAGE_SCRIPT} script)
file(READ ${PAGE_STYLE} style)
string(REPLACE "/*FONTREL_STYLE*/" "${style}" page "${page}")
string(REPLACE "/*FONTREL_SCRIPT*/" "${module}\n${script}" page "${page}")
file(WRITE ${PAGE} "${page}")
