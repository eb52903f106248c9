// Opening an address in a new tab that cannot reach back to this page.
export function browser(rt) {
  return {
    zetra_browser_open(address, length) {
      window.open(rt.text(address, length), '_blank', 'noopener');
    },
  };
}
