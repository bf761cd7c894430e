// The browser's figures, measured in headless Chromium against the native fontrel-cli for the
// same work: the page's size, opening to ready, reading the Shinonome 12-dot font, a subset of a
// 100-character sketch, and re-drawing the 128 x 64 panel after a keystroke. Prints a Markdown
// table. Run by the web_figures target (bench/CMakeLists.txt), which sets the environment.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/browser.mjs';

const page = path.join(process.env.FONTREL_WEB_DIR, 'fontrel.html');
const cli = process.env.FONTREL_CLI;
const fonts = process.env.FONTREL_TEST_FONT_DIR;
const sketch = path.join(path.dirname(new URL(import.meta.url).pathname), 'sketch100.ino');
const kRuns = 7;

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

// The median wall time of a whole fontrel-cli run, in ms.
function cliTime(args) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fontrel-figures-'));
  const times = [];
  for (let i = 0; i < kRuns; ++i) {
    const start = process.hrtime.bigint();
    execFileSync(cli, args, { cwd: folder, stdio: ['ignore', 'ignore', 'ignore'] });
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  fs.rmSync(folder, { recursive: true, force: true });
  return median(times);
}

// The median time of the panel's drawing on the host (bench/PanelBench.cpp), in ms.
function nativeDrawTime() {
  const report = JSON.parse(execFileSync(process.env.FONTREL_PANEL_BENCH,
                                         ['--benchmark_format=json', '--benchmark_repetitions=5',
                                          '--benchmark_report_aggregates_only=true']));
  const found = report.benchmarks.find((run) => run.name.endsWith('_median'));
  return found.real_time / 1000;
}

const chromium = await launchBrowser();
const readyTimes = [];
for (let i = 0; i < kRuns; ++i) {
  const opened = await openPage(chromium.browser, page);
  readyTimes.push(await opened.page.evaluate(
    () => performance.getEntriesByName('fontrel-ready')[0].startTime));
  await opened.page.close();
}

const { page: tab } = await openPage(chromium.browser, page);
const read = (name) => fs.readFileSync(path.join(fonts, name)).toString('base64');
const inPage = await tab.evaluate(async (kanji, kana, sketchText, runs) => {
  const bytes = (base64) => Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
  const font = { name: 'shnmk12.bdf', bytes: bytes(kanji) };
  const half = { name: 'shnm6x12r.bdf', bytes: bytes(kana) };
  const time = (work) => {
    const start = performance.now();
    work();
    return performance.now() - start;
  };
  const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
  const reading = [];
  const subsets = [];
  for (let i = 0; i < runs; ++i) {
    // A copy each time: the same bytes given again are not read again.
    const copy = { ...font, bytes: font.bytes.slice() };
    reading.push(time(() => window.fontrel.openFonts([copy])));
    window.fontrel.openFonts([font, half]);
    subsets.push(time(() => window.fontrel.subset([{ name: 'sketch100.ino', bytes: sketchText }])));
  }
  return { read: median(reading), firstRead: reading[0], subset: median(subsets),
           firstSubset: subsets[0] };
}, read('shnmk12.bdf'), read('shnm6x12r.bdf'), fs.readFileSync(sketch, 'utf8'), kRuns);

// Keystrokes in the text field with both fonts chosen, as a person types a line.
await (await tab.$('#font-files')).uploadFile(path.join(fonts, 'shnmk12.bdf'),
                                               path.join(fonts, 'shnm6x12r.bdf'));
await tab.waitForFunction(() => document.querySelectorAll('#font-list li').length === 2);
// Then the drawing alone, the work PanelBench measures on the host. Means over many, as the
// browser's clock ticks in tenths of a millisecond.
const { keystroke, draw } = await tab.evaluate(() => {
  const field = document.getElementById('text');
  const line = '温度 23.5℃ 湿度 41% 気圧';
  const typed = line.repeat(4);
  let start = performance.now();
  for (const letter of typed) {
    field.value += letter;
    field.dispatchEvent(new Event('input'));
  }
  const keystrokes = (performance.now() - start) / typed.length;
  start = performance.now();
  for (let i = 0; i < 200; ++i) {
    window.fontrel.draw(line);
  }
  return { keystroke: keystrokes, draw: (performance.now() - start) / 200 };
});
// A large font added as a person adds it, to a page without fonts: from choosing the file to the
// font in the list, against fontrel-cli info on the same file.
const { page: empty } = await openPage(chromium.browser, page);
const adding = [];
for (let i = 0; i < 3; ++i) {
  const start = process.hrtime.bigint();
  await (await empty.$('#font-files')).uploadFile(path.join(fonts, 'b24.bdf'));
  await empty.waitForFunction(() => document.querySelectorAll('#font-list li').length === 1);
  adding.push(Number(process.hrtime.bigint() - start) / 1e6);
  await empty.$eval('#font-list li button:last-of-type', (remove) => remove.click());
  await empty.waitForFunction(() => document.querySelectorAll('#font-list li').length === 0);
}
await chromium.close();

const native = {
  start: cliTime(['--version']),
  read: cliTime(['info', path.join(fonts, 'shnmk12.bdf')]),
  readLarge: cliTime(['info', path.join(fonts, 'b24.bdf')]),
  subset: cliTime(['subset', '--font', path.join(fonts, 'shnmk12.bdf'), '--font',
                   path.join(fonts, 'shnm6x12r.bdf'), sketch, 'jp_font.h']),
  draw: nativeDrawTime(),
};
const ms = (value) => (value < 1 ? `${(value * 1000).toFixed(0)} µs`
                                  : `${value.toFixed(value < 10 ? 1 : 0)} ms`);
const ratio = (web, host) => `${(web / host).toFixed(1)}×`;
const rows = [
  ['size of fontrel.html', `${(fs.statSync(page).size / 1e6).toFixed(2)} MB`, '', ''],
  ['opening to ready', ms(median(readyTimes)), `${ms(native.start)} (--version)`,
   ratio(median(readyTimes), native.start)],
  ['reading Shinonome 12 (1 MB)', `${ms(inPage.read)} (the first: ${ms(inPage.firstRead)})`, `${ms(native.read)} (info)`, ratio(inPage.read, native.read)],
  ['adding efont b24 (a 7.8 MB BDF), chosen to listed', ms(median(adding)),
   `${ms(native.readLarge)} (info)`, ratio(median(adding), native.readLarge)],
  ['subset of a 100-character sketch', `${ms(inPage.subset)} (the first: ${ms(inPage.firstSubset)})`, ms(native.subset), ratio(inPage.subset, native.subset)],
  ['re-drawing the 128×64 panel after a keystroke', ms(keystroke), `${ms(native.draw)} (PanelBench)`,
   ratio(keystroke, native.draw)],
  ['of which the drawing (draw)', ms(draw), ms(native.draw), ratio(draw, native.draw)],
];
console.log('| | page (headless Chromium) | native fontrel-cli | ratio |');
console.log('| --- | --- | --- | --- |');
for (const row of rows) {
  console.log(`| ${row.join(' | ')} |`);
}
