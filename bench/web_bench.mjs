// The web application's figures in Debian's chromium, each the median of several runs: the time
// from navigation to the main screen (the 1.5 s splash included), the time from the touch on
// Solve to the page loaded in the result view (a different entry each time), the tab's memory
// (the JavaScript heap in use and the module's memory), and the module's size as served, plain
// and gzip-compressed. Run by hand after the web build, with puppeteer-core from tests/web:
//   node bench/web_bench.mjs [build/web/src/web/site]
import { createRequire } from 'node:module';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(repo, 'tests/web/package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));
const { serveSite } = await import(join(repo, 'tests/web/site_server.mjs'));

const site = resolve(process.argv[2] ?? join(repo, 'build/web/src/web/site'));
const starts = 5;
const solves = 30;
const named = (name) => `[data-name="${name}"]`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const wasm = readFileSync(join(site, 'zetra.wasm'));
const profile = mkdtempSync(join(tmpdir(), 'zetra-bench-'));
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                         userDataDir: profile, args });
const server = await serveSite(site);
try {
  const startTimes = [];
  let page = null;
  for (let run = 0; run < starts; ++run) {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
    const started = Date.now();
    await page.goto(server.url);
    await page.waitForFunction((solve, splash) =>
      document.querySelector(solve) && !document.querySelector(splash),
    { polling: 'mutation' }, named('btn_solve2'), named('splash_square'));
    startTimes.push(Date.now() - started);
    if (run < starts - 1) await context.close();
  }

  const solveTimes = [];
  for (let run = 0; run < solves; ++run) {
    // A new c each time, typed as a user types it, so that every solve loads a new page.
    await page.focus(named('ma_textFields_2_0'));
    await page.$eval(named('ma_textFields_2_0'), (el) => el.select());
    await page.keyboard.type(String(run + 1));
    await new Promise((settled) => setTimeout(settled, 150));  // the empty page has loaded
    // The time runs from the touch to the next load of the view after it.
    const timing = page.evaluate((solve, view) => new Promise((done) => {
      let tapped = null;
      document.querySelector(solve).addEventListener('pointerdown', () => {
        tapped = performance.now();
      }, { once: true });
      const frame = document.querySelector(view);
      const loaded = () => {
        if (tapped === null) return;
        frame.removeEventListener('load', loaded);
        done(performance.now() - tapped);
      };
      frame.addEventListener('load', loaded);
    }), named('btn_solve2'), named('result_webview'));
    await page.tap(named('btn_solve2'));
    solveTimes.push(await timing);
  }

  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const { metrics } = await session.send('Performance.getMetrics');
  const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const memory = await page.evaluate(() => window.zetraMemoryBytes());
  console.log(`module: ${wasm.length} bytes, ${gzipSync(wasm, { level: 9 }).length} gzip-compressed`);
  console.log(`navigation to main screen: median ${median(startTimes)} ms of ${starts} ` +
              `(min ${Math.min(...startTimes)}, max ${Math.max(...startTimes)})`);
  console.log(`tap on Solve to page shown: median ${median(solveTimes).toFixed(1)} ms of ${solves} ` +
              `(min ${Math.min(...solveTimes).toFixed(1)}, max ${Math.max(...solveTimes).toFixed(1)})`);
  console.log(`memory: JS heap used ${(heap / 1024).toFixed(0)} KiB, ` +
              `module memory ${(memory / 1024).toFixed(0)} KiB`);
} finally {
  await browser.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
