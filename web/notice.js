'use strict';
// A short line over the page that says what a control did (copied, saved) or why a link was
// not taken; a status that screen readers read out too.
(() => {
  const notice = document.getElementById('notice');
  let timer = 0;
  ruotaPage.showNotice = (text, { seconds = 4, lasting = false } = {}) => {
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(timer);
    if (!lasting) timer = setTimeout(() => { notice.hidden = true; }, seconds * 1000);
  };
})();
