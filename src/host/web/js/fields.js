// Single-line fields: an input element that reports each input and Enter (or an on-screen
// keyboard's "Go"). The module filters every edit and writes back what the field keeps.
const kindField = 1;
const enterEvent = 4;
const inputEvent = 3;

export function fields(rt) {
  rt.makers[kindField] = (id) => {
    const el = document.createElement('input');
    el.type = 'text';
    el.className = 'z-field';
    el.autocomplete = 'off';
    el.spellcheck = false;
    el.setAttribute('autocorrect', 'off');
    el.setAttribute('autocapitalize', 'off');
    el.enterKeyHint = 'go';
    el.addEventListener('input', () => rt.report(id, inputEvent, 0));
    el.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.isComposing) return;
      e.preventDefault();
      rt.report(id, enterEvent, 0);
    });
    return el;
  };
  return {
    zetra_fields_get_text(id, buffer, capacity) {
      return rt.put(rt.element(id).value, buffer, capacity);
    },
    zetra_fields_set_text(id, text, length, caret) {
      const el = rt.element(id);
      const next = rt.text(text, length);
      if (el.value === next) return;
      const fromEnd = el.value.length - (el.selectionEnd ?? el.value.length);
      el.value = next;
      if (document.activeElement !== el) return;
      const at = caret >= 0 ? caret : Math.max(next.length - fromEnd, 0);
      el.setSelectionRange(at, at);
    },
    zetra_fields_set_keyboard(id, mode, modeLength, pattern, patternLength) {
      const el = rt.element(id);
      el.inputMode = rt.text(mode, modeLength);
      const p = rt.text(pattern, patternLength);
      if (p) el.pattern = p;
      else el.removeAttribute('pattern');
    },
    zetra_fields_set_border(id, shown) {
      rt.element(id).classList.toggle('z-borderless', !shown);
    },
  };
}
