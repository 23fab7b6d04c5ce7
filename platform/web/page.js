// Casino Varkon's page: what the program's web back-end calls
// (platform/web/web_backend.cpp, Module.varkon). The picture on the canvas,
// the sleep of a wait, the speaker's audio processor, the files kept in the
// browser's storage and the lines under the picture. Loaded by the page
// (web/index.html), which gives the elements in Module.varkonPage.
Module.varkon = (() => {
  const page = Module.varkonPage || {};
  const params = new URLSearchParams(location.search);
  const varkon = {};

  // --- lines under the picture -------------------------------------------
  const lines = new Map();
  varkon.say = (id, text) => {
    if (!page.lines) return;
    let line = lines.get(id);
    if (!text) {
      if (line) line.remove();
      lines.delete(id);
      return;
    }
    if (!line) {
      line = document.createElement('div');
      line.dataset.id = id;
      page.lines.appendChild(line);
      lines.set(id, line);
    }
    line.textContent = text;
  };

  // --- the screen: 640x350 frame, shown at 4:3 ----------------------------
  // Sharp scaling as in the window: the frame is enlarged by whole pixels
  // without smoothing, then smoothed to the exact 4:3 size.
  const screen = {frames: 0, firstFrameAt: null};
  const source = document.createElement('canvas');
  source.width = 640;
  source.height = 350;
  const sourceContext = source.getContext('2d');
  const enlarged = document.createElement('canvas');
  let enlargedContext = null;
  let hasFrame = false;

  screen.draw = () => {
    const canvas = page.canvas;
    if (!canvas || !hasFrame) return;
    const width = canvas.width, height = canvas.height;
    let w = width, h = height;
    if (width * 3 > height * 4) w = Math.floor(height * 4 / 3);
    else h = Math.floor(width * 3 / 4);
    const x = (width - w) >> 1, y = (height - h) >> 1;
    const factorX = Math.max(1, Math.ceil(w / 640));
    const factorY = Math.max(1, Math.ceil(h / 350));
    if (!enlargedContext || enlarged.width !== 640 * factorX || enlarged.height !== 350 * factorY) {
      enlarged.width = 640 * factorX;
      enlarged.height = 350 * factorY;
      enlargedContext = enlarged.getContext('2d');
    }
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(source, 0, 0, enlarged.width, enlarged.height);
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';  // bilinear
    context.drawImage(enlarged, x, y, w, h);
  };

  screen.present = (rgba, x, y, w, h) => {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    sourceContext.putImageData(new ImageData(pixels, w, h), x, y);
    hasFrame = true;
    screen.draw();
    screen.frames++;
    if (screen.firstFrameAt === null) screen.firstFrameAt = performance.now();
  };

  // The canvas's pixels follow its size on the page (and the display's density).
  screen.fit = () => {
    const canvas = page.canvas;
    if (!canvas) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    screen.draw();
  };
  if (page.canvas) {
    if (typeof ResizeObserver === 'function') new ResizeObserver(screen.fit).observe(page.canvas);
    else window.addEventListener('resize', screen.fit);
    screen.fit();
  }

  screen.toggleFullScreen = () => {
    const element = page.screen || page.canvas;
    if (!element) return;
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (element.requestFullscreen) {
      element.requestFullscreen().catch(() => {});
    }
  };
  if (page.fullScreenButton) {
    page.fullScreenButton.addEventListener('click', () => {
      screen.toggleFullScreen();
      page.fullScreenButton.blur();  // the keys stay the game's
    });
  }
  varkon.screen = screen;

  // --- the sleep of a wait ------------------------------------------------
  // The program sleeps on a timer; a key (or the player's volume) ends the
  // sleep early. A sleep is also where the files are saved (at a wait every
  // file is whole), looked at no more than four times a second.
  let wakeUp = null;
  let lastTick = -Infinity;
  varkon.sleep = (milliseconds, done) => {
    const now = performance.now();
    if (now - lastTick >= 250) {
      lastTick = now;
      storage.tick();
    }
    const timer = setTimeout(() => {
      wakeUp = null;
      done();
    }, milliseconds);
    wakeUp = () => {
      clearTimeout(timer);
      wakeUp = null;
      done();
    };
  };
  // Called from within an event the program handles: the program resumes
  // once that event is over.
  varkon.wake = () => {
    const wake = wakeUp;
    if (wake) queueMicrotask(wake);
    wakeUp = null;
  };

  // --- the speaker ----------------------------------------------------------
  // The PC speaker's square wave at the timer's frequency, integrated over
  // each sample and gently filtered (a 4.5 kHz low-pass and a 120 Hz
  // high-pass), as the window's sound does. Each entry comes with its first
  // and last sample on the context's clock and is played at exactly those.
  class Speaker {
    constructor(rate, report) {
      this.rate = rate;
      this.report = report;
      this.entries = [];  // [frequency, first, end], in order
      this.sounding = 0;
      this.halfPeriod = 0;
      this.nextHalfPeriod = 0;
      this.phase = 0;
      this.level = 1;
      this.lowPass = 1 - Math.exp(-2 * Math.PI * 4500 / rate);
      this.highPass = 1 - Math.exp(-2 * Math.PI * 120 / rate);
      this.lowPassed = 0;
      this.slowPart = 0;
      this.gain = 0.25;
      this.started = false;  // the first entry has given its first sample
    }
    add(frequency, first, end) {
      this.entries.push([frequency, first, end]);
    }
    setFrequency(frequency) {
      if (!(frequency > 0) || frequency > this.rate / 4) {
        this.halfPeriod = 0;  // a whistle no one can hear
        this.nextHalfPeriod = 0;
        return;
      }
      // The timer counts whole divisor steps; a new divisor takes effect
      // at the end of the current period.
      const divisor = Math.max(1, Math.round(1193182 / frequency));
      const halfPeriod = this.rate * divisor / 1193182 / 2;
      if (this.halfPeriod === 0) {
        this.halfPeriod = halfPeriod;
        this.phase = 0;
        this.level = 1;
        this.nextHalfPeriod = 0;
      } else {
        this.nextHalfPeriod = halfPeriod !== this.halfPeriod ? halfPeriod : 0;
      }
    }
    nextSample() {
      if (this.halfPeriod === 0) return 0;
      let left = 1, sum = 0;
      while (left > 0) {
        const toEdge = this.halfPeriod - this.phase;
        if (toEdge > left) {
          sum += this.level * left;
          this.phase += left;
          break;
        }
        sum += this.level * toEdge;
        left -= toEdge;
        this.phase = 0;
        this.level = -this.level;
        if (this.level > 0 && this.nextHalfPeriod > 0) {
          this.halfPeriod = this.nextHalfPeriod;
          this.nextHalfPeriod = 0;
        }
      }
      return sum;
    }
    render(out, firstFrame) {
      const entries = this.entries;
      if (entries.length === 0 && this.sounding === 0 && this.lowPassed === 0 &&
          this.slowPart === 0) {
        out.fill(0);
        return;
      }
      for (let i = 0; i < out.length; ++i) {
        const position = firstFrame + i;
        while (entries.length > 0 && entries[0][2] <= position) {
          const done = entries.shift();
          if (!this.started) this.report(done[0], done[1], done[2], -1);
          this.started = false;
        }
        let frequency = 0;
        if (entries.length > 0 && entries[0][1] <= position) {
          frequency = entries[0][0];
          if (!this.started) {
            this.started = true;
            this.report(frequency, entries[0][1], entries[0][2], position);
          }
        }
        if (frequency !== this.sounding) {
          this.setFrequency(frequency);
          this.sounding = frequency;
        }
        const raw = this.nextSample();
        this.lowPassed += this.lowPass * (raw - this.lowPassed);
        this.slowPart += this.highPass * (this.lowPassed - this.slowPart);
        out[i] = (this.lowPassed - this.slowPart) * this.gain;
      }
      if (Math.abs(this.lowPassed) < 1e-9) this.lowPassed = 0;
      if (Math.abs(this.slowPart) < 1e-9) this.slowPart = 0;
    }
  }

  const processorSource = `${Speaker.toString()}
registerProcessor('varkon-speaker', class extends AudioWorkletProcessor {
  constructor() {
    super();
    // Each tone's report says when its first sample was made, on the clock
    // the page shares with this thread (Date: milliseconds).
    this.speaker = new Speaker(sampleRate, (f, first, end, at) => this.port.postMessage(
        [f, first, end, at, at < 0 ? -1 : Date.now() + (at - currentFrame) / sampleRate * 1000]));
    this.port.onmessage = (event) => {
      const m = event.data;
      if (m[0] === 'gain') this.speaker.gain = m[1];
      else this.speaker.add(m[0], m[1], m[2]);
    };
  }
  process(inputs, outputs) {
    this.speaker.render(outputs[0][0], currentFrame);
    return true;
  }
});`;

  const audio = {
    context: null,
    ready: false,
    // Every tone the processor played: [frequency, first, end, the sample
    // it began at (-1: never, it came too late), when that sample was made
    // (Date.now())], for the page's tests and figures.
    played: [],
    volume: 100,
    volumeChanged: -1,
    suspendedForIdle: false,
  };
  let post = null;
  const heard = (f, first, end, at, madeAt) => {
    if (audio.played.length >= 4096) audio.played.splice(0, 1024);
    audio.played.push([f, first, end, at, madeAt]);
  };
  const hint = () => {
    const on = audio.ready && (audio.context.state === 'running' || audio.suspendedForIdle);
    if (audio.ready && audio.context.state === 'running' && audio.quietFor) audio.quietFor(0);
    varkon.say('sound', on || !audio.context ? '' :
        'Sound comes on with your first key or click (the browser waits for one); ' +
        'the games play on silently until then.');
  };
  try {
    audio.context = new AudioContext({latencyHint: 'interactive'});
  } catch (e) {
    varkon.say('sound', 'This browser has no Web Audio: the games play without sound.');
  }
  if (audio.context) {
    const context = audio.context;
    context.onstatechange = hint;
    const gain = () => audio.volume / 100 * 0.25;
    if (context.audioWorklet && typeof AudioWorkletNode === 'function') {
      const url = URL.createObjectURL(new Blob([processorSource], {type: 'text/javascript'}));
      context.audioWorklet.addModule(url).then(() => {
        const node = new AudioWorkletNode(context, 'varkon-speaker',
                                          {numberOfInputs: 0, outputChannelCount: [1]});
        node.port.onmessage = (event) => heard(...event.data);
        node.connect(context.destination);
        post = (message) => node.port.postMessage(message);
        post(['gain', gain()]);
        audio.ready = true;
        hint();
      }, () => varkon.say('sound', 'The sound could not be set up: the games play without sound.'));
    } else {
      // A page served without https has no audio worklets: the processor
      // runs on the page itself.
      const speaker = new Speaker(context.sampleRate, (f, first, end, at) => heard(
          f, first, end, at, at < 0 ? -1 : Date.now()));
      const node = context.createScriptProcessor(1024, 0, 1);
      node.onaudioprocess = (event) => speaker.render(
          event.outputBuffer.getChannelData(0), Math.round(event.playbackTime * context.sampleRate));
      node.connect(context.destination);
      post = (m) => {
        if (m[0] === 'gain') speaker.gain = m[1];
        else speaker.add(m[0], m[1], m[2]);
      };
      post(['gain', gain()]);
      audio.ready = true;
    }
    const resume = () => {
      if (context.state !== 'running') context.resume().catch(() => {});
    };
    // A speaker quiet for a second stops the context, which then costs
    // nothing; the next tone starts it again (the page may: the player has
    // allowed sound already).
    let idleTimer = null;
    let quietAt = 0;  // when the last tone given ends, on the page's clock
    audio.idle = () => {
      idleTimer = null;
      const left = quietAt + 1000 - performance.now();
      if (left > 0) {
        idleTimer = setTimeout(audio.idle, left);
        return;
      }
      if (context.state !== 'running') return;
      audio.suspendedForIdle = true;
      context.suspend().catch(() => {});
    };
    audio.quietFor = (milliseconds) => {
      quietAt = Math.max(quietAt, performance.now() + Math.max(0, milliseconds));
      if (idleTimer === null) idleTimer = setTimeout(audio.idle, quietAt + 1000 - performance.now());
    };
    audio.wakeForTone = () => {
      if (!audio.suspendedForIdle) return;
      audio.suspendedForIdle = false;
      resume();
    };
    for (const type of ['keydown', 'pointerdown', 'touchend']) {
      window.addEventListener(type, resume, true);
    }
    audio.setGain = () => post && post(['gain', gain()]);
    hint();
  }
  audio.running = () => audio.ready && (audio.context.state === 'running' || audio.suspendedForIdle);
  audio.sampleRate = () => audio.context ? audio.context.sampleRate : 48000;
  audio.renderedSamples = () => audio.context ? audio.context.currentTime * audio.context.sampleRate : 0;
  audio.play = (frequency, first, end) => {
    if (!post) return;
    audio.wakeForTone();
    post([frequency, first, end]);
    const context = audio.context;
    audio.quietFor((end / context.sampleRate - context.currentTime) * 1000);
  };
  // The program gives the remembered volume; the player changes it on the page.
  audio.setVolume = (percent) => {
    audio.volume = percent;
    if (page.volume) page.volume.value = String(percent);
    if (audio.setGain) audio.setGain();
  };
  audio.takeVolumeChange = () => {
    const changed = audio.volumeChanged;
    audio.volumeChanged = -1;
    return changed;
  };
  if (page.volume) {
    page.volume.addEventListener('input', () => {
      audio.volume = Number(page.volume.value);
      audio.volumeChanged = audio.volume;
      if (audio.setGain) audio.setGain();
      varkon.wake();  // the program remembers it at once
    });
    page.volume.addEventListener('change', () => page.volume.blur());
  }
  varkon.audio = audio;

  // --- the files ------------------------------------------------------------
  // The player's home (lists, log, host settings) is kept in IndexedDB. At
  // every wait the files that changed are saved, all of them in one
  // transaction: a page closed or reloaded during a save leaves the files as
  // they were before it or after it, never half of them.
  const storage = {
    home: '/home/web_user',
    db: null,
    saved: new Map(),  // path -> the bytes last saved
    saving: false,
    retryAt: 0,
    saves: 0,
    // For the page's tests: ?test-save-hold keeps every save open, not
    // committed, until storage.release() lets it go.
    hold: params.has('test-save-hold'),
    released: false,
  };
  // A replace's temporary file is never whole: it is not kept.
  const temporary = /\/\.[^/]*\.tmp\d+-\d+$/;

  storage.files = () => {
    const files = new Map();
    const walk = (path) => {
      let node;
      try {
        node = FS.lookupPath(path).node;
      } catch (e) {
        return;
      }
      if (FS.isDir(node.mode)) {
        for (const name of Object.keys(node.contents)) walk(path + '/' + name);
      } else if (FS.isFile(node.mode) && !temporary.test(path)) {
        files.set(path, node);
      }
    };
    walk(storage.home);
    return files;
  };
  const bytesOf = (node) => {
    const contents = node.contents || new Uint8Array(0);
    return contents.subarray ? contents.subarray(0, node.usedBytes) :
                               Uint8Array.from(contents.slice(0, node.usedBytes));
  };
  const same = (a, b) => {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  };
  const failed = (error) => {
    storage.saving = false;
    storage.retryAt = performance.now() + 10000;
    const full = error && error.name === 'QuotaExceededError';
    varkon.say('storage', (full ? 'The browser\'s storage for this page is full' :
                                  'The browser did not keep the files') +
        ': the lists and the log of this session are not saved (play goes on; what was saved ' +
        'before is kept).');
  };
  storage.tick = () => {
    if (!storage.db || storage.saving || performance.now() < storage.retryAt) return;
    const files = storage.files();
    const changed = [];
    files.forEach((node, path) => {
      const bytes = bytesOf(node);
      if (!same(storage.saved.get(path), bytes)) changed.push({path, bytes: bytes.slice(), mode: node.mode});
    });
    const removed = [...storage.saved.keys()].filter((path) => !files.has(path));
    if (changed.length === 0 && removed.length === 0) return;
    let transaction;
    try {
      transaction = storage.db.transaction('files', 'readwrite');
    } catch (e) {
      failed(e);
      return;
    }
    storage.saving = true;
    const store = transaction.objectStore('files');
    try {
      for (const file of changed) store.put({bytes: file.bytes, mode: file.mode}, file.path);
      for (const path of removed) store.delete(path);
    } catch (e) {
      // A store that refuses a file (full) takes none of them.
      transaction.onabort = null;
      transaction.abort();
      failed(e);
      return;
    }
    if (storage.hold) {
      storage.released = false;
      const hold = () => {
        if (!storage.released) store.count().onsuccess = hold;
      };
      hold();
    }
    transaction.oncomplete = () => {
      for (const file of changed) storage.saved.set(file.path, file.bytes);
      for (const path of removed) storage.saved.delete(path);
      storage.saving = false;
      storage.saves++;
      varkon.say('storage', '');
    };
    transaction.onabort = () => failed(transaction.error);
  };

  storage.release = () => {
    storage.released = true;
  };

  // Before the program starts: the kept files into its home.
  storage.load = (done) => {
    const unavailable = (why) => {
      varkon.say('storage', 'The browser does not let this page keep files (' + why +
          '): the lists and the log last only until the page is closed.');
      done();
    };
    let request;
    try {
      request = indexedDB.open('casino-varkon', 1);
    } catch (e) {
      return unavailable(e.name || String(e));
    }
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => unavailable(request.error ? request.error.name : 'no database');
    request.onblocked = () => unavailable('the database is held by another page');
    request.onsuccess = () => {
      const db = request.result;
      const read = db.transaction('files', 'readonly').objectStore('files').openCursor();
      read.onerror = () => unavailable(read.error ? read.error.name : 'unreadable');
      read.onsuccess = () => {
        const cursor = read.result;
        if (cursor) {
          const path = String(cursor.key);
          if (path.startsWith(storage.home + '/')) {
            const bytes = new Uint8Array(cursor.value.bytes);
            FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
            FS.writeFile(path, bytes);
            if (cursor.value.mode) FS.chmod(path, cursor.value.mode & 0o7777);
            storage.saved.set(path, bytes);
          }
          cursor.continue();
          return;
        }
        storage.db = db;
        done();
      };
    };
  };
  Module.preRun = [].concat(Module.preRun || [], () => {
    addRunDependency('varkon-storage');
    storage.load(() => removeRunDependency('varkon-storage'));
  });
  varkon.storage = storage;
  return varkon;
})();
