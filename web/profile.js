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
  const files = { svg: null, dxf: null, name: 'ruota' };
  let previewUrl = null;
  let shown = null;  // the text of the answer shown

  const panel = byId('profilo').querySelector('details');
  // Each field and the option it gives, with what the panel says when its value is no number.
  const fields = [
    [byId('profilo-gioco'), '--backlash', 'il gioco non è un numero di mm (con il punto: 0.1)'],
    [byId('profilo-foro'), '--bore', 'il foro non è un numero di mm (con il punto: 10.5)'],
    [byId('profilo-tolleranza'), '--tolerance',
     'la tolleranza non è un numero di mm (con il punto: 0.01)'],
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
    if (error.code === 'no_wheel' || error.code === 'not_whole')
      return 'nessuna ruota intera da 5 a 10000 denti calcolata';
    if (error.code === 'too_large')
      return 'la pagina non ha la memoria per questo profilo (ruota-script --svg e --dxf lo scrivono)';
    const field = fields.find(([, option]) => option === error.option);
    return field ? field[2] : error.message;
  }

  const kib = (bytes) => `${(bytes.length / 1024).toFixed(1)} KiB`;

  function show({ answer, files: bytes }) {
    if (previewUrl) URL.revokeObjectURL(previewUrl);
    previewUrl = null;
    const ok = !answer.error;
    files.svg = ok ? new Blob([bytes.svg], { type: 'image/svg+xml' }) : null;
    files.dxf = ok ? new Blob([bytes.dxf], { type: 'application/dxf' }) : null;
    svgButton.disabled = dxfButton.disabled = !ok;
    preview.hidden = !ok;
    if (!ok) {
      preview.removeAttribute('src');
      state.textContent = `Nessun profilo: ${whyNot(answer.error)}.`;
      return;
    }
    const { teeth, title } = answer.outline;
    files.name = `ruota-${teeth}-denti`;
    previewUrl = URL.createObjectURL(files.svg);
    preview.src = previewUrl;
    preview.alt = `Profilo: ${title}`;
    state.textContent = `${title}: SVG ${kib(bytes.svg)}, DXF ${kib(bytes.dxf)}.`;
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

  function download(blob, extension) {
    if (!blob) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = `${files.name}.${extension}`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  svgButton.addEventListener('click', () => download(files.svg, 'svg'));
  dxfButton.addEventListener('click', () => download(files.dxf, 'dxf'));

  return { refresh };
})();
