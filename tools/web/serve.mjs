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

export async function serveSite(root, port = 0) {
  root = await realpath(resolve(root));
  const server = createServer(async (request, response) => {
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
      response.end(body);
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
