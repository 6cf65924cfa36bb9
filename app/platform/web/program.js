// Fetches Tarvelle's program and compiles it as it streams in, as
// TarvelleProgram.compile(onBytes). It comes packed by gzip and is inflated
// here, so that a server that compresses nothing sends it packed all the
// same; a browser that cannot inflate a stream takes it plain. The shell
// names both, by addresses that carry their digests, and their sizes.
//
// A page left while it loads (a reload, another address) stops loading
// quietly: what it was fetching is cut short by the browser, which is no
// fault, and TarvelleProgram.left says that this is why the program failed.
'use strict';

window.TarvelleProgram = (() => {
  // How a gzip stream starts.
  const GzipMagic = [0x1f, 0x8b];
  const body = document.body;
  // Firefox cuts the page's loads short as soon as a reload begins, before
  // the page is hidden: a page about to be left counts as left.
  const leaving = new AbortController();
  let unloading = false;
  window.addEventListener('beforeunload', () => {
    unloading = true;
  });
  window.addEventListener('pagehide', () => leaving.abort());
  const left = () => unloading || leaving.signal.aborted;

  // Where the worker keeps the release; nowhere without one.
  const cacheable = () => 'serviceWorker' in navigator && Boolean(globalThis.caches);

  // The program as the service worker keeps it, read here rather than asked
  // of the worker: Firefox reports a load cut short in the worker as the
  // worker's failure. The address names the file's contents, so any cache's
  // copy is this one; there is none before a worker runs the page. Else
  // from the server, and kept for the worker once compiled (keep()), which
  // would otherwise fetch it again: a fresh browser context may keep no
  // copy of its own.
  async function fetchProgram(url) {
    const kept = navigator.serviceWorker?.controller ? await caches.match(url).catch(() => undefined) : undefined;
    if (kept) return { response: kept, keep: () => {} };
    const response = await fetch(url, { signal: leaving.signal });
    if (!response.ok || !cacheable()) return { response, keep: () => {} };
    const [forPage, forWorker] = response.body.tee();
    const headers = { 'Content-Type': response.headers.get('Content-Type') ?? 'application/octet-stream' };
    const keep = () =>
      caches
        .open(body.dataset.cache)
        .then((cache) => cache.put(url, new Response(forWorker, { headers })))
        // Cut short: the worker fetches it itself.
        .catch(() => {});
    return { response: new Response(forPage, { headers }), keep };
  }

  // The stream, ending rather than failing once the page is left: a stream
  // the page made that fails is reported by Firefox as the page's error.
  function endsWhenLeft(stream) {
    const reader = stream.getReader();
    return new ReadableStream({
      async pull(controller) {
        try {
          const { done, value } = await reader.read();
          if (done) controller.close();
          else controller.enqueue(value);
        } catch (error) {
          if (left() || error.name === 'AbortError') controller.close();
          else controller.error(error);
        }
      },
      cancel(reason) {
        return reader.cancel(reason);
      },
    });
  }

  // The stream inflated if it is packed. A server that marks the packed file
  // as compressed (Content-Encoding: gzip) has the browser inflate it
  // already: what arrives then starts as a program does, not as gzip does.
  async function inflated(stream) {
    const reader = stream.getReader();
    const head = [];
    let length = 0;
    while (length < GzipMagic.length) {
      const { done, value } = await reader.read();
      if (done) break;
      head.push(value);
      length += value.byteLength;
    }
    const start = [];
    for (const chunk of head) start.push(...chunk.subarray(0, GzipMagic.length - start.length));
    const whole = new ReadableStream({
      start(controller) {
        for (const chunk of head) controller.enqueue(chunk);
      },
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) controller.close();
        else controller.enqueue(value);
      },
      cancel(reason) {
        return reader.cancel(reason);
      },
    });
    const isGzip = GzipMagic.every((byte, at) => start[at] === byte);
    return isGzip ? whole.pipeThrough(new DecompressionStream('gzip')) : whole;
  }

  // The program as a compiled module. onBytes(received, total) is told of
  // its bytes as they arrive, against the size of what was asked for: a
  // server's own compression is undone before they are counted.
  async function compile(onBytes) {
    const packed = typeof DecompressionStream === 'function';
    const { url, bytes } = packed
      ? { url: body.dataset.program, bytes: body.dataset.programBytes }
      : { url: body.dataset.plainProgram, bytes: body.dataset.plainProgramBytes };
    const { response, keep } = await fetchProgram(url);
    if (!response.ok)
      throw new Error(`${url.split('?')[0]} could not be loaded (${response.status} ${response.statusText})`);
    const total = Number(bytes);
    let received = 0;
    onBytes(received, total);
    const counter = new TransformStream({
      transform(chunk, controller) {
        received += chunk.byteLength;
        onBytes(received, total);
        controller.enqueue(chunk);
      },
    });
    const counted = endsWhenLeft(response.body).pipeThrough(counter);
    const program = new Response(endsWhenLeft(packed ? await inflated(counted) : counted), {
      headers: { 'Content-Type': 'application/wasm' },
    });
    const module = await (WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(program)
      : WebAssembly.compile(await program.arrayBuffer()));
    keep();
    return module;
  }

  return {
    compile,
    get left() {
      return left();
    },
  };
})();
