'use strict';
// What a screen reader is told after a key: what changed, once, in one line. The text view says
// what changed on the screen (a new screen's title and figures, or the line being typed as it
// now reads); a beep is one word, in the page's language. The whole screen is not read out: the
// "Testo" view holds it.
(() => {
  const region = document.getElementById('announce');
  let change = null;  // what the screen's text says changed, not yet told
  let beeped = false;
  let told = '';

  function tell() {
    const parts = [];
    if (beeped) parts.push(ruotaPage.say('beep'));
    if (change) parts.push(change);
    change = null;
    beeped = false;
    if (!parts.length) return;
    let line = parts.join('. ');
    // The same words again are a change all the same: a beep after a beep is heard.
    if (line === told) line += '\u00a0';
    told = line;
    region.textContent = line;
  }

  ruotaPage.announceChange = (line) => {
    change = line;
    tell();
  };

  // A beep comes in the key's own task; the text of the key's screen, if it changed, comes once
  // the picture is painted. The word waits for that text, to be told with it.
  const ringBell = ruotaPage.ringBell;
  ruotaPage.ringBell = () => {
    ringBell();
    beeped = true;
    ruotaPage.afterPaint(() => setTimeout(tell, 0));
  };
})();
