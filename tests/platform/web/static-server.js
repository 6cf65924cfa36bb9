// The page's files served as a static web server serves them, on a port
// of the loopback interface that the system picks, so that runs side by side
// never collide. Browsers refuse to fetch a .wasm from file://, and compile
// it while it streams only when it comes as application/wasm.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { createGzip } from 'node:zlib';

const MediaTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
};

export function mediaTypeOf(file) {
  return MediaTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Where a request's path lies under `root`, or null for one that climbs out.
function fileFor(root, requestUrl) {
  const { pathname } = new URL(requestUrl, 'http://127.0.0.1');
  const relative = path.normalize(decodeURIComponent(pathname)).replace(/^([/\\])+/, '');
  const file = path.resolve(root, relative);
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// What a server that compresses sends compressed: text, not pictures, faces
// or what is packed already.
const Compressible = /^(text\/|application\/(wasm|json|manifest\+json)|image\/svg)/;

// How a server tells a browser whether its copy is current:
// - 'none': it does not; every file is asked for anew (Cache-Control:
//   no-cache) and sent whole;
// - 'date': by the file's date alone, as Python's http.server and many
//   others do: Last-Modified, to the second, and no word on freshness, so a
//   browser may also reuse its copy without asking; a file no newer than
//   the browser's copy is answered 304, whatever it holds.
const Validators = {
  none: () => ({ headers: { 'Cache-Control': 'no-cache' }, current: () => false }),
  date: (request, { mtime }) => {
    const seconds = Math.floor(mtime.getTime() / 1000);
    const since = Date.parse(request.headers['if-modified-since'] ?? '') / 1000;
    return {
      headers: { 'Last-Modified': new Date(seconds * 1000).toUTCString() },
      current: () => seconds <= since,
    };
  },
};

// Serves `root` until close(); `offline` makes every request fail as with no
// network, for the page's offline start. Options: `validators` (above),
// `compress`, gzip for what a compressing server compresses, and `headers`,
// which go with every file as a server's configuration adds them (a content
// security policy, say). Each answer is recorded in `requests`: its path,
// its status and how many of the file's bytes it sent.
export async function startStaticServer(root, { validators = 'none', compress = false, headers = {} } = {}) {
  const served = path.resolve(root);
  const state = { offline: false };
  const requests = [];
  const server = http.createServer(async (request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    const { pathname } = new URL(request.url, 'http://127.0.0.1');
    let file;
    let facts;
    try {
      file = fileFor(served, request.url);
      if (file && (await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      facts = file && (await stat(file));
      if (!facts?.isFile()) throw new Error('not a file');
    } catch {
      requests.push({ path: pathname, status: 404, bytes: 0 });
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Not found\n');
      return;
    }
    const answer = Validators[validators](request, facts);
    if (answer.current()) {
      requests.push({ path: pathname, status: 304, bytes: 0 });
      response.writeHead(304, answer.headers).end();
      return;
    }
    const type = mediaTypeOf(file);
    const gzip = compress && Compressible.test(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    response.writeHead(200, {
      'Content-Type': type,
      ...answer.headers,
      ...headers,
      ...(gzip ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : { 'Content-Length': facts.size }),
    });
    const record = { path: pathname, status: 200, bytes: 0 };
    requests.push(record);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const body = createReadStream(file);
    body.on('data', (chunk) => {
      record.bytes += chunk.length;
    });
    (gzip ? body.pipe(createGzip()) : body).pipe(response);
  });
  // A browser keeps connections open; closing must not wait for them.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    setOffline(offline) {
      state.offline = offline;
      if (offline) for (const socket of sockets) socket.destroy();
    },
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}
