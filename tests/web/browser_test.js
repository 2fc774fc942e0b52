// The browser build played as a player on a phone would: in headless chromium with touch
// emulation, from the start menu into the word puzzle, level 1 spelled by touch drags, the page
// reloaded with the progress still there, then quiz questions answered and a setting switched on
// the settings screen. Every step leaves a screenshot in the output folder, each checked for real
// content and for having changed.
//
// Usage: node browser_test.js PAGE_FOLDER OUTPUT_FOLDER
//   CNY_CHROMIUM names the browser (default: chromium on PATH); needs puppeteer-core on NODE_PATH.
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageFolder, outputFolder] = process.argv.slice(2);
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

// The page's server, on a free port of 127.0.0.1.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repository, 'scripts', 'serve-web'), pageFolder, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.on('data', (text) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text.toString());
      if (found) resolve({server, url: `http://127.0.0.1:${found[1]}/cnyplay.html`});
    });
  });
}

// A second server, on another port, for the question file the page downloads; it counts the
// requests for it and answers any other address with 404. Cross-origin, so it allows the page.
function serveQuestions() {
  const http = require('http');
  const file = fs.readFileSync(path.join(__dirname, 'fixtures', 'one_question.xml'));
  const served = {count: 0};
  const server = http.createServer((request, response) => {
    const headers = {'Access-Control-Allow-Origin': '*', 'Content-Type': 'application/xml'};
    if (request.url === '/one_question.xml') {
      ++served.count;
      response.writeHead(200, headers);
      response.end(file);
    } else {
      response.writeHead(404, headers);
      response.end('not here');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({server, served, url: `http://127.0.0.1:${server.address().port}`})));
}

// Before any page script: sound contexts start suspended and resume only while the page has the
// player's activation, as a phone's browser does (headless chromium lets every page play).
function imposeTheAutoplayRule() {
  const Original = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = function (...options) {
    const context = new Original(...options);
    context.suspend();
    const resume = context.resume.bind(context);
    context.resume = () => navigator.userActivation.isActive ? resume() : Promise.resolve();
    return context;
  };
}

const levelOneDone = '"completedLevels":["華語新年歌;0"]';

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
  constructor(page) {
    this.page = page;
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
    const file = path.join(outputFolder, `${String(this.shots.length + 1).padStart(2, '0')}-${name}.png`);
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

// From the start menu: a quiz opened, started, a question reached and answered, each step shot.
async function playQuiz(player, {button, scene, name, title, reachQuestion}) {
  await player.tap(button);
  await player.waitForScene(scene);
  await player.step(`${name}-start`, `the ${title}'s start screen`);
  await reachQuestion();
  await player.step(`${name}-question`, `a question of the ${title}`);
  await player.tap(places.firstAnswer);
  await player.step(`${name}-answered`, `the ${title}'s question answered`);
}

async function startAndWaitForTheIntro(player) {
  await player.tap(places.quizStartButton);
  await pause(2500);  // the question's intro
}

async function main() {
  if (!pageFolder || !outputFolder) throw new Error('Usage: node browser_test.js PAGE_FOLDER OUTPUT_FOLDER');
  fs.mkdirSync(outputFolder, {recursive: true});
  const {server, url} = await serve();
  const rootOnly = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    // WebGL in software; chromium's sandbox cannot start as root.
    args: ['--enable-unsafe-swiftshader', ...(rootOnly ? ['--no-sandbox'] : [])],
  });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `the page raised no error (${error.message})`));
    await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Mobile) CNYPlay-test'});
    await page.evaluateOnNewDocument(imposeTheAutoplayRule);
    const player = new Player(page);

    const firstFrame = await player.load(url);
    console.log(`time to first frame: ${firstFrame.toFixed(0)} ms after the page began to load`);
    await player.waitForScene('CS_StartMenu');
    await player.step('start-menu', 'the start menu');
    check((await page.evaluate(() => Module.soundStates())).every((s) => s === 'suspended'),
          'sound waits for the first tap');

    await player.tap(places.wordPuzzleButton);
    await player.waitForScene('CS_WordPuzzle');
    await player.waitFor(() => Module.soundStates().every((s) => s === 'running'), 'sound after the first tap');
    check(true, 'sound runs after the first tap');
    await player.step('word-puzzle-categories', 'the category list');

    await player.tap(places.firstCategoryRow);
    await pause(800);
    const levelOneBoard = await player.step('level-1-board', 'the board of level 1');

    for (const word of levelOneWords) {
      await player.drag(word);
      await pause(600);
    }
    await player.waitFor(() => Module.dataFolderWrites > 0 && Module.dataFolderIdle(),
                         'the saves written back to IndexedDB');
    // The game moves on to level 2 a moment after the last word lands.
    const levelTwoOpen = '"activeLevelIndex":1,';
    let stored = '';
    for (let attempt = 0; attempt < 150 && !(stored.includes(levelOneDone) && stored.includes(levelTwoOpen));
         ++attempt) {
      await pause(100);
      stored = await storedFile(page, '/data/save.dat');
    }
    check(stored.includes(levelOneDone) && stored.includes(levelTwoOpen),
          'IndexedDB holds level 1 completed and level 2 open after the last drag');
    await player.step('level-1-done-level-2-open', 'the next level after level 1');

    // A new visit: the progress comes back from IndexedDB, and the puzzle opens on level 2.
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    const reloaded = await storedFile(page, '/data/save.dat');
    check(reloaded.includes(levelOneDone) && reloaded.includes(levelTwoOpen),
          'after a reload the progress still has level 1 completed and level 2 open');
    await player.tap(places.wordPuzzleButton);
    await player.waitForScene('CS_WordPuzzle');
    await player.tap(places.firstCategoryRow);
    await pause(800);
    await player.step('after-reload-level-2-board', 'the next level\'s board, not level 1\'s',
                      levelOneBoard);

    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await playQuiz(player, {button: places.quiz1Button, scene: 'CS_Game1', name: 'quiz',
                            title: 'first quiz', reachQuestion: () => startAndWaitForTheIntro(player)});

    // The other two quizzes open once a best score reaches 3800.
    const unlockScores = {CS_Game1HighScore: 3800, CS_Game2HighScore: 3800};
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await player.step('start-menu-locked', 'the start menu with two quizzes locked');
    await player.tap(places.quiz2Button);
    await pause(800);
    check(await page.evaluate(() => Module.cnyStatus.scene === 'CS_StartMenu'),
          'the wheel quiz stays locked before any best score');
    await storeHighScores(page, unlockScores);
    check(JSON.parse((await storedFile(page, '/data/prefs.json')) || '{}').CS_Game2HighScore === 3800,
          'IndexedDB holds the seeded best scores');
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await player.step('start-menu-unlocked', 'the start menu with every quiz open');

    await playQuiz(player, {
      button: places.quiz2Button, scene: 'CS_Game2', name: 'wheel-quiz', title: 'wheel quiz',
      reachQuestion: async () => {
        await player.tap(places.quiz2StartButton);
        await pause(800);
        await player.step('wheel-quiz-wheel', 'the category wheel');
        await player.tap(places.wheelStartButton);
        await pause(6000);  // the spin, then the question's intro
      },
    });

    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await playQuiz(player, {button: places.quiz3Button, scene: 'CS_GameVertical', name: 'ten-questions',
                            title: 'ten-question quiz', reachQuestion: () => startAndWaitForTheIntro(player)});

    // The ten-question quiz with its questions downloaded from the address in the page's query.
    const questions = await serveQuestions();
    const startWith = async (address) => {
      await player.load(`${url}?questions=${encodeURIComponent(address)}`);
      await player.waitForScene('CS_StartMenu');
      await player.tap(places.quiz3Button);
      await player.waitForScene('CS_GameVertical');
      await startAndWaitForTheIntro(player);
    };
    await startWith(`${questions.url}/one_question.xml`);
    await player.step('downloaded-question', 'the downloaded question');
    check(questions.served.count === 1, 'the page downloaded the question file once');
    await startWith(`${questions.url}/missing.xml`);
    await player.step('download-failed', 'the error card of a failed download');
    questions.server.close();

    // The settings, from the start menu's gear: the effects switched off are kept, and the back
    // button returns to the start menu.
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await player.tap(places.settingsButton);
    await player.waitForScene('CS_Settings');
    await player.step('settings', 'the settings');
    await player.tap(places.soundSwitch);
    let prefs = {};
    for (let attempt = 0; attempt < 100 && prefs.SoundVolume !== 0; ++attempt) {
      await pause(100);
      prefs = JSON.parse((await storedFile(page, '/data/prefs.json')) || '{}');
    }
    check(prefs.SoundVolume === 0, 'IndexedDB holds the sound effects switched off in the settings');
    await player.tap(places.settingsBackButton);
    await player.waitForScene('CS_StartMenu');
    check(true, 'the settings\' back button returns to the start menu');

    const frameTimes = await page.evaluate(async () => {
      const start = Module.framesDrawn;
      const began = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 2000));
      return {frames: Module.framesDrawn - start, milliseconds: performance.now() - began};
    });
    console.log(`frame time: ${(frameTimes.milliseconds / frameTimes.frames).toFixed(1)} ms ` +
                `(${frameTimes.frames} frames in ${frameTimes.milliseconds.toFixed(0)} ms)`);
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`screenshots in ${outputFolder}`);
  if (failures.length > 0) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
}

main().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
