// Push buttons: a face with an outline inside its box and a one-line label.
import { css } from './runtime.js';

const kindButton = 0;

export function buttons(rt) {
  rt.makers[kindButton] = (id) => {
    const el = document.createElement('div');
    el.className = 'z-button';
    el.setAttribute('role', 'button');
    el.append(document.createElement('span'));
    rt.reportPointer(el, id);
    return el;
  };
  return {
    zetra_buttons_set_label(id, label, length) {
      rt.element(id).firstChild.textContent = rt.text(label, length);
    },
    zetra_buttons_set_look(id, face, opacity, outlineWidth, outline) {
      const s = rt.element(id).style;
      const alpha = Math.max(0, Math.min(opacity, 100)) / 100;
      s.backgroundColor = `rgb(${face >> 16 & 255} ${face >> 8 & 255} ${face & 255} / ${alpha})`;
      s.boxShadow = outlineWidth > 0 ? `inset 0 0 0 ${outlineWidth}px ${css(outline)}` : 'none';
    },
    zetra_buttons_focus(id) {
      rt.element(id).focus();
    },
  };
}
