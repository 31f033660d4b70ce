'use strict';
// The panels' figures as ruota-script's text writes them (src/app/script/report_text.h): mm to
// three decimals, or four beside inches for a wheel named in diametral pitch, angles to four,
// shifts as they were given. The door's JSON holds every digit, as text; each figure is rounded
// here from the double it reads back as, to the nearest and on a tie to the even digit, as the
// program's printf rounds it, so that the panel and the text agree to the last digit.
const ruotaFigures = (() => {
  const kMmPerInch = 25.4;

  // The exact decimal digits of |v| (a double has at most a few dozen below the point for the
  // sizes of a wheel), rounded to `decimals`.
  function rounded(v, decimals) {
    const exact = Math.abs(v).toFixed(100);
    const point = exact.indexOf('.');
    let kept = BigInt(exact.slice(0, point) + exact.slice(point + 1, point + 1 + decimals));
    const rest = exact.slice(point + 1 + decimals);
    const half = '5'.padEnd(rest.length, '0');
    if (rest > half || (rest === half && kept % 2n === 1n)) kept += 1n;
    const digits = kept.toString().padStart(decimals + 1, '0');
    return decimals === 0 ? digits
                          : `${digits.slice(0, -decimals)}.${digits.slice(-decimals)}`;
  }

  // "%.*f": 44.929 to 3 decimals is "44.929"; a negative figure keeps its sign ("-0.000").
  function fixed(value, decimals) {
    const v = Number(value);
    if (!Number.isFinite(v) || Math.abs(v) >= 1e21) return String(value);
    return (v < 0 || Object.is(v, -0) ? '-' : '') + rounded(v, decimals);
  }
  // "%+.*f", save that what rounds to nothing has no sign to read: "+0.000".
  function signedFixed(value, decimals) {
    const out = fixed(value, decimals);
    if (out.startsWith('-')) return /^-[0.]+$/.test(out) ? `+${out.slice(1)}` : out;
    return `+${out}`;
  }
  const mm = (value, inches = false) => (inches
    ? `${fixed(value, 4)} mm (${fixed(Number(value) / kMmPerInch, 4)} in)`
    : `${fixed(value, 3)} mm`);
  const signedMm = (value, inches = false) => (inches
    ? `${signedFixed(value, 4)} mm (${signedFixed(Number(value) / kMmPerInch, 4)} in)`
    : `${signedFixed(value, 3)} mm`);
  const degrees = (value) => `${fixed(value, 4)}°`;
  // "+0.3", "-0.25", "0": a shift as it was given (the JSON's shortest decimal); one worked out,
  // with more than four decimals, to four.
  function shift(value) {
    const written = String(value);
    if (Number(written) === 0) return '0';
    const point = written.indexOf('.');
    if (point >= 0 && written.length - point > 5) return signedFixed(written, 4);
    return Number(written) > 0 ? `+${written}` : written;
  }
  // A float of the results table (the JSON's shortest decimal of a float) as a double of C++.
  const float = (value) => Math.fround(Number(value));

  return { fixed, signedFixed, mm, signedMm, degrees, shift, float };
})();
