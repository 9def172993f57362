// The browser side of the web tests and figures: serves a build-web/ folder through
// scripts/serve-web.py on 127.0.0.1, starts Debian's Chromium headless through puppeteer-core
// (the chromium found on PATH, never a downloaded one) and opens the game in a landscape
// phone's viewport with touch, where content coordinates become page coordinates by the
// game's letterbox rule.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const kRepository = path.resolve(import.meta.dirname, '..', '..', '..');

// A phone held in landscape: 844x390 CSS pixels at three device pixels each.
export const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

// Chromium's own calls home find a closed network here and would only slow every start.
const kChromiumFlags = [
  '--headless',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  // With no GPU, WebGL runs on SwiftShader; Chromium asks that this be said outright rather
  // than fallen back to. The page is our own, on 127.0.0.1.
  '--enable-unsafe-swiftshader',
];

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A failure of the named step; the runner prints its name with the reason.
export class StepFailure extends Error {}

export function findChromium() {
  if (process.env.WYLDMERE_CHROMIUM) return process.env.WYLDMERE_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  throw new StepFailure('no chromium on PATH (set WYLDMERE_CHROMIUM to its path)');
}

// Serves folder on a free port of 127.0.0.1; resolves to { url, stop }.
export function startServer(folder, { isolation = true } = {}) {
  const args = [path.join(kRepository, 'scripts', 'serve-web.py'), '--port', '0', '--quiet'];
  if (!isolation) args.push('--no-isolation');
  args.push(folder);
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      server.kill();
      reject(new StepFailure(`serve-web.py did not start: ${said}`));
    }, 10000);
    const listen = (chunk) => {
      said += chunk;
      const address = said.match(/at (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (!address) return;
      clearTimeout(timer);
      server.stdout.off('data', listen);
      resolve({
        url: address[1],
        stop: () => new Promise((done) => {
          if (server.exitCode !== null) return done();
          server.once('exit', done);
          server.kill();
        }),
      });
    };
    server.stdout.setEncoding('utf8').on('data', listen);
    server.stderr.setEncoding('utf8').on('data', (chunk) => { said += chunk; });
    server.once('exit', (code) => {
      clearTimeout(timer);
      reject(new StepFailure(`serve-web.py exited with ${code}: ${said.trim()}`));
    });
  });
}

// A fresh Chromium with an empty profile of its own, removed again by close().
export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wyldmere-chromium-'));
  const args = [...kChromiumFlags];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The rectangle over the whole screen with which the game holds touches back while items fly
// to the inventory: a touch that lands on it is lost.
const kTouchBlocker = 'touchBlocker';

// A bare expectation of a scene, without objects, holds none back.
function holdsTouchesBack(dump) {
  return (dump.objects ?? []).some((object) => object.name === kTouchBlocker && object.visible);
}

// The game's page in a phone viewport: its console kept, touches in content coordinates.
export class GamePage {
  constructor(page, { contentWidth = 1280, contentHeight = 800 } = {}) {
    this.page = page;
    this.contentWidth = contentWidth;
    this.contentHeight = contentHeight;
    this.console = [];
    page.on('console', (message) => this.console.push(message.text()));
    page.on('pageerror', (error) => this.console.push(`page error: ${error.message}`));
    this.m_downloaded = new Map();
    this.m_contentComplete = false;
    page.on('framenavigated', (frame) => {
      if (frame === page.mainFrame()) this.m_contentComplete = false;
    });
    page.on('response', (answer) => {
      if (answer.status() >= 400) this.console.push(`${answer.status()} for ${answer.url()}`);
      else this.m_downloaded.set(answer.url(), Number(answer.headers()['content-length'] ?? 0));
    });
  }

  // Opens url in a new page of browser (or of a browser context).
  static async open(browser, url, options = {}) {
    const page = await browser.newPage();
    await page.setViewport(options.viewport ?? kPhone);
    const game = new GamePage(page, options);
    await page.goto(url, { waitUntil: 'load' });
    return game;
  }

  // Bytes of the files the page has downloaded so far, each file once (its workers load the
  // script again), as the server declared them.
  get downloaded() {
    return [...this.m_downloaded.values()].reduce((sum, bytes) => sum + bytes, 0);
  }

  // The addresses of the files the page has downloaded so far.
  get downloads() {
    return [...this.m_downloaded.keys()];
  }

  // Where a content point is on the page: the canvas's box letterboxed like the game's window.
  async toPage(point) {
    const box = await this.page.$eval('canvas', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
    const scale = Math.min(box.width / this.contentWidth, box.height / this.contentHeight);
    return {
      x: box.x + (box.width - this.contentWidth * scale) / 2 + point.x * scale,
      y: box.y + (box.height - this.contentHeight * scale) / 2 + point.y * scale,
    };
  }

  // Waits until the content that streams in after the first frame is all there: until then
  // the page keeps touches from the game, which would find pictures missing.
  async waitContent(timeoutMs = 60000) {
    const until = Date.now() + timeoutMs;
    while (!this.m_contentComplete) {
      this.m_contentComplete = await this.page.evaluate(() => window.wyldmere?.contentComplete === true);
      if (this.m_contentComplete) return;
      if (Date.now() > until) throw new StepFailure(`the content was not all in after ${timeoutMs / 1000} s`);
      await sleep(50);
    }
  }

  // A finger down and up again two frames later, as a person's quick tap.
  async tap(point) {
    await this.waitContent();
    const at = await this.toPage(point);
    await this.page.touchscreen.touchStart(at.x, at.y);
    await sleep(34);
    await this.page.touchscreen.touchEnd();
  }

  // Down on from, ten moves a frame apart, up on to: the scenario driver's drag.
  async drag(from, to, steps = 10) {
    await this.waitContent();
    const start = await this.toPage(from);
    const end = await this.toPage(to);
    await this.page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= steps; ++i) {
      await sleep(17);
      const t = i / steps;
      await this.page.touchscreen.touchMove(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
    }
    await sleep(17);
    await this.page.touchscreen.touchEnd();
  }

  // Two fingers around centre, from distance from to distance to apart along the width, ten
  // moves a frame apart: the scenario driver's pinch.
  async pinch(centre, from, to, steps = 10) {
    await this.waitContent();
    this.m_input ??= await this.page.createCDPSession();
    const fingers = async (distance) => {
      const points = [];
      for (const [id, side] of [[0, -1], [1, 1]]) {
        const at = await this.toPage({ x: centre.x + (side * distance) / 2, y: centre.y });
        points.push({ x: at.x, y: at.y, id });
      }
      return points;
    };
    const send = async (type, touchPoints) => this.m_input.send('Input.dispatchTouchEvent', { type, touchPoints });
    await send('touchStart', await fingers(from));
    for (let i = 1; i <= steps; ++i) {
      await sleep(17);
      await send('touchMove', await fingers(from + ((to - from) * i) / steps));
    }
    await sleep(17);
    await send('touchEnd', []);
  }

  // The page's state and what its game tells (window.wyldmere): status "loading", "running"
  // from the game's first presented frame, or "failed" with the words shown in #message; the
  // current scene's key, the frames presented and when the first one was (the game's own
  // figures only once it runs).
  hooks() {
    return this.page.evaluate(() => {
      const w = window.wyldmere;
      const status = w?.status ?? document.body?.dataset.state ?? null;
      if (status !== 'running') return { status, message: w?.message ?? null, scene: null, frames: null, firstFrameMs: null };
      return { status, message: null, scene: w.scene() || null, frames: w.frames, firstFrameMs: w.firstFrameMs };
    });
  }

  // The game's dump as the scenario command writes it.
  async dump() {
    const text = await this.page.evaluate(() => (window.wyldmere?.status === 'running' ? window.wyldmere.dump() : ''));
    if (!text) throw new StepFailure(`the game is not running (status ${(await this.hooks()).status})`);
    return JSON.parse(text);
  }

  // The game's time in milliseconds since it started.
  async gameTime() {
    return (await this.dump()).timeMs;
  }

  // Waits until the game's time is at least ms; fails when the game's clock stands still.
  async waitGameTime(ms, timeoutMs = 30000) {
    const until = Date.now() + Math.max(0, ms - (await this.gameTime())) + timeoutMs;
    for (;;) {
      const now = await this.gameTime();
      if (now >= ms) return;
      if (Date.now() > until) throw new StepFailure(`the game's time stayed at ${Math.round(now)} ms, short of ${Math.round(ms)} ms`);
      await sleep(Math.min(15, ms - now));
    }
  }

  // Writes saved files (name to text) into the game's documents folder and flushes them to
  // the browser's storage, for the next load of the page to start from.
  async writeDocuments(files) {
    const error = await this.page.evaluate((files) => new Promise((resolve) => {
      const FS = window.Module?.FS;
      const folder = window.wyldmere?.documents;
      if (!FS || !folder) return resolve('the page offers no Module.FS or wyldmere.documents');
      for (const [name, text] of Object.entries(files)) FS.writeFile(`${folder}/${name}`, text);
      FS.syncfs(false, (failure) => resolve(failure ? `syncfs: ${failure}` : null));
    }), files);
    if (error) throw new StepFailure(`cannot seed the saved files: ${error}`);
  }

  // Waits until the game runs (its first frame is presented); fails on a page that says it cannot.
  async waitRunning(timeoutMs = 60000) {
    const until = Date.now() + timeoutMs;
    let hooks = null;
    while (Date.now() < until) {
      hooks = await this.hooks();
      if (hooks?.status === 'running') return hooks;
      if (hooks?.status === 'failed') throw new StepFailure(`the page says it failed: ${hooks.message ?? (await this.shownText())}`);
      await sleep(100);
    }
    throw new StepFailure(`the game was not running after ${timeoutMs / 1000} s (status ${hooks?.status ?? 'none'}; console: ${this.console.slice(-5).join(' | ')})`);
  }

  // Waits until the current scene is key.
  async waitScene(key, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    let scene = null;
    while (Date.now() < until) {
      scene = (await this.hooks())?.scene;
      if (scene === key) return;
      await sleep(50);
    }
    throw new StepFailure(`expected scene ${key}, got ${scene} after ${timeoutMs / 1000} s`);
  }

  // Waits until the page's game shows a native dump's scene, with no change running unless one
  // ran there (touches are not delivered to scenes during a change) and no touches held back
  // unless they were there (while items fly to the inventory). Returns the game's time when it
  // had to wait, else null.
  async catchUp(native, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    const holding = holdsTouchesBack(native);
    for (let first = true; ; first = false) {
      const dump = await this.dump();
      if (dump.scene === native.scene && (native.changing || !dump.changing) && (holding || !holdsTouchesBack(dump))) {
        return first ? null : dump.timeMs;
      }
      if (Date.now() > until) {
        const expected = `scene ${native.scene}${native.changing ? '' : ' with no change running'}${holding ? '' : ' and no touches held back'}`;
        const got = `${dump.scene}${dump.changing ? ' changing' : ''}${holdsTouchesBack(dump) ? ` with a ${kTouchBlocker}` : ''}`;
        throw new StepFailure(`expected ${expected}, got ${got} after ${timeoutMs / 1000} s`);
      }
      await sleep(20);
    }
  }

  // The words a person sees on the page besides the canvas.
  shownText() {
    return this.page.evaluate(() => document.body.innerText.trim());
  }

  // The page as the phone's screen shows it, in device pixels (PNG bytes).
  screenshot() {
    return this.page.screenshot({ type: 'png' });
  }
}
