'use strict';
// The mate the workshop's form names (#officina-mate: its teeth, a ring or not, its shift, the
// centre distance wanted, whole tips), as ruota-script's flags after --mate: the workshop asks
// its answer with them, and the outline draws the pair with the same.
const ruotaMateFields = (() => {
  const form = document.getElementById('officina-mate');
  const field = (name) => form.elements[name].value.trim();
  const checked = (name) => form.elements[name].checked;

  function args() {
    const out = ['--mate', field('teeth')];
    if (checked('internal')) out.push('--internal');
    if (field('shift2')) out.push('--shift2', field('shift2'));
    if (field('centre')) out.push('--centre', field('centre'));
    if (checked('keeptips')) out.push('--keep-tips');
    return out;
  }
  // Whatever of the mate changes, as a list of the listeners' own.
  function onChange(listener) {
    form.addEventListener('input', listener);
    form.addEventListener('change', listener);
  }
  const isRing = () => checked('internal');
  return { args, onChange, isRing };
})();
