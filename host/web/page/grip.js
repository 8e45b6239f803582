// A panel's size grip: dragging it shows the new outline at once and, on release, asks the
// host for that size, whose panel then lays itself out again and is drawn anew.
import { run } from './api.js';

const kSmallest = { width: 120, height: 60 };

export function addSizeGrip(frame, panelId, body) {
  const grip = document.createElement('div');
  grip.className = 'size-grip';
  grip.title = 'Drag to resize';
  grip.dataset.grip = panelId;
  grip.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.preventDefault();
    e.stopPropagation();
    grip.setPointerCapture(e.pointerId);
    const start = { x: e.clientX, y: e.clientY, width: body.offsetWidth, height: body.offsetHeight };
    const sizeAt = (ev) => ({
      width: Math.max(kSmallest.width, Math.round(start.width + ev.clientX - start.x)),
      height: Math.max(kSmallest.height, Math.round(start.height + ev.clientY - start.y)),
    });
    frame.classList.add('resizing');
    const move = (ev) => {
      const size = sizeAt(ev);
      body.style.width = `${size.width}px`;
      body.style.height = `${size.height}px`;
    };
    const end = (ev) => {
      grip.removeEventListener('pointermove', move);
      grip.removeEventListener('pointerup', end);
      grip.removeEventListener('pointercancel', end);
      frame.classList.remove('resizing');
      const size = sizeAt(ev);
      if (size.width === start.width && size.height === start.height) return;
      run('ui.resize', { panel: panelId, ...size });
    };
    grip.addEventListener('pointermove', move);
    grip.addEventListener('pointerup', end);
    grip.addEventListener('pointercancel', end);
  });
  frame.appendChild(grip);
  return grip;
}
