// The page, in the same module as the API above: fonts and texts in, the panel drawn by the chip's
// own library as the text changes, the characters without a glyph, a glyph magnified, and the
// outputs to download. Nothing is fetched: every file comes from the user.

const kTexts = {
  en: {
    tagline: 'Japanese bitmap fonts for small monochrome displays, in your browser: nothing is uploaded, nothing is installed, and it runs offline.',
    language: 'Language',
    loading: 'Loading…',
    ready: 'Ready.',
    fonts: 'Fonts',
    fontsHelp: 'Fonts (BDF, PCF, TrueType, OpenType, also gzip-compressed BDF and PCF), chosen or dropped here. A character comes from the first font that has it.',
    chooseFonts: 'Choose fonts…',
    codes: 'Codes from',
    codesAutomatic: 'automatic',
    codesName: 'glyph names',
    codesEncoding: 'ENCODING',
    size: 'Outline size (pixels)',
    sizeHelp: 'TrueType and OpenType fonts are drawn this many pixels high, 8 to 24: from their own bitmaps of that size where they have them. Empty: their own bitmaps\' size, or 12.',
    face: 'Face of a collection',
    faceHelp: 'A font collection (.ttc, .otc) holds several fonts: the one with this number is read, from 0.',
    wrap: 'Wrap the text in a box',
    boxWidth: 'Box width',
    boxHeight: 'Box height',
    hang: 'Let 、 and 。 hang past the edge',
    glyphCount: (count) => `${count} glyphs`,
    remove: 'Remove',
    moveUp: 'Move up',
    text: 'Text',
    textHelp: 'Type or paste the text to show, or drop sketch files (.ino, .c, .h…): their string literals are read as the command line reads them.',
    chooseSketches: 'Choose sketch files…',
    panel: 'Panel',
    width: 'Width',
    height: 'Height',
    scale: 'Scale',
    layout: 'Layout',
    missing: 'Characters without a glyph',
    noneMissing: 'None.',
    glyph: 'Glyph',
    glyphCode: 'Code or character',
    glyphFont: 'Font',
    downloads: 'Downloads',
    subsetName: 'Subset name',
    downloadSubset: 'Subset header (.h)',
    downloadRenderBin: 'Panel memory (.bin)',
    downloadRenderPng: 'Panel picture (.png)',
    downloadImage: 'Storage image of every glyph (.img)',
    downloadHeader: 'Classic header (.h)',
    downloadBinary: 'Classic binary (.bin)',
    chooseMapping: 'Mapping text…',
    builtinMapping: 'built-in JIS X 0208 mapping',
    downloadTable: 'Unicode table (.bin)',
    messages: 'Messages',
    noFont: 'Choose a font first.',
    notAdded: 'not added',
    panelLabel: 'The panel as the display shows it',
    glyphLabel: 'The glyph magnified as the display gets it',
  },
  ja: {
    tagline: '小さなモノクロ表示器のための日本語ビットマップフォントをブラウザで。アップロードもインストールもなく、オフラインで動きます。',
    language: '言語',
    loading: '読み込み中…',
    ready: '準備ができました。',
    fonts: 'フォント',
    fontsHelp: 'フォント (BDF、PCF、TrueType、OpenType、gzip 圧縮の BDF と PCF) を選ぶか、ここにドロップしてください。文字は、それを持つ最初のフォントから取られます。',
    chooseFonts: 'フォントを選ぶ…',
    codes: 'コードの読み方',
    codesAutomatic: '自動',
    codesName: 'グリフ名',
    codesEncoding: 'ENCODING',
    size: 'アウトラインの大きさ (ピクセル)',
    sizeHelp: 'TrueType と OpenType のフォントをこの高さ (8〜24 ピクセル) で描きます。その大きさのビットマップを持つフォントは、それを使います。空欄なら、フォント自身のビットマップの大きさか 12 です。',
    face: 'コレクション内の番号',
    faceHelp: 'フォントコレクション (.ttc, .otc) には複数のフォントが入っています。この番号 (0 から) のフォントを読みます。',
    wrap: 'ボックスの中で折り返す',
    boxWidth: 'ボックスの幅',
    boxHeight: 'ボックスの高さ',
    hang: '、と。を右端の外にぶら下げる',
    glyphCount: (count) => `${count} グリフ`,
    remove: '外す',
    moveUp: '上へ',
    text: 'テキスト',
    textHelp: '表示する文字を入力か貼り付け、またはスケッチ (.ino, .c, .h…) をドロップしてください。文字列リテラルをコマンドラインと同じに読みます。',
    chooseSketches: 'スケッチを選ぶ…',
    panel: 'パネル',
    width: '幅',
    height: '高さ',
    scale: '倍率',
    layout: 'レイアウト',
    missing: 'グリフのない文字',
    noneMissing: 'ありません。',
    glyph: 'グリフ',
    glyphCode: 'コードまたは文字',
    glyphFont: 'フォント',
    downloads: 'ダウンロード',
    subsetName: 'サブセット名',
    downloadSubset: 'サブセットヘッダ (.h)',
    downloadRenderBin: 'パネルのメモリ (.bin)',
    downloadRenderPng: 'パネルの画像 (.png)',
    downloadImage: '全グリフのストレージイメージ (.img)',
    downloadHeader: '従来のヘッダ (.h)',
    downloadBinary: '従来のバイナリ (.bin)',
    chooseMapping: '対応表テキスト…',
    builtinMapping: '組み込みの JIS X 0208 対応表',
    downloadTable: 'Unicode 表 (.bin)',
    messages: 'メッセージ',
    noFont: 'まずフォントを選んでください。',
    notAdded: '追加しませんでした',
    panelLabel: '表示器に映るままのパネル',
    glyphLabel: '表示器に送られるままに拡大したグリフ',
  },
};

const kSketchName = /\.(ino|c|cc|cpp|cxx|h|hh|hpp|txt)$/i;
const kPastedTextName = 'text.txt';
const kMissingDelay = 250; // ms of quiet typing before the subset is made again
const kPanelPaper = '#0b1a26';
const kPanelInk = '#8fe3ff';
const kGlyphCell = 14;

const page = {
  language: navigator.language?.toLowerCase().startsWith('ja') ? 'ja' : 'en',
  fonts: [], // {name, bytes}, in the order characters are looked for
  fontsOpen: false, // whether the fonts opened together with the size and face chosen
  glyphCounts: [], // each font's glyphs as opened
  sketches: [], // {name, bytes}
  mapping: null, // {name, bytes}, or null for the built-in mapping
  fontrel: null,
  missingTimer: 0,
};

const element = (id) => document.getElementById(id);
const say = (key) => kTexts[page.language][key];

function showLanguage() {
  document.documentElement.lang = page.language;
  for (const node of document.querySelectorAll('[data-text]')) {
    if (node.id !== 'status' && !(node.id === 'mapping-name' && page.mapping)) {
      node.textContent = say(node.dataset.text);
    }
  }
  element('panel').setAttribute('aria-label', say('panelLabel'));
  element('glyph').setAttribute('aria-label', say('glyphLabel'));
  element('language').value = page.language;
  showFonts();
  showSketches();
}

function setStatus(key) {
  element('status').dataset.text = key;
  element('status').textContent = say(key);
}

// What the last thing done said (its notices), in the page's language.
function showMessages(notices, note = '') {
  const list = element('messages');
  list.replaceChildren(...notices.map((notice) => {
    const item = document.createElement('li');
    item.textContent = noticeText(notice, page.language);
    item.className = notice.kind;
    return item;
  }));
  if (note) {
    const item = document.createElement('li');
    item.textContent = note;
    list.append(item);
  }
}

function button(key, action) {
  const control = document.createElement('button');
  control.type = 'button';
  control.textContent = say(key);
  control.addEventListener('click', action);
  return control;
}

function fileItem(file, list, index, canMoveUp) {
  const item = document.createElement('li');
  const name = document.createElement('span');
  name.textContent = file.name;
  item.append(name, ' ');
  if (canMoveUp && index > 0) {
    item.append(button('moveUp', () => {
      list.splice(index - 1, 0, ...list.splice(index, 1));
      fontsChanged();
    }), ' ');
  }
  item.append(button('remove', () => {
    list.splice(index, 1);
    if (list === page.fonts) {
      fontsChanged();
    } else {
      showSketches();
      scheduleMissing();
    }
  }));
  return item;
}

// Each font with how many glyphs it gave, as opened.
function showFonts() {
  element('font-list').replaceChildren(...page.fonts.map((font, i) => {
    const item = fileItem(font, page.fonts, i, true);
    if (page.glyphCounts[i] !== undefined) {
      const count = document.createElement('span');
      count.className = 'count';
      count.textContent = ` (${say('glyphCount')(page.glyphCounts[i])})`;
      item.firstChild.after(count);
    }
    return item;
  }));
  const select = element('glyph-font');
  const chosen = select.selectedIndex;
  select.replaceChildren(...page.fonts.map((font, i) => new Option(font.name, String(i))));
  select.selectedIndex = Math.min(Math.max(chosen, 0), page.fonts.length - 1);
}

function showSketches() {
  element('sketch-list').replaceChildren(
    ...page.sketches.map((sketch, i) => fileItem(sketch, page.sketches, i, false)));
}

async function filesOf(fileList) {
  return Promise.all(Array.from(fileList, async (file) => ({
    name: file.name,
    bytes: new Uint8Array(await file.arrayBuffer()),
  })));
}

// A font collection's bytes begin with the tag 'ttcf': only those take the face chosen.
function isCollection(bytes) {
  return bytes.length >= 4 && String.fromCharCode(...bytes.subarray(0, 4)) === 'ttcf';
}

// Opens the fonts with the page's code reading, outline size and collection face.
function openFonts(fonts) {
  const chosen = Number.parseInt(element('font-size').value, 10);
  const size = Number.isNaN(chosen) ? 0 : Math.min(Math.max(chosen, 8), 24);
  const face = Math.max(Number.parseInt(element('font-face').value, 10) || 0, 0);
  return page.fontrel.openFonts(
    fonts.map((font) => ({ ...font, face: isCollection(font.bytes) ? face : -1 })),
    { codes: element('codes').value, size });
}

// Adds the fonts that can be read, each alone and then with those before it; says why of the rest.
async function addFonts(fileList) {
  const notices = [];
  const said = (notice) => notices.some((known) => JSON.stringify(known) === JSON.stringify(notice));
  for (const font of await filesOf(fileList)) {
    const alone = openFonts([font]);
    const together = alone.ok && openFonts([...page.fonts, font]);
    if (alone.ok && together.ok) {
      page.fonts.push(font);
      notices.push(...together.notices.filter((notice) => !said(notice)));
    } else {
      notices.push(...(together || alone).notices,
                   { kind: 'error', input: font.name, line: 0, id: 'not-added', arguments: [],
                     text: say('notAdded'), more: 0 });
    }
  }
  fontsChanged(notices);
}

function fontsChanged(notices) {
  const opened = openFonts(page.fonts);
  // With another size or face a font may no longer open: the list stays, nothing is drawn.
  page.fontsOpen = opened.ok && page.fonts.length > 0;
  page.glyphCounts = opened.ok ? opened.fonts.map((font) => font.glyphs) : [];
  showMessages(notices ?? opened.notices);
  showFonts();
  drawPanel();
  showGlyph();
  scheduleMissing();
}

async function addSketches(fileList) {
  page.sketches.push(...await filesOf(fileList));
  showSketches();
  scheduleMissing();
}

function panelSettings() {
  const number = (id) => Number.parseInt(element(id).value, 10) || 0;
  const side = (id) => Math.min(Math.max(number(id), 1), 32767);
  return {
    width: number('width'), height: number('height'), x: number('x'), y: number('y'),
    scale: Math.min(Math.max(number('scale'), 1), 16), layout: element('layout').value,
    box: element('wrap').checked ? `${side('box-width')}x${side('box-height')}` : undefined,
    hang: element('hang').checked,
  };
}

// The panel drawn by the chip's library: each lit pixel a square of scale pixels, with a seam
// between pixels once they are large enough to show one.
function drawPanel() {
  const canvas = element('panel');
  if (!page.fontsOpen) {
    canvas.width = 0;
    return;
  }
  const { width, height, x, y, scale, box, hang } = panelSettings();
  const drawn = page.fontrel.draw(element('text').value, { width, height, x, y, box, hang });
  // A box too small for the text still shows what fits, with what was left out under it.
  element('panel-note').textContent = drawn.notices
    .filter((notice) => notice.id === 'box-full')
    .map((notice) => noticeText(notice, page.language)).join('\n');
  if (!drawn.pages) {
    showMessages(drawn.notices);
    return;
  }
  canvas.width = width * scale;
  canvas.height = height * scale;
  const context = canvas.getContext('2d');
  context.fillStyle = kPanelPaper;
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.fillStyle = kPanelInk;
  const seam = scale >= 3 ? 1 : 0;
  for (let page8 = 0; page8 < Math.ceil(height / 8); ++page8) {
    for (let column = 0; column < width; ++column) {
      const byte = drawn.pages[page8 * width + column];
      for (let bit = 0; byte !== 0 && bit < 8; ++bit) {
        if (byte >> bit & 1) {
          context.fillRect(column * scale, (page8 * 8 + bit) * scale, scale - seam, scale - seam);
        }
      }
    }
  }
}

// The texts of the subset: the sketches, and what was typed under a name of its own.
function subsetTexts() {
  const typed = element('text').value;
  return [...page.sketches, ...(typed ? [{ name: kPastedTextName, bytes: typed }] : [])];
}

function scheduleMissing() {
  clearTimeout(page.missingTimer);
  page.missingTimer = setTimeout(showMissing, kMissingDelay);
}

function showMissing() {
  const list = element('missing-list');
  if (!page.fontsOpen || subsetTexts().length === 0) {
    list.replaceChildren();
    return;
  }
  const subset = page.fontrel.subset(subsetTexts(), { name: subsetName() });
  const items = subset.missing.map(({ code, where }) => {
    const item = document.createElement('li');
    const hex = code.toString(16).toUpperCase().padStart(4, '0');
    item.textContent = `U+${hex} ${String.fromCodePoint(code)} — ${where}`;
    return item;
  });
  if (items.length === 0) {
    items.push(Object.assign(document.createElement('li'), { textContent: say('noneMissing') }));
  }
  list.replaceChildren(...items);
  list.dataset.count = String(subset.missing.length);
}

// The glyph as the window shows it: the display's rows of the cell, the two bands apart.
function showGlyph() {
  const canvas = element('glyph');
  const code = element('glyph-code').value.trim();
  if (!page.fontsOpen || code === '') {
    canvas.width = 0;
    element('glyph-text').textContent = '';
    return;
  }
  const preview = page.fontrel.preview(code, Number(element('glyph-font').value) || 0);
  if (!preview.ok) {
    showMessages(preview.notices);
  }
  element('glyph-text').textContent = preview.text;
  const rows = preview.rows;
  canvas.width = (rows[0]?.length ?? 0) * kGlyphCell + 1;
  canvas.height = rows.length * kGlyphCell + 1;
  const context = canvas.getContext('2d');
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  rows.forEach((row, y) => [...row].forEach((cell, x) => {
    context.fillStyle = cell === '#' ? '#000000' : '#ffffff';
    context.fillRect(x * kGlyphCell, y * kGlyphCell, kGlyphCell, kGlyphCell);
    context.strokeStyle = y % 8 === 7 ? '#c03030' : '#c8c8c8';
    context.strokeRect(x * kGlyphCell + 0.5, y * kGlyphCell + 0.5, kGlyphCell, kGlyphCell);
  }));
}

function subsetName() {
  return element('subset-name').value.trim() || 'font';
}

function download(bytes, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Runs one output for a download: its messages shown, the file saved when there is one.
function offer(make, name) {
  if (!page.fontsOpen) {
    showMessages([], say('noFont'));
    return;
  }
  const result = make();
  showMessages(result.notices);
  if (result.bytes) {
    download(result.bytes, name);
  }
}

function wireDownloads() {
  const fontIndex = () => Number(element('glyph-font').value) || 0;
  const render = () => {
    const { width, height, x, y, scale, layout, box, hang } = panelSettings();
    return page.fontrel.render(element('text').value, { display: `${width}x${height}`,
                                                        at: `${x},${y}`, scale, layout, box, hang });
  };
  element('download-subset').addEventListener('click', () => {
    offer(() => page.fontrel.subset(subsetTexts(), { name: subsetName(), layout: element('layout').value }),
          `${subsetName()}.h`);
  });
  element('download-render-bin').addEventListener('click', () => {
    offer(() => { const drawn = render(); return { ...drawn, bytes: drawn.bin }; }, 'panel.bin');
  });
  element('download-render-png').addEventListener('click', () => {
    offer(() => { const drawn = render(); return { ...drawn, bytes: drawn.png }; }, 'panel.png');
  });
  element('download-image').addEventListener('click', () => {
    offer(() => page.fontrel.image([], { layout: element('layout').value }), 'fonts.img');
  });
  element('download-header').addEventListener('click', () => {
    offer(() => page.fontrel.header(fontIndex()), 'font.h');
  });
  element('download-binary').addEventListener('click', () => {
    offer(() => page.fontrel.binary(fontIndex()), 'kanji.bin');
  });
  element('download-table').addEventListener('click', () => {
    // As fontrel-cli names the table without OUT.
    const result = page.fontrel.table(page.mapping ?? undefined);
    showMessages(result.notices);
    if (result.bytes) {
      download(result.bytes, page.mapping ? `${page.mapping.name}.bin` : 'JIS0208.TXT.bin');
    }
  });
  element('mapping-file').addEventListener('change', async (event) => {
    [page.mapping] = await filesOf(event.target.files);
    element('mapping-name').textContent = page.mapping.name;
  });
}

// Files dropped on the fonts go to the fonts, on the text to the texts; elsewhere a sketch's name
// says which.
function wireDrops() {
  const sorted = (files, where) => {
    if (where === 'fonts') {
      return [files, []];
    }
    if (where === 'text') {
      return [[], files];
    }
    return [files.filter((file) => !kSketchName.test(file.name)),
            files.filter((file) => kSketchName.test(file.name))];
  };
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    const zone = event.target.closest?.('#fonts-section') ? 'fonts'
      : event.target.closest?.('#text-section') ? 'text' : 'any';
    const [fonts, sketches] = sorted(Array.from(event.dataTransfer.files), zone);
    if (fonts.length > 0) {
      await addFonts(fonts);
    }
    if (sketches.length > 0) {
      await addSketches(sketches);
    }
  });
}

function wireControls() {
  element('language').addEventListener('change', (event) => {
    page.language = event.target.value;
    showLanguage();
    setStatus('ready');
  });
  element('font-files').addEventListener('change', async (event) => {
    await addFonts(event.target.files);
    event.target.value = '';
  });
  element('sketch-files').addEventListener('change', async (event) => {
    await addSketches(event.target.files);
    event.target.value = '';
  });
  element('codes').addEventListener('change', () => fontsChanged());
  element('text').addEventListener('input', () => {
    drawPanel();
    scheduleMissing();
  });
  for (const id of ['width', 'height', 'x', 'y', 'scale', 'box-width', 'box-height']) {
    element(id).addEventListener('input', drawPanel);
  }
  for (const id of ['wrap', 'hang']) {
    element(id).addEventListener('change', drawPanel);
  }
  for (const id of ['font-size', 'font-face']) {
    element(id).addEventListener('change', () => fontsChanged());
  }
  element('glyph-code').addEventListener('input', showGlyph);
  element('glyph-font').addEventListener('change', showGlyph);
  element('subset-name').addEventListener('change', scheduleMissing);
}

showLanguage();
setStatus('loading');
page.fontrel = await createFontrel();
// For the console: the same API as fontrel.mjs, on the fonts the page has opened.
window.fontrel = page.fontrel;
wireControls();
wireDownloads();
wireDrops();
setStatus('ready');
document.body.dataset.ready = 'true';
performance.mark('fontrel-ready');
