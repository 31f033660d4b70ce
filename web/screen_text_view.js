'use strict';
// The screen as real text beside the picture: the rows ruota-script prints for it (the same
// text the copy takes), in letters a phone can read, selectable. The results table's columns
// become tables of figures with their labels, the drawing's values pairs of label and figure, a
// menu's lines and the command bar buttons that type their keys; whether it is shown,
// screen_text_shown.js decides, and while hidden it is kept for screen readers. After each key
// it says what changed, for the page to announce (announce.js).
(() => {
  const view = document.getElementById('screen-text');
  const kNotText = '\u2591';

  // --- Reading the rows ------------------------------------------------------------------------
  // Runs of text parted by two blanks or more: [{ from, to, text }], columns from 0.
  function runs(row) {
    const out = [];
    for (const m of row.matchAll(/[^ \u2591]+(?: [^ \u2591]+)*/g))
      out.push({ from: m.index, to: m.index + m[0].length - 1, text: m[0] });
    return out;
  }
  const isUnderline = (row) => /^ *-+( +-+)+ *$/.test(row);
  const isRule = (row) => /^ *-{20,} *$/.test(row);
  const hasDigit = (text) => /\d/.test(text);

  // The span of the underline a run belongs to: the one it overlaps most, else the nearest.
  function spanOf(spans, run) {
    let best = 0, bestScore = -Infinity;
    spans.forEach((s, i) => {
      const overlap = Math.min(s.to, run.to) - Math.max(s.from, run.from) + 1;
      const score = overlap > 0 ? overlap : -Math.abs((s.from + s.to) - (run.from + run.to));
      if (score > bestScore) {
        best = i;
        bestScore = score;
      }
    });
    return best;
  }

  // A row's runs gathered by span: the row's own text from the first run to the last of each.
  function cellsOf(row, spans) {
    const cells = spans.map(() => null);
    for (const run of runs(row)) {
      const i = spanOf(spans, run);
      if (!cells[i]) cells[i] = { from: run.from, to: run.to, runs: [] };
      cells[i].to = run.to;
      cells[i].runs.push(run);
    }
    return cells.map((c) => c && { text: row.slice(c.from, c.to + 1), runs: c.runs });
  }

  // A block of the results table: heading rows, an underline whose dashes mark the columns,
  // rows of figures, the same underline again.
  function readBlock(headingRows, underline, bodyRows) {
    const spans = [...underline.matchAll(/-+/g)].map((m) => ({ from: m.index, to: m.index + m[0].length - 1 }));
    const headings = spans.map(() => []);
    let caption = null;
    for (const row of headingRows) {
      const parts = spans.map(() => null);
      for (const run of runs(row)) {
        const over = spans.map((s, i) => (Math.min(s.to, run.to) >= Math.max(s.from, run.from) ? i : -1))
          .filter((i) => i >= 0);
        if (over.length === spans.length && spans.length > 1) {
          caption = caption ? `${caption} ${run.text}` : run.text;
          continue;
        }
        for (const i of over.length ? over : [spanOf(spans, run)]) {
          if (!parts[i]) parts[i] = { from: run.from, to: run.to };
          parts[i].to = run.to;
        }
      }
      parts.forEach((p, i) => { if (p) headings[i].push(row.slice(p.from, p.to + 1)); });
    }
    const body = bodyRows.map((row) => cellsOf(row, spans));
    return { caption, headings: headings.map((h) => h.join(' ')), body };
  }

  // --- Building the text -----------------------------------------------------------------------
  const element = (tag, text, cls) => {
    const e = document.createElement(tag);
    if (text !== undefined) e.textContent = text;
    if (cls) e.className = cls;
    return e;
  };

  function keyButton(text, key) {
    const b = element('button', text, 'key-line');
    b.type = 'button';
    b.tabIndex = -1;  // keys stay the program's; the button is for fingers and pointers
    b.dataset.key = key;
    return b;
  }

  function figuresTable(caption, pairs) {
    const table = element('table', undefined, 'figures');
    if (caption) table.append(element('caption', caption));
    const body = element('tbody');
    for (const [label, figure] of pairs) {
      const tr = element('tr');
      const th = element('th', label);
      th.scope = 'row';
      tr.append(th, element('td', figure));
      body.append(tr);
    }
    table.append(body);
    return table;
  }

  function columnsTable(caption, headings, rows) {
    const table = element('table', undefined, 'figures columns');
    if (caption) table.append(element('caption', caption));
    const head = element('thead');
    const tr = element('tr');
    for (const h of headings) {
      const th = element('th', h);
      th.scope = 'col';
      tr.append(th);
    }
    head.append(tr);
    const body = element('tbody');
    for (const cells of rows) {
      const row = element('tr');
      for (const c of cells) row.append(element('td', c));
      body.append(row);
    }
    table.append(head, body);
    return table;
  }

  // One row of figures: a label for each; several: a column whose cells end in a figure is a
  // table of its own (label, figure), the other columns a table with their headings.
  function blockNodes(block) {
    const { caption, headings } = block;
    let { body } = block;
    const text = (c) => (c ? c.text : '');
    // A row of figures too long for the screen goes on over the next: one figure a column.
    const all = body.flatMap((cells) => cells.flatMap((c) => (c ? c.runs : [])));
    if (body.length > 1 && all.length === headings.length)
      body = [all.map((run) => ({ text: run.text, runs: [run] }))];
    if (body.length === 1)
      return [figuresTable(caption, headings.map((h, i) => [h, text(body[0][i])]))];
    const nodes = [];
    let captionLeft = caption;
    const takeCaption = () => {
      const c = captionLeft;
      captionLeft = null;
      return c;
    };
    const paired = headings.map((_, i) => body.every((cells) => cells[i] && cells[i].runs.length > 1 &&
                                                       hasDigit(cells[i].runs[cells[i].runs.length - 1].text)));
    const rest = headings.map((_, i) => i).filter((i) => !paired[i]);
    // Columns under a column of names: a small table of figures for each name, so that a
    // narrow screen never scrolls sideways.
    const named = rest.length > 1 && body.every((cells) => !hasDigit(text(cells[rest[0]])));
    if (named) {
      for (const line of [takeCaption(), headings[rest[0]]])
        if (line) nodes.push(element('p', line, 'line heading'));
      for (const cells of body)
        nodes.push(figuresTable(text(cells[rest[0]]), rest.slice(1).map((i) => [headings[i], text(cells[i])])));
    } else if (rest.length) {
      nodes.push(columnsTable(takeCaption(), rest.map((i) => headings[i]),
                              body.map((cells) => rest.map((i) => text(cells[i])))));
    }
    headings.forEach((h, i) => {
      if (!paired[i]) return;
      const pairs = body.map((cells) => {
        const rs = cells[i].runs;
        const last = rs[rs.length - 1];
        const label = cells[i].text.slice(0, rs[rs.length - 2].to - rs[0].from + 1);
        return [label, last.text];
      });
      const c = takeCaption();
      nodes.push(figuresTable(c ? `${c} - ${h}` : h, pairs));
    });
    return nodes;
  }

  // The heading rows above an underline: up to the rule or table above, or two blank rows.
  function headingStart(rows, u, floor) {
    let start = u;
    for (let i = u - 1; i > floor; i--) {
      if (isRule(rows[i]) || isUnderline(rows[i])) break;
      if (!rows[i].trim() && i > 0 && !rows[i - 1].trim()) break;
      start = i;
    }
    return start;
  }

  // The blocks of figures, by the row each starts at (its first heading row).
  function findBlocks(rows) {
    const blocks = new Map();
    let floor = -1;
    for (let i = 0; i < rows.length; i++) {
      if (isRule(rows[i])) floor = i;
      if (!isUnderline(rows[i])) continue;
      const close = rows.indexOf(rows[i], i + 1);
      if (close < 0) continue;
      const start = headingStart(rows, i, floor);
      const table = readBlock(rows.slice(start, i).filter((r) => r.trim()), rows[i],
                              rows.slice(i + 1, close).filter((r) => r.trim()));
      blocks.set(start, { close, table });
      i = floor = close;
    }
    return blocks;
  }

  // A row of text as a line: the frame's stars around a title are no part of it.
  function plainLine(row) {
    const framed = /^\s*\*\s+(.*?)\s+\*\s*$/.exec(row);
    const text = (framed ? framed[1] : row).trim();
    if (!text || /^[*\-]+$/.test(text)) return null;
    return element('p', text, 'line');
  }

  // --- What changed, to be announced ------------------------------------------------------------
  // A row as a line to hear, or null: the frame's stars and the drawing's cells are no part of
  // it, and rules say nothing.
  function heardLine(row) {
    const framed = /^\s*\*\s+(.*?)\s+\*\s*$/.exec(row);
    const text = (framed ? framed[1] : row).replaceAll(kNotText, ' ').replace(/\s+/g, ' ').trim();
    return /[^\s*\-]/.test(text) ? text : null;
  }

  // A table's figures as the view has them: each row's label and figures, under its caption.
  function tableWords(table) {
    const headings = table.tHead ? [...table.tHead.rows[0].cells].map((c) => c.textContent) : null;
    const rows = [...table.tBodies[0].rows].map((r) => [...r.cells]
      .map((c, i) => (headings ? `${headings[i]} ${c.textContent}` : c.textContent)).join(' '));
    return (table.caption ? `${table.caption.textContent}: ` : '') + rows.join(', ');
  }

  // Up to two rows changed: the line being typed (a character, an edit, the next question) as
  // it now reads. More: a new screen, told by its first line that changed and its tables'
  // figures.
  const kEditedRows = 2;
  function whatChanged(before, rows) {
    const changed = rows.map((row, i) => i).filter((i) => !before || before[i] !== rows[i]);
    const lines = changed.map((i) => heardLine(rows[i])).filter((line) => line !== null);
    if (before && before.length === rows.length && changed.length <= kEditedRows)
      return lines.join('. ');
    const figures = [...view.querySelectorAll('table')].map(tableWords).join('; ');
    return [lines[0], figures].filter(Boolean).join(': ');
  }

  // The view made to hold `fresh`, touching only what changed: the nodes at its start and at its
  // end that are as they were stay (a typed character changes one line, a new screen keeps the
  // command bar), since building and laying out the whole view again took most of a key's text
  // on a slow phone.
  function update(fresh) {
    const old = [...view.children];
    let start = 0;
    while (start < old.length && start < fresh.length && old[start].isEqualNode(fresh[start])) start++;
    let oldEnd = old.length;
    let freshEnd = fresh.length;
    while (oldEnd > start && freshEnd > start && old[oldEnd - 1].isEqualNode(fresh[freshEnd - 1])) {
      oldEnd--;
      freshEnd--;
    }
    // The nodes between go in one piece and the new ones come in one: a new screen changes most.
    if (oldEnd > start) {
      const gone = document.createRange();
      gone.setStartBefore(old[start]);
      gone.setEndAfter(old[oldEnd - 1]);
      gone.deleteContents();
    }
    const coming = document.createDocumentFragment();
    coming.append(...fresh.slice(start, freshEnd));
    view.insertBefore(coming, old[oldEnd] || null);
  }

  function render({ text, targets, anyKey }) {
    const rows = text.split('\n');
    rows.pop();  // the last line end
    const targetsByRow = new Map();
    for (const line of targets.split('\n')) {
      if (!line) continue;
      const [row, first, last, ...key] = line.split(' ');
      const list = targetsByRow.get(Number(row)) || [];
      list.push({ first: Number(first), last: Number(last), key: key.join(' ') });
      targetsByRow.set(Number(row), list);
    }
    const nodes = [];
    let pairs = [];     // the drawing's values: a label, then its figure
    let label = null;
    const flushPairs = () => {
      if (label !== null) nodes.push(element('p', label, 'line'));
      if (pairs.length) nodes.push(figuresTable(null, pairs));
      pairs = [];
      label = null;
    };
    const blocks = findBlocks(rows);
    for (let i = 0; i < rows.length; i++) {
      const row = rows[i];
      const block = blocks.get(i);
      if (block) {
        flushPairs();
        nodes.push(...blockNodes(block.table));
        i = block.close;
        continue;
      }
      if (isRule(row)) continue;
      const rowTargets = targetsByRow.get(i + 1);
      if (rowTargets) {
        flushPairs();
        const line = element('div', undefined, rowTargets.length > 1 ? 'commands' : 'menu');
        for (const t of rowTargets) line.append(keyButton(row.slice(t.first - 1, t.last), t.key));
        nodes.push(line);
        continue;
      }
      if (anyKey && /Premere un tasto|Hit any key/.test(row)) {
        flushPairs();
        nodes.push(keyButton(row.trim(), '\r'));
        continue;
      }
      if (row.includes(kNotText)) {  // a row of the drawing: its texts among the lines
        for (const run of runs(row)) {
          if (hasDigit(run.text) && label !== null) {
            pairs.push([label, run.text]);
            label = null;
          } else {
            if (label !== null) nodes.push(element('p', label, 'line'));
            label = run.text;
          }
        }
        continue;
      }
      if (!row.trim()) continue;
      flushPairs();
      const line = plainLine(row);
      if (line) nodes.push(line);
    }
    flushPairs();
    update(nodes);
    view.dataset.screen = String(++shownCount);
    ruotaPage.announceChange(whatChanged(shownRows, rows));
    shownRows = rows;
    // Where the view scrolls in a box of its own (beside the picture), its figures, where there
    // are any, are what the user came for. The layout this forces is done now, while the page
    // is idle, rather than by the next key; upright, the view is in the page's flow.
    if (!document.body.classList.contains('with-text') || !beside.matches) return;
    const table = view.querySelector('table');
    view.scrollTop = table ? table.offsetTop - view.offsetTop : 0;
  }

  // --- Feeding and showing ---------------------------------------------------------------------
  // The program sends the text once the picture is painted and the page is idle (on a slow phone
  // the text of a screen costs more than a frame), and only for a screen that changed.
  let latest = null;
  let shownCount = 0;
  let shownRows = null;  // the rows last shown
  const beside = window.matchMedia('(orientation: landscape)');
  ruotaPage.showScreenText = (text, targets, anyKey) => {
    latest = { text, targets, anyKey };
    render(latest);
  };

  view.addEventListener('mousedown', (e) => { if (e.target.closest('button')) e.preventDefault(); });
  view.addEventListener('click', (e) => {
    if (ruotaPage.isEnded() || !latest) return;
    const button = e.target.closest('button[data-key]');
    if (!button && !latest.anyKey) return;
    ruotaPage.noteKey(e);
    ruotaPage.push({ kind: ruotaPage.Kind.text, text: button ? button.dataset.key : '\r' });
  });
})();
