// The web page's figures beside their goals, in headless Chromium (make
// bench-web; by hand, on a quiet machine: nothing here is a test).
//
//   node tools/bench-web.mjs SITE_DIR
//
// - the site's size: every file gzip-compressed (as a server sends it), and as it is
// - page load -> first frame on the canvas: the median of 7 loads
// - the tab's processor share at a title screen (tarno1's, which polls every
//   frame) and at a blocking wait (tarno2's main screen), over 30 s each,
//   beside an empty page that wakes 60 times a second on a timer (what any
//   page polling every frame costs in this browser)
// - key event -> the tone starting in Web Audio: tumpa's stake key, from the
//   key's event to the moment the audio processor makes the tone's first
//   sample (both on Date's clock, which the audio thread shares), after a
//   short pause and after the speaker's second of quiet (the context stopped)
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

import {launch, press, serve} from '../tests/web/cdp.mjs';

const siteDir = resolve(process.argv[2] || 'build-web/site');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const rows = [];
const row = (measure, value, goal, ok) => rows.push({measure, value, goal, ok});

// --- size --------------------------------------------------------------------
let plain = 0, packed = 0;
const files = readdirSync(siteDir).filter((f) => statSync(join(siteDir, f)).isFile());
for (const file of files) {
  const bytes = readFileSync(join(siteDir, file));
  plain += bytes.length;
  packed += gzipSync(bytes, {level: 9}).length;
}
row('site size, gzip (' + files.join(', ') + ')', `${(packed / 1024).toFixed(0)} KB ` +
    `(${(plain / 1024).toFixed(0)} KB uncompressed)`, '<= 512 KB', packed <= 512 * 1024);

const site = await serve(siteDir);
const emptyDir = mkdtempSync(join(tmpdir(), 'varkon-bench-'));
writeFileSync(join(emptyDir, 'index.html'), '<!DOCTYPE html><canvas></canvas><script>' +
              'const tick = () => setTimeout(tick, 1000 / 60); tick();</script>');
const empty = await serve(emptyDir);
const ready = 'window.Module && Module.varkon && Module.varkon.screen.frames > 0';
const browser = launch(['--autoplay-policy=no-user-gesture-required']);
try {
  // --- first frame -------------------------------------------------------------
  const loads = [];
  for (let i = 0; i < 7; ++i) {
    const page = await browser.newPage();
    await page.send('Network.enable');
    await page.send('Network.setCacheDisabled', {cacheDisabled: true});
    await page.navigate(site.url + 'index.html');
    // Milliseconds since the navigation started (the page's time origin).
    loads.push(await page.waitFor(`${ready} && Module.varkon.screen.firstFrameAt`, 20));
    await page.send('Page.close');
  }
  const firstFrame = median(loads);
  row('page load -> first frame (median of 7)', `${firstFrame.toFixed(0)} ms`, '<= 300 ms',
      firstFrame <= 300);

  // --- processor share -----------------------------------------------------------
  const cpu = async () => {
    const {processInfo} = await browser.send('SystemInfo.getProcessInfo');
    const sum = (type) => processInfo.filter((p) => !type || p.type === type)
                                     .reduce((s, p) => s + p.cpuTime, 0);
    return {tab: sum('renderer'), all: sum()};
  };
  const share = async (url, keys, what) => {
    const page = await browser.newPage(url);
    if (url.startsWith(site.url)) await page.waitFor(ready, 20);
    for (const key of keys) {
      await sleep(1500);
      await press(page, key);
    }
    await sleep(3000);  // the screen is drawn, the speaker quiet
    const before = await cpu();
    const started = Date.now();
    await sleep(30000);
    const after = await cpu();
    const seconds = (Date.now() - started) / 1000;
    const tab = (after.tab - before.tab) / seconds * 100;
    const all = (after.all - before.all) / seconds * 100;
    row(`tab's processor at ${what}`, `${tab.toFixed(2)} % (the whole browser ${all.toFixed(2)} %)`,
        what.includes('comparison') ? '-' : '<= 1 %', tab <= 1);
    await page.send('Page.close');
  };
  await share(site.url + 'index.html#tarno1', [], 'a title screen (tarno1)');
  await share(site.url + 'index.html#tarno2', ['Enter'], 'a blocking wait (tarno2)');
  await share(empty.url, [], 'an empty page with a 60 Hz timer (for comparison)');

  // --- key -> tone -----------------------------------------------------------------
  const page = await browser.newPage(site.url + 'index.html?seed=1#tumpa');
  await page.waitFor(ready, 20);
  await page.evaluate(`window.addEventListener('keydown', () => { window.keyAt = Date.now(); }, true)`);
  await sleep(1000);
  await press(page, 'Enter');  // the title to the game's screen
  await sleep(1500);
  const made = [], heard = [];
  let device = 0;
  for (let i = 0; i < 10; ++i) {
    const played = await page.evaluate('Module.varkon.audio.played.length');
    await press(page, 'p');  // the stake key: a note
    const [madeAt, keyAt, latency] = await page.waitFor(`(() => {
      const audio = Module.varkon.audio, tones = audio.played;
      if (tones.length <= ${played}) return null;
      return [tones[${played}][4], window.keyAt, audio.context.outputLatency * 1000];
    })()`, 5, 'the stake note');
    made.push(madeAt - keyAt);
    heard.push(madeAt - keyAt + latency);
    device = latency;
    // Every other note after the speaker's second of quiet: the context has stopped.
    await sleep(i % 2 ? 1500 : 300);
  }
  const latency = median(made);
  row('key event -> tone starting in Web Audio (median of 10)',
      `${latency.toFixed(1)} ms (${Math.min(...made).toFixed(0)}-${Math.max(...made).toFixed(0)})`,
      '<= 30 ms', latency <= 30);
  row('  the same, heard (the output latency the context reports added)',
      `${median(heard).toFixed(1)} ms (${device.toFixed(1)} ms added)`, '-', true);
} finally {
  await browser.close();
  await site.close();
  await empty.close();
  rmSync(emptyDir, {recursive: true, force: true});
}

const width = Math.max(...rows.map((r) => r.measure.length));
const valueWidth = Math.max(...rows.map((r) => r.value.length));
for (const r of rows) {
  console.log(`${r.measure.padEnd(width)}  ${r.value.padEnd(valueWidth)}  goal ${r.goal.padEnd(9)}  ${r.ok ? 'met' : 'MISSED'}`);
}
