// The page's files in the browser's storage, in headless Chromium: a save
// is whole or nothing. A reload in the middle of a save (held open, not
// committed, for the test with ?test-save-hold) finds the files of the save
// before it; a save
// that completes is found after a reload; a store that is full or storage
// that is disabled gives a line on the page, play goes on and nothing saved
// before is lost.
//
//   node save_test.mjs SITE_DIR
// Exit 0 pass, 1 fail.
import {resolve} from 'node:path';

import {launch, press, serve} from './cdp.mjs';

const siteDir = resolve(process.argv[2]);
const dir = '/home/web_user/.local/share/casino-varkon';
let failures = 0;
const fail = (message) => {
  ++failures;
  console.log(`FAIL: ${message}`);
};

// A list and a log as a game would leave them after a game: the new pair
// differs from the old one in both files.
const listOf = (name) => Array.from({length: 10}, (_, i) => `${name}${i}`.padEnd(14) + `${100 - i}`)
                              .join('\r\n') + '\r\n';
const before = {list: listOf('MATTI'), log: 'old log line\r\n'};
const after = {list: listOf('LIISA'), log: 'old log line\r\nnew log line\r\n'};

const write = (files) => `(() => {
  FS.writeFile('${dir}/tarenk2.lst', ${JSON.stringify(files.list)});
  FS.writeFile('${dir}/rek.lst', ${JSON.stringify(files.log)});
  Module.varkon.storage.tick();  // what the program's next wait does
  return Module.varkon.storage.saving;
})()`;
const read = `(() => {
  const text = (name) => { try { return FS.readFile('${dir}/' + name, {encoding: 'utf8'}); }
                           catch (e) { return null; } };
  return {list: text('tarenk2.lst'), log: text('rek.lst')};
})()`;
// The page has shown its first frame and saved what the start put in the
// play directory (the instructions).
const ready = `window.Module && Module.varkon && Module.varkon.screen.frames > 0 &&
  !Module.varkon.storage.saving && Module.varkon.storage.saved.has('${dir}/ohjeet.txt')`;
const saved = 'Module.varkon.storage.saves';
const lines = 'document.getElementById("lines").innerText';

const site = await serve(siteDir);
const browser = launch();
try {
  // 1. A save completes: found after a reload.
  const page = await browser.newPage(site.url + 'index.html?test-save-hold');
  // The start's own save (the instructions) is let go at once.
  await page.waitFor('window.Module && Module.varkon && Module.varkon.screen.frames > 0', 20,
                     'the first frame');
  await page.waitFor('(Module.varkon.storage.release(), ' + ready + ')', 20, 'the start saved');
  const saves = await page.evaluate(saved);
  if (!await page.evaluate(write(before))) fail('writing the files started no save');
  await page.evaluate('Module.varkon.storage.release()');
  await page.waitFor(`${saved} > ${saves}`, 10, 'the first save');

  // 2. A reload in the middle of the next save: the files of the first.
  if (!await page.evaluate(write(after))) fail('writing the files again started no save');
  if (!await page.evaluate('Module.varkon.storage.saving')) fail('the held save was not open');
  await page.reload();
  await page.waitFor(ready, 20, 'the first frame after the reload');
  const reloaded = await page.evaluate(read);
  if (reloaded.list !== before.list || reloaded.log !== before.log) {
    fail(`a reload during a save left ${JSON.stringify(reloaded)}, not the files of the save before`);
  }

  // 3. The same save, not cut short, is kept.
  await page.navigate(site.url + 'index.html');
  await page.waitFor(ready, 20, 'the first frame');
  const saves2 = await page.evaluate(saved);
  await page.evaluate(write(after));
  await page.waitFor(`${saved} > ${saves2}`, 10, 'the second save');
  await page.reload();
  await page.waitFor(ready, 20, 'the first frame after the reload');
  const kept = await page.evaluate(read);
  if (kept.list !== after.list || kept.log !== after.log) fail(`a whole save was not kept: ${JSON.stringify(kept)}`);

  // 4. A full store: a line on the page, the game goes on, the saved files stay.
  await page.evaluate(`IDBObjectStore.prototype.put = function () {
    throw new DOMException('no room', 'QuotaExceededError'); }`);
  await page.evaluate(write(before));
  await page.waitFor(`${lines}.includes('full')`, 5, 'a line on the full storage');
  const frames = await page.evaluate('Module.varkon.screen.frames');
  await press(page, 'ArrowDown');  // the menu's choice moves on
  await page.waitFor(`Module.varkon.screen.frames > ${frames}`, 5, 'the menu after the failed save');
  await page.reload();
  await page.waitFor(ready, 20, 'the first frame after the reload');
  const survived = await page.evaluate(read);
  if (survived.list !== after.list || survived.log !== after.log) {
    fail(`a failed save lost what was saved before: ${JSON.stringify(survived)}`);
  }

  // 5. Storage disabled: a line, and the games still start.
  const blocked = await browser.newPage();
  await blocked.send('Page.addScriptToEvaluateOnNewDocument', {source: `
    Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('denied', 'SecurityError'); }});`});
  await blocked.navigate(site.url + 'index.html');
  await blocked.waitFor('window.Module && Module.varkon && Module.varkon.screen.frames > 0', 20,
                        'the first frame without storage');
  await blocked.waitFor(`${lines}.includes('does not let this page keep files')`, 5,
                        'a line on the disabled storage');
  const shown = await blocked.evaluate('Module.varkon.screen.frames');
  await press(blocked, '2');  // tarno2 starts
  await blocked.waitFor(`Module.varkon.screen.frames > ${shown}`, 10, 'tarno2 without storage');
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
}
console.log(failures === 0 ? 'web save: whole or nothing' : `web save: ${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
