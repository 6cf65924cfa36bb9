// Keeps the page's release current once Tarvelle runs. A service worker
// (sw.js) keeps the release's files, so that the page starts again with no
// network, and fetches the shell anew at every visit. Where the shell came
// from the browser's own cache instead (a browser with no worker, on a
// server that lets it keep the shell unasked), the server is asked whether
// it now holds another release; if it does, the page says so, and the next
// reload shows that release: the shell just fetched has replaced the kept
// one.
'use strict';

(() => {
  const body = document.body;
  const notice = document.getElementById('new-release');

  // Registered under the release's name: a new release is a new address,
  // which the browser fetches whole however the server answers for the old.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker
      .register(`sw.js?release=${body.dataset.release}`, { updateViaCache: 'none' })
      .catch((error) => console.warn('Tarvelle works online only:', error));
  }

  // Whether the shell came whole from the server: its body, and headers.
  function shellFromServer() {
    const [shell] = performance.getEntriesByType?.('navigation') ?? [];
    return Boolean(shell) && shell.transferSize > shell.encodedBodySize;
  }

  async function releaseOnServer() {
    try {
      const response = await fetch(location.href.split('#')[0], { cache: 'reload' });
      if (!response.ok) return null;
      const shell = new DOMParser().parseFromString(await response.text(), 'text/html');
      return shell.body.dataset.release ?? null;
    } catch {
      // No network: the page goes on as it is.
      return null;
    }
  }

  async function lookForNewRelease() {
    if (shellFromServer()) return;
    const release = await releaseOnServer();
    if (release && release !== body.dataset.release) notice.hidden = false;
  }

  function whenRunning(start) {
    const watch = new MutationObserver(() => {
      if (body.dataset.state !== 'running') return;
      watch.disconnect();
      start();
    });
    watch.observe(body, { attributes: true, attributeFilter: ['data-state'] });
  }

  notice.querySelector('button').addEventListener('click', () => location.reload());
  whenRunning(() => {
    keepForOffline();
    lookForNewRelease();
  });
})();
