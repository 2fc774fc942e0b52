// The page as a phone app: what happens around the game rather than in it. It can be installed,
// plays offline after one visit, says when it cannot load and retries, offers a new version; a
// word found right before the browser is killed is kept; a found word buzzes the phone until the
// settings turn that off; a hidden page falls silent and pauses a quiz; an idle screen paints next
// to nothing.
//
// Usage: node phone_app_test.js PAGE_FOLDER OUTPUT_FOLDER
//   CNY_CHROMIUM names the browser (default: chromium on PATH); needs puppeteer-core on NODE_PATH.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {places, levelOneWords, levelOneDone, serve, launchBrowser, phonePage, storedFile, storeHighScores, pause,
       Player, pictureStats, check, reportChecks} = require('./page_harness');

const [pageFolder, outputFolder] = process.argv.slice(2);

// The progress file as the game last wrote it into the page's file system.
function savedInPage(page) {
  return page.evaluate(() => {
    try {
      return FS.readFile('/data/save.dat', {encoding: 'utf8'});
    } catch (error) {
      return '';
    }
  });
}

// A new player (a browser profile of its own, in a folder) finds the first word of level 1;
// `delay` milliseconds after the game has saved it, the browser is killed, as a phone ends a page
// swiped away with the browser around it. The browser started again on that profile must find
// the word stored.
async function killedRightAfterAWord(url, delay) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cnyplay-profile-'));
  try {
    const browser = await launchBrowser({userDataDir: profile});
    const page = await phonePage(browser);
    const player = new Player(page, outputFolder);
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await player.tap(places.wordPuzzleButton);
    await player.waitForScene('CS_WordPuzzle');
    await player.tap(places.firstCategoryRow);
    await pause(800);
    await player.waitFor(() => Module.dataFolderIdle(), 'the opened level stored');
    const before = await savedInPage(page);
    // The page says when the progress file is replaced, right after the game's own write.
    await page.evaluate(() => {
      const rename = FS.rename;
      FS.rename = (from, to) => {
        rename(from, to);
        if (to === '/data/save.dat') console.log('cny-saved');
      };
    });
    const browserProcess = browser.process();
    const ended = new Promise((resolve) => browserProcess.once('exit', resolve));
    page.on('console', (message) => {
      if (message.text() === 'cny-saved') setTimeout(() => browserProcess.kill('SIGKILL'), delay);
    });
    player.drag(levelOneWords[0]).catch(() => {});
    await ended;

    const again = await launchBrowser({userDataDir: profile});
    try {
      const page = await phonePage(again);
      await page.goto(url, {waitUntil: 'load'});
      const stored = await storedFile(page, '/data/save.dat');
      return stored !== '' && stored !== before;
    } finally {
      await again.close();
    }
  } finally {
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

// Shows another tab over the page, as a phone's app switcher does, and brings the page back.
async function hideAWhile(browser, page, whileHidden) {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000});
  await whileHidden();
  await other.close();
  await page.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'visible', {timeout: 5000});
}

async function hiddenPageFallsSilentAndPausesTheQuiz(browser, url) {
  const page = await phonePage(browser);
  const player = new Player(page, outputFolder);
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  await player.tap(places.quiz1Button);
  await player.waitForScene('CS_Game1');
  await player.tap(places.quizStartButton);
  await pause(2500);  // the question's intro
  await player.waitFor(() => Module.soundStates().every((s) => s === 'running'), 'the quiz\'s sound');
  check(await page.evaluate(() => Module.cnyStatus.timeScale === '1'), 'the quiz runs before the page is hidden');
  await player.screenshot('quiz-before-hiding');

  let hiddenStates = [];
  await hideAWhile(browser, page, async () => {
    await pause(300);
    hiddenStates = await page.evaluate(() => Module.soundStates());
  });
  check(hiddenStates.length > 0 && hiddenStates.every((s) => s === 'suspended'),
        `a hidden page suspends its sound (${hiddenStates.join(', ')})`);
  await player.waitFor(() => Module.soundStates().every((s) => s === 'running'), 'the sound back');
  check(true, 'the sound plays again once the page shows');
  await player.waitFor(() => Module.cnyStatus.timeScale === '0', 'the quiz paused');
  check(true, 'the quiz is paused when the page shows again');
  await pause(1500);
  check(await page.evaluate(() => Module.cnyStatus.timeScale === '0'),
        'the quiz stays paused until the player goes on');
  await player.step('quiz-paused-after-hiding', 'the quiz paused after the page was hidden');
  await page.close();
}

// Frames painted per second on a screen nobody touches, once its decorations have come to rest,
// and how busy the page's main thread is meanwhile.
async function idleCost(page, seconds) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const metrics = async () => Object.fromEntries(
      (await session.send('Performance.getMetrics')).metrics.map(({name, value}) => [name, value]));
  const painted = () => page.evaluate(() => Number(Module.cnyStatus.framesPainted));
  const run = () => page.evaluate(() => Module.framesDrawn);
  const [metricsBefore, paintedBefore, runBefore] = [await metrics(), await painted(), await run()];
  await pause(seconds * 1000);
  const [metricsAfter, paintedAfter, runAfter] = [await metrics(), await painted(), await run()];
  await session.detach();
  const wall = metricsAfter.Timestamp - metricsBefore.Timestamp;
  return {
    painted: (paintedAfter - paintedBefore) / wall,
    run: (runAfter - runBefore) / wall,
    busy: (metricsAfter.TaskDuration - metricsBefore.TaskDuration) / wall,
  };
}

async function idleScreensPaintNextToNothing(browser, url) {
  const page = await phonePage(browser);
  const player = new Player(page, outputFolder);
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  await pause(13000);  // the lanterns come to rest after a while without input
  const menu = await idleCost(page, 3);
  console.log(`idle start menu: ${menu.painted.toFixed(1)} frames painted a second of ` +
              `${menu.run.toFixed(1)} run, main thread ${(menu.busy * 100).toFixed(1)}% busy`);
  check(menu.painted <= 2, 'an idle start menu paints at most 2 frames a second');
  check(menu.run > 10, 'the idle start menu still runs its frames (input is heard at once)');
  await player.tap(places.wordPuzzleButton);
  await player.waitForScene('CS_WordPuzzle');
  await player.tap(places.firstCategoryRow);
  await pause(13000);
  const board = await idleCost(page, 3);
  console.log(`idle board: ${board.painted.toFixed(1)} frames painted a second of ` +
              `${board.run.toFixed(1)} run, main thread ${(board.busy * 100).toFixed(1)}% busy`);
  check(board.painted <= 2, 'an idle board paints at most 2 frames a second');
  await player.step('idle-board', 'the board still drawn after a rest without painting');
  await page.close();
}

// Chromium's own check that the page can be installed, and the manifest's icons as it fetches them.
async function installableWithItsIcons(browser, url) {
  const page = await phonePage(browser);
  const player = new Player(page, outputFolder);
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  const session = await page.createCDPSession();
  const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `chromium finds the page installable (${JSON.stringify(installabilityErrors)})`);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
    const links = [...document.querySelectorAll('link[rel=icon], link[rel=apple-touch-icon]')]
        .map((link) => ({src: link.getAttribute('href'), sizes: link.getAttribute('sizes') || ''}));
    return Promise.all([...manifest.icons, ...links].map(async ({src, sizes, purpose}) => {
      const response = await fetch(src);
      const image = new Image();
      image.src = URL.createObjectURL(await response.blob());
      await image.decode().catch(() => {});
      return {src, sizes, purpose, status: response.status, type: response.headers.get('Content-Type'),
              size: `${image.naturalWidth}x${image.naturalHeight}`};
    }));
  });
  for (const icon of icons) {
    check(icon.status === 200 && icon.type === 'image/png' && (!icon.sizes || icon.sizes === icon.size),
          `the icon ${icon.src} (${icon.purpose || 'page'}) is a ${icon.size} picture as it says`);
  }
  check(icons.some((icon) => icon.purpose === 'maskable'), 'the manifest has a maskable icon');
  await page.close();
}

// After one visit the service worker keeps the game: with the network off, a reload reaches the
// start menu and level 1 is played through.
async function offlineAfterOneVisit(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    const player = new Player(page, outputFolder);
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    check(await page.evaluate(() => navigator.serviceWorker.controller !== null),
          'offline, the page comes from its service worker');
    await player.step('offline-start-menu', 'the start menu, offline');
    await player.tap(places.wordPuzzleButton);
    await player.waitForScene('CS_WordPuzzle');
    await player.tap(places.firstCategoryRow);
    await pause(800);
    for (const word of levelOneWords) {
      await player.drag(word);
      await pause(600);
    }
    let stored = '';
    for (let attempt = 0; attempt < 100 && !stored.includes(levelOneDone); ++attempt) {
      await pause(100);
      stored = await storedFile(page, '/data/save.dat');
    }
    check(stored.includes(levelOneDone), 'offline, level 1 is played through and kept');
    await player.step('offline-level-2', 'the next level, offline');
  } finally {
    await context.close();
  }
}

// The game's code blocked: the loading screen says so within seconds and offers a retry, which
// loads the game once the code comes through again.
async function failedDownloadOffersARetry(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    const player = new Player(page, outputFolder);
    let blocked = true;
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (blocked && request.url().endsWith('/cnyplay.wasm')) request.abort();
      else request.continue();
    });
    await page.goto(url, {waitUntil: 'load'});
    const began = Date.now();
    await player.waitFor(() => !document.getElementById('retry').hidden, 'the retry button');
    const seconds = (Date.now() - began) / 1000;
    check(seconds < 5, `a failed download shows a retry within seconds (${seconds.toFixed(1)} s)`);
    const message = await page.evaluate(() => document.getElementById('failure').textContent);
    check(/could not be downloaded|未能下載/.test(message), `the failure is explained ("${message}")`);
    await player.screenshot('loading-failed');
    blocked = false;
    await page.tap('#retry');
    await player.waitFor(() => window.Module && Module.framesDrawn > 0, 'the game after the retry');
    await player.waitForScene('CS_StartMenu');
    check(await page.evaluate(() => document.getElementById('loading').hidden),
          'the retry loads the game once the code comes through');
  } finally {
    await context.close();
  }
}

// A new version on the server: fetched in the background, offered in the game's language while
// the game runs on, swapped in only by the player's reload, the saved progress untouched.
async function newVersionIsOffered(browser) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'cnyplay-page-'));
  fs.cpSync(pageFolder, copy, {recursive: true});
  const {server, url} = await serve(copy);
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    const player = new Player(page, outputFolder);
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await storeHighScores(page, {CS_Game1HighScore: 1234});
    const prefs = await storedFile(page, '/data/prefs.json');

    // The next build: its service worker differs, as every build's list of hashes does.
    for (const name of ['sw.js', 'sw.js.gz', 'sw.js.br']) fs.rmSync(path.join(copy, name), {force: true});
    fs.writeFileSync(path.join(copy, 'sw.js'),
                     fs.readFileSync(path.join(pageFolder, 'sw.js'), 'utf8') + '\n// the next version\n');
    // The browser checks for a new version by itself after a navigation. An update asked for while
    // that check is still under way joins it and ends with it, having read the old sw.js; asked
    // again once a check is over, it reads the new one.
    const found = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const seen = () => registration.installing !== null || registration.waiting !== null;
      for (let ask = 0; ask < 5 && !seen(); ++ask) {
        await registration.update();
        if (!seen()) await new Promise((resolve) => setTimeout(resolve, 500));
      }
      return seen();
    });
    if (!found) throw new Error('the browser found no next version on the server after five checks');
    await player.waitFor(() => !document.getElementById('update').hidden, 'the offer of the new version')
        .catch(async (error) => {
          // What the browser had made of the update, for the log of a run that missed it.
          const state = await page.evaluate(async () => {
            const found = await navigator.serviceWorker.getRegistration();
            const of = (worker) => (worker ? worker.state : 'none');
            return `installing ${of(found.installing)}, waiting ${of(found.waiting)}, ` +
                   `active ${of(found.active)}, controlled ${navigator.serviceWorker.controller !== null}`;
          });
          throw new Error(`${error.message} (${state})`);
        });
    const offer = await page.evaluate(() => document.getElementById('update').textContent.trim());
    const language = await page.evaluate(() => Module.cnyStatus.language);
    check(language === 'en' ? /new version is ready/.test(offer) : /新版本/.test(offer),
          `the new version is offered in the game's language (${language}: "${offer}")`);
    const framesBefore = await page.evaluate(() => Module.framesDrawn);
    await pause(500);
    check(await page.evaluate((before) => Module.framesDrawn > before && navigator.serviceWorker.controller &&
                                             !document.getElementById('update').hidden, framesBefore),
          'the game runs on under its old version until the player reloads');
    await player.screenshot('new-version-offered');
    const reloaded = page.waitForNavigation({waitUntil: 'load'});
    await page.tap('#updateButton');
    await reloaded;
    await player.waitForScene('CS_StartMenu');
    const registration = await page.evaluate(async () => {
      const found = await navigator.serviceWorker.getRegistration();
      return {waiting: found.waiting !== null, active: found.active.state};
    });
    check(!registration.waiting && registration.active === 'activated', 'the reload swapped the new version in');
    check((await storedFile(page, '/data/prefs.json')) === prefs, 'the new version keeps the saved progress');
  } finally {
    await context.close();
    server.kill();
    fs.rmSync(copy, {recursive: true, force: true});
  }
}

// The start menu's question before leaving, its buttons (in the game's view, as places are).
const leavePrompt = {stay: [170, 423], leave: [370, 423]};

// The browser's Back is the game's back key: from a board to the list, on the start menu the
// game's own question; Escape there does the same, the page never stops drawing, and only the
// question's Leave goes back past the page.
async function backIsTheGamesBackKey(browser, url) {
  const page = await phonePage(browser);
  const player = new Player(page, outputFolder);
  await page.goto('about:blank');
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  const menu = await player.screenshot('back-start-menu');
  await player.tap(places.wordPuzzleButton);
  await player.waitForScene('CS_WordPuzzle');
  const list = await player.screenshot('back-category-list');
  await player.tap(places.firstCategoryRow);
  await pause(800);
  const board = await player.screenshot('back-board');
  const back = async () => {
    await page.evaluate(() => history.back());
    await pause(900);
  };
  const alike = async (shot, other) => (await pictureStats(page, shot, other)).changed < 0.02;

  await back();
  const afterBack = await player.screenshot('back-from-board');
  check(await alike(afterBack, list) && !(await alike(afterBack, board)) && page.url() === url,
        'Back from a board returns to the category list, on the page');
  await back();
  await player.waitForScene('CS_StartMenu');
  check(true, 'Back from the category list returns to the start menu');
  await back();
  const prompt = await player.step('back-leave-prompt', 'the question before leaving', menu);
  check(page.url() === url && (await page.evaluate(() => Module.cnyStatus.scene)) === 'CS_StartMenu',
        'Back on the start menu asks before leaving, and stays');
  await player.tap(leavePrompt.stay);
  await pause(600);
  check(await alike(await player.screenshot('back-stayed'), menu), 'Stay closes the question');

  await page.keyboard.press('Escape');
  await pause(600);
  const escaped = await player.screenshot('escape-leave-prompt');
  const frames = await page.evaluate(() => Module.framesDrawn);
  await pause(500);
  check(await alike(escaped, prompt) && (await page.evaluate((before) => Module.framesDrawn > before, frames)),
        'Escape on the start menu asks the same, and the page goes on drawing');
  await player.tap(leavePrompt.leave);
  await page.waitForFunction(() => location.href === 'about:blank', {timeout: 5000}).catch(() => {});
  check(page.url() === 'about:blank', `Leave goes back past the game (${page.url()})`);
  await page.close();
}

// The settings' full-screen switch fills the screen from its tap, and a second tap leaves it.
async function fullScreenFromTheSettings(browser, url) {
  const page = await phonePage(browser);
  const player = new Player(page, outputFolder);
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  await player.tap(places.settingsButton);
  await player.waitForScene('CS_Settings');
  await player.tap(places.fullscreenSwitch);
  await player.waitFor(() => document.fullscreenElement !== null, 'the page full screen');
  check(true, 'the settings switch fills the screen');
  await player.step('fullscreen-settings', 'the settings, full screen');
  await player.tap(places.fullscreenSwitch);
  await player.waitFor(() => document.fullscreenElement === null, 'the page out of full screen');
  check(true, 'a second tap leaves full screen');
  await page.close();
}

// Before any page script: the browser's vibration call kept in a list instead of buzzing.
function recordVibrations() {
  window.cnyVibrations = [];
  navigator.vibrate = (pattern) => {
    window.cnyVibrations.push(Array.from([].concat(pattern)));
    return true;
  };
}

// A found word and a chain that spells nothing buzz the phone, each with its own pattern; turned
// off in the settings, a found word no longer does, and the choice outlives a reload.
async function foundWordsBuzzUntilTurnedOff(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await phonePage(context);
    await page.evaluateOnNewDocument(recordVibrations);
    const player = new Player(page, outputFolder);
    const vibrations = () => page.evaluate(() => window.cnyVibrations);
    const openLevelOne = async () => {
      await player.waitForScene('CS_StartMenu');
      await player.tap(places.wordPuzzleButton);
      await player.waitForScene('CS_WordPuzzle');
      await player.tap(places.firstCategoryRow);
      await pause(800);
    };
    await player.load(url);
    await openLevelOne();
    await player.drag(levelOneWords[0]);
    await pause(300);
    check(JSON.stringify(await vibrations()) === '[[30]]',
          `a found word gives one short buzz (${JSON.stringify(await vibrations())})`);
    await player.drag([levelOneWords[1][0], levelOneWords[0][0]]);  // 發 down to 恭: no word
    await pause(300);
    check(JSON.stringify(await vibrations()) === '[[30],[40,60,40]]',
          `a chain that spells nothing gives two knocks (${JSON.stringify(await vibrations())})`);

    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    await player.tap(places.settingsButton);
    await player.waitForScene('CS_Settings');
    const on = await player.step('settings-vibration-on', 'the settings with the vibration switch');
    await player.tap(places.vibrationSwitch);
    const off = await player.screenshot('settings-vibration-off');
    const flipped = await pictureStats(page, off, on);
    check(flipped.changed > 0.005,
          `the vibration switch turns off on screen (${(flipped.changed * 100).toFixed(1)}% of it changed)`);
    await player.load(url);
    await openLevelOne();
    await player.drag(levelOneWords[1]);
    await pause(300);
    check(JSON.stringify(await vibrations()) === '[]', 'switched off, a found word does not buzz, after a reload too');
  } finally {
    await context.close();
  }
}

// Other phone screens: a small one upright plays as usual; one held sideways shows the card
// that asks to turn it, in the game's language, over the game.
async function otherScreens(browser, url) {
  const small = await phonePage(browser, {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true,
                                          hasTouch: true});
  const player = new Player(small, outputFolder);
  await player.load(url);
  await player.waitForScene('CS_StartMenu');
  await player.step('small-phone-360x640', 'the start menu on a 360 x 640 phone');
  check(await small.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'),
        'an upright phone shows no card');
  await small.close();

  const sideways = await phonePage(browser, {width: 844, height: 390, deviceScaleFactor: 2, isMobile: true,
                                             hasTouch: true, isLandscape: true});
  const turned = new Player(sideways, outputFolder);
  await turned.load(url);
  await turned.waitForScene('CS_StartMenu');
  const card = await sideways.evaluate(() => ({
    shown: getComputedStyle(document.getElementById('turn')).display !== 'none',
    text: document.getElementById('turnTitle').textContent,
    language: Module.cnyStatus.language,
  }));
  check(card.shown && (card.language === 'en' ? /Turn your phone/.test(card.text) : /轉直/.test(card.text)),
        `a phone held sideways asks to be turned, in the game's language (${card.language}: "${card.text}")`);
  await turned.screenshot('landscape-turn-card');
  await sideways.close();
}

async function main() {
  if (!pageFolder || !outputFolder) throw new Error('Usage: node phone_app_test.js PAGE_FOLDER OUTPUT_FOLDER');
  fs.mkdirSync(outputFolder, {recursive: true});
  const {server, url} = await serve(pageFolder);
  const browser = await launchBrowser();
  try {
    await backIsTheGamesBackKey(browser, url);
    await fullScreenFromTheSettings(browser, url);
    await foundWordsBuzzUntilTurnedOff(browser, url);
    await otherScreens(browser, url);
    await installableWithItsIcons(browser, url);
    await failedDownloadOffersARetry(browser, url);
    await offlineAfterOneVisit(browser, url);
    // Asked again after each check, the browser still now and then reports no next version (once
    // in the last several runs here; the registration then holds only the active version): the
    // case gets up to three fresh browser contexts, each failure logged with that state.
    for (let attempt = 1; ; ++attempt) {
      try {
        await newVersionIsOffered(browser);
        break;
      } catch (error) {
        if (attempt === 3) throw error;
        console.log(`the next version was not offered (${error.message}); trying again`);
      }
    }
    // Killing the whole browser is harsher than a phone ending a page (no pagehide at all), and
    // at 0 ms the browser's own store still loses that race now and then on a loaded machine: that
    // case gets up to three browsers. A save path that loses the word loses it every time.
    for (const delay of [0, 50]) {
      let kept = false;
      for (let attempt = 1; attempt <= (delay === 0 ? 3 : 1) && !kept; ++attempt) {
        kept = await killedRightAfterAWord(url, delay);
      }
      check(kept, `a word found ${delay} ms before the browser was killed is kept in IndexedDB`);
    }
    await hiddenPageFallsSilentAndPausesTheQuiz(browser, url);
    await idleScreensPaintNextToNothing(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
  reportChecks();
}

main().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
