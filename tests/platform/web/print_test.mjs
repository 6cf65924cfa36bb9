// Print results in Chromium: after 0 … 100 °C is calculated, Print results
// hands the report to the browser's own print dialog. Headless Chromium
// shows no dialog, so the page is printed to PDF through the DevTools
// protocol, which prints what the dialog would, and read back with poppler
// as the desktop's print tests read their queue's page: the same lines
// (tests/printing/report-0-to-100.txt), in the same order, face, sizes,
// styles and places as the desktop prints them.
//
// The page is opened, and its controls found and pressed, as the page's own
// tests do (engines.js, tarvelle-page.js).
//
// Environment: TARVELLE_PAGE, the folder of the page's files;
// TARVELLE_EXPECTED_REPORT, the expected report with the build's version
// written in; TARVELLE_NODE_MODULES, the folder npm installed
// puppeteer-core in.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launch } from './engines.js';
import { startStaticServer } from './static-server.js';
import { TarvellePage } from './tarvelle-page.js';

const pageFolder = process.env.TARVELLE_PAGE;
const expectedReport = process.env.TARVELLE_EXPECTED_REPORT;

// The desktop's page as its print tests' queue makes it (a CUPS generic PDF
// printer, tests/printing/print-system): printed at 1200 dots per inch on
// Letter paper, whose printable area starts a quarter inch from the left and
// half an inch from the top; the report's margins and gaps are in those
// dots, its face is Courier's metrics (Liberation Mono, like Courier New).
const DotsPerInch = 1200;
const PointsPerInch = 72;
const PrintableOrigin = { x: 18, y: 36 };
const ReportOrigin = { x: 50, y: 20 };
const LineGap = 30;
const ReportFace = 'LiberationMono';
// Courier's advance and line height (ascent and descent) per point of size.
const CourierAdvance = 0.6;
const CourierLineHeight = (1705 + 615) / 2048;
// How far, in points, a line may lie from the desktop's: the rounding of a
// line's height to whole dots, added up down the page, and much less than
// the 1.8-point gap between lines.
const PlaceTolerance = 0.75;

// The desktop's page of 0 … 100 °C, three-wire with linearization, line by
// line: each line's size in points, its first piece's style, and how many
// new lines follow it.
const DesktopLines = [
  { size: 14, style: 'bold', newLines: 3 }, // title
  { size: 12, style: 'italic', newLines: 4 }, // version, then the time in regular
  { size: 12, style: 'bold italic', newLines: 1 },
  { size: 12, style: 'regular', newLines: 4 }, // circuit
  { size: 12, style: 'bold italic', newLines: 1 },
  { size: 12, style: 'regular', newLines: 1 }, // Tmin
  { size: 12, style: 'regular', newLines: 4 }, // Tmax
  { size: 12, style: 'bold italic', newLines: 1 },
  { size: 12, style: 'regular', newLines: 1 }, // Rgain
  { size: 12, style: 'regular', newLines: 1 }, // Rlin1
  { size: 12, style: 'regular', newLines: 4 }, // Rlin2
  { size: 12, style: 'bold italic', newLines: 1 },
  { size: 12, style: 'regular', newLines: 1 }, // Rgain
  { size: 12, style: 'regular', newLines: 1 }, // Rlin1
  { size: 12, style: 'regular', newLines: 5 }, // Rlin2
  { size: 10, style: 'italic', newLines: 1 }, // maker's notice
  { size: 10, style: 'italic', newLines: 0 }, // contact address
];

const toPoints = (dots) => (dots * PointsPerInch) / DotsPerInch;
const lineHeightDots = (size) => (CourierLineHeight * size * DotsPerInch) / PointsPerInch;

// Where each line of the desktop's page starts on the paper, in points: the
// report's origin, then per new line the last line's height and a gap.
function desktopLineTops() {
  const tops = [];
  let y = ReportOrigin.y;
  for (const line of DesktopLines) {
    tops.push(PrintableOrigin.y + toPoints(y));
    y += lineHeightDots(line.size) + line.newLines * LineGap;
  }
  return tops;
}

// The browser's print dialog cannot be answered headless: window.print()
// only notes what the page held when the dialog would have opened.
function notePrintDialogs() {
  window.tarvellePrintDialogs = [];
  window.print = () =>
    window.tarvellePrintDialogs.push({
      pages: document.querySelectorAll('#tarvelle-report').length,
      faces: [...document.fonts].map((face) => ({
        family: face.family.replaceAll('"', ''),
        weight: face.weight,
        style: face.style,
        status: face.status,
      })),
    });
}

const run = (tool, ...args) => execFileSync(tool, args, { encoding: 'utf8' });

// The printed page as the desktop's tests read theirs: pdftotext with the
// column width of the body's face, so that blanks come back as printed;
// each line's box; and each text piece's size and style.
function readPage(pdf) {
  const bodySize = 12;
  const fixed = run('pdftotext', '-fixed', (CourierAdvance * bodySize).toFixed(1), pdf, '-');
  const boxes = [...run('pdftotext', '-bbox-layout', pdf, '-').matchAll(/<line xMin="([\d.]+)" yMin="([\d.]+)"/g)].map(
    (m) => ({ x: Number(m[1]), y: Number(m[2]) }),
  );
  const pieces = [
    ...run('pdftohtml', '-xml', '-zoom', '1', '-i', '-q', '-stdout', pdf).matchAll(
      /<fontspec id="(\d+)" size="(\d+)"|<text top="(\d+)" left="\d+"[^>]*font="(\d+)">(.*)<\/text>/g,
    ),
  ];
  const sizes = new Map();
  const texts = [];
  for (const m of pieces) {
    if (m[1] !== undefined) sizes.set(m[1], Number(m[2]));
    else texts.push({ top: Number(m[3]), size: sizes.get(m[4]), style: styleOf(m[5]), text: m[5].replace(/<[^>]*>/g, '') });
  }
  return { fixed, boxes, texts, info: run('pdfinfo', pdf), fonts: run('pdffonts', pdf) };
}

function styleOf(markup) {
  const bold = markup.includes('<b>');
  const italic = markup.includes('<i>');
  return bold && italic ? 'bold italic' : bold ? 'bold' : italic ? 'italic' : 'regular';
}

// The first piece of each line, top to bottom.
function firstPieces(texts) {
  const lines = new Map();
  for (const text of texts) if (!lines.has(text.top)) lines.set(text.top, text);
  return [...lines.values()].sort((a, b) => a.top - b.top);
}

// What is wrong with the page's text against the desktop's expected report,
// or nothing: each "|" line on a line of its own, in the file's order, all
// at one left edge; each "~" phrase among the page's words.
function reportDiffers(page) {
  const lines = page.split('\n');
  const words = page.split(/\s+/).filter(Boolean).join(' ');
  const columns = [];
  let after = -1;
  for (const entry of fs.readFileSync(expectedReport, 'utf8').split('\n')) {
    const text = entry.slice(1);
    if (entry.startsWith('|')) {
      const line = lines.findIndex((printed, index) => index > after && printed.includes(text));
      if (line < 0) return `${JSON.stringify(text)} not after line ${after} of:\n${page}`;
      columns.push(lines[line].indexOf(text));
      after = line;
    } else if (entry.startsWith('~') && !words.includes(text)) {
      return `${JSON.stringify(text)} not in:\n${page}`;
    }
  }
  if (columns.length === 0 || columns.some((column) => column !== columns[0]))
    return `The body lines do not start at one left edge:\n${page}`;
  return null;
}

let server;
let tab;
let page;
let workFolder;

async function pressPrintResults() {
  const dialogs = await tab.evaluate(() => window.tarvellePrintDialogs.length);
  await page.click('Print');
  await page.waitFor((before) => window.tarvellePrintDialogs.length > before, 'opened its print dialog', dialogs);
  return tab.evaluate(() => window.tarvellePrintDialogs.at(-1));
}

// What the print dialog would print, read back.
async function printedPage(name) {
  const cdp = await tab.cdp();
  const { data } = await cdp.send('Page.printToPDF', {});
  await cdp.detach();
  const pdf = path.join(workFolder, `${name}.pdf`);
  fs.writeFileSync(pdf, Buffer.from(data, 'base64'));
  return readPage(pdf);
}

let dialog;
let printed;

before(async () => {
  assert.ok(pageFolder && expectedReport, 'TARVELLE_PAGE and TARVELLE_EXPECTED_REPORT must be set');
  workFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'tarvelle-print-'));
  server = await startStaticServer(pageFolder);
  tab = await launch('chromium');
  page = new TarvellePage(tab, `${server.origin}/index.html`);
  await page.open();
  // Qt mirrors the controls into the page once its button is pressed.
  await page.enableScreenReader();
  // After the page's own watch on the print dialog, which this one replaces.
  await tab.evaluate(notePrintDialogs);
  // The window starts with 0 … 100 °C in Tmin and Tmax.
  await page.click('Calculate');
  dialog = await pressPrintResults();
  printed = await printedPage('report');
});

after(async () => {
  await tab?.close();
  await server?.close();
  if (workFolder) fs.rmSync(workFolder, { recursive: true, force: true });
});

test('the print dialog opens on the report once its four faces are loaded', () => {
  assert.equal(dialog.pages, 1);
  const report = dialog.faces.filter((face) => face.family === 'Liberation Mono');
  assert.deepEqual(report.map((face) => `${face.weight} ${face.style}`).sort(), [
    '400 italic',
    '400 normal',
    '700 italic',
    '700 normal',
  ]);
  for (const face of report) assert.equal(face.status, 'loaded');
});

test('the report is one page in the report face, all four styles of it embedded', () => {
  assert.match(printed.info, /^Pages:\s+1$/m);
  const faces = [...printed.fonts.matchAll(/^(?:[A-Z]{6}\+)?(\S+)\s.*\byes\b/gm)].map((m) => m[1]).sort();
  const styles = ['', '-Bold', '-BoldItalic', '-Italic'];
  assert.deepEqual(faces, styles.map((style) => ReportFace + style).sort());
});

test("the lines are the desktop report's, in its order, and nothing else", () => {
  const differs = reportDiffers(printed.fixed);
  assert.equal(differs, null, differs ?? '');
  const lines = printed.fixed.split('\n').filter((line) => line.trim());
  assert.equal(lines.length, DesktopLines.length, printed.fixed);
});

test('each line lies where the desktop prints it, in its size and style', () => {
  const tops = desktopLineTops();
  const left = PrintableOrigin.x + toPoints(ReportOrigin.x);
  assert.equal(printed.boxes.length, DesktopLines.length);
  const pieces = firstPieces(printed.texts);
  assert.equal(pieces.length, DesktopLines.length);
  DesktopLines.forEach((line, i) => {
    const { text, size, style } = pieces[i];
    // A line's box starts at its first letter, after the title's blank.
    const x = left + (text.length - text.trimStart().length) * CourierAdvance * line.size;
    const box = printed.boxes[i];
    assert.ok(Math.abs(box.x - x) <= PlaceTolerance, `line ${i + 1} at x ${box.x}, not ${x}: ${text}`);
    assert.ok(Math.abs(box.y - tops[i]) <= PlaceTolerance, `line ${i + 1} at y ${box.y}, not ${tops[i]}: ${text}`);
    assert.deepEqual({ size, style }, { size: line.size, style: line.style }, text);
  });
});

test('a second Print replaces the page: one report, one sheet', async () => {
  const again = await pressPrintResults();
  assert.equal(again.pages, 1);
  const second = await printedPage('again');
  assert.match(second.info, /^Pages:\s+1$/m);
  assert.equal(reportDiffers(second.fixed), null);
});
