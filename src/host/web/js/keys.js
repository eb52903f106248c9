// The keys that mean something to the page as a whole: Escape, reported to the module, which
// closes an open list with it or takes it as the request to go back.
const escapeKey = 0;

export function keys(rt) {
  return {
    zetra_keys_listen(pointer) {
      const onKey = rt.callback(pointer);
      document.addEventListener('keydown', (e) => {
        if (e.key !== 'Escape' || e.isComposing) return;
        e.preventDefault();
        onKey(escapeKey);
      });
    },
  };
}
