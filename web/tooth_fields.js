'use strict';
// The tooth the panels' wheel is cut with: the rack, the pressure angle and the profile shift,
// one row a field, each the ruota-script option it gives. Every panel of the wheel (the
// workshop's check and mate, the outline) shows the same fields, made here from the rows into
// each of its ".tooth-fields" boxes and kept in step: what is typed into one is in all. The
// first box's fields are the ones a link keeps (web/link_settings.js). A field of the pair is
// one more row. It runs with the panels' other scripts, once the door is made after the first
// picture (web/page.js, openDoor).
const ruotaToothFields = (() => {
  ruotaPage.buildPanels();
  const say = () => ruotaPage.say;
  // name: the field's name (and the link's setting, "tooth.NAME"); option: ruota-script's;
  // words: its label; choices: [value, words or null for the value itself] of a list whose
  // first is the option's default; else a field of text whose blank is the default.
  const rows = [
    { name: 'rack', option: '--rack', words: 'rackField',
      choices: [['iso', 'rackIso'], ['table', 'rackTable']] },
    { name: 'alpha', option: '--alpha', words: 'alphaField',
      choices: [['20', null], ['14.5', null], ['25', null]] },
    { name: 'shift', option: '--shift', words: 'shiftField', inputMode: 'decimal', placeholder: '0' },
  ];

  function fieldOf(row) {
    if (!row.choices) {
      const input = document.createElement('input');
      Object.assign(input, { type: 'text', inputMode: row.inputMode, placeholder: row.placeholder,
                             autocomplete: 'off', spellcheck: false });
      return input;
    }
    const select = document.createElement('select');
    select.autocomplete = 'off';
    for (const [value, words] of row.choices) {
      const option = document.createElement('option');
      option.value = value;
      if (words) ruotaPage.showWords(option, words);
      else option.textContent = value;
      select.append(option);
    }
    return select;
  }

  // One box's fields, by name, under their labels.
  function build(box) {
    const fields = {};
    for (const row of rows) {
      const label = document.createElement('label');
      const words = document.createElement('span');
      ruotaPage.showWords(words, row.words);
      const field = fieldOf(row);
      field.name = row.name;
      label.append(words, ' ', field);
      box.append(label);
      fields[row.name] = field;
    }
    return fields;
  }
  const boxes = [...document.querySelectorAll('.tooth-fields')].map(build);
  const first = boxes[0];

  // The others follow the first: after a link set it, before a panel reads it.
  function follow() {
    for (const fields of boxes.slice(1)) {
      for (const row of rows)
        if (fields[row.name].value !== first[row.name].value) fields[row.name].value = first[row.name].value;
    }
  }
  const listeners = [];
  for (const fields of boxes) {
    for (const row of rows) {
      fields[row.name].addEventListener('input', () => {
        const value = fields[row.name].value;
        for (const other of boxes) if (other[row.name].value !== value) other[row.name].value = value;
        // The first box's field is the link's: it hears of the change as if typed into, and
        // tells the panels.
        if (fields !== first) first[row.name].dispatchEvent(new Event('input'));
        else for (const listener of listeners) listener();
      });
    }
  }

  // The wheel the panels are of: the results table's, or one the workshop's identification
  // chose, kept in hidden fields that the link keeps: its teeth, its pitch's system ("module" or
  // "dp") and value, as ruota-script's --teeth and --module or --diametral-pitch.
  const chosen = { teeth: document.getElementById('ruota-scelta-denti'),
                   system: document.getElementById('ruota-scelta-passo'),
                   value: document.getElementById('ruota-scelta-valore') };
  const wheel = () => (chosen.teeth.value
    ? { teeth: chosen.teeth.value, system: chosen.system.value, value: chosen.value.value } : null);
  // Sets the wheel chosen (null: the table's again) and the tooth it was cut with, as typed.
  function choose(picked, tooth = null) {
    const values = picked ? [picked.teeth, picked.system, picked.value] : ['', '', ''];
    [chosen.teeth, chosen.system, chosen.value].forEach((e, i) => {
      e.value = values[i];
      e.dispatchEvent(new Event('input'));  // the link's
    });
    if (tooth) {
      for (const row of rows) first[row.name].value = tooth[row.name];
      follow();
    }
    for (const listener of listeners) listener();
  }
  const inches = () => Boolean(wheel()) && wheel().system === 'dp';

  // The options of the wheel chosen and of the tooth as the fields have it: a field at its
  // default gives none, blanks around a value are left out.
  function args() {
    follow();
    const picked = wheel();
    const out = picked ? ['--teeth', picked.teeth, picked.system === 'dp' ? '--diametral-pitch' : '--module',
                          picked.value] : [];
    for (const row of rows) {
      const value = first[row.name].value.replace(/^ +| +$/g, '');
      const fallback = row.choices ? row.choices[0][0] : '';
      if (value !== fallback) out.push(row.option, value);
    }
    return out;
  }

  // The answer's tooth (its JSON's "tooth", numbers as text) in the page's words.
  const rackWords = (rack) => say()(rack === 'table' ? 'rackTable' : 'rackIso');
  // The rows as ruota-script's text has them: the angle to four decimals, the shift as given.
  function lines(tooth) {
    return [say()('rackLine', rackWords(tooth.rack)),
            say()('alphaLine', ruotaFigures.fixed(tooth.pressure_angle, 4)),
            say()('shiftLine', ruotaFigures.shift(tooth.shift))];
  }
  const name = (tooth) => say()('toothName', rackWords(tooth.rack), tooth.pressure_angle,
                                ruotaFigures.shift(tooth.shift));

  // The link's settings: the first box's fields, and the wheel chosen.
  const settings = rows.map((row) => [`tooth.${row.name}`, first[row.name]])
    .concat(Object.entries(chosen).map(([key, element]) => [`wheel.${key}`, element]));

  return { args, lines, name, settings, follow, wheel, choose, inches,
           onChange: (listener) => listeners.push(listener) };
})();
