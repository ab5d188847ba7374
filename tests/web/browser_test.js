// The web page in headless Chromium as a phone held across, with touch: the page loads, the menu
// appears, a tap on "Играть" starts the run, a held finger steers and a tap jumps, the player plays
// on until prefs.json is written, and after a pause a reload keeps it. Prints "N passed, N failed"; exits 1 when a step fails.
// usage: node browser_test.js URL   (CHROMIUM names the browser; else chromium on PATH)
const { chromium } = require('playwright-core');
const { execSync } = require('child_process');

const url = process.argv[2];
const browserPath = process.env.CHROMIUM || execSync('command -v chromium').toString().trim();
// Off: Chromium's own calls home, which a closed network refuses over and over.
const quiet = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const results = [];
const step = (name, ok, detail) => {
  results.push(ok);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
};

(async () => {
  const browser = await chromium.launch({ executablePath: browserPath, headless: true,
    args: process.getuid?.() === 0 ? [...quiet, '--no-sandbox'] : quiet });
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true,
    isMobile: true, deviceScaleFactor: 2 });
  const page = await context.newPage();
  let entries = [];
  const problems = [];
  page.on('console', (m) => {
    const text = m.text();
    if (text.startsWith('trace ')) { try { entries.push(JSON.parse(text.slice(6))); } catch (e) {} }
    else if (/^(error|critical):/.test(text)) problems.push(text);
  });
  page.on('pageerror', (e) => problems.push(e.message));
  const until = async (pred, ms) => {
    for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50)) {
      const value = await pred();
      if (value) return value;
    }
    return null;
  };
  const last = () => entries[entries.length - 1];
  const onScreen = (...names) => until(async () => last() && names.includes(last().screen), 30000);
  const cdp = await context.newCDPSession(page);
  const touch = async (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  const hold = async (x, y, ms) => { await touch('touchStart', x, y); await page.waitForTimeout(ms); await touch('touchEnd'); };

  const start = Date.now();
  await page.goto(url);
  if (!step('the menu appears', await onScreen('menu'), `after ${Date.now() - start} ms`)) throw new Error('no menu');
  const play = await until(() => page.evaluate(() => window.vorn.rect('PlayButton')), 10000);
  if (!step('window.vorn.rect finds PlayButton', play)) throw new Error('no PlayButton');
  await page.touchscreen.tap(play.x + play.w / 2, play.y + play.h / 2);
  step('a tap on "Играть" starts the run', await onScreen('intro', 'gameplay'));
  step('the run reaches the road', await until(async () => last().screen === 'gameplay' && last().hero, 30000));

  // The hand zones: one side steers while held above the hero, the other jumps on a tap.
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  const at = (fx, fy) => [box.x + fx * box.w, box.y + fy * box.h];
  // The first run's tutorial takes taps of its own between its steps, so each is tried a few times.
  let steered = false, jumped = false, steerSide = null;
  for (let attempt = 0; attempt < 6 && !steered; attempt++) {
    for (const side of [0.15, 0.85]) {
      const before = last().hero.Vertical;
      await hold(...at(side, 0.1), 600);
      if (Math.abs(last().hero.Vertical - before) > 1e-3) { steered = true; steerSide = side; break; }
    }
  }
  for (let attempt = 0; attempt < 4 && !jumped; attempt++) {
    entries = [];
    const [jx, jy] = at(steerSide === null ? 0.85 : 1 - steerSide, 0.5);
    await page.touchscreen.tap(jx, jy);
    jumped = !!await until(async () => entries.some((e) => e.hero && e.hero.isTrick), 1500);
  }
  step('a held finger steers the hero', steered);
  step('a tap on the other side jumps', jumped);

  // A new player's first write comes with the tutorial's end (the distance, and so the best score,
  // stands still until then): taps go on until it is there.
  const prefs = () => page.evaluate(() => window.vorn.file('prefs.json'));
  const playedOn = Date.now();
  const written = await until(async () => {
    await page.touchscreen.tap(...at(0.5, 0.5));
    return prefs();
  }, 90000);
  step('prefs.json is in the data folder', written, `after ${Date.now() - playedOn} ms more of play`);
  // Paused, the score stands and the values are written, so nothing changes before the reload.
  // Tried a few times, as above: a tap just as the tutorial closes can miss the button.
  let paused = false;
  for (let attempt = 0; attempt < 4 && !paused; attempt++) {
    const pause = await until(() => page.evaluate(() => window.vorn.rect('PauseButton')), 5000);
    if (pause) await page.touchscreen.tap(pause.x + pause.w / 2, pause.y + pause.h / 2);
    paused = !!await until(async () => last().screen === 'pause', 1500);
  }
  step('the pause button pauses the run', paused, `screen ${last().screen}`);
  await page.waitForTimeout(500);
  const before = await prefs();
  entries = [];
  await page.reload();
  await onScreen('menu');
  const after = await page.evaluate(() => window.vorn.file('prefs.json'));
  step('a reload keeps prefs.json', before && after === before, after === before ? '' : `${after}`.slice(0, 80));
  step('no errors in the console', problems.length === 0, problems.slice(0, 3).join(' | '));
  await browser.close();
})().catch((e) => step('the browser run', false, e.message.split('\n')[0])).finally(() => {
  const failed = results.filter((ok) => !ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
});
