// Just enough of the W3C WebDriver protocol, over node's fetch, to drive
// WebKitGTK through WebKitWebDriver as puppeteer drives the other engines:
// navigation, scripts, real pointer and key input, and screenshots.

// The protocol's codes for the keys that are not characters.
const KeyCodes = {
  Alt: '\uE00A',
  Control: '\uE009',
  Shift: '\uE008',
  Tab: '\uE004',
  Enter: '\uE007',
  Escape: '\uE00C',
  Backspace: '\uE003',
  Delete: '\uE017',
  Home: '\uE011',
  End: '\uE010',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  F4: '\uE034',
  Insert: '\uE016',
  Space: ' ',
};

export function keyCode(key) {
  return KeyCodes[key] ?? key;
}

export class WebDriverSession {
  constructor(endpoint, id) {
    this.endpoint = endpoint;
    this.id = id;
  }

  static async create(endpoint, capabilities) {
    const { sessionId } = await command(endpoint, 'POST', '/session', {
      capabilities: { alwaysMatch: capabilities },
    });
    return new WebDriverSession(endpoint, sessionId);
  }

  send(method, path, body) {
    return command(this.endpoint, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) {
    return this.send('POST', '/url', { url });
  }

  // Runs `script` (a function's source) with `args`; a promise it returns
  // is waited for.
  async execute(script, args) {
    const wrapper = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${script})(...Array.prototype.slice.call(arguments, 0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const outcome = await this.send('POST', '/execute/async', { script: wrapper, args });
    if (outcome.error !== undefined) throw new Error(outcome.error);
    return outcome.value;
  }

  perform(actions) {
    return this.send('POST', '/actions', { actions });
  }

  async screenshot() {
    return Buffer.from(await this.send('GET', '/screenshot'), 'base64');
  }

  close() {
    return command(this.endpoint, 'DELETE', `/session/${this.id}`);
  }
}

async function command(endpoint, method, path, body) {
  const response = await fetch(endpoint + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok || reply.value?.error)
    throw new Error(`WebDriver ${method} ${path}: ${reply.value?.error} ${reply.value?.message ?? ''}`);
  return reply.value;
}
