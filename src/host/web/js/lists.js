// Drop-down lists: a closed box that shows the selected label, and a popup of rows placed
// where the module says. Taps on the box and on a row, and touches outside the open popup,
// are reported; the module opens, closes and selects.
import { css } from './runtime.js';

const kindList = 2;
const rowEvent = 5;
const dismissEvent = 6;

export function lists(rt) {
  rt.makers[kindList] = (id) => {
    const el = document.createElement('div');
    el.className = 'z-list';
    el.append(document.createElement('span'));
    el.zetraId = id;
    el.zetraLabels = [];
    el.zetraSelected = -1;
    const popup = document.createElement('div');
    popup.className = 'z z-popup';
    popup.hidden = true;
    el.zetraPopup = popup;
    // A touch anywhere outside the open popup and the box closes it.
    el.zetraOutside = (e) => {
      if (!popup.contains(e.target) && !el.contains(e.target)) rt.report(id, dismissEvent, 0);
    };
    el.zetraRemoved = () => {
      document.removeEventListener('pointerdown', el.zetraOutside, true);
      popup.remove();
    };
    rt.reportPointer(el, id);
    return el;
  };

  function showRows(el) {
    const popup = el.zetraPopup;
    popup.replaceChildren(...el.zetraLabels.map((label, row) => {
      const item = document.createElement('div');
      item.className = 'z-row';
      item.textContent = label;
      item.classList.toggle('z-selected', row === el.zetraSelected);
      item.addEventListener('pointerup', () => rt.report(el.zetraId, rowEvent, row));
      return item;
    }));
  }

  return {
    zetra_lists_set_items(id, labels, length) {
      const el = rt.element(id);
      el.zetraLabels = rt.text(labels, length).split('\n').slice(0, -1);
      showRows(el);
    },
    zetra_lists_set_selected(id, index) {
      const el = rt.element(id);
      el.zetraSelected = index;
      el.firstChild.textContent = index >= 0 ? el.zetraLabels[index] ?? '' : '';
      showRows(el);
    },
    zetra_lists_set_colours(id, face, frame, highlight, highlightText) {
      const el = rt.element(id);
      for (const part of [el, el.zetraPopup]) {
        part.style.backgroundColor = css(face);
        part.style.setProperty('--frame', css(frame));
        part.style.setProperty('--highlight', css(highlight));
        part.style.setProperty('--highlight-text', css(highlightText));
      }
    },
    zetra_lists_set_popup(id, open, x, y, width, height, rowHeight) {
      const el = rt.element(id);
      const popup = el.zetraPopup;
      if (!open) {
        popup.hidden = true;
        document.removeEventListener('pointerdown', el.zetraOutside, true);
        return;
      }
      // The popup takes the list's typeface and colour and lies above every other element.
      Object.assign(popup.style, {
        left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px',
        font: getComputedStyle(el).font, color: el.style.color, textAlign: el.style.textAlign,
      });
      popup.style.setProperty('--row', rowHeight + 'px');
      rt.display.append(popup);
      popup.hidden = false;
      document.addEventListener('pointerdown', el.zetraOutside, true);
    },
  };
}
