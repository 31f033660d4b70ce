'use strict';
// The panels' settings that a link carries beside its keys, so that a link or a reload shows the
// panels as the user left them: one row a setting, its name in the address and the element that
// holds it (a field's text, a list's choice, a check box's tick, a panel's being open); the
// tooth's rows and the wheel chosen come from web/tooth_fields.js. In the address they are
// "name:value" pairs parted by commas, each value URL-encoded (web/link.js puts them after
// "&p="); a setting left as the page has it is not written. It runs with the panels' other
// scripts, once the door is made after the first picture.
const ruotaLinkSettings = (() => {
  const rows = [
    ['identify.teeth', '#officina-identify [name=teeth]'],
    ['identify.outside', '#officina-identify [name=outside]'],
    ['identify.odd', '#officina-identify [name=odd]'],
    ['identify.k', '#officina-identify [name=k]'],
    ['identify.wk', '#officina-identify [name=wk]'],
    ['identify.wk1', '#officina-identify [name=wk1]'],
    ['identify.pin', '#officina-identify [name=pin]'],
    ['identify.over', '#officina-identify [name=over]'],
    ['identify.resolution', '#officina-identify [name=resolution]'],
    ['check.k', '#officina-check [name=k]'],
    ['check.w', '#officina-check [name=w]'],
    ['check.pins', '#officina-check [name=pins]'],
    ['check.m', '#officina-check [name=m]'],
    ['check.upper', '#officina-check [name=upper]'],
    ['check.lower', '#officina-check [name=lower]'],
    ['mate.teeth', '#officina-mate [name=teeth]'],
    ['mate.internal', '#officina-mate [name=internal]'],
    ['mate.shift2', '#officina-mate [name=shift2]'],
    ['mate.centre', '#officina-mate [name=centre]'],
    ['mate.keeptips', '#officina-mate [name=keeptips]'],
    ['outline.backlash', '#profilo-gioco'],
    ['outline.bore', '#profilo-foro'],
    ['outline.tolerance', '#profilo-tolleranza'],
    ['outline.paper', '#profilo-carta'],
    ['outline.pair', '#profilo-coppia'],
    ['workshop.open', '#officina-details'],
    ['outline.open', '#profilo details'],
  ].map(([name, selector]) => ({ name, element: document.querySelector(selector) }))
    .concat(ruotaToothFields.settings.map(([name, element]) => ({ name, element })));

  // A panel is open or not, a box ticked or not ("1" or "0"); a field holds its text.
  const isOnOff = (e) => e instanceof HTMLDetailsElement || e.type === 'checkbox';
  const property = (e) => (e instanceof HTMLDetailsElement ? 'open' : e.type === 'checkbox' ? 'checked' : 'value');
  const shown = (e) => (isOnOff(e) ? (e[property(e)] ? '1' : '0') : e.value);
  // As the page has it: its HTML's, which a browser's own restoring of the fields leaves alone.
  const initial = (e) => {
    if (e instanceof HTMLDetailsElement) return e.hasAttribute('open') ? '1' : '0';
    if (e instanceof HTMLSelectElement)
      return ([...e.options].find((o) => o.defaultSelected) || e.options[0]).value;
    return e.type === 'checkbox' ? (e.defaultChecked ? '1' : '0') : e.defaultValue;
  };
  const isChoice = (e) => e instanceof HTMLSelectElement;
  const choices = (e) => [...e.options].map((o) => o.value);
  for (const row of rows) row.initial = initial(row.element);

  // The settings as the address writes them ('' when all are as the page has them).
  function text() {
    return rows.filter((r) => shown(r.element) !== r.initial)
      .map((r) => `${r.name}:${encodeURIComponent(shown(r.element))}`).join(',');
  }

  // The settings of an address's text: { values } by name, or { error } with the words that say
  // why (a name of ruotaPage.say and its argument): a name unknown or given twice, a value that
  // cannot be decoded, a panel or box that is neither 0 nor 1, a choice that the list has not.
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
      if (isOnOff(row.element) && value !== '0' && value !== '1') return { error: ['notOnOrOff', name] };
      if (isChoice(row.element) && !choices(row.element).includes(value))
        return { error: ['notAChoice', name, choices(row.element).join(', ')] };
      values.set(name, value);
    }
    return { values };
  }

  // Every setting as `values` has it, the others as the page has them; the tooth's other boxes
  // follow.
  function apply(values) {
    for (const { name, element, initial: value } of rows) {
      const wanted = values.has(name) ? values.get(name) : value;
      element[property(element)] = isOnOff(element) ? wanted === '1' : wanted;
    }
    ruotaToothFields.follow();
  }

  // `changed` after the user changes a setting: a field typed in, a box ticked, a panel opened.
  function watch(changed) {
    for (const { element } of rows) {
      for (const kind of element instanceof HTMLDetailsElement ? ['toggle'] : ['input', 'change'])
        element.addEventListener(kind, changed);
    }
  }

  const settings = { text, read, apply, watch };
  ruotaPage.takeSettings(settings);
  return settings;
})();
