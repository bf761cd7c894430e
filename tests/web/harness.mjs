// What the web tests share: where the module, the page, the fonts and fontrel-cli are (from the
// environment CTest gives them), a folder of the inputs under the names both are given, and
// fontrel-cli run in it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

function setting(name) {
  const value = process.env[name];
  if (!value) {
    throw new Error(`${name} is not set (the tests run from CTest)`);
  }
  return value;
}

export const webModule = () => path.join(setting('FONTREL_WEB_DIR'), 'fontrel.mjs');
export const webPage = () => path.join(setting('FONTREL_WEB_DIR'), 'fontrel.html');

// A new folder holding the test fonts (BDF and PCF) and the CLI tests' text files.
export function inputFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fontrel-web-'));
  for (const from of [setting('FONTREL_TEST_FONT_DIR'), setting('FONTREL_TEST_DATA_DIR')]) {
    for (const name of fs.readdirSync(from)) {
      fs.symlinkSync(path.join(from, name), path.join(folder, name));
    }
  }
  return folder;
}

// The lines of standard error, as the module gives messages.
export function messageLines(text) {
  return text === '' ? [] : text.replace(/\n$/, '').split('\n');
}

// fontrel-cli run in folder: its exit status, standard output and messages.
export function cliInFolder(folder) {
  return (args) => {
    const run = spawnSync(setting('FONTREL_CLI'), args, { cwd: folder, maxBuffer: 1 << 26 });
    return { status: run.status, stdout: run.stdout, messages: messageLines(run.stderr.toString()) };
  };
}
