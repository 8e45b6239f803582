// A window's node tree as DOM: every node placed absolutely at the rectangle the toolkit
// laid out, drawn as the toolkit draws its kind, and its user events sent as the verbs a
// script would use.
import { run } from './api.js';
import { iconKey, iconValue } from './icons.js';
import { showMenu } from './menus.js';
import { SelectionView } from './views.js';
import { modifiers, tileStyle } from './tiles.js';

const token = new URLSearchParams(location.hash.slice(1)).get('token') || '';

const kSelectionKinds = new Set(['grid', 'tree', 'tilelist']);

// Builds the DOM of one window. `views` keeps selection views between redraws (their rows
// are costly to build); `used` collects the ones this drawing still shows.
export function renderTree(panel, root, views) {
  const used = new Set();
  const ctx = { panel, views, used };
  const el = renderNode(ctx, root, true);
  for (const [id, view] of views) if (!used.has(id)) views.delete(id);
  return el;
}

function place(el, rect, root) {
  const [x, y, w, h] = rect;
  el.style.left = `${root ? 0 : x}px`;
  el.style.top = `${root ? 0 : y}px`;
  el.style.width = `${w}px`;
  el.style.height = `${h}px`;
}

function tag(ctx, el, node) {
  el.dataset.panel = ctx.panel;
  el.dataset.id = node.id;
  el.dataset.kind = node.kind;
  if (node.tooltip) el.title = node.tooltip;
  if (!node.visible) el.hidden = true;
  if (!node.enabled) el.classList.add('disabled');
  return el;
}

function renderNode(ctx, node, root = false) {
  let el;
  if (kSelectionKinds.has(node.kind)) {
    el = selectionView(ctx, node);
  } else {
    const make = makers[node.kind] || makers.container;
    el = make(ctx, node);
    if (node.picture) drawnByOwner(el, node);
    el.classList.add('node', `k-${node.kind}`);
    tag(ctx, el, node);
    for (const child of node.children || []) el.appendChild(renderNode(ctx, child));
  }
  place(el, node.rect, root);
  return el;
}

function selectionView(ctx, node) {
  const key = node.id;
  let view = ctx.views.get(key);
  if (!view || view.kind !== node.kind) {
    view = new SelectionView(ctx.panel, node.kind);
    ctx.views.set(key, view);
  }
  ctx.used.add(key);
  view.update(node);
  const el = view.el;
  // The element lives on between drawings: its state is set afresh each time.
  el.hidden = !node.visible;
  el.classList.toggle('disabled', !node.enabled);
  el.title = '';
  tag(ctx, el, node);
  return el;
}

// A node with a drawing of its own shows that picture in place of its kind's look.
function drawnByOwner(el, node) {
  el.classList.add('own-picture');
  el.style.backgroundImage = `url("data:image/svg+xml;charset=utf-8,${encodeURIComponent(node.picture)}")`;
}

function div(cls) {
  const el = document.createElement('div');
  if (cls) el.className = cls;
  return el;
}

function label(text) {
  const span = document.createElement('span');
  span.className = 'label';
  span.textContent = text ?? '';
  return span;
}

// An icon with a short text in its place until (or unless) the picture comes.
function icon(name, fallback) {
  const el = div('icon');
  el.dataset.icon = iconKey(name);
  el.style.backgroundImage = iconValue(name);
  const fb = document.createElement('span');
  fb.className = 'fallback';
  fb.textContent = fallback;
  el.appendChild(fb);
  return el;
}

// What a button shows while its picture has not come: a sign for the common ones, else
// the initials of its tip.
const kGlyphs = [
  [/Delete/i, '✕'],
  [/New_|NewSwatch/i, '+'],
  [/Folder|ColorGroup/i, '❐'],
  [/Options/i, '⚙'],
  [/ListView/i, '☰'],
  [/Thumb|Grid/i, '▦'],
  [/Library|Lib/i, '▥'],
  [/Tintara|Theme/i, '▤'],
  [/ShowAll|Kinds|Types/i, '◧'],
  [/Gripper/i, '◢'],
];

function shortName(node) {
  const image = node.image || '';
  for (const [pattern, glyph] of kGlyphs) if (pattern.test(image)) return glyph;
  const source = node.tooltip || image || node.id || '?';
  return source
    .replace(/^SP_/, '')
    .split(/[\s_]+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((w) => w[0])
    .join('');
}

function clickSends(ctx, el, node) {
  el.addEventListener('click', (e) => {
    e.stopPropagation();
    if (!node.enabled) return;
    run('ui.click', { panel: ctx.panel, id: node.id, modifiers: modifiers(e) });
  });
}

// A thumbnail opens what it shows on a double-click (a pattern's tile, say).
function doubleClickSends(ctx, el, node) {
  el.addEventListener('dblclick', (e) => {
    e.stopPropagation();
    if (node.enabled) run('ui.dblclick', { panel: ctx.panel, id: node.id });
  });
}

function formatNumber(node) {
  if (node.mixed || typeof node.value !== 'number') return node.formatted ?? '';
  // Without the field's own decimals, as many as the value needs (up to four).
  const text = node.formatted ?? (node.decimals !== undefined ? node.value.toFixed(node.decimals) : String(Math.round(node.value * 1e4) / 1e4));
  return node.units ? `${text} ${node.units}` : text;
}

const makers = {
  container: () => div(),
  panel: () => div(),
  dialog: () => div(),
  subview: () => div(),
  text: (ctx, node) => {
    const el = div();
    el.appendChild(label(node.text));
    return el;
  },
  image: (ctx, node) => {
    const el = div();
    if (node.image) el.appendChild(icon(node.image, shortName(node)));
    doubleClickSends(ctx, el, node);
    return el;
  },
  button: (ctx, node) => button(ctx, node),
  picturebutton: (ctx, node) => button(ctx, node),
  checkbox: (ctx, node) => {
    const el = div();
    const box = div('box');
    if (node.mixed) box.classList.add('mixed');
    else if (node.value === true || node.value === 1 || node.value === '1') box.classList.add('on');
    el.append(box, label(node.text));
    clickSends(ctx, el, node);
    return el;
  },
  radio: (ctx, node) => {
    const el = div();
    const box = div('dot');
    if (!node.mixed && (node.value === true || node.value === 1)) box.classList.add('on');
    el.append(box, label(node.text));
    clickSends(ctx, el, node);
    return el;
  },
  popup: (ctx, node) => popup(ctx, node),
  buttonbar: (ctx, node) => buttonBar(ctx, node),
  edit: (ctx, node) => edit(ctx, node),
  findfield: (ctx, node) => edit(ctx, node),
  inlineedit: (ctx, node) => edit(ctx, node),
  number: (ctx, node) => edit(ctx, node),
  swatch: (ctx, node) => {
    const el = div();
    const t = div('tile');
    t.setAttribute('style', tileStyle({ color: node.color, image: node.image }));
    if (!node.color && !node.image) t.classList.add('none');
    el.appendChild(t);
    clickSends(ctx, el, node);
    doubleClickSends(ctx, el, node);
    return el;
  },
  progressbar: (ctx, node) => {
    const el = div();
    const bar = div('bar');
    bar.style.width = `${Math.max(0, Math.min(1, Number(node.value) || 0)) * 100}%`;
    el.appendChild(bar);
    return el;
  },
  scrollview: () => div(),
  strokefill: (ctx, node) => strokeFill(ctx, node),
  coloreditor: (ctx, node) => colorEditor(ctx, node),
  webcontent: (ctx, node) => webContent(node),
};

// An extension panel's page, from this server only; it reads the token from its address
// as this page does.
function webContent(node) {
  const el = div();
  if (typeof node.page !== 'string' || !node.page.startsWith('/') || node.page.startsWith('//')) return el;
  const frame = document.createElement('iframe');
  frame.title = node.id;
  frame.src = `${node.page}#token=${encodeURIComponent(token)}`;
  el.appendChild(frame);
  return el;
}

function button(ctx, node) {
  const el = document.createElement('button');
  el.type = 'button';
  if (node.image) el.appendChild(icon(node.image, node.text || shortName(node)));
  else el.appendChild(label(node.text));
  if (node.menu) el.appendChild(div('menu-mark'));
  // The dialog's OK button is drawn as the default one.
  if (node.action === 'ok' || (node.kind === 'button' && /^ok(button)?$/i.test(node.id))) el.classList.add('default');
  el.disabled = !node.enabled;
  el.addEventListener('click', (e) => {
    e.stopPropagation();
    if (!node.enabled) return;
    if (node.menu) {
      const r = el.getBoundingClientRect();
      showMenu(node.menu, { x: r.left, y: r.bottom }, (item) =>
        run('ui.menu', { panel: ctx.panel, id: node.id, item: item.id }),
      );
      return;
    }
    run('ui.click', { panel: ctx.panel, id: node.id, modifiers: modifiers(e) });
  });
  return el;
}

function popup(ctx, node) {
  const el = document.createElement('select');
  const values = [];
  for (const item of node.items || []) {
    if (item.separator) {
      const hr = document.createElement('option');
      hr.disabled = true;
      hr.textContent = '──────';
      el.appendChild(hr);
      values.push(null);
      continue;
    }
    if (item.visible === false) continue;
    const opt = document.createElement('option');
    opt.textContent = item.text;
    opt.value = String(values.length);
    if (item.enabled === false) opt.disabled = true;
    if (JSON.stringify(item.value) === JSON.stringify(node.value)) opt.selected = true;
    values.push(item.value);
    el.appendChild(opt);
  }
  if (node.mixed) el.selectedIndex = -1;
  el.disabled = !node.enabled;
  el.addEventListener('change', () => {
    const value = values[Number(el.value)];
    run('ui.set', { panel: ctx.panel, id: node.id, value });
  });
  return el;
}

function buttonBar(ctx, node) {
  const el = div();
  const items = node.items || [];
  for (const item of items) {
    if (item.separator) continue;
    const cell = div('cell');
    if (JSON.stringify(item.value) === JSON.stringify(node.value)) cell.classList.add('on');
    if (item.image) cell.appendChild(icon(item.image, shortName({ image: item.image, tooltip: item.text })));
    else cell.appendChild(label(item.text));
    if (item.text) cell.title = item.text;
    cell.addEventListener('click', (e) => {
      e.stopPropagation();
      if (node.enabled && item.enabled !== false)
        run('ui.set', { panel: ctx.panel, id: node.id, value: item.value });
    });
    el.appendChild(cell);
  }
  return el;
}

// Edits send what was typed when it is committed (Enter or leaving the field); a find field
// sends as the user types, as its search follows typing.
function edit(ctx, node) {
  const el = document.createElement('input');
  el.type = 'text';
  el.spellcheck = false;
  const shown = node.kind === 'number' ? formatNumber(node) : node.value ?? '';
  el.value = node.mixed ? '' : String(shown);
  el.disabled = !node.enabled;
  let sent = el.value;
  // `dirty`: typed but not yet sent, which a redraw of the window must not lose.
  el.addEventListener('input', () => (el.dataset.dirty = '1'));
  const send = () => {
    delete el.dataset.dirty;
    if (el.value === sent) return;
    sent = el.value;
    run('ui.type', { panel: ctx.panel, id: node.id, text: el.value });
  };
  let timer = 0;
  if (node.kind === 'findfield') {
    el.addEventListener('input', () => {
      clearTimeout(timer);
      timer = setTimeout(send, 120);
    });
  }
  el.addEventListener('change', send);
  el.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      clearTimeout(timer);
      send();
    } else if (node.kind !== 'findfield' && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
      e.preventDefault();
      run('ui.key', { panel: ctx.panel, id: node.id, key: e.key === 'ArrowUp' ? 'Up' : 'Down' });
    }
  });
  el.addEventListener('click', (e) => e.stopPropagation());
  return el;
}

// Fill square top left, stroke square bottom right, the active one on top; a click on
// one makes that side active.
function strokeFill(ctx, node) {
  const el = div();
  const [, , w, h] = node.rect;
  const s = Math.min(w, h) * 0.62;
  const fill = div('side fill');
  const stroke = div('side stroke');
  for (const [side, paint, x, y] of [
    [fill, node.fill, 0, 0],
    [stroke, node.stroke, w - s, h - s],
  ]) {
    side.style.cssText = `left:${x}px;top:${y}px;width:${s}px;height:${s}px;`;
    if (!paint || paint === 'none') side.classList.add('none');
    else side.style.background = paint;
  }
  const hole = div('hole');
  hole.style.cssText = `left:${s * 0.3 - 1}px;top:${s * 0.3 - 1}px;width:${s * 0.4}px;height:${s * 0.4}px;`;
  stroke.appendChild(hole);
  const strokeActive = node.value === 1;
  if (strokeActive) el.append(fill, stroke);
  else el.append(stroke, fill);
  el.classList.toggle('stroke-active', strokeActive);
  // As the toolkit decides: the lower right part is the stroke's, the rest the fill's.
  el.addEventListener('click', (e) => {
    e.stopPropagation();
    if (!node.enabled) return;
    const r = el.getBoundingClientRect();
    const onStroke = e.clientX - r.left > r.width * 0.4 && e.clientY - r.top > r.height * 0.4;
    run('ui.set', { panel: ctx.panel, id: node.id, value: onStroke ? 1 : 0 });
  });
  return el;
}

const kRanges = {
  gray: [[0, 1]],
  rgb: [[0, 1], [0, 1], [0, 1]],
  websafe: [[0, 1], [0, 1], [0, 1]],
  cmyk: [[0, 1], [0, 1], [0, 1], [0, 1]],
  lab: [[0, 100], [-128, 127], [-128, 127]],
  hsb: [[0, 360], [0, 1], [0, 1]],
};

// A preview square and one bar per component; moving a bar sets all components at once.
function colorEditor(ctx, node) {
  const el = div();
  const preview = div('preview');
  preview.style.background = node.preview || '#000';
  el.appendChild(preview);
  const ranges = kRanges[node.mode] || kRanges.rgb;
  const parts = String(node.value ?? '').trim().split(/\s+/).map(Number);
  const bars = ranges.map(([lo, hi], i) => {
    const bar = document.createElement('input');
    bar.type = 'range';
    bar.min = lo;
    bar.max = hi;
    bar.step = (hi - lo) / 1000;
    bar.value = Number.isFinite(parts[i]) ? parts[i] : lo;
    bar.style.top = `${4 + 14 * i}px`;
    bar.disabled = !node.enabled;
    bar.dataset.component = i;
    // The bar fills up to the value, as the toolkit draws it.
    const fill = () => bar.style.setProperty('--f', `${((bar.value - lo) / (hi - lo)) * 100}%`);
    bar.addEventListener('input', fill);
    fill();
    el.appendChild(bar);
    return bar;
  });
  const send = () => run('ui.set', { panel: ctx.panel, id: node.id, value: bars.map((b) => b.value).join(' ') });
  for (const b of bars) b.addEventListener('change', send);
  return el;
}
