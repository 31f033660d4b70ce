'use strict';
// The page's own words in the language chosen: the tables of web/words_*.js, one a language.
// The first visit takes the browser's language (the first of its languages the page has, else
// English), the "language" control the next one; the choice is kept in the browser's local
// storage. The page as written is Italian; an element shows the words named by its data-words
// (its text) and data-words-ATTRIBUTE (that attribute). The program's screens are Italian in
// every language: only the page's words change.
// The tables are kept as text until first asked for (page.js, runKeptScript): upright, the
// page shows no words with its first picture.
(() => {
  let read = null;
  function tables() {
    if (read === null) {
      ruotaPage.runKeptScript('page-words');
      read = ruotaPage.wordTables;
    }
    return read;
  }
  const languages = () => Object.keys(tables()).sort();
  const kWritten = 'it';  // the page's own HTML, and the words every table falls back to
  const kFallback = 'en';
  const kKept = 'ruota-language';
  const kAttributes = ['aria-label', 'aria-roledescription', 'title', 'placeholder', 'alt'];

  function kept() {
    try {
      return localStorage.getItem(kKept);
    } catch (err) {
      return null;  // storage refused (a private window, file:// in some browsers)
    }
  }
  function keep(language) {
    try {
      localStorage.setItem(kKept, language);
    } catch (err) {
      // the choice lasts as long as the page
    }
  }
  const has = (language) => typeof language === 'string' && Object.hasOwn(tables(), language);
  function browsers() {
    for (const tag of navigator.languages || [navigator.language]) {
      const primary = String(tag).toLowerCase().split('-')[0];
      if (has(primary)) return primary;
    }
    return kFallback;
  }
  // Read when first needed: the browser's storage costs the first picture milliseconds on a slow
  // phone, and upright the page shows no words with that picture.
  let language = null;
  function current() {
    if (language === null) {
      const chosen = kept();
      language = has(chosen) ? chosen : browsers();
    }
    return language;
  }

  // The words of `name` in the page's language, a function's with `args`.
  function say(name, ...args) {
    const table = tables()[current()];
    const entry = Object.hasOwn(table, name) ? table[name] : tables()[kWritten][name];
    return typeof entry === 'function' ? entry(...args) : entry;
  }

  // A text of a table as nodes: {braces} as keys, `ticks` as code.
  function show(element, text) {
    const nodes = [];
    for (const m of text.matchAll(/\{([^}]*)\}|`([^`]*)`|[^{`]+/g)) {
      if (m[0][0] !== '{' && m[0][0] !== '`') {
        nodes.push(document.createTextNode(m[0]));
        continue;
      }
      const piece = document.createElement(m[1] !== undefined ? 'kbd' : 'code');
      piece.textContent = m[1] !== undefined ? m[1] : m[2];
      nodes.push(piece);
    }
    element.replaceChildren(...nodes);
  }

  const control = document.getElementById('language');
  const next = () => languages()[(languages().indexOf(current()) + 1) % languages().length];
  const listeners = [];

  // The words of every element under `root` that names them.
  function showWordsIn(root) {
    for (const element of root.querySelectorAll('[data-words]'))
      show(element, say(element.dataset.words));
    for (const attribute of kAttributes) {
      for (const element of root.querySelectorAll(`[data-words-${attribute}]`))
        element.setAttribute(attribute, say(element.getAttribute(`data-words-${attribute}`)));
    }
  }

  function apply() {
    document.documentElement.lang = current();
    document.title = say('title');
    showWordsIn(document);
    // The control offers the next language, in that language's own words.
    const offered = next();
    control.textContent = tables()[offered].languageName;
    control.lang = offered;
    control.title = tables()[offered].switchToLanguage;
    control.hidden = languages().length < 2;
    for (const listener of listeners) listener(language);
  }

  control.addEventListener('click', () => {
    language = next();
    keep(language);
    apply();
  });

  ruotaPage.say = say;
  ruotaPage.showWordsIn = showWordsIn;
  ruotaPage.language = current;
  // Shows the words of `name` in `element`, now and in every language chosen after.
  ruotaPage.showWords = (element, name) => {
    element.dataset.words = name;
    show(element, say(name));
  };
  // Whoever writes words of their own (the panels' answers) writes them again in a new language.
  ruotaPage.onLanguage = (listener) => listeners.push(listener);
  ruotaPage.beforeControlsShow(apply);
})();
