'use strict';
// The page's own words in Italian, as the page is written (web/shell.html); the program's
// screens are Italian in every language. Another language is one more file like this one, with
// the same names (web/words.js says how they are used): a text's {braces} are shown as keys, its
// `ticks` as code; a function gives a text with the figures it is handed, as they are.
(ruotaPage.wordTables ??= {}).it = {
  // The language as its speakers name it, and the control's title that offers it.
  languageName: 'Italiano',
  switchToLanguage: 'Mostra la pagina in italiano',
  // The page's title, and the installed site's name (the build reads it from here).
  title: 'ruota - calcolo ruote dentate',
  siteName: 'ruota - calcolo ruote dentate',

  // The picture and the screen as text.
  stageRole: 'schermo del programma',
  stageLabel: 'ruota: i tasti vanno al programma',
  screenLabel: 'Lo schermo di ruota',
  screenTextLabel: 'Lo schermo come testo',
  keysLine: 'Tasti: cifre, {.} {-} {E}, {Invio}, {Backspace}, {Esc}; {D} disegno, {T} tabella, ' +
    '{R} ripete, {H} help, {Q} quit; {Ctrl+Shift+C} copia, {Ctrl+Shift+S} salva PNG, ' +
    '{Ctrl+Shift+M} torna al menu, {Ctrl+V} incolla un numero; {Tab} passa ai comandi e ai ' +
    'campi. Un tocco sulla barra dei comandi o su una riga numerata vale il suo tasto.',

  // The controls and the key pad.
  copy: 'Copia',
  save: 'Salva PNG',
  link: 'Link',
  linkTitle: "Copia l'indirizzo di questa ruota",
  text: 'Testo',
  pad: 'Tastierino',
  menu: 'Menu',
  menuTitle: 'Ricomincia dal menu principale (Ctrl+Shift+M)',
  restart: 'Ricomincia',
  padEnter: 'Invio',
  padStop: 'Stop: interrompe il programma, come Ctrl+Break',

  // Notices.
  screenCopied: 'Schermo copiato negli appunti',
  copyFailed: 'Copia non riuscita',
  imageNotSaved: 'Immagine non salvata',
  imageSaved: (name) => `Immagine salvata: ${name}`,
  stopped: 'ruota si è fermato per un errore interno: ricaricare la pagina.',
  restartedAfterStop: 'ruota si era fermato per un errore interno: si riparte dal menu.',
  linkCopied: 'Collegamento copiato negli appunti',
  linkCopiedToMenu: 'Collegamento copiato: porta al menu, non qui',
  linkCut: (maxKeys) => `Il link non arriva qui: più di ${maxKeys} tasti dal menu. ` +
    'Ricaricando si riparte dal menu.',
  linkRefused: (reason) => `Collegamento non valido (${reason}): si parte dal menu.`,
  undecodableAddress: 'indirizzo non decifrabile',
  settingsRefused: (reason) => `Impostazioni del collegamento non valide (${reason}): ignorate.`,
  unknownSetting: (name) => `${name} sconosciuta`,
  repeatedSetting: (name) => `${name} ripetuta`,
  undecodableSetting: (name) => `${name} non decifrabile`,
  notOnOrOff: (name) => `${name} non è 0 né 1`,
  notAChoice: (name, choices) => `${name} non è tra ${choices}`,
  // What a screen reader hears for a beep.
  beep: 'Bip',

  // The workshop panel.
  workshopTitle: 'Officina: identifica, controlla, accoppia',
  workshopNote: 'Per la ruota appena calcolata (denti dritti). I numeri sono quelli di ' +
    '`ruota-script --json`.',
  identifyHeading: 'Che ruota è?',
  identifyTeeth: 'Denti',
  identifyOutside: 'Diametro esterno misurato (mm)',
  identifyOdd: 'dispari, letto di traverso',
  identifySpan: 'Quota W su k denti: k',
  identifyButton: 'Identifica',
  // The tooth's fields, the same in every panel of the wheel, and the answers' words for it.
  toothLegend: 'Dente della ruota',
  rackField: 'Dentiera',
  rackIso: 'ISO 53 profilo A',
  rackTable: 'dente della tabella',
  alphaField: 'Angolo di pressione (°)',
  shiftField: 'Spostamento x (moduli)',
  rackLine: (rack) => `Dentiera di riferimento ${rack}`,
  alphaLine: (degrees) => `Angolo di pressione ${degrees}°`,
  shiftLine: (shift) => `Spostamento di profilo ${shift}`,
  toothName: (rack, degrees, shift) => `Dente: ${rack}, ${degrees}°, spostamento ${shift}.`,
  checkHeading: 'È fatta giusta?',
  checkSpan: 'Quota su k denti (vuoto: la solita)',
  checkPins: 'Rulli (mm, vuoto: 1.728 M)',
  checkSpanRead: 'W misurata (mm)',
  checkPinsRead: 'M misurata sui rulli (mm)',
  checkUpper: 'Scostamento superiore dello spessore (mm)',
  checkLower: 'Scostamento inferiore dello spessore (mm)',
  checkButton: 'Controlla',
  mateHeading: 'Con che cosa ingrana?',
  mateTeeth: 'Denti della compagna',
  mateInternal: 'corona interna',
  mateShiftField: 'Spostamento della compagna x2 (moduli)',
  mateCentre: 'Interasse voluto (mm, vuoto: quello degli spostamenti)',
  mateKeepTips: 'teste intere (senza accorciarle)',
  mateButton: 'Accoppia',
  noWheel: 'Nessuna ruota calcolata: portare un calcolo fino alla tabella.',
  error: (message) => `Errore: ${message}`,
  // The answers' rows, as ruota-script's text labels them; each figure comes written with its
  // unit, as the text writes it (web/panel_figures.js).
  pitchDiameter: (mm) => `Diametro primitivo ${mm}`,
  baseDiameter: (mm) => `Diametro di base ${mm}`,
  tipDiameter: (mm) => `Diametro di testa ${mm}`,
  rootDiameter: (mm) => `Diametro di piede ${mm}`,
  formDiameter: (mm) => `Diametro d'inizio evolvente ${mm}`,
  pitchThickness: (mm) => `Spessore sul primitivo ${mm}`,
  tipThickness: (mm) => `Spessore in testa ${mm}`,
  basePitch: (mm) => `Passo di base ${mm}`,
  span: (teeth, mm) => `Quota W su ${teeth} denti ${mm}`,
  spanContact: (mm, onFlanks) => `  tocca i fianchi al diametro ${mm}` +
    (onFlanks ? '' : '  FUORI DAI FIANCHI'),
  readShift: (shift, thickness) => `  letta: spostamento ${shift}, spessore ${thickness}`,
  limits: (upper, lower) => `  limiti ${upper} / ${lower}`,
  pins: (diameter, mm) => `Quota su due rulli da ${diameter} mm: ${mm}`,
  pinsContact: (mm) => `  i rulli toccano al diametro ${mm}`,
  chordalThickness: (mm) => `Spessore cordale ${mm}`,
  chordalHeight: (mm) => `Altezza cordale ${mm}`,
  undercut: (yes, leastShift) => `Sottotaglio ${yes ? 'sì' : 'no'} (spostamento minimo ${leastShift})`,
  boreLine: (mm) => `Foro ${mm}`,
  suggestedPins: (mm) => `  rulli consigliati ${mm}`,
  mateShift: (shift) => `Compagna: spostamento di profilo ${shift}`,
  wheelOutside: (mm) => `Ruota: diametro esterno ${mm}`,
  ratio: (ratio) => `Rapporto di trasmissione ${ratio}`,
  workingAngle: (degrees) => `Angolo di pressione di lavoro ${degrees}`,
  centreDistance: (mm) => `Interasse ${mm}`,
  shiftSum: (internal, sum) => `${internal ? 'Differenza' : 'Somma'} degli spostamenti ${sum}`,
  centreFactor: (y) => `Fattore d'interasse y ${y}`,
  tipShortening: (k) => `Accorciamento delle teste k ${k}`,
  contactRatio: (ratio) => `Rapporto di condotta ${ratio}`,
  matePitch: (mm) => `Compagna: diametro primitivo ${mm}`,
  mateTip: (internal, mm) => `Compagna: diametro ${internal ? 'di testa (interno)' : 'esterno'} ${mm}`,
  mateRoot: (internal, mm) => `Compagna: diametro ${internal ? 'di piede (esterno)' : 'interno'} ${mm}`,
  revolutionsHeading: 'Giri al minuto: ruota, compagna',
  // The results table's pairing of materials, as the program names it.
  pairing: (name) => name,
  revolutions: (pairing, mPerS, wheel, mate) =>
    `${pairing} (${mPerS} m/s): ruota ${wheel}, compagna ${mate}`,
  warning: (label) => `ATTENZIONE: ${label}`,
  outsideNearest: (mm) => `Diametro esterno ${mm} mm; dal più vicino:`,
  series: { fine: 'fine', preferred: 'preferenziale', non_preferred: 'non preferenziale' },
  moduleOf: (value, series) => `modulo ${value} (${series})`,
  diametralPitch: (value, module) => `passo diametrale ${value} (modulo ${module})`,
  tableTooth: 'dente della tabella',
  normalTooth: 'dente normale',
  candidate: (name, tooth, angle, c) => `${name}, ${tooth}${angle}: ${c.outside} mm, ` +
    `differenza ${c.difference} mm (${c.percent} %), passo di base ${c.base_pitch} mm`,
  ambiguous: (k, next) => `I primi due sono troppo vicini: misurare W su ${k} e su ${next} denti.`,

  // The outline panel.
  outlineTitle: 'Profilo',
  outlineNote: 'Il contorno vero della ruota calcolata, 1:1 in mm, per laser, fresa CNC, ' +
    'stampante 3D o CAD; il PDF lo stampa 1:1 con i dati della ruota.',
  backlash: 'Gioco (mm)',
  bore: 'Foro (mm)',
  boreNone: 'nessuno',
  tolerance: 'Tolleranza (mm)',
  paper: 'Carta del PDF',
  outlinePair: "la coppia, con la compagna dell'Officina",
  pairTitle: (teeth, mateTeeth, module, centre) =>
    `Coppia: ruota di ${teeth} denti e compagna di ${mateTeeth}, modulo ${module} mm, interasse ${centre}`,
  pairFileName: (teeth, mateTeeth) => `coppia-${teeth}-${mateTeeth}-denti`,
  noRingOutline: 'una corona interna non ha ancora un profilo',
  previewAlt: 'Anteprima del profilo',
  preview: (title) => `Profilo: ${title}`,
  downloadSvg: 'Scarica SVG',
  downloadDxf: 'Scarica DXF',
  downloadPdf: 'Scarica PDF',
  wheelTitle: (teeth, module) => `Ruota di ${teeth} denti, modulo ${module} mm`,
  fileName: (teeth) => `ruota-${teeth}-denti`,
  outlineMade: (title, svg, dxf) => `${title}: SVG ${svg}, DXF ${dxf}.`,
  noOutline: (why) => `Nessun profilo: ${why}.`,
  sheetMade: (paper, pdf) => `PDF su ${paper}, da stampare in scala 100 %: ${pdf}.`,
  noSheet: (why) => `Nessun PDF: ${why}.`,
  noWheelYet: 'nessuna ruota calcolata',
  noWholeWheel: 'nessuna ruota intera da 5 a 10000 denti calcolata',
  outlineTooLarge: 'la pagina non ha la memoria per questo profilo (ruota-script --svg e --dxf ' +
    'lo scrivono)',
  backlashNotNumber: 'il gioco non è un numero di mm (con il punto: 0.1)',
  boreNotNumber: 'il foro non è un numero di mm (con il punto: 10.5)',
  toleranceNotNumber: 'la tolleranza non è un numero di mm (con il punto: 0.01)',
};
