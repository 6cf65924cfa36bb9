// The page as a user meets it: the windows Qt draws into it, found through
// the elements its accessibility layer mirrors each control into, driven with
// real clicks and keys, and read back by what the program copies to the
// clipboard (Ctrl+A, Ctrl+C) or shows in its windows.

// Installed into the page after each load; it only looks, except for the
// clipboard record, which wraps the calls the program makes. What it knows
// of Qt's elements it takes from the page's own seam, TarvelleQt.
function installProbe() {
  if (window.tarvelleProbe) return;
  const { Selectors } = window.TarvelleQt;
  const qtRoots = () =>
    [...document.querySelectorAll('*')]
      .map((element) => element.shadowRoot)
      .filter((root) => root && root.querySelector(Selectors.window));
  const shown = (element) => {
    for (let e = element; e && e.nodeType === 1; e = e.parentElement ?? e.getRootNode().host) {
      const style = getComputedStyle(e);
      if (style.display === 'none' || style.visibility === 'hidden') return false;
    }
    return true;
  };
  const windows = () =>
    qtRoots()
      .flatMap((root) => [...root.querySelectorAll(Selectors.window)])
      .filter(shown);
  const titleOf = window.TarvelleQt.titleOf;
  const copied = [];
  const clipboard = navigator.clipboard;
  if (clipboard?.write) {
    const write = clipboard.write.bind(clipboard);
    clipboard.write = async (items) => {
      for (const item of items)
        if (item.types.includes('text/plain')) copied.push(await (await item.getType('text/plain')).text());
      return write(items);
    };
  }
  if (clipboard?.writeText) {
    const writeText = clipboard.writeText.bind(clipboard);
    clipboard.writeText = (text) => {
      copied.push(text);
      return writeText(text);
    };
  }
  // Without the asynchronous clipboard, the program fills the copy event.
  window.addEventListener('copy', (event) => {
    const text = event.clipboardData?.getData('text/plain');
    if (text) copied.push(text);
  });
  // What printing handed to the browser: its print dialog, or a download.
  const printed = [];
  // The dialog itself would wait for a user: the call is what counts.
  window.print = () => printed.push('print dialog');
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (this.hasAttribute('download')) printed.push(`download ${this.getAttribute('download')}`);
    else click.call(this);
  };
  window.tarvelleProbe = {
    printed,
    windows: () =>
      windows().map((w) => ({
        title: titleOf(w),
        rect: w.getBoundingClientRect().toJSON(),
      })),
    screenReaderButton: () =>
      qtRoots()
        .flatMap((root) => [...root.querySelectorAll('button')])
        .find((button) => button.textContent === 'Enable Screen Reader') ?? null,
    // A control's mirror: its id is the path of object names down to it.
    control(form, name) {
      for (const root of qtRoots()) {
        const found = [...root.querySelectorAll('[id]')].find(
          (e) => e.id.split('.').includes(form) && e.id.endsWith(`.${name || form}`),
        );
        if (found) return found;
      }
      return null;
    },
    boxTexts(title) {
      const w = windows().find((e) => titleOf(e) === title);
      if (!w) return null;
      return [...w.querySelectorAll(`${Selectors.mirrors} *`)]
        .map((e) => (e.tagName === 'TEXTAREA' ? e.value : e.tagName === 'BUTTON' ? `button ${e.textContent}` : ''))
        .filter(Boolean);
    },
    buttonIn(title, text) {
      const w = windows().find((e) => titleOf(e) === title);
      const button = w && [...w.querySelectorAll(`${Selectors.mirrors} button`)].find((b) => b.textContent === text);
      return button ? button.getBoundingClientRect().toJSON() : null;
    },
    closeButton(title) {
      const w = windows().find((e) => titleOf(e) === title);
      const buttons = w ? [...w.querySelectorAll(Selectors.titleBarButton)].filter(shown) : [];
      return buttons.length ? buttons[buttons.length - 1].getBoundingClientRect().toJSON() : null;
    },
    copied,
  };
}

const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// How long a step may take before the page is taken to be stuck: a limit on
// waiting, not a measured time. A box or window the program opens shows on
// the next frame; the load itself may take much longer on a busy machine.
const Patience = 30000;
export const WindowPatience = 5000;
// How many frames the page draws, after the keys that copy, before a copy
// that has not come is taken to be none.
const FramesForACopy = 10;
// Frames that outlast the click an access key gives a moment after it
// (Qt's 100 ms), as a page draws at most 60 frames a second.
const FramesForAnAccessKeyClick = 10;

export class TarvellePage {
  constructor(tab, url) {
    this.tab = tab;
    this.url = url;
  }

  async waitFor(fn, what, ...args) {
    return this.waitWithin(Patience, fn, what, ...args);
  }

  async waitWithin(patience, fn, what, ...args) {
    const deadline = Date.now() + patience;
    for (;;) {
      const value = await this.tab.evaluate(fn, ...args).catch(() => undefined);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`the page never ${what}`);
      await settle(50);
    }
  }

  // Loads the page and waits for the main window to be drawn.
  async open() {
    await this.tab.goto(this.url);
    await this.afterLoad();
  }

  async reload() {
    await this.tab.reload();
    await this.afterLoad();
  }

  async afterLoad() {
    await this.tab.evaluate(installProbe);
    await this.waitFor(
      () => window.tarvelleProbe.windows().some((w) => w.title.includes('Tarvelle')),
      'showed its main window',
    );
    // The window is drawn on the frame after it is shown.
    await this.tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  // Waits for the frame that shows what the last input changed: the page
  // draws it on the next frame, before a callback asked for after the input.
  drawn() {
    return this.framesDrawn(1);
  }

  // Waits for the page to draw `count` frames more.
  framesDrawn(count) {
    return this.tab.evaluate(async (frames) => {
      for (let i = 0; i < frames; ++i) await new Promise((resolve) => requestAnimationFrame(resolve));
      return true;
    }, count);
  }

  windows() {
    return this.tab.evaluate(() => window.tarvelleProbe.windows());
  }

  async windowTitles() {
    return (await this.windows()).map((w) => w.title);
  }

  // Presses Qt's visually hidden button with the keyboard, as a screen
  // reader user does; the mirrors of the controls appear then.
  async enableScreenReader() {
    const present = await this.tab.evaluate(() => {
      const button = window.tarvelleProbe.screenReaderButton();
      button?.focus();
      return Boolean(button);
    });
    if (present) await this.tab.press('Enter');
    await this.waitFor(() => Boolean(window.tarvelleProbe.control('Form1', 'Tmin')), 'mirrored its controls');
  }

  // The middle of a control, in the viewport's CSS pixels.
  async centreOf(name, form = 'Form1') {
    const rect = await this.tab.evaluate(
      (w, n) => window.tarvelleProbe.control(w, n)?.getBoundingClientRect().toJSON() ?? null,
      form,
      name,
    );
    if (!rect || rect.width === 0) throw new Error(`no control ${form}.${name} on the page`);
    return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
  }

  async click(name, form = 'Form1') {
    const { x, y } = await this.centreOf(name, form);
    await this.tab.click(x, y);
    await this.drawn();
  }

  async press(key, modifiers = []) {
    await this.tab.press(key, modifiers);
    await this.drawn();
  }

  async type(text) {
    await this.tab.type(text);
    await this.drawn();
  }

  // Types `text` over an edit's whole text, as after tabbing into it.
  async typeInto(name, text) {
    await this.click(name);
    await this.press('a', ['Control']);
    await this.press('Delete');
    if (text) await this.type(text);
  }

  // What the edit holds, as the program copies it with `modifier`+A and
  // `modifier`+C (Ctrl, or Cmd on a Mac).
  async textOf(name, modifier = 'Control') {
    const before = await this.tab.evaluate(() => window.tarvelleProbe.copied.length);
    await this.click(name);
    await this.press('a', [modifier]);
    await this.press('c', [modifier]);
    // An empty edit copies nothing: the copy of a text is written as the
    // keys are handled, and has come when the page has drawn some frames
    // more, frames that slow down with the machine as its copying does.
    await this.framesDrawn(FramesForACopy);
    const copied = await this.tab.evaluate(() => window.tarvelleProbe.copied);
    return copied.length > before ? copied[copied.length - 1] : '';
  }

  // What the edit holds once the click of the access keys pressed before
  // has come, or after WindowPatience what it holds then: an access key
  // shows its button pressed and clicks it a moment later, as on the
  // desktop.
  async textAfterAccessKeys(name, expected, modifier = 'Control') {
    const deadline = Date.now() + WindowPatience;
    for (;;) {
      const text = await this.textOf(name, modifier);
      if (text === expected || Date.now() > deadline) return text;
    }
  }

  // Waits out the click that access keys pressed before would give, for a
  // case that holds that none came.
  afterAccessKeyClicks() {
    return this.framesDrawn(FramesForAnAccessKeyClick);
  }

  // Waits for a second window: a box or the About window.
  waitForSecondWindow(what) {
    return this.waitWithin(WindowPatience, () => window.tarvelleProbe.windows().length > 1, `showed ${what}`);
  }

  printed() {
    return this.tab.evaluate(() => window.tarvelleProbe.printed);
  }

  // Writes the system clipboard from the page, as another program would.
  writeClipboard(text) {
    return this.tab.evaluate((t) => navigator.clipboard.writeText(t).then(() => true), text);
  }

  readClipboard() {
    return this.tab.evaluate(() => navigator.clipboard.readText());
  }

  boxTexts(title) {
    return this.tab.evaluate((t) => window.tarvelleProbe.boxTexts(t), title);
  }

  // Clicks the button of that caption in a box, which has no names of its
  // own to find its controls by.
  async clickButtonIn(title, text) {
    const rect = await this.tab.evaluate((t, b) => window.tarvelleProbe.buttonIn(t, b), title, text);
    if (!rect || rect.width === 0) throw new Error(`no button "${text}" on the window "${title}"`);
    await this.tab.click(rect.x + rect.width / 2, rect.y + rect.height / 2);
    await this.drawn();
  }

  async clickCloseButton(title) {
    const rect = await this.tab.evaluate((t) => window.tarvelleProbe.closeButton(t), title);
    if (!rect) throw new Error(`no close button on the window "${title}"`);
    await this.tab.click(rect.x + rect.width / 2, rect.y + rect.height / 2);
    await this.drawn();
  }

  // Waits for a window of that title to be shown, or gone.
  async waitForWindow(title, shown = true) {
    await this.waitWithin(
      WindowPatience,
      (t, s) => window.tarvelleProbe.windows().some((w) => w.title === t) === s,
      shown ? `showed the window "${title}"` : `closed the window "${title}"`,
      title,
      shown,
    );
  }
}
