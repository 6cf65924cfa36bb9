// The page for whoever does not use it as the tests' US keyboard on Linux
// does: the access keys on other layouts and on a Mac, whose Option is Alt;
// and what a screen reader is told as the keyboard moves, of the boxes and
// the About window, and what axe-core finds in each state of the page.
// The page is served from TARVELLE_PAGE_ROOT, and TARVELLE_PAGE names its
// file there; TARVELLE_BROWSER names the engine.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, beforeEach, describe, it } from 'node:test';
import { Readings, Warnings, outcome, shownText } from './desktop-facts.js';
import { emulateMac } from './engines.js';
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

async function freshPage() {
  await page.open();
  await page.enableScreenReader();
  await page.click('Tmin');
}

const expectedText = (circuit, edit) => shownText(outcome('0', '100', circuit)[edit]);

// Modifier bits of Chromium's DevTools protocol, and the keys that hold them.
const Modifiers = {
  alt: { bit: 1, key: 'Alt', code: 'AltLeft', keyCode: 18 },
  meta: { bit: 4, key: 'Meta', code: 'MetaLeft', keyCode: 91 },
};

// A key as a keyboard gives it to the browser: its place (`code`), the text
// it types (`key`), and the modifiers held. Chromium takes it as the
// system's input. Firefox's and WebKit's drivers name a key by its text
// alone, at the US keyboard's place, so there the events the browser would
// send are dispatched from a script to the element that has the focus.
let keySession = null;
async function sendKey({ code, key, held = [] }) {
  if (engine === 'chromium') {
    keySession ??= await tab.cdp();
    const bits = held.reduce((sum, name) => sum | Modifiers[name].bit, 0);
    const keyCode = code.startsWith('Key') || code.startsWith('Digit') ? code.at(-1).charCodeAt(0) : 0;
    const send = (type, fields) => keySession.send('Input.dispatchKeyEvent', { type, ...fields });
    for (const name of held) {
      const { key: modifier, code: place, keyCode: modifierCode } = Modifiers[name];
      await send('rawKeyDown', { key: modifier, code: place, windowsVirtualKeyCode: modifierCode, modifiers: bits });
    }
    await send('keyDown', { key, code, text: key, windowsVirtualKeyCode: keyCode, modifiers: bits });
    await send('keyUp', { key, code, windowsVirtualKeyCode: keyCode, modifiers: bits });
    for (const name of [...held].reverse()) {
      const { key: modifier, code: place, keyCode: modifierCode } = Modifiers[name];
      await send('keyUp', { key: modifier, code: place, windowsVirtualKeyCode: modifierCode, modifiers: 0 });
    }
  } else {
    await tab.evaluate(
      (place, text, alt, meta) => {
        let target = document.activeElement;
        while (target?.shadowRoot?.activeElement) target = target.shadowRoot.activeElement;
        for (const type of ['keydown', 'keyup'])
          target.dispatchEvent(
            new KeyboardEvent(type, { key: text, code: place, altKey: alt, metaKey: meta, bubbles: true, cancelable: true, composed: true }),
          );
      },
      code,
      key,
      held.includes('alt'),
      held.includes('meta'),
    );
  }
  await page.drawn();
}

// What the edit holds, copied with the system's own keys for select all
// and copy: Ctrl on Linux, Cmd on a Mac.
const copiedText = (name, modifier) => page.textOf(name, modifier);

// The pixels of the Calculate button, whose caption underlines its C.
async function calculateButtonPixels() {
  const rect = await tab.evaluate(() => window.tarvelleProbe.control('Form1', 'Calculate').getBoundingClientRect().toJSON());
  const shot = decodePng(await tab.screenshot());
  const pixels = [];
  for (let y = Math.ceil(rect.y); y < rect.y + rect.height; ++y)
    for (let x = Math.ceil(rect.x); x < rect.x + rect.width; ++x) pixels.push(shot.pixel(x, y));
  return pixels;
}

// Each access key with the key a layout or a Mac types at its place.
const AccessKeyCases = [
  { what: 'C calculates', keys: [['KeyC', 'c']], circuit: '3L' },
  { what: '2 selects two-wire', keys: [['Digit2', '2'], ['KeyC', 'c']], circuit: '2L' },
  { what: '3 selects three-wire again', keys: [['Digit2', '2'], ['Digit3', '3'], ['KeyC', 'c']], circuit: '3L' },
  { what: 'L toggles the linearity correction', keys: [['KeyL', 'l'], ['KeyC', 'c']], circuit: '3-' },
];

// What a Mac's Option types at those places (US layout), and what two other
// layouts type with Alt on Linux: a Russian "с" at C, a French "é" at 2.
const MacOption = { KeyC: 'ç', KeyP: 'π', Digit2: '™', Digit3: '£', KeyL: '¬', KeyM: 'µ', KeyX: '≈' };
const OtherLayouts = { KeyC: 'с', Digit2: 'é', Digit3: '"', KeyL: 'д' };

let linuxCalculatePixels = null;

describe(`the access keys in ${engine} on any keyboard layout`, () => {
  beforeEach(freshPage);

  for (const { what, keys, circuit } of AccessKeyCases)
    it(`Alt+${what}, the key named by its place, not its text`, async () => {
      for (const [code] of keys) await sendKey({ code, key: OtherLayouts[code], held: ['alt'] });
      const tmin = expectedText(circuit, 'Tmin');
      assert.equal(await page.textAfterAccessKeys('Tmin', tmin), tmin);
      assert.equal(await copiedText('Rgain', 'Control'), expectedText(circuit, 'Rgain'));
    });

  it('underlines the access keys', async () => {
    linuxCalculatePixels = await calculateButtonPixels();
    assert.ok(new Set(linuxCalculatePixels).size > 2, 'the Calculate button shows its caption');
  });
});

// What a screen reader is told of the control with the keyboard: the
// element with the browser's focus, its role and name (and, in Chromium,
// what its accessibility tree makes of it).
const AriaRoles = { EditableText: 'textbox', RadioButton: 'radio', CheckBox: 'checkbox', Button: 'button' };

function toldFocus() {
  return tab.evaluate(() => {
    let element = document.activeElement;
    while (element?.shadowRoot?.activeElement) element = element.shadowRoot.activeElement;
    const window = element?.closest('[role=dialog], [role=alertdialog]');
    return {
      role: element?.getAttribute('role') ?? (element?.type === 'text' ? 'textbox' : element?.tagName),
      name: element?.getAttribute('aria-label') ?? null,
      value: element?.getAttribute('role') ? null : element?.value ?? null,
      checked: element?.getAttribute('aria-checked') ?? null,
      dialog: window ? { role: window.getAttribute('role'), modal: window.getAttribute('aria-modal'), name: window.getAttribute('aria-label'), description: window.getAttribute('aria-description') } : null,
    };
  });
}

// The node Chromium's accessibility tree gives the focus, and the dialog
// round it.
async function focusedNode(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const focused = nodes.find(
    (node) => node.role?.value !== 'RootWebArea' && node.properties?.some((p) => p.name === 'focused' && p.value.value),
  );
  let dialog = focused;
  while (dialog && !/dialog/.test(dialog.role?.value)) dialog = byId.get(dialog.parentId);
  const summary = (node) =>
    node && { role: node.role?.value, name: node.name?.value, value: node.value?.value, description: node.description?.value };
  return { focused: summary(focused), dialog: summary(dialog) };
}

const reading = (window, control) => Readings.find((r) => r.window === window && r.control === control);

describe(`the page in ${engine} for a screen reader`, () => {
  beforeEach(freshPage);

  it('tells the control with the keyboard at every Tab stop, as the desktop names it', async () => {
    await page.click('Calculate');
    await page.click('Tmin');
    const cdp = await tab.cdp();
    for (const control of ['Tmin', 'Tmax', 'Three_wire', 'Linearization', 'Calculate', 'Print', 'Tmin']) {
      const { name, role } = reading('Form1', control);
      const value = role === 'EditableText' ? expectedText('3L', control) : null;
      const told = await toldFocus();
      assert.deepEqual({ role: told.role, name: told.name, value: told.value }, { role: AriaRoles[role], name, value }, control);
      if (role === 'RadioButton' || role === 'CheckBox') assert.equal(told.checked, 'true', control);
      if (cdp) {
        const { focused } = await focusedNode(cdp);
        assert.deepEqual(
          { role: focused?.role, name: focused?.name, value: focused?.value },
          { role: AriaRoles[role], name, value: value ?? undefined },
          control,
        );
      }
      await page.press('Tab');
    }
  });

  it('tells an edit’s value as it is typed', async () => {
    await page.press('a', ['Control']);
    await page.type('42');
    await page.press('Backspace');
    assert.equal((await toldFocus()).value, '4');
  });

  it('tells a changed state: the linearity correction switched off', async () => {
    await page.click('Linearization');
    assert.deepEqual(await toldFocus().then(({ role, name, checked }) => ({ role, name, checked })), {
      role: 'checkbox',
      name: reading('Form1', 'Linearization').name,
      checked: 'false',
    });
  });

  it('Shift+Tab from the first stop reaches the page’s screen reader button, which keeps the keyboard in the window', async (t) => {
    if (engine === 'webkit')
      return t.skip('WebKitWebDriver sends Shift+Tab with the key "Unidentified", which Qt’s page drops');
    await page.open();
    await page.press('Tab', ['Shift']);
    assert.equal(await tab.evaluate(() => document.activeElement?.id), 'enable-screen-reader');
    await page.press('Enter');
    await page.waitFor(() => Boolean(window.tarvelleProbe.control('Form1', 'Tmin')), 'mirrored its controls');
    await page.press('c', ['Alt']);
    const expected = expectedText('3L', 'Pt100_max');
    assert.equal(await page.textAfterAccessKeys('Pt100_max', expected), expected);
  });

  const dialogs = [
    { what: 'a warning', tmin: 'abc', text: Warnings.invalidTmin, button: 'Retry', role: 'alertdialog' },
    { what: 'the error box', tmin: '5', tmax: '1E5000', text: 'Floating point overflow.', button: 'OK', role: 'alertdialog' },
  ];
  for (const { what, tmin, tmax, text, button, role } of dialogs)
    it(`announces ${what} as a modal dialog with its text, the focus on its button`, async () => {
      await page.typeInto('Tmin', tmin);
      if (tmax) await page.typeInto('Tmax', tmax);
      const [main] = await page.windowTitles();
      await page.click('Calculate');
      await page.waitForSecondWindow(what);
      const title = (await page.windowTitles()).find((t) => t !== main).trim();
      await page.waitWithin(WindowPatience, (b) => {
        let e = document.activeElement;
        while (e?.shadowRoot?.activeElement) e = e.shadowRoot.activeElement;
        return e?.getAttribute('aria-label') === b;
      }, `told the focus on ${button}`, button);
      assert.deepEqual(await toldFocus(), {
        role: 'button',
        name: button,
        value: null,
        checked: null,
        dialog: { role, modal: 'true', name: title, description: text },
      });
      const cdp = await tab.cdp();
      if (cdp)
        assert.deepEqual(await focusedNode(cdp), {
          focused: { role: 'button', name: button, value: undefined, description: undefined },
          dialog: { role, name: title, value: undefined, description: text },
        });
    });

  it('announces the About window as a modal dialog, the focus on OK', async () => {
    await page.click('Label8');
    await page.waitForSecondWindow('the About window');
    await page.waitWithin(WindowPatience, () => {
      let e = document.activeElement;
      while (e?.shadowRoot?.activeElement) e = e.shadowRoot.activeElement;
      return e?.getAttribute('aria-label') === 'OK';
    }, 'told the focus on OK');
    const told = await toldFocus();
    assert.deepEqual(told, {
      role: 'button',
      name: 'OK',
      value: null,
      checked: null,
      dialog: { role: 'dialog', modal: 'true', name: reading('Form2', '').name, description: null },
    });
  });

  // A long session's boxes, one kind after another: each box's mirrors are
  // its own, its message a text and its button a button. Qt's layer gave a
  // box a closed one's mirrors within the first twenty.
  it('gives every box of a long session its own elements', async () => {
    const kinds = [
      { tmin: 'abc', tmax: '100', texts: [Warnings.invalidTmin, 'button Retry'] },
      { tmin: '5', tmax: '1E5000', texts: ['Floating point overflow.', 'button OK'] },
      { tmin: '50', tmax: '50', texts: [Warnings.order, 'button Retry'] },
      { tmin: '5', tmax: 'abc', texts: [Warnings.invalidTmax, 'button Retry'] },
    ];
    const [main] = await page.windowTitles();
    for (let round = 0; round < 5; ++round)
      for (const { tmin, tmax, texts } of kinds) {
        await page.typeInto('Tmin', tmin);
        await page.typeInto('Tmax', tmax);
        await page.click('Calculate');
        await page.waitForSecondWindow('a box');
        const title = (await page.windowTitles()).find((t) => t !== main);
        assert.deepEqual(await page.boxTexts(title), texts, `round ${round + 1}`);
        await page.press('Enter');
        await page.waitForWindow(title, false);
      }
  });
});

// axe-core, from npm, run in the page as it stands in each state.
const axeSource = readFileSync(
  path.join(process.env.TARVELLE_NODE_MODULES, 'node_modules', 'axe-core', 'axe.min.js'),
  'utf8',
);

async function seriousViolations() {
  await tab.evaluate((source) => {
    if (!window.axe) (0, eval)(source);
  }, axeSource);
  return tab.evaluate(async () => {
    const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
    // A target is a path of selectors, one for each shadow root down.
    const nodeOf = (target) => {
      let scope = document;
      for (const selector of target.flat()) scope = (scope?.shadowRoot ?? scope)?.querySelector(selector);
      return scope;
    };
    // WCAG sets no contrast for the text of an inactive component: the
    // title of a window that does not have the keyboard.
    const exempt = (violation, node) =>
      violation.id === 'color-contrast' &&
      nodeOf(node.target)?.matches(`${TarvelleQt.Selectors.inactiveWindow} ${TarvelleQt.Selectors.title}`);
    return violations
      .filter((violation) => violation.impact === 'critical' || violation.impact === 'serious')
      .flatMap((violation) =>
        violation.nodes.filter((node) => !exempt(violation, node)).map((node) => `${violation.id}: ${node.target.flat().join(' ')}`),
      );
  });
}

describe(`axe-core in ${engine}`, () => {
  beforeEach(freshPage);
  const states = {
    'as loaded': async () => {},
    'calculated': () => page.click('Calculate'),
    'with a box up': async () => {
      await page.typeInto('Tmin', 'abc');
      await page.click('Calculate');
      await page.waitForSecondWindow('a box');
    },
    'with the About window up': async () => {
      await page.click('Label8');
      await page.waitForSecondWindow('the About window');
    },
  };
  for (const [state, reach] of Object.entries(states))
    it(`finds no critical or serious violation ${state}`, async () => {
      await reach();
      assert.deepEqual(await seriousViolations(), []);
    });
});

describe(`the access keys in ${engine} on a Mac`, () => {
  let emulated = null;
  before(async () => {
    emulated = await emulateMac(tab);
  });
  beforeEach(async () => {
    if (!emulated) return;
    await freshPage();
    assert.equal(await tab.evaluate(() => navigator.platform), 'MacIntel', 'the page runs as on a Mac');
  });
  const skipped = (t) => {
    if (!emulated) t.skip(`${engine}'s driver runs no script before the page's own to be a Mac`);
    return !emulated;
  };
  const option = (code) => sendKey({ code, key: MacOption[code], held: ['alt'] });

  for (const { what, keys, circuit } of AccessKeyCases)
    it(`Option+${what}`, async (t) => {
      if (skipped(t)) return;
      for (const [code] of keys) await option(code);
      const tmin = expectedText(circuit, 'Tmin');
      assert.equal(await page.textAfterAccessKeys('Tmin', tmin, 'Meta'), tmin);
      assert.equal(await copiedText('Rgain', 'Meta'), expectedText(circuit, 'Rgain'));
    });

  it('Option+P prints once there are results', async (t) => {
    if (skipped(t)) return;
    await option('KeyP');
    await page.afterAccessKeyClicks();
    assert.deepEqual(await page.printed(), [], 'Print is disabled before a calculation');
    await option('KeyC');
    const results = expectedText('3L', 'Rgain');
    for (const deadline = Date.now() + WindowPatience; (await copiedText('Rgain', 'Meta')) !== results; )
      assert.ok(Date.now() < deadline, 'Option+C never calculated');
    await option('KeyP');
    await page.waitWithin(WindowPatience, () => window.tarvelleProbe.printed.length > 0, 'printed').catch(() => {});
    assert.deepEqual(await page.printed(), ['print dialog']);
  });

  it('Option+M and Option+X type nothing and do nothing', async (t) => {
    if (skipped(t)) return;
    await page.press('a', ['Meta']);
    await page.type('12');
    await option('KeyM');
    await option('KeyX');
    await page.afterAccessKeyClicks();
    await page.type('3');
    assert.equal(await copiedText('Tmin', 'Meta'), '123');
    assert.equal(await copiedText('Pt100_min', 'Meta'), '');
    assert.equal((await page.windows()).length, 1);
  });

  // Cmd+A and Cmd+C are what copiedText presses; reload and print are the
  // browser's: the page leaves their keys to it.
  it('leaves Cmd+R and Cmd+P to the browser', async (t) => {
    if (skipped(t)) return;
    await tab.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (event) => window.keysSeen.push(event), true);
    });
    for (const [code, key] of [
      ['KeyR', 'r'],
      ['KeyP', 'p'],
    ])
      await sendKey({ code, key, held: ['meta'] });
    const taken = await tab.evaluate(() =>
      window.keysSeen.filter((event) => event.metaKey && event.defaultPrevented).map((event) => event.code),
    );
    assert.deepEqual(taken, []);
    assert.deepEqual(await page.printed(), []);
  });

  it('underlines the access keys as elsewhere', async (t) => {
    if (skipped(t)) return;
    if (!linuxCalculatePixels) return t.skip('the page was not seen without a Mac to compare');
    assert.ok((await calculateButtonPixels()).every((pixel, i) => pixel === linuxCalculatePixels[i]), 'the Calculate button differs');
  });
});
