'use strict';
// The "Profilo" panel: the wheel's outline, 1:1 in mm, previewed and downloaded as SVG and DXF,
// byte for byte what ruota-script --svg and --dxf write, since the program's own C++ makes both.
// Only while the panel is open: its fields go to the program as an event when it opens and when
// they change; it answers through show() then, and again after every picture that changed the
// wheel. A closed panel costs nothing: a large wheel's outline takes tens of megabytes.
const ruotaProfile = (() => {
  const byId = (id) => document.getElementById(id);
  const backlash = byId('profilo-gioco');
  const bore = byId('profilo-foro');
  const preview = byId('profilo-anteprima');
  const state = byId('profilo-stato');
  const svgButton = byId('profilo-svg');
  const dxfButton = byId('profilo-dxf');
  const files = { svg: null, dxf: null, name: 'ruota' };
  let previewUrl = null;

  const panel = byId('profilo').querySelector('details');

  function send() {
    if (!panel.open) return;
    ruotaPage.push({ kind: ruotaPage.Kind.outline, number: 1, text: `${backlash.value}\n${bore.value}` });
  }
  backlash.addEventListener('input', send);
  bore.addEventListener('input', send);
  panel.addEventListener('toggle', () => {
    if (panel.open) send();
    else ruotaPage.push({ kind: ruotaPage.Kind.outline, number: 0 });
  });

  const kib = (text) => `${(text.length / 1024).toFixed(1)} KiB`;

  function show(svg, dxf, whyNot) {
    if (previewUrl) URL.revokeObjectURL(previewUrl);
    previewUrl = null;
    const ok = whyNot === '';
    files.svg = ok ? new Blob([svg], { type: 'image/svg+xml' }) : null;
    files.dxf = ok ? new Blob([dxf], { type: 'application/dxf' }) : null;
    svgButton.disabled = dxfButton.disabled = !ok;
    preview.hidden = !ok;
    if (!ok) {
      preview.removeAttribute('src');
      state.textContent = `Nessun profilo: ${whyNot}.`;
      return;
    }
    const title = (svg.match(/<title>([^<]*)<\/title>/) || [null, 'Ruota'])[1];
    const teeth = (title.match(/(\d+) denti/) || [null, ''])[1];
    files.name = teeth ? `ruota-${teeth}-denti` : 'ruota';
    previewUrl = URL.createObjectURL(files.svg);
    preview.src = previewUrl;
    preview.alt = `Profilo: ${title}`;
    state.textContent = `${title}: SVG ${kib(svg)}, DXF ${kib(dxf)}.`;
  }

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

  return { show };
})();
