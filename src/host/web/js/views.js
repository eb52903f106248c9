// The result view: a frame that shows the module's page as its source document, sandboxed with
// no permission at all, so no script runs and nothing navigates.
const kindView = 7;

export function views(rt) {
  rt.makers[kindView] = () => {
    const el = document.createElement('iframe');
    el.className = 'z-view';
    el.setAttribute('sandbox', '');
    el.setAttribute('title', 'Zetra');
    return el;
  };
  return {
    zetra_views_load(id, html, length) {
      rt.element(id).srcdoc = rt.text(html, length);
    },
    zetra_views_set_attached(id, attached) {
      rt.element(id).classList.toggle('z-detached', !attached);
    },
  };
}
