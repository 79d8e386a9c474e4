// A page turn by a swipe slides in the browser as it does in the window; a page turn by a control cuts.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {compareWithNative, nativePage, openGuide, openSite, settle, tapInstance, touchDrag} from './harness.mjs';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

const status = (page, what, ...args) => page.evaluate(([what, args]) => {
  const s = window.guideStatus;
  return typeof s[what] === 'function' ? s[what](...args) : s[what];
}, [what, args]);
const swipeLeft = page => touchDrag(page, {x: 700, y: 200}, {x: 300, y: 200}, 160);
const alike = result => {
  console.log('against native:', JSON.stringify(result));
  assert.ok(result.mean < 2 && result.far < 0.01, JSON.stringify(result));
};

test('a swipe starts a slide whose frames are the native ones, and a second swipe finishes it', async () => {
  const caption = await nativePage('deru');
  const {context, page} = await openGuide(site, 'phone', `clock=manual&page=${caption}`);
  await status(page, 'tick', 150);
  await page.waitForFunction(() => window.guideStatus.ahead === 0 && !window.guideStatus.waiting);
  await status(page, 'at', 10000);
  await swipeLeft(page);
  assert.equal(await status(page, 'frame'), caption + 1, 'the new page has arrived as the slide begins');
  const begun = await status(page, 'slide');
  assert.ok(begun.active && begun.arriving > 1700, JSON.stringify(begun));

  await status(page, 'at', 10060);
  const script = `page ${caption}\ntick 150\n`;
  alike(await compareWithNative(site, page, 'phone', script + 'slideshot -1 60 native.png\n', 'phone-slide-60ms'));

  // The second swipe ends the first slide where it stands and turns again: a slide of its own, begun anew.
  await status(page, 'at', 10100);
  await swipeLeft(page);
  assert.equal(await status(page, 'frame'), caption + 2);
  const again = await status(page, 'slide');
  assert.ok(again.active && again.arriving > 1700, JSON.stringify(again));
  await status(page, 'at', 10250);
  assert.ok((await status(page, 'slide')).active, 'the second slide runs its own time');
  await status(page, 'at', 10300);
  assert.equal((await status(page, 'slide')).active, false);
  alike(await compareWithNative(site, page, 'phone', script + 'swipe -1\nswipe -1\nshot native.png\n', 'phone-slide-done'));
  await context.close();
});

test('a page turn by a control cuts, and a slide in real time comes to rest', async () => {
  const {context, page} = await openGuide(site, 'phone');
  await settle(page);
  const menu = await status(page, 'frame');
  await tapInstance(page, 'mvifeh_14.btnemamderu');
  await settle(page);
  assert.notEqual(await status(page, 'frame'), menu);
  assert.equal(await status(page, 'slideFrames'), 0, 'the section opens without a slide');

  const before = await status(page, 'frame');
  await page.keyboard.press('ArrowLeft');
  await settle(page);
  assert.equal(await status(page, 'frame'), before + 1);
  const slide = await status(page, 'slide');
  assert.equal(slide.active, false);
  assert.ok(slide.frames >= 3, `${slide.frames} frames of the slide were shown`);
  await context.close();
});
