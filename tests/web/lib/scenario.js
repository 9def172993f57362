// Plays the game's scenario files in the browser. A scenario is first run by the native game
// headless, with a dump before each of its commands, so the places it touches come from the
// game's own layout at that moment (a change of layout moves the web test's touches with it)
// and each command's game time is known. Then the browser plays the same commands by touch:
// each one as much game time after the one before as natively (a wait is the gap it leaves),
// and after a gesture as much after the page's last touch of it (a page sends its touches
// slower than the native driver, and the game answers a gesture from its end), a touch or a
// screenshot only once the page's game shows the same scene with no change running (a browser
// loads at its own pace), and the expects held against the page's dump.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { StepFailure, kRepository, sleep } from './browser.js';

// The commands before which the native game dumps and the browser catches up with it.
const kSyncedVerbs = new Set(['tap', 'tapxy', 'drag', 'dragxy', 'pinch', 'screenshot']);
// The commands the page plays as touches or keys, after whose end the next command's gap counts.
const kGestureVerbs = new Set(['tap', 'tapxy', 'drag', 'dragxy', 'pinch', 'key']);

// How long the browser waits for an expectation that the native run met at that moment.
const kSceneTimeoutMs = 30000;
const kExpectTimeoutMs = 3000;

function stripComment(line) {
  const at = line.search(/(^|\s)#/);
  return (at < 0 ? line : line.slice(0, at)).trim();
}

// The commands of file with its includes in their places, each with where it was written.
export function readScenario(file, seen = []) {
  const resolved = path.resolve(file);
  if (seen.includes(resolved)) throw new StepFailure(`${file} includes itself`);
  const commands = [];
  fs.readFileSync(resolved, 'utf8').split('\n').forEach((raw, index) => {
    const text = stripComment(raw);
    if (!text) return;
    const words = text.split(/\s+/);
    const where = `${path.relative(kRepository, resolved)} line ${index + 1}`;
    if (words[0] === 'include') {
      commands.push(...readScenario(path.join(path.dirname(resolved), words.slice(1).join(' ')), [...seen, resolved]));
    } else {
      commands.push({ text, words, where });
    }
  });
  return commands;
}

// The scenario the native game runs: the commands with a dump before each and one after the
// last. Returns the text and the dumps' file names.
function nativeScenario(commands) {
  const text = [];
  const dumps = commands.map((command, index) => {
    text.push(`dump before-${index}.json`, command.text);
    return `before-${index}.json`;
  });
  dumps.push('after.json');
  text.push('dump after.json');
  return { text: text.join('\n') + '\n', dumps };
}

// Runs commands in the native game headless; returns its dumps before each command and after
// the last, and leaves its screenshots in folder. options: the game's command line besides the script.
export function runNative(commands, { binary, options, documents, folder }) {
  fs.mkdirSync(folder, { recursive: true });
  const { text, dumps } = nativeScenario(commands);
  const script = path.join(folder, 'scenario.txt');
  fs.writeFileSync(script, text);
  const args = ['--headless', ...options, '--documents', documents, '--script', script, '--screenshot-dir', folder];
  const run = spawnSync(binary, args, { encoding: 'utf8', timeout: 120000 });
  if (run.status !== 0) {
    throw new StepFailure(`the native game failed the scenario (exit ${run.status ?? run.signal}): ${(run.stdout + run.stderr).trim()}`);
  }
  return dumps.map((name) => JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8')));
}

// The object a scenario's NAME finds: the first visible one of that name, else the first.
export function findObject(dump, name) {
  const named = dump.objects.filter((object) => object.name === name);
  return named.find((object) => object.visible) ?? named[0] ?? null;
}

function centre(dump, name, where) {
  const object = findObject(dump, name);
  if (!object) throw new StepFailure(`${where}: no object named ${name}`);
  return { x: object.x, y: object.y };
}

function isOnScreen(object, game) {
  return object.visible && object.x >= 0 && object.x <= game.contentWidth && object.y >= 0 && object.y <= game.contentHeight;
}

// What an expectation finds in a dump: null when it holds, else what was found instead.
function mismatch(dump, words) {
  const [, what, name] = words;
  const rest = words.slice(3).join(' ');
  const object = () => findObject(dump, name);
  switch (what) {
    case 'requested': return dump.requested === name ? null : `requested ${dump.requested}`;
    case 'visible': return object()?.visible ? null : `${name} ${object() ? 'hidden' : 'absent'}`;
    case 'hidden': return object()?.visible ? `${name} visible` : null;
    case 'text': return object()?.text === rest.replace(/^"(.*)"$/, '$1') ? null : `text "${object()?.text}"`;
    case 'alpha': return Math.abs((object()?.alpha ?? -1) - Number(words[3])) <= 0.01 ? null : `alpha ${object()?.alpha}`;
    case 'state': {
      const value = dump.game?.state?.[name];
      return String(value) === words[3] ? null : `${name} ${value}`;
    }
    default: return undefined;  // not in a dump: the native run has held it
  }
}

// Plays commands in the browser page, as the native dumps say. onScreenshot(name, nativeDump)
// is called where one is taken.
export async function playInBrowser(commands, dumps, game, onScreenshot = async () => {}) {
  // The page's game time at which the next command is due: as long after the last one was due
  // as natively, however long the page took to answer meanwhile; but never before the page's
  // last touch of a gesture, since the game's answer to it (an item's flight, which holds
  // touches back) takes its own time from there.
  let due = await game.gameTime();
  for (const [index, command] of commands.entries()) {
    const { words, where } = command;
    const native = dumps[index];
    try {
      await game.waitGameTime(due);
      if (kSyncedVerbs.has(words[0])) due = (await game.catchUp(native, kSceneTimeoutMs)) ?? due;
      switch (words[0]) {
        case 'wait':
        case 'frames':
        case 'dump': break;
        case 'tapxy': await game.tap({ x: Number(words[1]), y: Number(words[2]) }); break;
        case 'drag': await game.drag(centre(native, words[1], where), centre(native, words[2], where)); break;
        case 'dragxy': await game.drag(centre(native, words[1], where), { x: Number(words[2]), y: Number(words[3]) }); break;
        case 'tap': await tap(words, native, game, where); break;
        case 'pinch':
          await game.pinch({ x: Number(words[1]), y: Number(words[2]) }, Number(words[3]), Number(words[4]));
          await resizedAlike(native, dumps[index + 1], game);
          break;
        case 'key':
          if (words[1] !== 'back') throw new StepFailure(`the browser plays no key ${words[1]}`);
          await game.page.keyboard.press('Escape');
          break;
        case 'expect': await expect(words, game); break;
        case 'screenshot': await onScreenshot(words[1], native); break;
        default: throw new StepFailure(`the browser cannot play "${command.text}"`);
      }
      due += dumps[index + 1].timeMs - native.timeMs;
      if (kGestureVerbs.has(words[0])) due = Math.max(due, await game.gameTime());
    } catch (error) {
      if (error instanceof StepFailure && !error.message.startsWith(where)) throw new StepFailure(`${where}: ${error.message}`);
      throw error;
    }
  }
  await game.waitGameTime(due);
}

async function tap(words, dump, game, where) {
  if (words.length === 2) return game.tap(centre(dump, words[1], where));
  const object = findObject(dump, words[1]);
  if (words[2] === 'if') {
    if (object && isOnScreen(object, game)) await game.tap({ x: object.x, y: object.y });
    return;
  }
  if (!object) throw new StepFailure(`no object named ${words[1]}`);
  const [fx, fy] = [Number(words[3]), Number(words[4])];
  await game.tap({ x: object.x - object.width / 2 + object.width * fx, y: object.y - object.height / 2 + object.height * fy });
}

// After a pinch: what it resized natively (by more than a twentieth) is resized alike on the page.
async function resizedAlike(before, after, game) {
  const near = (a, b) => Math.abs(a - b) <= 0.05 * Math.max(Math.abs(a), Math.abs(b), 1);
  const resized = after.objects.filter((object) => {
    const was = findObject(before, object.name);
    return was && findObject(after, object.name) === object && !near(was.width, object.width);
  });
  const until = Date.now() + kExpectTimeoutMs;
  for (;;) {
    const dump = await game.dump();
    const unlike = resized.filter((object) => !near(findObject(dump, object.name)?.width ?? 0, object.width));
    if (!unlike.length) return;
    if (Date.now() > until) {
      const [object] = unlike;
      throw new StepFailure(`the pinch made ${object.name} ${Math.round(findObject(dump, object.name)?.width)} wide, natively ${Math.round(object.width)}`);
    }
    await sleep(50);
  }
}

async function expect(words, game) {
  if (words[1] === 'scene') return game.waitScene(words[2], kSceneTimeoutMs);
  const until = Date.now() + kExpectTimeoutMs;
  let found = null;
  for (;;) {
    found = mismatch(await game.dump(), words);
    if (!found) return;
    if (Date.now() > until) throw new StepFailure(`expected ${words.slice(1).join(' ')}, got ${found}`);
    await sleep(50);
  }
}
