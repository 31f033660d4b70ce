'use strict';
// A link to a wheel: the address may hold a key script ("#k=" and the script, URL-encoded),
// which the program types at its start; after each key the address holds the keys a link must
// replay to come back to the present screen (the program decides which: at most what a link
// replays), without adding to the history, so a reload or a copied link keeps the wheel.
(() => {
  const kPrefix = '#k=';
  // In the address once the program has stopped, so that the reload knows it. The address,
  // unlike the tab's storage, is the page's own at once: a storage written just before a reload
  // may reach the next page too late.
  const kStoppedMark = '#fermato';
  // The script the page was opened with: null without one, undefined when it cannot be decoded.
  const opened = (() => {
    if (!location.hash.startsWith(kPrefix)) return null;
    try {
      return decodeURIComponent(location.hash.slice(kPrefix.length));
    } catch (err) {
      return undefined;
    }
  })();
  ruotaPage.linkScript = () => opened;

  // Braces stay readable; everything else is encoded as a URL component.
  const encode = (script) => encodeURIComponent(script).replace(/%7B/g, '{').replace(/%7D/g, '}');

  let typed = '';
  let cut = false;      // the keys since the menu are more than a link replays
  let stopped = false;  // the program has stopped: the address holds no keys any more
  let pending = false;
  // Written once the key's frame is painted, not at every key of a long script; not left for
  // the page to be idle, since a reload takes the address as it is when it starts.
  function write() {
    pending = false;
    if (stopped) return;
    const url = typed ? kPrefix + encode(typed) : location.pathname + location.search;
    history.replaceState(history.state, '', url);
  }
  // A script typed into the address bar by hand: the page starts again with it.
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith(kPrefix)) location.reload();
  });
  function later() {
    if (pending) return;
    pending = true;
    ruotaPage.afterFrame(write);
  }
  // The program's record, as it changes: a key more, a record made anew, or none at all.
  ruotaPage.noteTyped = (text) => {
    typed += text;
    later();
  };
  ruotaPage.recordTyped = (script) => {
    typed = script;
    cut = false;
    later();
  };
  ruotaPage.forgetTyped = () => {
    typed = '';
    cut = false;
    later();
  };
  ruotaPage.cutLink = (maxKeys) => {
    typed = '';
    cut = true;
    later();
    ruotaPage.showNotice(`Il link non arriva qui: più di ${maxKeys} tasti dal menu. ` +
                         'Ricaricando si riparte dal menu.', { seconds: 10 });
  };

  // Whatever stopped the program must not stop it again at the reload: the address keeps no
  // keys, only the mark, and the page opened again says why it starts from the menu.
  const bare = () => location.pathname + location.search;
  ruotaPage.onStopped(() => {
    stopped = true;
    history.replaceState(history.state, '', bare() + kStoppedMark);
  });
  if (location.hash === kStoppedMark) {
    history.replaceState(history.state, '', bare());
    ruotaPage.showNotice('ruota si era fermato per un errore interno: si riparte dal menu.',
                         { seconds: 10 });
  }

  document.getElementById('link').addEventListener('click', () =>
    ruotaPage.copyText(stopped ? location.href.split('#')[0] : location.href,
                       cut || stopped ? 'Collegamento copiato: porta al menu, non qui'
                                      : 'Collegamento copiato negli appunti'));
})();
