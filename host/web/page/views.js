// Grids, lists and tile strips of swatches. Rows are one element each, built in one go
// when the items change; a new selection only moves classes; clicks show at once and reach
// the host behind the user's back.
import { getJSON, notify, run } from './api.js';
import { iconValue } from './icons.js';
import { beginDrag, registerView } from './drag.js';
import { escapeHtml, markSizes, modifiers, tileClass, tileStyle } from './tiles.js';

const kGroupIcon = 'SP_ColorGroups_Md_N';
const kChunk = 100;
// A group's folder until its picture comes.
const kFolder = 'linear-gradient(transparent 25%, #6b6b6b 25%, #6b6b6b 85%, transparent 85%)';

// A window drawn again moves its views, which takes the focus from an open rename editor:
// that is no commit, and the editor gets the focus back.
let redrawing = false;
export function redrawKeepingRename(draw) {
  const active = document.activeElement;
  const renaming = active && active.classList.contains('rename') ? active : null;
  redrawing = true;
  try {
    draw();
  } finally {
    redrawing = false;
  }
  if (renaming && renaming.isConnected) renaming.focus();
}

export class SelectionView {
  constructor(panel, kind) {
    this.panel = panel;
    this.kind = kind;
    this.el = document.createElement('div');
    this.el.className = `node selview k-${kind}`;
    this.content = document.createElement('div');
    this.content.className = 'content';
    this.el.appendChild(this.content);
    this.items = [];
    this.itemsKey = undefined;
    this.rowEls = [];
    this.selected = new Set();
    this.anchor = -1;
    this.layoutKey = '';
    this.hostScroll = 0;
    this.fetching = 0;
    this.el.addEventListener('click', (e) => this.onClick(e));
    this.el.addEventListener('dblclick', (e) => this.onDoubleClick(e));
    this.el.addEventListener('dragstart', (e) => this.onDragStart(e));
    registerView(this.el, this);
  }

  get horizontal() {
    return this.kind === 'tilelist';
  }

  update(node) {
    this.node = node;
    this.id = node.id;
    if (!node.visible) {
      // A hidden view shows no rows (and fetches none) until it shows again.
      if (this.items.length) this.setItems([]);
      this.itemsKey = undefined;
      ++this.fetching;
    } else if (Array.isArray(node.items)) {
      this.itemsKey = undefined;
      this.setItems(node.items);
    } else if (node.itemsKey !== this.itemsKey) {
      this.itemsKey = node.itemsKey;
      this.fetchItems();
    } else {
      this.layOut();
    }
    this.showSelection(node.selection || []);
    const scroll = node.scroll || 0;
    if (scroll !== this.hostScroll) {
      this.hostScroll = scroll;
      // The host scrolled a row into sight (a click or rename by a script, say): follow it.
      requestAnimationFrame(() => {
        if (this.horizontal) this.el.scrollLeft = scroll;
        else this.el.scrollTop = scroll;
      });
    }
  }

  fetchItems() {
    const ticket = ++this.fetching;
    const q = `window=${encodeURIComponent(this.panel)}&id=${encodeURIComponent(this.id)}`;
    getJSON(`/api/items?${q}`)
      .then((body) => {
        if (ticket !== this.fetching) return;
        this.setItems(body.items || []);
        this.showSelection(this.node.selection || [], true);
      })
      .catch((e) => notify(`items of ${this.id}: ${e.message}`));
  }

  setItems(items) {
    this.items = items;
    this.layoutKey = '';
    this.layOut();
  }

  // Rows are the items shown, in order; a closed group of a list hides its children.
  visibleRows() {
    const rows = [];
    const items = this.items;
    for (let i = 0; i < items.length; ++i) {
      const p = items[i].parent;
      if (p !== undefined && p >= 0 && this.kind === 'tree' && items[p] && items[p].open === false) continue;
      rows.push(i);
    }
    return rows;
  }

  layOut() {
    const [, , w, h] = this.node.rect;
    const size = this.node.itemSize || 16;
    const key = `${w}|${h}|${size}|${this.items.length}`;
    if (key === this.layoutKey) return;
    this.layoutKey = key;
    const rows = this.visibleRows();
    const places = this.places(rows, w, size);
    let extent = 0;
    if (this.kind === 'tree') {
      const s = size - 4;
      extent = rows.length * size;
      this.content.style.cssText = `height:${extent}px;--row:${size}px;--s:${s}px;${markSizes(s)}`;
    } else if (this.kind === 'grid') {
      extent = places.length ? places[places.length - 1][1] + size + 2 : 0;
      this.content.style.cssText = `height:${extent}px;--size:${size}px;${markSizes(size)}`;
    } else {
      extent = places.length ? places[places.length - 1][0] + size + 2 : 0;
      this.content.style.cssText = `width:${extent}px;height:${h}px;--size:${size}px;${markSizes(size)}`;
    }
    this.rowEls = new Array(this.items.length);
    this.selected = new Set();
    this.content.replaceChildren();
    this.build(rows, places, size);
  }

  // The chunks in sight go in at once; the others follow a frame at a time, so a view of
  // thousands of rows shows its first ones without waiting for the rest.
  build(rows, places, size) {
    const ticket = (this.building = (this.building || 0) + 1);
    const across = this.horizontal;
    const count = Math.ceil(rows.length / kChunk);
    const seen = across ? this.el.scrollLeft : this.el.scrollTop;
    const span = (across ? this.el.clientWidth : this.el.clientHeight) || 1000;
    let first = 0;
    while (first + 1 < count && places[Math.min(rows.length, (first + 1) * kChunk) - 1][across ? 0 : 1] < seen) ++first;
    const order = [];
    for (let c = first; c < count; ++c) order.push(c);
    for (let c = first - 1; c >= 0; --c) order.push(c);
    const insert = (chunks) => {
      const holder = document.createElement('div');
      holder.innerHTML = chunks.map((c) => this.chunk(rows, places, size, c)).join('');
      for (const el of holder.querySelectorAll('[data-row]')) {
        const i = Number(el.dataset.row);
        this.rowEls[i] = el;
        if (this.selected.has(i)) el.classList.add('sel');
      }
      this.content.append(...holder.children);
    };
    let shown = 0;
    while (shown < order.length) {
      const c = order[shown++];
      insert([c]);
      if (places[Math.min(rows.length, (c + 1) * kChunk) - 1][across ? 0 : 1] >= seen + span) break;
    }
    const rest = () => {
      if (ticket !== this.building || shown >= order.length) return;
      insert(order.slice(shown, shown + 20));
      shown += 20;
      requestAnimationFrame(rest);
    };
    requestAnimationFrame(rest);
  }

  // Where each row sits in the view, as the toolkit lays it out.
  places(rows, w, size) {
    const places = new Array(rows.length);
    const step = size + 2;
    if (this.kind === 'tree') {
      for (let r = 0; r < rows.length; ++r) places[r] = [0, r * size];
    } else if (this.kind === 'grid') {
      // Group rows start a new line, as colour groups do in a thumbnail grid.
      const perLine = Math.max(1, Math.floor((w - 4) / step));
      let line = 0;
      let col = 0;
      for (let r = 0; r < rows.length; ++r) {
        if (r > 0 && (++col >= perLine || this.items[rows[r]].group)) (col = 0), ++line;
        places[r] = [2 + col * step, 2 + line * step];
      }
    } else {
      for (let r = 0; r < rows.length; ++r) places[r] = [2 + r * step, 1];
    }
    return places;
  }

  // Rows go in chunks the browser can skip while they are out of sight, so thousands of
  // rows cost little more than the ones shown.
  chunk(rows, places, size, c) {
    const html = [];
    const across = this.horizontal;
    const first = c * kChunk;
    const last = Math.min(rows.length, first + kChunk);
    const from = places[first][across ? 0 : 1];
    const to = places[last - 1][across ? 0 : 1] + size + 2;
    const box = across ? `left:${from}px;width:${to - from}px;top:0;bottom:0` : `top:${from}px;height:${to - from}px;left:0;right:0`;
    html.push(`<div class="chunk" style="${box}">`);
    for (let r = first; r < last; ++r) {
      const [x, y] = places[r];
      const lx = across ? x - from : x;
      const ly = across ? y : y - from;
      html.push(this.kind === 'tree' ? this.treeRow(rows[r], ly, size - 4) : this.tile(rows[r], lx, ly));
    }
    html.push('</div>');
    return html.join('');
  }

  tile(index, x, y) {
    const item = this.items[index];
    const name = escapeHtml(item.text);
    if (item.group) {
      const style = `left:${x}px;top:${y}px;--img:${iconValue(item.image || kGroupIcon, kFolder)}`;
      return `<div class="tile group" draggable="true" data-row="${index}" data-name="${name}" title="${name}" style="${style}"></div>`;
    }
    const style = `left:${x}px;top:${y}px;${tileStyle(item)}`;
    const tip = escapeHtml(item.tooltip || item.text);
    return `<div class="tile${tileClass(item)}" draggable="true" data-row="${index}" data-name="${name}" title="${tip}" style="${style}"></div>`;
  }

  treeRow(index, y, s) {
    const item = this.items[index];
    const name = escapeHtml(item.text);
    let cls = 'row';
    let style = `top:${y}px;`;
    if (item.group) {
      cls += item.open === false ? ' group closed' : ' group';
      style += `--img:${iconValue(item.image || kGroupIcon, kFolder)};`;
    } else {
      if (item.parent !== undefined && item.parent >= 0) cls += ' child';
      cls += tileClass(item);
      style += tileStyle(item) + ';';
    }
    const cols = item.columns || [];
    if (cols[1]) style += `--i1:${iconValue(cols[1])};`;
    if (cols[2]) style += `--i2:${iconValue(cols[2])};`;
    const tip = escapeHtml(item.tooltip || item.text);
    return `<div class="${cls}" draggable="true" data-row="${index}" data-name="${name}" title="${tip}" style="${style}">${name}</div>`;
  }

  // Only the rows whose state changed are touched.
  showSelection(list, force = false) {
    const next = new Set(list);
    if (force) this.selected = new Set();
    for (const i of this.selected) if (!next.has(i) && this.rowEls[i]) this.rowEls[i].classList.remove('sel');
    for (const i of next) if ((force || !this.selected.has(i)) && this.rowEls[i]) this.rowEls[i].classList.add('sel');
    this.selected = next;
  }

  rowOf(e) {
    const el = e.target.closest('[data-row]');
    return el && this.content.contains(el) ? Number(el.dataset.row) : -1;
  }

  // What the toolkit would select for this click, shown before the host answers.
  predictSelection(index, mods) {
    const next = new Set(this.selected);
    if (mods & 0x02 && this.anchor >= 0) {
      const rows = this.visibleRows();
      const a = rows.indexOf(this.anchor);
      const b = rows.indexOf(index);
      if (a >= 0 && b >= 0) {
        next.clear();
        for (let r = Math.min(a, b); r <= Math.max(a, b); ++r) next.add(rows[r]);
      }
    } else if (mods & 0x01) {
      if (next.has(index)) next.delete(index);
      else next.add(index);
      this.anchor = index;
    } else {
      next.clear();
      next.add(index);
      this.anchor = index;
    }
    this.showSelection([...next]);
  }

  onClick(e) {
    if (!this.node || !this.node.enabled) return;
    const index = this.rowOf(e);
    const mods = modifiers(e);
    if (index < 0) {
      if (e.target.closest('.rename')) return;
      // A click beside the rows: the toolkit clears the selection.
      if (!(mods & 0x03) && this.selected.size) {
        this.showSelection([]);
        run('ui.select', { panel: this.panel, id: this.id, rows: [] });
      }
      return;
    }
    if (e.detail > 1) return;
    this.predictSelection(index, mods);
    run('ui.click', { panel: this.panel, id: this.id, row: index, modifiers: mods });
  }

  onDoubleClick(e) {
    if (!this.node || !this.node.enabled) return;
    const index = this.rowOf(e);
    if (index < 0) return;
    const item = this.items[index];
    const rowEl = this.rowEls[index];
    // In a list, the name renames in place; the tile opens the swatch's options.
    if (this.kind === 'tree' && item && !item.group && rowEl) {
      const s = (this.node.itemSize || 16) - 4;
      const textX = (item.parent >= 0 ? 14 : 2) + s + 14;
      const x = e.clientX - rowEl.getBoundingClientRect().left;
      if (x >= textX) {
        this.beginRename(index, rowEl, textX);
        return;
      }
    }
    run('ui.dblclick', { panel: this.panel, id: this.id, row: index });
  }

  beginRename(index, rowEl, x) {
    const input = document.createElement('input');
    input.className = 'rename';
    input.value = this.items[index].text;
    input.dataset.panel = this.panel;
    input.dataset.renameRow = index;
    input.style.cssText = `top:${rowEl.offsetTop + 1}px;left:${x - 3}px;height:${rowEl.offsetHeight - 2}px;`;
    let done = false;
    const finish = (commit) => {
      if (done) return;
      done = true;
      input.remove();
      if (!commit) return;
      run('ui.rename', { panel: this.panel, row: index, text: input.value, commit: true }).then((out) => {
        if (out && out.error) notify(out.reason || `"${input.value}" cannot be the name`);
      });
    };
    input.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Enter') finish(true);
      else if (e.key === 'Escape') finish(false);
    });
    input.addEventListener('blur', () => {
      if (!redrawing) finish(true);
    });
    input.addEventListener('click', (e) => e.stopPropagation());
    input.addEventListener('dblclick', (e) => e.stopPropagation());
    this.content.appendChild(input);
    input.focus();
    input.select();
  }

  onDragStart(e) {
    const index = this.rowOf(e);
    if (index < 0 || !this.node.enabled) return;
    // A row not yet selected is what the user drags: select it alone first.
    if (!this.selected.has(index)) {
      this.showSelection([index]);
      this.anchor = index;
      run('ui.select', { panel: this.panel, id: this.id, rows: [index] });
    }
    beginDrag(e, { panel: this.panel, id: this.id, row: index }, this.items[index].text);
  }

  // The point of a drop in the host's coordinates of the view (after its own scrolling).
  pointAt(clientX, clientY) {
    const r = this.content.getBoundingClientRect();
    const x = clientX - r.left;
    const y = clientY - r.top;
    return this.horizontal ? { x: x - this.hostScroll, y } : { x, y: y - this.hostScroll };
  }
}
