// Text boxes: plain text, or HTML from the application's own catalogue and markup. One line is
// centred vertically in its box, several lines start at its top.
const kindText = 3;

export function texts(rt) {
  rt.makers[kindText] = (id) => {
    const el = document.createElement('div');
    el.className = 'z-text';
    el.append(document.createElement('span'));
    rt.reportPointer(el, id);
    return el;
  };
  return {
    zetra_texts_set_text(id, text, length, html) {
      const span = rt.element(id).firstChild;
      if (html) span.innerHTML = rt.text(text, length);
      else span.textContent = rt.text(text, length);
    },
    zetra_texts_set_wrapping(id, multiline, selectable) {
      const el = rt.element(id);
      el.classList.toggle('z-multiline', !!multiline);
      el.classList.toggle('z-selectable', !!selectable);
    },
    // A multi-line text in the middle of its box, as a one-line text always is.
    zetra_texts_set_vertically_centred(id, centred) {
      rt.element(id).classList.toggle('z-vcentred', !!centred);
    },
  };
}
