// The page as a test file meets it: served from TARVELLE_PAGE_ROOT on a
// static server of its own and opened in TARVELLE_BROWSER's engine, with
// the clipboard that copying and pasting need; and closed again, the
// browser before its server.
import { launch } from './engines.js';
import { startStaticServer } from './static-server.js';
import { TarvellePage } from './tarvelle-page.js';

export async function openServedPage() {
  const server = await startStaticServer(process.env.TARVELLE_PAGE_ROOT);
  const tab = await launch(process.env.TARVELLE_BROWSER);
  await tab.grantClipboard(server.origin);
  return { server, tab, page: new TarvellePage(tab, `${server.origin}/${process.env.TARVELLE_PAGE}`) };
}

export async function closeServedPage({ tab, server }) {
  await tab?.close();
  await server?.close();
}
