// The two other engines a phone's browser may have, behind one small interface: Firefox ESR driven over
// WebDriver BiDi by puppeteer-core, and WebKit through its own WebDriver and MiniBrowser (in a virtual X
// display). Both are Debian's; neither tool downloads a browser.
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import {request} from 'node:http';
import {homedir} from 'node:os';
import {join} from 'node:path';

const cache = process.env.GUIDE_WEB_CACHE || join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'guide-web');
const sleep = ms => new Promise(done => setTimeout(done, ms));

// What every engine's page offers the tests. Points are CSS points of the page.
//   evaluate(fn, arg)  runs fn(arg) in the page and answers its (awaited) result
//   waitFor(fn, arg)   until fn(arg) is true in the page
//   tap(point), drag(from, to, ms)   a finger, or where the engine has none, the mouse
//   back(), reload(), screenshot() -> PNG bytes of the page at its pixel ratio, close()
async function waitFor(page, fn, arg, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(fn, arg)) return;
    if (Date.now() > until) throw new Error(`timed out waiting for ${fn}`);
    await sleep(100);
  }
}

export async function launchFirefox() {
  const puppeteer = createRequire(join(cache, 'node', 'node_modules', 'x.js'))('puppeteer-core');
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true});
  return {
    name: 'Firefox ESR',
    touch: true,
    async open(url, screen) {
      const page = await browser.newPage();
      await page.setViewport({...screen.viewport, deviceScaleFactor: screen.deviceScaleFactor, hasTouch: true, isMobile: true});
      await page.goto(url);
      const driven = {
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        waitFor: (fn, arg, timeout) => waitFor(driven, fn, arg, timeout),
        tap: at => page.touchscreen.tap(at.x, at.y),
        async drag(from, to, ms, steps = 8) {
          await page.touchscreen.touchStart(from.x, from.y);
          for (let i = 1; i <= steps; i++) {
            await sleep(ms / steps);
            await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
          }
          await page.touchscreen.touchEnd();
        },
        // The guide keeps its one history entry: going back is no navigation to wait for.
        back: () => page.goBack({timeout: 3000}).catch(() => {}),
        reload: () => page.reload(),
        screenshot: async () => Buffer.from(await page.screenshot()),
        close: () => page.close(),
      };
      return driven;
    },
    close: () => browser.close(),
  };
}

// WebKit's WebDriver speaks the classic protocol over HTTP, one connection a command.
function webDriver(port) {
  return (method, path, body) => new Promise((resolve, reject) => {
    const data = body === undefined ? '' : JSON.stringify(body);
    const call = request({host: '127.0.0.1', port, path, method, agent: false,
                          headers: {'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data)}}, response => {
      let text = '';
      response.setEncoding('utf8');
      response.on('data', chunk => { text += chunk; });
      response.on('end', () => {
        try {
          const {value} = JSON.parse(text);
          if (value && value.error) reject(new Error(`${path}: ${value.error}: ${value.message}`));
          else resolve(value);
        } catch (error) { reject(error); }
      });
    });
    call.on('error', reject);
    call.end(data);
  });
}

export async function launchWebKit(port) {
  const driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1920x1080x24', 'WebKitWebDriver', `--port=${port}`],
                       {stdio: 'ignore', detached: true});
  const send = webDriver(port);
  for (let i = 0; ; i++) {
    try { if ((await send('GET', '/status')).ready !== undefined) break; } catch { /* not listening yet */ }
    if (i > 100) throw new Error('WebKitWebDriver did not start');
    await sleep(100);
  }
  const stop = () => { try { process.kill(-driver.pid); } catch { /* gone */ } };
  let session;
  try {
    session = (await send('POST', '/session', {capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {
      binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation']}}}})).sessionId;
  } catch (error) {
    stop();
    throw error;
  }
  const at = path => `/session/${session}${path}`;
  const pointer = (kind, actions) => send('POST', at('/actions'),
    {actions: [{type: 'pointer', id: kind, parameters: {pointerType: kind}, actions}]});
  const move = (p, duration = 0) => ({type: 'pointerMove', origin: 'viewport', x: Math.round(p.x), y: Math.round(p.y), duration});
  return {
    name: 'WebKit',
    touch: false,
    async open(url, screen) {
      // The window is as large as the screen's points; the display has one pixel a point.
      await send('POST', at('/window/rect'), {width: screen.viewport.width, height: screen.viewport.height});
      await send('POST', at('/url'), {url});
      const driven = {
        async evaluate(fn, arg) {
          const answer = await send('POST', at('/execute/async'), {
            script: `const done = arguments[arguments.length - 1];
                     Promise.resolve().then(() => (${fn})(arguments[0])).then(v => done({v}), e => done({e: String(e)}));`,
            args: [arg === undefined ? null : arg]});
          if (answer && answer.e) throw new Error(answer.e);
          return answer ? answer.v : undefined;
        },
        waitFor: (fn, arg, timeout) => waitFor(driven, fn, arg, timeout),
        // WebKit's driver on Linux has no touch input: a mouse press stands for the finger.
        tap: p => pointer('mouse', [move(p), {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}]),
        drag: (from, to, ms, steps = 8) => pointer('mouse', [move(from), {type: 'pointerDown', button: 0},
          ...Array.from({length: steps}, (_, i) => move({x: from.x + (to.x - from.x) * (i + 1) / steps,
                                                         y: from.y + (to.y - from.y) * (i + 1) / steps}, ms / steps)),
          {type: 'pointerUp', button: 0}]),
        back: () => send('POST', at('/back'), {}),
        reload: () => send('POST', at('/refresh'), {}),
        screenshot: async () => Buffer.from(await send('GET', at('/screenshot')), 'base64'),
        close: async () => {},
      };
      return driven;
    },
    async close() {
      await send('DELETE', at('')).catch(() => {});
      stop();
    },
  };
}
