// A static server for the site on 127.0.0.1 only: gzip twins when the browser takes them, nothing cached
// by the browser itself (the service worker does the keeping).
import {createServer} from 'node:http';
import {lstat, readFile, realpath} from 'node:fs/promises';
import {extname, join, normalize, resolve} from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webp': 'image/webp',
};

// A file is served only when it is a regular file that stands inside the site as named: no symbolic link
// anywhere on its path, no folder, device or pipe, nothing outside the site's folder.
async function regularFileInside(root, file) {
  if (!file.startsWith(root + '/')) return false;
  const status = await lstat(file).catch(() => null);
  return status !== null && status.isFile() && await realpath(file).then(real => real === file, () => false);
}

// A slow network made by the server itself, for what the browser's own throttling does not reach (a
// service worker's fetches): each response waits out a round trip, then all share one rate, in slices.
async function throttled({latency, bytesPerSecond, line}, response, body) {
  const sleep = ms => new Promise(done => setTimeout(done, ms));
  await sleep(latency);
  const slice = 16384;
  for (let at = 0; at < body.length; at += slice) {
    const now = Date.now();
    line.free = Math.max(line.free, now) + Math.min(slice, body.length - at) * 1000 / bytesPerSecond;
    await sleep(line.free - now);
    response.write(body.subarray(at, at + slice));
  }
  response.end();
}

export async function serveSite(root, port = 0) {
  root = await realpath(resolve(root));
  const server = createServer(async (request, response) => {
    // A test cuts the network by setting `offline`: every request then fails as a dropped connection does.
    if (server.offline) {
      request.socket.destroy();
      return;
    }
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (!await regularFileInside(root, file)) throw new Error('not a file of the site');
      const headers = {'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
      let body;
      const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
      if (gzip && await regularFileInside(root, file + '.gz')) {
        body = await readFile(file + '.gz');
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
      response.writeHead(200, headers);
      if (server.throttle) await throttled(server.throttle, response, body);
      else response.end(body);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'});
      response.end('not found');
    }
  });
  return new Promise(done => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  const server = await serveSite(root, Number(port || 8024));
  console.log(`web: the guide is at http://127.0.0.1:${server.address().port}/`);
}
