// A phone's first visit over a mobile network, as Lighthouse's mobile profile throttles it with Chromium's
// own DevTools protocol: 150 ms round trip, 1.6 Mbit/s down, 675 kbit/s up, the CPU slowed four times, on a
// 915x412 screen at 2.625 pixels a point; the service worker's fetches are held to the same by the server.
// Prints the time to the first picture (the page's still), to the program's first frame, the bytes before
// that frame, the time until every file is stored, and the bytes of each part of the site.
//   NODE_PATH="$(tools/web/node-path.sh)" node tools/web/measure-first-visit.mjs [RUNS]
// Answers the figures of the median run as JSON on its last line.
import {readdirSync, statSync} from 'node:fs';
import {join} from 'node:path';
import {openSite, repo} from '../../tests/web/harness.mjs';

export const profile = {
  latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 675e3 / 8, cpuSlowdown: 4,
  screen: {viewport: {width: 915, height: 412}, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true},
};
const network = {offline: false, latency: profile.latency, downloadThroughput: profile.downloadThroughput,
                 uploadThroughput: profile.uploadThroughput, connectionType: 'cellular4g'};

// Chromium's network throttling does not reach a service worker's own fetches, which store the rest of the
// site after the first frame: from then on the server holds every response to the same round trip and rate.
function throttleServerAfterFirstFrame(site) {
  site.server.throttle = {latency: profile.latency, bytesPerSecond: profile.downloadThroughput, line: {free: 0}};
}

export async function firstVisit(site) {
  const context = await site.browser.newContext(profile.screen);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
  await cdp.send('Network.emulateNetworkConditions', network);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: profile.cpuSlowdown});
  const started = Date.now();
  await page.goto(site.origin + '/', {waitUntil: 'commit'});
  await page.waitForFunction(() => window.guideStatus && (window.guideStatus.firstFrameMs !== null ||
                                                          window.guideStatus.faults.length), null, {timeout: 120000});
  const first = await page.evaluate(async () => {
    const status = window.guideStatus;
    // The still's own paint, as the browser timed it (the page marks it with `elementtiming`).
    const paints = await new Promise(done => {
      new PerformanceObserver(list => done(list.getEntries())).observe({type: 'element', buffered: true});
      setTimeout(() => done([]), 2000);
    });
    const still = paints.find(entry => entry.identifier === 'still');
    const resources = performance.getEntriesByType('resource').filter(r => r.responseEnd <= status.firstFrameMs);
    const navigation = performance.getEntriesByType('navigation')[0];
    const part = test => resources.filter(r => test(new URL(r.name).pathname)).reduce((sum, r) => sum + r.transferSize, 0);
    return {
      faults: status.faults,
      stillMs: still ? still.renderTime || still.startTime : null,
      marks: status.marks,
      firstFrameMs: status.firstFrameMs,
      bytesBeforeFirstFrame: navigation.transferSize + resources.reduce((sum, r) => sum + r.transferSize, 0),
      wasm: part(p => p.endsWith('.wasm')),
      firstTextures: part(p => p.includes('/pictures/')),
      pageFiles: navigation.transferSize + part(p => !p.endsWith('.wasm') && !p.includes('/pictures/')),
    };
  });
  if (first.faults.length) throw new Error(first.faults.join('; '));
  throttleServerAfterFirstFrame(site);
  await page.waitForFunction(() => window.guideStatus.stored, null, {timeout: 600000, polling: 500});
  const storedMs = await page.evaluate(() => window.guideStatus.storedMs);
  const elapsedMs = Date.now() - started;
  site.server.throttle = null;
  await context.close();
  return {...first, storedAfterFirstFrameMs: storedMs - first.firstFrameMs, elapsedMs};
}

// The parts as the site holds them: the program (with the faces it carries), the first screens' textures
// at the phone's step, and all other files, each compressed as the server sends it.
function siteParts() {
  const site = join(repo, 'build-web', 'site');
  const sent = name => { try { return statSync(join(site, name + '.gz')).size; } catch { return statSync(join(site, name)).size; } };
  const faces = readdirSync(join(repo, 'build', 'src', 'content', 'subset_faces')).filter(n => n.endsWith('.ttf'))
    .reduce((sum, n) => sum + statSync(join(repo, 'build', 'src', 'content', 'subset_faces', n)).size, 0);
  let all = 0;
  const walk = dir => {
    for (const entry of readdirSync(join(site, dir), {withFileTypes: true})) {
      const name = join(dir, entry.name);
      if (entry.isDirectory()) walk(name);
      else if (!name.endsWith('.gz')) all += sent(name);
    }
  };
  walk('');
  return {wasmSent: sent('guide.wasm'), wasmRaw: statSync(join(site, 'guide.wasm')).size, facesRaw: faces, siteSent: all};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const runs = Number(process.argv[2] || 3);
  const site = await openSite();
  const results = [];
  try {
    for (let i = 0; i < runs; i++) {
      const result = await firstVisit(site);
      console.log(`run ${i + 1}: first picture ${result.stillMs?.toFixed(0)} ms, first frame ${result.firstFrameMs.toFixed(0)} ms, ` +
                  `${(result.bytesBeforeFirstFrame / 1e6).toFixed(2)} MB before it (wasm ${(result.wasm / 1e6).toFixed(2)} MB, ` +
                  `first textures ${(result.firstTextures / 1e6).toFixed(2)} MB, page files ${(result.pageFiles / 1e6).toFixed(2)} MB), ` +
                  `all stored ${(result.storedAfterFirstFrameMs / 1000).toFixed(1)} s after it; ${JSON.stringify(result.marks)}`);
      results.push(result);
    }
  } finally {
    await site.close();
  }
  const median = key => results.map(r => r[key]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
  const figures = Object.fromEntries(['stillMs', 'firstFrameMs', 'bytesBeforeFirstFrame', 'wasm', 'firstTextures',
                                      'pageFiles', 'storedAfterFirstFrameMs'].map(key => [key, median(key)]));
  console.log(JSON.stringify({median: figures, parts: siteParts()}));
}
