// What the page takes from a user and what it shows of it, in one browser
// engine (TARVELLE_BROWSER), held to the desktop: the results take no text
// by any way a user has of giving it, and their report prints them as
// calculated; every character typed into an edit is drawn; the boxes and
// the context menu are the window's own. The page is served from
// TARVELLE_PAGE_ROOT, and TARVELLE_PAGE names its file there.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { Edits, Warnings, outcome, shownText } from './desktop-facts.js';
import { decodePng } from './pictures.js';
import { WindowPatience } from './tarvelle-page.js';
import { closeServedPage, openServedPage } from './served-page.js';

const engine = process.env.TARVELLE_BROWSER;

let server;
let tab;
let page;

before(async () => {
  ({ server, tab, page } = await openServedPage());
});

after(async () => {
  await closeServedPage({ tab, server });
});

const range = { tmin: '0', tmax: '100' };
const Circuit = '3L';
const TemperatureEdits = ['Tmin', 'Tmax'];
const ResultEdits = Edits.map(({ name }) => name).filter((name) => !TemperatureEdits.includes(name));

// The page as loaded, its controls mirrored (the tests find them by their
// mirrors), and 0 … 100 °C calculated.
async function calculatedPage() {
  await page.open();
  await page.enableScreenReader();
  await page.typeInto('Tmin', range.tmin);
  await page.typeInto('Tmax', range.tmax);
  await page.click('Calculate');
}

// The desktop's report of 0 … 100 °C, its lines that carry a result: the
// temperatures with their Pt-100 resistances, the resistors and the E96
// values with their errors. Between them they show every result edit.
const ReportResultLines = readFileSync(
  path.join(process.env.TARVELLE_SOURCE_DIR, 'tests/printing/report-0-to-100.txt'),
  'utf8',
)
  .split('\n')
  .filter((line) => line.startsWith('|') && line.includes('='))
  .map((line) => line.slice(1).replace(/\s+/g, ' ').trim());

// Presses Print results and reads back the page it hands to the browser's
// print dialog, a line for each row of its texts, left to right.
async function printedReportLines() {
  const before = (await page.printed()).length;
  await page.click('Print');
  await page.waitWithin(WindowPatience, (n) => window.tarvelleProbe.printed.length > n, 'printed', before);
  return tab.evaluate(() => {
    const rows = new Map();
    for (const text of document.querySelectorAll('#tarvelle-report text')) {
      const y = text.getAttribute('y');
      rows.set(y, [...(rows.get(y) ?? []), text]);
    }
    return [...rows.entries()]
      .sort(([a], [b]) => Number(a) - Number(b))
      .map(([, texts]) =>
        texts
          .sort((a, b) => Number(a.getAttribute('x')) - Number(b.getAttribute('x')))
          .map((text) => text.textContent)
          .join(' ')
          .replace(/\s+/g, ' ')
          .trim(),
      );
  });
}

// After a right click's context menu event, WebKitGTK's WebDriver delivers
// no pointer input to the page, in this page or the next.
const RightClickLeavesPointer = engine !== 'webkit';
const NoRightClick = `${engine}'s driver takes no pointer input after a right click`;

// A right click, which no helper of the tab gives.
async function rightClick({ x, y }) {
  if (tab.page) {
    await tab.page.mouse.click(x, y, { button: 'right' });
  } else {
    await tab.session.perform([
      {
        type: 'pointer',
        id: 'mouse',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
          { type: 'pointerDown', button: 2 },
          { type: 'pointerUp', button: 2 },
        ],
      },
    ]);
  }
  await page.drawn();
}

// Text dropped at a point of the page, as a drag from another program
// ends: the events a browser sends the element under the pointer. False
// where the engine lets no script make a drag's data.
function dropText(at, text) {
  return tab.evaluate(
    ({ x, y }, dropped) => {
      const root = document.querySelector(window.TarvelleQt.Selectors.screen)?.shadowRoot ?? document;
      const target = root.elementFromPoint(x, y);
      const data = new DataTransfer();
      data.setData('text/plain', dropped);
      const probe = new DragEvent('drop', { dataTransfer: data });
      if (!target || !probe.dataTransfer) return false;
      for (const type of ['dragenter', 'dragover', 'drop'])
        target.dispatchEvent(
          new DragEvent(type, { bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, dataTransfer: data }),
        );
      return true;
    },
    at,
    text,
  );
}

// An input method's composition of `text` in the field that holds the
// browser's focus for the page's keys: Chromium's own input method where
// the engine has one for a test, else the events an input method sends.
async function compose(text) {
  const cdp = await tab.cdp();
  if (cdp) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send('Input.insertText', { text });
    await cdp.detach();
  } else {
    await tab.evaluate((composed) => {
      const field = document.activeElement;
      field.dispatchEvent(new CompositionEvent('compositionstart', { bubbles: true, data: '' }));
      field.dispatchEvent(new CompositionEvent('compositionupdate', { bubbles: true, data: composed }));
      field.dispatchEvent(
        new InputEvent('input', { bubbles: true, inputType: 'insertCompositionText', data: composed, isComposing: true }),
      );
      field.dispatchEvent(new CompositionEvent('compositionend', { bubbles: true, data: composed }));
    }, text);
  }
  await page.drawn();
}

// Text as an on-screen keyboard gives it, with no key events: Chromium's
// protocol alone can send it.
async function insertWithoutKeys(text) {
  const cdp = await tab.cdp();
  if (!cdp) return false;
  await cdp.send('Input.insertText', { text });
  await cdp.detach();
  await page.drawn();
  return true;
}

const Offered = '5';

// Each way a user gives an edit text, done in the edit `name` once it has
// the focus; false where this engine cannot do it. The pastes take what
// the clipboard holds: a temperature, copied from the window.
const Ways = {
  typing: () => page.type(Offered).then(() => true),
  'an on-screen keyboard': () => insertWithoutKeys(Offered),
  'Ctrl+V': () => page.press('v', ['Control']).then(() => true),
  'Shift+Insert': () => page.press('Insert', ['Shift']).then(() => true),
  "the context menu's Paste": async (name) => {
    if (!RightClickLeavesPointer) return false;
    const shown = (await page.windows()).length;
    await rightClick(await page.centreOf(name));
    await page.waitWithin(WindowPatience, (n) => window.tarvelleProbe.windows().length > n, 'opened its context menu', shown);
    await page.press('p');
    // Where there is no Paste to press, the menu stays: Escape closes it.
    if ((await page.windows()).length > shown) await page.press('Escape');
    await page.waitWithin(WindowPatience, (n) => window.tarvelleProbe.windows().length === n, 'closed its context menu', shown);
    return true;
  },
  'a drop': async (name) => dropText(await page.centreOf(name), Offered),
  "an input method's composition": () => compose(Offered).then(() => true),
};

// Why an engine cannot do a way.
const WhyNot = {
  'an on-screen keyboard': "only Chromium's protocol sends text with no key events",
  "the context menu's Paste": NoRightClick,
  'a drop': `${engine} lets no script make a drag's data`,
};

describe(`the results in ${engine} take no text`, () => {
  it('there is a result edit for each of the eleven results', () => {
    assert.equal(ResultEdits.length, 11, ResultEdits.join(' '));
  });

  for (const [way, give] of Object.entries(Ways))
    it(`by ${way}, and the report prints the results calculated`, async (t) => {
      await calculatedPage();
      // The clipboard holds Tmin's text, for the pastes.
      await page.textOf('Tmin');
      for (const name of ResultEdits) {
        await page.click(name);
        if (!(await give(name))) return t.skip(WhyNot[way]);
      }
      assert.deepEqual(
        (await printedReportLines()).filter((line) => line.includes('=')),
        ReportResultLines,
        'the report shows other results than the desktop',
      );
      // The same way does give text to an edit that takes it: this engine
      // did offer the results text.
      await page.typeInto('Tmin', '');
      await page.click('Tmin');
      await give('Tmin');
      const taken = await page.textOf('Tmin');
      if (taken === '') return t.skip(`in ${engine} this way gives no edit text, not even Tmin`);
    });

  it('still lets every result be copied, as calculated, after every way at once', async () => {
    await calculatedPage();
    const expected = outcome(range.tmin, range.tmax, Circuit);
    for (const name of ResultEdits) {
      await page.click(name);
      for (const give of Object.values(Ways)) {
        await page.click(name);
        await give(name);
      }
    }
    const copied = {};
    const wanted = {};
    for (const name of ResultEdits) {
      copied[name] = await page.textOf(name);
      wanted[name] = shownText(expected[name]);
    }
    assert.deepEqual(copied, wanted);
  });
});

// The pixels of `rect` in a screenshot, row by row.
function regionPixels(shot, rect) {
  const pixels = [];
  for (let y = Math.ceil(rect.y); y < Math.floor(rect.y + rect.height); ++y)
    for (let x = Math.ceil(rect.x); x < Math.floor(rect.x + rect.width); ++x) pixels.push(shot.pixel(x, y));
  return pixels;
}

// The pixels of an edit's inside, its frame left out, as a screenshot
// shows them.
async function editPixels(name) {
  const rect = await tab.evaluate((n) => window.tarvelleProbe.control('Form1', n).getBoundingClientRect().toJSON(), name);
  const frame = 2;
  const inside = { x: rect.x + frame, y: rect.y + frame, width: rect.width - 2 * frame, height: rect.height - 2 * frame };
  return regionPixels(decodePng(await tab.screenshot()), inside);
}

const differing = (a, b) => a.filter((pixel, i) => pixel !== b[i]).length;

// Firefox's driver types a character past the basic plane as its two
// halves, each an input of its own that no field joins: such a character
// is pasted there.
const PastBasicPlane = (text) => [...text].some((c) => c.codePointAt(0) > 0xffff);
const TypesWholeCharacters = engine !== 'firefox';

// Tmin holding `text`, drawn with no cursor in it: the focus is in Tmax.
// False where the engine can give Tmin no such text.
async function tminShowing(text) {
  await page.typeInto('Tmin', '');
  if (TypesWholeCharacters || !PastBasicPlane(text)) {
    if (text) await page.type(text);
  } else {
    if (!(await page.writeClipboard(text).catch(() => false))) return false;
    await page.press('v', ['Control']);
  }
  await page.click('Tmax');
  return editPixels('Tmin');
}

// Fewer pixels than the smallest sign's ink at the window's 11 pixels.
const LeastInk = 6;

describe(`what is typed into an edit in ${engine} is drawn`, () => {
  const signs = [
    { what: 'Latin-1', text: 'Ø' },
    { what: 'Latin Extended-A', text: 'Ł' },
    { what: 'Greek', text: 'λ' },
    { what: 'Cyrillic', text: 'Ж' },
    { what: 'general punctuation', text: '‰' },
    { what: 'a letter-like sign', text: '℃' },
    { what: 'the true minus sign', text: '\u2212' },
    { what: 'a mathematical operator', text: '≤' },
    { what: 'a fullwidth digit', text: '\uFF11' },
    { what: 'a fullwidth sign', text: '\uFF0D' },
    // Past what the faces carry: a box for a missing character.
    { what: 'a Thai letter, as a box', text: '\u0E01' },
    { what: 'an emoji, as a box', text: '\u{1F600}' },
  ];
  let empty;

  before(async () => {
    await page.open();
    await page.enableScreenReader();
    empty = await tminShowing('');
  });

  for (const { what, text } of signs)
    it(what, async (t) => {
      const drawn = await tminShowing(text);
      if (!drawn) return t.skip(`${engine} neither types ${JSON.stringify(text)} whole nor lets a script paste it`);
      assert.equal(await page.textOf('Tmin'), text, 'the edit holds another text');
      const changed = differing(drawn, empty);
      assert.ok(changed >= LeastInk, `${JSON.stringify(text)} changes ${changed} pixels of the edit`);
    });

  it('reads "\u221212.5", with its true minus sign, as the desktop does', async () => {
    await page.typeInto('Tmin', '\u221212.5');
    await page.typeInto('Tmax', '100');
    const [main] = await page.windowTitles();
    await page.click('Calculate');
    await page.waitForSecondWindow('a box');
    const title = (await page.windowTitles()).find((t) => t !== main);
    assert.deepEqual(await page.boxTexts(title), [Warnings.invalidTmin, 'button Retry']);
    await page.press('Enter');
  });
});

// The height of the tallest run of screen rows in `rect` that hold ink:
// of a line of text, from its highest ascender to its lowest descender.
function tallestInkIn(shot, rect) {
  const dark = (pixel) => ((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255) < 3 * 110;
  let tallest = 0;
  let run = 0;
  for (let y = Math.ceil(rect.y); y < Math.floor(rect.y + rect.height); ++y) {
    let inked = false;
    for (let x = Math.ceil(rect.x); x < Math.floor(rect.x + rect.width) && !inked; ++x) inked = dark(shot.pixel(x, y));
    run = inked ? run + 1 : 0;
    tallest = Math.max(tallest, run);
  }
  return tallest;
}

// The tallest ink in the place `placeOf` gives, once that place and what
// is drawn there hold still between two screenshots: a box is placed and
// painted a frame or more after it is shown, and on a busy machine the
// first screenshot can catch it on its way.
async function tallestInk(placeOf) {
  let before = null;
  for (const deadline = Date.now() + WindowPatience; ; ) {
    const rect = await placeOf();
    const shot = decodePng(await tab.screenshot());
    const seen = JSON.stringify({ rect, pixels: regionPixels(shot, rect) });
    if (seen === before || Date.now() > deadline) return tallestInkIn(shot, rect);
    before = seen;
  }
}

// A line of the window's 11-pixel text is about 11 rows of ink from its
// highest ascender to its lowest descender; one of Qt's 16 pixels, 16.
const WindowTextInk = { least: 7, most: 13 };

function assertWindowSized(ink, what) {
  assert.ok(ink >= WindowTextInk.least && ink <= WindowTextInk.most, `${what}: ${ink} rows of ink`);
}

describe(`the boxes and the context menu in ${engine} are the window's`, () => {
  before(async () => {
    await page.open();
    await page.enableScreenReader();
  });

  // A warning about Tmin, up over the main window.
  async function warning() {
    await page.typeInto('Tmin', 'abc');
    const [main] = await page.windowTitles();
    await page.click('Calculate');
    await page.waitForSecondWindow('a box');
    return { main, box: (await page.windowTitles()).find((t) => t !== main) };
  }

  const windowOf = (title) =>
    tab.evaluate((t) => {
      const { Selectors, titleOf } = window.TarvelleQt;
      const roots = [...document.querySelectorAll('*')].map((e) => e.shadowRoot).filter(Boolean);
      const all = roots.flatMap((root) => [...root.querySelectorAll(Selectors.window)]);
      const found = all.find((w) => titleOf(w) === t);
      return {
        icon: found?.querySelector(Selectors.titleBarIcon)?.src ?? null,
        message: [...(found?.querySelectorAll(`${Selectors.mirrors} textarea`) ?? [])].map((e) => ({
          text: e.value,
          rect: e.getBoundingClientRect().toJSON(),
        })),
      };
    }, title);

  it("shows the program's icon in a warning's title bar, as in the main window's", async () => {
    const { main, box } = await warning();
    try {
      const [ofMain, ofBox] = [await windowOf(main), await windowOf(box)];
      assert.ok(ofMain.icon, 'the main window shows no icon');
      assert.equal(ofBox.icon, ofMain.icon);
    } finally {
      await page.press('Enter');
      await page.waitForWindow(box, false);
    }
  });

  it("writes a warning's text in the window's size", async () => {
    const { box } = await warning();
    try {
      const messageOf = async () => (await windowOf(box)).message.find((m) => m.text === Warnings.invalidTmin);
      assert.ok(await messageOf(), 'the warning shows no message');
      assertWindowSized(await tallestInk(async () => (await messageOf()).rect), 'the warning');
    } finally {
      await page.press('Enter');
      await page.waitForWindow(box, false);
    }
  });

  // The menu of an edit that takes text, opened on its text, which is
  // selected when `selected` (Cut, Copy and Delete are then enabled).
  async function openMenu(name, { selected }) {
    await page.typeInto(name, '12');
    if (selected) await page.press('a', ['Control']);
    const shown = (await page.windows()).length;
    await rightClick(await page.centreOf(name));
    await page.waitWithin(WindowPatience, (n) => window.tarvelleProbe.windows().length > n, 'opened its context menu', shown);
    return (await page.windows()).find((w) => !w.title).rect;
  }

  it("writes the context menu in the window's size", async (t) => {
    if (!RightClickLeavesPointer) return t.skip(NoRightClick);
    // The enabled items are drawn in black: "Copy", from its capital to its
    // descender, is one line's ink.
    const menu = await openMenu('Tmin', { selected: true });
    const frame = 3;
    const inside = { x: menu.x + frame, y: menu.y + frame, width: menu.width - 2 * frame, height: menu.height - 2 * frame };
    const ink = await tallestInk(async () => inside);
    await page.press('Escape');
    assertWindowSized(ink, 'the context menu');
  });

  it("pastes with the context menu's Paste what Ctrl+V pastes", async (t) => {
    if (!RightClickLeavesPointer) return t.skip(NoRightClick);
    if (!(await page.writeClipboard('7').catch(() => false)))
      return t.skip(`${engine} lets no script write the clipboard to paste from`);
    // The right click leaves the cursor after the text typed.
    await openMenu('Tmin', { selected: false });
    await page.press('p');
    await page.waitWithin(WindowPatience, () => window.tarvelleProbe.windows().length === 1, 'closed its context menu');
    for (const deadline = Date.now() + WindowPatience; (await page.textOf('Tmin')) !== '127'; )
      assert.ok(Date.now() < deadline, `Tmin holds ${JSON.stringify(await page.textOf('Tmin'))}, not 127`);
  });
});
