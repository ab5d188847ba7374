// Plays one run of the served page in headless Chromium as a phone held across, with touch, to
// its end; saves screenshots of the menu, the run and the result. Prints one line; exits 1 when
// the run did not end.
// usage: node play-through.js URL SCREENSHOT_DIR   (tools/web/play-through runs it with a server)
const { chromium } = require('playwright-core');
const { execSync } = require('child_process');

const [url, shots] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM || execSync('command -v chromium').toString().trim();
const quiet = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  // The local server's certificate is the session's own; only loopback is visited.
  '--ignore-certificate-errors'];
const say = (ok, text) => { console.log(text); process.exit(ok ? 0 : 1); };

(async () => {
  const browser = await chromium.launch({ executablePath: browserPath, headless: true,
    args: process.getuid?.() === 0 ? [...quiet, '--no-sandbox'] : quiet });
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true,
    isMobile: true, deviceScaleFactor: 2, ignoreHTTPSErrors: true });
  const page = await context.newPage();
  let last = null;
  const logs = [];
  page.on('console', (m) => {
    const text = m.text();
    if (text.startsWith('trace ')) { last = JSON.parse(text.slice(6)); logs.push(...last.log); }
  });
  const until = async (pred, ms) => {
    for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(100)) if (await pred()) return true;
    return false;
  };
  await page.goto(url);
  let play = null;
  if (!await until(async () => (play = await page.evaluate(() => window.vorn.rect('PlayButton'))), 30000)) say(false, 'no menu');
  await page.screenshot({ path: `${shots}/web-menu.png` });
  await page.touchscreen.tap(play.x + play.w / 2, play.y + play.h / 2);
  if (!await until(async () => last && last.screen === 'gameplay', 30000)) say(false, 'the run did not start');
  // The player taps through the tutorial and jumps now and then, and never chases the van down:
  // the run ends when it gets away or the hero is caught out.
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  let shot = false;
  const ended = await until(async () => {
    if (!shot && last.hero && last.hero.DistanceProgress > 0) { await page.screenshot({ path: `${shots}/web-run.png` }); shot = true; }
    await page.touchscreen.tap(box.x + box.w * 0.5, box.y + box.h * 0.5);
    return /^result/.test(last.screen);
  }, 240000);
  if (!ended) say(false, `the run did not end (screen ${last.screen})`);
  // Time for the result's request; the caller reads the server's log for its arrival.
  await page.waitForTimeout(5000);
  await page.screenshot({ path: `${shots}/web-result.png` });
  await browser.close();
  say(true, `the run ended on the ${last.screen} screen with ${last.score} points`);
})().catch((e) => say(false, `browser run failed: ${e.message.split('\n')[0]}`));
