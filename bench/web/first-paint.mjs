// Page benchmark (not a test): serves the program's page and the anchor's
// (bench/web/anchor.cpp, a bare Qt window with as many widgets) from
// 127.0.0.1, gzipped as a static server sends them, and opens each in
// headless Chromium, alternating, each as a first visit (a fresh browser
// context, its cache empty): the time from navigation to the first painted
// window and the bytes sent, on the loopback and over an emulated 10 Mbit/s
// link. Prints medians, the program/anchor ratios and whether each limit is
// met.
//
//   node bench/web/first-paint.mjs [--program DIR|PAGE] [--anchor DIR|PAGE]
//        [--npm DIR] [--runs N] [--slow-runs N] [--chromium PATH]
//        [--screenshots DIR] [--strict]
//
// A folder stands for its index.html, or else its one .html page; the
// defaults are the web preset's build/web/app and build/web/bench/web, and
// --npm is the folder `npm ci` installed puppeteer-core into. --screenshots
// keeps each page as its first measured visit painted it (program.png,
// anchor.png), to see what was measured. With --strict the exit status is 1
// when a limit is missed; it is 2 when a page could not be measured.
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { ChromiumArgs } from '../../tests/platform/web/engines.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// What the page must reach, program against anchor.
const Limits = {
  paintRatio: 1.1,
  bytesRatio: 1.15,
  bytesMax: 4e6,
  slowPaintMs: 5000,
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
const LeastRuns = 5;
const Viewport = { width: 1280, height: 800 };
// Longest wait for one page's window, and for its network to fall quiet.
const PaintTimeoutMs = { fast: 30_000, slow: 60_000 };
const QuietMs = 500;

const { values: options } = parseArgs({
  options: {
    program: { type: 'string', default: join(root, 'build/web/app') },
    anchor: { type: 'string', default: join(root, 'build/web/bench/web') },
    npm: { type: 'string', default: join(root, 'build/web/bench/web/npm') },
    runs: { type: 'string', default: '11' },
    'slow-runs': { type: 'string', default: '5' },
    chromium: { type: 'string', default: '/usr/bin/chromium' },
    screenshots: { type: 'string' },
    strict: { type: 'boolean', default: false },
  },
});
const runs = Number(options.runs);
const slowRuns = Number(options['slow-runs']);
if (!(runs >= LeastRuns && slowRuns >= 1)) {
  console.error(`first-paint: at least ${LeastRuns} runs and 1 slow run, for a median worth the name`);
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

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// A static server for one page's folder: every response gzipped (once per
// file, as a server with precompressed files sends it), with the validators
// a static server gives (Last-Modified, ETag) and no freshness of its own,
// so that the page's second request for a file (its service worker's, say)
// costs what it would cost there; the bytes it writes to its sockets are
// counted, headers included.
async function startSite(name, page) {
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
    const gzipped = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    const body = gzipped ? gzip : raw;
    response.writeHead(200, {
      'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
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
      const wasm = performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'));
      window.__tarvelleFirstPaint = { paintedMs: performance.now(), wasmMs: wasm?.responseEnd, width, height };
    });
  };
}

// One first visit, in a browser context of its own and so with an empty
// cache: the first painted window's time and the bytes the server sent
// until the page's network fell quiet after it.
async function visit(browser, site, slow, screenshot) {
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
    return { paintMs: paint.paintedMs, wasmMs: paint.wasmMs ?? NaN, bytes: site.bytesSent() - before, size: `${paint.width}×${paint.height}` };
  } finally {
    await context.close();
  }
}

// ROUNDS visits of each site, alternating, the order swapped every round so
// that neither always goes first; SHOTS, if given, is the folder for the
// first round's screenshots.
async function measure(browser, sites, rounds, { slow = false, shots } = {}) {
  const results = new Map(sites.map((site) => [site, []]));
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 ? [...sites].reverse() : sites;
    for (const site of order) {
      const screenshot = round === 0 && shots && join(shots, `${site.name}.png`);
      results.get(site).push(await visit(browser, site, slow, screenshot));
    }
  }
  return results;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const ms = (time) => `${time.toFixed(0)} ms`;

function printFiles(site) {
  console.log(`  ${site.name}: ${site.url}`);
  const total = { raw: 0, sent: 0 };
  for (const [path, { raw, sent }] of [...site.served].sort()) {
    console.log(`    ${path.padEnd(28)} ${mb(raw).padStart(10)} raw ${mb(sent).padStart(10)} gzip`);
    total.raw += raw;
    total.sent += sent;
  }
  console.log(`    ${'all'.padEnd(28)} ${mb(total.raw).padStart(10)} raw ${mb(total.sent).padStart(10)} gzip`);
}

function report(version, fast, slow, program, anchor) {
  const of = (results, site, key) => median(results.get(site).map((visit) => visit[key]));
  const paint = { program: of(fast, program, 'paintMs'), anchor: of(fast, anchor, 'paintMs') };
  const bytes = { program: of(fast, program, 'bytes'), anchor: of(fast, anchor, 'bytes') };
  const slowPaint = { program: of(slow, program, 'paintMs'), anchor: of(slow, anchor, 'paintMs') };
  const wasm = { program: of(fast, program, 'wasmMs'), anchor: of(fast, anchor, 'wasmMs') };
  console.log(`\nFiles served (gzip level ${GzipLevel}):`);
  printFiles(program);
  printFiles(anchor);
  console.log(`\n${version}, headless, first visits (each in a fresh context: empty cache), medians:`);
  console.log(
    `  ${''.padEnd(9)} ${'first paint'.padStart(12)} ${'bytes sent'.padStart(11)} ${'at 10 Mbit/s'.padStart(13)}` +
      `   ${'wasm in'.padStart(8)}   window`,
  );
  for (const [name, site] of [['program', program], ['anchor', anchor]])
    console.log(
      `  ${name.padEnd(9)} ${ms(paint[name]).padStart(12)} ${mb(bytes[name]).padStart(11)} ${ms(slowPaint[name]).padStart(13)}` +
        `   ${ms(wasm[name]).padStart(8)}   ${fast.get(site)[0].size}`,
    );
  const ratio = { paint: paint.program / paint.anchor, bytes: bytes.program / bytes.anchor };
  console.log(
    `  ${'ratio'.padEnd(9)} ${`${ratio.paint.toFixed(2)}×`.padStart(12)} ${`${ratio.bytes.toFixed(2)}×`.padStart(11)}` +
      ` ${`${(slowPaint.program / slowPaint.anchor).toFixed(2)}×`.padStart(13)}`,
  );
  console.log(`  (${runs} visits each on 127.0.0.1, ${slowRuns} over ${SlowLink.download * 8e-6} Mbit/s with ${SlowLink.latency} ms latency;`);
  console.log('  wasm in: when the WebAssembly module had come in, on 127.0.0.1)');
  // Each visit's time, to show how far the median can be trusted.
  for (const [name, site] of [['program', program], ['anchor', anchor]]) {
    const times = (results) => results.get(site).map((visit) => visit.paintMs.toFixed(0)).join(' ');
    console.log(`  ${name} visits: ${times(fast)} ms; at 10 Mbit/s: ${times(slow)} ms`);
  }
  const checks = [
    [`first paint ≤ ${Limits.paintRatio}× the anchor's`, ratio.paint <= Limits.paintRatio, `${ratio.paint.toFixed(2)}×`],
    [`bytes sent ≤ ${Limits.bytesRatio}× the anchor's`, ratio.bytes <= Limits.bytesRatio, `${ratio.bytes.toFixed(2)}×`],
    [`bytes sent ≤ ${mb(Limits.bytesMax)}`, bytes.program <= Limits.bytesMax, mb(bytes.program)],
    [`painted within ${Limits.slowPaintMs / 1000} s at 10 Mbit/s`, slowPaint.program <= Limits.slowPaintMs, ms(slowPaint.program)],
  ];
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
  sites.push(await startSite('program', pageOf(options.program)), await startSite('anchor', pageOf(options.anchor)));
  browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: profile,
    defaultViewport: Viewport,
    // Ended by this script's own handlers, which also remove the profile.
    handleSIGINT: false,
    handleSIGTERM: false,
    handleSIGHUP: false,
    // The page's tests' switches: nothing fetched besides the pages.
    args: ChromiumArgs,
  });
  const [program, anchor] = sites;
  // One unmeasured visit each: the files read and gzipped, the disk cache warm.
  await measure(browser, sites, 1);
  const fast = await measure(browser, sites, runs, { shots: options.screenshots });
  const slow = await measure(browser, sites, slowRuns, { slow: true });
  const met = report(await browser.version(), fast, slow, program, anchor);
  if (options.strict && !met)
    status = 1;
} catch (error) {
  console.error(`first-paint: ${error.message}`);
  status = 2;
} finally {
  await cleanUp();
}
process.exit(status);
