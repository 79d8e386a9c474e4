// Reading for everyone in the browser: two fingers zoom the page and one pans it, and a screen reader finds
// the page's texts and controls in the accessibility tree and can press the controls from there.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {compareWithNative, nativePage, openGuide, openSite, settle, touchDrag} from './harness.mjs';

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

const frameOf = page => page.evaluate(() => window.guideStatus.frame());

// Two fingers about `middle`, `from` CSS points apart, drawn apart to `to` points.
async function pinch(page, middle, from, to, steps = 8) {
  const cdp = await page.context().newCDPSession(page);
  const points = d => [{x: middle.x - d / 2, y: middle.y, id: 1}, {x: middle.x + d / 2, y: middle.y, id: 2}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: points(from)});
  for (let i = 1; i <= steps; i++) {
    await new Promise(done => setTimeout(done, 16));
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: points(from + (to - from) * i / steps)});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

describe('zoom on a phone', () => {
  test('a pinch zooms about the fingers, one finger then pans instead of turning, a double tap shows the page whole', async () => {
    const {context, page, faults} = await openGuide(site, 'phone', 'page=5');
    await settle(page);
    // The middle of the stage stands at the middle of the 915 by 412 screen.
    await pinch(page, {x: 457.5, y: 206}, 60, 120);
    await settle(page);
    const zoomed = await compareWithNative(site, page, 'phone', 'page 5\ntick 150\nzoom 2 512 320\nshot native.png\n', 'phone-zoomed');
    console.log('zoomed', JSON.stringify(zoomed));
    assert.ok(zoomed.mean < 2 && zoomed.far < 0.01, JSON.stringify(zoomed));

    await touchDrag(page, {x: 700, y: 200}, {x: 300, y: 200}, 200);
    await settle(page);
    assert.equal(await frameOf(page), 5, 'zoomed, a swipe pans and turns no page');

    await page.touchscreen.tap(457, 300);
    await page.touchscreen.tap(457, 300);
    await settle(page);
    const whole = await compareWithNative(site, page, 'phone', 'page 5\ntick 150\nshot native.png\n', 'phone-unzoomed');
    assert.ok(whole.mean < 2 && whole.far < 0.01, JSON.stringify(whole));
    await touchDrag(page, {x: 700, y: 200}, {x: 300, y: 200}, 200);
    await settle(page);
    assert.equal(await frameOf(page), 6, 'whole again, the swipe turns the page');
    assert.deepEqual(faults, []);
    await context.close();
  });
});

describe('the layer a screen reader reads', () => {
  const tree = page => page.locator('body').ariaSnapshot();

  test('the menu lists its buttons with their words, and one pressed from there clicks as a tap does', async () => {
    const {context, page} = await openGuide(site, 'phone', `page=${await nativePage('main')}&trace`);
    await settle(page);
    const menu = await tree(page);
    for (const words of ['button "حرم امیرالمؤمنین"', 'button "آرامگاه عالمان"', 'button "خروج"', 'راهنمای زیارت'])
      assert.ok(menu.includes(words), `${words} in\n${menu}`);
    assert.ok(menu.indexOf('راهنمای زیارت') < menu.indexOf('button "حرم امیرالمؤمنین"'), 'the title is read first');

    await page.getByRole('button', {name: 'حرم امیرالمؤمنین'}).dispatchEvent('click');
    await settle(page);
    assert.equal(await frameOf(page), await nativePage('deru'));
    const trace = await page.evaluate(() => window.guideStatus.trace);
    assert.ok(trace.some(line => line.includes('"ev": "click", "path": "mvifeh_14.btnemamderu"')), 'the same click as a tap');
    assert.equal(await page.getByRole('status').textContent(), 'حرم امیرالمؤمنین', 'the new page is announced');
    const section = await tree(page);
    assert.ok(section.includes('button "بازگشت به صفحهٔ اصلی"'), section);
    assert.match(section, /button "صفحهٔ بعد"\n- button "[^"]+"/, 'the next page and the previous one');
    await page.getByRole('button', {name: 'صفحهٔ بعد'}).dispatchEvent('click');
    await settle(page);
    assert.equal(await frameOf(page), await nativePage('deru') + 1, 'the next page, as a swipe toward the left');
    await context.close();
  });

  test('a caption page reads its caption, the map its candles by the scholars\' names, a biography its text', async () => {
    let {context, page} = await openGuide(site, 'phone', 'page=5');
    await settle(page);
    const caption = await tree(page);
    assert.match(caption, /paragraph: نجف، سرزمین مزار امیرالمؤمنین/);
    await context.close();

    ({context, page} = await openGuide(site, 'phone', `page=${await nativePage('seta')}`));
    await settle(page);
    const map = await tree(page);
    for (const name of ['شیخ طوسی', 'شیخ انصاری', 'آخوند خراسانی'])
      assert.ok(map.includes(`button "${name}"`), `${name} in\n${map}`);
    await page.getByRole('button', {name: 'شیخ انصاری', exact: true}).dispatchEvent('click');
    await settle(page);
    await page.getByRole('button', {name: 'مرقد شیخ مرتضی انصاری'}).dispatchEvent('click');
    await settle(page);
    assert.equal(await frameOf(page), await nativePage('ewo'));
    assert.match(await tree(page), /paragraph: شیخ مرتضی انصاری دزفولی/);
    await context.close();
  });
});
