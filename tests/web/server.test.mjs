// The server for the site hands out the site's own regular files and nothing a link or a name could
// reach beyond them.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdir, mkdtemp, rm, symlink, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {serveSite} from '../../tools/web/serve.mjs';

let folder, server, origin;
before(async () => {
  folder = await mkdtemp(join(tmpdir(), 'guide-serve-'));
  const site = join(folder, 'site');
  await mkdir(join(site, 'sub'), {recursive: true});
  await writeFile(join(site, 'index.html'), 'home');
  await writeFile(join(site, 'sub', 'page.js'), 'page');
  await writeFile(join(folder, 'secret.txt'), 'secret');
  await symlink(join(folder, 'secret.txt'), join(site, 'planted.txt'));
  await symlink(join(site, 'index.html'), join(site, 'alias.html'));
  await symlink(folder, join(site, 'up'));
  await symlink(join(folder, 'secret.txt'), join(site, 'sub', 'page.js.gz'));
  server = await serveSite(site);
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  server.close();
  await rm(folder, {recursive: true, force: true});
});

test('only regular files inside the site are served', async () => {
  const status = async (path, headers = {}) => {
    const response = await fetch(origin + path, {headers});
    return [response.status, await response.text()];
  };
  assert.deepEqual(await status('/'), [200, 'home']);
  assert.deepEqual(await status('/sub/page.js'), [200, 'page']);
  for (const path of ['/planted.txt', '/alias.html', '/up/secret.txt', '/sub', '/sub/', '/%2e%2e/secret.txt', '/nothing'])
    assert.equal((await status(path))[0], 404, path);
  // A gzip twin that is a link is passed over for the file itself.
  assert.deepEqual(await status('/sub/page.js', {'Accept-Encoding': 'gzip'}), [200, 'page']);
});
