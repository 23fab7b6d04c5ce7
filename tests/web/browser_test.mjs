// A game played in the page in headless Chromium, from the launcher's menu
// through a turn or a round to its end, with real key events
// (Input.dispatchKeyEvent). Its screens are read from the canvas and checked
// against the native golden screens (tests/fixtures/) and against what the
// native launcher shows after the same keys (its replay); the tones of a
// count are checked against the native speaker's; after the game the page is
// reloaded and must find the list the game wrote.
//
//   node browser_test.mjs GAME SITE_DIR NATIVE_BUILD_DIR
// Exit 0 pass, 1 fail.
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync, copyFileSync, mkdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch, press, serve} from './cdp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const fixtures = join(here, '..', 'fixtures');
const [game, siteDir, nativeBuild] = process.argv.slice(2).map((a, i) => (i ? resolve(a) : a));
const time = '2026-06-15 12:00:00';
const frameScript = readFileSync(join(here, 'page_frame.js'), 'utf8');
const work = mkdtempSync(join(tmpdir(), `varkon-web-${game}-`));

// Each game's way through: the keys in the replay's words, then what the
// canvas must show once they are typed: a golden screen, or the native
// launcher's screen after the same keys and a wait; `tones` compares the
// tones the keys make with the native speaker's.
const plays = {
  tarno1: {
    seed: 1, list: 'tarenk1.lst', listLines: 50,
    steps: [
      {keys: '"1"', wait: 1},
      // The dice games hold Num Lock on: the cursor arrows are the keypad's
      // 8, 2, 4 and 6, so Right raises the start money as "6" does (the
      // replay types the digit).
      {keys: 'Right', replayKeys: '"6"', golden: 'tarno1/flow-seed1-title'},
      {keys: 'Enter', wait: 1},  // the name entry
      {keys: '"matti"', golden: 'tarno1/flow-seed1-name'},
      {keys: 'Enter Enter', wait: 3},
      // Collecting the first throw's win of 3 counts it with three ticks.
      {keys: '"v"', wait: 10, tones: 3},
      {keys: '"h" "h" Enter', wait: 10},
      {keys: '"q"', golden: 'tarno1/flow-seed1-end'},
      {keys: '"l" "h"', golden: 'tarno1/flow-seed1-list'},
      // The statistics: the playing time is the real clock's.
      {keys: '"t"', golden: 'tarno1/flow-seed1-stats', realClockRows: '11,12,17'},
      {keys: '"q"', golden: 'tarno1/flow-seed1-farewell'},
      {keys: 'Space', golden: 'tarno1/flow-seed1-news'},
      {keys: 'Space', wait: 2},  // the menu again
    ],
  },
  tarno2: {
    seed: 1, list: 'tarenk2.lst', listLines: 10,
    steps: [
      {keys: '"2"', golden: 'tarno2/tarno2-seed1-title'},
      {keys: 'Enter', golden: 'tarno2/tarno2-seed1-idle'},
      {keys: 'Enter', wait: 5},  // a turn of one throw
      {keys: '"q"', wait: 3},  // the result
      {keys: 'Enter', wait: 1},  // the name entry
      {keys: '"matti"', wait: 1},
      {keys: 'Enter', wait: 1},  // the end menu
      {keys: '"l"', wait: 1},
      {keys: '"q"', wait: 2},  // the farewell
      {keys: 'Enter', wait: 3},  // the news
      {keys: 'Space', wait: 2},  // the menu again
    ],
  },
  tarno3: {
    seed: 2, list: 'tarenk3.lst', listLines: 10,
    steps: [
      {keys: '"3"', wait: 2},
      // The opponent's analysis: its meter's needle stops where the real clock left it.
      {keys: 'Enter', wait: 2, realClockRows: '22,23,24'},
      {keys: 'Enter', wait: 1},
      {keys: 'Enter', wait: 6},  // a turn of one throw each
      {keys: '"q"', golden: 'tarno3/tarno3-seed2-end'},
      {keys: 'Space', wait: 1},  // the name entry
      {keys: '"matti" Enter', golden: 'tarno3/tarno3-seed2-end-menu'},
      {keys: '"l"', golden: 'tarno3/tarno3-seed2-list'},
      {keys: 'Space', wait: 1},
      {keys: '"q"', golden: 'tarno3/tarno3-seed2-goodbye'},
      {keys: 'Space', wait: 3},  // the menu again
    ],
  },
  // tumpa's title flickers with random numbers as long as it is shown: the
  // cards of the page's deal are not the replay's. The round is checked
  // where it does not depend on them, and played to its end as a player
  // would, whatever it brings.
  tumpa: {
    seed: 1,
    steps: [
      {keys: '"4"', golden: 'tumpa/tumpa-seed1-title-wait0.5'},
      {keys: 'Enter', wait: 1},
      {keys: 'Enter', wait: 2, onlyRows: [1, 2, 3, 22, 23, 24, 25]},  // the deal: the stake taken
      {keys: '"r"'},  // stand: the dealer's cards, then a win or a loss
      // A win waits for "v" (a loss ignores it), "q" ends the game: the menu again.
      {repeat: '"v" "q"', until: '"4" wait 0.5 Enter wait 1 "q" wait 3'},
    ],
  },
  kivo: {
    seed: 1,
    steps: [
      {keys: '"5"', golden: 'kivo/kivo-title'},
      {keys: 'Enter', golden: 'kivo/kivo-board'},
      // kivo reads the arrows as arrow events.
      {keys: 'Right Right "v"', golden: 'kivo/kivo-mark'},
      {keys: 'Enter', wait: 8},  // a round: ten cards drawn
      {keys: '"q"', wait: 3},  // the menu again
    ],
  },
};

const play = plays[game];
if (!play) {
  // A game of the build that this test has no way through yet is skipped.
  console.log(`SKIP: no way through ${game} in this test`);
  process.exit(77);
}
const seed = play.seed;

let failures = 0;
const fail = (message) => {
  ++failures;
  console.log(`FAIL: ${message}`);
};

// --- the native side ---------------------------------------------------------
// The native launcher replays the keys typed so far; its final screen (and
// sound log) is what the page must show (and have played).
function nativeRun(script, name) {
  const dir = join(work, 'native-' + name);
  rmSync(dir, {recursive: true, force: true});
  mkdirSync(join(dir, 'data'), {recursive: true});
  writeFileSync(join(dir, 'script.replay'), script + '\n');
  const run = spawnSync(join(nativeBuild, 'launcher', 'casino-varkon'),
                        ['--replay', 'script.replay', '--seed', String(seed), '--time', time,
                         '--text', 'screen.txt', '--colors', 'screen.colors', '--sound', 'sound.log'],
                        {cwd: dir, env: {...process.env, XDG_DATA_HOME: join(dir, 'data'),
                                         XDG_CONFIG_HOME: join(dir, 'config')}});
  if (run.status !== 0) throw new Error(`the native replay of ${script} ended ${run.status}: ${run.stderr}`);
  const golden = join(dir, 'screen.golden.txt');
  writeFileSync(golden, Buffer.concat([readFileSync(join(dir, 'screen.txt')),
                                       readFileSync(join(dir, 'screen.colors'))]));
  const tones = readFileSync(join(dir, 'sound.log'), 'utf8').trim().split('\n')
      .map((line) => line.split(' ').map(Number)).filter((t) => t[2] > 0);
  return {golden, tones};
}

// --- the page side -------------------------------------------------------------
async function canvasMatches(page, golden, rows) {
  const frame = join(work, 'frame.rgb');
  writeFileSync(frame, Buffer.from(await page.evaluate(frameScript), 'base64'));
  try {
    execFileSync(join(nativeBuild, 'tests', 'web', 'canvas_check'),
                 rows ? [frame, golden, rows] : [frame, golden], {stdio: 'pipe'});
    return {ok: true};
  } catch (e) {
    return {ok: false, report: (e.stdout || '').toString()};
  }
}

// The screen is waited for as a player would: until it is there, or long
// after it should have been.
async function waitForScreen(page, golden, what, rows = undefined) {
  const until = Date.now() + 30000;
  let last;
  while (Date.now() < until) {
    last = await canvasMatches(page, golden, rows);
    if (last.ok) return true;
    await new Promise((r) => setTimeout(r, 150));
  }
  const shot = await page.send('Page.captureScreenshot', {format: 'png'});
  const file = join(tmpdir(), `varkon-web-${game}-failed.png`);
  writeFileSync(file, Buffer.from(shot.data, 'base64'));
  fail(`${what}: the canvas never showed ${golden} (screenshot ${file})\n${last.report}`);
  return false;
}

const namedKeys = {Enter: 'Enter', Esc: 'Escape', Space: ' ', Tab: 'Tab', Backspace: 'Backspace',
                   Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight'};

async function typeKeys(page, keys) {
  for (const token of keys.match(/"[^"]*"|\S+/g) || []) {
    const names = token.startsWith('"') ? [...token.slice(1, -1)] : [namedKeys[token]];
    for (const name of names) {
      if (!name) throw new Error(`no key ${token}`);
      await press(page, name);
      await new Promise((r) => setTimeout(r, 60));
    }
  }
}

const played = (page) => page.evaluate('Module.varkon.audio.played.length');

async function checkTones(page, before, expected, what) {
  const rate = await page.evaluate('Module.varkon.audio.sampleRate()');
  const tones = (await page.evaluate(`Module.varkon.audio.played.slice(${before})`));
  const want = expected.map((t) => ({start: t[0], seconds: t[1], hz: t[2]}));
  if (tones.length !== want.length) {
    fail(`${what}: ${tones.length} tones played, the native speaker played ${want.length}: ` +
         JSON.stringify(tones.map((t) => t[0].toFixed(1))));
    return;
  }
  // Each tone's frequency and its length to the sample are the native
  // speaker's. Its place after the first may only be later than the native
  // one: a count's steps wait on the browser's timers, which a busy machine
  // wakes late, and never early.
  for (let i = 0; i < want.length; ++i) {
    const [hz, first, end, at] = tones[i];
    const length = (end - first) / rate;
    const start = (first - tones[0][1]) / rate;
    const nativeStart = want[i].start - want[0].start;
    if (Math.abs(hz - want[i].hz) > 0.05 || Math.abs(length - want[i].seconds) > 0.00006 + 1 / rate ||
        start < nativeStart - 0.0011 - 1 / rate || at < 0) {
      fail(`${what}: tone ${i + 1} is ${hz.toFixed(1)} Hz for ${length.toFixed(5)} s at ` +
           `${start.toFixed(4)} s (began at sample ${at} of ${first}); the native one ` +
           `${want[i].hz} Hz for ${want[i].seconds} s at ${nativeStart.toFixed(3)} s`);
      return;
    }
  }
}

const site = await serve(siteDir);
// A page the size of a large window: every pixel of the frame is several of the canvas's.
const browser = launch(['--autoplay-policy=no-user-gesture-required', '--window-size=1600,1263']);
try {
  const query = `?seed=${seed}&time=${encodeURIComponent(time)}`;
  const page = await browser.newPage(site.url + 'index.html' + query);
  await page.waitFor('window.Module && Module.varkon && Module.varkon.screen.frames > 0', 20,
                     'the first frame');
  await page.waitFor('Module.varkon.audio.running()', 10, 'the audio context');
  let script = '';
  for (const step of play.steps) {
    if (step.repeat) {
      const menu = nativeRun(step.until, 'until');
      let shown = false;
      for (let i = 0; i < 10 && !shown; ++i) {
        await typeKeys(page, step.repeat);
        const until = Date.now() + 1500;
        while (!shown && Date.now() < until) shown = (await canvasMatches(page, menu.golden)).ok;
      }
      if (!shown) await waitForScreen(page, menu.golden, `after ${step.repeat} again and again`);
      continue;
    }
    const what = `after ${step.keys}`;
    const before = await played(page);
    await typeKeys(page, step.keys);
    script += (step.replayKeys || step.keys) + '\n';
    if (!step.golden && !step.wait) continue;
    if (step.golden) {
      const golden = join(fixtures, step.golden + '.golden.txt');
      if (!await waitForScreen(page, golden, what, step.realClockRows)) break;
      continue;
    }
    const wait = `wait ${step.wait}`;
    const native = nativeRun(script + wait, 'after');
    // The screen waited for is one that stays: the game waits for the player there.
    const later = nativeRun(script + wait + ' wait 3', 'later');
    // The page's keys come after this wait, and so do the replay's.
    script += wait + '\n';
    if (!readFileSync(native.golden).equals(readFileSync(later.golden))) {
      fail(`${what}: the native screen after ${wait} is not the one the game stays at`);
      break;
    }
    const skipped = step.onlyRows ?
        Array.from({length: 25}, (_, i) => i + 1).filter((r) => !step.onlyRows.includes(r)).join(',') :
        step.realClockRows;
    if (!await waitForScreen(page, native.golden, what, skipped)) break;
    if (step.tones) {
      const typed = step.replayKeys || step.keys;
      const without = nativeRun(script.slice(0, script.length - typed.length - wait.length - 2) +
                                wait, 'before');
      const expected = native.tones.slice(without.tones.length);
      if (expected.length !== step.tones) fail(`${what}: the native count has ${expected.length} tones`);
      await checkTones(page, before, expected, what);
    }
  }
  if (play.list && failures === 0) {
    const path = `/home/web_user/.local/share/casino-varkon/${play.list}`;
    const read = `Array.from(FS.readFile(${JSON.stringify(path)})).join(',')`;
    const written = await page.evaluate(read);
    const lines = written.split(',').filter((b) => b === '10').length;
    if (lines !== play.listLines) fail(`${play.list} has ${lines} lines, not ${play.listLines}`);
    await page.waitFor(`!Module.varkon.storage.saving && Module.varkon.storage.saved.has(${JSON.stringify(path)})`,
                       10, 'the list saved');
    await page.reload();
    await page.waitFor('window.Module && Module.varkon && Module.varkon.screen.frames > 0', 20,
                       'the first frame after the reload');
    const kept = await page.evaluate(read);
    if (kept !== written) fail(`after the reload ${play.list} is not the list the game wrote`);
  }
  const errors = page.console.filter((line) => /exception|error|abort/i.test(line));
  if (errors.length > 0) fail(`the page reported: ${errors.join('\n')}`);
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await browser.close();
  await site.close();
  if (failures === 0) rmSync(work, {recursive: true, force: true});
}
console.log(failures === 0 ? `web ${game}: played in the browser as natively` : `web ${game}: ${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
