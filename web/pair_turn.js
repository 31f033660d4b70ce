'use strict';
// The outline panel's preview of a pair: the SVG ruota-script writes with --mate, drawn inline,
// its two wheels turning together at their ratio, a tooth of the wheel a second (the mate the
// other way, about its own centre). It stands still while the panel is closed or the page
// hidden, and for a reader who asks for less motion (prefers-reduced-motion).
const ruotaPairTurn = (() => {
  const stillness = window.matchMedia('(prefers-reduced-motion: reduce)');
  let turning = null;  // { wheel, mate, teeth, mateTeeth, centre, started, angle }
  let open = false;
  let frame = 0;

  const mayTurn = () => turning && open && !document.hidden && !stillness.matches;

  function step(now) {
    frame = 0;
    if (!mayTurn()) return;
    if (turning.started === null) turning.started = now - (turning.angle * turning.teeth * 1000) / 360;
    turning.angle = (((now - turning.started) / 1000) * 360) / turning.teeth;
    // The grid's y runs down in the SVG as in the file: the turns are opposite either way.
    turning.wheel.setAttribute('transform', `rotate(${turning.angle} 0 0)`);
    turning.mate.setAttribute('transform',
                              `rotate(${(-turning.angle * turning.teeth) / turning.mateTeeth} ${turning.centre} 0)`);
    frame = requestAnimationFrame(step);
  }
  function resume() {
    if (turning) turning.started = null;  // from where it stopped
    if (!mayTurn()) {
      if (frame) cancelAnimationFrame(frame);
      frame = 0;
    } else if (!frame) {
      frame = requestAnimationFrame(step);
    }
  }

  // Shows `pair` ({ svg: its bytes, teeth, mate_teeth, centre_distance }) in `box`, or with none
  // empties and hides the box.
  function show(box, pair, label) {
    if (frame) cancelAnimationFrame(frame);
    frame = 0;
    turning = null;
    box.replaceChildren();
    box.hidden = !pair;
    if (!pair) return;
    const parsed = new DOMParser().parseFromString(new TextDecoder().decode(pair.svg), 'image/svg+xml');
    const svg = document.importNode(parsed.documentElement, true);
    svg.removeAttribute('width');  // sized by the panel, not in mm
    svg.removeAttribute('height');
    box.setAttribute('aria-label', label);
    box.append(svg);
    const wheel = svg.querySelector('#wheel');
    const mate = svg.querySelector('#mate');
    if (!wheel || !mate) return;
    turning = { wheel, mate, teeth: Number(pair.teeth), mateTeeth: Number(pair.mate_teeth),
                centre: Number(pair.centre_distance), started: null, angle: 0 };
    resume();
  }
  function setOpen(isOpen) {
    open = isOpen;
    resume();
  }
  document.addEventListener('visibilitychange', resume);
  stillness.addEventListener('change', resume);

  return { show, setOpen, isTurning: () => Boolean(frame) };
})();
