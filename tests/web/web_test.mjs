// The web application in a real browser: Debian's chromium driven by puppeteer-core, with touch
// emulation at a phone's landscape and upright sizes and at a tablet's. It checks the start-up,
// the solve (the page in the result view byte for byte the page zetra-solve prints), the entry
// rules, the history, the settings and their survival of a reload, typing without a rebuild,
// the result view's menu (right click and long press, the clipboard, printing), and the start
// and the solve offline; it writes a screenshot of each size and the figures
// (module size, start-up and solve times, memory) to the build folder.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serveSite } from './site_server.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ZETRA_WEB_SITE ?? join(repo, 'build/web/src/web/site');
const output = process.env.ZETRA_WEB_OUTPUT ?? join(repo, 'build/web/browser-test');
const zetraSolve = process.env.ZETRA_SOLVE ??
  ['release', 'dev'].map((p) => join(repo, `build/${p}/src/cli/zetra-solve`)).find(existsSync);

const sizes = [
  { name: 'phone-landscape', width: 844, height: 390 },
  { name: 'phone-upright', width: 390, height: 844 },
  { name: 'tablet', width: 1024, height: 768 },
];
const splashMs = 1500;

// --- a small runner: named checks in order, one line each, and the closing count ---
const results = [];
async function check(name, body) {
  try {
    await body();
    results.push(true);
    console.log(`ok - ${name}`);
  } catch (fault) {
    results.push(false);
    console.log(`not ok - ${name}\n  ${String(fault?.stack ?? fault).split('\n').join('\n  ')}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}
function expectEqual(actual, expected, what) {
  if (actual !== expected) {
    throw new Error(`${what}: expected ${JSON.stringify(expected)?.slice(0, 300)}, ` +
                    `got ${JSON.stringify(actual)?.slice(0, 300)}`);
  }
}

// --- the application on a page ---
const named = (name) => `[data-name="${name}"]`;

// The screens show the section after the steps (graph, vertex and factored forms, Vieta's check).
function expectedPage(cells = [], signs = null) {
  const args = ['--extras', '--output', 'page', '--language', 'en'];
  if (signs) args.push('--signs', signs);
  // Standard input not a pipe: zetra-solve without cells would read a piped one as a batch.
  return execFileSync(zetraSolve, [...args, '--', ...cells], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
  }).replace(/\n$/, '');
}

async function shownPage(page) {
  return page.$eval(named('result_webview'), (view) => view.srcdoc);
}

async function waitForPage(page, expected, what) {
  try {
    await page.waitForFunction((selector, text) => document.querySelector(selector)?.srcdoc === text,
                               { timeout: 5000 }, named('result_webview'), expected);
  } catch {
    expectEqual(await shownPage(page), expected, what);
  }
}

async function waitForMainScreen(page) {
  await page.waitForFunction((solve, splash) =>
    document.querySelector(solve) && !document.querySelector(splash),
  { timeout: 15000 }, named('btn_solve2'), named('splash_square'));
}

// Every shown element lies inside the viewport: nothing of the screen is cut off.
async function expectWhole(page, width, height) {
  const outside = await page.evaluate((w, h) => [...document.querySelectorAll('#display .z')]
    .filter((el) => el.getClientRects().length > 0 && el.dataset.name !== 'm_RightsTxt')
    .map((el) => ({ name: el.dataset.name, box: el.getBoundingClientRect() }))
    .filter(({ box }) => box.left < -0.5 || box.top < -0.5 || box.right > w + 0.5 || box.bottom > h + 0.5)
    .map(({ name, box }) => `${name} ${Math.round(box.left)},${Math.round(box.top)},` +
                             `${Math.round(box.right)},${Math.round(box.bottom)}`), width, height);
  expectEqual(outside.join('; '), '', 'elements outside the viewport');
}

// Marks the elements shown now, so that a rebuild (which makes new ones) shows.
async function markScreen(page) {
  await page.evaluate(() => document.querySelectorAll('#display .z').forEach((el) => { el.zetraMark = 1; }));
}
// The main screen is built anew after markScreen (the result view stays: a rebuild keeps it).
async function waitForRebuild(page) {
  await page.waitForFunction((solve) => {
    const button = document.querySelector(solve);
    return button && !button.zetraMark;
  }, {}, named('btn_solve2'));
}
async function unmarkedCount(page) {
  return page.evaluate(() => [...document.querySelectorAll('#display .z')].filter((el) => !el.zetraMark).length);
}

async function tap(page, name) {
  await page.tap(named(name));
}

// Replaces a cell's text the way a user does: select it all, then type character by character.
async function retype(page, cell, text) {
  await page.focus(named(cell));
  await page.$eval(named(cell), (el) => el.select());
  await page.keyboard.type(text);
}

async function fieldValue(page, cell) {
  return page.$eval(named(cell), (el) => el.value);
}

async function newPage(context, size) {
  const page = await context.newPage();
  await page.setViewport({ width: size.width, height: size.height, hasTouch: true, isMobile: true });
  page.on('pageerror', (fault) => console.log(`page error: ${fault.message}`));
  return page;
}

// --- the run ---
async function main() {
  expect(zetraSolve, 'zetra-solve is not built (release or dev preset)');
  mkdirSync(output, { recursive: true });
  const figures = {
    wasm_bytes: readFileSync(join(site, 'zetra.wasm')).length,
    wasm_gzip_bytes: gzipSync(readFileSync(join(site, 'zetra.wasm')), { level: 9 }).length,
    sizes: {},
  };
  await check('the module as served is at most 400 KB gzip-compressed', async () => {
    expect(figures.wasm_gzip_bytes <= 400 * 1024, `${figures.wasm_gzip_bytes} bytes`);
  });
  const profile = mkdtempSync(join(tmpdir(), 'zetra-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // chromium's sandbox refuses root
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           userDataDir: profile, args });
  let server = await serveSite(site);
  const defaultPage = expectedPage();
  try {
    for (const size of sizes) {
      // The tablet's in the browser's own profile, where a page can be installed.
      const context = size.name === 'tablet' ? browser.defaultBrowserContext()
                                             : await browser.createBrowserContext();
      const page = await newPage(context, size);
      const measured = {};
      figures.sizes[size.name] = measured;

      await check(`${size.name}: the splash, then the whole main screen`, async () => {
        const started = Date.now();
        await page.goto(server.url);
        await page.waitForSelector(named('splash_square'), { timeout: 5000 });
        await waitForMainScreen(page);
        measured.navigation_to_main_screen_ms = Date.now() - started;
        expect(measured.navigation_to_main_screen_ms >= splashMs, 'the splash lasts 1.5 s');
        await expectWhole(page, size.width, size.height);
        await page.screenshot({ path: join(output, `${size.name}-main.png`) });
      });

      await check(`${size.name}: Solve shows the page of the default entry, as zetra-solve prints it`, async () => {
        // The time from the touch on Solve to the page loaded in the view, taken in the page.
        await page.evaluate((solve, view) => {
          window.zetraSolveTimes = {};
          document.querySelector(solve).addEventListener('pointerdown', () => {
            window.zetraSolveTimes.tapped = performance.now();
          }, { once: true });
          document.querySelector(view).addEventListener('load', () => {
            window.zetraSolveTimes.shown = performance.now();
          });
        }, named('btn_solve2'), named('result_webview'));
        await tap(page, 'btn_solve2');
        await waitForPage(page, defaultPage, 'the page in the result view');
        await page.waitForFunction(() => window.zetraSolveTimes.shown > window.zetraSolveTimes.tapped);
        measured.solve_to_page_shown_ms = await page.evaluate(
          () => Math.round((window.zetraSolveTimes.shown - window.zetraSolveTimes.tapped) * 10) / 10);
        await expectWhole(page, size.width, size.height);
        await page.screenshot({ path: join(output, `${size.name}-solved.png`) });
      });

      await check(`${size.name}: memory`, async () => {
        const session = await page.createCDPSession();
        await session.send('Performance.enable');
        const { metrics } = await session.send('Performance.getMetrics');
        measured.js_heap_used_bytes = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
        measured.wasm_memory_bytes = await page.evaluate(() => window.zetraMemoryBytes());
        await session.detach();
      });

      if (size.name !== 'phone-landscape') await resultMenu(page, context, size, server);
      if (size.name === 'phone-landscape') await interactions(page, size, server);
      if (size.name === 'tablet') {
        await extras(page, size);
        await installable(page, browser);
        server = await offline(page, context, size, server);
      }
      if (context !== browser.defaultBrowserContext()) await context.close();
    }
    await apple(browser, server);
  } finally {
    await browser.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  writeFileSync(join(output, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`figures: ${JSON.stringify(figures)}`);
  console.log(`screenshots: ${output}`);
}

async function interactions(page, size) {
  await check('typing follows the entry rules and never rebuilds the screen', async () => {
    expectEqual(await page.$eval(named('ma_textFields_0_0'), (el) => el.inputMode), 'decimal',
                'a decimal cell\'s keypad, with its minus sign');
    await markScreen(page);
    await retype(page, 'ma_textFields_2_0', '1,,5');
    expectEqual(await fieldValue(page, 'ma_textFields_2_0'), '1.5', '"1,,5" is normalised');
    await page.keyboard.type('a');
    expectEqual(await fieldValue(page, 'ma_textFields_2_0'), '1.5', 'a letter is not allowed');
    // Character by character, none lost, with the focus in the cell all along.
    await retype(page, 'ma_textFields_0_0', '-12.75');
    expectEqual(await fieldValue(page, 'ma_textFields_0_0'), '-12.75', 'every typed character');
    await retype(page, 'ma_textFields_1_0', '12345678');
    expectEqual(await fieldValue(page, 'ma_textFields_1_0'), '1234567', 'at most 7 characters');
    // An on-screen keyboard changes only the visual viewport; the page may still hear a resize.
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await retype(page, 'ma_textFields_1_0', '4');
    expectEqual(await unmarkedCount(page), 0, 'elements made anew (a rebuild)');
    expectEqual(await page.evaluate(() => document.activeElement?.dataset.name), 'ma_textFields_1_0',
                'the cell keeps the focus');
  });

  await check('Enter in a cell solves what the cells hold', async () => {
    await page.keyboard.press('Enter');
    await waitForPage(page, expectedPage(['-12.75', '4', '1.5'], '-+'), 'the page after Enter');
  });

  await check('turning the phone keeps what was typed and the solution shown', async () => {
    const solved = await shownPage(page);
    await retype(page, 'ma_textFields_1_0', '5');  // typed after the solve: the result empties
    await tap(page, 'btn_solve2');
    await page.waitForFunction((view, before) => document.querySelector(view).srcdoc !== before, {},
                               named('result_webview'), solved);
    const shown = await shownPage(page);
    await markScreen(page);
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    await waitForRebuild(page);
    await page.waitForFunction(() => !document.querySelector('[data-name="splash_square"]'));
    expectEqual(await fieldValue(page, 'ma_textFields_1_0'), '5', 'the typed cell');
    expectEqual(await shownPage(page), shown, 'the solution shown');
    await expectWhole(page, 390, 844);
    await markScreen(page);
    await page.setViewport({ width: size.width, height: size.height, hasTouch: true, isMobile: true });
    await waitForRebuild(page);
    await expectWhole(page, size.width, size.height);
    expectEqual(await shownPage(page), shown, 'the solution shown after turning back');
  });

  await check('fraction cells: digits-only keypads, and each cell keeps its own characters', async () => {
    await tap(page, 'btn_format2_1');
    await page.waitForSelector(named('ma_textFields_0_2'));
    const keyboards = await page.$$eval(['ma_textFields_0_0', 'ma_textFields_0_1'].map(named).join(','),
                                        (all) => all.map((el) => `${el.inputMode} ${el.pattern}`));
    expectEqual(keyboards.join(' | '), 'numeric  | numeric [0-9]*', 'whole part, numerator');
    await retype(page, 'ma_textFields_0_1', '-7.');
    expectEqual(await fieldValue(page, 'ma_textFields_0_1'), '7', 'a numerator takes digits only');
    await retype(page, 'ma_textFields_0_0', '-2');
    expectEqual(await fieldValue(page, 'ma_textFields_0_0'), '-2', 'a whole part takes "-"');
    await tap(page, 'btn_format2_2');
    await page.waitForSelector(named('ma_textFields_0_1'), { hidden: true });
    expectEqual(await fieldValue(page, 'ma_textFields_0_0'), '-12.75', 'the decimal entry is back');
  });

  await check('the history button shows the history page and goes back', async () => {
    const solved = await shownPage(page);
    await tap(page, 'btn_history');
    await page.waitForFunction((view, before) => document.querySelector(view).srcdoc !== before, {},
                               named('result_webview'), solved);
    const history = await shownPage(page);
    expect(history.includes('12.75'), 'the history holds the last solve');
    await tap(page, 'btn_history');
    await waitForPage(page, solved, 'back to the solution');
  });

  await check('the settings screen: language, form and theme, then OK', async () => {
    await tap(page, 'btn_info');
    await page.waitForSelector(named('btn_ok'));
    await expectWhole(page, size.width, size.height);
    await tap(page, 'btn_settings');
    await tap(page, 'btn_language');
    await page.waitForSelector('.z-popup:not([hidden]) .z-row');
    const rows = await page.$$('.z-popup:not([hidden]) .z-row');
    let german = null;
    for (const row of rows) {
      if ((await row.evaluate((el) => el.textContent)) === 'Deutsch') german = row;
    }
    expect(german, 'the language list offers Deutsch');
    await german.tap();
    await page.waitForFunction((list) => document.querySelector(list)?.textContent === 'Deutsch', {},
                               named('btn_language'));
    await tap(page, 'btn_format');
    await page.waitForSelector('.z-popup:not([hidden]) .z-row');
    await (await page.$$('.z-popup:not([hidden]) .z-row'))[1].tap();  // "ax2 + bx = 0"
    await tap(page, 'btncolor_3_0');
    await page.screenshot({ path: join(output, `${size.name}-settings.png`) });
    await tap(page, 'btn_ok');
    await waitForMainScreen(page);
    expect(!(await page.$(named('ma_textFields_2_0'))), 'form 2 has two rows');
    const stored = await page.evaluate(() => localStorage.getItem('zetra/zetra_dat.txt'));
    expectEqual(stored, 'btncolor_3_1;mg_language_3;mg_format_2;mg_format2_1;', 'the settings file');
  });

  await check('the settings are there after a reload', async () => {
    const settingsLabel = await page.$eval(named('btn_info_label'), (el) => el.textContent);
    await page.reload();
    await waitForMainScreen(page);
    expect(!(await page.$(named('ma_textFields_2_0'))), 'still form 2');
    expectEqual(await page.$eval(named('btn_info_label'), (el) => el.textContent), settingsLabel,
                'still in German');
  });

  await check('a mouse works as a touch does: Clear empties the cells', async () => {
    await page.click(named('btn_clear'));
    const cells = await page.$$eval('.z-field', (all) => all.map((el) => el.value));
    expectEqual(cells.join('|'), '|', 'the two cells of form 2');
  });

  await check('Escape closes an open list, and on the settings screen acts as OK', async () => {
    await tap(page, 'btn_info');
    await page.waitForSelector(named('btn_ok'));
    await tap(page, 'btn_settings');
    await tap(page, 'btn_language');
    await page.waitForSelector('.z-popup:not([hidden])');
    await page.keyboard.press('Escape');
    await page.waitForSelector('.z-popup:not([hidden])', { hidden: true });
    expect(await page.$(named('btn_ok')), 'still on the settings screen');
    await page.keyboard.press('Escape');
    await waitForMainScreen(page);
  });
}

// What zetra-solve prints for the default entry as the screens show it (with the section
// after the steps).
function expectedOutput(format) {
  return execFileSync(zetraSolve, ['--extras', '--output', format, '--language', 'en', '--'], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
  });
}

const menuLabels = ['Copy', 'Copy as LaTeX', 'Save as PDF…', 'Print…', 'Save as HTML…'];

async function openMenuLabels(page) {
  await page.waitForSelector('.z-menu:not([hidden])', { timeout: 5000 });
  return page.$$eval('.z-menu:not([hidden]) .z-menu-item', (items) => items.map((i) => i.textContent));
}

async function pickInMenu(page, label) {
  const index = menuLabels.indexOf(label);
  await page.tap(`.z-menu:not([hidden]) .z-menu-item:nth-child(${index + 1})`);
  await page.waitForSelector('.z-menu[hidden]', { timeout: 5000 });
}

// The result view's context menu on the solved default entry: a right click and a long press
// open it; Copy and Copy as LaTeX put what zetra-solve prints on the clipboard; Print… and Save
// as PDF… call the frame's print; Escape and a touch outside close it.
async function resultMenu(page, context, size, server) {
  await context.overridePermissions(new URL(server.url).origin,
                                    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const view = await page.$(named('result_webview'));
  const box = await view.boundingBox();
  const inside = { x: box.x + box.width / 2, y: box.y + Math.min(60, box.height / 2) };
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());

  await check(`${size.name}: a right click on the result view opens its menu; Copy copies the text`, async () => {
    await page.bringToFront();
    await page.mouse.click(inside.x, inside.y, { button: 'right' });
    expectEqual((await openMenuLabels(page)).join(' | '), menuLabels.join(' | '), 'the menu');
    await page.screenshot({ path: join(output, `${size.name}-result-menu.png`) });
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await pickInMenu(page, 'Copy');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '', { timeout: 5000 });
    expectEqual(await clipboard(), expectedOutput('text'), 'the clipboard after Copy');
    // The page's HTML beside the text, its style sheet written into the elements.
    const html = await page.evaluate(async () => {
      const item = (await navigator.clipboard.read()).find((i) => i.types.includes('text/html'));
      return item ? (await item.getType('text/html')).text() : '';
    });
    expect(html.includes('<div class="fraction" style="'), 'the HTML copied with the text');
  });

  await check(`${size.name}: a long press opens the menu; Copy as LaTeX copies the LaTeX`, async () => {
    await page.touchscreen.touchStart(inside.x, inside.y);
    await new Promise((done) => setTimeout(done, 800));
    await page.touchscreen.touchEnd();
    expectEqual((await openMenuLabels(page)).length, menuLabels.length, 'items in the menu');
    await page.screenshot({ path: join(output, `${size.name}-result-menu-long-press.png`) });
    await pickInMenu(page, 'Copy as LaTeX');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()).startsWith('\\begin'),
                               { timeout: 5000 });
    expectEqual(await clipboard(), expectedOutput('latex'), 'the clipboard after Copy as LaTeX');
  });

  await check(`${size.name}: Print… and Save as PDF… print the frame; Escape and a touch outside close the menu`, async () => {
    // The frame keeps its origin, so this page can stand in for the browser's print dialog.
    await page.evaluate((selector) => {
      window.zetraPrints = 0;
      document.querySelector(selector).contentWindow.print = () => { window.zetraPrints += 1; };
    }, named('result_webview'));
    for (const label of ['Print…', 'Save as PDF…']) {
      await page.mouse.click(inside.x, inside.y, { button: 'right' });
      await openMenuLabels(page);
      await pickInMenu(page, label);
    }
    expectEqual(await page.evaluate(() => window.zetraPrints), 2, 'calls of the frame\'s print');
    await page.mouse.click(inside.x, inside.y, { button: 'right' });
    await openMenuLabels(page);
    await page.keyboard.press('Escape');
    await page.waitForSelector('.z-menu[hidden]', { timeout: 5000 });
    expect(await page.$(named('btn_solve2')), 'Escape closes the menu and stays on the main screen');
    await page.mouse.click(inside.x, inside.y, { button: 'right' });
    await openMenuLabels(page);
    await page.mouse.click(box.x + 5, box.y + 5);  // the view, left of the menu
    await page.waitForSelector('.z-menu[hidden]', { timeout: 5000 });
  });

  await check(`${size.name}: Save as HTML… downloads the page shown, named after the equation`, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'zetra-download-'));
    // The downloads go to the folder while the session that asked for it lasts.
    const session = await page.browser().target().createCDPSession();
    try {
      await session.send('Browser.setDownloadBehavior', {
        behavior: 'allow', downloadPath: folder,
        ...(context.id ? { browserContextId: context.id } : {}),
      });
      await page.mouse.click(inside.x, inside.y, { button: 'right' });
      await openMenuLabels(page);
      await pickInMenu(page, 'Save as HTML…');
      const name = '−2.5x² − 10x + 5.2 = 0.html';
      const started = Date.now();
      while (!readdirSync(folder).includes(name) && Date.now() - started < 5000) {
        await new Promise((done) => setTimeout(done, 100));
      }
      expectEqual(readdirSync(folder).join(' | '), name, 'the files downloaded');
      expectEqual(readFileSync(join(folder, name), 'utf8'), await shownPage(page), 'the file');
    } finally {
      await session.detach();
      rmSync(folder, { recursive: true, force: true });
    }
  });
}

// The section after the steps for real irrational roots and for complex roots, scrolled into
// sight in the result view (a sandboxed frame, which the test reaches through the browser).
async function extras(page, size) {
  const cases = [
    ['irrational', ['-2.5', '10', '5.2']],  // -2.5x² - 10x + 5.2 = 0: x = -2 -+ 2√38/5
    ['complex', ['1', '-2', '5']],          // x² + 2x + 5 = 0: x = -1 -+ 2i
  ];
  for (const [name, cells] of cases) {
    await check(`${size.name}: the section after the steps, ${name} roots`, async () => {
      for (const [row, text] of cells.entries()) await retype(page, `ma_textFields_${row}_0`, text);
      await tap(page, 'btn_solve2');
      const expected = expectedPage(cells, '-+');
      expect(expected.includes('<svg '), 'the page holds the graph');
      await waitForPage(page, expected, 'the page with the section');
      const frame = page.frames().find((f) => f.parentFrame() === page.mainFrame());
      expect(frame, 'the result view\'s frame');
      await frame.evaluate(() => document.querySelector('.extras').scrollIntoView());
      await frame.waitForFunction(() => window.scrollY > 0, { timeout: 5000 });
      await new Promise((done) => setTimeout(done, 300));
      await page.screenshot({ path: join(output, `${size.name}-extras-${name}.png`) });
    });
  }
}

async function installable(page, browser) {
  await check('installable: the manifest with its name and icons, no installability errors', async () => {
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    expectEqual(installabilityErrors.map((e) => e.errorId).join(', '), '', 'installability errors');
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      const sizes = [];
      for (const icon of manifest.icons.filter((i) => i.type === 'image/png')) {
        const image = new Image();
        image.src = icon.src;
        await image.decode();
        sizes.push(`${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`);
      }
      return `${manifest.name} ${manifest.orientation} ${sizes.join(' ')}`;
    });
    expectEqual(icons, 'Zetra landscape 192x192=192x192 512x512=512x512', 'the manifest');
  });

  await check('the help button opens its address in a new tab', async () => {
    await tap(page, 'btn_info');
    await page.waitForSelector(named('btn_ok'));
    await tap(page, 'btn_about');
    await page.screenshot({ path: join(output, 'tablet-about.png') });
    const opened = browser.waitForTarget((t) => t.url().startsWith('https://support.zetra.example/'),
                                         { timeout: 5000 });
    await tap(page, 'm_HelpBtn');
    const tab = await opened;
    await (await tab.page())?.close();
    await tap(page, 'btn_ok');
    await waitForMainScreen(page);
  });
}

async function apple(browser, server) {
  await check('an iPhone: the page of a phone, and the full keyboard where a cell takes "-"', async () => {
    const context = await browser.createBrowserContext();
    const page = await newPage(context, sizes[1]);
    await page.setUserAgent('Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) ' +
                            'AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1');
    await page.goto(server.url);
    await waitForMainScreen(page);
    expectEqual(await page.$eval(named('ma_textFields_0_0'), (el) => el.inputMode), 'text',
                'a decimal cell on an iPhone');
    await tap(page, 'btn_solve2');
    await page.waitForFunction((view) => document.querySelector(view).srcdoc.includes('x<sub>1</sub>'),
                               {}, named('result_webview'));
    // Device class 0: the page's base size is 48 pixels, not the 14 of zetra-solve's page (device
    // class 3); every "14px" of that page is the base size.
    expectEqual(await shownPage(page), defaultPageOf().replaceAll('14px', '48px'), 'the phone page');
    await context.close();
  });
}

async function offline(page, context, size, server) {
  await check('offline: once the service worker is active, a reload starts and solves', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await server.close();  // and nothing answers at all
    await page.reload();
    await waitForMainScreen(page);
    await tap(page, 'btn_solve2');
    await waitForPage(page, defaultPageOf(), 'the page solved offline');
    await page.screenshot({ path: join(output, `${size.name}-offline.png`) });
  });
  return serveSite(site);
}

function defaultPageOf() {
  return expectedPage();
}

await main().catch((fault) => {
  results.push(false);
  console.log(`not ok - the run\n  ${fault?.stack ?? fault}`);
});
const passed = results.filter(Boolean).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exitCode = passed === results.length ? 0 : 1;
