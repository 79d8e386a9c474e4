// The guide in a phone's and a tablet's browser: touch, the back key, the same behaviour and the same
// pixels as the native headless host, and the site working with the network cut.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {compareWithNative, nativePage, openGuide, openSite, runNative, screens, settle, tapInstance, touchDrag,
        withoutTicks} from './harness.mjs';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

const frameOf = page => page.evaluate(() => window.guideStatus.frame());

describe('touch on a phone', () => {
  test('the intro plays by itself into the main page, whose buttons work by touch', async () => {
    const {context, page, faults} = await openGuide(site, 'phone');
    await settle(page);
    assert.equal(await frameOf(page), await nativePage('main'));
    const before = await frameOf(page);
    await tapInstance(page, 'mvifeh_14.btnemamderu');
    await settle(page);
    assert.notEqual(await frameOf(page), before, 'a tap on a section button leaves the main page');
    assert.deepEqual(faults, []);
    await context.close();
  });

  // Horizontal drags across a caption page, in CSS points of the 915-point-wide phone.
  const drags = [
    {name: 'a swipe toward the left turns to the next page', dx: -300, ms: 200, step: 1},
    {name: 'a slow long drag toward the left turns too', dx: -400, ms: 900, step: 1},
    {name: 'a swipe toward the right turns back', dx: 300, ms: 200, step: -1},
    {name: 'a short drag turns nothing', dx: -18, ms: 200, step: 0},
    {name: 'a vertical swipe turns nothing', dx: 0, dy: -250, ms: 200, step: 0},
  ];
  for (const drag of drags) {
    test(drag.name, async () => {
      const {context, page} = await openGuide(site, 'phone', 'page=5');
      await settle(page);
      const from = {x: 457, y: 200};
      const start = await frameOf(page);
      await touchDrag(page, from, {x: from.x + drag.dx, y: from.y + (drag.dy || 0)}, drag.ms);
      await settle(page);
      assert.equal(await frameOf(page), start + drag.step);
      await context.close();
    });
  }

  test('the browser\'s back goes back to the page the reader came from and stays in the guide', async () => {
    const {context, page} = await openGuide(site, 'phone', 'page=6');
    await settle(page);
    await touchDrag(page, {x: 700, y: 200}, {x: 300, y: 200}, 200);
    await settle(page);
    assert.equal(await frameOf(page), 7);
    await page.goBack({waitUntil: 'commit'}).catch(() => {});
    await settle(page);
    assert.equal(await frameOf(page), 6);
    assert.match(page.url(), /page=6/);
    await context.close();
  });
});

describe('the same as the native program', () => {
  test('a walk by touch leaves the same trace as the same walk in the headless host', async () => {
    const {context, page} = await openGuide(site, 'phone', 'trace');
    await settle(page);
    await tapInstance(page, 'mvifeh_14.btnemamderu');
    await settle(page);
    await touchDrag(page, {x: 700, y: 200}, {x: 300, y: 200}, 200);
    await settle(page);
    await touchDrag(page, {x: 300, y: 200}, {x: 700, y: 200}, 200);
    await settle(page);
    const browserTrace = await page.evaluate(() => window.guideStatus.trace);
    const native = await runNative('tick 200\ntap mvifeh_14.btnemamderu\ntick 200\nswipe -1\ntick 200\nswipe 1\ntick 200\n');
    assert.deepEqual(withoutTicks(browserTrace).map(l => l.replace('"host"', '"script"')), withoutTicks(native.trace));
    await context.close();
  });

  // Each state reached the same way in both hosts, on the manual clock so that both stand at the same tick.
  const states = [
    {name: 'intro', steps: [['tick', 72]]},
    {name: 'menu', steps: [['tick', 150]]},
    {name: 'caption', page: 'deru', steps: [['tick', 150], ['swipe', -1], ['tick', 150]]},
    {name: 'tomb map', page: 'seta', steps: [['tick', 2]]},
    {name: 'biography', page: 'seta', steps: [['tick', 2], ['tap', 'mvimoghadasscopy7_287.button_2'],
                                             ['tap', 'mvimoghadasscopy7_287.b2'], ['tick', 2]]},
  ];
  for (const screen of Object.keys(screens)) {
    for (const state of states) {
      test(`${screen}: the ${state.name} shows the native pixels`, async () => {
        const pageNumber = state.page ? await nativePage(state.page) : 0;
        const {context, page} = await openGuide(site, screen, `clock=manual&page=${pageNumber}`);
        let script = pageNumber ? `page ${pageNumber}\n` : '';
        for (const [what, value] of state.steps) {
          if (what === 'tick') await page.evaluate(n => window.guideStatus.tick(n), value);
          if (what === 'swipe') await page.evaluate(h => window.guideStatus.swipe(h), value);
          if (what === 'tap') await tapInstance(page, value);
          await page.evaluate(() => window.guideStatus.tick(0));
          script += `${what} ${value}\n`;
        }
        await page.evaluate(() => window.guideStatus.present());
        const result = await compareWithNative(site, page, screen, script + 'shot native.png\n',
          `${screen}-${state.name.replace(' ', '-')}`);
        console.log(screen, state.name, JSON.stringify(result));
        assert.ok(result.mean < 2 && result.far < 0.01, JSON.stringify(result));
        await context.close();
      });
    }
  }
});
