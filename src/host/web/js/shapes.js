// Filled rectangles, lines and triangles.
import { css } from './runtime.js';

const kindRectangle = 4;
const kindLine = 5;
const kindTriangle = 6;
const svg = 'http://www.w3.org/2000/svg';

export function shapes(rt) {
  rt.makers[kindRectangle] = () => {
    const el = document.createElement('div');
    el.className = 'z-rect';
    return el;
  };
  rt.makers[kindLine] = () => {
    const el = document.createElement('div');
    el.className = 'z-line';
    return el;
  };
  rt.makers[kindTriangle] = (id) => {
    const el = document.createElementNS(svg, 'svg');
    el.classList.add('z-triangle');
    el.append(document.createElementNS(svg, 'polygon'));
    rt.reportPointer(el, id);
    return el;
  };
  return {
    zetra_shapes_set_fill(id, rgb) {
      rt.element(id).style.backgroundColor = css(rgb);
    },
    zetra_shapes_set_outline(id, width, rgb) {
      rt.element(id).style.boxShadow = width > 0 ? `inset 0 0 0 ${width}px ${css(rgb)}` : 'none';
    },
    zetra_shapes_set_line(id, x1, y1, x2, y2, thickness, rgb) {
      // A bar of the line's length and thickness, turned about its start.
      const length = Math.hypot(x2 - x1, y2 - y1);
      Object.assign(rt.element(id).style, {
        left: x1 + 'px', top: y1 - thickness / 2 + 'px', width: length + 'px',
        height: thickness + 'px', backgroundColor: css(rgb),
        transform: `rotate(${Math.atan2(y2 - y1, x2 - x1)}rad)`,
      });
    },
    zetra_shapes_set_triangle(id, ax, ay, bx, by, cx, cy, rgb) {
      // The element is the bounding box; the corners are drawn relative to it.
      const el = rt.element(id);
      const left = Math.min(ax, bx, cx);
      const top = Math.min(ay, by, cy);
      const width = Math.max(ax, bx, cx) - left;
      const height = Math.max(ay, by, cy) - top;
      Object.assign(el.style, { left: left + 'px', top: top + 'px' });
      el.setAttribute('width', width);
      el.setAttribute('height', height);
      el.setAttribute('viewBox', `0 0 ${width} ${height}`);
      const polygon = el.firstChild;
      polygon.setAttribute('points',
        `${ax - left},${ay - top} ${bx - left},${by - top} ${cx - left},${cy - top}`);
      polygon.setAttribute('fill', css(rgb));
    },
  };
}
