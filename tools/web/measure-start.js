// One line a run: the bytes the page downloaded (each file's length as served) and
// the milliseconds from navigation to the first trace line of the menu; then the medians.
// usage: node measure-start.js URL RUNS   (tools/web/measure-start serves the page for it)
const { chromium } = require('playwright-core');
const { execSync } = require('child_process');

const [url, runs] = [process.argv[2], Number(process.argv[3] || 3)];
const browserPath = process.env.CHROMIUM || execSync('command -v chromium').toString().trim();
const quiet = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// Notes the page's own clock at the first menu frame, so the console's delivery is not counted.
function noteFirstMenu() {
  const log = console.log;
  console.log = function (text, ...rest) {
    if (window.vornMenuAt === undefined && typeof text === 'string' && text.startsWith('trace ') &&
        text.includes('"screen":"menu"')) window.vornMenuAt = performance.now();
    return log.call(this, text, ...rest);
  };
}

(async () => {
  const sizes = [], starts = [];
  for (let run = 1; run <= runs; run++) {
    const browser = await chromium.launch({ executablePath: browserPath, headless: true,
      args: process.getuid?.() === 0 ? [...quiet, '--no-sandbox'] : quiet });
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true,
      isMobile: true, deviceScaleFactor: 2 });
    const page = await context.newPage();
    await page.addInitScript(noteFirstMenu);
    const files = {};
    page.on('response', async (response) => {
      files[new URL(response.url()).pathname.slice(1)] =
        Number(await response.headerValue('content-length') || 0);
    });
    await page.goto(url);
    await page.waitForFunction(() => window.vornMenuAt !== undefined, null, { timeout: 60000 });
    const menuAt = await page.evaluate(() => window.vornMenuAt);
    await page.waitForTimeout(300);  // late files (the icon) finish
    await browser.close();
    const bytes = Object.values(files).reduce((a, b) => a + b, 0);
    const detail = Object.entries(files).map(([name, size]) => `${name}=${size}`).join(' ');
    console.log(`run ${run}: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB), first menu frame ` +
      `at ${menuAt.toFixed(0)} ms; ${detail}`);
    sizes.push(bytes);
    starts.push(menuAt);
  }
  console.log(`median of ${runs}: ${(median(sizes) / 1048576).toFixed(2)} MiB, first menu frame ` +
    `${median(starts).toFixed(0)} ms (range ${Math.min(...starts).toFixed(0)}-${Math.max(...starts).toFixed(0)} ms)`);
})().catch((e) => { console.log(`measuring failed: ${e.message.split('\n')[0]}`); process.exit(1); });
