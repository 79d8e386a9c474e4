// The last step of putting the site together, once every file is in place: the size of each texture into
// the list (the page's progress line counts bytes), the hash of the page's inline style into its security
// policy, the program's size into the page's script, and the site's version and the files a first visit
// keeps into the service worker.
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const site = process.argv[2];
const path = name => join(site, name);
const size = name => statSync(path(name)).size;

const list = JSON.parse(readFileSync(path('textures.json'), 'utf8'));
list.bytes = Object.fromEntries(list.scales.map(scale =>
  [String(scale), list.pictures.map(name => size(`pictures/${name}@${scale}x.webp`))]));
writeFileSync(path('textures.json'), JSON.stringify(list));

let page = readFileSync(path('index.html'), 'utf8');
const style = page.match(/<style>([\s\S]*?)<\/style>/)[1];
page = page.replace('@STYLE_HASH@', `'sha256-${createHash('sha256').update(style).digest('base64')}'`);
writeFileSync(path('index.html'), page);

const files = [];
const walk = dir => {
  for (const entry of readdirSync(path(dir), {withFileTypes: true})) {
    const name = dir ? `${dir}/${entry.name}` : entry.name;
    if (entry.isDirectory()) walk(name);
    else if (name !== 'sw.js') files.push(name);
  }
};
walk('');
let script = readFileSync(path('app.js'), 'utf8').replace('@PROGRAM_BYTES@', String(size('guide.wasm')));
writeFileSync(path('app.js'), script);
const digest = createHash('sha256');
for (const name of files.sort()) digest.update(name).update(readFileSync(path(name)));
const version = digest.digest('hex').slice(0, 12);
script = script.replace('@VERSION@', version);
writeFileSync(path('app.js'), script);

const shell = ['./', 'index.html', 'app.js', 'reading.js', 'manifest.webmanifest', 'guide.js', 'guide.wasm', 'textures.json',
               'still-phone.webp', 'still-tablet.webp', 'icon-180.png', 'icon-192.png', 'icon-512.png'];
const worker = readFileSync(new URL('../../web/sw.js', import.meta.url), 'utf8')
  .replace('@VERSION@', version).replace('@SHELL@', JSON.stringify(shell));
writeFileSync(path('sw.js'), worker);
console.log(`web: site version ${version}`);
