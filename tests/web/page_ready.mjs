// Whether the page at the path given opens offline in headless Chromium and gets ready, asking
// for nothing and throwing nothing: the package's test of the page it installs. Exits 1 if not.
import { launchBrowser, openPage } from './browser.mjs';

const chromium = await launchBrowser();
try {
  const { requests, errors } = await openPage(chromium.browser, process.argv[2]);
  if (requests.length > 0 || errors.length > 0) {
    console.error(`requests: ${requests.join(' ')}; errors: ${errors.join(' ')}`);
    process.exitCode = 1;
  }
} finally {
  await chromium.close();
}
