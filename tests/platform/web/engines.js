// Debian's three browser engines behind one small interface: a tab that
// loads a page, runs a script in it, takes real mouse and key input and a
// screenshot. Chromium and Firefox ESR are driven by puppeteer-core (CDP and
// WebDriver BiDi), WebKitGTK by WebKitWebDriver. Nothing is downloaded: the
// browsers are the system's own, and every process started here is stopped
// by its id when the tab closes, or when node exits on a failure.
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, existsSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { WebDriverSession, keyCode } from './webdriver.js';

// The build's npm folder (Tests.cmake), where the fixture ran `npm ci`.
function puppeteer() {
  const folder = process.env.TARVELLE_NODE_MODULES;
  if (!folder) throw new Error('TARVELLE_NODE_MODULES names no folder holding puppeteer-core');
  return createRequire(path.join(folder, 'package.json'))('puppeteer-core');
}

export const Viewport = { width: 1000, height: 700 };

const started = new Set();
process.on('exit', () => {
  for (const child of started) child.kill('SIGKILL');
});

function startService(program, args, options = {}) {
  const child = spawn(program, args, { stdio: ['ignore', 'ignore', 'inherit'], ...options });
  started.add(child);
  child.on('exit', () => started.delete(child));
  return child;
}

async function stopService(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
  await ended;
  clearTimeout(timer);
}

function freshProfile(engine) {
  return mkdtempSync(path.join(os.tmpdir(), `tarvelle-${engine}-`));
}

export const ChromiumArgs = [
  '--headless',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // Chromium's sandbox refuses to start as root, as the tests run in the
  // Debian root.
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

// Firefox asks before a page reads the clipboard; its testing switch lets
// the page's own clipboard calls through, as a granted permission does in
// Chromium.
const FirefoxPrefs = {
  'dom.events.testing.asyncClipboard': true,
  'dom.events.asyncClipboard.readText': true,
  'dom.events.asyncClipboard.clipboardItem': true,
  'browser.shell.checkDefaultBrowser': false,
  'app.update.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
};

function firstExisting(candidates) {
  return candidates.find((file) => existsSync(file));
}

class PuppeteerTab {
  constructor(browser, page, engine) {
    this.browser = browser;
    this.page = page;
    this.engine = engine;
  }

  async goto(url) {
    await this.page.goto(url, { waitUntil: 'load' });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  async click(x, y) {
    await this.page.mouse.click(x, y);
  }

  async press(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key === 'Space' ? ' ' : key);
    for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async screenshot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }

  // The page as at a browser zoom of `scale`: CSS pixels drawn with `scale`
  // device pixels each.
  async setScale(scale) {
    await this.page.setViewport({ ...Viewport, deviceScaleFactor: scale });
  }

  // Chromium's DevTools protocol, for what only it can tell.
  cdp() {
    return this.engine === 'chromium' ? this.page.createCDPSession() : null;
  }

  async grantClipboard(origin) {
    if (this.engine === 'chromium')
      await this.browser
        .defaultBrowserContext()
        .overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }

  async close() {
    await this.browser.close();
  }
}

async function launchPuppeteer(engine) {
  const profile = freshProfile(engine);
  const options =
    engine === 'chromium'
      ? { browser: 'chrome', executablePath: firstExisting(['/usr/bin/chromium']), args: ChromiumArgs }
      : {
          browser: 'firefox',
          executablePath: firstExisting(['/usr/bin/firefox-esr', '/usr/bin/firefox']),
          extraPrefsFirefox: FirefoxPrefs,
        };
  const browser = await puppeteer().launch({ headless: true, userDataDir: profile, ...options });
  // A tab of its own, in front: the page has the keyboard focus, as the
  // page a user opens has.
  const page = await browser.newPage();
  await page.bringToFront();
  await page.setViewport(Viewport);
  const tab = new PuppeteerTab(browser, page, engine);
  const close = tab.close.bind(tab);
  tab.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return tab;
}

// A private X display for WebKitGTK, which has no headless mode of its own.
async function startDisplay() {
  const xvfb = startService('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  return { xvfb, display };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForDriver(endpoint, driver) {
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with ${driver.exitCode}`);
    try {
      const status = await (await fetch(`${endpoint}/status`)).json();
      if (status.value?.ready) return;
    } catch {
      // Not listening yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function miniBrowser() {
  const lib = '/usr/lib';
  for (const folder of readdirSync(lib)) {
    const file = path.join(lib, folder, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(file)) return file;
  }
  throw new Error('no WebKitGTK MiniBrowser under /usr/lib');
}

class WebDriverTab {
  constructor(session, services) {
    this.session = session;
    this.services = services;
    this.engine = 'webkit';
  }

  goto(url) {
    return this.session.navigate(url);
  }

  reload() {
    return this.session.send('POST', '/refresh', {});
  }

  evaluate(fn, ...args) {
    return this.session.execute(fn.toString(), args);
  }

  click(x, y) {
    return this.session.perform([
      {
        type: 'pointer',
        id: 'mouse',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y), duration: 0 },
          { type: 'pointerDown', button: 0 },
          { type: 'pointerUp', button: 0 },
        ],
      },
    ]);
  }

  press(key, modifiers = []) {
    const codes = modifiers.map(keyCode);
    return this.session.perform([
      {
        type: 'key',
        id: 'keyboard',
        actions: [
          ...codes.map((value) => ({ type: 'keyDown', value })),
          { type: 'keyDown', value: keyCode(key) },
          { type: 'keyUp', value: keyCode(key) },
          ...codes.reverse().map((value) => ({ type: 'keyUp', value })),
        ],
      },
    ]);
  }

  type(text) {
    return this.session.perform([
      {
        type: 'key',
        id: 'keyboard',
        actions: [...text].flatMap((value) => [
          { type: 'keyDown', value },
          { type: 'keyUp', value },
        ]),
      },
    ]);
  }

  screenshot() {
    return this.session.screenshot();
  }

  setScale() {
    return null;
  }

  cdp() {
    return null;
  }

  async grantClipboard() {}

  async close() {
    try {
      await this.session.close();
    } finally {
      for (const service of this.services.reverse()) await stopService(service);
    }
  }
}

async function launchWebKit() {
  const { xvfb, display } = await startDisplay();
  const services = [xvfb];
  try {
    const port = await freePort();
    const driver = startService('WebKitWebDriver', [`--port=${port}`], {
      env: { ...process.env, DISPLAY: display },
    });
    services.push(driver);
    const endpoint = `http://127.0.0.1:${port}`;
    await waitForDriver(endpoint, driver);
    const session = await WebDriverSession.create(endpoint, {
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    });
    await session.send('POST', '/window/rect', { x: 0, y: 0, ...Viewport });
    return new WebDriverTab(session, services);
  } catch (error) {
    for (const service of services.reverse()) await stopService(service);
    throw error;
  }
}

export const Engines = ['chromium', 'firefox', 'webkit'];

export function launch(engine) {
  if (engine === 'webkit') return launchWebKit();
  if (engine === 'chromium' || engine === 'firefox') return launchPuppeteer(engine);
  throw new Error(`no such engine: ${engine}`);
}

// A Mac's browser as a page sees it: its user agent and navigator.platform,
// from the next load on. Chromium takes them through its DevTools protocol,
// Firefox from a script run before the page's own; WebKitWebDriver runs no
// script before a page's, so there this gives null.
const MacUserAgent =
  'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36';
export const MacPlatform = 'MacIntel';

export async function emulateMac(tab) {
  if (tab.engine === 'chromium') {
    // The override lasts as long as the session that set it.
    tab.macSession = await tab.page.createCDPSession();
    await tab.macSession.send('Emulation.setUserAgentOverride', { userAgent: MacUserAgent, platform: MacPlatform });
    return tab.macSession;
  }
  if (tab.engine === 'firefox')
    return tab.page.evaluateOnNewDocument(
      (userAgent, platform) => {
        Object.defineProperty(Navigator.prototype, 'userAgent', { get: () => userAgent });
        Object.defineProperty(Navigator.prototype, 'platform', { get: () => platform });
      },
      MacUserAgent,
      MacPlatform,
    );
  return null;
}

// The page's uncaught errors and the errors it logs, gathered as they come
// in a tab that puppeteer drives; null where the engine tells a test none.
export function watchFaults(tab) {
  if (!tab.page) return null;
  const faults = [];
  tab.page.on('pageerror', (error) => faults.push(error.message));
  tab.page.on('console', (message) => {
    if (message.type() !== 'error') return;
    const at = faults.push(message.text()) - 1;
    // An object logged is named by its text where the page still has it.
    Promise.all(message.args().map((arg) => arg.evaluate((value) => String(value))))
      .then((texts) => {
        faults[at] = `${faults[at]}: ${texts.join(' ')}`;
      })
      .catch(() => {});
  });
  return faults;
}
