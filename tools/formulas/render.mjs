// Renders every TeX formula file (*.tex) below a folder to an SVG picture beside it
// (q01_f1.tex -> q01_f1.svg), in a form that QtSvg draws:
//   - glyphs as plain paths (no <use> references to a font cache);
//   - no nested <svg> elements (QtSvg ignores them): each becomes a <g> with the
//     transform its viewport and viewBox stood for;
//   - black instead of currentColor, sizes in px instead of ex, no script attributes.
//
// A formula file holds the TeX of one formula. A first line "% inline" renders it in
// text style (for formulas inside a sentence); otherwise it is set in display style.
//
//   node render.mjs <folder> [--em <px>] [--check]
//
// --em sets the pixel size of one em (default 16). --check renders without writing
// and exits with status 1 when a picture is missing or differs from its formula.

import fs from 'node:fs';
import path from 'node:path';

import {mathjax} from 'mathjax-full/js/mathjax.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {SVG} from 'mathjax-full/js/output/svg.js';
import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import {AllPackages} from 'mathjax-full/js/input/tex/AllPackages.js';

const args = process.argv.slice(2);
let root = null;
let emPx = 16;
let check = false;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--em') emPx = Number(args[++i]);
  else if (args[i] === '--check') check = true;
  else root = args[i];
}
if (!root || !(emPx > 0)) {
  console.error('usage: node render.mjs <folder> [--em <px>] [--check]');
  process.exit(2);
}

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const document = mathjax.document('', {
  InputJax: new TeX({packages: AllPackages.filter((name) => name !== 'bussproofs'), formatError: (jax, err) => { throw err; }}),
  OutputJax: new SVG({fontCache: 'none'}),
});

function* texFiles(dir) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      if (entry.name !== 'node_modules') yield* texFiles(full);
    } else if (entry.name.endsWith('.tex')) {
      yield full;
    }
  }
}

const number = (text) => Number.parseFloat(text);
const fmt = (x) => String(Math.round(x * 1000) / 1000);

// Replaces a nested <svg> by a <g> that places its content the same way.
function flatten(node, isRoot) {
  for (const child of [...adaptor.childNodes(node)]) {
    if (adaptor.kind(child) !== '#text' && adaptor.kind(child) !== '#comment') flatten(child, false);
  }
  if (isRoot || adaptor.kind(node) !== 'svg') return;
  const x = number(adaptor.getAttribute(node, 'x') || '0');
  const y = number(adaptor.getAttribute(node, 'y') || '0');
  const width = number(adaptor.getAttribute(node, 'width'));
  const height = number(adaptor.getAttribute(node, 'height'));
  const box = (adaptor.getAttribute(node, 'viewBox') || '').trim().split(/[\s,]+/).map(number);
  const parts = [`translate(${fmt(x)},${fmt(y)})`];
  if (box.length === 4 && box.every(Number.isFinite)) {
    const sx = Number.isFinite(width) && box[2] ? width / box[2] : 1;
    const sy = Number.isFinite(height) && box[3] ? height / box[3] : 1;
    if (sx !== 1 || sy !== 1) parts.push(`scale(${fmt(sx)},${fmt(sy)})`);
    if (box[0] || box[1]) parts.push(`translate(${fmt(-box[0])},${fmt(-box[1])})`);
  }
  const group = adaptor.node('g', {transform: parts.join(' ')}, [...adaptor.childNodes(node)]);
  adaptor.replace(group, node);
}

// Drops what only a browser uses and makes colours explicit.
function tidy(node, isRoot) {
  if (adaptor.kind(node) === '#text' || adaptor.kind(node) === '#comment') return;
  // Table rules and frames take their stroke from MathJax's style sheet, which a
  // picture does not have: write it onto them.
  if (adaptor.getAttribute(node, 'data-line') || adaptor.getAttribute(node, 'data-frame')) {
    adaptor.setAttribute(node, 'stroke-width', '70');
    adaptor.setAttribute(node, 'fill', 'none');
    const cls = adaptor.getAttribute(node, 'class') || '';
    if (cls.includes('mjx-dashed')) adaptor.setAttribute(node, 'stroke-dasharray', '140');
    if (cls.includes('mjx-dotted')) {
      adaptor.setAttribute(node, 'stroke-linecap', 'round');
      adaptor.setAttribute(node, 'stroke-dasharray', '0,140');
    }
  }
  for (const {name, value} of adaptor.allAttributes(node)) {
    // The root's style only aligns it in a browser's line; inner styles carry
    // stroke widths and stay.
    if (name.startsWith('data-') || name.startsWith('aria-') || name === 'role' || name === 'focusable' ||
        (name === 'style' && isRoot) || name === 'overflow' || name === 'class') {
      adaptor.removeAttribute(node, name);
    } else if (value.includes('currentColor')) {
      adaptor.setAttribute(node, name, value.replaceAll('currentColor', '#000000'));
    }
  }
  for (const child of adaptor.childNodes(node)) tidy(child, false);
}

function render(tex, display) {
  const container = document.convert(tex, {display, em: emPx, ex: emPx / 2});
  const svg = adaptor.firstChild(container);
  flatten(svg, true);
  tidy(svg, true);
  const box = adaptor.getAttribute(svg, 'viewBox').trim().split(/[\s,]+/).map(number);
  // One em is 1000 viewBox units.
  adaptor.setAttribute(svg, 'width', fmt((box[2] / 1000) * emPx) + 'px');
  adaptor.setAttribute(svg, 'height', fmt((box[3] / 1000) * emPx) + 'px');
  adaptor.setAttribute(svg, 'version', '1.1');
  adaptor.setAttribute(svg, 'fill', '#000000');
  adaptor.setAttribute(svg, 'stroke', '#000000');
  adaptor.setAttribute(svg, 'stroke-width', '0');
  const desc = adaptor.node('desc', {}, [adaptor.text(tex)]);
  adaptor.insert(desc, adaptor.firstChild(svg));
  let text = adaptor.outerHTML(svg);
  if ((text.match(/<svg\b/g) || []).length !== 1) throw new Error('a nested <svg> survived flattening');
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + text + '\n';
}

let failures = 0;
let written = 0;
let count = 0;
for (const file of texFiles(root)) {
  ++count;
  const source = fs.readFileSync(file, 'utf8');
  const lines = source.split(/\r?\n/);
  const inline = /^%\s*inline\b/.test(lines[0] || '');
  const tex = lines.filter((line) => !/^\s*%/.test(line)).join('\n').trim();
  const target = file.slice(0, -'.tex'.length) + '.svg';
  let svg;
  try {
    svg = render(tex, !inline);
  } catch (err) {
    console.error(`${file}: ${err.message}`);
    ++failures;
    continue;
  }
  const old = fs.existsSync(target) ? fs.readFileSync(target, 'utf8') : null;
  if (old === svg) continue;
  if (check) {
    console.error(`${target}: ${old === null ? 'missing' : 'out of date'}`);
    ++failures;
  } else {
    fs.writeFileSync(target, svg);
    ++written;
  }
}
console.log(`${count} formulas, ${written} pictures written${failures ? `, ${failures} failed` : ''}`);
process.exit(failures ? 1 : 0);
