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
                  faults: [], closed: false, textureScale: 0};
  window.guideStatus = status;

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});

  // Pictures come at quarter steps of scale, as the program rasterises them; the screen fetches the step at
  // which it shows the stage, or the nearest there is.
  function wantedScale(scales) {
    const ratio = window.devicePixelRatio || 1;
    const need = Math.min(innerWidth * ratio / stageWidth, innerHeight * ratio / stageHeight);
    const step = Math.max(1, Math.ceil(need * 4 - 1e-6)) / 4;
    return scales.find(s => s >= step) || scales[scales.length - 1];
  }

  const keeping = [];
  // Each file through the cache of this version: the first load fills it, later loads need no network.
  async function fetchKept(url) {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(url);
    if (kept) return kept.arrayBuffer();
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    keeping.push(cache.put(url, response.clone()).catch(() => {}));
    return response.arrayBuffer();
  }

  async function fetchTextures() {
    const list = JSON.parse(new TextDecoder().decode(await fetchKept('textures.json')));
    const scale = wantedScale(list.scales);
    status.textureScale = scale;
    return Promise.all(list.pictures.map(async name => {
      const file = name + '@' + scale + 'x.webp';
      return [file, new Uint8Array(await fetchKept('pictures/' + file))];
    }));
  }

  function loadProgram() {
    return new Promise((resolve, reject) => {
      window.Module = {
        print: line => console.log(line),
        printErr: line => { console.error(line); if (line.includes('content fault')) status.faults.push(line); },
        onTrace: params.has('trace') ? line => status.trace.push(line) : null,
        onClosed: close,
        onKeepShown: keepShown,
        onRuntimeInitialized: () => resolve(window.Module),
        onAbort: reject,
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

  function present() {
    const at = guide._guide_draw();
    const width = guide._guide_width(), height = guide._guide_height();
    const pixels = new Uint8ClampedArray(guide.HEAPU8.buffer, at, width * height * 4);
    (sliding ? pageContext : context).putImageData(new ImageData(pixels, width, height), 0, 0);
    pageOwed = false;
    if (sliding) compose();
    reading.update();
    status.draws++;
    if (status.firstFrameMs === null) status.firstFrameMs = performance.now();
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
      status.settled = true;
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

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(innerWidth * ratio));
    canvas.height = Math.max(1, Math.round(innerHeight * ratio));
    for (const picture of [page, leaving]) [picture.width, picture.height] = [canvas.width, canvas.height];
    // A slide under way ends: its leaving picture was the old size.
    sliding = false;
    guide._guide_resize(innerWidth, innerHeight, ratio);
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
    stepped(guide._guide_pointer(phase, event.clientX, event.clientY, event.timeStamp, clock()));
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

  async function start() {
    const [textures, program] = await Promise.all([fetchTextures(), loadProgram()]);
    guide = program;
    guide.FS.mkdir('/pictures');
    for (const [file, bytes] of textures) guide.FS.writeFile('/pictures/' + file, bytes);
    const page = Number.parseInt(params.get('page') || '0', 10) || 0;
    if (!guide._guide_start(page, params.has('trace') ? 1 : 0)) throw new Error('the guide did not start');
    status.started = true;
    placed = guide._malloc(6 * 8);
    reading = window.guideReadingLayer(readingHost());
    listen();
    fitCanvas();
    await Promise.all(keeping);
    status.kept = true;
  }

  start().catch(error => {
    console.error(error);
    status.faults.push(String(error));
  });
})();
