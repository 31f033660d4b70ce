'use strict';
// The page's tables of words, one a language (web/words_*.js): each has every name the Italian
// one has, a function where it has a function and a text where it has a text, and nothing
// else; the texts that show keys and code close their marks; the site's name is on a line of
// its own, as the build reads it. A new language's file is checked as it is added.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const web = path.resolve(__dirname, '../../web');
const files = fs.readdirSync(web).filter((f) => /^words_[a-z]+\.js$/.test(f)).sort();

function tables() {
  const sandbox = { ruotaPage: {} };
  vm.createContext(sandbox);
  for (const file of files) vm.runInContext(fs.readFileSync(path.join(web, file), 'utf8'), sandbox);
  return sandbox.ruotaPage.wordTables;
}

const shape = (entry) => (typeof entry === 'function' ? `function of ${entry.length}` : typeof entry);

describe("the page's words", () => {
  it('has Italian and English, each in a file of its own named by its language', () => {
    assert.deepEqual(Object.keys(tables()).sort(), files.map((f) => f.slice(6, -3)));
    assert.ok(files.includes('words_it.js') && files.includes('words_en.js'), files.join(', '));
  });

  it('names the same words in every language, each of the same kind', () => {
    const all = tables();
    const italian = all.it;
    for (const [language, table] of Object.entries(all)) {
      assert.deepEqual(Object.keys(table).sort(), Object.keys(italian).sort(), `${language}: other names`);
      for (const name of Object.keys(italian))
        assert.equal(shape(table[name]), shape(italian[name]), `${language}: ${name}`);
      assert.deepEqual(Object.keys(table.series).sort(), Object.keys(italian.series).sort(), `${language}: series`);
    }
  });

  it('closes the marks of keys and code, and gives the site its name on a line of its own', () => {
    for (const [language, table] of Object.entries(tables())) {
      for (const [name, entry] of Object.entries(table)) {
        if (typeof entry !== 'string') continue;
        assert.equal((entry.match(/\{/g) || []).length, (entry.match(/\}/g) || []).length, `${language}: ${name}`);
        assert.equal((entry.match(/`/g) || []).length % 2, 0, `${language}: ${name}`);
      }
      const text = fs.readFileSync(path.join(web, `words_${language}.js`), 'utf8');
      assert.ok(text.includes(`\n  siteName: '${table.siteName}',\n`), `${language}: siteName`);
    }
  });
});
