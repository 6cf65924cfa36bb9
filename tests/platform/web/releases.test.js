// The page's releases as they reach a browser (TARVELLE_BROWSER): what a
// first visit fetches, a new release put over the old one on a server that
// answers by date, as an unpacked zip leaves it, and reloads while the page
// loads. Each case serves a copy of the gathered page (TARVELLE_PAGE_ROOT)
// from a server of its own, and so from an origin of its own, which no
// earlier case has left a service worker or a cached file in.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, afterEach, before, describe, it } from 'node:test';
import { launch, watchFaults } from './engines.js';
import { startStaticServer } from './static-server.js';
import { TarvellePage } from './tarvelle-page.js';

const engine = process.env.TARVELLE_BROWSER;
const pageRoot = process.env.TARVELLE_PAGE_ROOT;
const pageFile = process.env.TARVELLE_PAGE;

// The date unzip gives every file of a release's zip: one date, whichever
// build of the version the zip holds.
const ZipDate = new Date('2026-12-01T00:00:00Z');
// The files a visit never asks for: the readers' texts.
const ReadersTexts = /^\/(licenses\/|LICENSE\.txt$|README\.txt$)/;

// How long after the shell is in each reload comes, in milliseconds: not a
// measured time, moments spread over the load.
const ReloadPauses = [0, 40, 120];

let tab;
let faults;
const folders = [];
const servers = [];

before(async () => {
  tab = await launch(engine);
  faults = watchFaults(tab);
});

afterEach(async () => {
  for (const server of servers.splice(0)) await server.close();
});

after(async () => {
  await tab?.close();
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

function datedAsUnzipped(folder) {
  for (const entry of readdirSync(folder, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) utimesSync(path.join(entry.parentPath, entry.name), ZipDate, ZipDate);
}

// The gathered page, as its zip unpacks, served by date as Python's
// http.server serves it; without its service worker for a browser that has
// none.
async function serveRelease({ worker = true } = {}) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tarvelle-release-'));
  folders.push(folder);
  cpSync(pageRoot, folder, { recursive: true });
  if (!worker) rmSync(path.join(folder, 'sw.js'));
  datedAsUnzipped(folder);
  const server = await startStaticServer(folder, { validators: 'date' });
  servers.push(server);
  return { folder, server, page: new TarvellePage(tab, `${server.origin}/${pageFile}`) };
}

const digest = (text) => createHash('sha256').update(text).digest('hex').slice(0, 12);

// What a rebuild of the same version puts over the page, as a new zip
// unpacked over the old one: its style sheet and script changed, so that
// the page shows which it runs with, the shell and the worker naming them
// and a release of their own, and every file with the old files' date.
const Rebuilt = {
  'page.css': '\nhtml { --release-mark: "rebuilt"; }\n',
  'page.js': "\ndocument.documentElement.dataset.releaseMark = 'rebuilt';\n",
};
function rebuild(folder) {
  const read = (file) => readFileSync(path.join(folder, file), 'utf8');
  const naming = ['index.html', 'sw.js'].filter((file) => readdirSync(folder).includes(file));
  const texts = Object.fromEntries(naming.map((file) => [file, read(file)]));
  const release = /data-release="(\w+)"/.exec(texts['index.html'])[1];
  const next = digest(release);
  for (const [file, mark] of Object.entries(Rebuilt)) {
    const before = read(file);
    const after = before + mark;
    writeFileSync(path.join(folder, file), after);
    for (const naming of Object.keys(texts))
      texts[naming] = texts[naming].replaceAll(`${file}?v=${digest(before)}`, `${file}?v=${digest(after)}`);
  }
  for (const [file, text] of Object.entries(texts)) writeFileSync(path.join(folder, file), text.replaceAll(release, next));
  datedAsUnzipped(folder);
  return next;
}

// Which release the page shows, and which its style sheet and script are.
function shownRelease() {
  return tab.evaluate(() => ({
    release: document.body.dataset.release,
    style: getComputedStyle(document.documentElement).getPropertyValue('--release-mark').trim(),
    script: document.documentElement.dataset.releaseMark ?? '',
    notice: !document.getElementById('new-release').hidden,
    state: document.body.dataset.state,
  }));
}
const asBuilt = (release) => ({ release, style: '', script: '', notice: false, state: 'running' });
const asRebuilt = (release) => ({ release, style: '"rebuilt"', script: 'rebuilt', notice: false, state: 'running' });

const hasWorkers = () => tab.evaluate(() => 'serviceWorker' in navigator && window.isSecureContext);

// Waits until the worker of that release controls the page and the caches
// hold that release alone.
function keptRelease(page, release) {
  return page.waitFor(
    async (r) =>
      navigator.serviceWorker.controller?.scriptURL.endsWith(`release=${r}`) &&
      (await caches.keys()).every((name) => name.endsWith(`-${r}`)),
    `let the worker of release ${release} keep it`,
    release,
  );
}

describe(`the page's releases in ${engine}`, () => {
  describe('a first visit', () => {
    let visit;
    before(async () => {
      const { server, page } = await serveRelease();
      await page.open();
      visit = { workers: await hasWorkers() };
      if (!visit.workers) return;
      await keptRelease(page, (await shownRelease()).release);
      visit.fetched = server.requests.filter((request) => request.status === 200).map((request) => request.path);
      // Whether the browser keeps what it fetched: a file it has, asked for
      // as it stands in the browser's cache, reaches the server only if not.
      const asked = server.requests.length;
      await tab.evaluate(() => fetch(document.querySelector('link[rel=stylesheet]').href, { cache: 'force-cache' }));
      visit.keepsFiles = server.requests.length === asked;
    });
    const twice = (files) => files.filter((file, at) => files.indexOf(file) !== at);

    it('fetches the program once, packed, and none of the readers’ texts', (t) => {
      if (!visit.workers) return t.skip(`${engine} gives this page no service worker`);
      const { fetched } = visit;
      assert.deepEqual(fetched.filter((file) => file.startsWith('/tarvelle.wasm')), ['/tarvelle.wasm.gz']);
      assert.deepEqual(fetched.filter((file) => ReadersTexts.test(file)), [], 'a reader’s text fetched');
    });

    it('fetches each file once', (t) => {
      if (!visit.workers) return t.skip(`${engine} gives this page no service worker`);
      if (!visit.keepsFiles)
        return t.skip(`${engine}, as driven here, keeps no fetched file: its worker fetches the small files again`);
      assert.deepEqual(twice(visit.fetched), []);
    });
  });

  it('a new release on a server that answers by date shows at the next visit, and starts offline', async (t) => {
    const { folder, server, page } = await serveRelease();
    await page.open();
    if (!(await hasWorkers())) return t.skip(`${engine} gives this page no service worker`);
    const { release } = await shownRelease();
    await keptRelease(page, release);
    const next = rebuild(folder);
    await page.open();
    assert.deepEqual(await shownRelease(), asRebuilt(next));
    await keptRelease(page, next);
    server.setOffline(true);
    await page.reload();
    assert.deepEqual(await shownRelease(), asRebuilt(next));
  });

  it('without a service worker, a new release is announced and shown at the next reload', async () => {
    const { folder, page } = await serveRelease({ worker: false });
    await page.open();
    const { release } = await shownRelease();
    assert.deepEqual(await shownRelease(), asBuilt(release));
    const next = rebuild(folder);
    await page.open();
    const visited = await shownRelease();

    // The browser asked the server for the shell, or kept it and was told.
    if (visited.release === release)
      await page.waitFor(() => !document.getElementById('new-release').hidden, 'announced the new release');
    else assert.deepEqual(visited, asRebuilt(next));
    await page.reload();
    assert.deepEqual(await shownRelease(), asRebuilt(next));
  });

  // A reload cuts short what the page and its worker were fetching: that
  // is no fault of the page.
  it('reloads while it loads bring the page no errors', async (t) => {
    if (!faults) return t.skip(`${engine} tells a test none of the page's errors`);
    const { page } = await serveRelease();
    // Once the shell is in, while the program streams in, and while it is
    // compiled.
    const reloads = async () => {
      for (const pause of ReloadPauses) {
        await tab.page.reload({ waitUntil: 'domcontentloaded' });
        await new Promise((resolve) => setTimeout(resolve, pause));
      }
      await page.reload();
    };
    faults.length = 0;
    // On a first visit, and once the worker keeps the page.
    await tab.page.goto(page.url, { waitUntil: 'domcontentloaded' });
    await reloads();
    if (await hasWorkers()) await keptRelease(page, (await shownRelease()).release);
    await reloads();
    assert.deepEqual(faults, []);
    assert.equal((await shownRelease()).state, 'running');
  });
});
