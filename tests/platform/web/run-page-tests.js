// Runs one of the page's test files under node's test runner, as its ctest
// test, and runs it once more when the browser's page process crashed in
// it. WebKitGTK's page process now and then stops at one of its own
// internal checks under load (the kernel logs an invalid-opcode trap in
// libwebkit2gtk): its WebDriver session is deleted with the page, and every
// later case of the file fails for it. A second crash fails the test, as
// does any failure in a run without one.
//
//   node run-page-tests.js FILE
import { spawn } from 'node:child_process';
import { constants } from 'node:os';

// What MiniBrowser writes to its error output when its page process ends.
const EngineCrashed = 'WebProcess CRASHED';

let running = null;
for (const signal of ['SIGINT', 'SIGTERM'])
  process.on(signal, () => {
    running?.kill(signal);
    process.exit(128 + constants.signals[signal]);
  });

function runOnce(file) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ['--test', file], { stdio: ['ignore', 'pipe', 'pipe'] });
    running = child;
    let crashed = false;
    const pass = (from, to) => {
      // The words may come split between two reads.
      let tail = '';
      from.on('data', (chunk) => {
        const text = tail + chunk.toString();
        crashed ||= text.includes(EngineCrashed);
        tail = text.slice(-EngineCrashed.length);
        to.write(chunk);
      });
    };
    pass(child.stdout, process.stdout);
    pass(child.stderr, process.stderr);
    child.once('error', reject);
    child.once('close', (code) => resolve({ code: code ?? 128, crashed }));
  });
}

const file = process.argv[2];
let run = await runOnce(file);
if (run.code !== 0 && run.crashed) {
  console.log(`# the browser's page process crashed in ${file}: running it once more`);
  run = await runOnce(file);
}
process.exitCode = run.code;
