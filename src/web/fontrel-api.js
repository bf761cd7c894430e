// Fontrel's JavaScript API. Every output is made by the tool's own front door compiled to
// WebAssembly (createFontrelCore and kWebAssembly above): a font is read once when it is opened
// and its glyphs serve every call until it is closed. Each call gives what the command line would
// say as its lines (messages) and as values (notices: kind, input, line, id, arguments, text).

const kCodeReadings = { automatic: 0, name: 1, encoding: 2 };
const kLayouts = ['pages', 'pages-msb', 'rows', 'rows-lsb'];
const kSmallestSize = 8;
const kLargestSize = 24;
const kLargestBoxSide = 32767;
const kMostLeading = 255;
const kWorkFolder = '/work';
const kStandardOutput = '/run/stdout';
const kStandardError = '/run/stderr';

const utf8 = new TextEncoder();

function bytesOf(content) {
  if (typeof content === 'string') {
    return utf8.encode(content);
  }
  return content instanceof Uint8Array ? content : new Uint8Array(content);
}

// A file's name as the command line would be given it in the current folder: no folder, never
// empty.
function baseName(name, fallback) {
  const base = String(name ?? '').split(/[\\/]/).pop();
  return base === '' || base === '.' || base === '..' ? fallback : base;
}

function lines(text) {
  return text === '' ? [] : text.replace(/\n$/, '').split('\n');
}

// "WIDTHxHEIGHT" and "X,Y", as render takes them.
function pairOf(text, separator, what) {
  const parts = String(text).split(separator);
  const numbers = parts.map(Number);
  if (parts.length !== 2 || !numbers.every(Number.isInteger)) {
    throw new RangeError(`${what} is not two whole numbers with ${separator} between them`);
  }
  return numbers;
}

// The box's [width, height], checked with its leading as render --box and --leading check them.
function boxOf(box, leading) {
  const [width, height] = pairOf(box, 'x', 'box');
  if (width < 1 || width > kLargestBoxSide || height < 1 || height > kLargestBoxSide) {
    throw new RangeError(`box is WIDTHxHEIGHT, each 1 to ${kLargestBoxSide}`);
  }
  if (!Number.isInteger(leading) || leading < 0 || leading > kMostLeading) {
    throw new RangeError(`leading is a number of rows, 0 to ${kMostLeading}`);
  }
  return [width, height];
}

// An outline font's size as --size takes it, or 0 for the font's own.
function checkSize(size) {
  if (size !== 0 && !(Number.isInteger(size) && size >= kSmallestSize && size <= kLargestSize)) {
    throw new RangeError(`size is 0 or a whole number from ${kSmallestSize} to ${kLargestSize}`);
  }
  return size;
}

function checkFace(face) {
  if (!(Number.isInteger(face) && face >= -1)) {
    throw new RangeError('face is -1 or a face number (0, 1, 2, ...)');
  }
  return face;
}

function checkLayout(layout) {
  if (!kLayouts.includes(layout)) {
    throw new RangeError(`layout is one of ${kLayouts.join(', ')}`);
  }
  return layout;
}

// The module's /dev/random and /dev/urandom give a byte a call, about 70 kB a second: reading
// one as a font would take hours to reach the input limit the CLI reaches in seconds. These fill
// whole reads from the same source.
function fastRandomDevices(fs) {
  const device = fs.makedev(64, 0);
  fs.registerDevice(device, {
    read(stream, buffer, offset, length) {
      for (let at = offset; at < offset + length; at += 65536) {
        crypto.getRandomValues(buffer.subarray(at, Math.min(at + 65536, offset + length)));
      }
      return length;
    },
    write: (stream, buffer, offset, length) => length,
  });
  for (const name of ['/dev/random', '/dev/urandom']) {
    fs.unlink(name);
    fs.mkdev(name, device);
  }
}

export class Fontrel {
  constructor(core) {
    this.core = core;
    this.fs = core.FS;
    for (const folder of ['/run', kWorkFolder]) {
      this.fs.mkdir(folder);
    }
    this.fs.chdir(kWorkFolder);
    fastRandomDevices(this.fs);
    this.open = []; // the fonts open, in order: {name, bytes, codes, size, face, id}
  }

  // Runs fontrel-cli with args (without the program's name) on the files given, [{name, bytes}],
  // written under their names for the length of the call: its exit status, standard output as
  // bytes and standard error as lines.
  run(args, files = []) {
    const paths = files.map((file) => {
      const path = baseName(file.name, 'input');
      this.fs.writeFile(path, bytesOf(file.bytes));
      return path;
    });
    try {
      const exitCode = this.withStrings(['fontrel-cli', ...args.map(String)],
                                        (count, table) => this.core._fontrel_run(count, table));
      const stdout = this.fs.readFile(kStandardOutput);
      const messages = lines(new TextDecoder().decode(this.fs.readFile(kStandardError)));
      return { ok: exitCode === 0, exitCode, stdout, messages };
    } finally {
      paths.forEach((path) => this.fs.unlink(path));
    }
  }

  // Opens the fonts, [{name, bytes, size, face}], in order: a character comes from the first that
  // has it, as with several --font. codes: 'automatic', 'name' or 'encoding' (--codes); size: an
  // outline font's cell height in pixels (--size; 0, its own bitmaps' size or 12); face: the face
  // of a font collection, from 0 (--face; -1, none chosen). A font's own size and face come
  // before these. Replaces the fonts opened before, also when one of them cannot be read; a font
  // given again with the same bytes, name and options is not read again. fonts: each font's name
  // and glyph count.
  openFonts(fonts, { codes = 'automatic', size = 0, face = -1 } = {}) {
    if (!(codes in kCodeReadings)) {
      throw new RangeError(`codes is one of ${Object.keys(kCodeReadings).join(', ')}`);
    }
    const wanted = fonts.map((font) => ({
      name: baseName(font.name, 'font.bdf'), bytes: font.bytes, codes,
      size: checkSize(font.size ?? size), face: checkFace(font.face ?? face),
    }));
    const kept = [];
    const said = { messages: [], notices: [] };
    let ok = true;
    for (const font of wanted) {
      const open = this.open.find((entry) => !kept.includes(entry) && entry.name === font.name &&
                                             entry.bytes === font.bytes && entry.codes === codes &&
                                             entry.size === font.size && entry.face === font.face);
      const entry = open ?? this.openFont(font);
      said.messages.push(...entry.answer.messages);
      said.notices.push(...entry.answer.notices);
      if (entry.id < 0) {
        ok = false;
        break;
      }
      kept.push(entry);
    }
    for (const entry of this.open.filter((entry) => !kept.includes(entry))) {
      this.core._fontrel_close_font(entry.id);
    }
    this.open = ok ? kept : [];
    if (!ok) {
      kept.forEach((entry) => this.core._fontrel_close_font(entry.id));
    } else if (kept.length > 1) {
      const together = this.withNumbers(kept.map((entry) => entry.id), (table, count) =>
        this.core._fontrel_fonts_together(table, count));
      const answer = this.answer();
      said.messages.push(...answer.messages);
      said.notices.push(...answer.notices);
      if (!together) {
        kept.forEach((entry) => this.core._fontrel_close_font(entry.id));
        this.open = [];
        ok = false;
      }
    }
    return { ok, ...said,
             fonts: this.open.map((entry) => ({ name: entry.name, glyphs: entry.answer.glyphs })) };
  }

  // info --json of the font at index: the report as an object and as its JSON text.
  info(index = 0) {
    const result = this.make({ call: 'info', font: this.font(index) });
    const json = result.files.length ? new TextDecoder().decode(result.files[0].bytes) : '';
    return { ...this.outcome(result), info: json === '' ? null : JSON.parse(json), json };
  }

  // preview: the text line ("JIS:3021, SJIS:889f") and the glyph's cell as the window shows it,
  // one string of '#' ink and '.' paper a row (none without a glyph). code: as preview's CODE
  // (3021, U+4E9C, 亜); found: whether it names a code at all, and which.
  preview(code, index = 0) {
    const result = this.make({ call: 'preview', font: this.font(index), code: String(code) });
    const [text = '', ...rows] = result.files.length
      ? lines(new TextDecoder().decode(result.files[0].bytes)) : [];
    return { ...this.outcome(result), code: result.code, text, rows };
  }

  // subset of the texts, [{name, bytes}] (C, C++ and Arduino sources by their names: their
  // literals): the header for the chip, named after name (name.h, C names beginning name), and
  // the characters without a glyph with where each was first seen ("sketch.ino:12").
  subset(texts, { name = 'font', layout = 'pages' } = {}) {
    const fileName = `${baseName(name, 'font').replace(/\.h$/, '')}.h`;
    const result = this.withInputs(texts, 'text.txt', (inputs) =>
      this.make({ call: 'subset', fonts: this.fonts(), texts: inputs, output: fileName,
                  layout: checkLayout(layout) }));
    const bytes = this.bytesOf(result, fileName);
    return { ...this.outcome(result), bytes, fileName,
             header: bytes && new TextDecoder().decode(bytes), missing: result.missing };
  }

  // render: text as the display shows it, drawn by the chip's own library, as the PNG (scale
  // pixels a panel pixel) and the display memory in layout ('pages', 'pages-msb', 'rows',
  // 'rows-lsb'), both from one drawing. display: 'WIDTHxHEIGHT'; at: 'X,Y'; table: {name,
  // bytes}, a mapping text or a written table, for the built-in mapping's place.
  render(text, { display = '128x64', at = '0,0', scale = 4, layout = 'pages', table, box,
                 hang = false, leading = 0 } = {}) {
    const [width, height] = pairOf(display, 'x', 'display');
    const [x, y] = pairOf(at, ',', 'at');
    const request = { call: 'render', fonts: this.fonts(), text: String(text), width, height, x, y,
                      scale, layout: checkLayout(layout) };
    if (box) {
      const [boxWidth, boxHeight] = boxOf(box, leading);
      request.box = { width: boxWidth, height: boxHeight, leading, hang: Boolean(hang) };
    }
    const result = this.withInputs(table ? [table] : [], 'table.txt', ([mapping]) =>
      this.make(mapping ? { ...request, table: mapping } : request));
    return { ...this.outcome(result), png: this.bytesOf(result, 'panel.png'),
             bin: this.bytesOf(result, 'panel.bin'), missing: result.missing };
  }

  // header of the font at index: the 6 x 12 glyphs 20-df as a C array named name (FONTS by
  // default). strict: a warning is an error, and there is no header.
  header(index = 0, { name, strict = false } = {}) {
    return this.output({ call: 'header', font: this.font(index), output: 'font.h',
                         name: name ?? '', strict });
  }

  // binary of the font at index: its 12 x 12 glyphs in Shift_JIS order, 258048 bytes.
  binary(index = 0, { strict = false } = {}) {
    return this.output({ call: 'binary', font: this.font(index), output: 'kanji.bin', strict });
  }

  // image: the storage image of the fonts opened, for an SD card or SPI flash: every glyph, or
  // with texts ([{name, bytes}], read as subset reads them) only their characters, in layout;
  // shiftJis adds the table of the library's Shift_JIS calls. missing: as subset's.
  image(texts = [], { layout = 'pages', shiftJis = false } = {}) {
    const result = this.withInputs(texts, 'text.txt', (inputs) =>
      this.make({ call: 'image', fonts: this.fonts(), texts: inputs, output: 'fonts.img',
                  layout: checkLayout(layout), shiftJis }));
    return { ...this.outcome(result), bytes: this.bytesOf(result, 'fonts.img'),
             missing: result.missing };
  }

  // table: the Unicode to Shift_JIS table, 131072 bytes, of the mapping text {name, bytes}, or
  // of the built-in mapping when none is given.
  table(mapping) {
    return this.withInputs(mapping ? [mapping] : [], 'JIS0208.TXT', ([input]) =>
      this.output(input ? { call: 'table', mapping: input } : { call: 'table' }));
  }

  // The live panel: text drawn on the fonts opened, as render draws it, on a panel of width x
  // height with the first cell's top-left pixel at (x, y); with box ('WIDTHxHEIGHT'), broken into
  // lines to fit a box of that size at (x, y) as render --box breaks it, with hang and leading.
  // pages: the display memory in pages, bit 0 on top (width * ceil(height / 8) bytes, the rows
  // past height blank); missing: the Unicode values without a glyph.
  draw(text, { width = 128, height = 64, x = 0, y = 0, box, hang = false, leading = 0 } = {}) {
    for (const [what, value] of Object.entries({ width, height, x, y })) {
      if (!Number.isInteger(value)) {
        throw new RangeError(`${what} is a whole number`);
      }
    }
    const [boxWidth, boxHeight] = box ? boxOf(box, leading) : [0, 0];
    const pointer = this.string(String(text));
    const missingCount = this.withNumbers(this.fonts(), (table, count) =>
      this.core._fontrel_draw(table, count, pointer, width, height, x, y, boxWidth, boxHeight,
                              leading, hang ? 1 : 0));
    this.core._free(pointer);
    const answer = this.answer();
    const said = { messages: answer.messages, notices: answer.notices };
    if (missingCount < 0) {
      return { ok: false, pages: null, missing: [], ...said };
    }
    const pagesAt = this.core._fontrel_drawn_pages();
    const pages = this.core.HEAPU8.slice(pagesAt, pagesAt + width * Math.ceil(height / 8));
    const missingAt = this.core._fontrel_drawn_missing() / 4;
    const missing = Array.from(this.core.HEAPU32.subarray(missingAt, missingAt + missingCount));
    return { ok: missingCount === 0, pages, missing, ...said };
  }

  // A call whose product is one file: its bytes (null when it made none).
  output(request) {
    const result = this.make(request);
    return { ...this.outcome(result), bytes: result.files.length ? result.files[0].bytes : null };
  }

  // What every call gives: as the command line would end, and what was said.
  outcome(result) {
    return { ok: result.ok, exitCode: result.exitCode, messages: result.messages,
             notices: result.notices };
  }

  bytesOf(result, name) {
    return result.files.find((file) => file.name === name)?.bytes ?? null;
  }

  // Runs one product of the front door: its answer, with its files' bytes copied out.
  make(request) {
    const pointer = this.string(JSON.stringify(request));
    try {
      this.core._fontrel_make(pointer);
    } finally {
      this.core._free(pointer);
    }
    const answer = this.answer();
    answer.files = answer.files.map((file, index) => {
      const at = this.core._fontrel_file(index);
      return { name: file.name, bytes: this.core.HEAPU8.slice(at, at + file.size) };
    });
    return answer;
  }

  answer() {
    return JSON.parse(this.core.UTF8ToString(this.core._fontrel_answer()));
  }

  openFont(font) {
    const bytes = bytesOf(font.bytes);
    const at = this.core._malloc(Math.max(1, bytes.length));
    this.core.HEAPU8.set(bytes, at);
    const request = this.string(JSON.stringify({ name: font.name, at, size: bytes.length,
                                                 codes: kCodeReadings[font.codes],
                                                 pixels: font.size, face: font.face }));
    try {
      const id = this.core._fontrel_open_font(request);
      return { ...font, id, answer: this.answer() };
    } finally {
      this.core._free(request);
      this.core._free(at);
    }
  }

  // Copies the inputs, [{name, bytes}], into the module for the length of one call, as the
  // front door takes them: {name, at, size}.
  withInputs(files, fallback, call) {
    const inputs = files.map((file) => {
      const bytes = bytesOf(file.bytes);
      const at = this.core._malloc(Math.max(1, bytes.length));
      this.core.HEAPU8.set(bytes, at);
      return { name: baseName(file.name, fallback), at, size: bytes.length };
    });
    try {
      return call(inputs);
    } finally {
      inputs.forEach((input) => this.core._free(input.at));
    }
  }

  font(index) {
    if (!(index >= 0 && index < this.open.length)) {
      throw new RangeError(`no font ${index}: ${this.open.length} fonts are open`);
    }
    return this.open[index].id;
  }

  fonts() {
    if (this.open.length === 0) {
      throw new RangeError('no font is open');
    }
    return this.open.map((entry) => entry.id);
  }

  // Calls call(table, count) with the numbers as a C array of count ints, freed after.
  withNumbers(numbers, call) {
    const table = this.core._malloc(4 * Math.max(1, numbers.length));
    this.core.HEAP32.set(numbers, table / 4);
    try {
      return call(table, numbers.length);
    } finally {
      this.core._free(table);
    }
  }

  // Calls call(count, table) with the strings as a C array of count C strings, freed after.
  withStrings(strings, call) {
    const pointers = strings.map((text) => this.string(text));
    const table = this.core._malloc(4 * Math.max(1, pointers.length));
    pointers.forEach((pointer, i) => this.core.HEAPU32.set([pointer], table / 4 + i));
    try {
      return call(pointers.length, table);
    } finally {
      pointers.forEach((pointer) => this.core._free(pointer));
      this.core._free(table);
    }
  }

  string(text) {
    const size = this.core.lengthBytesUTF8(text) + 1;
    const pointer = this.core._malloc(size);
    this.core.stringToUTF8(text, pointer, size);
    return pointer;
  }
}

// Loads the WebAssembly module; resolves to a Fontrel. Its bytes are kept gzip-compressed (a page
// of two thirds the size) and unpacked by the browser's own decompressor, without a request.
export async function createFontrel() {
  const packed = Uint8Array.from(atob(kWebAssembly), (letter) => letter.charCodeAt(0));
  const unpacking = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  const wasmBinary = new Uint8Array(await new Response(unpacking).arrayBuffer());
  return new Fontrel(await createFontrelCore({ wasmBinary }));
}
