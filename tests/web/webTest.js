// The browser test of the web build: serves build-web/ on 127.0.0.1 and plays it in headless
// Chromium as a landscape phone with touch. From a first launch through the main menu into
// level 1 and through it by taps and drags, then a reload that must offer "continue" (the saved
// files lived through it in the browser's storage); the pictures the scenarios take (the main
// menu, level 1) are held against the native game's at the same size; held upright, the page
// must ask to turn the phone, and the browser's Back must leave it where it is; and served
// without the isolation headers, the page must say in words what is missing. Each step prints its name; a failure names the step and why,
// and the run exits 1.
//
//   node tests/web/webTest.js [--web build-web] [--native build/wyldmere] [--out build/web-test]
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { GamePage, StepFailure, kPhone, kRepository, launchBrowser, sleep, startServer } from './lib/browser.js';
import { meanChannelDifference } from './lib/pictures.js';
import { findObject, playInBrowser, readScenario, runNative } from './lib/scenario.js';
import { PNG } from 'pngjs';

// The phone's screen in device pixels, which the native game draws at the same size.
const kScreen = `${kPhone.width * kPhone.deviceScaleFactor}x${kPhone.height * kPhone.deviceScaleFactor}`;
const kNativeOptions = ['--window', kScreen];
// Two renderers of one frame: edges and filtering differ a little, a wrong picture by far more.
const kMostMeanDifference = 4;

const { values: options } = parseArgs({
  options: {
    web: { type: 'string', default: path.join(kRepository, 'build-web') },
    native: { type: 'string', default: path.join(kRepository, 'build', 'wyldmere') },
    out: { type: 'string', default: path.join(kRepository, 'build', 'web-test') },
  },
});

const cleanups = [];
let failed = false;

// Runs one named step; work(say) may say what it measured, printed under the step's line.
async function step(name, work) {
  const started = Date.now();
  const said = [];
  process.stdout.write(`web: ${name} ... `);
  try {
    const result = await work((line) => said.push(line));
    console.log(`ok (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    for (const line of said) console.log(`  ${line}`);
    return result;
  } catch (error) {
    console.log('FAILED');
    for (const line of said) console.log(`  ${line}`);
    console.error(`web: step "${name}" failed: ${error instanceof StepFailure ? error.message : error.stack}`);
    failed = true;
    throw error;
  }
}

async function main() {
  fs.rmSync(options.out, { recursive: true, force: true });
  fs.mkdirSync(options.out, { recursive: true });
  for (const [what, where] of [['web build', path.join(options.web, 'index.html')], ['native game', options.native]]) {
    if (!fs.existsSync(where)) throw new StepFailure(`no ${what} at ${where}`);
  }

  const level1 = readScenario(path.join(import.meta.dirname, 'scenarios', 'level1.txt'));
  const again = readScenario(path.join(import.meta.dirname, 'scenarios', 'continue.txt'));
  const native = path.join(options.out, 'native');
  const documents = path.join(native, 'documents');
  const [level1Dumps, againDumps] = await step('the native game plays the same touches', () => {
    fs.mkdirSync(documents, { recursive: true });
    const run = { binary: options.native, options: kNativeOptions, documents };
    return [runNative(level1, { ...run, folder: path.join(native, 'level1') }), runNative(again, { ...run, folder: path.join(native, 'continue') })];
  });

  const server = await step('serve build-web/ with the isolation headers and the files\' types', async () => {
    const started = await startServer(options.web);
    cleanups.push(started.stop);
    await checkServed(started.url, options.web);
    return started;
  });
  const chromium = await step('start Chromium', () => launchBrowser());
  cleanups.push(chromium.close);

  const game = await step('open the page as a landscape phone', () => GamePage.open(chromium.browser, server.url));
  cleanups.push(() => saveFailure(game, 'page'));
  await step('the game starts and presents its first frame', () => game.waitRunning());

  const shots = {};
  const keepShot = async (name, nativeDump) => {
    shots[name] = { picture: await game.screenshot(), dump: await game.dump(), nativeDump };
  };
  await step('from the main menu into level 1 and through it by touch', () => playInBrowser(level1, level1Dumps, game, keepShot));

  await step('the screens look as in the native game', (say) => {
    for (const [name, shot] of Object.entries(shots)) {
      const reference = fs.readFileSync(path.join(native, 'level1', name));
      fs.writeFileSync(path.join(options.out, `web-${name}`), shot.picture);
      const { rectangles, names } = leftOnWeb(shot, PNG.sync.read(reference), game);
      const difference = meanChannelDifference(shot.picture, reference, rectangles);
      const without = names.length ? ` (without ${names.join(', ')}: shown natively, not on the page)` : '';
      say(`${name}: mean channel difference from the native picture ${difference.toFixed(2)} of 255${without}`);
      if (difference > kMostMeanDifference) {
        throw new StepFailure(`the page's ${name} differs from the native one by ${difference.toFixed(2)} of 255 on average (at most ${kMostMeanDifference}; see ${options.out}/web-${name})`);
      }
    }
  });

  await step('reload: the saved game offers "continue"', async () => {
    await sleep(1000);
    await game.page.reload({ waitUntil: 'load' });
    await game.waitRunning();
    await playInBrowser(again, againDumps, game, keepShot);
  });

  await step('held upright, the page asks to turn the phone; the browser\'s Back keeps the page', async () => {
    await turnAndBack(game);
  });

  await step('served without the isolation headers, the page says what is missing', async () => {
    const bare = await startServer(options.web, { isolation: false });
    cleanups.push(bare.stop);
    const page = await GamePage.open(chromium.browser, bare.url);
    cleanups.push(() => saveFailure(page, 'bare-page'));
    await saysWhatIsMissing(page);
  });
}

// The objects that the native game shows and the page's game does not at that moment (the
// exit button, since a page has nothing to end; something that blinks), as rectangles of the
// picture's pixels, so that the rest of the picture is compared.
function leftOnWeb(shot, picture, { contentWidth, contentHeight }) {
  const scale = Math.min(picture.width / contentWidth, picture.height / contentHeight);
  const [left, top] = [(picture.width - contentWidth * scale) / 2, (picture.height - contentHeight * scale) / 2];
  const gone = shot.nativeDump.objects.filter((object) => object.visible && !findObject(shot.dump, object.name)?.visible);
  return {
    names: [...new Set(gone.map((object) => object.name))],
    rectangles: gone.map((o) => ({ x: left + (o.x - o.width / 2) * scale, y: top + (o.y - o.height / 2) * scale, width: o.width * scale, height: o.height * scale })),
  };
}

// What a browser must be sent for the game's threads and for streaming its wasm.
const kTypes = { '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream', '.html': 'text/html' };
const kIsolation = { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' };

async function checkServed(url, folder) {
  const names = fs.readdirSync(folder).filter((name) => path.extname(name) in kTypes);
  for (const name of names) {
    const answer = await fetch(new URL(name, url));
    await answer.arrayBuffer();
    const type = answer.headers.get('content-type') ?? '';
    if (!type.startsWith(kTypes[path.extname(name)])) throw new StepFailure(`${name} is served as "${type}", not ${kTypes[path.extname(name)]}`);
    for (const [header, value] of Object.entries(kIsolation)) {
      if (answer.headers.get(header) !== value) throw new StepFailure(`${name} is served with ${header}: ${answer.headers.get(header)}, not ${value}`);
    }
  }
}

// The page's words on bad hosting: shown, and naming both headers the host must send.
const kMissingHeaders = ['Cross-Origin-Opener-Policy', 'Cross-Origin-Embedder-Policy'];

async function saysWhatIsMissing(page) {
  const until = Date.now() + 20000;
  let text = '';
  while (Date.now() < until) {
    text = await page.page.evaluate(() => {
      const message = document.getElementById('message');
      if (!message) return '';
      const style = getComputedStyle(message);
      const shown = style.display !== 'none' && style.visibility !== 'hidden' && message.getClientRects().length > 0;
      return shown ? message.innerText.trim() : '';
    });
    if (kMissingHeaders.every((header) => text.includes(header))) return;
    await sleep(200);
  }
  const status = (await page.hooks())?.status;
  throw new StepFailure(`no shown message naming ${kMissingHeaders.join(' and ')} (status ${status}; the message says "${text}"; the page says "${await page.shownText()}")`);
}

// In portrait the page covers the game with the string table's request to turn the device, and
// takes it away in landscape again; Back is the game's back key, never a way off the page.
async function turnAndBack(game) {
  const request = () => game.page.evaluate(() => {
    const turn = document.getElementById('turn');
    const shown = turn && getComputedStyle(turn).display !== 'none' && turn.getClientRects().length > 0;
    const words = JSON.parse(window.Module.FS.readFile('/content/translations/english.txt', { encoding: 'utf8' })).turnDevice;
    return { shown, text: turn?.innerText.trim() ?? '', words };
  });
  await game.page.setViewport({ ...kPhone, width: kPhone.height, height: kPhone.width, isLandscape: false });
  await sleep(500);
  const upright = await request();
  if (!upright.words) throw new StepFailure('the string tables have no turnDevice');
  if (!upright.shown || upright.text !== upright.words) {
    throw new StepFailure(`held upright, the page shows ${upright.shown ? `"${upright.text}"` : 'no request to turn'}, not "${upright.words}"`);
  }
  await game.page.setViewport(kPhone);
  await sleep(500);
  if ((await request()).shown) throw new StepFailure('turned back to landscape, the page still asks to turn');

  const address = game.page.url();
  await game.page.evaluate(() => { window.wyldmereSamePage = true; });
  await game.page.evaluate(() => history.back());
  await sleep(1000);
  const stayed = await game.page.evaluate(() => window.wyldmereSamePage === true && window.wyldmere.status === 'running');
  if (!stayed || game.page.url() !== address) throw new StepFailure(`after Back the page is ${game.page.url()}, ${stayed ? 'running' : 'not the game that ran'}`);
}

// Keeps what the page showed and logged, for a failed run.
async function saveFailure(page, name) {
  if (!failed) return;
  try {
    fs.writeFileSync(path.join(options.out, `${name}-at-failure.png`), await page.screenshot());
    fs.writeFileSync(path.join(options.out, `${name}-console.txt`), page.console.join('\n') + '\n');
    console.error(`web: the page at the failure and its console are in ${options.out}/${name}-*`);
  } catch {
    // the page is gone with the browser
  }
}

async function cleanUp() {
  for (const cleanup of cleanups.reverse()) await cleanup().catch(() => {});
}

main()
  .then(cleanUp, async (error) => {
    if (!failed) console.error(`web: ${error instanceof StepFailure ? error.message : error.stack}`);
    failed = true;
    await cleanUp();
  })
  .finally(() => process.exit(failed ? 1 : 0));
