'use strict';
// A short line over the page that says what a control did (copied, saved) or why a link was
// not taken; a status that screen readers read out too. A notice `beside` another still shown
// goes under it (a link whose keys and settings are both refused says both).
(() => {
  const notice = document.getElementById('notice');
  let timer = 0;
  ruotaPage.showNotice = (text, { seconds = 4, lasting = false, beside = false } = {}) => {
    notice.textContent = beside && !notice.hidden ? `${notice.textContent}\n${text}` : text;
    notice.hidden = false;
    clearTimeout(timer);
    if (!lasting) timer = setTimeout(() => { notice.hidden = true; }, seconds * 1000);
  };
})();
