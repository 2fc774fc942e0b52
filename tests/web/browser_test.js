// The browser build played as a player on a phone would: in headless chromium with touch
// emulation, from the start menu into the word puzzle, level 1 spelled by touch drags, the page
// reloaded with the progress still there, the day's board opened from the daily button, then quiz
// questions answered and a setting switched on the settings screen. Every step leaves a screenshot in the output folder, each checked for real
// content and for having changed.
//
// Usage: node browser_test.js PAGE_FOLDER OUTPUT_FOLDER
//   CNY_CHROMIUM names the browser (default: chromium on PATH); needs puppeteer-core on NODE_PATH.
'use strict';
const fs = require('fs');
const path = require('path');
const {places, levelOneWords, levelOneDone, serve, launchBrowser, phonePage, storedFile, storeHighScores, pause,
       Player, check, reportChecks} = require('./page_harness');

const [pageFolder, outputFolder] = process.argv.slice(2);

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
  const {server, url} = await serve(pageFolder);
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    const player = new Player(page, outputFolder);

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

    // The day's board, opened by touch from the start menu's daily button: made in the page (one
    // attempt a frame) and shown on the word puzzle's screens.
    await player.load(url);
    await player.waitForScene('CS_StartMenu');
    const menuShot = await player.step('start-menu-daily', 'the start menu with the day\'s date');
    await player.tap(places.dailyButton);
    await player.waitForScene('CS_Daily');
    await pause(1500);
    await player.step('daily-board', 'the day\'s board', menuShot);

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
      await player.load(`${url}&questions=${encodeURIComponent(address)}`);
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
  reportChecks();
}

main().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
