'use strict';
// The panels' settings that a link carries beside its keys, so that a link or a reload shows the
// panels as the user left them: one row a setting, its name in the address and the element that
// holds it (a field's text, a check box's tick, a panel's being open). In the address they are
// "name:value" pairs parted by commas, each value URL-encoded (web/link.js puts them after
// "&p="); a setting left as the page has it is not written.
// A panel's fields are made once the first picture is painted (page.js, buildPanels): a row
// finds its element when it is first needed, and knows without it whether it is on or off.
const ruotaLinkSettings = (() => {
  const rows = [
    ['identify.teeth', '#officina-identify [name=teeth]'],
    ['identify.outside', '#officina-identify [name=outside]'],
    ['identify.odd', '#officina-identify [name=odd]', 'box'],
    ['identify.k', '#officina-identify [name=k]'],
    ['identify.wk', '#officina-identify [name=wk]'],
    ['identify.wk1', '#officina-identify [name=wk1]'],
    ['check.k', '#officina-check [name=k]'],
    ['check.pins', '#officina-check [name=pins]'],
    ['mate.teeth', '#officina-mate [name=teeth]'],
    ['mate.internal', '#officina-mate [name=internal]', 'box'],
    ['outline.backlash', '#profilo-gioco'],
    ['outline.bore', '#profilo-foro'],
    ['outline.tolerance', '#profilo-tolleranza'],
    ['workshop.open', '#officina-details', 'panel'],
    ['outline.open', '#profilo details', 'panel'],
  ].map(([name, selector, kind = 'field']) => ({ name, selector, kind, found: null, initial: null }));
  // The row's element, its panel's fields made first if need be, and as the page had it.
  function element(row) {
    if (!row.found) {
      if (row.kind !== 'panel') ruotaPage.buildPanels();
      row.found = document.querySelector(row.selector);
      row.initial = initial(row.found);
    }
    return row.found;
  }

  // A panel is open or not, a box ticked or not ("1" or "0"); a field holds its text.
  const isOnOff = (row) => row.kind !== 'field';
  const property = (row) => ({ panel: 'open', box: 'checked', field: 'value' })[row.kind];
  const shown = (row) => {
    const value = element(row)[property(row)];
    return isOnOff(row) ? (value ? '1' : '0') : value;
  };
  // As the page has it: its HTML's, which a browser's own restoring of the fields leaves alone.
  const initial = (e) => {
    if (e instanceof HTMLDetailsElement) return e.hasAttribute('open') ? '1' : '0';
    return e.type === 'checkbox' ? (e.defaultChecked ? '1' : '0') : e.defaultValue;
  };

  // The settings as the address writes them ('' when all are as the page has them).
  function text() {
    return rows.filter((r) => shown(r) !== r.initial)
      .map((r) => `${r.name}:${encodeURIComponent(shown(r))}`).join(',');
  }

  // The settings of an address's text: { values } by name, or { error } with the words that say
  // why (a name of ruotaPage.say and its argument): a name unknown or given twice, a value that
  // cannot be decoded, a panel or box that is neither 0 nor 1.
  const clipped = (name) => (name.length > 40 ? `${name.slice(0, 40)}...` : name);
  function read(settings) {
    const values = new Map();
    if (settings === '') return { values };
    for (const part of settings.split(',')) {
      const at = part.indexOf(':');
      const name = at < 0 ? part : part.slice(0, at);
      const row = rows.find((r) => r.name === name);
      if (!row) return { error: ['unknownSetting', clipped(name)] };
      if (values.has(name)) return { error: ['repeatedSetting', name] };
      let value;
      try {
        value = at < 0 ? null : decodeURIComponent(part.slice(at + 1));
      } catch (err) {
        value = null;
      }
      if (value === null) return { error: ['undecodableSetting', name] };
      if (isOnOff(row) && value !== '0' && value !== '1') return { error: ['notOnOrOff', name] };
      values.set(name, value);
    }
    return { values };
  }

  // Every setting as `values` has it, the others as the page has them: a browser's own restoring
  // gives way. Fields not made yet are as the page has them already.
  function apply(values) {
    for (const row of rows) {
      if (!values.has(row.name) && !row.found && row.kind !== 'panel') continue;
      const e = element(row);
      const wanted = values.has(row.name) ? values.get(row.name) : row.initial;
      e[property(row)] = isOnOff(row) ? wanted === '1' : wanted;
    }
  }

  // `changed` after the user changes a setting: a field typed in, a box ticked, a panel opened.
  // The fields' events are heard where they all are, whether made yet or not.
  function watch(changed) {
    const panels = document.getElementById('panels');
    panels.addEventListener('input', changed);
    panels.addEventListener('change', changed);
    for (const row of rows) if (row.kind === 'panel') element(row).addEventListener('toggle', changed);
  }

  return { text, read, apply, watch };
})();
