'use strict';
// The page around ruota: the canvas the program paints, the keys, taps and controls it hands
// to the program as events, the bell. The program (compiled C++) calls the functions of
// ruotaPage; it sleeps in wait() until an event comes, so an idle page runs nothing.
const ruotaPage = (() => {
  // The kinds of page::Event in src/platform/web/page.h, in its order.
  const Kind = { text: 1, extended: 2, alt: 3, ctrl: 4, tap: 5, resize: 6, copy: 7, paste: 8,
                 restart: 9, menu: 10 };
  const byId = (id) => document.getElementById(id);
  const stage = byId('stage');
  const screen = byId('screen');  // the backing store: the picture at one pixel a pixel
  const view = byId('view');      // the picture enlarged, when a whole factor is too small
  const cursor = byId('cursor');  // the typing cursor, over the picture and never in it
  // The backing store is shown only at a whole factor: smoothed, it is not rendered at all, and
  // a desynchronized one would be handed to the compositor all the same at every present.
  const screenContext = screen.getContext('2d', { alpha: false });
  // Desynchronized: the compositor takes a present without the next frame's commit waiting on
  // it; on a slow phone that halves the main thread's work of a frame. Each is made when first
  // drawn on, not before the first picture.
  let viewContext = null;
  let cursorContext = null;
  const viewDrawing = () => (viewContext ??= view.getContext('2d', { alpha: false, desynchronized: true }));
  const cursorDrawing = () => (cursorContext ??= cursor.getContext('2d', { desynchronized: true }));

  let viewPending = false;  // the smoothed view of the first picture, not made yet (below)
  // Figures for the benchmark: when the first picture was painted, and how long each key took
  // from its event to the canvas drawn, and to the end of the work of the frame that shows it
  // (the wait for that frame left out).
  const stats = { firstFrameMs: null, keyToCanvasMs: [], keyToPaintedMs: [], presents: 0, rings: 0,
                  flashes: 0, copied: null };
  let keySince = null;

  // --- After the next frame ---------------------------------------------------------------------
  // Callbacks that wait for the next frame to be painted, told how long that frame's work took:
  // one animation frame callback and one message for all of them, the message coming once the
  // frame's style, layout, paint and commit are done.
  const frameChannel = new MessageChannel();
  let nextFrame = [];        // callbacks for the frame to come
  const paintingFrames = []; // { start, callbacks } of frames whose message is on its way
  function frameBegins() {
    paintingFrames.push({ start: performance.now(), callbacks: nextFrame });
    nextFrame = [];
    frameChannel.port2.postMessage(0);
  }
  frameChannel.port1.onmessage = () => {
    const { start, callbacks } = paintingFrames.shift();
    const ms = performance.now() - start;
    for (const done of callbacks) done(ms);
  };
  // The frame callback is asked for once the task asking has done its work (a microtask), so
  // that it comes after every other callback that task asked for, and so does its message: the
  // page's work after a frame never comes before anyone else's news of that frame's end.
  function afterFrame(done) {
    if (nextFrame.length === 0) queueMicrotask(() => requestAnimationFrame(frameBegins));
    nextFrame.push(done);
  }

  // --- Work that waits for the picture ---------------------------------------------------------
  // What a key changes beside the picture (the screen's text, the panels, the address) is done
  // once the frame that shows the picture is painted, in the task that says so (after every
  // other news of it, and behind whatever input that frame's end let in), so that a key's
  // picture never waits for it; a job asked for by many presents meanwhile runs once. Waiting
  // for the browser to call the page idle cost the screen's text tens of milliseconds on a slow
  // phone, a timer or a message more several.
  // A job asked for as `last` (the address) runs once the frame after the others (the screen's
  // text among them) is painted too, so that it delays neither.
  const laterJobs = new Set();
  const lastJobs = new Set();
  let laterAsked = false;
  function runLastJobs() {
    const jobs = [...lastJobs];
    lastJobs.clear();
    for (const job of jobs) job();
  }
  function runLaterJobs() {
    laterAsked = false;
    const jobs = [...laterJobs];
    laterJobs.clear();
    for (const job of jobs) job();
    if (lastJobs.size) afterFrame(() => setTimeout(runLastJobs, 0));
  }
  function afterPaint(job, { last = false } = {}) {
    (last ? lastJobs : laterJobs).add(job);
    if (laterAsked) return;
    laterAsked = true;
    afterFrame(runLaterJobs);
  }
  // Until the panels' scripts have run, after the first picture, the page has work to do.
  let panelsPending = true;
  const laterPending = () => laterAsked || lastJobs.size > 0 || viewPending || panelsPending;

  // The program's first picture is painted before the rest of its start: it sleeps until then.
  const painted = () => new Promise((resolve) => afterFrame(resolve));

  // Until the first picture is painted the page may leave out what does not move it (page.css,
  // html.starting: upright, the controls under the picture); then, or if the program stops
  // before it, the page is whole. Whatever the controls need only once they show waits for it.
  const controlsLater = document.documentElement.classList.contains('starting') &&
                        window.matchMedia('(orientation: portrait)').matches;  // as page.css says
  let untilWhole = [];
  function whole() {
    const jobs = untilWhole;
    untilWhole = null;
    for (const job of jobs || []) job();
    document.documentElement.classList.remove('starting');
  }
  const beforeControlsShow = (job) => (controlsLater && untilWhole ? untilWhole.push(job) : job());

  // The panels' fields and answers, kept in templates until the first picture is painted or a
  // panel is opened, then made once, in the page's words; the panels' scripts (run later) make
  // their own fields into them.
  let panelsBuilt = false;
  function buildPanels() {
    if (panelsBuilt) return;
    panelsBuilt = true;
    for (const kept of document.querySelectorAll('#panels template')) {
      const content = kept.content;
      ruotaPage.showWordsIn(content);
      kept.replaceWith(content);
    }
  }
  for (const panel of document.querySelectorAll('#panels details'))
    panel.addEventListener('toggle', buildPanels);

  // The page's scripts that nothing needs before the first picture (the screen as text, what is
  // announced, the print) are kept as text and run once that picture is painted, before the
  // work it asked for; the panels' once the door is made (openDoor).
  function runKeptScript(id) {
    const kept = byId(id);
    const script = document.createElement('script');
    script.textContent = kept.textContent;
    kept.remove();
    document.body.append(script);
  }
  const runLaterScripts = () => runKeptScript('page-later');

  // --- Text for the program --------------------------------------------------------------------
  // A JavaScript string may hold a lone surrogate (a paste, a field); emscripten's stringToUTF8
  // would join it with the character after it, which is lost. Every text the program reads from
  // the page is written into its memory here: lone surrogates dropped, the rest as UTF-8.
  const loneSurrogates = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
  const encoder = new TextEncoder();
  const wellFormed = (text) => text.replace(loneSurrogates, '');
  // The bytes of `text` for the program, without a terminating zero.
  const utf8Length = (text) => encoder.encode(wellFormed(text)).length;
  // Writes `text` at `pointer` of the program's memory (or the door's, `of`): whole characters
  // within `capacity` bytes, the last a zero. Returns the bytes written before the zero.
  function writeUtf8(text, pointer, capacity, of = Module) {
    if (capacity <= 0) return 0;
    const heap = of.HEAPU8;  // after the heap has grown, a new view
    const room = heap.subarray(pointer, pointer + capacity - 1);
    const { written } = encoder.encodeInto(wellFormed(text), room);
    heap[pointer + written] = 0;
    return written;
  }

  // --- Events and the program's wait ------------------------------------------------------------
  const queue = [];
  let wake = null;
  function push(event) {
    queue.push(event);
    if (wake) wake();
  }
  function take() {
    return queue.shift();
  }
  // Whether the program sleeps with nothing left to handle.
  function idle() {
    return queue.length === 0 && wake !== null;
  }
  function wait(timeoutMs) {
    if (queue.length) return Promise.resolve();
    return new Promise((resolve) => {
      let timer = 0;
      wake = () => {
        wake = null;
        clearTimeout(timer);
        resolve();
      };
      if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
    });
  }

  // --- The picture ------------------------------------------------------------------------------
  let placed = null;  // in CSS pixels of the stage: left, top, width, height; factor, smooth
  let box = null;     // the cursor, in picture pixels

  // The smoothed picture: the view holds the picture enlarged by the whole factor, nearest
  // neighbour, and the browser's compositor scales it smoothly down to its CSS size, off the
  // main thread. Only the rows given are enlarged again.
  function drawEnlarged(rows) {
    const f = placed.factor;
    const context = viewDrawing();
    context.imageSmoothingEnabled = false;  // reset whenever the canvas is resized
    for (const { first, count } of rows)
      context.drawImage(screen, 0, first, screen.width, count, 0, first * f, screen.width * f, count * f);
  }

  // Paints the rows of `pixels` that changed; the canvas keeps the others. The pixels are read
  // where the program keeps them, without a copy of its picture.
  function showPicture(pixels, width, height, rows) {
    if (screen.width !== width || screen.height !== height) {
      screen.width = width;  // cleared to black, as the program knows: the rows not given are
      screen.height = height;
    }
    const image = new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, width * height * 4),
                                width, height);
    for (const { first, count } of rows) screenContext.putImageData(image, 0, 0, 0, first, width, count);
    if (placed && placed.smooth) drawEnlarged(rows);
    const now = performance.now();
    if (stats.firstFrameMs === null) {
      stats.firstFrameMs = now;
      afterPaint(whole);
      afterPaint(buildPanels);
      afterPaint(runLaterScripts);
      afterPaint(openDoor);
    }
    if (keySince !== null) {
      const drawnMs = now - keySince;
      stats.keyToCanvasMs.push(drawnMs);
      afterFrame((frameMs) => stats.keyToPaintedMs.push(drawnMs + frameMs));
      keySince = null;
    }
    stats.presents++;
  }

  // The cursor is drawn on a canvas of its own over the shown one, with as many pixels: a key
  // that moves it changes no style, so its frame has no style, layout or paint to do.
  let cursorDrawn = null;  // the rectangle last filled, in the cursor canvas's pixels
  function placeCursor() {
    if (cursorDrawn) cursorDrawing().clearRect(...cursorDrawn);
    cursorDrawn = null;
    if (!box || !placed) return;
    const scale = cursor.width / screen.width;
    cursorDrawn = [box.x * scale, box.y * scale, box.w * scale, box.h * scale];
    const context = cursorDrawing();
    context.fillStyle = box.colour;
    context.fillRect(...cursorDrawn);
  }

  function showCursor(x, y, w, h, r, g, b) {
    box = w > 0 ? { x, y, w, h, colour: `rgb(${r}, ${g}, ${b})` } : null;
    placeCursor();
  }

  let spaceGiven = null;  // the program's, last asked
  function measureSpace() {
    const dpr = window.devicePixelRatio || 1;
    return { width: Math.floor(stage.clientWidth * dpr), height: Math.floor(stage.clientHeight * dpr) };
  }
  function space() {
    spaceGiven = measureSpace();
    return spaceGiven;
  }

  // The first picture is shown at once, the backing store scaled by the browser as it is
  // (nearest neighbour); the smoothed copy, whose enlarged canvas would cost that picture tens
  // of milliseconds on a slow phone, takes its place in a task after the first frame.
  let viewMade = false;
  let lastPlace = null;
  function makeViewLater() {
    if (viewPending) return;
    viewPending = true;
    afterFrame(() => setTimeout(() => {
      viewPending = false;
      viewMade = true;
      place(...lastPlace);
    }, 0));
  }

  // Where the picture goes, in device pixels of the stage, as the program's fit decided.
  function place(x, y, width, height, factor, smoothOfFit) {
    lastPlace = [x, y, width, height, factor, smoothOfFit];
    if (smoothOfFit && !viewMade) makeViewLater();
    const smooth = smoothOfFit && viewMade;
    const dpr = window.devicePixelRatio || 1;
    placed = { left: x / dpr, top: y / dpr, width: width / dpr, height: height / dpr, factor, smooth };
    const shown = smooth ? view : screen;
    for (const c of [screen, view, cursor]) {
      c.style.left = `${placed.left}px`;
      c.style.top = `${placed.top}px`;
      c.style.width = `${placed.width}px`;
      c.style.height = `${placed.height}px`;
    }
    screen.classList.toggle('smoothed', smooth);
    view.hidden = !smooth;
    if (smooth) {
      view.width = screen.width * factor;
      view.height = screen.height * factor;
      drawEnlarged([{ first: 0, count: screen.height }]);
    }
    shown.dataset.factor = String(factor);
    cursor.width = shown.width;  // clears it
    cursor.height = shown.height;
    cursor.classList.toggle('smoothed', smooth);
    cursorDrawn = null;
    placeCursor();
  }

  // The program fits its picture again only when its space has changed since it last asked for
  // it: the observer's first word, and any before the program has asked (it asks with its first
  // picture), are of the space it has or will have.
  function resized() {
    if (!spaceGiven) return;
    const now = measureSpace();
    if (now.width === spaceGiven.width && now.height === spaceGiven.height) return;
    if (!queue.some((e) => e.kind === Kind.resize)) push({ kind: Kind.resize });
  }
  new ResizeObserver(resized).observe(stage);
  // Device pixels may change without the CSS size: another screen, the browser's zoom.
  window.addEventListener('resize', resized);
  (function watchPixelRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      resized();
      watchPixelRatio();
    }, { once: true });
  })();

  // --- Taps and clicks on the picture: the program finds the key nearest the picture pixel ------
  stage.addEventListener('click', (e) => {
    if (!placed || ended) return;
    const area = stage.getBoundingClientRect();
    const x = (e.clientX - area.left - placed.left) / placed.width * screen.width;
    const y = (e.clientY - area.top - placed.top) / placed.height * screen.height;
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return;
    push({ kind: Kind.tap, number: Math.floor(y), second: Math.floor(x) });
  });

  // --- Keys -------------------------------------------------------------------------------------
  const controlCharacters = { Enter: '\r', Backspace: '\b', Escape: '\x1b' };
  const scanCodes = {
    F1: 0x3b, F2: 0x3c, F3: 0x3d, F4: 0x3e, F5: 0x3f, F6: 0x40, F7: 0x41, F8: 0x42, F9: 0x43,
    F10: 0x44, F11: 0x85, F12: 0x86, Home: 0x47, ArrowUp: 0x48, PageUp: 0x49, ArrowLeft: 0x4b,
    ArrowRight: 0x4d, End: 0x4f, ArrowDown: 0x50, PageDown: 0x51, Insert: 0x52, Delete: 0x53,
  };
  // Ctrl combinations a user needs to leave or reload the page (close, reload, address bar,
  // tabs, zoom) or to print it: the browser keeps them.
  const browserCtrlLetters = new Set(['l', 'n', 'p', 'q', 'r', 't', 'w']);
  const browserCtrlKeys = new Set(['Tab', 'PageUp', 'PageDown', 'F4', 'F5', '+', '-', '=', '_']);

  // The letter of a key: as the layout types it, or by its place on the keyboard when the layout
  // has no Latin letters.
  function letterOf(e) {
    if (/^[a-zA-Z]$/.test(e.key)) return e.key.toLowerCase();
    if (/^Key[A-Z]$/.test(e.code)) return e.code[3].toLowerCase();
    return null;
  }

  function leftToBrowser(e, ctrlOnly, leftAlt) {
    if (e.metaKey) return true;                              // the system's own
    if (e.key === 'F11') return true;                        // full screen
    if (ctrlOnly && letterOf(e) === 'v') return true;        // paste: the paste event types it
    if (e.shiftKey && e.key === 'Insert') return true;
    if (ctrlOnly && (e.key === 'Pause' || e.key === 'Cancel' || e.code === 'Pause')) return false;
    if (ctrlOnly && e.shiftKey) return true;                 // developer tools, reopen a tab ...
    if (ctrlOnly && browserCtrlLetters.has(letterOf(e))) return true;
    if (ctrlOnly && (browserCtrlKeys.has(e.key) || /^Digit|^Numpad\d/.test(e.code))) return true;
    if (leftAlt && ['F4', 'ArrowLeft', 'ArrowRight', 'Home'].includes(e.key)) return true;
    return false;
  }

  // The event a key types for the program, or null when it types none.
  function translate(e, ctrlOnly, leftAlt) {
    if (ctrlOnly && (e.key === 'Pause' || e.key === 'Cancel' || e.code === 'Pause'))
      return { kind: Kind.extended, number: 0 };  // Ctrl+Break
    if (e.key in controlCharacters) return { kind: Kind.text, text: controlCharacters[e.key] };
    if (e.key in scanCodes) return { kind: Kind.extended, number: scanCodes[e.key] };
    if (leftAlt || ctrlOnly) {
      const letter = letterOf(e);
      if (!letter) return null;
      return { kind: leftAlt ? Kind.alt : Kind.ctrl, number: letter.charCodeAt(0) };
    }
    // The keypad's decimal key types the program's decimal point on every layout.
    if (e.code === 'NumpadDecimal' && [...e.key].length === 1) return { kind: Kind.text, text: '.' };
    if ([...e.key].length === 1) return { kind: Kind.text, text: e.key };
    return null;  // a modifier, a dead key waiting for its letter, a key the program lacks
  }

  function noteKey(e) {
    if (keySince === null) keySince = e.timeStamp;
  }

  // The focus decides which keys are the page's own: a field's are all its own; a control's
  // (a button, a panel's title) only Enter and the space bar, which work it; Tab and Shift+Tab
  // move the focus between the picture, the controls and the fields, and the program never
  // sees them. Every other key, the picture focused or not, is the program's.
  const inField = () => document.activeElement instanceof Element &&
                        document.activeElement.matches('input, textarea, select, [contenteditable]');
  const worksControl = (e) => (e.key === 'Enter' || e.key === ' ') && !e.ctrlKey && !e.altKey &&
                              !e.metaKey && document.activeElement instanceof Element &&
                              document.activeElement.matches('button, summary, a[href]');
  const movesFocus = (e) => e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey;

  // The page's own keys, beside the browser's: Ctrl+Shift+C copies the screen as text,
  // Ctrl+Shift+S saves the picture, Ctrl+Shift+M starts the program again at its main menu.
  const pageKeys = { c: () => push({ kind: Kind.copy }), s: () => savePng(), m: () => backToMenu() };

  window.addEventListener('keydown', (e) => {
    if (e.isComposing || movesFocus(e) || inField() || worksControl(e)) return;
    const altGr = e.getModifierState('AltGraph') || (e.ctrlKey && e.altKey);
    const ctrlOnly = e.ctrlKey && !altGr;
    const leftAlt = e.altKey && !altGr;
    const letter = letterOf(e);
    if (ctrlOnly && e.shiftKey && !e.altKey && pageKeys[letter]) {
      e.preventDefault();
      pageKeys[letter]();
      return;
    }
    if (ended) return;  // after the end, keys work the page's controls
    if (leftAlt && !e.ctrlKey && e.key === 'Enter') {
      e.preventDefault();
      toggleFullScreen();
      return;
    }
    if (leftToBrowser(e, ctrlOnly, leftAlt)) return;
    const event = translate(e, ctrlOnly, leftAlt);
    if (!event) return;
    e.preventDefault();
    noteKey(e);
    push(event);
  }, true);

  document.addEventListener('paste', (e) => {
    if (ended || inField()) return;
    e.preventDefault();
    push({ kind: Kind.paste, text: e.clipboardData ? e.clipboardData.getData('text/plain') : '' });
  });

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(() => {});
  }

  // --- The bell: 800 Hz for 0.2 s, rings queued one after another -------------------------------
  // Browsers start sound only after a gesture; until then, and where there is no sound at all,
  // the space around the picture flashes instead.
  let audio = null;
  let quietAt = 0;        // audio time when everything queued has played
  let suspendTimer = 0;
  const kTone = 0.2, kGap = 0.05, kFade = 0.005, kBacklogCap = 3, kSuspendAfterMs = 1000;

  // Made at the first ring, which always follows a key or a tap, so the browser lets it sound;
  // made at the first key it would cost that key tens of milliseconds.
  function startAudio() {
    if (audio) return;
    const activation = navigator.userActivation;
    if (activation && !activation.hasBeenActive) return;
    try {
      audio = new AudioContext();
    } catch (err) {
      audio = null;
    }
  }

  function flash() {
    stats.flashes++;
    stage.classList.remove('flash');
    void stage.offsetWidth;  // restart the animation for a bell right after another
    stage.classList.add('flash');
  }
  stage.addEventListener('animationend', () => stage.classList.remove('flash'));

  function ringBell() {
    stats.rings++;
    startAudio();
    if (!audio || audio.state === 'closed' || (audio.state !== 'running' && !suspendTimer)) {
      flash();
      if (!audio || audio.state === 'closed') return;
    }
    if (audio.state === 'suspended') audio.resume().catch(() => {});
    const now = audio.currentTime;
    const start = Math.max(now, quietAt);
    if (start + kTone + kGap - now > kBacklogCap) return;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.frequency.value = 800;
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(0.3, start + kFade);
    gain.gain.setValueAtTime(0.3, start + kTone - kFade);
    gain.gain.linearRampToValueAtTime(0, start + kTone);
    tone.connect(gain).connect(audio.destination);
    tone.start(start);
    tone.stop(start + kTone);
    quietAt = start + kTone + kGap;
    // The audio thread is stopped a moment after the last ring, so an idle page plays nothing.
    clearTimeout(suspendTimer);
    suspendTimer = setTimeout(() => {
      suspendTimer = 0;
      if (audio.state === 'running') audio.suspend().then(() => { quietAt = 0; }).catch(() => {});
    }, (quietAt - now) * 1000 + kSuspendAfterMs);
  }

  // --- Copy, save, paste, the key pad, the restart control --------------------------------------
  // The notice says it is done once the text is on the clipboard.
  function copyText(text, notice = ruotaPage.say('screenCopied')) {
    stats.copied = text;
    const done = () => ruotaPage.showNotice(notice);
    const byCommand = () => {
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      const copied = document.execCommand('copy');
      area.remove();
      ruotaPage.showNotice(copied ? notice : ruotaPage.say('copyFailed'));
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).then(done, byCommand);
    else byCommand();
  }

  function timeStamp() {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
           `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  }

  function savePng() {
    screen.toBlob((blob) => {
      if (!blob) {
        ruotaPage.showNotice(ruotaPage.say('imageNotSaved'));
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = `ruota-${timeStamp()}.png`;
      document.body.append(link);
      link.click();
      link.remove();
      ruotaPage.showNotice(ruotaPage.say('imageSaved', link.download));
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }

  // A tap or click leaves the focus where it was, so that keys stay the program's; Tab brings
  // the focus to the controls. One listener for all, not one a control made at the start.
  document.addEventListener('mousedown', (e) => {
    if (e.target instanceof Element && e.target.closest('button, summary')) e.preventDefault();
  });

  const padNames = { Backspace: '\b', Enter: '\r', Escape: '\x1b' };
  const pad = byId('pad');
  const padToggle = byId('pad-toggle');
  pad.addEventListener('click', (e) => {
    const key = e.target.closest('button[data-key]');
    if (!key || ended) return;
    noteKey(e);
    if (key.dataset.key === 'Stop') push({ kind: Kind.extended, number: 0 });  // as Ctrl+Break
    else push({ kind: Kind.text, text: padNames[key.dataset.key] || key.dataset.key });
  });
  function showPad(shown) {
    pad.hidden = !shown;
    padToggle.setAttribute('aria-pressed', String(shown));
  }
  padToggle.addEventListener('click', () => showPad(pad.hidden));
  showPad(window.matchMedia('(pointer: coarse)').matches);

  byId('copy').addEventListener('click', () => push({ kind: Kind.copy }));
  byId('save').addEventListener('click', savePng);

  let ended = false;
  const restart = byId('restart');
  restart.addEventListener('click', () => push({ kind: Kind.restart }));
  // The way back from anywhere: a new run at the main menu, without the stop screen.
  const backToMenu = () => push({ kind: Kind.menu });
  byId('menu').addEventListener('click', backToMenu);
  function showEnded(now) {
    ended = now;
    restart.hidden = !now;
    if (now) restart.focus();
    else if (document.activeElement === restart) restart.blur();
  }

  // The program's own work after a picture (its text), asked of it while it sleeps: waking it
  // for an event and letting it sleep again cost the text more than the text itself.
  const screenText = () => {
    if (!stopped) Module._ruota_page_screen_text();
  };
  const askForScreenText = () => afterPaint(screenText);

  // --- When the program stops -----------------------------------------------------------------
  // An abort, a trap or an error thrown through the program ends it for good: the page says so,
  // and whoever keeps something of the run (the address) is told, once.
  let stopped = false;
  const stopListeners = [];
  function programStopped() {
    if (stopped) return;
    stopped = true;
    whole();
    ruotaPage.showWords(byId('keys-line'), 'stopped');
    ruotaPage.showNotice(ruotaPage.say('stopped'), { lasting: true });
    for (const listener of stopListeners) listener();
  }
  const onStopped = (listener) => stopListeners.push(listener);
  // After a sleep the program runs from a promise: what it throws is a rejection no one handles
  // (the page's own promises all handle theirs).
  window.addEventListener('unhandledrejection', programStopped);
  window.addEventListener('error', (e) => {
    if (e.error instanceof WebAssembly.RuntimeError) programStopped();
  });

  // --- The program's one door (src/app/web_door.h) ---------------------------------------------
  // Every panel asks the program here, with the arguments of a ruota-script command line (the
  // program's wheel stands for KEYS). The answer: its JSON's text, the JSON with every number
  // kept as the text the program wrote, and the bytes of each file it lists, by kind. The door is
  // a module of its own (ruotaDoor, made by its JavaScript), without the program: it is made once
  // the first picture is painted, and each question copies it the program's wheel. Null until
  // the door is made (or if it cannot be), and after the program has stopped.
  let door = null;
  function openDoor() {
    runKeptScript('door-js');
    const made = new Promise((resolve, reject) => {
      ruotaDoor({
        instantiateWasm: (imports, receive) => {
          ruotaCompile('door').then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance), reject);
          return {};
        },
        onAbort: reject,
      }).then(resolve, reject);
    });
    byId('door').remove();  // its text, read
    made.then((module) => { door = module; }, () => {}).then(() => {
      runKeptScript('page-panels');
      panelsPending = false;
    });
  }

  const decoder = new TextDecoder();
  const numbersAsText = (text) => JSON.parse(
    text.replace(/("(?:[^"\\]|\\.)*")|(-?\d[\d.eE+-]*)/g, (all, string, number) => string || `"${number}"`));
  // A door that failed (a trap) is left alone: the program goes on, the panels are told nothing
  // more, and the page says why.
  function ask(args) {
    if (stopped || !door) return null;
    try {
      return askDoor(args);
    } catch (err) {
      door = null;
      ruotaPage.showNotice(ruotaPage.say('panelsStopped'), { lasting: true });
      return null;
    }
  }
  function askDoor(args) {
    const wheel = Module._ruota_page_wheel();
    if (wheel) door.HEAPU8.set(Module.HEAPU8.subarray(wheel, wheel + door._ruota_door_wheel_bytes()),
                               door._ruota_door_wheel());
    const question = args.join('\n');
    const bytes = utf8Length(question) + 1;
    writeUtf8(question, door._ruota_door_question(bytes), bytes, door);
    const at = door._ruota_door_ask(wheel ? 1 : 0);
    const heap = door.HEAPU8;  // after the call, which may have grown the heap
    const word = (i) => new DataView(heap.buffer).getInt32(at + 4 * i, true);
    const part = (i) => heap.slice(word(2 * i), word(2 * i) + word(2 * i + 1));
    const text = decoder.decode(part(0));
    const answer = numbersAsText(text);
    const files = {};
    (answer.files || []).forEach((file, i) => { files[file.kind] = part(1 + i); });
    return { text, answer, files };
  }

  // push, Kind, noteKey, afterFrame, afterPaint, ask, writeUtf8, utf8Length, programStopped and
  // onStopped are for the page's other scripts (web/*.js), which add to this object.
  return { take, wait, idle, painted, showPicture, showCursor, space, place, ringBell, copyText,
           showEnded, askForScreenText, beforeControlsShow, buildPanels, runKeptScript, afterFrame,
           afterPaint, laterPending, stats, push, Kind, noteKey, ask, writeUtf8, utf8Length,
           programStopped, onStopped, isEnded: () => ended };
})();

var Module = {
  instantiateWasm: (imports, receive) => {
    ruotaProgram.then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receive(instance))
      .catch(() => ruotaPage.programStopped());
    return {};
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: () => ruotaPage.programStopped(),
  // What the program throws before its first sleep comes here, as does its first sleep itself
  // (emscripten's ExitStatus, which is no stop).
  quit: (status, thrown) => {
    if (thrown && thrown.name === 'ExitStatus') return;  // thrown only to be caught at once
    ruotaPage.programStopped();
    throw thrown;
  },
};
