'use strict';
// The results table on paper as the screen lays it out: the browser's own print (web/print.css)
// gives its rows, the text ruota-script prints and the copy takes, in 80 columns on one page,
// where the text view would print a column of figures a page long; any other screen prints its
// text view. The rows are kept as the screen's text comes, in a block that the screen never
// shows, so that a key costs no layout for them.
(() => {
  const kTableTitle = /CARATTERISTICHE DELLA RUOTA DENTATA/;  // the table's own heading row
  const printed = document.createElement('pre');
  printed.id = 'printed-table';
  printed.setAttribute('aria-hidden', 'true');  // screen readers read the text view
  document.getElementById('screen-text').before(printed);  // print.css hides the view after it
  const showScreenText = ruotaPage.showScreenText;
  ruotaPage.showScreenText = (text, ...rest) => {
    showScreenText(text, ...rest);
    printed.textContent = kTableTitle.test(text) ? text : '';
  };
})();
