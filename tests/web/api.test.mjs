// The JavaScript API under Node against fontrel-cli on Debian's real fonts: every output the same
// bytes, every message the same line, for the same inputs under the same names.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { cliInFolder, inputFolder, webModule } from './harness.mjs';

const { createFontrel } = await import(webModule());
const fontrel = await createFontrel();
const folder = inputFolder();
const cli = cliInFolder(folder);
after(() => fs.rmSync(folder, { recursive: true, force: true }));

const read = (name) => ({ name, bytes: fs.readFileSync(path.join(folder, name)) });
const open = (names, codes = 'automatic') => fontrel.openFonts(names.map(read), { codes });

// What the CLI wrote to out (null when nothing), its status and messages.
function cliOutput(args, out) {
  fs.rmSync(path.join(folder, out), { force: true });
  const run = cli([...args, out]);
  const file = path.join(folder, out);
  const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
  return { exitCode: run.status, bytes, messages: run.messages };
}

function assertSameOutput(web, expected) {
  assert.deepEqual(web.messages, expected.messages);
  assert.equal(web.exitCode, expected.exitCode);
  assert.equal(web.bytes === null, expected.bytes === null, 'an output in one only');
  if (expected.bytes !== null) {
    assert.ok(Buffer.from(web.bytes).equals(expected.bytes), 'the bytes differ');
  }
}

describe('info and preview', () => {
  for (const font of ['shnmk12.bdf', 'shnm6x12r.bdf', 'shnmk16.bdf', 'b12.bdf', 'knmzn12x.bdf']) {
    test(`info --json of ${font}`, () => {
      assert.ok(open([font]).ok);
      const expected = cli(['info', '--json', font]);
      const web = fontrel.info(0);
      assert.equal(web.json, expected.stdout.toString());
      assert.deepEqual(web.messages, expected.messages);
      assert.equal(web.info.glyphs > 0, true);
    });
  }

  const previews = [
    ['shnmk12.bdf', '3021'], ['shnmk12.bdf', 'U+4E9C'], ['shnmk12.bdf', '亜'],
    ['shnmk12.bdf', '7f7f'], ['shnm6x12r.bdf', 'A'], ['b12.bdf', '漢'], ['shnmk16.bdf', '4e21'],
  ];
  for (const [font, code] of previews) {
    test(`preview ${code} of ${font}`, () => {
      open([font]);
      const expected = cli(['preview', font, code]);
      const [text, ...rows] = expected.stdout.toString().replace(/\n$/, '').split('\n');
      const web = fontrel.preview(code, 0);
      assert.deepEqual({ text: web.text, rows: web.rows, messages: web.messages },
                       { text, rows, messages: expected.messages });
    });
  }

  test('the glyph of 亜 (3021) in Shinonome 12 is its BDF rows, upper band then lower', () => {
    open(['shnmk12.bdf']);
    const rows = fontrel.preview('3021').rows;
    const bdf = fs.readFileSync(path.join(folder, 'shnmk12.bdf'), 'latin1');
    const bitmap = bdf.split('STARTCHAR 3021\n')[1].split('BITMAP\n')[1].split('ENDCHAR')[0];
    const expected = bitmap.trim().split('\n').map((hex) =>
      parseInt(hex, 16).toString(2).padStart(16, '0').slice(0, 12).replace(/0/g, '.')
        .replace(/1/g, '#'));
    assert.deepEqual(rows.slice(0, 12), expected);
    assert.deepEqual(rows.slice(12), Array(4).fill('.'.repeat(12)));
  });
});

describe('header, binary and table', () => {
  const conversions = [
    ['header', 'shnm6x12r.bdf', []], ['header', 'shnm6x12r.bdf', ['--name', 'KANA']],
    ['header', 'b12.bdf', []], ['header', 'b12.bdf', ['--strict']],
    ['header', 'shnmk16.bdf', []], ['binary', 'shnmk12.bdf', []], ['binary', 'knmzn12x.bdf', []],
    ['binary', 'b12.bdf', ['--strict']], ['binary', 'shnm6x12r.bdf', []],
  ];
  for (const [command, font, options] of conversions) {
    test(`${command} ${options.join(' ')} of ${font}`, () => {
      open([font]);
      const name = options.includes('--name') ? 'KANA' : undefined;
      const strict = options.includes('--strict');
      const web = command === 'header' ? fontrel.header(0, { name, strict })
                                       : fontrel.binary(0, { strict });
      const out = command === 'header' ? 'font.h' : 'kanji.bin';
      assertSameOutput(web, cliOutput([command, ...options, font], out));
    });
  }

  test('table of the built-in mapping and of a mapping text', () => {
    assertSameOutput(fontrel.table(), cliOutput(['table', '--builtin'], 'unicode.bin'));
    assertSameOutput(fontrel.table(read('jis0208-sample.txt')),
                     cliOutput(['table', 'jis0208-sample.txt'], 'unicode.bin'));
  });

  test('table of what is no mapping text says so', () => {
    const web = fontrel.table(read('shnm6x12r.bdf'));
    assertSameOutput(web, cliOutput(['table', 'shnm6x12r.bdf'], 'unicode.bin'));
    assert.equal(web.bytes, null);
  });
});

describe('subset', () => {
  const subsets = [
    [['shnmk12.bdf', 'shnm6x12r.bdf'], ['subset-sketch.ino'], 'pages'],
    [['shnmk12.bdf', 'shnm6x12r.bdf'], ['subset-sketch.ino', 'subset-sample.txt'], 'rows'],
    [['shnmk16.bdf', 'shnm8x16r.bdf'], ['subset-sample.txt'], 'pages-msb'],
    [['b12.bdf'], ['subset-sample.txt'], 'rows-lsb'],
  ];
  for (const [fonts, texts, layout] of subsets) {
    test(`${fonts.join(' + ')} for ${texts.join(', ')} in ${layout}`, () => {
      open(fonts);
      const web = fontrel.subset(texts.map(read), { name: 'jp_font', layout });
      const fontOptions = fonts.flatMap((font) => ['--font', font]);
      assertSameOutput(web, cliOutput(['subset', ...fontOptions, '--layout', layout, ...texts],
                                      'jp_font.h'));
      assert.equal(web.fileName, 'jp_font.h');
    });
  }

  test('the missing characters with the file and line each was first seen on', () => {
    open(['shnmk12.bdf', 'shnm6x12r.bdf']);
    const web = fontrel.subset([read('subset-sketch.ino'), read('subset-sample.txt')]);
    assert.deepEqual(web.missing, [
      { code: 0x2603, where: 'subset-sample.txt:3' },
      { code: 0x1f600, where: 'subset-sample.txt:3' },
    ]);
    assert.ok(web.header.includes('font'));
  });
});

describe('image', () => {
  const images = [
    [['shnmk12.bdf', 'shnm6x12r.bdf'], [], 'pages', false],
    [['shnmk16.bdf', 'shnm8x16r.bdf'], [], 'rows', true],
    [['b12.bdf'], ['subset-sketch.ino', 'subset-sample.txt'], 'pages-msb', false],
  ];
  for (const [fonts, texts, layout, shiftJis] of images) {
    test(`${fonts.join(' + ')} ${texts.length ? `for ${texts.join(', ')}` : 'whole'} in ${layout}`,
         () => {
           open(fonts);
           const web = fontrel.image(texts.map(read), { layout, shiftJis });
           const args = ['image', ...fonts.flatMap((font) => ['--font', font]), '--layout', layout,
                         ...(shiftJis ? ['--shift-jis'] : []),
                         ...texts.flatMap((text) => ['--chars', text])];
           assertSameOutput(web, cliOutput(args, 'fonts.img'));
         });
  }

  test('the characters no font has, with where each was first seen', () => {
    open(['shnmk12.bdf', 'shnm6x12r.bdf']);
    const web = fontrel.image([read('subset-sample.txt')]);
    assert.deepEqual(web.missing, [
      { code: 0x2603, where: 'subset-sample.txt:3' },
      { code: 0x1f600, where: 'subset-sample.txt:3' },
    ]);
    assert.equal(web.exitCode, 1);
  });
});

describe('render and the live panel', () => {
  const renders = [
    [['shnmk12.bdf', 'shnm6x12r.bdf'], '日本語ABC\nｶﾀｶﾅ 温度', '128x64', '2,3', 'pages'],
    [['shnmk12.bdf', 'shnm6x12r.bdf'], '湿度 42%', '128x32', '-5,-4', 'pages-msb'],
    [['shnmk16.bdf', 'shnm8x16r.bdf'], '気圧 1013hPa', '100x24', '0,0', 'rows'],
    [['b12.bdf'], 'Fontrel ☃ 漢字', '64x16', '1,2', 'rows-lsb'],
    [['knmzn12x.bdf'], '要の字 ABC', '128x64', '0,0', 'pages'],
  ];
  for (const [fonts, text, display, at, layout] of renders) {
    const options = [...fonts.flatMap((font) => ['--font', font]), '--display', display,
                     `--at=${at}`, '--layout', layout, '--scale', '3', '--', text];
    test(`render ${JSON.stringify(text)} with ${fonts.join(' + ')} on ${display} in ${layout}`,
         () => {
           open(fonts);
           const web = fontrel.render(text, { display, at, layout, scale: 3 });
           assertSameOutput({ ...web, bytes: web.png }, cliOutput(['render', ...options], 'p.png'));
           assertSameOutput({ ...web, bytes: web.bin }, cliOutput(['render', ...options], 'p.bin'));
         });
    test(`the live panel of ${JSON.stringify(text)} on ${display} is render's pages`, () => {
      open(fonts);
      const [width, height] = display.split('x').map(Number);
      const [x, y] = at.split(',').map(Number);
      const web = fontrel.draw(text, { width, height, x, y });
      const pagesOptions = options.map((option) => (option === layout ? 'pages' : option));
      const expected = cliOutput(['render', ...pagesOptions], 'p.bin');
      assert.ok(Buffer.from(web.pages).equals(expected.bytes));
      assert.deepEqual(web.messages, expected.messages.filter((m) => !m.includes('.bdf')));
      assert.equal(web.ok, expected.exitCode === 0);
    });
  }

  // Broken into lines by the chip's rules: as render --box, with --hang and --leading.
  const boxes = [
    ['「ですね。」と言った。温度23℃、湿度45%です。', '128x64', '0,0', '64x48', false, 0],
    ['ちょっと待って……コーヒーを', '128x64', '3,2', '60x64', true, 2],
    ['https://example.com/a は長い', '96x32', '0,0', '90x24', false, 0],
  ];
  for (const [text, display, at, box, hang, leading] of boxes) {
    const options = ['--font', 'shnmk12.bdf', '--font', 'shnm6x12r.bdf', '--display', display,
                     `--at=${at}`, '--box', box, ...(hang ? ['--hang'] : []), '--leading',
                     String(leading), '--', text];
    test(`${JSON.stringify(text)} in a box of ${box}${hang ? ', hanging' : ''}`, () => {
      open(['shnmk12.bdf', 'shnm6x12r.bdf']);
      const web = fontrel.render(text, { display, at, box, hang, leading });
      const expected = cliOutput(['render', ...options], 'p.bin');
      assertSameOutput({ ...web, bytes: web.bin }, expected);
      const [width, height] = display.split('x').map(Number);
      const [x, y] = at.split(',').map(Number);
      const drawn = fontrel.draw(text, { width, height, x, y, box, hang, leading });
      assert.ok(Buffer.from(drawn.pages).equals(expected.bytes));
    });
  }

  test('a box or leading render --box would refuse is refused', () => {
    open(['shnmk12.bdf']);
    for (const box of ['0x10', '10', '10x40000', 'ax2']) {
      assert.throws(() => fontrel.draw('亜', { box }), RangeError, box);
      assert.throws(() => fontrel.render('亜', { box }), RangeError, box);
    }
    assert.throws(() => fontrel.draw('亜', { box: '10x10', leading: 256 }), RangeError);
  });

  test('render with a mapping text for the built-in mapping', () => {
    open(['shnmk12.bdf']);
    const web = fontrel.render('　', { table: read('jis0208-sample.txt') });
    assertSameOutput({ ...web, bytes: web.bin },
                     cliOutput(['render', '--font', 'shnmk12.bdf', '--table', 'jis0208-sample.txt',
                                '--display', '128x64', '--at=0,0', '--layout', 'pages', '--scale',
                                '4', '--', '　'], 'p.bin'));
  });

  test('a panel the chip cannot have is refused, and the next one drawn', () => {
    open(['shnmk12.bdf']);
    assert.equal(fontrel.draw('亜', { width: 0, height: 64 }).ok, false);
    assert.equal(fontrel.draw('亜', { width: 128, height: 64 }).ok, true);
    assert.throws(() => fontrel.draw('亜', { width: 1.5 }), RangeError);
  });

  test('an e-paper panel of 250 x 122 in rows is render\'s, and refused in pages', () => {
    open(['shnmk12.bdf', 'shnm6x12r.bdf']);
    const options = ['--font', 'shnmk12.bdf', '--font', 'shnm6x12r.bdf', '--display', '250x122',
                     '--layout', 'rows', '--', '電子ペーパー 250x122'];
    const web = fontrel.render('電子ペーパー 250x122', { display: '250x122', layout: 'rows' });
    assertSameOutput({ ...web, bytes: web.bin }, cliOutput(['render', ...options], 'p.bin'));
    assert.equal(web.bin.length, 32 * 122);
    const pages = fontrel.render('x', { display: '250x122', layout: 'pages' });
    assert.equal(pages.ok, false);
    assert.deepEqual(pages.notices.map((notice) => notice.id), ['panel-pages-height']);
  });
});

describe('what is no BDF font', () => {
  let gzip;
  before(() => {
    gzip = zlib.gzipSync(fs.readFileSync(path.join(folder, 'shnm6x12r.bdf')));
    fs.writeFileSync(path.join(folder, 'shnm6x12r.bdf.gz'), gzip);
    fs.writeFileSync(path.join(folder, 'empty.bdf'), '');
    fs.writeFileSync(path.join(folder, 'notes.txt'), 'A shopping list, not a font.\n');
  });
  for (const name of ['shnmk12.pcf', 'shnm6x12r.bdf.gz']) {
    test(`${name} is read as its BDF, as the CLI reads it`, () => {
      const web = open([name]);
      assert.equal(web.ok, true);
      assert.deepEqual(web.messages, []);
      assert.equal(fontrel.info(0).json, cli(['info', '--json', name]).stdout.toString());
    });
  }
  for (const name of ['empty.bdf', 'notes.txt']) {
    test(`${name} is refused with the CLI's message and the next font opens`, () => {
      const web = open([name]);
      assert.equal(web.ok, false);
      assert.deepEqual(web.messages, cli(['info', name]).messages);
      assert.ok(web.messages.length > 0);
      assert.ok(open(['shnm6x12r.bdf']).ok);
      assert.equal(fontrel.draw('A').ok, true);
    });
  }

  test('fonts of two heights are refused as render refuses them', () => {
    const web = open(['shnmk12.bdf', 'shnm8x16r.bdf']);
    assert.equal(web.ok, false);
    const expected = cli(['render', '--font', 'shnmk12.bdf', '--font', 'shnm8x16r.bdf', 'x', '-']);
    assert.deepEqual(web.messages, expected.messages);
  });

  test('--codes name on a font named otherwise is refused with its advice', () => {
    const web = open(['b12.bdf'], 'name');
    assert.equal(web.ok, false);
    assert.deepEqual(web.messages, cli(['info', '--codes', 'name', 'b12.bdf']).messages);
  });
});

describe('outline fonts', () => {
  const kDotGothic = '/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf';
  const kNotoCollection = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc';
  before(() => {
    for (const file of [kDotGothic, kNotoCollection]) {
      fs.symlinkSync(file, path.join(folder, path.basename(file)));
    }
  });
  const cases = [
    ['DotGothic16-Regular.ttf', { size: 16 }, ['--size', '16']],
    ['shnmk12-bitmaps.ttf', {}, []],
    ['NotoSansCJK-Regular.ttc', { size: 12, face: 1 }, ['--size', '12', '--face', '1']],
  ];
  for (const [name, choice, flags] of cases) {
    test(`${name} ${flags.join(' ')} is render's and info's`, () => {
      const web = fontrel.openFonts([read(name)], choice);
      assert.equal(web.ok, true);
      const text = '日本語のテキスト ABC';
      const options = ['--font', name, ...flags, '--display', '160x32', '--', text];
      const drawn = fontrel.render(text, { display: '160x32' });
      assertSameOutput({ ...drawn, bytes: drawn.bin }, cliOutput(['render', ...options], 'p.bin'));
      assert.equal(fontrel.info(0).json, cli(['info', '--json', ...flags, name]).stdout.toString());
    });
  }

  test('a collection without a face is refused with its faces, as the CLI refuses it', () => {
    const web = fontrel.openFonts([read('NotoSansCJK-Regular.ttc')], { size: 12 });
    assert.equal(web.ok, false);
    assert.deepEqual(web.messages, cli(['render', '--font', 'NotoSansCJK-Regular.ttc', '--size', '12',
                                        'x', '-']).messages);
  });

  test('a size the CLI would refuse is refused', () => {
    for (const size of [7, 25, 1.5, '12']) {
      assert.throws(() => fontrel.openFonts([read('shnmk12.bdf')], { size }), RangeError);
    }
    assert.throws(() => fontrel.openFonts([read('shnmk12.bdf')], { face: -2 }), RangeError);
  });

  test('the same font at another size is read again', () => {
    const font = read('DotGothic16-Regular.ttf');
    assert.equal(fontrel.openFonts([font], { size: 16 }).ok, true);
    assert.equal(fontrel.openFonts([font], { size: 12 }).ok, true);
    const drawn = fontrel.render('亜あ', { display: '32x16' });
    assertSameOutput({ ...drawn, bytes: drawn.bin },
                     cliOutput(['render', '--font', 'DotGothic16-Regular.ttf', '--size', '12',
                                '--display', '32x16', '--', '亜あ'], 'p.bin'));
  });
});

describe('the README', () => {
  test('its example of the API runs as written', async () => {
    const readme = fs.readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
    const section = readme.slice(readme.indexOf('### The JavaScript API'));
    const example = section.slice(section.indexOf('```js\n') + 6, section.indexOf('```\n', 6));
    const script = path.join(folder, 'readme-example.mjs');
    fs.writeFileSync(script, example.replace('./fontrel.mjs', webModule()));
    fs.rmSync(path.join(folder, 'jp_font.h'), { force: true });
    const { spawnSync } = await import('node:child_process');
    const run = spawnSync(process.execPath, [script], { cwd: folder });
    assert.equal(run.status, 0, run.stderr.toString());
    assert.match(fs.readFileSync(path.join(folder, 'jp_font.h'), 'utf8'), /jp_font_codes/);
  });
});
