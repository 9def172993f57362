// The web build's figures, measured in headless Chromium (software GL) as a landscape phone:
// the download sizes of build-web/ raw and gzipped (the script, the wasm, the content), the
// time from the page's load to the game's first frame, and the frames a second of the two
// heaviest scenes, the ending's screens.storyHell and the snowy flight screens.snowyFlying,
// each reached by "continue" from a saved game, as the native scenarios reach them.
//
//   node tests/web/figures.js [--web build-web] [--native build/wyldmere] [--out build/web-figures]
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import zlib from 'node:zlib';
import { GamePage, StepFailure, kPhone, kRepository, launchBrowser, sleep, startServer } from './lib/browser.js';
import { playInBrowser, readScenario, runNative } from './lib/scenario.js';

const kScreen = `${kPhone.width * kPhone.deviceScaleFactor}x${kPhone.height * kPhone.deviceScaleFactor}`;
const kLoads = 5;             // page loads for the median time to the first frame
const kSampleMs = 8000;       // how long each scene's frames are counted in a visit
const kVisits = 3;            // visits of each scene on each screen, for the median

const { values: options } = parseArgs({
  options: {
    web: { type: 'string', default: path.join(kRepository, 'build-web') },
    native: { type: 'string', default: path.join(kRepository, 'build', 'wyldmere') },
    out: { type: 'string', default: path.join(kRepository, 'build', 'web-figures') },
  },
});

// The phone's screen at its own pixel ratio, and at one pixel per CSS pixel, where software GL
// fills a ninth of the pixels.
const kScreens = [kPhone, { ...kPhone, deviceScaleFactor: 1 }];
const pixels = (viewport) => `${viewport.width * viewport.deviceScaleFactor}x${viewport.height * viewport.deviceScaleFactor}`;

// The scenes measured: the saved progress that "continue" starts them from.
const kScenes = [
  { scene: 'screens.storyHell', scenario: 'ending.txt', documents: 'ending.documents' },
  { scene: 'screens.snowyFlying', scenario: 'snowyFlying.txt', documents: 'snowyCutscenes.documents' },
];

const megabytes = (bytes) => (bytes >= 1e6 ? `${(bytes / 1e6).toFixed(2)} MB` : `${(bytes / 1e3).toFixed(1)} kB`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// What a browser downloads to play, each file and by kind, raw and as a host's gzip (level 6)
// sends it: the files that a page load asked for until all the content was in.
function downloadSizes(addresses) {
  const kinds = new Map();
  for (const address of addresses) {
    const name = decodeURIComponent(new URL(address).pathname).replace(/^\//, '') || 'index.html';
    const bytes = fs.readFileSync(path.join(options.web, name));
    const gzipped = zlib.gzipSync(bytes, { level: 6 }).length;
    console.log(`  ${name}: ${megabytes(bytes.length)} raw, ${megabytes(gzipped)} gzipped`);
    const kind = name.endsWith('.wasm') ? 'wasm' : name.endsWith('.js') ? 'script' : name.endsWith('.html') ? 'page' : 'content';
    const sum = kinds.get(kind) ?? { raw: 0, gzipped: 0 };
    sum.raw += bytes.length;
    sum.gzipped += gzipped;
    kinds.set(kind, sum);
  }
  let raw = 0;
  let gzipped = 0;
  for (const kind of ['page', 'script', 'wasm', 'content']) {
    const sum = kinds.get(kind);
    if (!sum) continue;
    raw += sum.raw;
    gzipped += sum.gzipped;
    console.log(`download ${kind}: ${megabytes(sum.raw)} raw, ${megabytes(sum.gzipped)} gzipped`);
  }
  console.log(`download in all: ${megabytes(raw)} raw, ${megabytes(gzipped)} gzipped`);
}

// Milliseconds from the start of the page's load to the game's first presented frame, on a
// fresh page each time (the server forbids caching), with the bytes downloaded until then, and
// to the moment the content that streams in behind the first frame is all in. Returns the
// addresses a load downloaded.
async function timeToFirstFrame(browser, url) {
  const first = [];
  const complete = [];
  let bytes = 0;
  let addresses = [];
  for (let i = 0; i < kLoads; ++i) {
    const context = await browser.createBrowserContext();
    const game = await GamePage.open(context, url);
    first.push((await game.waitRunning()).firstFrameMs);
    bytes = game.downloaded;
    await game.waitContent();
    complete.push(await game.page.evaluate(() => performance.now()));
    addresses = game.downloads;
    await context.close();
  }
  const list = (values) => `median of ${kLoads}; ${values.map(Math.round).join(', ')}`;
  console.log(`page load to first frame: ${Math.round(median(first))} ms (${list(first)}), after ${megabytes(bytes)} downloaded`);
  console.log(`page load to all content in: ${Math.round(median(complete))} ms (${list(complete)})`);
  return addresses;
}

// Frames a second of the game while it shows scene, its fade in over, counted over kSampleMs.
async function framesPerSecond(game, scene) {
  await game.catchUp({ scene, changing: false });
  const count = async () => [(await game.hooks()).frames, await game.page.evaluate(() => performance.now())];
  const [frames0, time0] = await count();
  await sleep(kSampleMs);
  const [frames1, time1] = await count();
  const current = (await game.hooks()).scene;
  if (current !== scene) throw new StepFailure(`the game left ${scene} for ${current} while its frames were counted`);
  return ((frames1 - frames0) * 1000) / (time1 - time0);
}

// Opens the page with the saved files of documents, plays scenario to its scene and counts its
// frames, on each screen of kScreens.
async function sceneFigure(browser, url, { scene, scenario, documents }) {
  const commands = readScenario(path.join(import.meta.dirname, 'scenarios', scenario));
  const folder = path.join(options.out, scene);
  const saved = path.join(folder, 'documents');
  fs.cpSync(path.join(kRepository, 'tests', 'scenarios', documents), saved, { recursive: true });
  const seed = Object.fromEntries(fs.readdirSync(saved).map((name) => [name, fs.readFileSync(path.join(saved, name), 'utf8')]));
  const dumps = runNative(commands, { binary: options.native, options: ['--window', kScreen], documents: saved, folder });

  for (const viewport of kScreens) {
    const rates = [];
    for (let visit = 0; visit < kVisits; ++visit) {
      const context = await browser.createBrowserContext();
      try {
        const game = await GamePage.open(context, url, { viewport });
        await game.waitRunning();
        await game.writeDocuments(seed);
        await game.page.reload({ waitUntil: 'load' });
        await game.waitRunning();
        await playInBrowser(commands, dumps, game);
        rates.push(await framesPerSecond(game, scene));
      } finally {
        await context.close();
      }
    }
    const list = rates.map((rate) => rate.toFixed(1)).join(', ');
    console.log(`frames a second in ${scene}: ${median(rates).toFixed(1)} at ${pixels(viewport)} pixels (median of ${kVisits} visits of ${kSampleMs / 1000} s: ${list}; goal 60)`);
  }
}

async function main() {
  for (const [what, where] of [['web build', path.join(options.web, 'index.html')], ['native game', options.native]]) {
    if (!fs.existsSync(where)) throw new StepFailure(`no ${what} at ${where}`);
  }
  fs.rmSync(options.out, { recursive: true, force: true });
  fs.mkdirSync(options.out, { recursive: true });
  const server = await startServer(options.web);
  const chromium = await launchBrowser();
  try {
    const gl = await chromium.browser.newPage().then(async (page) => {
      const renderer = await page.evaluate(() => {
        const gl = document.createElement('canvas').getContext('webgl2');
        const info = gl?.getExtension('WEBGL_debug_renderer_info');
        return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'no WebGL 2';
      });
      await page.close();
      return renderer;
    });
    console.log(`browser: ${await chromium.browser.version()} headless, ${kPhone.width}x${kPhone.height} at ${kPhone.deviceScaleFactor}x (${kScreen} pixels), ${gl}`);
    downloadSizes(await timeToFirstFrame(chromium.browser, server.url));
    for (const scene of kScenes) await sceneFigure(chromium.browser, server.url, scene);
  } finally {
    await chromium.close();
    await server.stop();
  }
}

main().catch((error) => {
  console.error(`web figures: ${error instanceof StepFailure ? error.message : error.stack}`);
  process.exit(1);
});
