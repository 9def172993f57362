// Checks of how the browser test schedules a scenario's commands on a page, against a page
// whose game clock and touches are simulated: a page that sends a gesture's touches slower
// than the native driver must still leave the scenario's wait after it, and a touch must not
// be sent while the page's game holds touches back where the native game did not.
//
//   node --test tests/web/scenarioTests.js
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { GamePage } from './lib/browser.js';
import { playInBrowser } from './lib/scenario.js';

const command = (text) => ({ text, words: text.split(/\s+/), where: 'test' });
const objects = ['a', 'b', 'c', 'd'].map((name, i) => ({ name, x: 100 * (i + 1), y: 100, width: 50, height: 50, visible: true }));
const nativeDump = (timeMs) => ({ timeMs, scene: 'level', changing: false, objects });

// A page's game whose clock runs only as the test is played: each gesture takes `gestureMs`
// of game time, and each wait lasts exactly as long as it is asked to.
class SlowPage {
  constructor(gestureMs) {
    this.gestureMs = gestureMs;
    this.time = 0;
    this.touchedAt = [];
  }
  async gameTime() { return this.time; }
  async waitGameTime(ms) { this.time = Math.max(this.time, ms); }
  async catchUp() { return null; }
  async dump() { return nativeDump(this.time); }
  async gesture() {
    this.touchedAt.push(this.time);
    this.time += this.gestureMs;
  }
  async drag() { return this.gesture(); }
  async tap() { return this.gesture(); }
}

describe('the wait after a gesture counts from the page\'s last touch of it', () => {
  // The native driver drags over 11 frames and taps over 1; the page may take much longer.
  const cases = [
    { name: 'a page as quick as the native game keeps its schedule', verb: 'drag', nativeMs: 183, pageMs: 183, next: 583 },
    { name: 'a slow drag', verb: 'drag', nativeMs: 183, pageMs: 1000, next: 1400 },
    { name: 'a slow tap', verb: 'tap', nativeMs: 17, pageMs: 500, next: 900 },
  ];
  for (const { name, verb, nativeMs, pageMs, next } of cases) {
    test(name, async () => {
      const gesture = verb === 'drag' ? 'drag a b' : 'tap a';
      const commands = [command(gesture), command('wait 400'), command('drag c d')];
      const dumps = [0, nativeMs, nativeMs + 400, nativeMs + 583].map(nativeDump);
      const page = new SlowPage(pageMs);
      await playInBrowser(commands, dumps, page);
      assert.deepEqual(page.touchedAt, [0, next]);
    });
  }
});

// A page whose game shows `dumps` one after the other, the last for good.
function pageShowing(dumps) {
  let shown = 0;
  const page = {
    on() {},
    async evaluate() { return JSON.stringify(dumps[Math.min(shown++, dumps.length - 1)]); },
  };
  return new GamePage(page);
}

describe('a touch waits until the page holds touches back no more than the native game', () => {
  const blocker = { name: 'touchBlocker', x: 640, y: 400, width: 1280, height: 800, visible: true };
  const free = nativeDump(1000);
  const held = (timeMs) => ({ ...nativeDump(timeMs), objects: [...objects, blocker] });

  test('items still flying on the page: it waits for them to land', async () => {
    const page = pageShowing([held(1000), held(1017), nativeDump(1034)]);
    assert.equal(await page.catchUp(free, 1000), 1034);
  });
  test('touches held back in the native game too: it goes on at once', async () => {
    const page = pageShowing([held(1000)]);
    assert.equal(await page.catchUp(held(1000), 1000), null);
  });
  test('a bare expectation of the scene holds none back', async () => {
    const page = pageShowing([held(1000), nativeDump(1017)]);
    assert.equal(await page.catchUp({ scene: 'level', changing: false }, 1000), 1017);
  });
  test('touches held back for good: it fails, naming the blocker', async () => {
    const page = pageShowing([held(1000)]);
    await assert.rejects(page.catchUp(free, 100), /touchBlocker/);
  });
});
