// What the desktop build is held to, read from where the desktop keeps it,
// so that the page is checked against the same facts and not a copy of them:
// the outcomes the x87 hardware gave (tests/data/x87_outcomes.tsv), each
// edit's accessible name (ui/FormEdits.cpp, in the core's order of edits),
// the readings of every control (tests/accessibility_test.cpp) and the
// warnings' texts (tests/main_window_test.cpp).
import { readFileSync } from 'node:fs';
import path from 'node:path';

const source = process.env.TARVELLE_SOURCE_DIR;
if (!source) throw new Error('TARVELLE_SOURCE_DIR names no source tree');

const read = (file) => readFileSync(path.join(source, file), 'utf8');

// A C++ string literal's text: \uXXXX escapes and quoted characters.
function unescapeLiteral(literal) {
  return literal.replace(/\\u([0-9A-Fa-f]{4})|\\(.)/g, (_, hex, quoted) =>
    hex ? String.fromCharCode(parseInt(hex, 16)) : quoted,
  );
}

// The object names and accessible names of the edits, in the core's order,
// which is the order of the outcome table's numbered fields.
export const Edits = [
  ...read('ui/FormEdits.cpp').matchAll(/\{Edit::(\w+), &TForm1::\w+, u"((?:[^"\\]|\\.)*)", (?:true|false)\}/g),
].map(([, name, accessible]) => ({ name, accessibleName: unescapeLiteral(accessible) }));

// The outcome of one calculation: every edit's text after it, by object
// name, for a range and a circuit as the table writes it ("3L": three-wire
// with linearization, "2-": two-wire without).
export function outcome(tmin, tmax, circuit) {
  for (const line of read('tests/data/x87_outcomes.tsv').split('\n')) {
    const [from, to, options, ...fields] = line.split('\t');
    if (from !== tmin || to !== tmax || options !== circuit) continue;
    const texts = {};
    for (const field of fields) {
      const [index, text] = field.split(/=(.*)/s);
      texts[Edits[Number(index)].name] = text;
    }
    return texts;
  }
  throw new Error(`no outcome for ${tmin} … ${tmax} ${circuit} in the table`);
}

// The edits show their numbers right-aligned in 8 characters.
export const EditWidth = 8;
export const shownText = (text) => text.padStart(EditWidth, ' ');

// Each control's desktop reading whose name is a plain literal: the window
// titles and the maker's texts are built from the program's own data.
export const Readings = [
  ...read('tests/accessibility_test.cpp').matchAll(
    /\{Window::(Main|About), "(\w*)", QStringLiteral\("((?:[^"\\]|\\.)*)"\), QAccessible::(\w+)\}/g,
  ),
].map(([, window, control, name, role]) => ({
  window: window === 'Main' ? 'Form1' : 'Form2',
  control,
  name: unescapeLiteral(name),
  role,
}));

function literalConstant(file, constant) {
  const found = read(file).match(new RegExp(`const QString ${constant} = QStringLiteral\\("((?:[^"\\\\]|\\\\.)*)"\\);`));
  if (!found) throw new Error(`no ${constant} in ${file}`);
  return unescapeLiteral(found[1]);
}

export const Warnings = {
  invalidTmin: literalConstant('tests/main_window_test.cpp', 'InvalidTmin'),
  invalidTmax: literalConstant('tests/main_window_test.cpp', 'InvalidTmax'),
  order: literalConstant('tests/main_window_test.cpp', 'Order'),
};

// A desktop source that no longer reads as expected must not leave the
// page's checks with nothing to check.
for (const [facts, found] of [
  ['edits in ui/FormEdits.cpp', Edits.length],
  ['readings in tests/accessibility_test.cpp', Readings.length],
  ['warnings in tests/main_window_test.cpp', Object.values(Warnings).every(Boolean)],
])
  if (!found) throw new Error(`no ${facts}`);
