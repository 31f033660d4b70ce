'use strict';
// The "Profilo" panel: the wheel's outline, 1:1 in mm, previewed and downloaded as SVG and DXF,
// and its sheet as PDF (the outline 1:1 with the wheel's data, on the paper chosen, in the
// page's language), byte for byte what ruota-script --svg, --dxf and --pdf write, since the
// program's own C++ makes all three. Ticked, "the pair" is the wheel with the workshop's mate
// (web/mate_fields.js), as ruota-script --mate writes it, and its preview turns (web/pair_turn.js).
// Only while the panel is open: it asks the program's door when it opens, when its fields change
// and after every picture (the door answers again at no cost while neither the fields nor the
// wheel changed). A closed panel costs nothing: a large wheel's outline takes tens of megabytes.
const ruotaProfile = (() => {
  const byId = (id) => document.getElementById(id);
  const preview = byId('profilo-anteprima');
  const state = byId('profilo-stato');
  const tooth = byId('profilo-dente');
  const svgButton = byId('profilo-svg');
  const dxfButton = byId('profilo-dxf');
  const pdfButton = byId('profilo-pdf');
  const sheetState = byId('profilo-foglio');
  const paper = byId('profilo-carta');
  const pairBox = byId('profilo-coppia');
  const pairPreview = byId('profilo-coppia-anteprima');
  const files = { svg: null, dxf: null, pdf: null, teeth: null };
  let previewUrl = null;
  let shown = null;  // the text of the answer shown
  let described = null;  // the answer and its files' bytes, for the words about them
  const say = ruotaPage.say;

  const panel = byId('profilo').querySelector('details');
  // Each field: its name in the request, the option it gives, and the words the panel says when
  // its value is no number.
  const fields = [
    [byId('profilo-gioco'), 'backlash', '--backlash', 'backlashNotNumber'],
    [byId('profilo-foro'), 'bore', '--bore', 'boreNotNumber'],
    [byId('profilo-tolleranza'), 'tolerance', '--tolerance', 'toleranceNotNumber'],
  ];
  const sheetLanguages = ['it', 'en'];  // the sheet's words; any other page's language: English

  // What the panel asks, as one request: each field's text, blanks around it left out (a blank
  // field is the option's default), the wheel's tooth, the sheet's paper and language.
  function request() {
    const asked = { paper: paper.value, tooth: ruotaToothFields.args(),
                    mate: pairBox.checked ? ruotaMateFields.args() : [] };
    for (const [input, name] of fields) asked[name] = input.value.replace(/^ +| +$/g, '');
    const language = ruotaPage.language();
    asked.language = sheetLanguages.includes(language) ? language : 'en';
    return asked;
  }

  // The request as ruota-script's arguments.
  function argsOf(asked) {
    const args = [...asked.mate, '--svg', 'ruota.svg', '--dxf', 'ruota.dxf', '--pdf', 'ruota.pdf',
                  '--paper', asked.paper, '--lang', asked.language, ...asked.tooth];
    for (const [, name, option] of fields) if (asked[name]) args.push(option, asked[name]);
    return args;
  }

  function whyNot(error) {
    if (error.code === 'no_wheel' || error.code === 'not_whole') return say('noWholeWheel');
    if (error.code === 'too_large') return say('outlineTooLarge');
    if (error.code === 'no_outline' && ruotaMateFields.isRing() && pairBox.checked) return say('noRingOutline');
    const field = fields.find(([, , option]) => option === error.option);
    return field ? say(field[3]) : error.message;
  }

  const kib = (bytes) => `${(bytes.length / 1024).toFixed(1)} KiB`;

  // What the panel says of the answer, in the page's language.
  function describe() {
    sheetState.textContent = '';
    if (!described) {
      state.textContent = say('noOutline', say('noWheelYet'));
      return;
    }
    const { answer, bytes } = described;
    tooth.textContent = answer.error ? '' : ruotaToothFields.name(answer.outline.tooth);
    if (answer.error) {
      state.textContent = say('noOutline', whyNot(answer.error));
      return;
    }
    const { teeth, module, pair } = answer.outline;
    const title = pair ? say('pairTitle', teeth, pair.mate_teeth, module, ruotaFigures.mm(pair.centre_distance))
                       : say('wheelTitle', teeth, module);
    preview.alt = say('preview', title);
    state.textContent = say('outlineMade', title, kib(bytes.svg), kib(bytes.dxf));
    sheetState.textContent = answer.sheet ? say('noSheet', answer.sheet.error.message)
                                          : say('sheetMade', paper.selectedOptions[0].text, kib(bytes.pdf));
  }
  describe();

  function show({ answer, files: bytes }) {
    if (previewUrl) URL.revokeObjectURL(previewUrl);
    previewUrl = null;
    const ok = !answer.error;
    files.svg = ok ? new Blob([bytes.svg], { type: 'image/svg+xml' }) : null;
    files.dxf = ok ? new Blob([bytes.dxf], { type: 'application/dxf' }) : null;
    files.pdf = ok && bytes.pdf ? new Blob([bytes.pdf], { type: 'application/pdf' }) : null;
    svgButton.disabled = dxfButton.disabled = !ok;
    pdfButton.disabled = !files.pdf;
    const pair = ok ? answer.outline.pair : null;
    preview.hidden = !ok || Boolean(pair);
    described = { answer, bytes };
    describe();
    ruotaPairTurn.show(pairPreview, pair && { svg: bytes.svg, teeth: answer.outline.teeth, ...pair },
                       preview.alt);
    if (!ok || pair) {
      preview.removeAttribute('src');
      files.teeth = pair ? [answer.outline.teeth, pair.mate_teeth] : files.teeth;
      return;
    }
    files.teeth = answer.outline.teeth;
    previewUrl = URL.createObjectURL(files.svg);
    preview.src = previewUrl;
  }

  function refresh() {
    if (!panel.open) return;
    const got = ruotaPage.ask(argsOf(request()));
    if (!got || got.text === shown) return;
    shown = got.text;
    show(got);
  }
  for (const [input] of fields) input.addEventListener('input', refresh);
  paper.addEventListener('change', refresh);
  pairBox.addEventListener('change', refresh);
  ruotaMateFields.onChange(() => {
    if (pairBox.checked) refresh();
  });
  ruotaToothFields.onChange(refresh);
  panel.addEventListener('toggle', () => {
    ruotaPairTurn.setOpen(panel.open);
    refresh();
  });
  // The sheet is in the page's language: a new one asks again (the outline's files stay the
  // same bytes), and the words are written again whatever it answers.
  ruotaPage.onLanguage(() => {
    refresh();
    describe();
  });
  const showPicture = ruotaPage.showPicture;
  ruotaPage.showPicture = (...picture) => {
    showPicture(...picture);
    ruotaPage.afterPaint(refresh);
  };
  // The page runs this script once the first picture is painted: a panel that a link opened
  // meanwhile is filled now.
  refresh();

  function download(blob, extension) {
    if (!blob) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    const name = Array.isArray(files.teeth) ? say('pairFileName', ...files.teeth) : say('fileName', files.teeth);
    link.download = `${name}.${extension}`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  svgButton.addEventListener('click', () => download(files.svg, 'svg'));
  dxfButton.addEventListener('click', () => download(files.dxf, 'dxf'));
  pdfButton.addEventListener('click', () => download(files.pdf, 'pdf'));

  return { refresh };
})();
