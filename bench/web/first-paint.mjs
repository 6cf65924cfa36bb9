// Page benchmark (not a test): serves the program's page and the anchor's
// (bench/web/anchor.cpp, a bare Qt window with as many widgets) from
// 127.0.0.1 as two kinds of static server do, one that compresses text as
// it sends it and one that compresses nothing, and opens each page from
// each server in headless Chromium, alternating, each as a first visit (a
// fresh browser context, its cache empty): the time from navigation to the
// first painted window and the bytes sent, on the loopback and over an
// emulated 10 Mbit/s link. Then, in the program's page, the time from a
// click on Calculate to its results painted. Prints medians, the
// program/anchor ratios and whether each limit is met.
//
//   node bench/web/first-paint.mjs [--program DIR|PAGE] [--anchor DIR|PAGE]
//        [--npm DIR] [--runs N] [--slow-runs N] [--clicks N]
//        [--chromium PATH] [--screenshots DIR] [--strict]
//
// A folder stands for its index.html, or else its one .html page; the
// defaults are the web preset's gathered page, build/web/page, and
// build/web/bench/web, and --npm is the folder `npm ci` installed
// puppeteer-core into. --screenshots keeps each page as its first measured
// visit from each server painted it (program-plain.png,
// anchor-compressing.png, ...), to see what was measured. With --strict the
// exit status is 1 when a limit is missed; it is 2 when a page could not be
// measured.
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { ChromiumArgs } from '../../tests/platform/web/engines.js';
import { mediaTypeOf } from '../../tests/platform/web/static-server.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// What the page must reach, program against anchor.
const Limits = {
  paintRatio: 1.1,
  bytesRatio: 1.15,
  bytesMax: 4e6,
  slowPaintMs: 5000,
  // One frame at 60 Hz, from a click on Calculate to its results painted.
  calculateMs: 16,
};
// The slow link: 10 Mbit/s both ways, 20 ms each way.
const SlowLink = {
  download: 10e6 / 8,
  upload: 10e6 / 8,
  latency: 20,
};
// zlib's default level, which Apache's mod_deflate and most servers that
// compress on the fly use.
const GzipLevel = 6;
// The two kinds of server. One that compresses does so for text and the
// program, not for what is packed already (pictures, faces, gzip files).
const Servers = {
  compressing: { compress: true, what: `compresses text and .wasm (gzip level ${GzipLevel})` },
  plain: { compress: false, what: 'compresses nothing (python3 -m http.server, nginx by default)' },
};
const Compressible = /^(text\/|application\/(wasm|json|manifest\+json|javascript)|image\/svg)/;
const LeastRuns = 5;
const Viewport = { width: 1280, height: 800 };
// Longest wait for one page's window, and for its network to fall quiet.
const PaintTimeoutMs = { fast: 30_000, slow: 60_000 };
const QuietMs = 500;
// A display's frame at 60 Hz.
const FrameMs = 1000 / 60;

const { values: options } = parseArgs({
  options: {
    program: { type: 'string', default: join(root, 'build/web/page') },
    anchor: { type: 'string', default: join(root, 'build/web/bench/web') },
    npm: { type: 'string', default: join(root, 'build/web/bench/web/npm') },
    runs: { type: 'string', default: '11' },
    'slow-runs': { type: 'string', default: '5' },
    clicks: { type: 'string', default: '21' },
    chromium: { type: 'string', default: '/usr/bin/chromium' },
    screenshots: { type: 'string' },
    strict: { type: 'boolean', default: false },
  },
});
const runs = Number(options.runs);
const slowRuns = Number(options['slow-runs']);
const clicks = Number(options.clicks);
if (!(runs >= LeastRuns && slowRuns >= 1 && clicks >= LeastRuns)) {
  console.error(`first-paint: at least ${LeastRuns} runs and clicks and 1 slow run, for a median worth the name`);
  process.exit(2);
}
const puppeteer = createRequire(join(resolve(options.npm), 'package.json'))('puppeteer-core');

// A folder's page: its index.html, or else its only .html file.
function pageOf(path) {
  path = resolve(path);
  if (!statSync(path).isDirectory())
    return path;
  if (existsSync(join(path, 'index.html')))
    return join(path, 'index.html');
  const pages = readdirSync(path).filter((name) => name.endsWith('.html'));
  if (pages.length !== 1)
    throw new Error(`${path}: no index.html, and ${pages.length} other pages: name the page`);
  return join(path, pages[0]);
}


// A static server for one page's folder, of one kind (Servers): what it
// compresses gzipped once per file, as a server with precompressed files
// sends it, with the validators a static server gives (Last-Modified, ETag)
// and no freshness of its own, so that the page's second request for a
// file (its service worker's, say) costs what it would cost there; the
// bytes it writes to its sockets are counted, headers included.
async function startSite(name, kind, page) {
  const folder = dirname(page);
  const files = new Map();
  const served = new Map();
  const sockets = new Set();
  let closedBytes = 0;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = resolve(folder, `.${path.endsWith('/') ? `${path}index.html` : path}`);
    if (!file.startsWith(folder + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    if (!files.has(file)) {
      const raw = readFileSync(file);
      const { mtime } = statSync(file);
      files.set(file, {
        raw,
        gzip: gzipSync(raw, { level: GzipLevel }),
        modified: mtime.toUTCString(),
        tag: `"${raw.length.toString(16)}-${mtime.getTime().toString(16)}"`,
      });
    }
    const { raw, gzip, modified, tag } = files.get(file);
    const validators = { 'Last-Modified': modified, ETag: tag };
    if (request.headers['if-none-match'] === tag || request.headers['if-modified-since'] === modified) {
      response.writeHead(304, validators).end();
      return;
    }
    const type = mediaTypeOf(file);
    const gzipped =
      Servers[kind].compress && Compressible.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const body = gzipped ? gzip : raw;
    response.writeHead(200, {
      'Content-Type': type,
      'Content-Length': body.length,
      Vary: 'Accept-Encoding',
      ...validators,
      ...(gzipped ? { 'Content-Encoding': 'gzip' } : {}),
    });
    response.end(body);
    served.set(path, { raw: raw.length, sent: body.length });
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  return {
    name,
    server: kind,
    page,
    url: `http://127.0.0.1:${server.address().port}/${basename(page)}`,
    served,
    bytesSent: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, closedBytes),
    stop: () => {
      for (const socket of sockets)
        socket.destroy();
      return new Promise((closed) => server.close(closed));
    },
  };
}

// Runs in the page before its own scripts. Qt puts each window's backing
// store into the window's canvas (class qt-window-content) in an animation
// frame; the window counts as painted when a picture with more than one
// colour (not a bare background) has gone in, at the next frame, which
// begins once the one holding that picture is drawn. Its time is since
// navigation began, as is the time the WebAssembly module had come in.
function watchFirstPaint() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  const hasPicture = (data) => {
    for (let i = 4; i < data.length; i += 4)
      if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2] || data[i + 3] !== data[3])
        return true;
    return false;
  };
  let seen = false;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...where) {
    put.call(this, image, ...where);
    if (seen || !this.canvas.classList.contains('qt-window-content') || !hasPicture(image.data))
      return;
    seen = true;
    const { width, height } = this.canvas;
    requestAnimationFrame(() => {
      const wasm = performance.getEntriesByType('resource').find((entry) => /\.wasm(\.gz)?(\?|$)/.test(entry.name));
      window.__tarvelleFirstPaint = { paintedMs: performance.now(), wasmMs: wasm?.responseEnd, width, height };
    });
  };
}

// One first visit, in a browser context of its own and so with an empty
// cache: the first painted window's time and the bytes the server sent
// until the page's network fell quiet after it. `then`, if given, goes on
// in the page once it is quiet, and its result is the visit's `then`.
async function visit(browser, site, slow, screenshot, then) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    if (slow)
      await page.emulateNetworkConditions(SlowLink);
    await page.evaluateOnNewDocument(watchFirstPaint);
    const faults = [];
    page.on('pageerror', (error) => faults.push(error.message));
    page.on('console', (message) => message.type() === 'error' && faults.push(message.text()));
    const before = site.bytesSent();
    const timeout = slow ? PaintTimeoutMs.slow : PaintTimeoutMs.fast;
    await page.goto(site.url, { waitUntil: 'domcontentloaded', timeout });
    let paint;
    try {
      paint = await (await page.waitForFunction(() => window.__tarvelleFirstPaint, { timeout, polling: 100 })).jsonValue();
    } catch (error) {
      throw new Error(`${site.name}: no window painted (${error.message})${faults.length ? `: ${faults.join('; ')}` : ''}`);
    }
    await page.waitForNetworkIdle({ idleTime: QuietMs, timeout });
    if (screenshot)
      await page.screenshot({ path: screenshot });
    return {
      paintMs: paint.paintedMs,
      wasmMs: paint.wasmMs ?? NaN,
      bytes: site.bytesSent() - before,
      size: `${paint.width}×${paint.height}`,
      then: then && (await then(page)),
    };
  } finally {
    await context.close();
  }
}

// ROUNDS visits of each site, in turn, the order reversed every round so
// that none always goes first; SHOTS, if given, is the folder for the
// first round's screenshots.
async function measure(browser, sites, rounds, { slow = false, shots } = {}) {
  const results = new Map(sites.map((site) => [site, []]));
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 ? [...sites].reverse() : sites;
    for (const site of order) {
      const screenshot = round === 0 && shots && join(shots, `${site.name}-${site.server}.png`);
      results.get(site).push(await visit(browser, site, slow, screenshot));
    }
  }
  return results;
}

// Where Calculate stands in the main window's client area, as the window
// sets it out (ui/Unit1.cpp): its middle.
function calculateButton() {
  const source = readFileSync(join(root, 'ui/Unit1.cpp'), 'utf8');
  const found = /PictureButton\(this, "Calculate", \{(\d+), (\d+), (\d+), (\d+)\}/.exec(source);
  if (!found)
    throw new Error('ui/Unit1.cpp: no place for Calculate');
  const [x, y, width, height] = found.slice(1).map(Number);
  return { x: x + width / 2, y: y + height / 2 };
}

// Runs in the page: from then on, each release of the mouse button is
// timed, from its dispatch, to the end of the task that next puts a picture
// into a window's canvas (Qt paints every window that changed in one
// animation frame), and that painting alone.
function watchClicks() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.__tarvelleClicks = [];
  let pending = null;
  window.addEventListener('pointerup', () => {
    pending = { releasedMs: performance.now() };
  }, true);
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const startMs = performance.now();
    put.apply(this, args);
    if (!pending || !this.canvas.classList.contains('qt-window-content'))
      return;
    const click = { ...pending, paintStartMs: startMs };
    pending = null;
    queueMicrotask(() => window.__tarvelleClicks.push({ ...click, paintedMs: performance.now() }));
  };
}

// CLICKS clicks on Calculate in the program's page, each after a change of
// circuit (Alt+2, Alt+3 in turn), so that every one paints new results, and
// each released at another moment of the display's frame, as a hand
// releases it: each click's time from its release to its results painted,
// and the painting's. Released just before a frame, a click shows what it
// costs itself; released just after one, it waits for the next.
async function clickCalculate(page) {
  const { x, y } = calculateButton();
  const client = await page.evaluate(() => {
    const shadow = TarvelleQt.root(document.getElementById('screen'));
    const main = TarvelleQt.windows(shadow).find((w) => TarvelleQt.titleOf(w).includes('Tarvelle'));
    return main.querySelector('canvas.qt-window-content').getBoundingClientRect().toJSON();
  });
  await page.evaluate(watchClicks);
  const frames = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const times = [];
  for (let click = 0; click < clicks; ++click) {
    await page.keyboard.down('Alt');
    await page.keyboard.press(click % 2 ? '3' : '2');
    await page.keyboard.up('Alt');
    await frames();
    await page.mouse.move(client.x + x, client.y + y);
    await page.mouse.down();
    await frames();
    await page.evaluate((ms) => new Promise((done) => setTimeout(done, ms)), (click * FrameMs) / clicks);
    await page.mouse.up();
    const timed = await (
      await page.waitForFunction((n) => window.__tarvelleClicks[n], { timeout: PaintTimeoutMs.fast }, click)
    ).jsonValue();
    times.push({ totalMs: timed.paintedMs - timed.releasedMs, paintMs: timed.paintedMs - timed.paintStartMs });
    await frames();
  }
  return times;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const ms = (time) => `${time.toFixed(0)} ms`;

function printFiles(site) {
  console.log(`  ${site.name}, from the server that ${Servers[site.server].what}: ${site.url}`);
  const total = { raw: 0, sent: 0 };
  for (const [path, { raw, sent }] of [...site.served].sort()) {
    console.log(`    ${path.padEnd(28)} ${mb(raw).padStart(10)} raw ${mb(sent).padStart(10)} sent`);
    total.raw += raw;
    total.sent += sent;
  }
  console.log(`    ${'all'.padEnd(28)} ${mb(total.raw).padStart(10)} raw ${mb(total.sent).padStart(10)} sent`);
}

// The medians of one kind of server's visits, program and anchor.
function figures(fast, slow, program, anchor) {
  const of = (results, site, key) => median(results.get(site).map((visit) => visit[key]));
  const page = (site) => ({
    paint: of(fast, site, 'paintMs'),
    bytes: of(fast, site, 'bytes'),
    slowPaint: of(slow, site, 'paintMs'),
    wasm: of(fast, site, 'wasmMs'),
    size: fast.get(site)[0].size,
    visits: { fast: fast.get(site).map((v) => v.paintMs), slow: slow.get(site).map((v) => v.paintMs) },
  });
  return { program: page(program), anchor: page(anchor) };
}

function report(version, byServer, calculate) {
  console.log('\nFiles served (a first visit, the worker\'s own fetches included):');
  for (const { program, anchor } of Object.values(byServer.sites)) {
    printFiles(program);
    printFiles(anchor);
  }
  console.log(`\n${version}, headless, first visits (each in a fresh context: empty cache), medians:`);
  const kinds = Object.keys(Servers);
  const column = 40;
  console.log(`  ${''.padEnd(9)}${kinds.map((kind) => `   from the server that is ${kind}`.padEnd(column)).join('')}`);
  console.log(`  ${''.padEnd(9)}${kinds.map(() => `${'first paint'.padStart(12)}${'bytes sent'.padStart(12)}${'at 10 Mbit/s'.padStart(14)}`.padEnd(column)).join('')}`);
  const row = (name, cells) => console.log(`  ${name.padEnd(9)}${cells.map((cell) => cell.padEnd(column)).join('')}`);
  for (const name of ['program', 'anchor'])
    row(name, kinds.map((kind) => {
      const f = byServer.figures[kind][name];
      return `${ms(f.paint).padStart(12)}${mb(f.bytes).padStart(12)}${ms(f.slowPaint).padStart(14)}`;
    }));
  const ratios = Object.fromEntries(kinds.map((kind) => {
    const { program, anchor } = byServer.figures[kind];
    return [kind, { paint: program.paint / anchor.paint, bytes: program.bytes / anchor.bytes, slow: program.slowPaint / anchor.slowPaint }];
  }));
  const times = (ratio) => `${ratio.toFixed(2)}×`;
  row('ratio', kinds.map((kind) => `${times(ratios[kind].paint).padStart(12)}${times(ratios[kind].bytes).padStart(12)}${times(ratios[kind].slow).padStart(14)}`));
  console.log(`  (${runs} visits each on 127.0.0.1, ${slowRuns} over ${SlowLink.download * 8e-6} Mbit/s with ${SlowLink.latency} ms latency)`);
  // Each visit's time, to show how far the median can be trusted; when the
  // WebAssembly module had come in, and the window's size.
  for (const kind of kinds)
    for (const name of ['program', 'anchor']) {
      const f = byServer.figures[kind][name];
      const list = (values) => values.map((value) => value.toFixed(0)).join(' ');
      console.log(`  ${name}, ${kind}: ${list(f.visits.fast)} ms; at 10 Mbit/s: ${list(f.visits.slow)} ms;` +
        ` wasm in at ${ms(f.wasm)}; window ${f.size}`);
    }
  const of = (key) => median(calculate.map((click) => click[key]));
  const total = of('totalMs');
  const totals = calculate.map((click) => click.totalMs);
  console.log(`\nCalculate, clicked ${calculate.length} times in the program's page, from the button's release to its results painted:`);
  console.log(`  median ${total.toFixed(1)} ms, fastest ${Math.min(...totals).toFixed(1)} ms (the click's own cost),` +
    ` slowest ${Math.max(...totals).toFixed(1)} ms; the painting ${of('paintMs').toFixed(1)} ms, the rest waiting for the display's frame`);
  console.log(`  each: ${calculate.map((click) => click.totalMs.toFixed(1)).join(' ')} ms`);

  const checks = [];
  for (const kind of kinds) {
    const { program } = byServer.figures[kind];
    checks.push(
      [`${kind}: first paint ≤ ${Limits.paintRatio}× the anchor's`, ratios[kind].paint <= Limits.paintRatio, times(ratios[kind].paint)],
      [`${kind}: bytes sent ≤ ${Limits.bytesRatio}× the anchor's`, ratios[kind].bytes <= Limits.bytesRatio, times(ratios[kind].bytes)],
      [`${kind}: bytes sent ≤ ${mb(Limits.bytesMax)}`, program.bytes <= Limits.bytesMax, mb(program.bytes)],
      [`${kind}: painted within ${Limits.slowPaintMs / 1000} s at 10 Mbit/s`, program.slowPaint <= Limits.slowPaintMs, ms(program.slowPaint)],
    );
  }
  checks.push([`Calculate painted within ${Limits.calculateMs} ms`, total <= Limits.calculateMs, `${total.toFixed(1)} ms`]);
  console.log('\nLimits:');
  for (const [limit, met, value] of checks)
    console.log(`  ${met ? 'PASS' : 'FAIL'}  ${limit}: ${value}`);
  return checks.every(([, met]) => met);
}

const sites = [];
const profile = mkdtempSync(join(tmpdir(), 'tarvelle-first-paint-'));
let browser;
// Whatever ends the run, the browser (by its PID), the servers and the
// profile go with it, once.
let cleaning;
function cleanUp() {
  cleaning ??= (async () => {
    const pid = browser?.process()?.pid;
    await browser?.close().catch(() => pid && process.kill(pid, 'SIGKILL'));
    await Promise.all(sites.map((site) => site.stop()));
    rmSync(profile, { recursive: true, force: true });
  })();
  return cleaning;
}
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP'])
  process.on(signal, () => cleanUp().finally(() => process.exit(2)));

let status = 0;
try {
  const byServer = { sites: {}, figures: {} };
  for (const server of Object.keys(Servers)) {
    const program = await startSite('program', server, pageOf(options.program));
    const anchor = await startSite('anchor', server, pageOf(options.anchor));
    sites.push(program, anchor);
    byServer.sites[server] = { program, anchor };
  }
  browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: profile,
    defaultViewport: Viewport,
    // Ended by this script's own handlers, which also remove the profile.
    handleSIGINT: false,
    handleSIGTERM: false,
    handleSIGHUP: false,
    // The page tests' switches: nothing fetched besides the pages.
    args: ChromiumArgs,
  });
  // One unmeasured visit each: the files read and gzipped, the disk cache
  // warm. Then the four pages in turn, so that a change in the machine's
  // load falls on all of them alike.
  await measure(browser, sites, 1);
  const fast = await measure(browser, sites, runs, { shots: options.screenshots });
  const slow = await measure(browser, sites, slowRuns, { slow: true });
  for (const [server, { program, anchor }] of Object.entries(byServer.sites))
    byServer.figures[server] = figures(fast, slow, program, anchor);
  const calculate = (await visit(browser, byServer.sites.plain.program, false, null, clickCalculate)).then;
  const met = report(await browser.version(), byServer, calculate);
  if (options.strict && !met)
    status = 1;
} catch (error) {
  console.error(`first-paint: ${error.message}`);
  status = 2;
} finally {
  await cleanUp();
}
process.exit(status);
