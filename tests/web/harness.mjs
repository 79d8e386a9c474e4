// What the browser tests share: the site served on 127.0.0.1, Debian's chromium driven by playwright-core
// (installed outside the checkout), the two screens, and touch input as a finger makes it.
import {createRequire} from 'node:module';
import {homedir} from 'node:os';
import {join, dirname} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serveSite} from '../../tools/web/serve.mjs';

export const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const cache = process.env.GUIDE_WEB_CACHE || join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'guide-web');
const {chromium} = createRequire(join(cache, 'node', 'node_modules', 'x.js'))('playwright-core');

export const screens = {
  phone: {viewport: {width: 915, height: 412}, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true},
  tablet: {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, hasTouch: true, isMobile: true},
};

export async function openSite() {
  const server = await serveSite(join(repo, 'build-web', 'site'));
  const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    server,
    browser,
    async close() {
      await browser.close();
      await new Promise(done => server.close(done));
    },
  };
}

// A page of the guide on one of the screens; `query` is added to the address (trace, clock=manual, page=N).
export async function openGuide(site, screen, query = '') {
  const context = await site.browser.newContext(screens[screen]);
  const page = await context.newPage();
  const faults = [];
  page.on('pageerror', error => faults.push(String(error)));
  await page.goto(`${site.origin}/${query ? '?' + query : ''}`);
  await page.waitForFunction(() => window.guideStatus && (window.guideStatus.started || window.guideStatus.faults.length));
  const status = await page.evaluate(() => window.guideStatus.faults);
  if (status.length) throw new Error('the guide did not start: ' + status.join('; '));
  return {context, page, faults};
}

// Waits until the screen shows the frame drawn last: no picture it asks for is still on its way.
export async function shown(page) {
  await page.waitForFunction(() => window.guideStatus.firstFrameMs !== null && !window.guideStatus.waiting, null,
                             {timeout: 20000});
}

// Waits until the page has stopped ticking: nothing on the stage moves.
export async function settle(page) {
  await page.waitForFunction(() => window.guideStatus.settled, null, {timeout: 20000});
}

// A stage point as a CSS point of the letterboxed screen.
export async function toScreen(page, point) {
  return page.evaluate(({x, y}) => {
    const scale = Math.min(innerWidth / 1024, innerHeight / 640);
    return {x: (innerWidth - 1024 * scale) / 2 + x * scale, y: (innerHeight - 640 * scale) / 2 + y * scale};
  }, point);
}

export async function tapInstance(page, path) {
  const box = await page.evaluate(p => window.guideStatus.locate(p), path);
  if (!box) throw new Error(`${path} is not on screen`);
  const at = await toScreen(page, {x: box.x + box.width / 2, y: box.y + box.height / 2});
  await page.touchscreen.tap(at.x, at.y);
}

// A finger drawn across the glass in CSS points, in `steps` moves over `ms` milliseconds.
export async function touchDrag(page, from, to, ms, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, at) => cdp.send('Input.dispatchTouchEvent',
    {type, touchPoints: type === 'touchEnd' ? [] : [{x: at.x, y: at.y, id: 1}]});
  await touch('touchStart', from);
  for (let i = 1; i <= steps; i++) {
    await new Promise(done => setTimeout(done, ms / steps));
    const t = i / steps;
    await touch('touchMove', {x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t});
  }
  await touch('touchEnd', to);
  await cdp.detach();
}

// The native program's headless host running a script; its trace lines and the directory of its shots.
export async function runNative(script, {scale = 1} = {}) {
  const {mkdtemp, writeFile, readFile} = await import('node:fs/promises');
  const {tmpdir} = await import('node:os');
  const {execFile} = await import('node:child_process');
  const dir = await mkdtemp(join(tmpdir(), 'guide-native-'));
  await writeFile(join(dir, 'script'), script);
  await new Promise((done, fail) => execFile(join(repo, 'build', 'src', 'guide'),
    ['--headless', '--script', join(dir, 'script'), '--trace', join(dir, 'trace'), '--scale', String(scale)],
    {cwd: dir}, error => (error ? fail(error) : done())));
  return {dir, trace: (await readFile(join(dir, 'trace'), 'utf8')).split('\n').filter(Boolean)};
}

// What happened, without when: the browser ticks by its own clock, the headless host by the script's.
export function withoutTicks(lines) {
  return lines.map(line => {
    const event = JSON.parse(line);
    delete event.tick;
    return JSON.stringify(event);
  });
}

// Compares a browser screenshot with a native shot of the stage, decoded by the browser itself.
// `at` is where the stage's top left corner lies in the screenshot. Answers the mean difference per
// channel (0-255) and the share of pixels that differ by more than 32 in any channel.
export async function compareShots(site, screenshot, nativePng, at) {
  const page = await site.browser.newPage();
  try {
    return await page.evaluate(async ({a, b, at}) => {
      const decode = async base64 => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const shot = await decode(a), native = await decode(b);
      let sum = 0, far = 0;
      for (let y = 0; y < native.height; y++) {
        for (let x = 0; x < native.width; x++) {
          const i = (y * native.width + x) * 4, j = ((y + at.y) * shot.width + x + at.x) * 4;
          let worst = 0;
          for (let c = 0; c < 3; c++) {
            const d = Math.abs(native.data[i + c] - shot.data[j + c]);
            sum += d;
            worst = Math.max(worst, d);
          }
          if (worst > 32) far++;
        }
      }
      const pixels = native.width * native.height;
      return {mean: sum / pixels / 3, far: far / pixels, width: native.width, height: native.height};
    }, {a: screenshot.toString('base64'), b: nativePng.toString('base64'), at});
  } finally {
    await page.close();
  }
}

// The page a label leads to, as the native program finds it.
export async function nativePage(label) {
  return Number((await runNative(`page ${label}\n`)).trace.filter(l => l.includes('"arrive"')).pop().match(/"frame": (\d+)/)[1]);
}

// The screen as it stands now beside the native headless host's picture at the same scale: `script` ends
// with the command that writes native.png. The browser's shot is kept in build-web/shots/NAME.png.
export async function compareWithNative(site, page, screen, script, name) {
  const {mkdir, readFile, writeFile} = await import('node:fs/promises');
  await shown(page);
  const shot = await page.screenshot();
  await mkdir(join(repo, 'build-web', 'shots'), {recursive: true});
  await writeFile(join(repo, 'build-web', 'shots', `${name}.png`), shot);
  const {width, height} = screens[screen].viewport, ratio = screens[screen].deviceScaleFactor;
  const W = Math.round(width * ratio), H = Math.round(height * ratio);
  const scale = Math.min(W / 1024, H / 640);
  const native = await runNative(script, {scale});
  return compareShots(site, shot, await readFile(join(native.dir, 'native.png')),
    {x: Math.floor((W - 1024 * scale) / 2), y: Math.floor((H - 640 * scale) / 2)});
}
