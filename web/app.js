// The page around the guide: loads the program and its picture textures, hands it the screen's size,
// one pointer, the back key and the ticks of its clock, and shows what it draws. While nothing moves on
// the stage, nothing runs here at all.
'use strict';
(() => {
  const version = '@VERSION@';
  const cacheName = 'guide-' + version;
  const stageWidth = 1024, stageHeight = 640;
  const frameMs = 1000 / 24;  // the frame rate of every playing clip
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('stage');
  const context = canvas.getContext('2d', {alpha: false});

  // What the browser tests read; nothing in the guide depends on it.
  const status = {version, started: false, firstFrameMs: null, animationFrames: 0, draws: 0, trace: [],
                  faults: [], closed: false, textureScale: 0, waiting: false, ahead: 0, stored: false,
                  storedShare: 0, marks: {}};
  window.guideStatus = status;

  // What the first frame needs, as the page's progress line counts it: the program, its script and the
  // textures of the first screens; the sizes were measured when the site was assembled.
  const programBytes = @PROGRAM_BYTES@;
  const progressLine = document.getElementById('progress');
  const storingLine = document.getElementById('storing');
  const persianDigits = number => String(number).replace(/[0-9]/g, d => '۰۱۲۳۴۵۶۷۸۹'[d]);
  const preparing = share => 'در حال آماده‌سازی راهنما… ' + persianDigits(Math.min(100, Math.floor(share * 100))) + '٪';
  let firstNeeds = programBytes, firstHas = 0;
  function counted(bytes) {
    firstHas += bytes;
    if (status.firstFrameMs === null) progressLine.textContent = preparing(firstHas / firstNeeds);
  }

  // Pictures come at quarter steps of scale, as the program rasterises them; the screen fetches the step at
  // which it shows the stage, or the nearest there is.
  function wantedScale(scales) {
    const ratio = window.devicePixelRatio || 1;
    const need = Math.min(innerWidth * ratio / stageWidth, innerHeight * ratio / stageHeight);
    const step = Math.max(1, Math.ceil(need * 4 - 1e-6)) / 4;
    return scales.find(s => s >= step) || scales[scales.length - 1];
  }

  const keeping = [];
  // Each file through the cache of this version: the first load fills it, later loads need no network. The
  // bytes are counted as they come, for the progress line.
  async function fetchKept(url, count = () => {}) {
    const cache = await caches.open(cacheName);
    let response = await cache.match(url);
    if (!response) {
      response = await fetch(url);
      if (!response.ok) throw new Error(url + ': ' + response.status);
      keeping.push(cache.put(url, response.clone()).catch(() => {}));
    }
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      count(whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader(), parts = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      count(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes.buffer;
  }

  // The list of textures, and each picture's file at the screen's step. `first` is what the first screens
  // show; the rest is stored by the service worker after the first frame, and fetched at once when a page
  // asks for a picture not yet on hand.
  let textures = null;
  const onHand = new Set(), coming = new Map(), pending = [];
  const fileOf = index => textures.pictures[index] + '@' + textures.scale + 'x.webp';
  const bytesOf = index => textures.bytes[textures.scale][index];
  async function fetchList() {
    textures = JSON.parse(new TextDecoder().decode(await fetchKept('textures.json')));
    textures.scale = wantedScale(textures.scales);
    status.textureScale = textures.scale;
    for (const index of textures.first) firstNeeds += bytesOf(index);
  }
  function fetchPicture(index, count) {
    if (!coming.has(index)) {
      coming.set(index, fetchKept('pictures/' + fileOf(index), count).then(bytes => {
        if (guide) guide.FS.writeFile('/pictures/' + fileOf(index), new Uint8Array(bytes));
        else pending.push([index, bytes]);
        onHand.add(index);
      }));
    }
    return coming.get(index);
  }

  function loadProgram() {
    return new Promise((resolve, reject) => {
      window.Module = {
        print: line => console.log(line),
        printErr: line => { console.error(line); if (line.includes('content fault')) status.faults.push(line); },
        onTrace: params.has('trace') ? line => status.trace.push(line) : null,
        onClosed: close,
        onKeepShown: keepShown,
        onRuntimeInitialized: () => { status.marks.programReady = performance.now(); resolve(window.Module); },
        onAbort: reject,
        // The program's bytes come through the cache too, counted, and compile as they arrive where the
        // browser can.
        instantiateWasm(imports, receive) {
          fetchKept('guide.wasm', counted)
            .then(bytes => { status.marks.programFetched = performance.now(); return WebAssembly.instantiate(bytes, imports); })
            .then(result => receive(result.instance, result.module), reject);
          return {};
        },
      };
      const script = document.createElement('script');
      script.src = 'guide.js';
      script.onerror = () => reject(new Error('guide.js did not load'));
      document.body.appendChild(script);
    });
  }

  let guide = null;
  let running = false, closed = false;
  let last = 0, owed = 0, quietTicks = 0;
  // The fingers (or the mouse's button) down on the glass, by the browser's numbers for them.
  const fingers = new Set();
  let reading = null;
  // With ?clock=manual the guide moves only when a test says so, tick by tick, as the headless host does;
  // its clock moves a tick's time with each, and a test may set it to any moment a slide is to stand at.
  const manualClock = params.get('clock') === 'manual';
  let manualMs = 0;
  const clock = () => (manualClock ? manualMs : performance.now());
  status.tick = count => {
    let changed = false;
    for (let i = 0; i < count; i++) if (guide._guide_advance()) changed = true;
    status.at(manualMs + count * frameMs, changed);
  };
  status.at = (ms, changed = false) => {
    manualMs = ms;
    if (changed || pageOwed) present();
    else if (sliding) compose();
  };
  status.frame = () => guide._guide_frame();
  status.swipe = horizontal => {
    stepped(guide._guide_swipe(horizontal, clock()));
    wake();
  };
  status.present = () => present();
  status.slide = () => {
    if (!guide._guide_slide(clock(), placed)) return {active: false, frames: status.slideFrames};
    const [arriving, leaving] = guide.HEAPF64.subarray(placed / 8, placed / 8 + 2);
    return {active: true, arriving, leaving, frames: status.slideFrames};
  };
  status.slideFrames = 0;
  status.locate = path => {
    const box = guide._malloc(32), name = guide._malloc(path.length * 4 + 1);
    guide.stringToUTF8(path, name, path.length * 4 + 1);
    const found = guide._guide_locate(name, box);
    const [x, y, width, height] = guide.HEAPF64.subarray(box / 8, box / 8 + 4);
    guide._free(box);
    guide._free(name);
    return found ? {x, y, width, height} : null;
  };

  // A page turn by a swipe slides. While it does, the guide draws its page (already the new one) into
  // `page`, only when the page changes; the screen showed `leaving` when the turn began; each frame of the
  // slide sets the two side by side where the guide places them, at the browser's own frame rate.
  const page = new OffscreenCanvas(1, 1), leaving = new OffscreenCanvas(1, 1);
  const pageContext = page.getContext('2d', {alpha: false}), leavingContext = leaving.getContext('2d', {alpha: false});
  let sliding = false, pageOwed = false, kept = false, placed = 0;

  // A frame is shown only when every picture it asks for is on hand; until then the screen keeps what it
  // shows, and the progress line counts what the frame waits for.
  function present() {
    const at = guide._guide_draw();
    const missing = guide.UTF8ToString(guide._guide_missing_pictures());
    if (missing && awaitPictures(missing.split('\n').filter(Boolean))) return;
    const width = guide._guide_width(), height = guide._guide_height();
    const pixels = new Uint8ClampedArray(guide.HEAPU8.buffer, at, width * height * 4);
    (sliding ? pageContext : context).putImageData(new ImageData(pixels, width, height), 0, 0);
    pageOwed = false;
    if (sliding) compose();
    reading.update();
    status.draws++;
    if (status.firstFrameMs === null) {
      status.firstFrameMs = performance.now();
      canvas.classList.remove('waiting');
      document.getElementById('still').hidden = true;
    }
    progressLine.hidden = true;
    showStoring();
    fetchAhead();
  }

  // The pictures of the page on screen and of the pages a swipe leads to go into the program's files as
  // soon as the page is shown, from the cache where the worker has stored them, so that a swipe slides to
  // a page whose pictures are there.
  let aheadFor = -1;
  function fetchAhead() {
    const frame = guide._guide_frame();
    if (frame === aheadFor) return;
    aheadFor = frame;
    const near = (textures.pages[frame] || []).filter(index => !onHand.has(index));
    if (!near.length) return;
    status.ahead++;
    Promise.all(near.map(index => fetchPicture(index)))
      .then(() => guide._guide_pictures_arrived(), () => {
        for (const index of near) if (!onHand.has(index)) coming.delete(index);
        aheadFor = -1;
      })
      .finally(() => {
        status.ahead--;
        if (!running && !waiting && !status.ahead) status.settled = true;
      });
  }

  // Whether the frame waits: a picture the site does not have is a fault of the build, said once, and drawn
  // as the gap it is rather than waited for.
  let waiting = null;
  function awaitPictures(names) {
    const indices = [];
    for (const name of names) {
      const index = textures.pictures.indexOf(name);
      if (index >= 0) indices.push(index);
      else if (!status.faults.includes('no built-in picture named ' + name)) {
        console.error('guide: no built-in picture named ' + name);
        status.faults.push('no built-in picture named ' + name);
      }
    }
    if (!indices.length) return false;
    status.waiting = true;
    status.settled = false;
    // A slide cannot show a page that is not there: the page stands still and comes in at once when ready.
    sliding = false;
    if (waiting) return true;
    const need = indices.reduce((sum, index) => sum + bytesOf(index), 0) || 1;
    let has = 0;
    const show = () => {
      progressLine.textContent = preparing(has / need);
      progressLine.hidden = false;
    };
    // Pictures already kept arrive at once: the line shows only for a wait a reader would notice.
    const shown = setTimeout(show, 150);
    waiting = Promise.all(indices.map(index => fetchPicture(index, bytes => { has += bytes; if (!progressLine.hidden) show(); })))
      .then(() => {
        clearTimeout(shown);
        waiting = null;
        status.waiting = false;
        guide._guide_pictures_arrived();
        present();
        wake();
      }, () => {
        // With the network gone the page waits on; it asks again when the network is back or in a while.
        for (const index of indices) if (!onHand.has(index)) coming.delete(index);
        show();
        setTimeout(() => { waiting = null; present(); }, 3000);
      });
    return true;
  }

  // The guide's own swipe keeps what the screen shows now (a slide under way included) as the leaving page.
  function keepShown() {
    leavingContext.drawImage(canvas, 0, 0);
    kept = true;
    return 1;
  }

  // After each step of the reader's: a swipe that turned the page began a slide, whose first frame needs
  // the new page; a swipe that ended a slide without turning leaves the page at rest on screen at once.
  function stepped(slides) {
    if (kept && slides) {
      sliding = true;
      pageOwed = true;
    } else if (sliding && !slides) {
      sliding = false;
      present();
    }
    kept = false;
  }

  function compose() {
    if (closed) return;
    if (!guide._guide_slide(clock(), placed)) {
      sliding = false;
      context.drawImage(page, 0, 0);
      return;
    }
    const [arriving, leavingAt, x, y, width, height] = guide.HEAPF64.subarray(placed / 8, placed / 8 + 6);
    context.save();
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
    context.drawImage(page, arriving, 0);
    // Of the picture that leaves, only its page: the two pages stand edge to edge.
    context.drawImage(leaving, x, y, width, height, x + leavingAt, y, width, height);
    context.restore();
    status.slideFrames++;
  }

  // Ticks at the guide's frame rate while something moves; two quiet ticks in a row and the page sleeps
  // until the reader or the screen does something.
  function frame(now) {
    status.animationFrames++;
    owed += now - last;
    last = now;
    let changed = false, ticks = 0;
    while (owed >= frameMs && ticks < 6) {
      owed -= frameMs;
      ticks++;
      if (guide._guide_advance()) changed = true;
    }
    if (owed > frameMs) owed = 0;  // after a stall, do not race to catch up
    if (changed || pageOwed) {
      present();
      quietTicks = 0;
    } else {
      if (sliding) compose();
      quietTicks += ticks;
    }
    if (quietTicks >= 2 && fingers.size === 0 && !sliding) {
      running = false;
      status.settled = !waiting && !status.ahead;
      rested();
      return;
    }
    requestAnimationFrame(frame);
  }

  function wake() {
    if (!guide || closed || manualClock) return;
    quietTicks = 0;
    status.settled = false;
    if (running) return;
    running = true;
    last = performance.now();
    owed = frameMs;
    requestAnimationFrame(frame);
  }

  // The stage stands inside the screen's safe area: never under a notch or the home indicator.
  const screenBox = document.getElementById('screen');
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = screenBox.clientWidth || innerWidth, height = screenBox.clientHeight || innerHeight;
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    for (const picture of [page, leaving]) [picture.width, picture.height] = [canvas.width, canvas.height];
    // A slide under way ends: its leaving picture was the old size.
    sliding = false;
    guide._guide_resize(width, height, ratio);
    present();
    reading.update(true);
    wake();
  }

  // The exit prompt's confirmation: the guide ends. A browser may refuse to close a tab it did not open,
  // so the screen goes dark and a tap starts the guide again.
  function close() {
    closed = true;
    sliding = false;
    status.closed = true;
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    window.close();
    canvas.addEventListener('pointerup', () => location.reload(), {once: true});
  }

  function pointer(phase, event) {
    const box = canvas.getBoundingClientRect();
    stepped(guide._guide_pointer(phase, event.clientX - box.left, event.clientY - box.top, event.timeStamp, clock()));
    wake();
  }

  // A finger of a press, a pinch or a pan; the page is drawn again at once when the zoom moved.
  function finger(phase, event) {
    const result = guide._guide_finger(phase, event.pointerId, event.clientX, event.clientY, event.timeStamp, clock());
    stepped(result & 1);
    if (result & 2 && !sliding) present();
    wake();
  }

  // Ctrl with the wheel (and a touchpad's pinch, which the browser hands over as one) or with + − 0.
  function zoom(factor, x, y) {
    if (closed || !guide._guide_zoom(factor, x, y)) return;
    if (!sliding) present();
  }

  function readingHost() {
    return {
      reading: () => guide.UTF8ToString(guide._guide_reading()),
      activate: path => {
        const size = path.length * 4 + 1, name = guide._malloc(size);
        guide.stringToUTF8(path, name, size);
        stepped(guide._guide_activate(name, clock()));
        guide._free(name);
        wake();
      },
      turn: horizontal => {
        stepped(guide._guide_swipe(horizontal, clock()));
        wake();
      },
    };
  }

  function listen() {
    // One finger presses and swipes, two pinch, and one pans the page while it is zoomed.
    canvas.addEventListener('pointerdown', event => {
      event.preventDefault();
      if (closed || event.button > 0 || fingers.has(event.pointerId)) return;
      fingers.add(event.pointerId);
      canvas.setPointerCapture(event.pointerId);
      finger(0, event);
    });
    canvas.addEventListener('pointermove', event => {
      if (closed) return;
      if (!fingers.has(event.pointerId)) {
        // A mouse that hovers with no button down.
        if (event.pointerType === 'mouse' && fingers.size === 0) pointer(1, event);
        return;
      }
      const moves = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      for (const move of moves.length ? moves : [event]) finger(1, move);
    });
    canvas.addEventListener('pointerup', event => {
      if (!fingers.delete(event.pointerId)) return;
      finger(2, event);
    });
    canvas.addEventListener('pointercancel', event => {
      if (!fingers.delete(event.pointerId)) return;
      finger(3, event);
    });
    addEventListener('wheel', event => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      zoom(Math.pow(1.25, -Math.sign(event.deltaY)), event.clientX, event.clientY);
    }, {passive: false});
    for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
      document.addEventListener(type, event => event.preventDefault());
    document.addEventListener('touchmove', event => event.preventDefault(), {passive: false});

    // The browser's back gesture or button is the guide's back key; the guide keeps its one history entry.
    history.replaceState({guide: 'base'}, '');
    history.pushState({guide: 'top'}, '');
    addEventListener('popstate', () => {
      history.pushState({guide: 'top'}, '');
      if (closed) return;
      stepped(guide._guide_back(clock()));
      wake();
    });
    addEventListener('keydown', event => {
      if (closed || event.repeat) return;
      if (event.ctrlKey && ['+', '=', '-', '0'].includes(event.key)) {
        event.preventDefault();
        zoom({'+': 1.25, '=': 1.25, '-': 0.8, '0': 0}[event.key], innerWidth / 2, innerHeight / 2);
        return;
      }
      // The arrow keys stand for swipes; Escape is the back key, back to the page the reader came from.
      if (event.key === 'ArrowLeft') stepped(guide._guide_swipe(-1, clock()));
      else if (event.key === 'ArrowRight') stepped(guide._guide_swipe(1, clock()));
      else if (event.key === 'Escape') stepped(guide._guide_back(clock()));
      else return;
      event.preventDefault();
      wake();
    });
    addEventListener('resize', fitCanvas);
    document.addEventListener('visibilitychange', () => { if (!document.hidden) wake(); });
  }

  // The rest of the site goes into the cache in the background, by the service worker: the pictures in the
  // order the list gives, those of the page on screen and the pages a swipe leads to before the others.
  // The main menu says how far it has come, and when the guide can be used with no network.
  let stored = null;
  function worker(message) {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.ready.then(registration => registration.active && registration.active.postMessage(message));
  }
  function storeTheRest() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.addEventListener('message', event => {
      if (!event.data || event.data.stored === undefined) return;
      stored = event.data;
      status.storedShare = stored.total ? stored.stored / stored.total : 1;
      status.stored = Boolean(stored.done);
      if (status.stored && !status.storedMs) status.storedMs = performance.now();
      showStoring();
    });
    navigator.serviceWorker.register('sw.js').catch(() => {});
    rested();
  }
  // Asked again at each rest: a worker that slept meanwhile starts over with what is not stored yet.
  function rested() {
    if (!textures || !guide || !status.kept) return;
    showStoring();
    if (status.stored) return;
    const near = textures.pages[guide._guide_frame()] || [];
    worker({store: textures.order.map(index => ({url: 'pictures/' + fileOf(index), bytes: bytesOf(index)})),
            hurry: near.map(index => 'pictures/' + fileOf(index))});
  }
  let storedSaidAt = 0;
  function showStoring() {
    if (!guide || !stored) return;
    const onMenu = guide._guide_frame() === textures.menu && !closed;
    if (stored.done && !storedSaidAt) storedSaidAt = performance.now();
    storingLine.textContent = stored.done ? 'راهنما بدون اینترنت هم در دسترس است'
      : 'ذخیرهٔ راهنما برای استفادهٔ بدون اینترنت… ' + persianDigits(Math.floor(100 * stored.stored / stored.total)) + '٪';
    // The manual clock is the tests': they compare the guide's own pixels.
    storingLine.hidden = !onMenu || manualClock;
    // On the menu's panel, under its last ornament.
    const box = canvas.getBoundingClientRect();
    const scale = Math.min(box.width / stageWidth, box.height / stageHeight);
    const left = (box.width - stageWidth * scale) / 2, top = (box.height - stageHeight * scale) / 2;
    Object.assign(storingLine.style, {left: left + 505 * scale + 'px', right: 'auto', width: 480 * scale + 'px',
      top: top + 558 * scale + 'px', fontSize: Math.max(9, 12 * scale) + 'px'});
  }

  async function start() {
    const program = loadProgram();
    await fetchList();
    await Promise.all([program, ...textures.first.map(index => fetchPicture(index, counted))]);
    guide = await program;
    guide.FS.mkdir('/pictures');
    for (const [index, bytes] of pending.splice(0)) guide.FS.writeFile('/pictures/' + fileOf(index), new Uint8Array(bytes));
    const page = Number.parseInt(params.get('page') || '0', 10) || 0;
    status.marks.picturesReady = performance.now();
    if (!guide._guide_start(page, params.has('trace') ? 1 : 0)) throw new Error('the guide did not start');
    status.marks.guideStarted = performance.now();
    status.started = true;
    placed = guide._malloc(6 * 8);
    reading = window.guideReadingLayer(readingHost());
    listen();
    fitCanvas();
    // The contents menu's pictures come while the intro plays.
    await Promise.all(textures.next.map(index => fetchPicture(index)));
    guide._guide_pictures_arrived();
    await Promise.all(keeping);
    status.kept = true;
    storeTheRest();
  }

  start().catch(error => {
    console.error(error);
    status.faults.push(String(error));
  });
})();
