// The device: language, user agent, the layout viewport and its changes, the landscape lock.
// The on-screen keyboard changes only the visual viewport (interactive-widget=resizes-visual),
// so the layout viewport reported here stays as it is while the keyboard is open.
export function device(rt) {
  let locked = false;
  const width = () => document.documentElement.clientWidth;
  const height = () => document.documentElement.clientHeight;
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement) locked = false;
  });
  return {
    zetra_device_listen(pointer) {
      const onSize = rt.callback(pointer);
      const report = () => onSize(width(), height());
      window.addEventListener('resize', report);
      window.addEventListener('orientationchange', report);
    },
    zetra_device_language(buffer, capacity) {
      return rt.put(navigator.language || '', buffer, capacity);
    },
    zetra_device_user_agent(buffer, capacity) {
      return rt.put(navigator.userAgent, buffer, capacity);
    },
    zetra_device_width: width,
    zetra_device_height: height,
    zetra_device_lock_landscape(lock) {
      const orientation = screen.orientation;
      if (!lock) {
        locked = false;
        if (document.fullscreenElement) orientation?.unlock?.();
        return;
      }
      // Browsers lock the orientation only in full screen; elsewhere the call is refused.
      if (!document.fullscreenElement || !orientation?.lock) return;
      orientation.lock('landscape').then(() => { locked = true; }, () => { locked = false; });
    },
    zetra_device_locked() {
      return locked && document.fullscreenElement ? 1 : 0;
    },
  };
}
