// The page's files served as any static web server serves them, on a port
// of the loopback interface that the system picks, so that runs side by side
// never collide. Browsers refuse to fetch a .wasm from file://, and compile
// it while it streams only when it comes as application/wasm.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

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

// Serves `root` until close(); `offline` makes every request fail as with no
// network, for the page's offline start. `headers` go with every file, as a
// server's configuration adds them (a content security policy, say).
export async function startStaticServer(root, { headers = {} } = {}) {
  const served = path.resolve(root);
  const state = { offline: false };
  const server = http.createServer(async (request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    let file;
    try {
      file = fileFor(served, request.url);
      if (file && (await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      if (!file || !(await stat(file)).isFile()) throw new Error('not a file');
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('Not found\n');
      return;
    }
    response.writeHead(200, { 'Content-Type': mediaTypeOf(file), 'Cache-Control': 'no-cache', ...headers });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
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
