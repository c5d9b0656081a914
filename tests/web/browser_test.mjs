// The web build played by touch in headless chromium, on a phone's screen
// held in landscape: the page loads without a console error, the splash
// leads to the home menu, Play leads to the matching stage, the stage is
// played to its end by touch (one drag with a second finger resting on the
// screen), the back key opens the pause menu, settings outlive a reload, two
// tabs keep each other's settings, the phone held upright holds the game, and quitting (by mouse) offers a new game.
// The site is kept for offline play: the first visit fetches each file once,
// compressed, at most 2.5 MB on the wire; with the server gone the game
// still starts and plays; a new build replaces the kept one at the next
// visit, never mixed with it.
//
//   node browser_test.mjs [--site DIR] [--out DIR]
//
// DIR defaults: ../../build-web/game/site (tools/web/build.sh makes it) and
// ../../build-web/browser-test, which gets a screenshot of every step and
// measurements.json. Chromium is PARTY_CHROMIUM, else the chromium on PATH.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');

// A phone in landscape: 844 x 390 points at two pixels a point, touch only.
const PHONE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const UPRIGHT = { ...PHONE, width: 390, height: 844, isLandscape: false };
// The camera always shows x -8.89..8.89 and y -5..5 of the world, and more
// on a wider or taller screen.
const HALF_WIDTH = 5 * 16 / 9;
const HALF_HEIGHT = 5;
const STEP_SECONDS = 60; // the longest any one step may take

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && process.argv[i + 1] ? path.resolve(process.argv[i + 1]) : fallback;
}
const site = option('--site', path.join(root, 'build-web', 'game', 'site'));
const out = option('--out', path.join(root, 'build-web', 'browser-test'));

function findChromium() {
  if (process.env.PARTY_CHROMIUM) return process.env.PARTY_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (set PARTY_CHROMIUM to its path)');
}

// tools/web/serve.py on a port (any free one at first); resolves to its
// address. Every answer it gives goes into `sent` (status, path, body bytes,
// encoding).
const sent = [];
function serve(folder = site, port = 0) {
  const server = spawn('python3', [path.join(root, 'tools', 'web', 'serve.py'), '--tally', '--port', String(port), folder], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let text = '';
    let address = null;
    server.on('exit', (code) => address || reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const lines = text.split('\n');
      text = lines.pop();
      for (const line of lines) {
        const answer = /^sent (\d+) (\S+) (\d+) (\S+)$/.exec(line);
        if (answer) sent.push({ status: Number(answer[1]), path: answer[2], bytes: Number(answer[3]), encoding: answer[4] });
        else if (!address) {
          address = line.trim();
          resolve({ server, address });
        }
      }
    });
  });
}
function stop(server) {
  return new Promise((resolve) => {
    server.on('exit', resolve);
    server.kill();
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Phone {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.view = PHONE;
    this.log = []; // the game's log lines, "play game" for "1.250 info play game"
    this.errors = []; // console errors, page errors, failed requests
    page.on('console', (message) => {
      const text = message.text();
      const line = /^\d+\.\d+ (info|error) (.*)$/.exec(text);
      if (line) this.log.push(line[2]);
      if (message.type() === 'error') this.errors.push(`console: ${text}`);
    });
    page.on('pageerror', (error) => this.errors.push(`page: ${error.message}`));
    page.on('requestfailed', (request) => this.errors.push(`request failed: ${request.url()}`));
    page.on('response', (response) => {
      if (response.status() >= 400) this.errors.push(`HTTP ${response.status()}: ${response.url()}`);
    });
  }

  ask(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }
  // The game answers once its first frame is up (before, its functions are not yet there).
  scene() {
    return this.ask(() => (window.partyTimes && window.partyTimes.firstFrame !== null ? Module._party_scene() : -1));
  }
  active(name) {
    return this.ask((n) => Module.ccall('party_active', 'number', ['string'], [n]) === 1, name);
  }
  gameTime() {
    return this.ask(() => Module._party_time());
  }
  frames() {
    return this.ask(() => (window.partyTimes && window.partyTimes.firstFrame !== null ? Module._party_frames() : 0));
  }
  settings() {
    return this.ask(() => JSON.parse(Module.ccall('party_settings', 'string', [], [])));
  }

  async until(what, check, seconds = STEP_SECONDS) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      // A page that is reloading has nothing to ask for a moment.
      if (await check().catch((error) => (/context was destroyed|navigation/i.test(error.message) ? false : Promise.reject(error))))
        return;
      if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
      await sleep(40);
    }
  }
  // Game seconds, however fast the browser draws.
  async wait(seconds) {
    const from = await this.gameTime();
    await this.until(`${seconds} s of game time`, async () => (await this.gameTime()) >= from + seconds);
  }

  // A world point on the page, through the camera.
  at(x, y) {
    const { width, height } = this.view;
    const scale = Math.min(width / (2 * HALF_WIDTH), height / (2 * HALF_HEIGHT));
    return { x: width / 2 + x * scale, y: height / 2 - y * scale };
  }
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async tap(x, y) {
    const p = this.at(x, y);
    await this.touch('touchStart', [{ ...p, id: 1 }]);
    await sleep(50);
    await this.touch('touchEnd', []);
  }
  // A finger from one world point to another over `seconds`, frame by frame;
  // `resting` is a second finger (a palm) held on the screen meanwhile.
  async drag(from, to, seconds, resting = null) {
    const rest = resting ? [{ ...this.at(...resting), id: 2 }] : [];
    const a = this.at(...from);
    const b = this.at(...to);
    if (resting) {
      await this.touch('touchStart', rest);
      await sleep(100);
    }
    await this.touch('touchStart', [{ ...a, id: 1 }, ...rest]);
    const steps = Math.round(seconds * 60);
    for (let i = 1; i <= steps; i++) {
      const k = i / steps;
      await this.touch('touchMove', [{ x: a.x + (b.x - a.x) * k, y: a.y + (b.y - a.y) * k, id: 1 }, ...rest]);
      await sleep(1000 / 60);
    }
    await sleep(50);
    await this.touch('touchEnd', rest);
    if (resting) {
      await sleep(100);
      await this.touch('touchEnd', []);
    }
  }
  async click(x, y) {
    const p = this.at(x, y);
    await this.page.mouse.click(p.x, p.y, { delay: 50 });
  }
  async key(name) {
    await this.page.keyboard.press(name);
  }
  async shot(name) {
    await this.page.screenshot({ path: path.join(out, `${name}.png`) });
  }
  async turn(view) {
    this.view = view;
    await this.page.emulate({ viewport: view, userAgent: await this.page.browser().userAgent() });
  }
}

const results = [];
async function step(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok - ${name}`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
    throw error;
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(`expected ${what}`);
}

const servers = { current: null };

async function play(phone, address, measured) {
  const { page } = phone;
  await step('the page loads and draws its first frame without an error', async () => {
    await page.goto(address);
    await phone.until('the first frame', () => phone.ask(() => window.partyTimes.firstFrame !== null));
    measured.firstFrameMs = Math.round(await phone.ask(() => window.partyTimes.firstFrame));
    expect(await phone.scene() === 0, 'the splash first');
    expect(await phone.ask(() => document.getElementById('loading').hidden), 'the loading balloon gone');
    expect(await phone.ask(() => !(Module.SDL2 && Module.SDL2.audioContext)), 'no sound before a touch');
    await phone.shot('01-splash');
  });

  await step('the first visit keeps the site, each file sent once and compressed, at most 2.5 MB in all', async () => {
    await phone.until('the site kept', () => phone.ask(keptFiles).then((kept) => kept.complete), 20);
    const whole = sent.filter((a) => a.status === 200);
    const paths = whole.map((a) => a.path);
    const twice = paths.filter((p, i) => paths.indexOf(p) !== i);
    expect(twice.length === 0, `no file sent twice (${twice.join(', ')})`);
    for (const file of ['/party.wasm', '/party.data', '/party.js'])
      expect(whole.some((a) => a.path === file && a.encoding === 'br'), `${file} sent with brotli`);
    measured.wireBytes = sent.reduce((sum, a) => sum + a.bytes, 0);
    expect(measured.wireBytes <= 2.5e6, `at most 2.5 MB on the wire (${measured.wireBytes} bytes)`);
  });

  await step('the splash leads to the home menu', async () => {
    await phone.until('the home menu', async () => (await phone.scene()) === 1 && !(await phone.active('Loading')));
    await phone.wait(0.3);
    await phone.shot('02-home');
    // Frames a second (the browser draws at most one a display refresh) and
    // the milliseconds the game's loop takes of each.
    await phone.ask(() => {
      window.partyLoop = { ms: 0, frames: 0, at: 0 };
      Module.preMainLoop = () => { partyLoop.at = performance.now(); };
      Module.postMainLoop = () => { partyLoop.ms += performance.now() - partyLoop.at; partyLoop.frames += 1; };
    });
    const frames = await phone.frames();
    const started = Date.now();
    await sleep(3000);
    measured.homeFps = Math.round(((await phone.frames()) - frames) / ((Date.now() - started) / 1000));
    const loop = await phone.ask(() => window.partyLoop);
    measured.homeLoopMs = Number((loop.ms / Math.max(1, loop.frames)).toFixed(2));
  });

  await step('a touch on Play starts the matching stage, and the sound with it', async () => {
    await phone.tap(1.9, -1.35);
    await phone.until('the matching stage', async () => (await phone.scene()) === 2);
    expect(phone.log.includes('play game'), 'the log line "play game"');
    await phone.until('the sound to run', () =>
      phone.ask(() => !!(Module.SDL2 && Module.SDL2.audio && Module.SDL2.audioContext.state === 'running')));
    await phone.wait(1.0);
    await phone.shot('03-matching');
  });

  await step('a thing dropped on the wrong picture goes back to the rug', async () => {
    await phone.drag([1.3, -3.22], [-1.2, 1.74], 0.8);
    await phone.wait(0.3);
    expect(await phone.active('Hat'), 'the hat still there');
    expect(!phone.log.includes('1'), 'no match counted');
    await phone.shot('04-wrong-place');
  });

  await step('five things dragged onto their pictures finish the stage, one with a palm resting', async () => {
    const drags = [
      ['Hat', [1.3, -3.22], [-3.7, 1.53]],
      ['Balloon', [3.9, -3.46], [-1.2, 1.74]],
      ['Present', [6.6, -3.42], [1.3, 1.43]],
      ['Cupcake', [-3.9, -3.22], [3.8, 1.48]],
      ['Horn', [-1.3, -3.8], [6.3, 1.11]],
    ];
    for (const [i, [name, from, to]] of drags.entries()) {
      // The third with a second finger resting on the floor's far corner.
      await phone.drag(from, to, 0.8, i === 2 ? [-8, -4.6] : null);
      await phone.wait(0.3);
      expect(!(await phone.active(name)), `${name} in its place`);
    }
    await phone.until('the Next button', () => phone.active('Next'), 10);
    await phone.wait(0.6);
    await phone.shot('05-matched');
  });

  await step('the back key opens the pause menu, whose Home goes to the home menu', async () => {
    expect(!(await phone.active('Pause Panel')), 'no pause menu yet');
    await phone.key('Escape');
    await phone.until('the pause menu', () => phone.active('Pause Panel'), 5);
    await phone.wait(0.5);
    await phone.shot('06-pause');
    await phone.tap(-2.3, -0.6); // Home, on the panel's card
    await phone.until('the home menu', async () => (await phone.scene()) === 1 && !(await phone.active('Loading')));
  });

  await step('settings written in one visit are there in the next', async () => {
    await phone.key('Escape'); // the home menu's back key shows its dialog and notes that it did
    await phone.until('the back-key dialog', () => phone.active('Rate Dialog'), 5);
    await phone.shot('07-home-back-key');
    const held = await phone.settings();
    expect(held.escbtn === 1, `the dialog noted in the settings (${JSON.stringify(held)})`);
    await phone.until('the settings saved in the browser', async () => {
      const saved = await phone.ask(savedSettings);
      return saved && saved.escbtn === 1;
    }, 5);
    await page.reload();
    await phone.until('the first frame again', () =>
      phone.ask(() => window.partyTimes && window.partyTimes.firstFrame !== null));
    const read = await phone.settings();
    expect(read.escbtn === 1 && read.sounds === 1, `the saved settings read back (${JSON.stringify(read)})`);
  });

  // The first tab still holds the note of the back-key dialog (escbtn 1);
  // the second clears it, then the first switches the sound off: the next
  // visit finds the note cleared, as the second tab left it.
  await step('two tabs keep each other\'s settings', async () => {
    await phone.until('the home menu', async () => (await phone.scene()) === 1 && !(await phone.active('Loading')));
    expect((await phone.settings()).escbtn === 1, 'the note of the dialog from before');
    const other = new Phone(await page.browser().newPage(), null);
    await other.page.emulate({ viewport: PHONE, userAgent: await page.browser().userAgent() });
    other.cdp = await other.page.createCDPSession();
    try {
      await other.page.goto(page.url());
      await other.until('the home menu in the second tab',
        async () => (await other.scene()) === 1 && !(await other.active('Loading')));
      await other.wait(0.5);
      await other.key('Escape'); // no dialog open: the back key only clears the note
      await other.until('the note cleared in the second tab', async () => (await other.settings()).escbtn === 0, 5);
      expect(other.errors.length === 0, `no errors in the second tab (${other.errors.join('; ')})`);
    } finally {
      await other.page.close();
      await page.bringToFront();
    }
    await phone.wait(0.5);
    await phone.tap(7.62, 4.0); // Sound: off
    await phone.until('the sound off in the first tab', async () => (await phone.settings()).sounds === 0, 5);
    await phone.until('the settings saved in the browser', async () => {
      const saved = await phone.ask(savedSettings);
      return saved && saved.sounds === 0;
    }, 5);
    await page.reload();
    await phone.until('the first frame again', () =>
      phone.ask(() => window.partyTimes && window.partyTimes.firstFrame !== null));
    const read = await phone.settings();
    expect(read.escbtn === 0, `the second tab's change kept (${JSON.stringify(read)})`);
  });

  await step('held upright the page asks to turn the phone and the game waits', async () => {
    await phone.until('the home menu', async () => (await phone.scene()) === 1 && !(await phone.active('Loading')));
    await phone.turn(UPRIGHT);
    await phone.until('the turn picture', () => phone.ask(() => !document.getElementById('turn').hidden), 5);
    await sleep(200);
    const frames = await phone.frames();
    await sleep(500);
    expect((await phone.frames()) === frames, 'no frames while upright');
    await phone.shot('08-upright');
    await phone.turn(PHONE);
    await phone.until('the turn picture gone', () => phone.ask(() => document.getElementById('turn').hidden), 5);
    await phone.until('frames again', async () => (await phone.frames()) > frames + 10, 5);
  });

  await step('quitting from the home menu by mouse offers a new game, which starts', async () => {
    await phone.click(-6.1, 4.1); // Quit
    await phone.until('the exit dialog', () => phone.active('Exit Dialog'), 5);
    await phone.wait(0.4);
    await phone.click(-1.3, -0.9); // Yes
    await phone.until('the play-again button', () => phone.ask(() => !document.getElementById('ended').hidden), 10);
    await phone.until('the sound to stop', () => phone.ask(() => Module.SDL2.audioContext.state === 'suspended'), 5);
    await phone.shot('09-ended');
    const again = await page.$('#again');
    const box = await again.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await phone.until('a new game', async () => (await phone.scene()) === 0);
  });

  await step('with the server gone the kept game starts and plays', async () => {
    await stop(servers.current);
    const before = sent.length;
    await page.reload();
    await phone.until('the first frame offline', () =>
      phone.ask(() => window.partyTimes && window.partyTimes.firstFrame !== null));
    await phone.until('the home menu offline', async () => (await phone.scene()) === 1 && !(await phone.active('Loading')));
    await phone.wait(0.5);
    await phone.tap(1.9, -1.35);
    await phone.until('the matching stage offline', async () => (await phone.scene()) === 2);
    await phone.shot('10-offline');
    expect(sent.length === before, 'nothing asked of a server');
  });

  await step('a new build replaces the kept one at the next visit, never mixed with it', async () => {
    // The same site but for its style sheet, finished again: a new version.
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'party-next-build-'));
    try {
      for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(next, name));
      fs.appendFileSync(path.join(next, 'page.css'), '\n/* the next build */\n');
      execFileSync('python3', [path.join(root, 'tools', 'web', 'finish_site.py'), next]);
      const port = Number(new URL(address).port);
      servers.current = (await serve(next, port)).server;
      const styleIsNew = () => phone.ask(() => fetch('page.css').then((r) => r.text()).then((t) => t.includes('the next build')));
      // This visit still plays the kept build, while the new one is fetched beside it.
      await page.reload();
      await phone.until('the first frame', () => phone.ask(() => window.partyTimes && window.partyTimes.firstFrame !== null));
      expect(!(await styleIsNew()), 'the kept build served whole while it runs');
      await phone.until('the new build kept beside it', () =>
        phone.ask(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))), 30);
      // The next visit is the new build, and only it is kept.
      await page.reload();
      await phone.until('the first frame of the new build', () =>
        phone.ask(() => window.partyTimes && window.partyTimes.firstFrame !== null));
      expect(await styleIsNew(), 'the new build served');
      // The old build's files go as the new worker finishes taking charge.
      await phone.until('only the new build kept, whole', () =>
        phone.ask(keptFiles).then((kept) => kept.caches === 1 && kept.complete), 10);
    } finally {
      fs.rmSync(next, { recursive: true, force: true });
    }
  });
}

// What the service worker keeps: how many builds, and whether the one in
// charge holds every file its worker lists.
async function keptFiles() {
  const worker = navigator.serviceWorker.controller;
  if (!worker) return { complete: false };
  const { cache: name, files } = await new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data);
    worker.postMessage('what do you keep', [channel.port2]);
  });
  const names = (await caches.keys()).filter((n) => n.startsWith('party-'));
  const cache = await caches.open(name);
  const held = await Promise.all(files.map((f) => cache.match(f)));
  return { caches: names.length, complete: names.includes(name) && held.every(Boolean) };
}

// What the page's storage (IndexedDB, as the game's data folder) holds.
function savedSettings() {
  return new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/settings.json');
      get.onerror = () => resolve(null);
      get.onsuccess = () => {
        const file = get.result;
        resolve(file && file.contents ? JSON.parse(new TextDecoder().decode(file.contents)) : null);
      };
    };
  });
}

async function main() {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const { server, address } = await serve();
  servers.current = server;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'party-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--enable-unsafe-swiftshader']; // WebGL drawn in software, as there is no GPU
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // chromium refuses root otherwise
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, protocolTimeout: 120000 });
  const measured = {};
  let phone = null;
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
    phone = new Phone(page, await page.createCDPSession());
    await play(phone, address, measured);
  } catch {
    // the failed step has said why
  } finally {
    await browser.close();
    servers.current.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (phone && phone.errors.length) {
    results.push({ name: 'no errors on the page', ok: false });
    console.log(`not ok - no errors on the page\n  ${phone.errors.join('\n  ')}`);
  } else if (phone) {
    results.push({ name: 'no errors on the page', ok: true });
    console.log('ok - no errors on the page');
  }
  fs.writeFileSync(path.join(out, 'measurements.json'), JSON.stringify(measured, null, 2) + '\n');
  console.log(`measured: ${JSON.stringify(measured)} (screenshots in ${out})`);
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
