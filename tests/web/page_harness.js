// What the browser tests share: chromium found and started, the page served, a phone-sized
// player that taps and drags in the game's view, the page's stored files read back, and checks
// that are counted and reported at the end.
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const repository = path.resolve(__dirname, '..', '..');

// The phone: a 390 x 844 portrait screen. The game letterboxes its 540 x 960 view into it.
const phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const view = {width: 540, height: 960};
const scale = Math.min(phone.width / view.width, phone.height / view.height);
const viewTop = (phone.height - view.height * scale) / 2;
const viewLeft = (phone.width - view.width * scale) / 2;

// Places in the game's view (pixels, origin bottom-left, as in the input scripts).
const places = {
  wordPuzzleButton: [270, 509],
  dailyButton: [270, 610],
  quiz1Button: [115, 304],
  firstCategoryRow: [270, 662],
  quizStartButton: [270, 343],
  firstAnswer: [270, 445],
  quiz2Button: [270, 304],
  quiz3Button: [425, 304],
  // Below the player-count slider, the wheel quiz's start button sits lower than the others'.
  quiz2StartButton: [270, 302],
  wheelStartButton: [270, 175],
  settingsButton: [479, 169],
  soundSwitch: [420, 737],
  fullscreenSwitch: [420, 488],
  vibrationSwitch: [420, 363],
  settingsBackButton: [67, 887],
};
// Level 1 of the first category: 恭喜 along the board's lower row, 發財 along the upper one.
const levelOneWords = [[[168, 364], [372, 364]], [[168, 568], [372, 568]]];

function onScreen([x, y]) {
  return {x: viewLeft + x * scale, y: viewTop + (view.height - y) * scale};
}

function chromium() {
  if (process.env.CNY_CHROMIUM) return process.env.CNY_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  } catch (error) {
    throw new Error('chromium is not on PATH; install it (scripts/install-deps --web) or set CNY_CHROMIUM');
  }
}

// The day the tests play on: the start menu shows its date, so screenshots hold the same picture
// on any day (a Sunday: its daily board is 6 x 6).
const playedDate = '2027-01-03';

// The page's server (scripts/serve-web) for `pageFolder`, on a free port of 127.0.0.1, and the
// page's address there, opened on `playedDate`.
function serve(pageFolder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repository, 'scripts', 'serve-web'), pageFolder, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text.toString());
      if (found) resolve({server, url: `http://127.0.0.1:${found[1]}/cnyplay.html?date=${playedDate}`});
    });
  });
}

// Headless chromium: WebGL in software; chromium's sandbox cannot start as root. `options` adds
// puppeteer's launch options (a userDataDir, say).
function launchBrowser(options = {}) {
  const rootOnly = typeof process.getuid === 'function' && process.getuid() === 0;
  return puppeteer.launch({
    ...options,
    executablePath: chromium(),
    headless: true,
    args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
           ...(rootOnly ? ['--no-sandbox'] : [])],
  });
}

// A new tab as a phone: its size and touch, the autoplay rule, and any page error counted.
async function phonePage(browserOrContext, screen = phone) {
  const page = await browserOrContext.newPage();
  page.on('pageerror', (error) => check(false, `the page raised no error (${error.message})`));
  await page.emulate({viewport: screen, userAgent: 'Mozilla/5.0 (Linux; Android 14; Mobile) CNYPlay-test'});
  await page.evaluateOnNewDocument(imposeTheAutoplayRule);
  return page;
}

// Before any page script: sound contexts start suspended and resume only once the player has
// touched the page, as a phone's browser does (headless chromium lets every page play).
function imposeTheAutoplayRule() {
  const Original = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = function (...options) {
    const context = new Original(...options);
    context.suspend();
    const resume = context.resume.bind(context);
    context.resume = () => navigator.userActivation.hasBeenActive ? resume() : Promise.resolve();
    return context;
  };
}


// A file of the page's data folder as IndexedDB holds it (the browser's own store, where the
// page's file system writes it back), as text; empty when it is not there.
function storedFile(page, file) {
  return page.evaluate((name) => new Promise((resolve) => {
    const opening = indexedDB.open('/data');
    opening.onerror = () => resolve('');
    opening.onsuccess = () => {
      const database = opening.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) {
        database.close();
        resolve('');
        return;
      }
      const reading = database.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
      reading.onsuccess = () => {
        const entry = reading.result;
        database.close();
        resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : '');
      };
      reading.onerror = () => resolve('');
    };
  }), file);
}

const levelOneDone = '"completedLevels":["華語新年歌;0"]';

// Best quiz scores written into the page's preference file and back to IndexedDB, as a player
// who had played that far would have them; the page must be reloaded to read them.
function storeHighScores(page, scores) {
  return page.evaluate((entries) => new Promise((resolve, reject) => {
    const file = '/data/prefs.json';
    let prefs = {};
    try {
      prefs = JSON.parse(FS.readFile(file, {encoding: 'utf8'}));
    } catch (error) {
      // No preferences yet: the scores are the first.
    }
    Object.assign(prefs, entries);
    FS.writeFile(file, JSON.stringify(prefs));
    FS.syncfs(false, (error) => (error ? reject(new Error(String(error))) : resolve()));
  }), scores);
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

class Player {
  constructor(page, outputFolder) {
    this.page = page;
    this.outputFolder = outputFolder;
    this.shots = [];
  }
  async tap(place) {
    const {x, y} = onScreen(place);
    await this.page.touchscreen.tap(x, y);
  }
  // A finger pressed on the first place, moved through the path in small steps, lifted at the end.
  async drag(points) {
    const screen = points.map(onScreen);
    await this.page.touchscreen.touchStart(screen[0].x, screen[0].y);
    for (let i = 1; i < screen.length; ++i) {
      const from = screen[i - 1];
      const to = screen[i];
      for (let step = 1; step <= 8; ++step) {
        await this.page.touchscreen.touchMove(from.x + (to.x - from.x) * step / 8,
                                              from.y + (to.y - from.y) * step / 8);
        await pause(20);
      }
    }
    await this.page.touchscreen.touchEnd();
  }
  async waitFor(test, what, ...arguments_) {
    try {
      await this.page.waitForFunction(test, {timeout: 20000, polling: 50}, ...arguments_);
    } catch (error) {
      throw new Error(`Waited in vain for ${what}`);
    }
  }
  async waitForScene(name) {
    await this.waitFor((scene) => window.Module && Module.cnyStatus && Module.cnyStatus.scene === scene,
                       `the scene ${name}`, name);
  }
  async load(url) {
    await this.page.goto(url, {waitUntil: 'load'});
    await this.waitFor(() => window.Module && Module.framesDrawn > 0, 'the first frame');
    return this.page.evaluate(() => Module.firstFrameTime);
  }
  async screenshot(name) {
    await pause(400);  // animations settle
    const file = path.join(this.outputFolder, `${String(this.shots.length + 1).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({path: file});
    this.shots.push(file);
    return file;
  }
  // A step's screenshot, checked for a game on screen and for differing from `compareWith`
  // (by default the step before).
  async step(name, what, compareWith = this.shots[this.shots.length - 1]) {
    const shot = await this.screenshot(name);
    await checkShot(this.page, shot, compareWith, what);
    return shot;
  }
}

// Colours in a screenshot, read back through a canvas made in the game's own page: a second tab
// would take the focus, and the quizzes pause when their page loses it.
async function pictureStats(page, file, compareWith) {
  const toUrl = (name) => name && 'data:image/png;base64,' + fs.readFileSync(name).toString('base64');
  const stats = await page.evaluate(async (url, otherUrl) => {
    const pixels = async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    };
    const data = await pixels(url);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const colour = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
      counts.set(colour, (counts.get(colour) || 0) + 1);
    }
    const total = data.length / 4;
    const largest = Math.max(...counts.values());
    let changed = null;
    if (otherUrl) {
      const other = await pixels(otherUrl);
      let different = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (Math.abs(data[i] - other[i]) + Math.abs(data[i + 1] - other[i + 1]) +
                Math.abs(data[i + 2] - other[i + 2]) > 30) {
          ++different;
        }
      }
      changed = different / total;
    }
    return {colours: counts.size, largestShare: largest / total, changed};
  }, toUrl(file), toUrl(compareWith));
  return stats;
}

const failures = [];
function check(condition, sentence) {
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${sentence}`);
  if (!condition) failures.push(sentence);
}

// A screenshot with a game in it: many colours, no one colour over most of it, and (when there is
// one to compare with) visibly different from that one.
async function checkShot(page, file, before, what) {
  const stats = await pictureStats(page, file, before);
  check(stats.colours > 200 && stats.largestShare < 0.6,
        `${path.basename(file)} shows ${what} (${stats.colours} colours, the commonest over ` +
            `${(stats.largestShare * 100).toFixed(0)}%)`);
  if (before) {
    check(stats.changed > 0.02, `${path.basename(file)} changed from ${path.basename(before)} ` +
                                    `(${(stats.changed * 100).toFixed(1)}% of it)`);
  }
}

// Ends the run: the count of failed checks, and the exit code.
function reportChecks() {
  if (failures.length > 0) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
}

// A benchmark's whole run: `measure(browser, url)` on the page served from `pageFolder`, in a
// browser of its own; a missing folder or any error ends the process with its message.
function benchmark(pageFolder, usage, measure) {
  (async () => {
    if (!pageFolder) throw new Error(usage);
    const {server, url} = await serve(pageFolder);
    const browser = await launchBrowser();
    try {
      await measure(browser, url);
    } finally {
      await browser.close();
      server.kill();
    }
  })().catch((error) => {
    console.error(error.message || error);
    process.exit(1);
  });
}

module.exports = {phone, view, playedDate, places, levelOneWords, levelOneDone, onScreen, serve, launchBrowser, phonePage,
                  storedFile, storeHighScores, pause, Player, pictureStats, check, reportChecks, benchmark};
