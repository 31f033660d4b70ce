'use strict';
// The workshop panel beside the picture: what gear this is, how to check it, what meshes with
// it, for the wheel the program has just computed or the one chosen from the identification's
// candidates. The answers come through the program's door (ruotaPage.ask: the code of
// ruota-script --json); the panel writes them as ruota-script's text does, in the page's
// language. Its fields keep their keys only while they have the focus (page.js); a tap on the
// picture gives the keys back to the program.
const ruotaWorkshop = (() => {
  const panel = document.getElementById('officina');
  const forms = {
    identify: document.getElementById('officina-identify'),
    check: document.getElementById('officina-check'),
    mate: document.getElementById('officina-mate'),
  };
  const answers = { identify: null, check: null, mate: null };  // the door's answers last shown
  const shown = { identify: null, check: null, mate: null };    // their JSON, to write again
  const say = ruotaPage.say;

  const field = (form, name) => form.elements[name].value.trim();
  const checked = (form, name) => form.elements[name].checked;

  // The answer's lines in the page's language, row for row as ruota-script's text writes them,
  // its figures to the text's decimals (web/panel_figures.js); lengths to four decimals beside
  // inches for a wheel named in diametral pitch.
  const f = ruotaFigures;
  function readingLines(reading, inches) {
    const out = [];
    if (reading.shift !== null && reading.shift !== undefined)
      out.push(say('readShift', f.signedFixed(reading.shift, 3), f.signedMm(reading.thickness_deviation, inches)));
    if (reading.limits) out.push(say('limits', f.mm(reading.limits[0], inches), f.mm(reading.limits[1], inches)));
    return out;
  }
  function warningLines(warnings) {
    const language = ruotaPage.language();
    return warnings.map((w) => say('warning', (w.labels && w.labels[language]) || w.label));
  }
  function checkLines(a, warnings, inches) {
    const mm = (v) => f.mm(v, inches);
    const d = a.diameters;
    const out = [
      ...ruotaToothFields.lines(a.tooth),
      say('pitchDiameter', mm(d.pitch)), say('baseDiameter', mm(d.base)), say('tipDiameter', mm(d.tip)),
      say('rootDiameter', mm(d.root)), say('formDiameter', mm(d.form)),
      say('pitchThickness', mm(a.thickness.pitch)), say('tipThickness', mm(a.thickness.tip)),
      say('basePitch', mm(a.base_pitch)),
      say('span', a.span.teeth, mm(a.span.length)),
      say('spanContact', mm(a.span.contact_diameter), a.span.on_flanks),
      ...readingLines(a.span, inches),
      say('pins', f.fixed(a.pins.diameter, inches ? 4 : 3), mm(a.pins.over)),
      say('pinsContact', mm(a.pins.contact_diameter)),
      ...readingLines(a.pins, inches),
      say('chordalThickness', mm(a.chordal.thickness)),
      ...readingLines({ limits: a.chordal.limits }, inches),
      say('chordalHeight', mm(a.chordal.height)),
      say('undercut', a.undercut, f.signedFixed(a.min_shift, 3)),
    ];
    if (a.bore !== null && Number(a.bore) > 0) out.push(say('boreLine', mm(a.bore)));
    out.push(...warningLines(warnings));
    if (a.warnings.includes('pins_below_tips')) out.push(say('suggestedPins', mm(a.pins.pitch_circle_pin)));
    return out;
  }
  function mateLines(a, warnings) {
    const internal = a.internal;
    const m = a.mate;
    return [
      ...ruotaToothFields.lines(a.tooth),
      say('mateShift', f.shift(m.tooth.shift)),
      say('wheelOutside', f.mm(a.diameters.tip)),
      say('ratio', f.fixed(a.ratio, 4)),
      say('workingAngle', f.degrees(a.working_pressure_angle)),
      say('centreDistance', f.mm(a.centre_distance)),
      say('shiftSum', internal, f.fixed(a.shift_sum, 4)),
      say('centreFactor', f.fixed(a.centre_distance_factor, 4)),
      say('tipShortening', f.fixed(a.tip_shortening, 4)),
      say('contactRatio', f.fixed(a.contact_ratio, 3)),
      say('matePitch', f.mm(m.DP)), say('mateTip', internal, f.mm(m.DE)), say('mateRoot', internal, f.mm(m.DI)),
      say('revolutionsHeading'),
      ...a.rpm.map((r) => say('revolutions', say('pairing', r.pairing), r.m_per_s,
                              f.fixed(f.float(r.wheel), 1), f.fixed(r.mate, 1))),
      ...warningLines(warnings),
    ];
  }
  function lines(kind, { answer: a, warnings, error }) {
    if (error) return [error.code === 'no_wheel' ? say('noWheel') : say('error', error.message)];
    if (kind === 'check') return checkLines(a, warnings, ruotaToothFields.inches());
    if (kind === 'mate') return mateLines(a, warnings);
    return identifyLines(a);
  }

  // The identification's lines beside its table: the tip read, and what to measure next when the
  // first two are too close to tell apart.
  function identifyLines(a) {
    const out = [a.outside === null ? say('candidatesCaption') : say('outsideNearest', f.mm(a.outside))];
    if (a.ambiguous && a.next) {
      const next = { span: () => say('nextSpan', Number(a.next.teeth)), tip: () => say('nextTip'),
                     pins: () => say('nextPins', f.mm(a.next.diameter)), finer: () => say('nextFiner') };
      if (next[a.next.measure]) out.push(next[a.next.measure]());
    }
    return out;
  }

  // The ranked candidates as a table, figures as ruota-script's text writes them, each with a
  // button that makes it the wheel of the panels.
  const rackWords = (rack) => say(rack === 'table' ? 'rackTable' : 'rackIso');
  function residuals(c, inches) {
    const named = [['tip', 'residualTip'], ['span', 'residualSpan'], ['pins', 'residualPins']];
    return named.filter(([key]) => c.readings[key] !== null)
      .map(([key, words]) => `${say(words)} ${f.signedMm(c.readings[key], inches)}`).join(', ');
  }
  function candidateRow(a, c, place) {
    const inches = c.system !== 'module';
    const shift = c.shift_uncertainty === null ? ''
      : `${f.signedFixed(c.shift, 3)} ± ${f.fixed(c.shift_uncertainty, 3)}` +
        (c.shift_in_range ? '' : ` ${say('outOfRange')}`);
    const cells = [String(place), say('candidatePitch', c, f.fixed(c.module, 4), c.series && say('series')[c.series]), rackWords(c.rack),
                   `${c.pressure_angle}°`, shift, f.mm(c.tip, inches), residuals(c, inches), f.fixed(c.rms, 2)];
    const row = document.createElement('tr');
    for (const text of cells) {
      const cell = document.createElement('td');
      cell.textContent = text;
      row.append(cell);
    }
    const use = document.createElement('button');
    use.type = 'button';
    use.textContent = say('useWheel');
    use.setAttribute('aria-label', say('useWheelLabel', place));
    use.addEventListener('click', () => {
      const worked = c.shift_uncertainty === null ? '' : f.fixed(c.shift, 3);
      ruotaToothFields.choose({ teeth: a.teeth, system: inches ? 'dp' : 'module', value: c.value },
                              { rack: c.rack, alpha: c.pressure_angle, shift: Number(worked) === 0 ? '' : worked });
    });
    const cell = document.createElement('td');
    cell.append(use);
    row.append(cell);
    return row;
  }
  function writeCandidates() {
    const box = forms.identify.querySelector('.candidates');
    box.replaceChildren();
    const got = shown.identify;
    if (!got || got.error) return;
    const table = document.createElement('table');
    const caption = document.createElement('caption');
    caption.textContent = say('candidatesCaption');
    const head = document.createElement('tr');
    for (const text of say('candidateHeadings')) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      head.append(cell);
    }
    const body = document.createElement('tbody');
    got.answer.candidates.forEach((c, i) => body.append(candidateRow(got.answer, c, i + 1)));
    const thead = document.createElement('thead');
    thead.append(head);
    table.append(caption, thead, body);
    box.append(table);
  }

  // Which wheel the panels are of, with the way back to the table's.
  const wheelOf = document.getElementById('officina-wheel');
  const tableWheel = document.getElementById('officina-table-wheel');
  function writeWheel() {
    const picked = ruotaToothFields.wheel();
    wheelOf.textContent = picked ? say('wheelChosen', say('chosenName', picked)) : say('wheelOfTable');
    tableWheel.hidden = !picked;
  }
  tableWheel.addEventListener('click', () => ruotaToothFields.choose(null));
  writeWheel();

  function write(kind) {
    forms[kind].querySelector('.answer').textContent = lines(kind, shown[kind]).join('\n');
    if (kind === 'identify') writeCandidates();
  }

  function show(kind, args) {
    const got = ruotaPage.ask(args);
    if (!got || got.text === answers[kind]) return;
    answers[kind] = got.text;
    shown[kind] = got.answer;
    write(kind);
  }
  ruotaPage.onLanguage(() => {
    for (const kind of Object.keys(forms)) if (shown[kind]) write(kind);
    writeWheel();
  });

  const wheelArgs = () => ruotaToothFields.args();

  function argsOf(kind) {
    const form = forms[kind];
    if (kind === 'identify') {
      const args = ['--identify', field(form, 'teeth'), field(form, 'outside')];
      if (checked(form, 'odd')) args.push('--odd');
      if (field(form, 'k') || field(form, 'wk') || field(form, 'wk1'))
        args.push('--span', `${field(form, 'k')}:${field(form, 'wk')}:${field(form, 'wk1')}`);
      if (field(form, 'pin') || field(form, 'over')) args.push('--pins', `${field(form, 'pin')}:${field(form, 'over')}`);
      if (field(form, 'resolution')) args.push('--resolution', field(form, 'resolution'));
      return args;
    }
    // A reading is the value after the colon; an allowance needs both, the upper first.
    const read = (first, second) => (field(form, second) ? `${field(form, first)}:${field(form, second)}` : field(form, first));
    if (kind === 'check') {
      const args = ['--check', ...wheelArgs()];
      if (field(form, 'k') || field(form, 'w')) args.push('--span', read('k', 'w'));
      if (field(form, 'pins') || field(form, 'm')) args.push('--pins', read('pins', 'm'));
      if (field(form, 'upper') || field(form, 'lower')) args.push(`--allowance=${field(form, 'upper')}:${field(form, 'lower')}`);
      return args;
    }
    return [...ruotaMateFields.args(), ...wheelArgs()];
  }

  // The wheel may have changed whenever the program shows a picture; the panel asks once the
  // picture is painted, and only while it is open, or when it opens.
  // Identify, which needs no wheel, is asked with them once it has been asked, or when its
  // fields came filled with the page (a link's settings).
  const details = document.getElementById('officina-details');
  let identifyAsked = field(forms.identify, 'teeth') !== '' || field(forms.identify, 'outside') !== '';
  function refresh() {
    if (!details.open) return;
    if (identifyAsked) show('identify', argsOf('identify'));
    show('check', argsOf('check'));
    show('mate', argsOf('mate'));
  }
  details.addEventListener('toggle', refresh);
  ruotaToothFields.onChange(() => {
    writeWheel();
    refresh();
  });
  const showPicture = ruotaPage.showPicture;
  ruotaPage.showPicture = (...picture) => {
    showPicture(...picture);
    ruotaPage.afterPaint(refresh);
  };
  // The page runs this script once the first picture is painted: a panel that a link opened
  // meanwhile is filled now.
  refresh();

  for (const [kind, form] of Object.entries(forms)) {
    form.addEventListener('submit', (e) => {
      e.preventDefault();
      if (kind === 'identify') identifyAsked = true;
      show(kind, argsOf(kind));
      if (document.activeElement instanceof HTMLElement && panel.contains(document.activeElement))
        document.activeElement.blur();
    });
  }
  // A tap or click on the picture gives the keys back to the program.
  document.getElementById('stage').addEventListener('pointerdown', () => {
    if (document.activeElement instanceof HTMLElement && panel.contains(document.activeElement))
      document.activeElement.blur();
  });

  return { answers, refresh };
})();
