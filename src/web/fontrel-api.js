// Fontrel's JavaScript API. Every output is made by fontrel-cli's own code compiled to
// WebAssembly (createFontrelCore and kWebAssembly above), on files in the module's memory named as
// the user named them, so that bytes and messages are the command line's. Only the live panel (draw) keeps its
// fonts between calls, for speed.

const kCodeReadings = { automatic: 0, name: 1, encoding: 2 };
const kWorkFolder = '/work';
const kStandardOutput = '/run/stdout';
const kStandardError = '/run/stderr';
const kMissingMessage = /^fontrel-cli: (.*): no glyph in the fonts for U\+([0-9A-F]{4,6})/;

const utf8 = new TextEncoder();
const utf8Text = new TextDecoder();

function bytesOf(content) {
  return typeof content === 'string' ? utf8.encode(content) : new Uint8Array(content);
}

// A file's name as fontrel-cli would be given it in the current folder: no folder, never empty.
function baseName(name, fallback) {
  const base = String(name ?? '').split(/[\\/]/).pop();
  return base === '' || base === '.' || base === '..' ? fallback : base;
}

function lines(text) {
  return text === '' ? [] : text.replace(/\n$/, '').split('\n');
}

export class Fontrel {
  constructor(core) {
    this.core = core;
    this.fs = core.FS;
    for (const folder of ['/run', kWorkFolder]) {
      this.fs.mkdir(folder);
    }
    this.fs.chdir(kWorkFolder);
    this.fontPaths = [];
    this.codes = 'automatic';
    this.folders = 0;
  }

  // Runs fontrel-cli with args (without the program's name) and gives its exit status, standard
  // output as bytes and standard error as lines.
  run(args) {
    const exitCode = this.withStrings(['fontrel-cli', ...args],
                                      (count, table) => this.core._fontrel_run(count, table));
    return { exitCode, stdout: this.fs.readFile(kStandardOutput), messages: this.messages() };
  }

  // Opens the BDF fonts, [{name, bytes}], in order: a character comes from the first that has it,
  // as with several --font. codes: 'automatic', 'name' or 'encoding' (--codes). Replaces the
  // fonts opened before, also when one of them cannot be read.
  openFonts(fonts, { codes = 'automatic' } = {}) {
    if (!(codes in kCodeReadings)) {
      throw new RangeError(`codes is one of ${Object.keys(kCodeReadings).join(', ')}`);
    }
    for (const path of this.fontPaths) {
      this.fs.unlink(path);
    }
    this.codes = codes;
    this.fontPaths = fonts.map((font) => {
      const path = this.freePath(baseName(font.name, 'font.bdf'));
      this.fs.writeFile(path, bytesOf(font.bytes));
      return path;
    });
    const read = this.withStrings(this.fontPaths, (count, table) =>
      this.core._fontrel_open_fonts(count, table, kCodeReadings[codes]));
    return { ok: read === 1, messages: this.messages() };
  }

  // info --json of the font at index: the report as an object and as its JSON text.
  info(index = 0) {
    const result = this.run(['info', '--json', ...this.codesOption(), this.font(index)]);
    const json = utf8Text.decode(result.stdout);
    return { ok: result.exitCode === 0, info: json === '' ? null : JSON.parse(json), json,
             messages: result.messages };
  }

  // preview: the text line ("JIS:3021, SJIS:889f") and the glyph's cell as the window shows it,
  // one string of '#' ink and '.' paper a row (none without a glyph). code: as preview's CODE.
  preview(code, index = 0) {
    const result = this.run(['preview', ...this.codesOption(), this.font(index), String(code)]);
    const [text = '', ...rows] = lines(utf8Text.decode(result.stdout));
    return { ok: result.exitCode === 0, text, rows, messages: result.messages };
  }

  // subset of the texts, [{name, bytes}] (C, C++ and Arduino sources by their names: their
  // literals): the header for the chip, named after name (name.h, C names beginning name), and
  // the characters without a glyph with where each was first seen ("sketch.ino:12").
  subset(texts, { name = 'font', layout = 'pages' } = {}) {
    const fileName = `${baseName(name, 'font').replace(/\.h$/, '')}.h`;
    return this.withInputs(texts, 'text.txt', (paths) => {
      const result = this.produce(['subset', ...this.fontOptions(), '--layout', layout, ...paths,
                                   fileName], fileName);
      return { ...result, fileName, header: result.bytes && utf8Text.decode(result.bytes),
               missing: missingOf(result.messages) };
    });
  }

  // render: text as the display shows it, drawn by the chip's own library, as the PNG (scale
  // pixels a panel pixel) and the display memory in layout ('pages', 'pages-msb', 'rows',
  // 'rows-lsb'). display: 'WIDTHxHEIGHT'; at: 'X,Y'; table: {name, bytes}, a mapping text or a
  // written table, for the built-in mapping's place.
  render(text, { display = '128x64', at = '0,0', scale = 4, layout = 'pages', table } = {}) {
    const render = (tablePath) => {
      const options = [...this.fontOptions(), ...(tablePath ? ['--table', tablePath] : []),
                       '--display', display, `--at=${at}`, '--layout', layout,
                       '--scale', String(scale), '--', text];
      const png = this.produce(['render', ...options, 'panel.png'], 'panel.png');
      const bin = this.produce(['render', ...options, 'panel.bin'], 'panel.bin');
      return { ok: png.exitCode === 0 && bin.exitCode === 0, exitCode: png.exitCode,
               png: png.bytes, bin: bin.bytes, messages: png.messages,
               missing: missingOf(png.messages) };
    };
    return table ? this.withInputs([table], 'table.txt', ([path]) => render(path)) : render();
  }

  // header of the font at index: the 6 x 12 glyphs 20-df as a C array named name (FONTS by
  // default). strict: a warning is an error, and there is no header.
  header(index = 0, { name, strict = false } = {}) {
    return this.produce(['header', ...this.codesOption(), ...(name ? ['--name', name] : []),
                         ...(strict ? ['--strict'] : []), this.font(index), 'font.h'], 'font.h');
  }

  // binary of the font at index: its 12 x 12 glyphs in Shift_JIS order, 258048 bytes.
  binary(index = 0, { strict = false } = {}) {
    return this.produce(['binary', ...this.codesOption(), ...(strict ? ['--strict'] : []),
                         this.font(index), 'kanji.bin'], 'kanji.bin');
  }

  // image: the storage image of the fonts opened, for an SD card or SPI flash: every glyph, or
  // with texts ([{name, bytes}], read as subset reads them) only their characters, in layout;
  // shiftJis adds the table of the library's Shift_JIS calls. missing: as subset's.
  image(texts = [], { layout = 'pages', shiftJis = false } = {}) {
    return this.withInputs(texts, 'text.txt', (paths) => {
      const result = this.produce(['image', ...this.fontOptions(), '--layout', layout,
                                   ...(shiftJis ? ['--shift-jis'] : []),
                                   ...paths.flatMap((path) => ['--chars', path]), 'fonts.img'],
                                  'fonts.img');
      return { ...result, missing: missingOf(result.messages) };
    });
  }

  // table: the Unicode to Shift_JIS table, 131072 bytes, of the mapping text {name, bytes}, or
  // of the built-in mapping when none is given.
  table(mapping) {
    if (!mapping) {
      return this.produce(['table', '--builtin', 'unicode.bin'], 'unicode.bin');
    }
    return this.withInputs([mapping], 'JIS0208.TXT',
                           ([path]) => this.produce(['table', path, 'unicode.bin'], 'unicode.bin'));
  }

  // The live panel: text drawn on the fonts opened, as render draws it, on a panel of width x
  // height (height a multiple of 8) with the first cell's top-left pixel at (x, y). pages: the
  // display memory in pages, bit 0 on top (width * height / 8 bytes); missing: the Unicode values
  // without a glyph.
  draw(text, { width = 128, height = 64, x = 0, y = 0 } = {}) {
    const pointer = this.string(text);
    const missingCount = this.core._fontrel_draw(pointer, width, height, x, y);
    this.core._free(pointer);
    const messages = this.messages();
    if (missingCount < 0) {
      return { ok: false, pages: null, missing: [], messages };
    }
    const pagesAt = this.core._fontrel_drawn_pages();
    const pages = this.core.HEAPU8.slice(pagesAt, pagesAt + width * (height / 8));
    const missingAt = this.core._fontrel_drawn_missing() / 4;
    const missing = Array.from(this.core.HEAPU32.subarray(missingAt, missingAt + missingCount));
    return { ok: missingCount === 0, pages, missing, messages };
  }

  // Runs a command that writes the output named name (its last argument of that name) in the work
  // folder, and gives its exit status, the output's bytes (null when it wrote none) and the
  // messages.
  produce(args, name) {
    const path = this.freePath(name);
    const index = args.lastIndexOf(name);
    const result = this.run(args.map((arg, i) => (i === index ? path : arg)));
    let bytes = null;
    if (this.fs.analyzePath(path).exists) {
      // The command gives its file the mode it would get from the umask, which is none here.
      this.fs.chmod(path, 0o644);
      bytes = this.fs.readFile(path);
      this.fs.unlink(path);
    }
    return { ok: result.exitCode === 0, exitCode: result.exitCode, bytes, messages: result.messages };
  }

  // Writes the inputs, [{name, bytes}], for the length of one call.
  withInputs(files, fallback, call) {
    const inputs = files.map((file) => this.input(file.name, file.bytes, fallback));
    try {
      return call(inputs.map((input) => input.path));
    } finally {
      inputs.filter((input) => input.added).forEach((input) => this.fs.unlink(input.path));
    }
  }

  // Writes an input under its own name in the work folder, or in a folder of its own when another
  // file has the name; an input already there with the same bytes is used as it is. Gives the
  // path relative to the work folder, as messages name it, and whether the file is new.
  input(name, content, fallback) {
    const bytes = bytesOf(content);
    const base = baseName(name, fallback);
    if (this.fs.analyzePath(base).exists) {
      const there = this.fs.readFile(base);
      if (there.length === bytes.length && there.every((byte, i) => byte === bytes[i])) {
        return { path: base, added: false };
      }
    }
    const path = this.freePath(base);
    this.fs.writeFile(path, bytes);
    return { path, added: true };
  }

  // name in the work folder, or in a numbered folder when a file has that name.
  freePath(name) {
    if (!this.fs.analyzePath(name).exists) {
      return name;
    }
    const folder = String(++this.folders);
    this.fs.mkdir(folder);
    return `${folder}/${name}`;
  }

  font(index) {
    if (!(index >= 0 && index < this.fontPaths.length)) {
      throw new RangeError(`no font ${index}: ${this.fontPaths.length} fonts are open`);
    }
    return this.fontPaths[index];
  }

  fontOptions() {
    if (this.fontPaths.length === 0) {
      throw new RangeError('no font is open');
    }
    return [...this.fontPaths.flatMap((path) => ['--font', path]), ...this.codesOption()];
  }

  codesOption() {
    return this.codes === 'automatic' ? [] : ['--codes', this.codes];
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

  messages() {
    return lines(utf8Text.decode(this.fs.readFile(kStandardError)));
  }
}

// The characters without a glyph that messages name, with where each was first seen.
function missingOf(messages) {
  return messages.flatMap((message) => {
    const found = kMissingMessage.exec(message);
    return found ? [{ code: parseInt(found[2], 16), where: found[1] }] : [];
  });
}

// Loads the WebAssembly module; resolves to a Fontrel.
export async function createFontrel() {
  const wasmBinary = Uint8Array.from(atob(kWebAssembly), (letter) => letter.charCodeAt(0));
  return new Fontrel(await createFontrelCore({ wasmBinary }));
}
