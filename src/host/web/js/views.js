// The result view: a frame that shows the module's page as its source document. It is sandboxed
// without scripts, so nothing inside it runs and nothing navigates; it keeps its origin
// (allow-same-origin) only so that this page can hear a right click or a long press on it and
// print it, and may open the print dialog (allow-modals) only when this page asks. Its context
// menu is an element of this page: the module decides when it opens and closes and what each
// command does; this file shows it, reports the requests and picks, and does the browser's part
// of a command (the clipboard, printing, a download).
const kindView = 7;
const menuRequested = 7;
const commandPicked = 8;
const menuDismissed = 9;
const longPressMs = 500;
const longPressSlopPx = 10;

export function views(rt) {
  rt.makers[kindView] = (id) => {
    const el = document.createElement('iframe');
    el.className = 'z-view';
    el.setAttribute('sandbox', 'allow-same-origin allow-modals');
    el.setAttribute('title', 'Zetra');
    // Each document loaded is a new one: its listeners are added again.
    el.addEventListener('load', () => listenInFrame(rt, el, id));
    el.zetraRemoved = () => el.zetraMenu?.remove();
    return el;
  };
  return {
    zetra_views_load(id, html, length) {
      rt.element(id).srcdoc = rt.text(html, length);
    },
    zetra_views_set_attached(id, attached) {
      rt.element(id).classList.toggle('z-detached', !attached);
    },
    zetra_views_set_menu_labels(id, labels, length) {
      const menu = menuOf(rt, rt.element(id), id);
      const names = rt.text(labels, length).split('\n').slice(0, -1);
      menu.replaceChildren(...names.map((name, index) => {
        const item = document.createElement('div');
        item.className = 'z-menu-item';
        item.setAttribute('role', 'menuitem');
        item.textContent = name;
        item.addEventListener('click', () => rt.report(id, commandPicked, index));
        return item;
      }));
    },
    zetra_views_show_menu(id, open, x, y) {
      const menu = menuOf(rt, rt.element(id), id);
      menu.hidden = !open;
      if (!open) return;
      // Inside the display, at the point asked for where it fits.
      const width = rt.display.clientWidth;
      const height = rt.display.clientHeight;
      menu.style.left = Math.max(0, Math.min(x, width - menu.offsetWidth)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, height - menu.offsetHeight)) + 'px';
    },
    zetra_views_copy(id, text, textLength, html, htmlLength) {
      const clipboard = navigator.clipboard;
      if (!clipboard) return;
      const plain = rt.text(text, textLength);
      const rich = rt.text(html, htmlLength);
      const plainOnly = () => clipboard.writeText(plain).catch(() => {});
      if (!rich || typeof ClipboardItem === 'undefined') {
        plainOnly();
        return;
      }
      const item = new ClipboardItem({
        'text/plain': new Blob([plain], { type: 'text/plain' }),
        'text/html': new Blob([rich], { type: 'text/html' }),
      });
      clipboard.write([item]).catch(plainOnly);
    },
    zetra_views_print(id) {
      rt.element(id).contentWindow?.print();
    },
    zetra_views_save(id, name, nameLength, document_, documentLength) {
      const blob = new Blob([rt.text(document_, documentLength)], { type: 'text/html' });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = rt.text(name, nameLength);
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
  };
}

// The menu element of the view `el`, made on first use above every control; while it is open a
// touch outside it or Escape is reported as its dismissal.
function menuOf(rt, el, id) {
  if (el.zetraMenu) return el.zetraMenu;
  const menu = document.createElement('div');
  menu.className = 'z-menu';
  menu.setAttribute('role', 'menu');
  menu.hidden = true;
  rt.display.append(menu);
  document.addEventListener('pointerdown', (e) => {
    if (!menu.hidden && !menu.contains(e.target)) rt.report(id, menuDismissed, 0);
  }, true);
  window.addEventListener('keydown', (e) => {
    if (menu.hidden || e.key !== 'Escape') return;
    // Escape closes the menu only: it is not the request to go back.
    e.preventDefault();
    e.stopImmediatePropagation();
    rt.report(id, menuDismissed, 0);
  }, true);
  el.zetraMenu = menu;
  return menu;
}

// A point of the frame's document as a point of the display, packed for the module.
function packedPoint(el, x, y) {
  const box = el.getBoundingClientRect();
  const clamp = (v) => Math.max(0, Math.min(0xffff, Math.round(v)));
  return clamp(box.left + x) + 0x10000 * clamp(box.top + y);
}

// Hears the menu's requests in the document the frame has just loaded: the right click (the
// browser's own menu stays closed) and a touch held still for a while.
function listenInFrame(rt, el, id) {
  const doc = el.contentDocument;
  if (!doc) return;
  doc.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    rt.report(id, menuRequested, packedPoint(el, e.clientX, e.clientY));
  });
  const menuOpen = () => el.zetraMenu && !el.zetraMenu.hidden;
  doc.addEventListener('pointerdown', () => {
    if (menuOpen()) rt.report(id, menuDismissed, 0);
  });
  // After a click on the view the keys go to its document.
  doc.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !menuOpen()) return;
    e.preventDefault();
    rt.report(id, menuDismissed, 0);
  });
  let press = null;
  const cancel = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  doc.addEventListener('touchstart', (e) => {
    cancel();
    if (e.touches.length !== 1) return;
    const { clientX: x, clientY: y } = e.touches[0];
    press = {
      x, y,
      timer: setTimeout(() => {
        press = null;
        rt.report(id, menuRequested, packedPoint(el, x, y));
      }, longPressMs),
    };
  }, { passive: true });
  doc.addEventListener('touchmove', (e) => {
    const touch = e.touches[0];
    if (press && touch && Math.hypot(touch.clientX - press.x, touch.clientY - press.y) > longPressSlopPx) {
      cancel();
    }
  }, { passive: true });
  doc.addEventListener('touchend', cancel);
  doc.addEventListener('touchcancel', cancel);
}
