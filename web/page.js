// The page around the game (party.js, party.wasm, party.data): a loading
// balloon until the first frame, a "turn the phone" picture while a phone is
// held upright (the game waits meanwhile), sound unlocked by the first touch,
// and a play-again button once the game has ended.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const turn = document.getElementById('turn');
  const ended = document.getElementById('ended');
  const upright = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  const phoneLike = window.matchMedia('(pointer: coarse)');

  // What the page has seen, in milliseconds since it began to load.
  const times = (window.partyTimes = { firstFrame: null });
  let running = false; // the game's loop has started and not ended
  let waiting = false; // the loop is held while the phone is upright or the page hidden
  let over = false; // the game has ended: its sound stays off

  // The game needs plain WebAssembly and nothing newer: the smallest module,
  // its header alone, tells whether this browser has it.
  function browserCanPlay() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') return false;
    return WebAssembly.validate(new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]));
  }

  function soundContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Browsers let a page make sound only from a touch, a click or a key. The
  // first of them makes the sound context here, inside the event, and the
  // game's sound (SDL's, which takes Module.SDL2.audioContext when there is
  // one) plays through it; later ones wake it if the browser put it to sleep.
  function unlockSound(event) {
    if (event.type === 'keydown' && event.key === 'Escape') return; // not a gesture that allows sound
    const sdl = Module.SDL2 || (Module.SDL2 = {});
    if (!sdl.audioContext) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      sdl.audioContext = new Context();
    }
    if (sdl.audioContext.state === 'suspended' && !waiting && !over) sdl.audioContext.resume();
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    window.addEventListener(type, unlockSound, { capture: true, passive: true });

  // On a phone the first touch also takes the whole screen, turned on its side.
  let askedForScreen = false;
  function takeScreen() {
    if (askedForScreen || !phoneLike.matches) return;
    askedForScreen = true;
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {}); // a browser that will not: the page already fills its window
  }
  window.addEventListener('touchend', takeScreen, { capture: true, passive: true });

  // Held upright, or the page out of sight: the game and its sound wait.
  function updateWaiting() {
    const hold = upright.matches || document.hidden;
    turn.hidden = !upright.matches;
    if (hold === waiting) return;
    waiting = hold;
    if (running) waiting ? Module.pauseMainLoop() : Module.resumeMainLoop();
    const sound = soundContext();
    if (sound && !over) waiting ? sound.suspend() : sound.resume();
  }
  upright.addEventListener('change', updateWaiting);
  document.addEventListener('visibilitychange', updateWaiting);

  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.getElementById('again').addEventListener('click', () => window.location.reload());

  function showEnded() {
    running = false;
    over = true;
    const sound = soundContext();
    if (sound) sound.suspend(); // the music would play on under the button
    loading.hidden = true;
    ended.hidden = false;
  }

  window.Module = {
    canvas: canvas,
    // The data download fills the balloon ("Downloading data... (done/total)").
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (!m) return;
      fillBalloon(Number(m[1]) / Math.max(1, Number(m[2])));
    },
    printErr: function (text) {
      console.error(text);
    },
    partyFirstFrame: function () {
      times.firstFrame = performance.now();
      running = true;
      loading.hidden = true;
      if (waiting) Module.pauseMainLoop();
    },
    partyEnded: showEnded,
    onAbort: showEnded,
  };
  updateWaiting();

  if (!browserCanPlay()) {
    loading.hidden = true;
    document.getElementById('unsupported').hidden = false;
    return;
  }
  function fillBalloon(part) {
    document.getElementById('loading-fill').setAttribute('y', String(130 - 122 * Math.min(1, part)));
  }

  function startGame() {
    const script = document.createElement('script');
    script.src = 'party.js';
    script.onerror = showEnded;
    document.body.appendChild(script);
  }

  // Played offline: a service worker keeps the site (sw.js). The game starts
  // once a worker is in charge of the page, so every file it fetches is the
  // kept one of one build: on a first visit the worker's own download (it
  // fills the balloon), later from the kept files, network or not. A newer
  // build found on an earlier visit takes over before the game starts, never
  // while it runs. Without workers (or when one fails) the game starts at once.
  function whenKept() {
    const workers = navigator.serviceWorker;
    if (!workers || !window.isSecureContext) return Promise.resolve();
    workers.addEventListener('message', (event) => {
      const m = event.data || {};
      if (m.party === 'download') fillBalloon(m.done / Math.max(1, m.total));
    });
    // In charge, or given up: a worker whose download failed is dropped.
    const inCharge = (worker) =>
      new Promise((resolve) => {
        workers.addEventListener('controllerchange', resolve, { once: true });
        worker.addEventListener('statechange', () => worker.state === 'redundant' && resolve());
      });
    return workers
      .register('sw.js', { updateViaCache: 'none' })
      .then((registration) => {
        if (registration.waiting && workers.controller) {
          const waiting = inCharge(registration.waiting);
          registration.waiting.postMessage('take over');
          return waiting;
        }
        // A worker already active but not in charge (a reload that bypassed
        // it) leaves this visit to the network.
        const first = registration.installing || registration.waiting;
        return workers.controller || !first ? undefined : inCharge(first);
      })
      .catch((error) => console.warn('the game will not be kept for offline play: ' + error));
  }
  whenKept().then(startGame);
})();
