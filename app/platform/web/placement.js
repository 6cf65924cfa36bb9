// Where the page puts Tarvelle's windows, at any zoom and on any screen:
// the main window in the middle of the browser's window, wholly in view
// where it fits, reachable by scrolling where it does not, on a phone the
// page laid out as wide as the window and shown at the screen's width, and
// every window's picture drawn for the device pixel ratio of the moment.
'use strict';

window.TarvellePlacement = (() => {
  const { Frame, MainWindowClient, Selectors } = TarvelleQt;
  // The page's own margin round the windows where they do not fit.
  const Margin = 8;
  // The page laid out no narrower than the main window and its margins:
  // a phone shows it at its screen's width.
  const LayoutWidth = MainWindowClient.width + 2 * Frame.border + 2 * Margin;

  const body = document.body;

  // A phone lays a page out as wide as its screen, here narrower than the
  // main window. The viewport then asks for the window's width, which the
  // phone shrinks to its screen, and a user may still pinch to zoom in. A
  // wider screen keeps its own width, at its own scale.
  function fitViewport() {
    const viewport = document.querySelector('meta[name="viewport"]');
    const landscape = matchMedia('(orientation: landscape)').matches;
    const [narrow, wide] = [screen.width, screen.height].sort((a, b) => a - b);
    const deviceWidth = landscape ? wide : narrow;
    const content = deviceWidth < LayoutWidth ? `width=${LayoutWidth}` : 'width=device-width, initial-scale=1';
    if (viewport && viewport.content !== content) viewport.content = content;
  }

  // The whole CSS pixel nearest `origin` at which a window's picture, `at`
  // further on, starts on a whole device pixel: at a zoom of 150 % an even
  // one, at 125 % every fourth. Off it, the browser blurs every pixel of it.
  function onDevicePixel(origin, at) {
    const ratio = TarvelleQt.pixelRatio();
    const whole = (x) => Math.abs((x + at) * ratio - Math.round((x + at) * ratio)) < 0.01;
    const start = Math.round(origin);
    for (let step = 0; step < 8; ++step) {
      if (whole(start + step)) return start + step;
      if (whole(start - step)) return start - step;
    }
    return start;
  }

  // Along one axis of the browser's window, `view` long: where the origin
  // of Qt's coordinates goes, and how long Qt's screen must be. `main` is
  // the main window's frame, `all` the frames of every window shown, in
  // Qt's coordinates; `at` where the main window's picture starts. Where
  // every window fits, the main window goes to the middle (`centre`) or
  // stays where it is (from `origin`), either moved as little as keeps
  // every window in view; where they do not, they start at the margin and
  // the screen grows past the view, for the page to scroll.
  function placeAlong(view, main, all, at, centre, origin) {
    if (all.size + 2 * Margin > view)
      return { origin: onDevicePixel(Margin - all.start, at), screen: all.size + 2 * Margin };
    let wanted = centre ? (view - main.size) / 2 - main.start : origin;
    wanted = Math.min(wanted, view - Margin - (all.start + all.size));
    wanted = Math.max(wanted, Margin - all.start);
    return { origin: onDevicePixel(wanted, at), screen: null };
  }

  function setOrigin(left, top) {
    body.style.marginLeft = `${left}px`;
    body.style.marginTop = `${top}px`;
  }

  // Qt places a window in page coordinates, from the top-left of the body,
  // and measures its screen from there too. Before the program starts, the
  // body's origin is put so that the main window, at its own position,
  // stands in the middle of the browser's window; the windows placed beside
  // it keep their places to it.
  function centreBeforeStart() {
    fitViewport();
    const frame = {
      x: MainWindowClient.x - Frame.border,
      y: MainWindowClient.y - Frame.titleBar - Frame.border,
      width: MainWindowClient.width + 2 * Frame.border,
      height: MainWindowClient.height + Frame.titleBar + 2 * Frame.border,
    };
    const view = document.documentElement;
    const x = placeAlong(view.clientWidth, along(frame, 'x'), along(frame, 'x'), MainWindowClient.x, true, 0);
    const y = placeAlong(view.clientHeight, along(frame, 'y'), along(frame, 'y'), MainWindowClient.y, true, 0);
    setOrigin(x.origin, y.origin);
  }

  const along = (rect, axis) =>
    axis === 'x' ? { start: rect.x, size: rect.width } : { start: rect.y, size: rect.height };

  // An element's box in Qt's coordinates: from the body's top-left.
  function inQtCoordinates(element) {
    const box = element.getBoundingClientRect();
    const origin = body.getBoundingClientRect();
    return { x: box.x - origin.x, y: box.y - origin.y, width: box.width, height: box.height };
  }

  function union(rects) {
    const left = Math.min(...rects.map((r) => r.x));
    const top = Math.min(...rects.map((r) => r.y));
    const right = Math.max(...rects.map((r) => r.x + r.width));
    const bottom = Math.max(...rects.map((r) => r.y + r.height));
    return { x: left, y: top, width: right - left, height: bottom - top };
  }

  // A window's picture is as many device pixels as Qt makes it, which at a
  // fractional zoom is its CSS size rounded up: shown at that CSS size, the
  // browser would stretch it by a fraction of a pixel and blur it. Each
  // canvas is given the CSS size of its own pixels, whenever Qt sizes it.
  function fitCanvas(canvas) {
    const ratio = TarvelleQt.pixelRatio();
    const width = `${canvas.width / ratio}px`;
    const height = `${canvas.height / ratio}px`;
    if (canvas.style.width !== width) canvas.style.width = width;
    if (canvas.style.height !== height) canvas.style.height = height;
  }

  // Qt takes every touch on its windows for itself, so that a pinch there
  // would not zoom the page; one finger stays Qt's, two zoom.
  function allowPinch(root) {
    const style = document.createElement('style');
    style.textContent = `${Selectors.touchSurface} { touch-action: pinch-zoom; }`;
    root.appendChild(style);
  }

  // After load: the windows follow every change of the browser's window,
  // its zoom, a pinch and the phone's turning, and a window shown is kept
  // in view. `program` is the running program, `root` Qt's shadow root,
  // `screenElement` the element Qt makes its screen in.
  function keepWindowsInView(program, root, screenElement) {
    const fitCanvases = () => root.querySelectorAll(Selectors.canvas).forEach(fitCanvas);
    let pending = null;
    // Re-placing is asked for by events in bursts, and done once a frame.
    const ask = (centre) => {
      if (pending === null) requestAnimationFrame(() => place(pending));
      pending = pending || centre;
    };
    const place = (centre) => {
      pending = null;
      const main = TarvelleQt.mainWindow(root);
      const windows = TarvelleQt.windows(root).filter((w) => w === main || TarvelleQt.isShown(w));
      const mainFrame = inQtCoordinates(main);
      const all = union(windows.map(inQtCoordinates));
      const at = inQtCoordinates(main.querySelector(Selectors.canvas));
      const view = document.documentElement;
      const origin = body.getBoundingClientRect();
      const current = { x: origin.x + window.scrollX, y: origin.y + window.scrollY };
      const x = placeAlong(view.clientWidth, along(mainFrame, 'x'), along(all, 'x'), at.x, centre, current.x);
      const y = placeAlong(view.clientHeight, along(mainFrame, 'y'), along(all, 'y'), at.y, centre, current.y);
      setOrigin(x.origin, y.origin);
      screenElement.style.width = x.screen === null ? '' : `${x.screen}px`;
      screenElement.style.height = y.screen === null ? '' : `${y.screen}px`;
      TarvelleQt.refitWindows(program);
      fitCanvases();
    };

    // Whether each window was shown when last looked at.
    const shown = new WeakMap();
    const shownChanged = () =>
      TarvelleQt.windows(root).filter((w) => {
        const now = TarvelleQt.isShown(w);
        const changed = shown.get(w) !== now;
        shown.set(w, now);
        return changed;
      }).length > 0;
    allowPinch(root);
    shownChanged();
    fitCanvases();
    new MutationObserver(() => {
      fitCanvases();
      if (shownChanged()) ask(false);
    }).observe(root, {
      subtree: true,
      childList: true,
      attributes: true,
      attributeFilter: ['width', 'height', 'style'],
    });
    const onViewChange = () => {
      fitViewport();
      ask(true);
    };
    window.addEventListener('resize', onViewChange);
    window.visualViewport?.addEventListener('resize', () => ask(false));
    // A change of zoom alone, where the window's size in CSS pixels stays.
    const watchRatio = () => {
      const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
      query.addEventListener('change', () => {
        watchRatio();
        ask(true);
      }, { once: true });
    };
    watchRatio();
    ask(true);
  }

  return Object.freeze({ centreBeforeStart, keepWindowsInView });
})();
