// The page around the games, in headless Chromium: without WebAssembly a
// plain message; before the first key the sound hint (the games run on);
// full screen on F11 and on the button; the game's keys kept from the
// browser; the volume remembered; blinking text redrawn as it blinks, with
// nothing drawn while nothing changes.
//
//   node page_test.mjs SITE_DIR
// Exit 0 pass, 1 fail.
import {resolve} from 'node:path';

import {launch, press, serve} from './cdp.mjs';

const siteDir = resolve(process.argv[2]);
let failures = 0;
const fail = (message) => {
  ++failures;
  console.log(`FAIL: ${message}`);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const ready = 'window.Module && Module.varkon && Module.varkon.screen.frames > 0';
const lines = 'document.getElementById("lines").innerText';

const site = await serve(siteDir);
// As a player's browser: sound only after a gesture.
const browser = launch();
try {
  // A browser without WebAssembly.
  const old = await browser.newPage();
  await old.send('Page.addScriptToEvaluateOnNewDocument', {source: 'delete window.WebAssembly;'});
  await old.navigate(site.url + 'index.html');
  const message = await old.waitFor('document.getElementById("message") && ' +
                                    'document.getElementById("message").innerText', 10, 'the message');
  if (!/needs a browser with WebAssembly/.test(message)) fail(`without WebAssembly the page says "${message}"`);
  await old.send('Page.close');

  const page = await browser.newPage(site.url + 'index.html#tarno1');
  await page.waitFor(ready, 20, 'the first frame');
  // Before any gesture: the hint, no sound, the game running all the same.
  await page.waitFor(`${lines}.includes('Sound comes on with your first key')`, 10, 'the sound hint');
  if (await page.evaluate('Module.varkon.audio.running()')) fail('the sound ran before any gesture');
  await sleep(1500);  // tarno1's start-up check has played its tune, silently
  if (await page.evaluate('Module.varkon.audio.played.length') !== 0) fail('a tone sounded before any gesture');

  // The keys the page keeps from the browser: none of them scrolls, goes back or reloads.
  await page.evaluate(`window.kept = []; window.addEventListener('keydown',
      (e) => window.kept.push(e.key + ':' + e.defaultPrevented), false);`);
  for (const key of ['ArrowDown', ' ', 'Backspace', 'Tab', 'Escape']) await press(page, key);
  await press(page, 'a', 2);  // Ctrl+A: a control code for the game
  const kept = await page.evaluate('window.kept');
  for (const entry of kept) if (!entry.endsWith(':true')) fail(`the browser had the key ${entry}`);
  if (kept.length !== 6) fail(`keys seen: ${kept.join(' ')}`);
  // The first key was the gesture: sound on, the hint gone.
  await page.waitFor(`Module.varkon.audio.running() && !${lines}.includes('Sound comes on')`, 5,
                     'the sound after the first key');

  // Full screen: F11, F11 again, and the button.
  await press(page, 'F11');
  await page.waitFor('document.fullscreenElement && document.fullscreenElement.id === "screen"', 5,
                     'full screen on F11');
  await press(page, 'F11');
  await page.waitFor('!document.fullscreenElement', 5, 'full screen off on F11');
  const {result} = await page.send('Runtime.evaluate', {expression: `(() => {
      const r = document.getElementById('fullscreen').getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2]; })()`, returnByValue: true});
  const [x, y] = result.value;
  for (const type of ['mousePressed', 'mouseReleased']) {
    await page.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
  }
  await page.waitFor('document.fullscreenElement && document.fullscreenElement.id === "screen"', 5,
                     'full screen on the button');
  await page.evaluate('document.exitFullscreen()');

  // The volume set on the page is remembered (the host settings, in storage).
  await page.evaluate(`(() => { const v = document.getElementById('volume'); v.value = '37';
                               v.dispatchEvent(new Event('input')); })()`);
  const conf = '/home/web_user/.config/casino-varkon/host.conf';
  await page.waitFor(`!Module.varkon.storage.saving && Module.varkon.storage.saved.has('${conf}')`, 10,
                     'the host settings saved');
  await page.reload();
  await page.waitFor(ready, 20, 'the first frame after the reload');
  const volume = await page.evaluate('document.getElementById("volume").value');
  if (volume !== '37') fail(`after a reload the volume is ${volume}, not 37`);

  // tumpa after its first key: its stake key's note is heard.
  const tumpa = await browser.newPage(site.url + 'index.html#tumpa');
  await tumpa.waitFor(`${ready} && ${lines}.includes('Sound comes on')`, 20, 'tumpa with the hint');
  await sleep(1000);
  await press(tumpa, 'Enter');  // the title to the game's screen
  await tumpa.waitFor('Module.varkon.audio.running()', 15, 'the sound after the first key');
  await sleep(1000);
  await press(tumpa, 'p');
  await tumpa.waitFor('Module.varkon.audio.played.some((t) => t[3] >= 0)', 15, 'the stake note');

  // Blinking text: kivo's marked cards blink, redrawn at each change of the
  // blink; a screen that does not change is not drawn again.
  const kivo = await browser.newPage(site.url + 'index.html#kivo');
  await kivo.waitFor(ready, 20, 'kivo');
  await sleep(1500);
  await press(kivo, 'Enter');
  // Once the board is drawn it is not drawn again: a second with no new
  // picture comes (a page drawing every frame would never have one).
  let still = false;
  for (let i = 0; i < 20 && !still; ++i) {
    const frames = await kivo.evaluate('Module.varkon.screen.frames');
    await sleep(1000);
    still = await kivo.evaluate('Module.varkon.screen.frames') === frames;
  }
  if (!still) fail('kivo\'s board was drawn again and again while nothing changed');
  await press(kivo, 'ArrowRight');
  await press(kivo, 'v');  // a mark: its card blinks
  await sleep(500);
  const marked = await kivo.evaluate('Module.varkon.screen.frames');
  const started = Date.now();
  await kivo.waitFor(`Module.varkon.screen.frames >= ${marked + 4}`, 20, 'the mark blinking');
  const blinks = await kivo.evaluate('Module.varkon.screen.frames') - marked;
  // The blink changes every 16/70 s: a picture drawn every frame would be far more.
  const perSecond = blinks / ((Date.now() - started) / 1000);
  if (perSecond > 6) fail(`the blinking mark was drawn ${perSecond.toFixed(1)} times a second`);
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
}
console.log(failures === 0 ? 'web page: as it should be' : `web page: ${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
