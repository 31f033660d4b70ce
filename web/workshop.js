'use strict';
// The workshop panel beside the picture: what gear this is, how to check it, what meshes with
// it, for the wheel the program has just computed. The answers come through the program's door
// (ruotaPage.ask: the code of ruota-script --json), so every figure is the same to the last
// digit; the panel writes them as text. Its fields keep their keys only while they have the
// focus (page.js); a tap on the picture gives the keys back to the program.
const ruotaWorkshop = (() => {
  const panel = document.getElementById('officina');
  const forms = {
    identify: document.getElementById('officina-identify'),
    check: document.getElementById('officina-check'),
    mate: document.getElementById('officina-mate'),
  };
  const answers = { identify: null, check: null, mate: null };  // the door's answers last shown

  const field = (form, name) => form.elements[name].value.trim();
  const checked = (form, name) => form.elements[name].checked;

  const series = { fine: 'fine', preferred: 'preferenziale', non_preferred: 'non preferenziale' };

  function lines(kind, { answer: a, warnings, error }) {
    if (error) {
      return error.code === 'no_wheel'
        ? ['Nessuna ruota calcolata: portare un calcolo fino alla tabella.']
        : [`Errore: ${error.message}`];
    }
    if (kind === 'check') {
      return [
        `Diametro di base ${a.base_diameter} mm`,
        `Passo di base ${a.base_pitch} mm`,
        `Quota W su ${a.span.teeth} denti ${a.span.length} mm`,
        `  tocca i fianchi al diametro ${a.span.contact_diameter} mm` +
          (a.span.on_flanks ? '' : ' (fuori dai fianchi)'),
        `Quota su due rulli da ${a.pins.diameter} mm: ${a.pins.over} mm`,
        `  i rulli toccano al diametro ${a.pins.contact_diameter} mm`,
        `Spessore cordale ${a.chordal.thickness} mm`,
        `Altezza cordale ${a.chordal.height} mm`,
        `Sottotaglio: ${a.undercut ? 'sì' : 'no'} (nessuno da ${a.min_teeth} denti in su)`,
      ];
    }
    if (kind === 'mate') {
      return [
        `Rapporto di trasmissione ${a.ratio}`,
        `Interasse ${a.centre_distance} mm`,
        `Rapporto di condotta ${a.contact_ratio}`,
        `Compagna: N ${a.mate.N}, M ${a.mate.M}, DP ${a.mate.DP}, DE ${a.mate.DE}, DI ${a.mate.DI}`,
        ...a.rpm.map((r) => `${r.pairing} (${r.m_per_s} m/s): ruota ${r.wheel}, compagna ${r.mate} giri/min`),
        ...warnings.map((w) => `ATTENZIONE: ${w.label}`),
      ];
    }
    const out = [`Diametro esterno ${a.outside} mm; dal più vicino:`];
    for (const c of a.candidates) {
      const name = c.system === 'module' ? `modulo ${c.value} (${series[c.series]})`
                                         : `passo diametrale ${c.value} (modulo ${c.module})`;
      const tooth = c.convention === 'ruota' ? 'dente della tabella' : 'dente normale';
      const angle = c.pressure_angle === '20' ? '' : `, ${c.pressure_angle}°`;
      out.push(`${name}, ${tooth}${angle}: ${c.outside} mm, differenza ${c.difference} mm ` +
               `(${c.percent} %), passo di base ${c.base_pitch} mm`);
    }
    if (a.ambiguous) {
      out.push(`I primi due sono troppo vicini: misurare W su ${a.usual_span_teeth} e su ` +
               `${Number(a.usual_span_teeth) + 1} denti.`);
    }
    return out;
  }

  function show(kind, args) {
    const got = ruotaPage.ask(args);
    if (!got || got.text === answers[kind]) return;
    answers[kind] = got.text;
    forms[kind].querySelector('.answer').textContent = lines(kind, got.answer).join('\n');
  }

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
  const details = document.getElementById('officina-details');
  function refresh() {
    if (!details.open) return;
    show('check', argsOf('check'));
    show('mate', argsOf('mate'));
  }
  details.addEventListener('toggle', refresh);
  const showPicture = ruotaPage.showPicture;
  ruotaPage.showPicture = (...picture) => {
    showPicture(...picture);
    ruotaPage.afterPaint(refresh);
  };

  for (const [kind, form] of Object.entries(forms)) {
    form.addEventListener('submit', (e) => {
      e.preventDefault();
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
