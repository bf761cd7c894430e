// The page in headless Chromium, opened from file:// with the network off, used as a person
// would: fonts and sketches chosen, text typed, the panel's pixels and every download compared
// with fontrel-cli's outputs for the same inputs, and no request made.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { downloaded, launchBrowser, openPage } from './browser.mjs';
import { cliInFolder, inputFolder, webPage } from './harness.mjs';

const folder = inputFolder();
const cli = cliInFolder(folder);
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'fontrel-downloads-'));
const input = (name) => path.join(folder, name);
const kText = '日本語ABC\nｶﾀｶﾅ 温度';
// What only makes sense at a terminal: the program's name, its options, other programs.
const kTerminalAdvice = /fontrel-cli|--[a-z]|zcat|pcf2bdf|`info`/;

// Files that are no font: a text, an empty file, a ZIP archive (its first bytes).
function writeNoFont(name) {
  const content = { 'notes.txt': 'A shopping list.\n', 'fonts.zip': 'PK\x03\x04\0\0\0\0' };
  if (!fs.existsSync(input(name))) {
    fs.writeFileSync(input(name), content[name] ?? '');
  }
}

let chromium;
let opened;
let page;
before(async () => {
  chromium = await launchBrowser();
  opened = await openPage(chromium.browser, webPage(), { language: 'en-US', downloads });
  page = opened.page;
});
after(async () => {
  await chromium?.close();
  fs.rmSync(folder, { recursive: true, force: true });
  fs.rmSync(downloads, { recursive: true, force: true });
});

// What fontrel-cli wrote to out for args.
function cliFile(args, out) {
  cli([...args, out]);
  const bytes = fs.readFileSync(input(out));
  fs.rmSync(input(out));
  return bytes;
}

async function choose(selector, names, on = page) {
  const field = await on.$(selector);
  await field.uploadFile(...names.map(input));
}

async function setField(selector, value, on = page) {
  await on.$eval(selector, (field, text) => {
    if (field.type === 'checkbox') {
      field.checked = text;
    } else {
      field.value = text;
    }
    const changes = field.tagName === 'SELECT' || field.type === 'checkbox' || field.id.startsWith('font-');
    field.dispatchEvent(new Event(changes ? 'change' : 'input', { bubbles: true }));
  }, value);
}

const listed = (selector) => page.$$eval(`${selector} > li`, (items) => items.map((item) => item.textContent));
const messages = () => listed('#messages');

// The panel's pixels as the canvas shows them: lit where a cell's centre has the ink's colour.
async function panelPixels(width, height, scale, on = page) {
  return on.$eval('#panel', (canvas, w, h, s) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const lit = [];
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const at = ((y * s + (s >> 1)) * canvas.width + x * s + (s >> 1)) * 4;
        lit.push(data[at + 1] > 128 ? 1 : 0);
      }
    }
    return lit;
  }, width, height, scale);
}

function pixelsOfPages(pages, width, height) {
  const lit = [];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      lit.push(pages[(y >> 3) * width + x] >> (y & 7) & 1);
    }
  }
  return lit;
}

describe('the page', () => {
  test('opens ready from file:// with the network off, in the browser\'s language', async () => {
    assert.equal(await page.$eval('#status', (status) => status.textContent), 'Ready.');
    assert.equal(await page.$eval('#fonts-title', (title) => title.textContent), 'Fonts');
    const japanese = await openPage(chromium.browser, webPage(), { language: 'ja-JP' });
    assert.equal(await japanese.page.$eval('#fonts-title', (title) => title.textContent), 'フォント');
    await setFieldOn(japanese.page, '#language', 'en');
    assert.equal(await japanese.page.$eval('#fonts-title', (title) => title.textContent), 'Fonts');
    assert.deepEqual(japanese.requests, []);
    await japanese.page.close();
  });

  test('refuses what is no BDF font in fontrel-cli\'s words, without its advice, and stays usable',
       async () => {
         for (const name of ['fonts.zip', 'empty.bdf', 'notes.txt']) {
           writeNoFont(name);
           await choose('#font-files', [name]);
           await page.waitForFunction(() => document.querySelector('#messages li'));
           const shown = await messages();
           const said = cli(['info', name]).messages;
           assert.equal(shown.length - 1, said.length);
           // The command line's line is the page's, less its name in front and its advice after.
           shown.slice(0, -1).forEach((line, i) => {
             assert.ok(said[i].startsWith(`fontrel-cli: ${line}`), `${line} | ${said[i]}`);
             assert.doesNotMatch(line, kTerminalAdvice);
           });
           assert.match(shown.at(-1), new RegExp(`^${name.replace('.', '\\.')}: not added`));
           assert.deepEqual(await listed('#font-list'), []);
         }
       });

  test('refuses what is no font in Japanese, in the page\'s own words', async () => {
    const japanese = await openPage(chromium.browser, webPage(), { language: 'ja-JP' });
    for (const [name, expected] of [['notes.txt', 'notes.txt: グリフがありません。BDF フォントではありません'],
                                    ['fonts.zip', 'fonts.zip: ZIP 書庫です。中のフォントを取り出してください']]) {
      writeNoFont(name);
      await japanese.page.$('#font-files').then((field) => field.uploadFile(input(name)));
      await japanese.page.waitForFunction((file) => document.querySelector('#messages li')?.textContent.startsWith(file), {}, name);
      const shown = await japanese.page.$$eval('#messages > li', (items) => items.map((item) => item.textContent));
      assert.equal(shown[0], expected);
      assert.match(shown.at(-1), /追加しませんでした/);
      shown.forEach((line) => assert.doesNotMatch(line, kTerminalAdvice));
    }
    assert.deepEqual(japanese.requests, []);
    await japanese.page.close();
  });

  test('draws the typed text on the panel as fontrel-cli renders it', async () => {
    await choose('#font-files', ['shnmk12.bdf', 'shnm6x12r.bdf']);
    await page.waitForFunction(() => document.querySelectorAll('#font-list li').length === 2);
    await page.focus('#text');
    await page.keyboard.type(kText);
    for (const [field, value] of [['#x', '3'], ['#y', '-2'], ['#scale', '4']]) {
      await setField(field, value);
    }
    const expected = cliFile(['render', '--font', 'shnmk12.bdf', '--font', 'shnm6x12r.bdf',
                              '--at=3,-2', '--', kText], 'panel.bin');
    assert.deepEqual(await panelPixels(128, 64, 4), pixelsOfPages(expected, 128, 64));
    assert.ok(expected.some((byte) => byte !== 0));
  });

  test('lists the characters without a glyph with the file and line', async () => {
    await choose('#sketch-files', ['subset-sketch.ino', 'subset-sample.txt']);
    await page.waitForFunction(() => document.querySelector('#missing-list')?.dataset.count === '2');
    assert.deepEqual(await listed('#missing-list'), [
      'U+2603 ☃ — subset-sample.txt:3', 'U+1F600 😀 — subset-sample.txt:3',
    ]);
  });

  test('takes dropped files by where they land, or else by their names', async () => {
    const drop = (selector, name, text) => page.$eval(selector, (zone, fileName, content) => {
      const files = new DataTransfer();
      files.items.add(new File([content], fileName));
      zone.dispatchEvent(new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
    }, name, text);
    await drop('#panel-section', 'dropped.ino', 'const char *s = "温";\n');
    await drop('#text-section', 'dropped.bdf', 'a note\n');
    await page.waitForFunction(() => document.querySelectorAll('#sketch-list li').length === 4);
    await drop('#panel-section', 'dropped.pcf', '');
    await page.waitForFunction(() => /dropped\.pcf: not added/.test(document.getElementById('messages').textContent));
    const sketches = await listed('#sketch-list');
    assert.deepEqual(sketches.slice(2).map((item) => item.replace(/Remove$/, '').trim()),
                     ['dropped.ino', 'dropped.bdf']);
    for (const name of ['dropped.bdf', 'dropped.ino']) {
      await page.$$eval('#sketch-list li', (items, file) => items.find((item) => item.textContent.startsWith(file)).querySelector('button').click(), name);
    }
    assert.equal((await listed('#sketch-list')).length, 2);
    assert.equal((await listed('#font-list')).length, 2);
  });

  test('magnifies a glyph as preview shows it', async () => {
    await setField('#glyph-code', '温');
    const [text] = cli(['preview', 'shnmk12.bdf', '温']).stdout.toString().split('\n');
    assert.equal(await page.$eval('#glyph-text', (line) => line.textContent), text);
  });

  test('downloads the bytes fontrel-cli writes', async () => {
    fs.writeFileSync(input('text.txt'), kText);
    const fonts = ['--font', 'shnmk12.bdf', '--font', 'shnm6x12r.bdf'];
    await setField('#layout', 'rows');
    await setField('#subset-name', 'jp_font');
    const cases = [
      ['#download-subset', 'jp_font.h',
       ['subset', ...fonts, '--layout', 'rows', 'subset-sketch.ino', 'subset-sample.txt', 'text.txt']],
      ['#download-render-bin', 'panel.bin', ['render', ...fonts, '--at=3,-2', '--layout', 'rows', '--', kText]],
      ['#download-render-png', 'panel.png', ['render', ...fonts, '--at=3,-2', '--', kText]],
      ['#download-image', 'fonts.img', ['image', ...fonts, '--layout', 'rows']],
      ['#download-binary', 'kanji.bin', ['binary', 'shnmk12.bdf']],
      ['#download-table', 'JIS0208.TXT.bin', ['table', '--builtin']],
    ];
    for (const [control, name, args] of cases) {
      await page.click(control);
      assert.ok((await downloaded(downloads, name)).equals(cliFile(args, name)), name);
    }
    await setField('#glyph-font', '1');
    await page.click('#download-header');
    assert.ok((await downloaded(downloads, 'font.h')).equals(cliFile(['header', 'shnm6x12r.bdf'], 'font.h')));
    await choose('#mapping-file', ['jis0208-sample.txt']);
    await page.waitForFunction(() => document.querySelector('#mapping-name').textContent === 'jis0208-sample.txt');
    await page.click('#download-table');
    assert.ok((await downloaded(downloads, 'jis0208-sample.txt.bin'))
      .equals(cliFile(['table', 'jis0208-sample.txt'], 'jis0208-sample.txt.bin')));
  });

  test('adds a TrueType font at the size chosen and wraps the text in a box as render --box', async () => {
    const other = (await openPage(chromium.browser, webPage(), { language: 'en-US' })).page;
    const name = 'DotGothic16-Regular.ttf';
    if (!fs.existsSync(input(name))) {
      fs.symlinkSync(`/usr/share/fonts/truetype/dotgothic16/${name}`, input(name));
    }
    await setField('#font-size', '16', other);
    await choose('#font-files', [name], other);
    await other.waitForFunction(() => document.querySelectorAll('#font-list li').length === 1);
    const glyphs = JSON.parse(cli(['info', '--json', '--size', '16', name]).stdout).glyphs;
    const listedFont = await other.$eval('#font-list li', (item) => item.textContent);
    assert.ok(listedFont.startsWith(`${name} (${glyphs} glyphs)`), listedFont);
    const text = '「ですね。」と言った。温度23℃、湿度45%';
    await setField('#text', text, other);
    const font = ['--font', name, '--size', '16'];
    assert.deepEqual(await panelPixels(128, 64, 4, other),
                     pixelsOfPages(cliFile(['render', ...font, '--', text], 'panel.bin'), 128, 64));
    for (const [field, value] of [['#box-width', '70'], ['#box-height', '48'], ['#hang', true], ['#wrap', true]]) {
      await setField(field, value, other);
    }
    const boxed = cliFile(['render', ...font, '--box', '70x48', '--hang', '--', text], 'panel.bin');
    assert.deepEqual(await panelPixels(128, 64, 4, other), pixelsOfPages(boxed, 128, 64));
    assert.match(await other.$eval('#panel-note', (note) => note.textContent), /holds 3 lines/);
    await other.close();
  });

  test('reaches every control by the keyboard', async () => {
    const controls = await page.$$eval('button, input, select, textarea',
                                       (all) => all.map((control) => control.id || control.textContent));
    const reached = new Set();
    await page.focus('#language');
    for (let i = 0; i < controls.length * 2; ++i) {
      reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(controls.filter((control) => !reached.has(control)), []);
  });

  test('made no request and threw nothing', async () => {
    assert.deepEqual(opened.requests, []);
    assert.deepEqual(opened.errors, []);
    const screenshot = process.env.FONTREL_SCREENSHOT;
    if (screenshot) {
      await setField('#glyph-font', '0');
      await page.setViewport({ width: 1100, height: 1000 });
      await page.screenshot({ path: screenshot, fullPage: true });
    }
  });
});

async function setFieldOn(other, selector, value) {
  await other.$eval(selector, (field, text) => {
    field.value = text;
    field.dispatchEvent(new Event('change', { bubbles: true }));
  }, value);
}
