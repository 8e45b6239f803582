// Swatch tiles as CSS: an item becomes a few custom properties on one element, and the
// style sheet draws colour, gradient, picture, the None diagonal and the corner marks.
import { iconValue } from './icons.js';

// Cmd/Ctrl, Shift and Option as the host's modifier flags.
export function modifiers(e) {
  return (e.metaKey || e.ctrlKey ? 0x01 : 0) | (e.shiftKey ? 0x02 : 0) | (e.altKey ? 0x04 : 0);
}

// During a drag Control keeps its own flag: it asks to replace a swatch's colour.
export function dragModifiers(e) {
  return (e.metaKey ? 0x01 : 0) | (e.shiftKey ? 0x02 : 0) | (e.altKey ? 0x04 : 0) | (e.ctrlKey ? 0x10 : 0);
}

export function escapeHtml(text) {
  return String(text ?? '').replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function gradientCss(stops) {
  const parts = stops.map(([at, color]) => `${color} ${Math.max(0, Math.min(1, at)) * 100}%`);
  if (parts.length === 1) parts.push(parts[0]);
  return `linear-gradient(to right, ${parts.join(', ')})`;
}

const kChecker = 'repeating-conic-gradient(#a6a6a6 0 25%, #fff 0 50%)';

const pictureCache = new Map();
function pictureCss(svg) {
  let css = pictureCache.get(svg);
  if (!css) {
    css = `url("data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}")`;
    pictureCache.set(svg, css);
  }
  return css;
}

// The style attribute of a tile: its own picture, else a gradient, else a colour, else an
// image; neither colour nor image is the None tile (class `none`, see tileClass).
export function tileStyle(item) {
  if (item.picture) return `--img:${pictureCss(item.picture)}`;
  if (item.gradient && item.gradient.length) return `--img:${gradientCss(item.gradient)}`;
  if (item.color) return `--c:${item.color}`;
  // A tile with a picture of its own (a pattern's) is a checkerboard until the picture comes.
  if (item.image) return `--img:${iconValue(item.image, kChecker)}`;
  return '';
}

export function tileClass(item) {
  let cls = '';
  if (!item.picture && !(item.gradient && item.gradient.length) && !item.color && !item.image) cls += ' none';
  if (item.mark === 'global') cls += ' mark-global';
  else if (item.mark === 'spot') cls += ' mark-spot';
  return cls;
}

// Sizes of the corner mark and the spot dot for tiles of one size, as custom properties
// the view sets once for all its rows.
export function markSizes(size) {
  const m = Math.max(4, size * 0.4);
  const dot = m * 0.3;
  const c = size - m * 0.35;
  return `--m:${m}px;--dot:${dot / 2}px;--dot-at:${c}px`;
}
