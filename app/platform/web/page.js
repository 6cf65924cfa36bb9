// Starts Tarvelle in its page: compiles the program (program.js) with a
// progress bar, hands it to Qt's loader, and fits the page around the
// windows Qt draws.
'use strict';

(() => {
  // The program's own file name, which its error box shows as its caption
  // as on the desktop. Qt reads it from argv[0], and only as a file that
  // exists.
  const ProgramPath = '/tarvelle';
  const TitleFace = '12px "Tarvelle Title"';
  // A WebAssembly module of nothing but its header: compiling it asks only
  // whether the page may compile WebAssembly at all.
  const EmptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

  const { Selectors } = TarvelleQt;

  // Qt's title bar in the window's face, every blank of the title kept.
  const TitleBarStyle = `
    ${Selectors.title} {
      font-family: "Tarvelle Title";
      font-size: 12px;
      white-space: pre;
    }`;

  const body = document.body;
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const progress = document.getElementById('loading-progress');
  const screen = document.getElementById('screen');
  const screenReaderButton = document.getElementById('enable-screen-reader');
  const startAgainButton = document.getElementById('start-again');

  // The page's state, in its body's data-state, for whoever watches it:
  // loading, running (the windows are shown and dressed), stopped (the
  // program has ended, or failed), or unsupported (the browser, or the
  // site's policy, does not let it run).
  function enter(state) {
    body.dataset.state = state;
  }

  function say(text, failed) {
    loadingText.textContent = text;
    loadingText.hidden = false;
    if (failed) {
      loading.dataset.failed = '';
      progress.hidden = true;
    }
  }

  // The program's bytes on the progress bar as they arrive.
  function showProgress(received, total) {
    progress.max = total;
    progress.value = Math.min(received, total);
    progress.hidden = false;
  }

  // Qt's title bars take their face from a style sheet in Qt's shadow root.
  function styleTitleBars(root) {
    const style = document.createElement('style');
    style.textContent = TitleBarStyle;
    root.appendChild(style);
  }

  // The name a browser gives a control's mirror. Qt writes a control's
  // name as the text inside its mirror, where no browser reads it in an
  // <input>; an edit's mirror, once it has had the focus, holds its name in
  // its "name" attribute and its value as that text instead. The page
  // copies the name into the mirror's label.
  function mirroredName(element) {
    const text = element.textContent.trim();
    if (element.type === 'text')
      return element.getAttribute('name') ?? (element.hasAttribute('aria-label') ? null : text);
    if (element.type === 'checkbox' || element.type === 'radio') return text;
    return null;
  }

  function labelMirrors(root) {
    for (const element of root.querySelectorAll(Selectors.mirroredInput)) {
      const name = mirroredName(element);
      if (name && element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
    }
    // A static text's mirror is a read-only text area holding the text,
    // which is its name too.
    for (const element of root.querySelectorAll(Selectors.mirroredText)) {
      const name = element.textContent.trim();
      if (element.getAttribute('aria-label') !== name) element.setAttribute('aria-label', name);
    }
    // The title bars' pictures (the window's icon, the buttons' signs) say
    // nothing the title and the buttons' own places do not.
    for (const picture of root.querySelectorAll(Selectors.titleBarPicture))
      if (!picture.hasAttribute('alt')) picture.setAttribute('alt', '');
  }

  function keepMirrorsLabelled(root) {
    labelMirrors(root);
    new MutationObserver(() => labelMirrors(root)).observe(root, {
      subtree: true,
      childList: true,
      characterData: true,
      attributeFilter: ['name'],
    });
  }

  // Qt mirrors the controls for screen readers once its hidden button in a
  // window is pressed; the page's own button, the first on the page,
  // presses it. The button goes as it is pressed, and the browser's focus
  // with it: the window takes the focus first, and the keyboard stays in
  // it, however the button was pressed.
  // Until it is pressed, Qt's button is the only one in a window's mirror.
  function offerScreenReader(root) {
    const qtButtons = new Set(root.querySelectorAll(Selectors.screenReaderSwitch));
    root.addEventListener('click', (event) => {
      if (qtButtons.has(event.target))
        root.querySelector(Selectors.activeCanvas)?.focus();
    }, true);
    screenReaderButton.hidden = false;
    screenReaderButton.addEventListener('click', () => {
      screenReaderButton.remove();
      qtButtons.values().next().value?.click();
    });
  }

  // The page's own controls before the windows, which the program hands
  // the browser's focus to on Shift+Tab from a window's first stop
  // (ui/web/KeyboardLeavesWindows.cpp): whether one took it.
  window.TarvellePage = Object.freeze({
    focusBeforeWindows() {
      if (!screenReaderButton.isConnected || screenReaderButton.hidden) return false;
      screenReaderButton.focus();
      return true;
    },
  });

  function showWindows() {
    loading.hidden = true;
  }

  // Once the program has ended, by its main window's close as on the
  // desktop or by a fault, the page says so and offers a new start: a fresh
  // load of the page, which starts the program from its beginning. A second
  // program in the same page would not be fresh: the first one's listeners
  // on the document stay, and only a load clears them.
  function stopped(exit) {
    enter('stopped');
    screen.hidden = true;
    screenReaderButton.hidden = true;
    loading.hidden = false;
    if (exit.crashed) say(`Tarvelle stopped: ${exit.text ?? 'an error in the program'}.`, true);
    else say('Tarvelle has ended.');
    progress.hidden = true;
    startAgainButton.hidden = false;
    startAgainButton.addEventListener('click', () => location.reload(), { once: true });
    startAgainButton.focus();
  }

  // What the page may not do that the program needs, or null: compile
  // WebAssembly, and make functions from text, as the program's bindings
  // to the page do. A content security policy without 'unsafe-eval', or a
  // browser's policy, forbids them; no reload helps then.
  function refusedNeed() {
    const needs = [
      ['compile WebAssembly, which Tarvelle is made of', () => new WebAssembly.Module(EmptyModule)],
      ["make functions from text, as Tarvelle's bindings to the page do", () => new Function('')],
    ];
    for (const [need, probe] of needs) {
      try {
        probe();
      } catch (error) {
        console.error(error);
        return need;
      }
    }
    return null;
  }

  // The program runs, but in windows the page cannot find its way round: a
  // build against another Qt's page. Reloading would not help.
  function cannotDress(error) {
    enter('stopped');
    screen.hidden = true;
    loading.hidden = false;
    say(`Tarvelle cannot show its windows: ${error.message}.`, true);
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
      enter('unsupported');
      say('Tarvelle needs WebAssembly, which this browser does not offer or has turned off. '
          + 'A current Chrome, Edge, Firefox or Safari runs it.', true);
      return;
    }
    const refused = refusedNeed();
    if (refused) {
      enter('unsupported');
      say(`Tarvelle cannot start here: this page may not ${refused}. `
          + "The site's content security policy (its script-src needs 'unsafe-eval') or the browser's settings "
          + 'forbid it; whoever looks after them can allow it.', true);
      return;
    }
    enter('loading');
    say('Tarvelle is loading\u2026');
    TarvellePlacement.centreBeforeStart();
    const module = TarvelleProgram.compile(showProgress);
    let program;
    // The title bars are drawn once, as the windows are shown: their face
    // is there first.
    const face = document.fonts.load(TitleFace).catch(() => []);
    try {
      await Promise.all([module, face]);
      program = await qtLoad({
        thisProgram: ProgramPath,
        preRun: [(instance) => instance.FS.writeFile(ProgramPath, '')],
        qt: {
          module,
          entryFunction: window.tarvelle_entry,
          containerElements: [screen],
          onLoaded: showWindows,
          onExit: stopped,
        },
      });
    } catch (error) {
      // A page left while it loads has no one to tell.
      if (TarvelleProgram.left) return;
      console.error(error);
      stopped({ crashed: true, text: error.message });
      return;
    }
    let root;
    try {
      root = TarvelleQt.root(screen);
    } catch (error) {
      console.error(error);
      cannotDress(error);
      return;
    }
    styleTitleBars(root);
    TarvellePlacement.keepWindowsInView(program, root, screen);
    keepMirrorsLabelled(root);
    offerScreenReader(root);
    enter('running');
  }

  start();
})();
