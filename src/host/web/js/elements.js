// What every control's element shares: making it (by the maker its capability registered),
// removing it, its box, visibility, name for a screen reader, typeface, colour and alignment.
import { css } from './runtime.js';

const justify = ['flex-start', 'center', 'flex-end'];
const textAlign = ['left', 'center', 'right'];

export function elements(rt) {
  return {
    zetra_elements_listen(pointer) {
      const onEvent = rt.callback(pointer);
      rt.report = (id, event, value) => onEvent(id, event, value);
    },
    zetra_elements_create(id, kind, name, length) {
      const el = rt.makers[kind](id);
      el.classList.add('z');
      el.dataset.name = rt.text(name, length);
      rt.register(id, el);
      rt.display.append(el);  // above every element made before
    },
    zetra_elements_remove(id) {
      const el = rt.element(id);
      if (!el) return;
      el.zetraRemoved?.();
      el.remove();
      rt.unregister(id);
    },
    zetra_elements_set_rect(id, x, y, w, h) {
      const s = rt.element(id).style;
      s.left = x + 'px';
      s.top = y + 'px';
      s.width = Math.max(w, 0) + 'px';
      s.height = Math.max(h, 0) + 'px';
    },
    zetra_elements_set_visible(id, visible) {
      // The attribute, not the property: SVG elements (the triangles) have no hidden property.
      rt.element(id).toggleAttribute('hidden', !visible);
    },
    zetra_elements_set_accessible_name(id, name, length) {
      rt.element(id).setAttribute('aria-label', rt.text(name, length));
    },
    zetra_elements_set_touchable(id, touchable) {
      rt.element(id).style.pointerEvents = touchable ? '' : 'none';
    },
    zetra_elements_set_font(id, face, length, size, bold) {
      const s = rt.element(id).style;
      const name = rt.text(face, length);
      s.fontFamily = name ? `"${name}", "Liberation Sans", Arial, sans-serif` : 'sans-serif';
      s.fontSize = size + 'px';
      s.fontWeight = bold ? 'bold' : 'normal';
    },
    zetra_elements_set_colour(id, rgb) {
      rt.element(id).style.color = css(rgb);
    },
    zetra_elements_set_alignment(id, align) {
      const s = rt.element(id).style;
      s.textAlign = textAlign[align];
      s.justifyContent = justify[align];
    },
  };
}
