// Debian's Chromium, headless, driven by puppeteer-core: the page opened from file:// with the
// network off and every request outside the page itself refused and recorded, and downloads saved
// to a folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kChromium = '/usr/bin/chromium';
// As root and without a display: no sandbox, no GPU; nothing of the browser's own that calls home.
const kFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fontrel-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium, headless: true, args: [...kFlags, `--user-data-dir=${profile}`],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page offline; resolves once it says it is ready. requests: every URL asked for other
// than the page's own file. language: what the browser says its language is.
export async function openPage(browser, file, { language, downloads } = {}) {
  const page = await browser.newPage();
  const requests = [];
  const own = new URL(`file://${file}`).href;
  await page.setOfflineMode(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url() === own) {
      request.continue();
    } else {
      requests.push(request.url());
      request.abort();
    }
  });
  if (language) {
    await page.evaluateOnNewDocument((value) => {
      Object.defineProperty(navigator, 'language', { get: () => value });
    }, language);
  }
  if (downloads) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(own);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return { page, requests, errors };
}

// Waits for the download named name in folder, and gives its bytes (and removes it).
export async function downloaded(folder, name) {
  const file = path.join(folder, name);
  for (let waited = 0; waited < 10000; waited += 50) {
    if (fs.existsSync(file) && !fs.existsSync(`${file}.crdownload`)) {
      const bytes = fs.readFileSync(file);
      fs.rmSync(file);
      return bytes;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${name} was not downloaded`);
}
