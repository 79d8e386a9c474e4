// What a frame of a page turn's slide costs the browser: the CPU of every chromium process this script
// started (from /proc), over the frames of many slides between two caption pages at rest, at the browser's
// frame rate; the turns themselves (the new page drawn, the leaving picture kept) are left out, as in the
// window's `SlideFrameInWindow` benchmark, which it is to be set beside at the same pixel size (1024x640@1).
//   NODE_PATH="$(tools/web/node-path.sh)" node tools/web/measure-slide.mjs [WIDTHxHEIGHT@RATIO ...]
import {readdirSync, readFileSync} from 'node:fs';
import {openSite, nativePage} from '../../tests/web/harness.mjs';

const hz = 100;  // clock ticks a second in /proc/PID/stat on Linux
const turns = 40;
const sleep = ms => new Promise(done => setTimeout(done, ms));

function chromiumCpuMs() {
  const processes = new Map();
  for (const name of readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      processes.set(Number(name), {parent: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12])});
    } catch { /* gone meanwhile */ }
  }
  let ticks = 0;
  for (const [, p] of processes) {
    let up = p.parent;
    while (up && up !== process.pid) up = processes.get(up)?.parent;
    if (up === process.pid) ticks += p.cpu;
  }
  return ticks * 1000 / hz;
}

const screens = process.argv.length > 2 ? process.argv.slice(2) : ['1024x640@1', '915x412@2.625'];
const site = await openSite();
const caption = await nativePage('deru');
for (const screen of screens) {
  const [, width, height, ratio] = screen.match(/^(\d+)x(\d+)@([\d.]+)$/).map(Number);
  const context = await site.browser.newContext({viewport: {width, height}, deviceScaleFactor: ratio});
  const page = await context.newPage();
  await page.goto(`${site.origin}/?clock=manual&page=${caption + 1}`);
  await page.waitForFunction(() => window.guideStatus && window.guideStatus.started);
  // The pages at rest, and the slide's clock following the browser's frames with no ticks of the guide.
  await page.evaluate(() => {
    const status = window.guideStatus;
    status.tick(150);
    const follow = () => { status.at(performance.now()); requestAnimationFrame(follow); };
    requestAnimationFrame(follow);
  });
  const frames = () => page.evaluate(() => window.guideStatus.slideFrames);
  let cpu = 0, shown = 0;
  for (let turn = 0; turn < turns; turn++) {
    await page.evaluate(h => window.guideStatus.swipe(h), turn % 2 ? 1 : -1);
    await sleep(40);
    const [cpu0, frames0] = [chromiumCpuMs(), await frames()];
    await sleep(130);
    const [cpu1, frames1] = [chromiumCpuMs(), await frames()];
    cpu += cpu1 - cpu0;
    shown += frames1 - frames0;
    await sleep(100);
  }
  console.log(`${screen}: ${shown} slide frames, ${(cpu / shown).toFixed(2)} ms of CPU a frame, ` +
              `${(shown / (turns * 0.13)).toFixed(0)} frames a second`);
  await context.close();
}
await site.close();
