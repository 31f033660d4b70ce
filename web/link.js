'use strict';
// A link to a wheel, and to the view of it: the address may hold a key script ("#k=" and the
// script, URL-encoded), which the program types at its start, and the panels' settings after it
// ("&p=", web/link_settings.js; "#p=" alone without keys). After each key the address holds the
// keys a link must replay to come back to the present screen (the program decides which: at
// most what a link replays), and after each change of a panel its settings, without adding to
// the history, so a reload or a copied link keeps the wheel and the panels.
(() => {
  const kKeys = 'k=';
  const kSettings = 'p=';
  // In the address once the program has stopped, so that the reload knows it. The address,
  // unlike the tab's storage, is the page's own at once: a storage written just before a reload
  // may reach the next page too late.
  const kStoppedMark = '#fermato';

  // The fragment's two parts as the address has them, each null when it is not there.
  function partsOf(hash) {
    const text = hash.slice(1);
    if (text.startsWith(kSettings)) return { keys: null, settings: text.slice(kSettings.length) };
    if (!text.startsWith(kKeys)) return { keys: null, settings: null };
    const at = text.lastIndexOf(`&${kSettings}`);
    if (at < 0) return { keys: text.slice(kKeys.length), settings: null };
    return { keys: text.slice(kKeys.length, at), settings: text.slice(at + 1 + kSettings.length) };
  }
  const opening = partsOf(location.hash);
  const notice = (text) => ruotaPage.showNotice(text, { seconds: 10, beside: true });

  // The script the page was opened with, or null without one (or one that cannot be decoded,
  // which the page says).
  const opened = (() => {
    if (opening.keys === null) return null;
    try {
      return decodeURIComponent(opening.keys);
    } catch (err) {
      notice(ruotaPage.say('linkRefused', ruotaPage.say('undecodableAddress')));
      return null;
    }
  })();
  ruotaPage.linkScript = () => opened;
  // The program refused the script: the words of its parser, the page's around them.
  ruotaPage.refuseLink = (reason) => notice(ruotaPage.say('linkRefused', reason));

  // The panels as the link has them, once they are made (web/link_settings.js gives its own
  // read, apply, text and watch); until then the address keeps the link's settings as they came.
  // Settings that are not valid are all left out, and the page says why.
  let panelSettings = () => opening.settings || '';
  ruotaPage.takeSettings = ({ read, apply, text, watch }) => {
    const settings = read(opening.settings === null ? '' : opening.settings);
    if (settings.error) notice(ruotaPage.say('settingsRefused', ruotaPage.say(...settings.error)));
    apply(settings.values || new Map());
    panelSettings = text;
    watch(later);
  };

  // Braces stay readable; everything else is encoded as a URL component.
  const encode = (script) => encodeURIComponent(script).replace(/%7B/g, '{').replace(/%7D/g, '}');

  // The keys as the address writes them: the opening's until the program says which it keeps.
  let keys = opening.keys || '';
  let typed = '';
  let cut = false;      // the keys since the menu are more than a link replays
  let stopped = false;  // the program has stopped: the address holds no keys any more
  let pending = false;
  const bare = () => location.pathname + location.search;
  // Written once the key's frame is painted and its text shown, not at every key of a long
  // script; not left for the page to be idle, since a reload takes the address as it is when it
  // starts.
  function write() {
    pending = false;
    if (stopped) return;
    const panels = panelSettings();
    let fragment = '';
    if (keys) fragment = `#${kKeys}${keys}${panels ? `&${kSettings}${panels}` : ''}`;
    else if (panels) fragment = `#${kSettings}${panels}`;
    history.replaceState(history.state, '', bare() + fragment);
  }
  // A script or settings typed into the address bar by hand: the page starts again with them.
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith(`#${kKeys}`) || location.hash.startsWith(`#${kSettings}`))
      location.reload();
  });
  function later() {
    if (pending) return;
    pending = true;
    ruotaPage.afterPaint(write, { last: true });
  }
  // The program's record, as it changes: a key more, a record made anew, or none at all.
  function record(script) {
    typed = script;
    keys = encode(typed);
    later();
  }
  ruotaPage.noteTyped = (text) => record(typed + text);
  ruotaPage.recordTyped = (script) => {
    cut = false;
    record(script);
  };
  ruotaPage.forgetTyped = () => {
    cut = false;
    record('');
  };
  ruotaPage.cutLink = (maxKeys) => {
    cut = true;
    record('');
    ruotaPage.showNotice(ruotaPage.say('linkCut', maxKeys), { seconds: 10 });
  };

  // Whatever stopped the program must not stop it again at the reload: the address keeps
  // neither keys nor settings, only the mark, and the page opened again says why it starts from
  // the menu.
  ruotaPage.onStopped(() => {
    stopped = true;
    history.replaceState(history.state, '', bare() + kStoppedMark);
  });
  if (location.hash === kStoppedMark) {
    history.replaceState(history.state, '', bare());
    ruotaPage.showNotice(ruotaPage.say('restartedAfterStop'), { seconds: 10 });
  }

  document.getElementById('link').addEventListener('click', () =>
    ruotaPage.copyText(stopped ? location.href.split('#')[0] : location.href,
                       ruotaPage.say(cut || stopped ? 'linkCopiedToMenu' : 'linkCopied')));
})();
