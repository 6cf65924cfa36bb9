// Where the page puts Tarvelle's windows in one browser engine
// (TARVELLE_BROWSER) as the user changes the zoom and the size of the
// browser's window after load, and on phones and tablets driven by touch:
// every window wholly in view or reachable, its picture drawn for the
// device pixel ratio of the moment, the main window back in the middle, and
// what was typed kept. Served from TARVELLE_PAGE_ROOT, TARVELLE_PAGE naming
// the page's file there.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { EditWidth, Warnings, outcome, shownText } from './desktop-facts.js';
import { Viewport } from './engines.js';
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

// The browser's view set after load: its size in CSS pixels, its device
// pixels to a CSS pixel, and for a phone or tablet its touch screen. A zoom
// is what a browser's zoom does: more device pixels to a CSS pixel, and as
// many fewer CSS pixels across the same window. WebKitWebDriver sets no
// device scale and no touch, only the size of the browser's window.
const canSetView = () => tab.engine === 'chromium' || tab.engine === 'firefox';
function setView({ width, height, scale = 1, mobile = false }) {
  if (tab.engine === 'webkit') return tab.session.send('POST', '/window/rect', { width, height });
  return tab.page.setViewport({
    width: Math.round(width),
    height: Math.round(height),
    deviceScaleFactor: scale,
    isMobile: mobile,
    hasTouch: mobile,
  });
}
const zoomTo = (zoom) => setView({ width: Viewport.width / zoom, height: Viewport.height / zoom, scale: zoom });

// What a user sees of the windows: the part of the page in view (the
// visual viewport, which a phone's zoom and the page's scrolling move), the
// windows shown, each canvas's pixels against its size on the screen, and
// the ratio of device pixels to CSS pixels there.
function readLayout() {
  const view = window.visualViewport;
  const shown = window.tarvelleProbe.windows().map((w) => w.title);
  const qtWindows = [...document.querySelectorAll('*')]
    .map((e) => e.shadowRoot)
    .filter(Boolean)
    .flatMap((root) => [...root.querySelectorAll(TarvelleQt.Selectors.window)])
    .filter((w) => shown.includes(TarvelleQt.titleOf(w)) && w.getBoundingClientRect().width > 0);
  return {
    view: { x: view.offsetLeft, y: view.offsetTop, width: view.width, height: view.height },
    page: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
    scroll: { x: window.scrollX, y: window.scrollY },
    scale: view.scale,
    ratio: window.devicePixelRatio * Math.min(view.scale, 1),
    frame: TarvelleQt.Frame,
    windows: qtWindows.map((w) => ({
      title: TarvelleQt.titleOf(w),
      rect: w.getBoundingClientRect().toJSON(),
      iconPixels: w.querySelector(TarvelleQt.Selectors.titleBarIcon)?.naturalWidth ?? 0,
      canvases: [...w.querySelectorAll('canvas')].map((c) => ({
        width: c.width,
        height: c.height,
        shown: c.getBoundingClientRect().toJSON(),
      })),
    })),
  };
}

// Each canvas fills its window inside the frame, and holds as many pixels
// as it covers device pixels: one fewer or more is a picture stretched, and
// blurred, a smaller one a window drawn shrunk.
const sharpCanvases = (layout) =>
  layout.windows.flatMap((w) =>
    w.canvases
      .filter(
        (c) =>
          Math.abs(c.width - c.shown.width * layout.ratio) > 1 ||
          Math.abs(c.height - c.shown.height * layout.ratio) > 1 ||
          Math.abs(c.shown.width - (w.rect.width - 2 * layout.frame.border)) > 1,
      )
      .map((c) => `${w.title.trim()}: ${c.width}x${c.height} pixels shown at ${c.shown.width}x${c.shown.height} × ${layout.ratio}`),
  );

const inside = (rect, area) =>
  rect.x >= area.x - 0.5 &&
  rect.y >= area.y - 0.5 &&
  rect.x + rect.width <= area.x + area.width + 0.5 &&
  rect.y + rect.height <= area.y + area.height + 0.5;

const outOfView = (layout) => layout.windows.filter((w) => !inside(w.rect, layout.view)).map((w) => w.title.trim());

// The page re-places its windows on a frame after the browser has told it
// of the change: waits for a few frames, and for the canvases to be sharp,
// and gives what is then seen.
const Frames = 3;
async function settledLayout() {
  await tab.evaluate(async (frames) => {
    for (let i = 0; i < frames; ++i) await new Promise((resolve) => requestAnimationFrame(resolve));
  }, Frames);
  const deadline = Date.now() + WindowPatience;
  for (;;) {
    const layout = await tab.evaluate(readLayout);
    if (sharpCanvases(layout).length === 0 || Date.now() > deadline) return layout;
    await page.drawn();
  }
}

// The CSS pixels from one whole device pixel to the next that starts a CSS
// pixel too: 1 at 100 % or 200 %, 2 at 150 %, 4 at 125 %, 10 at 90 %.
function devicePixelPeriod(ratio) {
  for (let period = 1; period < 10; ++period)
    if (Math.abs(period * ratio - Math.round(period * ratio)) < 0.01) return period;
  return 10;
}

// The main window's middle against the view's: the page starts its picture
// on a whole device pixel, up to half that period off the middle.
function assertCentred(layout, what) {
  const [main] = layout.windows;
  const off = (start, size, viewStart, viewSize) => Math.abs(start + size / 2 - (viewStart + viewSize / 2));
  const allowed = devicePixelPeriod(layout.ratio) / 2 + 1;
  assert.ok(
    off(main.rect.x, main.rect.width, layout.view.x, layout.view.width) <= allowed &&
      off(main.rect.y, main.rect.height, layout.view.y, layout.view.height) <= allowed,
    `${what}: the main window at ${JSON.stringify(main.rect)} in a view of ${JSON.stringify(layout.view)}`,
  );
}

async function assertInViewAndSharp(what) {
  const layout = await settledLayout();
  assert.deepEqual(sharpCanvases(layout), [], `${what}: blurred`);
  assert.deepEqual(outOfView(layout), [], `${what}: out of view`);
  return layout;
}

async function calculate(tmin, tmax) {
  await page.typeInto('Tmin', tmin);
  await page.typeInto('Tmax', tmax);
  await page.click('Calculate');
}

const typed = { tmin: '-50', tmax: '150' };
const expectedRgain = (circuit = '3L') => shownText(outcome(typed.tmin, typed.tmax, circuit).Rgain);

describe(`the page in ${engine} as the zoom and the window's size change after load`, () => {
  beforeEach(() => setView(Viewport));
  after(() => setView(Viewport));

  it('redraws every window sharp and in view at each zoom, the typed values kept', async (t) => {
    if (!canSetView()) return t.skip(`${engine} is driven without a device scale`);
    await page.open();
    await page.enableScreenReader();
    await page.typeInto('Tmin', typed.tmin);
    await page.typeInto('Tmax', typed.tmax);
    const iconAtLoad = (await tab.evaluate(readLayout)).windows[0].iconPixels;
    for (const zoom of [1.25, 1.5, 2, 1, 0.9]) {
      await zoomTo(zoom);
      const layout = await assertInViewAndSharp(`at ${zoom * 100} %`);
      assertCentred(layout, `at ${zoom * 100} %`);
      // The title bar's icon drawn again for the new ratio: at 200 % with
      // twice its pixels.
      if (zoom === 2) assert.ok(layout.windows[0].iconPixels > iconAtLoad, `the icon has ${layout.windows[0].iconPixels} pixels`);
    }
    await zoomTo(1);
    await settledLayout();
    await page.click('Calculate');
    assert.equal(await page.textOf('Rgain'), expectedRgain());
  });

  // What a user sees at 200 %: each pixel of the Calculate button's picture
  // two device pixels wide and high, not smeared over three.
  it('draws the pictures in whole device pixels after a zoom to 200 %', async (t) => {
    if (!canSetView()) return t.skip(`${engine} is driven without a device scale`);
    await page.open();
    await page.enableScreenReader();
    const zoom = 2;
    await zoomTo(zoom);
    await assertInViewAndSharp('at 200 %');
    const picture = readXpm(readFileSync(path.join(process.env.TARVELLE_SOURCE_DIR, 'ui/pictures/calculate.xpm'), 'utf8'));
    const rect = await tab.evaluate(() => window.tarvelleProbe.control('Form1', 'Calculate').getBoundingClientRect().toJSON());
    const shot = decodePng(await tab.screenshot());
    const area = {
      x: Math.floor(rect.x * zoom),
      y: Math.floor(rect.y * zoom),
      width: Math.ceil(rect.width * zoom),
      height: Math.ceil(rect.height * zoom),
    };
    assert.ok(findEnlarged(shot, picture, zoom, area), 'no sharp Calculate picture in its button');
  });

  it('keeps every control reachable in a small window, and the main window back in the middle as it grows', async () => {
    await page.open();
    await page.enableScreenReader();
    const atLoad = (await tab.evaluate(readLayout)).windows[0].rect;
    await page.typeInto('Tmin', typed.tmin);
    await page.typeInto('Tmax', typed.tmax);

    await setView({ width: 600, height: 420 });
    assertCentred(await assertInViewAndSharp('in 600 × 420'), 'in 600 × 420');

    // Smaller than the window: the page scrolls to every control of it.
    await setView({ width: 360, height: 200 });
    await settledLayout();
    const unreachable = await tab.evaluate(() => {
      const page = document.documentElement;
      return [...document.querySelectorAll('*')]
        .map((e) => e.shadowRoot)
        .filter(Boolean)
        .flatMap((root) => [...root.querySelectorAll('[id]')])
        .filter((e) => e.id.split('.').includes('Form1') && e.getBoundingClientRect().width > 0)
        .filter((e) => {
          const r = e.getBoundingClientRect();
          const [x, y] = [r.x + window.scrollX, r.y + window.scrollY];
          return x < 0 || y < 0 || x + r.width > page.scrollWidth || y + r.height > page.scrollHeight;
        })
        .map((e) => e.id);
    });
    assert.deepEqual(unreachable, []);
    // Scrolled to, a control takes clicks where it shows.
    const scrollTo = (name, form = 'Form1') =>
      tab.evaluate(
        (f, n) => window.tarvelleProbe.control(f, n).scrollIntoView({ block: 'nearest', inline: 'nearest' }),
        form,
        name,
      );
    await scrollTo('Calculate');
    await page.click('Calculate');
    await scrollTo('Rgain');
    assert.equal(await page.textOf('Rgain'), expectedRgain());
    await scrollTo('Label8');
    await page.click('Label8');
    await page.waitForSecondWindow('the About window');
    await scrollTo('OK', 'Form2');
    await page.click('OK', 'Form2');
    await page.waitForWindow(' About', false);

    await setView(Viewport);
    const grown = await assertInViewAndSharp('grown again');
    assert.deepEqual(grown.windows[0].rect, atLoad);
    assert.equal(await page.textOf('Tmin'), shownText('-50.000'));
  });

  // Qt's page as a build against another Qt would make it: its screen's
  // shadow root closed to the page's script.
  it("stops with a message where Qt's page is not what the page was made for", async (t) => {
    if (!canSetView()) return t.skip(`${engine} is driven without scripts run before the page's own`);
    const { identifier } = await tab.page.evaluateOnNewDocument(() => {
      const attach = Element.prototype.attachShadow;
      Element.prototype.attachShadow = function (options) {
        return attach.call(this, { ...options, mode: 'closed' });
      };
    });
    try {
      await tab.goto(page.url);
      const said = await page.waitFor(
        () => document.body.dataset.state === 'stopped' && document.getElementById('loading-text').textContent,
        'stopped',
      );
      assert.match(said, /made for the windows of Qt \d+\.\d+\.\d+/);
    } finally {
      await tab.page.removeScriptToEvaluateOnNewDocument(identifier);
    }
  });
});

// A finger and an on-screen keyboard, through Chromium's DevTools protocol:
// a tap is a touch, the keyboard's keys reach the focused field as its
// delete key and the text it inserts.
class Touch {
  constructor(cdp) {
    this.cdp = cdp;
  }

  async tapAt(x, y) {
    await tab.page.touchscreen.tap(x, y);
    await page.drawn();
  }

  async tap(name, form = 'Form1') {
    const { x, y } = await page.centreOf(name, form);
    await this.tapAt(x, y);
  }

  async tapButtonIn(title, text) {
    const rect = await tab.evaluate((t, b) => window.tarvelleProbe.buttonIn(t, b), title, text);
    if (!rect) throw new Error(`no button "${text}" on the window "${title}"`);
    await this.tapAt(rect.x + rect.width / 2, rect.y + rect.height / 2);
  }

  // The field the browser's keyboard focus is in, through Qt's shadow root:
  // a phone raises its keyboard for a text field that takes text.
  focusedField() {
    return tab.evaluate(() => {
      let focused = document.activeElement;
      while (focused?.shadowRoot?.activeElement) focused = focused.shadowRoot.activeElement;
      return focused && { tag: focused.tagName, type: focused.type, readOnly: focused.readOnly };
    });
  }

  // Taps an edit, clears it key by key on both sides of where the tap put
  // the cursor, and types `text` as a phone's keyboard inserts it.
  async retype(name, text) {
    await this.tap(name);
    const field = await this.focusedField();
    assert.ok(field && field.tag === 'INPUT' && field.type === 'text' && !field.readOnly, `no keyboard for ${name}: ${JSON.stringify(field)}`);
    const keys = [
      { key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 },
      { key: 'Delete', code: 'Delete', windowsVirtualKeyCode: 46 },
    ];
    for (const key of keys)
      for (let i = 0; i < EditWidth; ++i) {
        await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
        await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
      }
    await this.cdp.send('Input.insertText', { text });
    await page.drawn();
  }

  // Two fingers on either side of (x, y), spread apart a frame at a time.
  async pinch(x, y) {
    const fingers = (apart) => [
      { x: x - apart, y, id: 1 },
      { x: x + apart, y, id: 2 },
    ];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
    for (let apart = 25; apart <= 120; apart += 5) {
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
      await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    }
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

describe(`the page in ${engine} on phones and tablets, by touch`, () => {
  const devices = [
    { what: 'a phone held upright', width: 390, height: 844, scale: 3 },
    { what: 'a smaller phone held upright', width: 360, height: 800, scale: 3 },
    { what: 'a phone held sideways', width: 844, height: 390, scale: 3 },
    { what: 'a tablet', width: 820, height: 1180, scale: 2 },
  ];
  let touch;
  const openOn = async (device) => {
    await setView({ ...device, mobile: true });
    await page.open();
    await page.enableScreenReader();
  };
  before(async () => {
    const cdp = await tab.cdp();
    if (cdp) touch = new Touch(cdp);
  });
  after(async () => {
    if (touch) await setView(Viewport);
  });
  const skipWithoutTouch = (t) =>
    t.skip(
      engine === 'firefox'
        ? "Firefox ESR lays out a desktop's page whatever its viewport settings, and its driver emulates no phone's screen"
        : `${engine}'s driver emulates no touch screen and no phone's screen`,
    );

  for (const device of devices)
    it(`on ${device.what}: the main window whole and sharp, typed into and calculated by touch`, async (t) => {
      if (!touch) return skipWithoutTouch(t);
      await openOn(device);
      await assertInViewAndSharp(device.what);
      await touch.retype('Tmin', typed.tmin);
      await touch.retype('Tmax', typed.tmax);
      await touch.tap('Calculate');
      assert.equal(await page.textOf('Rgain'), expectedRgain());
    });

  it('on a phone held upright: the options, Print results, About and a box by touch', async (t) => {
    if (!touch) return skipWithoutTouch(t);
    await openOn(devices[0]);
    await touch.tap('Two_wire');
    await touch.tap('Calculate');
    assert.equal(await page.textOf('Rgain'), shownText(outcome('0', '100', '2L').Rgain));
    await touch.tap('Print');
    assert.deepEqual(await page.printed(), ['print dialog']);

    await touch.tap('Label8');
    await page.waitForSecondWindow('the About window');
    await assertInViewAndSharp('the About window');
    await touch.tap('OK', 'Form2');
    await page.waitForWindow(' About', false);

    await touch.retype('Tmin', 'abc');
    await touch.tap('Calculate');
    await page.waitForSecondWindow('a box');
    const [main, box] = await page.windowTitles();
    assert.deepEqual(await page.boxTexts(box), [Warnings.invalidTmin, 'button Retry']);
    await assertInViewAndSharp('the warning');
    await touch.tapButtonIn(box, 'Retry');
    await page.waitForWindow(box, false);
    assert.deepEqual(await page.windowTitles(), [main]);
  });

  it('turned from upright to sideways: the window whole and sharp, the typed values kept', async (t) => {
    if (!touch) return skipWithoutTouch(t);
    await openOn(devices[0]);
    await touch.retype('Tmin', typed.tmin);
    await touch.retype('Tmax', typed.tmax);
    const [upright] = devices;
    await setView({ width: upright.height, height: upright.width, scale: upright.scale, mobile: true });
    await assertInViewAndSharp('turned sideways');
    await touch.tap('Calculate');
    assert.equal(await page.textOf('Rgain'), expectedRgain());
  });

  // Spread over the window itself, where Qt would keep the touches.
  it('zooms in by a pinch over the window, which is drawn sharp at the new scale', async (t) => {
    if (!touch) return skipWithoutTouch(t);
    await openOn(devices[0]);
    const before = await tab.evaluate(() => window.visualViewport.scale);
    const [{ rect }] = await page.windows();
    await touch.pinch(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const layout = await settledLayout();
    assert.ok(layout.scale > before * 1.5, `the page's scale went from ${before} to ${layout.scale}`);
    assert.deepEqual(sharpCanvases(layout), []);
  });
});
