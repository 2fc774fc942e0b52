// What the browser page costs a phone player, measured in headless chromium at 390 x 844 (ratio
// 3): the bytes a first visit and a repeat visit transfer, the time to the first frame on
// loopback and on an emulated slow link, and the frames an idle start menu paints with how busy
// the page's main thread is. Times are medians of a few runs; the machine is shared, so read them
// as ratios.
//
// Usage: node page_load_bench.js PAGE_FOLDER   (puppeteer-core on NODE_PATH; make web first)
'use strict';
const {benchmark, phonePage, pause, Player} = require('../../tests/web/page_harness');

const pageFolder = process.argv[2];
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// A slow phone link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips.
const slowLink = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8};
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Bytes on the wire per file while `run` goes on.
async function transfers(page, run) {
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  const sizes = new Map();
  const urls = new Map();
  session.on('Network.responseReceived', ({requestId, response}) => urls.set(requestId, response.url));
  session.on('Network.loadingFinished', ({requestId, encodedDataLength}) => {
    const name = (urls.get(requestId) || '?').replace(/^.*\//, '').replace(/\?.*$/, '') || '(page)';
    sizes.set(name, (sizes.get(name) || 0) + encodedDataLength);
  });
  await run(session);
  await session.detach();
  return sizes;
}

async function firstVisit(browser, url, link) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context, phone);
    const player = new Player(page, '');
    let firstFrame = 0;
    const sizes = await transfers(page, async (session) => {
      if (link) await session.send('Network.emulateNetworkConditions', link);
      firstFrame = await player.load(url);
      await player.waitForScene('CS_StartMenu');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await pause(1500);  // the offline copy's own fetches
    });
    let repeat = new Map();
    if (!link) {
      repeat = await transfers(page, async () => {
        await player.load(url);
        await player.waitForScene('CS_StartMenu');
        await pause(1000);
      });
    }
    return {firstFrame, sizes, repeat};
  } finally {
    await context.close();
  }
}

async function idleFrames(browser, url) {
  const page = await phonePage(browser, phone);
  const player = new Player(page, '');
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  await pause(14000);
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metric = async () => Object.fromEntries(
      (await session.send('Performance.getMetrics')).metrics.map(({name, value}) => [name, value]));
  const read = () => page.evaluate(() => ({run: Module.framesDrawn, painted: Number(Module.cnyStatus.framesPainted)}));
  const [m0, f0] = [await metric(), await read()];
  await pause(5000);
  const [m1, f1] = [await metric(), await read()];
  await page.close();
  const wall = m1.Timestamp - m0.Timestamp;
  return {painted: (f1.painted - f0.painted) / wall, run: (f1.run - f0.run) / wall,
          busy: (m1.TaskDuration - m0.TaskDuration) / wall};
}

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

benchmark(pageFolder, 'Usage: node page_load_bench.js PAGE_FOLDER', async (browser, url) => {
  const loopback = [];
  for (let run = 0; run < 3; ++run) loopback.push(await firstVisit(browser, url, null));
  const slow = await firstVisit(browser, url, slowLink);
  const sizes = loopback[0].sizes;
  const total = [...sizes.values()].reduce((a, b) => a + b, 0);
  console.log('first visit, bytes on the wire:');
  for (const [name, bytes] of [...sizes].sort((a, b) => b[1] - a[1])) console.log(`  ${name}: ${kilobytes(bytes)}`);
  console.log(`  total: ${(total / 1e6).toFixed(2)} MB`);
  const repeat = [...loopback[0].repeat.values()].reduce((a, b) => a + b, 0);
  console.log(`repeat visit: ${kilobytes(repeat)} (${[...loopback[0].repeat.keys()].join(', ')})`);
  console.log(`first frame on loopback: ${median(loopback.map((visit) => visit.firstFrame)).toFixed(0)} ms ` +
              `(median of ${loopback.length})`);
  console.log(`first frame on a 1.6 Mbit/s, 150 ms link: ${(slow.firstFrame / 1000).toFixed(1)} s`);
  const idle = await idleFrames(browser, url);
  console.log(`idle start menu: ${idle.painted.toFixed(1)} frames painted a second (${idle.run.toFixed(1)} run), ` +
              `main thread ${(idle.busy * 100).toFixed(1)}% busy`);
});
