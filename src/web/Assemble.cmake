# Puts the browser's Fontrel together (cmake -P): fontrel.mjs is the WebAssembly factory, the
# WebAssembly as base64 and the API; the page is its template with the module, the page's script
# and its style inline.
file(READ ${CORE} core)
file(READ ${WASM_BASE64} wasm)
file(READ ${API} api)
set(module "${core}\nconst kWebAssembly = '${wasm}';\n${api}")
file(WRITE ${MODULE} "${module}")
file(READ ${PAGE_TEMPLATE} page)
file(READ ${PAGE_MESSAGES} messages)
file(READ ${PAGE_SCRIPT} script)
file(READ ${PAGE_STYLE} style)
string(REPLACE "/*FONTREL_STYLE*/" "${style}" page "${page}")
string(REPLACE "/*FONTREL_SCRIPT*/" "${module}\n${messages}\n${script}" page "${page}")
file(WRITE ${PAGE} "${page}")
