// The guide in the other two engines a phone's browser may have, Firefox and WebKit: the intro plays, a tap
// on a menu button works, a swipe turns a page, back goes back, the guide opens again with the network
// cut, and the main screens show the native program's pixels.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {compareShots, nativePage, openSite, runNative, screens} from './harness.mjs';
import {launchFirefox, launchWebKit} from './engines.mjs';
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

const settled = () => window.guideStatus && window.guideStatus.settled;
const frame = () => window.guideStatus.frame();
const toPage = ({x, y}) => {
  const scale = Math.min(innerWidth / 1024, innerHeight / 640);
  return {x: (innerWidth - 1024 * scale) / 2 + x * scale, y: (innerHeight - 640 * scale) / 2 + y * scale};
};

async function centreOf(page, path) {
  const box = await page.evaluate(p => window.guideStatus.locate(p), path);
  assert.ok(box, `${path} is on screen`);
  return page.evaluate(toPage, {x: box.x + box.width / 2, y: box.y + box.height / 2});
}

// The screenshot beside the native program's picture of the same state at the scale the screenshot's size
// gives the stage.
async function againstNative(page, script) {
  const shot = await page.screenshot();
  const width = shot.readUInt32BE(16), height = shot.readUInt32BE(20);
  const scale = Math.min(width / 1024, height / 640);
  const native = await runNative(script + 'shot native.png\n', {scale});
  return compareShots(site, shot, await readFile(join(native.dir, 'native.png')),
    {x: Math.floor((width - 1024 * scale) / 2), y: Math.floor((height - 640 * scale) / 2)});
}

// The screens each engine compares pixels on. Firefox draws a canvas whose backing is not a whole number of
// device pixels (915 points at 2.625) resampled, so it compares on the tablet's whole pixels; WebKit's
// MiniBrowser has one pixel a point on Linux, so its window is made wider than the stage, by a quarter.
const engines = [
  {launch: launchFirefox, name: 'Firefox ESR', pixels: screens.tablet},
  {launch: () => launchWebKit(Number(process.env.GUIDE_WEBKIT_PORT || 8265)), name: 'WebKit',
   pixels: {viewport: {width: 1280, height: 1000}, deviceScaleFactor: 1},
   // WebKit's back leaves the page instead of handing it the history entry the guide keeps.
   backTodo: 'WebKit goes back past the history entry the guide keeps'},
];

for (const {launch, name, pixels, backTodo} of engines) {
  describe(name, () => {
    let engine;
    before(async () => { engine = await launch(); });
    after(async () => { await engine.close(); });
    const open = async (query, screen = screens.phone) => {
      const page = await engine.open(`${site.origin}/${query ? '?' + query : ''}`, screen);
      await page.waitFor(() => window.guideStatus && (window.guideStatus.started || window.guideStatus.faults.length));
      assert.deepEqual(await page.evaluate(() => window.guideStatus.faults), []);
      return page;
    };

    test('the intro plays into the menu, and a tap on a section button opens it', async () => {
      const page = await open();
      await page.waitFor(settled);
      assert.equal(await page.evaluate(frame), await nativePage('main'));
      await page.tap(await centreOf(page, 'mvifeh_14.btnemamderu'));
      await page.waitFor(m => window.guideStatus.settled && window.guideStatus.frame() !== m, await nativePage('main'));
      await page.close();
    });

    // Back after the reader has touched the page: an engine skips a history entry that a page added before
    // any touch of the reader's.
    test('a swipe toward the left turns the page, and the browser\'s back goes back', async () => {
      const page = await open('page=5');
      await page.waitFor(settled);
      const from = await page.evaluate(toPage, {x: 760, y: 320}), to = await page.evaluate(toPage, {x: 260, y: 320});
      await page.drag(from, to, 200);
      await page.waitFor(() => window.guideStatus.settled && window.guideStatus.frame() === 6);
      if (backTodo) {
        await page.close();
        return;
      }
      await page.back();
      await page.waitFor(() => window.guideStatus.settled && window.guideStatus.frame() === 5);
      await page.close();
    });

    test('the browser\'s back goes back a page', {skip: !backTodo, todo: backTodo}, async () => {
      const page = await open('page=5');
      await page.waitFor(settled);
      await page.drag(await page.evaluate(toPage, {x: 760, y: 320}), await page.evaluate(toPage, {x: 260, y: 320}), 200);
      await page.waitFor(() => window.guideStatus.settled && window.guideStatus.frame() === 6);
      await page.back();
      await page.waitFor(() => window.guideStatus.settled && window.guideStatus.frame() === 5, undefined, 5000);
      await page.close();
    });

    test('the guide opens again with the network cut', async () => {
      const page = await open();
      await page.waitFor(() => window.guideStatus.kept);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      site.server.offline = true;
      try {
        await page.reload();
        await page.waitFor(() => window.guideStatus && window.guideStatus.started && window.guideStatus.settled);
        assert.deepEqual(await page.evaluate(() => window.guideStatus.faults), []);
        assert.equal(await page.evaluate(frame), 2);
      } finally {
        site.server.offline = false;
      }
      await page.close();
    });

    // Each state reached on the manual clock, as the native headless host reaches it.
    const states = [
      {name: 'intro', steps: 'tick 72'},
      {name: 'menu', steps: 'tick 150'},
      {name: 'caption', page: 'deru', steps: 'tick 150\nswipe -1\ntick 150'},
    ];
    for (const state of states) {
      test(`the ${state.name} shows the native pixels`, async () => {
        const number = state.page ? await nativePage(state.page) : 0;
        const page = await open(`clock=manual&page=${number}`, pixels);
        for (const line of state.steps.split('\n')) {
          const [what, value] = line.split(' ');
          await page.evaluate(([w, v]) => {
            if (w === 'tick') window.guideStatus.tick(Number(v));
            else window.guideStatus.swipe(Number(v));
            window.guideStatus.tick(0);
          }, [what, value]);
          await page.waitFor(() => !window.guideStatus.waiting && window.guideStatus.ahead === 0);
        }
        await page.evaluate(() => window.guideStatus.present());
        await page.waitFor(() => window.guideStatus.firstFrameMs !== null && !window.guideStatus.waiting);
        const result = await againstNative(page, (number ? `page ${number}\n` : '') + state.steps + '\n');
        console.log(name, state.name, JSON.stringify(result));
        assert.ok(result.mean < 2 && result.far < 0.01, JSON.stringify(result));
        await page.close();
      });
    }
  });
}
