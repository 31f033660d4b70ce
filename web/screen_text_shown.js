'use strict';
// Whether the screen as text (screen_text_view.js) is shown: without asking when the picture's
// cells would be small (a phone), otherwise on request with the "Testo" control. Decided before
// the first picture, since the page's layout around the picture follows it; the text itself
// comes after that picture.
(() => {
  const toggle = document.getElementById('text-toggle');
  const kComfortableCell = 8;  // CSS pixels of a text cell of the picture
  let chosen = null;  // the user's choice with the toggle, once made
  // The picture's cells are small where the viewport is narrower than 80 comfortable cells or
  // lower than 60: asked as a media query, which unlike the window's size forces no layout of
  // the page while it loads.
  const cellsSmall = window.matchMedia(`(max-width: ${80 * kComfortableCell - 0.02}px), ` +
                                       `(max-height: ${60 * kComfortableCell - 0.02}px)`);
  function apply() {
    const shown = chosen !== null ? chosen : cellsSmall.matches;
    document.body.classList.toggle('with-text', shown);
    toggle.setAttribute('aria-pressed', String(shown));
  }
  toggle.addEventListener('click', () => {
    chosen = toggle.getAttribute('aria-pressed') !== 'true';
    apply();
  });
  cellsSmall.addEventListener('change', apply);
  apply();
})();
