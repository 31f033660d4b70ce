'use strict';
// The workshop panel beside the picture: what gear this is, how to check it, what meshes with
// it, for the wheel the program has just computed. The answers come through the program's door
// (ruotaPage.ask: the code of ruota-script --json), so every figure is the same to the last
// digit; the panel writes them as text, in the page's language. Its fields keep their keys only while they have the
// focus (page.js); a tap on the picture gives the keys back to the program.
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

  // The answer's lines in the page's language, its figures as the program wrote them.
  function lines(kind, { answer: a, warnings, error }) {
    if (error) return [error.code === 'no_wheel' ? say('noWheel') : say('error', error.message)];
    if (kind === 'check') {
      return [
        say('baseDiameter', a.base_diameter),
        say('basePitch', a.base_pitch),
        say('span', a.span.teeth, a.span.length),
        say('spanContact', a.span.contact_diameter, a.span.on_flanks),
        say('pins', a.pins.diameter, a.pins.over),
        say('pinsContact', a.pins.contact_diameter),
        say('chordalThickness', a.chordal.thickness),
        say('chordalHeight', a.chordal.height),
        say('undercut', a.undercut, a.min_teeth),
      ];
    }
    if (kind === 'mate') {
      const language = ruotaPage.language();
      return [
        say('ratio', a.ratio),
        say('centreDistance', a.centre_distance),
        say('contactRatio', a.contact_ratio),
        say('mateFigures', a.mate),
        ...a.rpm.map((r) => say('revolutions', say('pairing', r.pairing), r.m_per_s, r.wheel, r.mate)),
        ...warnings.map((w) => say('warning', (w.labels && w.labels[language]) || w.label)),
      ];
    }
    const out = [say('outsideNearest', a.outside)];
    for (const c of a.candidates) {
      const name = c.system === 'module' ? say('moduleOf', c.value, say('series')[c.series])
                                         : say('diametralPitch', c.value, c.module);
      const tooth = say(c.convention === 'ruota' ? 'tableTooth' : 'normalTooth');
      const angle = c.pressure_angle === '20' ? '' : `, ${c.pressure_angle}°`;
      out.push(say('candidate', name, tooth, angle, c));
    }
    if (a.ambiguous) out.push(say('ambiguous', a.usual_span_teeth, Number(a.usual_span_teeth) + 1));
    return out;
  }

  function write(kind) {
    forms[kind].querySelector('.answer').textContent = lines(kind, shown[kind]).join('\n');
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
  });

  function argsOf(kind) {
    const f = forms[kind];
    if (kind === 'identify') {
      const args = ['--identify', field(f, 'teeth'), field(f, 'outside')];
      if (checked(f, 'odd')) args.push('--odd');
      if (field(f, 'k') || field(f, 'wk') || field(f, 'wk1'))
        args.push('--span', `${field(f, 'k')}:${field(f, 'wk')}:${field(f, 'wk1')}`);
      return args;
    }
    if (kind === 'check') {
      const args = ['--check'];
      if (field(f, 'k')) args.push('--span', field(f, 'k'));
      if (field(f, 'pins')) args.push('--pins', field(f, 'pins'));
      return args;
    }
    const args = ['--mate', field(f, 'teeth')];
    if (checked(f, 'internal')) args.push('--internal');
    return args;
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
