// One-shot timers and the millisecond clock.
export function timers(rt) {
  let tick = () => {};
  return {
    zetra_timers_listen(pointer) {
      const onTick = rt.callback(pointer);
      tick = (token) => onTick(token);
    },
    zetra_timers_start(delay, token) {
      return setTimeout(() => tick(token), delay);
    },
    zetra_timers_cancel(handle) {
      clearTimeout(handle);
    },
    zetra_timers_now() {
      return performance.now();
    },
  };
}
