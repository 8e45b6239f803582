// The front document as the host draws it. A click selects the art under it (Shift adds);
// with a plug-in tool chosen, a drag goes to the tool in artboard points.
import { run } from './api.js';
import { setDocumentPoint } from './drag.js';

const kDragSlop = 3;
const kMaxZoom = 6;

export class DocumentView {
  constructor(el) {
    this.el = el;
    this.doc = null;
    this.svgText = null;
    this.tool = null;
    this.press = null;
    // The selection a click asked for, until the host has answered it: a quick Shift-click
    // adds to what the user sees, not to a picture the host has not yet sent.
    this.pendingSelection = null;
    this.pendingAnswered = false;
    el.addEventListener('mousedown', (e) => this.onDown(e));
    addEventListener('mouseup', (e) => this.onUp(e));
    setDocumentPoint((x, y) => this.artPoint(x, y));
    addEventListener('resize', () => this.fit());
  }

  setTool(name) {
    this.tool = name;
    this.el.classList.toggle('tool', !!name);
  }

  show(doc) {
    this.doc = doc;
    if (this.pendingAnswered) this.pendingSelection = null;
    this.pendingAnswered = false;
    if (!doc) {
      this.svgText = null;
      this.el.innerHTML = '<div class="empty">No document</div>';
      return;
    }
    if (doc.svg !== this.svgText) {
      this.svgText = doc.svg;
      this.el.innerHTML = doc.svg;
      this.el.dataset.name = doc.name || '';
      this.fit();
    }
    this.markSelected(this.selection());
  }

  selection() {
    return this.pendingSelection ?? ((this.doc && this.doc.selection) || []).map(String);
  }

  markSelected(ids) {
    const selected = new Set(ids);
    for (const el of this.el.querySelectorAll('[data-art]')) el.classList.toggle('selected', selected.has(el.dataset.art));
  }

  // The artboard as large as the area lets it be; points map back through the picture's
  // own transform, so the zoom changes nothing the host sees.
  fit() {
    const svg = this.svg();
    if (!svg) return;
    const w = Number(svg.getAttribute('width')) || svg.viewBox.baseVal.width;
    const h = Number(svg.getAttribute('height')) || svg.viewBox.baseVal.height;
    if (!w || !h) return;
    const zoom = Math.max(0.1, Math.min(kMaxZoom, (this.el.clientWidth - 48) / w, (this.el.clientHeight - 48) / h));
    svg.style.width = `${w * zoom}px`;
    svg.style.height = `${h * zoom}px`;
  }

  svg() {
    return this.el.querySelector('svg');
  }

  // Artboard points from the host's picture: its user space shifted by the origin, y up.
  artPoint(clientX, clientY) {
    const svg = this.svg();
    if (!svg || !this.doc) return null;
    const m = svg.getScreenCTM();
    if (!m) return null;
    const p = new DOMPoint(clientX, clientY).matrixTransform(m.inverse());
    const [x0, y0] = this.doc.origin || [0, 0];
    return { x: p.x + x0, y: y0 - p.y };
  }

  onDown(e) {
    if (e.button !== 0) return;
    this.press = { x: e.clientX, y: e.clientY, target: e.target, shift: e.shiftKey };
    if (this.tool) e.preventDefault();
  }

  onUp(e) {
    const press = this.press;
    this.press = null;
    if (!press || !this.doc) return;
    const moved = Math.hypot(e.clientX - press.x, e.clientY - press.y) > kDragSlop;
    if (moved && this.tool) {
      const a = this.artPoint(press.x, press.y);
      const b = this.artPoint(e.clientX, e.clientY);
      // Tools hear the keys as the host's event flags: Shift 0x200, Option 0x800.
      const modifiers = (e.shiftKey ? 0x200 : 0) | (e.altKey ? 0x800 : 0);
      if (a && b) run('tool.drag', { from: [a.x, a.y], to: [b.x, b.y], modifiers });
      return;
    }
    if (moved) return;
    const art = press.target.closest && press.target.closest('[data-art]');
    const current = this.selection();
    let ids;
    if (!art) ids = press.shift ? current : [];
    else if (press.shift) ids = current.includes(art.dataset.art) ? current : [...current, art.dataset.art];
    else ids = [art.dataset.art];
    this.pendingSelection = ids;
    this.pendingAnswered = false;
    this.markSelected(ids);
    const sent = ids.length ? run('art.select', { ids: ids.map(Number) }) : run('art.select', { none: true });
    // The host has it once it answered: the next state the page takes shows it.
    sent.finally(() => {
      if (this.pendingSelection === ids) this.pendingAnswered = true;
    });
  }
}
