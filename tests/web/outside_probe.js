'use strict';
// The benchmark's view of a page from outside: run before the page's own scripts, it times what
// a user sees the same way on ruota and on the minimal pages, with nothing of the page's own
// accounts. A picture is shown at the end of the frame after a canvas is first drawn (a
// requestAnimationFrame, then a posted message once that frame's work is done); a key, from its
// event to the end of the frame after the first canvas drawn since; the screen's text, from the
// key's event to the end of the frame after the first change of the element that holds it.
// Each figure is told on the console ("outside-probe first-picture", "outside-probe painted N",
// "outside-probe text N"), so that the benchmark waits for it without running anything in the
// page meanwhile (a poll, or the driver's own script, would take the page's main thread).
function outsideProbe(textSelector) {
  const probe = { firstPicture: null, keys: [] };
  window.outsideProbe = probe;
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()(performance.now());
  const endOfNextFrame = (done) => requestAnimationFrame(() => {
    waiting.push(done);
    channel.port2.postMessage(0);
  });

  const tell = (what) => console.debug(`outside-probe ${what}`);
  const lastKey = () => probe.keys[probe.keys.length - 1];
  function drawn() {
    if (probe.firstPicture === null) {
      probe.firstPicture = undefined;
      endOfNextFrame((t) => {
        probe.firstPicture = t;
        tell('first-picture');
      });
    }
    const key = lastKey();
    if (key && key.drawnAt === undefined) {
      key.drawnAt = performance.now();
      const n = probe.keys.length - 1;
      endOfNextFrame((t) => {
        key.painted = t - key.at;
        tell(`painted ${n}`);
      });
    }
  }
  const canvas = CanvasRenderingContext2D.prototype;
  for (const name of ['putImageData', 'drawImage']) {
    const original = canvas[name];
    canvas[name] = function (...args) {
      drawn();
      return original.apply(this, args);
    };
  }
  window.addEventListener('keydown', (e) => probe.keys.push({ at: e.timeStamp }), true);

  function textChanged() {
    const key = lastKey();
    if (!key || key.textAt !== undefined) return;
    key.textAt = performance.now();
    const n = probe.keys.length - 1;
    endOfNextFrame((t) => {
      key.textPainted = t - key.at;
      tell(`text ${n}`);
    });
  }
  document.addEventListener('DOMContentLoaded', () => {
    const text = textSelector && document.querySelector(textSelector);
    if (text) new MutationObserver(textChanged).observe(text, { childList: true, subtree: true,
                                                                characterData: true });
  });
}

module.exports = { outsideProbe };
