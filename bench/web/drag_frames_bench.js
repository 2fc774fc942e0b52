// A finger dragged over a 6 x 6 board (the day's board of the tests' Sunday) with chromium's CPU slowed
// 4x, as on a mid-range phone, at 390 x 844 of ratio 3: the game's own frame callback (its time
// inside requestAnimationFrame) and the whole frame (the time from one callback to the next,
// which waits for the page's painting) as frames a second, median and 99th percentile. Headless
// chromium draws WebGL on the CPU, so a phone's GPU does better on the whole frame.
//
// Usage: node drag_frames_bench.js PAGE_FOLDER [SECONDS]   (puppeteer-core on NODE_PATH; make web)
//   CNY_DRAG_SHOT=FILE.png keeps a screenshot of the board under the finger at the end.
'use strict';
const {onScreen, benchmark, phonePage, pause, Player} = require('../../tests/web/page_harness');

const pageFolder = process.argv[2];
const seconds = Number(process.argv[3] || 8);
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const throttling = 4;
// The 6 x 6 board's tile centres in the game's view (origin bottom-left), its rows and columns.
const boardLeft = 99;
const boardBottom = 224;
const tileStep = 68;
const tile = (column, row) => [boardLeft + column * tileStep, boardBottom + row * tileStep];

const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
};

// Before any page script: every frame callback's start and length, kept while `cnyMeasuring`.
function timeFrameCallbacks() {
  const request = window.requestAnimationFrame.bind(window);
  window.cnyFrames = [];
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    if (window.cnyMeasuring) window.cnyFrames.push([start, performance.now() - start]);
  });
}

// Along the rows and back, one tile a quarter second, in 60 small moves a second.
function dragPath() {
  const points = [];
  for (let row = 0; row < 6; ++row) {
    for (let column = 0; column < 6; ++column) points.push(tile(row % 2 ? 5 - column : column, row));
  }
  return [...points, ...points.reverse()];
}

async function dragFor(page, milliseconds) {
  const path = dragPath();
  const start = Date.now();
  let index = 0;
  while (Date.now() - start < milliseconds) {
    const [from, to] = [path[index % path.length], path[(index + 1) % path.length]];
    if (index % path.length === 0) {
      if (index > 0) await page.touchscreen.touchEnd();
      const first = onScreen(from);
      await page.touchscreen.touchStart(first.x, first.y);
    }
    for (let step = 1; step <= 15; ++step) {
      const point = onScreen([from[0] + (to[0] - from[0]) * step / 15, from[1] + (to[1] - from[1]) * step / 15]);
      await page.touchscreen.touchMove(point.x, point.y);
      await pause(16);
    }
    ++index;
  }
  // A look at the board under the finger, when asked for.
  if (process.env.CNY_DRAG_SHOT) await page.screenshot({path: process.env.CNY_DRAG_SHOT});
  await page.touchscreen.touchEnd();
}

benchmark(pageFolder, 'Usage: node drag_frames_bench.js PAGE_FOLDER [SECONDS]', async (browser, url) => {
  const page = await phonePage(browser, phone);
  await page.evaluateOnNewDocument(timeFrameCallbacks);
  const player = new Player(page, '');
  await player.load(url);  // on a Sunday: its daily board is 6 x 6
  await player.waitForScene('CS_StartMenu');
  await player.tap([270, 610]);  // the daily button
  await player.waitForScene('CS_Daily');
  await pause(3000);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate: throttling});
  await page.evaluate(() => { window.cnyMeasuring = true; });
  await dragFor(page, seconds * 1000);
  const frames = await page.evaluate(() => { window.cnyMeasuring = false; return window.cnyFrames; });
  await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
  const callbacks = frames.map(([, length]) => length);
  const gaps = frames.slice(1).map(([start], i) => start - frames[i][0]);
  const span = (frames[frames.length - 1][0] - frames[0][0]) / 1000;
  console.log(`6 x 6 drag, CPU ${throttling}x slower, ${frames.length} frames in ${span.toFixed(1)} s:`);
  console.log(`  whole frame: ${((frames.length - 1) / span).toFixed(1)} frames a second; interval median ` +
              `${percentile(gaps, 0.5).toFixed(1)} ms, p99 ${percentile(gaps, 0.99).toFixed(1)} ms`);
  console.log(`  the game's callback: median ${percentile(callbacks, 0.5).toFixed(1)} ms, ` +
              `p99 ${percentile(callbacks, 0.99).toFixed(1)} ms (as frames a second: ` +
              `${(1000 / percentile(callbacks, 0.5)).toFixed(0)} at the median)`);
});
