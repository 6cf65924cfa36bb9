// The page in one browser engine (TARVELLE_BROWSER), held to what the
// desktop windows are held to: the digits, the keys, the boxes, the About
// window, pasting and copying, reloads, the offline start, and the look at
// a browser zoom of 150 %. The page is served from TARVELLE_PAGE_ROOT, and
// TARVELLE_PAGE names its file there.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { Edits, Readings, Warnings, outcome, shownText } from './desktop-facts.js';
import { decodePng, findEnlarged, readXpm } from './pictures.js';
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

// Each case starts from the page as loaded, the screen reader's mirrors on
// and the focus, as on the desktop, in Tmin. The focus is given by a click:
// that the page has it without one is a case of its own.
async function freshPage() {
  await page.open();
  await page.enableScreenReader();
  await page.click('Tmin');
}

const ThreeWireWithLinearization = '3L';
const range = { tmin: '0', tmax: '100' };

// The edits each circuit shows; the rows of the others are hidden.
const HiddenRows = {
  '3L': [],
  '2L': ['Rlin2', 'Rlin2E96', 'Lin2Err'],
  '3-': ['Rlin1', 'Rlin1E96', 'Lin1Err', 'Rlin2', 'Rlin2E96', 'Lin2Err'],
};

async function calculate(tmin, tmax) {
  await page.typeInto('Tmin', tmin);
  await page.typeInto('Tmax', tmax);
  await page.click('Calculate');
}

const expectedText = (circuit, edit) => shownText(outcome(range.tmin, range.tmax, circuit)[edit]);

// The main window's title, and the About window's where it shows (the
// About window's own cases say whether it does): no title is cut short.
async function expectWholeTitles() {
  await page.click('Label8');
  await page.waitForSecondWindow('the About window').catch(() => {});
  const titles = await tab.evaluate(() =>
    [...document.querySelectorAll('*')]
      .map((e) => e.shadowRoot)
      .filter(Boolean)
      .flatMap((root) => [...root.querySelectorAll(`${TarvelleQt.Selectors.window} ${TarvelleQt.Selectors.title}`)])
      .filter((title) => title.clientWidth > 0)
      .map((title) => ({ text: title.textContent, cut: title.scrollWidth > title.clientWidth })),
  );
  assert.ok(titles.length > 0);
  assert.deepEqual(titles.filter((title) => title.cut).map((title) => title.text), []);
}

describe(`the page in ${engine}`, () => {
  beforeEach(freshPage);

  it('loads and paints its main window', async () => {
    const [main] = await page.windows();
    assert.match(main.title, /Tarvelle/);
    const shot = decodePng(await tab.screenshot());
    const colours = new Set();
    for (let y = Math.ceil(main.rect.y); y < main.rect.y + main.rect.height && y < shot.height; y += 3)
      for (let x = Math.ceil(main.rect.x); x < main.rect.x + main.rect.width && x < shot.width; x += 3)
        colours.add(shot.pixel(x, y));
    // A painted window holds its face, frames, texts and pictures.
    assert.ok(colours.size > 8, `the window shows ${colours.size} colours`);
  });

  describe('the digits of the desktop for 0 … 100 °C', () => {
    const circuits = [
      { circuit: '3L', choose: [] },
      { circuit: '2L', choose: ['Two_wire'] },
      { circuit: '3-', choose: ['Linearization'] },
    ];
    for (const { circuit, choose } of circuits)
      it(`in the circuit ${circuit}`, async () => {
        for (const control of choose) await page.click(control);
        await calculate(range.tmin, range.tmax);
        const expected = outcome(range.tmin, range.tmax, circuit);
        for (const { name } of Edits) {
          if (HiddenRows[circuit].includes(name)) continue;
          assert.equal(await page.textOf(name), shownText(expected[name]), name);
        }
      });
  });

  it('shows every window title whole', expectWholeTitles);

  it('starts with the focus in Tmin and its whole text selected', async () => {
    await page.open();
    await page.type('42');
    await page.enableScreenReader();
    assert.equal(await page.textOf('Tmin'), '42');
  });

  // A screen reader user presses Qt's hidden button first, and goes on
  // with the keyboard alone.
  it('keeps the keyboard in the window after the screen reader button', async () => {
    await page.open();
    await page.enableScreenReader();
    await page.press('c', ['Alt']);
    const expected = expectedText('3L', 'Pt100_max');
    assert.equal(await page.textAfterAccessKeys('Pt100_max', expected), expected);
  });

  describe('Tab moves in the desktop order', () => {
    // What shows that the focus is on a control: a key it takes. Where that
    // key would change nothing to see (the buttons, once there are results),
    // the stops after it show it: one Tab more must reach the next.
    const Probes = {
      Tmin: async () => {
        await page.type('7');
        assert.equal(await page.textOf('Tmin'), '7');
      },
      Tmax: async () => {
        await page.type('7');
        assert.equal(await page.textOf('Tmax'), '7');
      },
      Three_wire: async () => {
        await page.press('ArrowDown');
        await page.click('Calculate');
        assert.equal(await page.textOf('Rgain'), expectedText('2L', 'Rgain'));
      },
      Linearization: async ({ linearization }) => {
        await page.press('Space');
        await page.click('Calculate');
        assert.equal(await page.textOf('Rgain'), expectedText(linearization ? '3-' : '3L', 'Rgain'));
      },
      Calculate: async (cycle, rest) => {
        if (cycle.fresh) return followOn(cycle, rest);
        await page.press('Space');
        assert.equal(await page.textOf('Pt100_max'), expectedText('3L', 'Pt100_max'));
      },
      Print: (cycle, rest) => followOn(cycle, rest),
    };
    const followOn = async (cycle, [next, ...rest]) => {
      await page.press('Tab');
      await Probes[next](cycle, rest);
    };
    const cycles = [
      { when: 'before a calculation', fresh: false, linearization: true },
      { when: 'with fresh results', fresh: true, linearization: true },
      { when: 'with the wiring disabled', fresh: false, linearization: false },
    ];
    const cycleOf = ({ fresh, linearization }) => [
      'Tmax',
      ...(linearization ? ['Three_wire'] : []),
      'Linearization',
      'Calculate',
      ...(fresh ? ['Print'] : []),
      'Tmin',
    ];
    for (const cycle of cycles)
      cycleOf(cycle).forEach((stop, index) =>
        it(`${cycle.when}: Tab ${index + 1} reaches ${stop}`, async () => {
          if (!cycle.linearization) await page.click('Linearization');
          if (cycle.fresh) await calculate(range.tmin, range.tmax);
          await page.click('Tmin');
          for (let i = 0; i <= index; ++i) await page.press('Tab');
          await Probes[stop](cycle, cycleOf(cycle).slice(index + 1));
        }),
      );
  });

  describe('access keys', () => {
    const cases = [
      { keys: ['c'], circuit: '3L', what: 'Alt+C calculates' },
      { keys: ['2', 'c'], circuit: '2L', what: 'Alt+2 selects two-wire' },
      { keys: ['2', '3', 'c'], circuit: '3L', what: 'Alt+3 selects three-wire again' },
      { keys: ['l', 'c'], circuit: '3-', what: 'Alt+L toggles the linearity correction' },
    ];
    for (const { keys, circuit, what } of cases)
      it(what, async () => {
        for (const key of keys) await page.press(key, ['Alt']);
        const tmin = expectedText(circuit, 'Tmin');
        assert.equal(await page.textAfterAccessKeys('Tmin', tmin), tmin);
        assert.equal(await page.textOf('Rgain'), expectedText(circuit, 'Rgain'));
      });

    it('Alt+P prints once there are results, in the browser’s print dialog', async () => {
      await page.press('p', ['Alt']);
      await page.afterAccessKeyClicks();
      assert.deepEqual(await page.printed(), [], 'Print is disabled before a calculation');
      await page.press('c', ['Alt']);
      // An access key clicks its button as a click is shown, a moment
      // later, as on the desktop: Print is enabled once the results are in.
      const results = expectedText(ThreeWireWithLinearization, 'Rgain');
      for (const deadline = Date.now() + WindowPatience; (await page.textOf('Rgain')) !== results; )
        assert.ok(Date.now() < deadline, 'Alt+C never calculated');
      await page.press('p', ['Alt']);
      await page
        .waitWithin(WindowPatience, () => window.tarvelleProbe.printed.length > 0, 'printed')
        .catch(() => {});
      assert.deepEqual(await page.printed(), ['print dialog']);
    });

    it('Alt+M, Alt+X, Enter and Escape in an edit do nothing', async () => {
      await page.typeInto('Tmin', '12');
      for (const [key, modifiers] of [
        ['m', ['Alt']],
        ['x', ['Alt']],
        ['Enter', []],
        ['Escape', []],
      ])
        await page.press(key, modifiers);
      await page.afterAccessKeyClicks();
      // The focus stayed: typing goes on in Tmin.
      await page.type('3');
      assert.equal(await page.textOf('Tmin'), '123');
      assert.equal(await page.textOf('Pt100_min'), '');
      assert.equal((await page.windows()).length, 1);
    });

    for (const key of ['Enter', 'Space'])
      it(`${key} presses the focused button`, async () => {
        await page.click('Tmin');
        for (const _ of ['Tmax', 'Three_wire', 'Linearization', 'Calculate']) await page.press('Tab');
        await page.press(key);
        assert.equal(await page.textOf('Pt100_max'), expectedText('3L', 'Pt100_max'));
      });
  });

  describe('the About window', () => {
    const closers = {
      OK: () => page.click('OK', 'Form2'),
      Enter: () => page.press('Enter'),
      Space: () => page.press('Space'),
      'its close button': (title) => page.clickCloseButton(title),
    };
    for (const [closer, close] of Object.entries(closers))
      it(`opens over the main window, which is disabled until ${closer} closes it`, async () => {
        await page.click('Label8');
        await page.waitForSecondWindow('the About window');
        const [main, about] = await page.windows();
        assert.equal(about.title.trim(), 'About');
        // Over the main window.
        const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        assert.ok(overlaps(about.rect, main.rect), 'the About window stands beside the main window');
        // A click on the main window, where the About window leaves it
        // uncovered: the About window's OK lies over Calculate.
        const right = (r) => r.x + r.width;
        const besideX = right(about.rect) < right(main.rect) ? (right(about.rect) + right(main.rect)) / 2 : (main.rect.x + about.rect.x) / 2;
        await tab.click(besideX, main.rect.y + main.rect.height / 2);
        await page.press('c', ['Alt']);
        // Had the main window taken the key, its click would come now,
        // while the About window is shown.
        await page.afterAccessKeyClicks();
        await close(about.title);
        await page.waitForWindow(about.title, false);
        assert.equal(await page.textOf('Pt100_min'), '', 'the main window took input while About was shown');
        await page.press('c', ['Alt']);
        const expected = expectedText('3L', 'Pt100_max');
        assert.equal(await page.textAfterAccessKeys('Pt100_max', expected), expected);
      });
  });

  describe('pasting keeps the desktop rules', () => {
    const million = '1234567890'.repeat(100000);
    const cases = [
      { what: 'a spreadsheet cell', before: '', cursor: 0, pasted: '5\n', after: '5' },
      { what: 'a Windows line end', before: '', cursor: 0, pasted: '-12.5\r\n', after: '-12.5' },
      { what: 'several lines', before: '', cursor: 0, pasted: '20\n30\n', after: '20' },
      { what: 'a tab inside', before: '', cursor: 0, pasted: '1\t2', after: '12' },
      { what: 'into the middle', before: '12', cursor: 1, pasted: '5\n9', after: '152' },
      { what: 'longer than the edit', before: '', cursor: 0, pasted: '123456789\n', after: '12345678' },
      { what: '1 MB of text', before: '', cursor: 0, pasted: million, after: million.slice(0, 8) },
      { what: 'control characters', before: '', cursor: 0, pasted: '\u00012\u001b5\u007f', after: '25' },
    ];
    for (const { what, before: typed, cursor, pasted, after: expected } of cases)
      it(what, async (t) => {
        if (!(await page.writeClipboard(pasted).catch(() => false)))
          return t.skip(`${engine} lets no script write the clipboard to paste from`);
        await page.typeInto('Tmin', typed);
        await page.press('Home');
        for (let i = 0; i < cursor; ++i) await page.press('ArrowRight');
        await page.press('v', ['Control']);
        assert.equal(await page.textOf('Tmin'), expected);
        // The page goes on working.
        await calculate(range.tmin, range.tmax);
        assert.equal(await page.textOf('Rgain'), expectedText(ThreeWireWithLinearization, 'Rgain'));
      });
  });

  it('a copied result reaches the system clipboard', async (t) => {
    await calculate(range.tmin, range.tmax);
    const copied = await page.textOf('Rgain');
    assert.equal(copied, expectedText(ThreeWireWithLinearization, 'Rgain'));
    const clipboard = await page.readClipboard().catch((error) => ({ error: String(error) }));
    if (clipboard?.error) return t.skip(`${engine} lets no script read the clipboard: ${clipboard.error}`);
    assert.equal(clipboard, copied);
  });

  describe('a reload at any moment leaves a working page', () => {
    const moments = {
      'while it loads': async () => {
        await tab.goto(page.url);
      },
      'with a warning shown': async () => {
        await page.typeInto('Tmin', 'abc');
        await page.click('Calculate');
      },
      'with the About window shown': () => page.click('Label8'),
      'after a calculation': () => calculate('10', '20'),
    };
    for (const [moment, reach] of Object.entries(moments))
      it(moment, async () => {
        await reach();
        await page.reload();
        await page.enableScreenReader();
        assert.deepEqual((await page.windows()).length, 1);
        await calculate(range.tmin, range.tmax);
        assert.equal(await page.textOf('Rgain'), expectedText('3L', 'Rgain'));
      });
  });

  it('starts with no network once visited', async (t) => {
    const worker = await tab.evaluate(async () => {
      if (!('serviceWorker' in navigator)) return 'none';
      const registrations = await navigator.serviceWorker.getRegistrations();
      if (registrations.length === 0) return 'none';
      await navigator.serviceWorker.ready;
      return 'ready';
    });
    if (worker === 'none') return t.skip('the page registers no service worker yet');
    server.setOffline(true);
    try {
      await page.reload();
      await page.enableScreenReader();
      await calculate(range.tmin, range.tmax);
      assert.equal(await page.textOf('Rgain'), expectedText('3L', 'Rgain'));
    } finally {
      server.setOffline(false);
    }
  });
});

// A box stops the calculation before it writes a result, so each case
// starts where the one before left the page once its box is gone: no
// results, the circuit as loaded, and both temperatures typed anew. A box
// left shown fails its own case, and the next starts from a fresh page.
describe(`the warnings and the error box in ${engine} are modal`, () => {
  before(freshPage);
  beforeEach(async () => {
    if ((await page.windows()).length > 1) await freshPage();
    else await page.click('Tmin');
  });

  const boxes = [
    { what: 'a Tmin of letters', tmin: 'abc', tmax: '100', text: Warnings.invalidTmin, button: 'Retry', tminAfter: 'abc' },
    { what: 'a Tmax of letters', tmin: '5', tmax: 'abc', text: Warnings.invalidTmax, button: 'Retry', tminAfter: '   5.000' },
    { what: 'equal temperatures', tmin: '50', tmax: '50', text: Warnings.order, button: 'Retry', tminAfter: '  50.000' },
    { what: 'an overflow', tmin: '5', tmax: '1E5000', text: 'Floating point overflow.', button: 'OK', tminAfter: '   5.000' },
  ];
  // What the command wrote before it stopped, and nothing after.
  const leftAsStopped = async ({ tminAfter }) => {
    assert.equal(await page.textOf('Tmin'), tminAfter);
    assert.equal(await page.textOf('Pt100_min'), '');
  };
  const closers = {
    'its button': (box) => page.clickButtonIn(box.title, box.button),
    Enter: () => page.press('Enter'),
    Space: () => page.press('Space'),
    'its close button': (box) => page.clickCloseButton(box.title),
  };
  for (const box of boxes)
    for (const [closer, close] of Object.entries(closers))
      it(`after ${box.what}, closed by ${closer}`, async () => {
        await page.typeInto('Tmin', box.tmin);
        await page.typeInto('Tmax', box.tmax);
        const [main] = await page.windowTitles();
        await page.click('Calculate');
        await page.waitForSecondWindow('a box');
        const title = (await page.windowTitles()).find((t) => t !== main);
        assert.deepEqual(await page.boxTexts(title), [box.text, `button ${box.button}`]);
        // Clicks and keys on the main window do nothing while it is shown.
        await page.click('Calculate');
        await page.click('Tmin');
        await page.type('9');
        assert.deepEqual(await page.windowTitles(), [main, title]);
        await close({ ...box, title });
        await page.waitForWindow(title, false);
        await leftAsStopped(box);
      });
});

describe(`the page in ${engine} at a browser zoom of 150 %`, () => {
  const scale = 1.5;
  after(() => tab.setScale(1));
  beforeEach(freshPage);

  it('shows every window title whole', async (t) => {
    if ((await tab.setScale(scale)) === null) return t.skip(`${engine} is driven without a device scale`);
    await expectWholeTitles();
  });

  const pictures = [
    { button: 'Calculate', file: 'ui/pictures/calculate.xpm' },
    { button: 'Print', file: 'ui/pictures/print.xpm' },
  ];
  for (const { button, file } of pictures)
    it(`draws the ${button} picture in whole device pixels`, async (t) => {
      if ((await tab.setScale(scale)) === null) return t.skip(`${engine} is driven without a device scale`);
      await calculate(range.tmin, range.tmax); // Print enabled, its picture in colour
      const picture = readXpm(readFileSync(path.join(process.env.TARVELLE_SOURCE_DIR, file), 'utf8'));
      const rect = await tab.evaluate(
        (name) => window.tarvelleProbe.control('Form1', name).getBoundingClientRect().toJSON(),
        button,
      );
      const shot = decodePng(await tab.screenshot());
      const area = {
        x: Math.floor(rect.x * scale),
        y: Math.floor(rect.y * scale),
        width: Math.ceil(rect.width * scale),
        height: Math.ceil(rect.height * scale),
      };
      // On a fractional density, as many whole device pixels a pixel as fit.
      assert.ok(findEnlarged(shot, picture, Math.floor(scale), area), `no crisp ${button} picture in its button`);
    });
});

describe(`the page in ${engine} for a screen reader`, () => {
  beforeEach(freshPage);

  // Qt mirrors the controls only once its hidden button is pressed: a
  // screen reader going through the page's controls from its start meets
  // that button first.
  it('offers the screen reader button before any other control', async (t) => {
    const cdp = await tab.cdp();
    if (!cdp) return t.skip(`${engine} gives no accessibility tree to a test`);
    await page.open();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const Controls = ['button', 'textbox', 'checkbox', 'radio', 'link', 'combobox', 'menuitem'];
    // The tree in reading order, depth first from its root.
    const read = [];
    const visit = (node) => {
      if (!node.ignored && Controls.includes(node.role?.value)) read.push(`${node.role.value} ${node.name?.value}`);
      for (const child of node.childIds ?? []) if (byId.has(child)) visit(byId.get(child));
    };
    visit(nodes.find((node) => !node.parentId));
    assert.equal(read[0], 'button Enable Screen Reader', read.slice(0, 5).join(' | '));
  });

  const windows = [
    { form: 'Form1', what: 'the main window', open: async () => {} },
    {
      form: 'Form2',
      what: 'the About window',
      open: async () => {
        await page.click('Label8');
        await page.waitForSecondWindow('the About window');
      },
    },
  ];
  for (const { form, what, open } of windows)
    it(`names every control of ${what} as the desktop does`, async (t) => {
      const cdp = await tab.cdp();
      if (!cdp) return t.skip(`${engine} gives no accessibility tree to a test`);
      await open();
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const names = new Set(nodes.filter((n) => !n.ignored).map((n) => n.name?.value));
      const missing = Readings.filter(({ window, name }) => window === form && name && !names.has(name)).map(
        ({ control, name }) => `${control || '(window)'}: ${name}`,
      );
      assert.deepEqual(missing, []);
    });
});
