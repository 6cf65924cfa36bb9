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

  // The page's state, in its body's data-state, for whoever watches it:
  // loading, running (the windows are shown and dressed), stopped, or
  // unsupported.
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
  }

  function keepMirrorsLabelled(root) {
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

  function showWindows() {
    loading.hidden = true;
  }

  function stopped(exit) {
    enter('stopped');
    screen.hidden = true;
    loading.hidden = false;
    if (exit.crashed)
      say(`Tarvelle stopped: ${exit.text ?? 'an error in the program'}. Reload the page to start it again.`, true);
    else
      say('Tarvelle has ended. Reload the page to start it again.', true);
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
