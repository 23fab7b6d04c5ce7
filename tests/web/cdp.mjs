// A small DevTools client: Debian's Chromium headless, driven over its
// DevTools pipe (--remote-debugging-pipe: JSON messages ended by NUL on the
// browser's file descriptors 3 and 4), and a static server for the site.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync, readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join, normalize} from 'node:path';

export const chromiumPath = process.env.VARKON_CHROMIUM || '/usr/bin/chromium';

export class Browser {
  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        const message = JSON.parse(buffered.subarray(0, end).toString('utf8'));
        buffered = buffered.subarray(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  on(listener) {
    this.listeners.push(listener);
  }

  async newPage(url) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    if (url) await page.navigate(url);
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {
      // already gone
    }
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 3000);
    await this.exited;
    clearTimeout(timer);
    rmSync(this.profile, {recursive: true, force: true});
  }
}

export class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.console = [];
    browser.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === 'Runtime.consoleAPICalled') {
        this.console.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
      } else if (message.method === 'Runtime.exceptionThrown') {
        this.console.push('exception: ' + JSON.stringify(message.params.exceptionDetails));
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  // Loads `url` and waits for its load event.
  async navigate(url) {
    const loaded = this.event('Page.loadEventFired');
    await this.send('Page.navigate', {url});
    await loaded;
  }

  async reload() {
    const loaded = this.event('Page.loadEventFired');
    await this.send('Page.reload', {ignoreCache: true});
    await loaded;
  }

  event(method) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.sessionId === this.sessionId && message.method === method) {
          this.browser.listeners.splice(this.browser.listeners.indexOf(listener), 1);
          resolve(message.params);
        }
      };
      this.browser.on(listener);
    });
  }

  // The value of a JavaScript expression in the page (awaited when a promise).
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate',
                                   {expression, returnByValue: true, awaitPromise: true});
    if (result.exceptionDetails) {
      throw new Error(`evaluate ${expression}: ${JSON.stringify(result.exceptionDetails)}`);
    }
    return result.result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error after `seconds`.
  async waitFor(expression, seconds, what = expression) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(expression);
      } catch (e) {
        value = undefined;  // the page is between two loads
      }
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

// The keys the tests press, as a browser's trusted key events: the physical
// key, what it means, and the legacy key code pages still look at.
const namedKeys = {
  Enter: {code: 'Enter', key: 'Enter', keyCode: 13, text: '\r'},
  Escape: {code: 'Escape', key: 'Escape', keyCode: 27},
  Backspace: {code: 'Backspace', key: 'Backspace', keyCode: 8},
  Tab: {code: 'Tab', key: 'Tab', keyCode: 9},
  ArrowUp: {code: 'ArrowUp', key: 'ArrowUp', keyCode: 38},
  ArrowDown: {code: 'ArrowDown', key: 'ArrowDown', keyCode: 40},
  ArrowLeft: {code: 'ArrowLeft', key: 'ArrowLeft', keyCode: 37},
  ArrowRight: {code: 'ArrowRight', key: 'ArrowRight', keyCode: 39},
  F11: {code: 'F11', key: 'F11', keyCode: 122},
  Alt: {code: 'AltLeft', key: 'Alt', keyCode: 18},
};
for (let d = 0; d <= 9; ++d) {
  namedKeys['Numpad' + d] = {code: 'Numpad' + d, key: String(d), keyCode: 96 + d,
                             text: String(d), location: 3};
}

export function keyOf(name) {
  if (namedKeys[name]) return namedKeys[name];
  const upper = name.toUpperCase();
  if (/^[a-z]$/i.test(name)) {
    return {code: 'Key' + upper, key: name, keyCode: upper.charCodeAt(0), text: name};
  }
  if (/^[0-9]$/.test(name)) return {code: 'Digit' + name, key: name, keyCode: 48 + Number(name), text: name};
  const special = {' ': ['Space', 32], '+': ['Equal', 187], '-': ['Minus', 189], 'ä': ['Quote', 222],
                   'ö': ['Semicolon', 186], 'å': ['BracketLeft', 219]};
  if (special[name]) return {code: special[name][0], key: name, keyCode: special[name][1], text: name};
  throw new Error(`no key ${name}`);
}

// Presses and releases a key; `modifiers` as DevTools counts them (1 Alt, 2 Ctrl, 8 Shift).
export async function press(page, name, modifiers = 0) {
  const k = keyOf(name);
  const base = {code: k.code, key: k.key, windowsVirtualKeyCode: k.keyCode,
                nativeVirtualKeyCode: k.keyCode, modifiers, location: k.location || 0};
  await page.send('Input.dispatchKeyEvent',
                  {type: k.text && !(modifiers & 3) ? 'keyDown' : 'rawKeyDown', ...base,
                   text: modifiers & 3 ? undefined : k.text});
  await page.send('Input.dispatchKeyEvent', {type: 'keyUp', ...base});
}

export async function type(page, text, pauseMs = 40) {
  for (const c of text) {
    await press(page, c);
    await new Promise((r) => setTimeout(r, pauseMs));
  }
}

// Starts the browser with a fresh profile. As root Chromium runs only
// without its sandbox.
export function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'varkon-chromium-'));
  const args = ['--headless=new', '--remote-debugging-pipe', '--disable-gpu', '--no-first-run',
                '--no-default-browser-check', '--disable-extensions', '--mute-audio',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                `--user-data-dir=${profile}`, '--window-size=1024,768', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const child = spawn(chromiumPath, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  child.stderr.on('data', () => {});  // its D-Bus complaints are harmless
  return new Browser(child, profile);
}

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
               '.wasm': 'application/wasm', '.png': 'image/png'};

// Serves `dir` on a free port of 127.0.0.1; resolves to {url, close}.
export function serve(dir) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    let file = join(dir, path === '/' ? 'index.html' : path);
    try {
      if (!file.startsWith(dir) || !statSync(file).isFile()) throw new Error('no file');
      response.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream',
                               'Cache-Control': 'no-store'});
      response.end(readFileSync(file));
    } catch (e) {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`,
               close: () => new Promise((r) => server.close(r))});
    });
  });
}
