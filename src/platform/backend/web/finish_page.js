// The last step of the page's build, in its output folder: the offline copy (sw.js, made by
// Workbox from the finished files, each listed with its content hash, so that a new build is a
// new version and the old caches go), then pre-compressed copies of every file a server sends
// (name.gz and name.br beside each) for servers that can send them as they are.
// Usage: node finish_page.js PAGE_FOLDER   (needs workbox-build on NODE_PATH)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {generateSW} = require('workbox-build');

const folder = process.argv[2];
const compressed = ['cnyplay.html', 'cnyplay.js', 'cnyplay.wasm', 'cnyplay.data', 'manifest.webmanifest', 'sw.js'];

async function main() {
  if (!folder) throw new Error('Usage: node finish_page.js PAGE_FOLDER');
  const {count, size, warnings} = await generateSW({
    globDirectory: folder,
    globPatterns: ['cnyplay.{html,js,wasm,data}', 'manifest.webmanifest', 'icons/*.png'],
    swDest: path.join(folder, 'sw.js'),
    // The page is one file; its address may carry a query (?questions=...), and a folder's
    // address stands for it, on any path it is hosted under.
    directoryIndex: 'cnyplay.html',
    ignoreURLParametersMatching: [/.*/],
    // The files are fetched for the offline copy as the page fetched them, so that a first visit
    // is answered from the browser's cache (a revalidation) instead of downloading all again.
    dontCacheBustURLsMatching: /.*/,
    maximumFileSizeToCacheInBytes: 64 * 1024 * 1024,
    // A new version waits until the page offers it and the player reloads.
    skipWaiting: false,
    clientsClaim: false,
    cleanupOutdatedCaches: true,
    inlineWorkboxRuntime: true,
    sourcemap: false,
    mode: 'production',
  });
  for (const warning of warnings) console.warn(`finish_page: ${warning}`);
  for (const name of compressed) {
    const file = path.join(folder, name);
    const content = fs.readFileSync(file);
    fs.writeFileSync(`${file}.gz`, zlib.gzipSync(content, {level: 9}));
    fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(content, {
      params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: content.length},
    }));
  }
  console.log(`The offline copy keeps ${count} files, ${(size / 1e6).toFixed(2)} MB`);
}

main().catch((error) => {
  console.error(`finish_page: ${error.message || error}`);
  process.exit(1);
});
