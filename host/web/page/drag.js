// Drag and drop inside the page: from a row or node of one window to a row, node or
// window of another (or the same), or onto the document; the host runs the whole drag
// as one `ui.drag` when the drop lands.
import { run, notify } from './api.js';
import { dragModifiers } from './tiles.js';

let source = null;
// Views by element, to turn a drop point into the view's own coordinates.
const viewsByElement = new WeakMap();
let documentPoint = null;

export function registerView(el, view) {
  viewsByElement.set(el, view);
}

// How the document turns a client point into artboard points.
export function setDocumentPoint(fn) {
  documentPoint = fn;
}

export function beginDrag(e, from, text) {
  source = from;
  e.dataTransfer.effectAllowed = 'copyMove';
  e.dataTransfer.setData('text/plain', text || '');
}

function targetOf(e) {
  if (e.target.closest && e.target.closest('#document')) return { document: true };
  const el = e.target.closest && e.target.closest('[data-panel][data-id]');
  if (!el) return null;
  return { el };
}

function install() {
  document.addEventListener('dragover', (e) => {
    if (!source || !targetOf(e)) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = e.ctrlKey || e.target.closest('#document') ? 'copy' : 'move';
  });
  document.addEventListener('drop', (e) => {
    if (!source) return;
    const target = targetOf(e);
    const from = source;
    source = null;
    if (!target) return;
    e.preventDefault();
    let to;
    if (target.document) {
      const p = documentPoint && documentPoint(e.clientX, e.clientY);
      if (!p) return;
      to = { document: true, x: p.x, y: p.y };
    } else {
      const el = target.el;
      to = { panel: el.dataset.panel, id: el.dataset.id };
      const view = viewsByElement.get(el);
      if (view) Object.assign(to, view.pointAt(e.clientX, e.clientY));
    }
    run('ui.drag', { from, to, modifiers: dragModifiers(e) }).then((out) => {
      if (out && out.dropped === false) notify('nothing took the drop');
    });
  });
  document.addEventListener('dragend', () => {
    source = null;
  });
}

install();
