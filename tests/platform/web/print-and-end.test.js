// How the page meets the browser around it, in one engine
// (TARVELLE_BROWSER): the browser's own print prints the page as it stands,
// never a report of earlier results; closing the main window ends Tarvelle,
// the page says so and starts it anew; and where the page may not run the
// program (a content security policy) it says why Tarvelle cannot start.
//
// Environment, beside page.test.js's: TARVELLE_EXPECTED_REPORT, the report
// the desktop prints for 0 … 100 °C (tests/printing/report-0-to-100.txt with
// the build's version written in); TARVELLE_PDFTOTEXT and TARVELLE_PDFIMAGES,
// poppler's tools that read a printed page back.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { outcome, shownText } from './desktop-facts.js';
import { startStaticServer } from './static-server.js';
import { closeServedPage, openServedPage } from './served-page.js';

const engine = process.env.TARVELLE_BROWSER;
const pageRoot = process.env.TARVELLE_PAGE_ROOT;
const pageFile = process.env.TARVELLE_PAGE;
const expectedReport = process.env.TARVELLE_EXPECTED_REPORT;

// Words alone: engines set a line's blanks apart differently on paper.
const words = (text) => text.split(/\s+/).filter(Boolean).join(' ');

// The body lines of the desktop's report of 0 … 100 °C, in words.
const reportLines = () =>
  fs
    .readFileSync(expectedReport, 'utf8')
    .split('\n')
    .filter((line) => line.startsWith('|'))
    .map((line) => words(line.slice(1)));

let server;
let tab;
let page;
let workFolder;

before(async () => {
  workFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvelle-print-end-'));
  ({ server, tab, page } = await openServedPage());
});

after(async () => {
  await closeServedPage({ tab, server });
  if (workFolder) fs.rmSync(workFolder, { recursive: true, force: true });
});

async function calculate(tmin, tmax) {
  await page.typeInto('Tmin', tmin);
  await page.typeInto('Tmax', tmax);
  await page.click('Calculate');
}

// A sheet of Letter, given by its size: puppeteer hands a named size to
// Firefox in the wrong unit, a sheet 8.5 by 11 cm.
const LetterSheet = { width: '8.5in', height: '11in' };

// The page printed as the browser's own print prints it (Ctrl+P): Chromium
// through DevTools' Page.printToPDF, Firefox through WebDriver BiDi's print,
// WebKit through WebDriver's Print Page where its driver has it. Null where
// the engine cannot print for a test.
async function printPage(name) {
  let pdf;
  if (tab.page) pdf = Buffer.from(await tab.page.pdf(LetterSheet));
  else {
    const printed = await tab.session.send('POST', '/print', {}).catch((error) => {
      if (/unknown command/i.test(error.message)) return null;
      throw error;
    });
    if (printed === null) return null;
    pdf = Buffer.from(printed, 'base64');
  }
  const file = path.join(workFolder, `${name}.pdf`);
  fs.writeFileSync(file, pdf);
  const text = words(execFileSync(process.env.TARVELLE_PDFTOTEXT, [file, '-'], { encoding: 'utf8' }));
  // pdfimages' list: two heading lines, then a line per picture.
  const images = execFileSync(process.env.TARVELLE_PDFIMAGES, ['-list', file], { encoding: 'utf8' })
    .split('\n')
    .slice(2)
    .filter(Boolean).length;
  return { text, images };
}

const cannotPrint = `${engine}'s driver has no command that prints the page`;

describe(`the browser's own print in ${engine}`, () => {
  before(async () => {
    await page.open();
    await page.enableScreenReader();
  });

  it('Print results prints the report of the results shown', async (t) => {
    await calculate('0', '100');
    await page.click('Print');
    await page.waitFor(() => window.tarvelleProbe.printed.length > 0, 'opened its print dialog');
    // What the dialog prints while it is up.
    const dialog = await printPage('report');
    if (!dialog) return t.skip(cannotPrint);
    const missing = reportLines().filter((line) => !dialog.text.includes(line));
    assert.deepEqual(missing, [], dialog.text);
  });

  it('after a new range, prints the window as it stands, not the old report', async (t) => {
    await calculate('-50', '250');
    const printed = await printPage('window');
    if (!printed) return t.skip(cannotPrint);
    const old = reportLines().filter((line) => printed.text.includes(line));
    assert.deepEqual(old, [], printed.text);
    // The windows are pictures (their canvases), their titles text.
    assert.ok(printed.images > 0, 'the printed page holds no picture of the window');
    assert.match(printed.text, /Tarvelle/);
  });

  // The menu's print comes with no key or click on the page: the report
  // must leave the print as its dialog closes.
  it('once the dialog of Print results has closed, prints the window at once', async (t) => {
    const dialogs = await tab.evaluate(() => window.tarvelleProbe.printed.length);
    await page.click('Print');
    await page.waitFor((before) => window.tarvelleProbe.printed.length > before, 'opened its print dialog', dialogs);
    // What the browser sends as its dialog closes; the probe's dialog sends nothing.
    await tab.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    const printed = await printPage('closed');
    if (!printed) return t.skip(cannotPrint);
    // The report's lines that are the same for every range.
    const report = reportLines().filter((line) => printed.text.includes(line));
    assert.deepEqual(report, [], printed.text);
    assert.ok(printed.images > 0, 'the printed page holds no picture of the window');
  });
});

// The main window's title as its title bar shows it.
async function mainTitle() {
  return (await page.windows()).find((w) => w.title.includes('Tarvelle')).title;
}

// What the ended page shows, and where the browser's focus is.
function endedPage() {
  const button = document.getElementById('start-again');
  const rect = button.getBoundingClientRect();
  return {
    state: document.body.dataset.state,
    text: document.getElementById('loading-text').textContent,
    textShown: document.getElementById('loading-text').getClientRects().length > 0,
    button: { text: button.textContent, x: rect.x + rect.width / 2, y: rect.y + rect.height / 2, shown: rect.width > 0 },
    focused: document.activeElement === button,
    windows: window.tarvelleProbe.windows().length,
    errors: window.tarvelleErrors,
  };
}

// The start state, as a user reads it: the range the window starts with
// (the test's -50 … 250 typed before the close must be gone).
const StartEdits = ['Tmin', 'Tmax'];

async function editTexts() {
  const texts = {};
  for (const name of StartEdits) texts[name] = await page.textOf(name);
  return texts;
}

describe(`closing the main window in ${engine}`, () => {
  let start;
  let ended;

  before(async () => {
    await page.open();
    await page.enableScreenReader();
    start = await editTexts();
    // Something to lose: a range typed and calculated.
    await calculate('-50', '250');
    await tab.evaluate(() => {
      window.tarvelleErrors = [];
      window.addEventListener('error', (event) => window.tarvelleErrors.push(String(event.message)));
      window.addEventListener('unhandledrejection', (event) => window.tarvelleErrors.push(String(event.reason)));
    });
    await page.clickCloseButton(await mainTitle());
    await page.waitFor(() => document.body.dataset.state === 'stopped', 'stopped');
    ended = await tab.evaluate(endedPage);
  });

  it('ends Tarvelle: no window left, the page in the stopped state, no page error', () => {
    assert.deepEqual(
      { state: ended.state, windows: ended.windows, errors: ended.errors },
      { state: 'stopped', windows: 0, errors: [] },
    );
  });

  it('says that Tarvelle has ended, and offers a new start with the focus on it', () => {
    assert.equal(ended.text, 'Tarvelle has ended.');
    assert.ok(ended.textShown, 'the text is not shown');
    assert.deepEqual(
      { text: ended.button.text, shown: ended.button.shown, focused: ended.focused },
      { text: 'Start Tarvelle again', shown: true, focused: true },
    );
  });

  it('starts Tarvelle anew from that button: the start state, and a calculation works', async () => {
    await tab.click(ended.button.x, ended.button.y);
    await page.waitFor(() => document.body.dataset.state === 'running', 'started again');
    await page.afterLoad();
    // The focus starts in Tmin, its text selected, as at a first start.
    await page.type('42');
    await page.enableScreenReader();
    assert.equal(await page.textOf('Tmin'), '42');
    await page.typeInto('Tmin', start.Tmin);
    assert.deepEqual(await editTexts(), start);
    await page.click('Calculate');
    assert.equal(await page.textOf('Rgain'), shownText(outcome('0', '100', '3L').Rgain));
  });
});

describe(`a page that may not run the program, in ${engine}`, () => {
  // Content security policies whose scripts are the site's own files: with
  // no WebAssembly at all, and with WebAssembly but no functions made from
  // text, which the program's bindings to the page make.
  const cases = [
    { policy: "script-src 'self'", refused: 'compile WebAssembly' },
    { policy: "script-src 'self' 'wasm-unsafe-eval'", refused: 'make functions from text' },
  ];
  for (const { policy, refused } of cases)
    it(`says why Tarvelle cannot start under "${policy}", and not to reload`, async () => {
      const strict = await startStaticServer(pageRoot, { headers: { 'Content-Security-Policy': policy } });
      try {
        await tab.goto(`${strict.origin}/${pageFile}`);
        await page.waitFor(() => document.body.dataset.state !== 'loading', 'settled');
        const shown = await tab.evaluate(() => ({
          state: document.body.dataset.state,
          text: document.getElementById('loading-text').textContent,
        }));
        assert.equal(shown.state, 'unsupported', shown.text);
        assert.ok(shown.text.startsWith(`Tarvelle cannot start here: this page may not ${refused}`), shown.text);
        assert.match(shown.text, /'unsafe-eval'/);
        assert.doesNotMatch(shown.text, /[Rr]eload/);
      } finally {
        await strict.close();
      }
    });
});
