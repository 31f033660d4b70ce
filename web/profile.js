'use strict';
// The "Profilo" panel: the wheel's outline, 1:1 in mm, previewed and downloaded as SVG and DXF,
// byte for byte what ruota-script --svg and --dxf write, since the program's own C++ makes both.
// Only while the panel is open: it asks the program's door when it opens, when its fields change
// and after every picture (the door answers again at no cost while neither the fields nor the
// wheel changed). A closed panel costs nothing: a large wheel's outline takes tens of megabytes.
const ruotaProfile = (() => {
  const byId = (id) => document.getElementById(id);
  const preview = byId('profilo-anteprima');
  const state = byId('profilo-stato');
  const svgButton = byId('profilo-svg');
  const dxfButton = byId('profilo-dxf');
  const files = { svg: null, dxf: null, teeth: null };
  let previewUrl = null;
  let shown = null;  // the text of the answer shown
  let described = null;  // the answer and its files' bytes, for the words about them
  const say = ruotaPage.say;

  const panel = byId('profilo').querySelector('details');
  // Each field and the option it gives, with the words the panel says when its value is no
  // number.
  const fields = [
    [byId('profilo-gioco'), '--backlash', 'backlashNotNumber'],
    [byId('profilo-foro'), '--bore', 'boreNotNumber'],
    [byId('profilo-tolleranza'), '--tolerance', 'toleranceNotNumber'],
  ];

  // A blank field is the option's default; blanks around a value are left out.
  function argsOf() {
    const args = ['--svg', 'ruota.svg', '--dxf', 'ruota.dxf'];
    for (const [input, option] of fields) {
      const value = input.value.replace(/^ +| +$/g, '');
      if (value) args.push(option, value);
    }
    return args;
  }

  function whyNot(error) {
    if (error.code === 'no_wheel' || error.code === 'not_whole') return say('noWholeWheel');
    if (error.code === 'too_large') return say('outlineTooLarge');
    const field = fields.find(([, option]) => option === error.option);
    return field ? say(field[2]) : error.message;
  }

  const kib = (bytes) => `${(bytes.length / 1024).toFixed(1)} KiB`;

  // What the panel says of the answer, in the page's language.
  function describe() {
    if (!described) {
      state.textContent = say('noOutline', say('noWheelYet'));
      return;
    }
    const { answer, bytes } = described;
    if (answer.error) {
      state.textContent = say('noOutline', whyNot(answer.error));
      return;
    }
    const title = say('wheelTitle', answer.outline.teeth, answer.outline.module);
    preview.alt = say('preview', title);
    state.textContent = say('outlineMade', title, kib(bytes.svg), kib(bytes.dxf));
  }
  ruotaPage.onLanguage(describe);
  describe();

  function show({ answer, files: bytes }) {
    if (previewUrl) URL.revokeObjectURL(previewUrl);
    previewUrl = null;
    const ok = !answer.error;
    files.svg = ok ? new Blob([bytes.svg], { type: 'image/svg+xml' }) : null;
    files.dxf = ok ? new Blob([bytes.dxf], { type: 'application/dxf' }) : null;
    svgButton.disabled = dxfButton.disabled = !ok;
    preview.hidden = !ok;
    described = { answer, bytes };
    describe();
    if (!ok) {
      preview.removeAttribute('src');
      return;
    }
    files.teeth = answer.outline.teeth;
    previewUrl = URL.createObjectURL(files.svg);
    preview.src = previewUrl;
  }

  function refresh() {
    if (!panel.open) return;
    const got = ruotaPage.ask(argsOf());
    if (!got || got.text === shown) return;
    shown = got.text;
    show(got);
  }
  for (const [input] of fields) input.addEventListener('input', refresh);
  panel.addEventListener('toggle', refresh);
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
    link.download = `${say('fileName', files.teeth)}.${extension}`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  svgButton.addEventListener('click', () => download(files.svg, 'svg'));
  dxfButton.addEventListener('click', () => download(files.dxf, 'dxf'));

  return { refresh };
})();
