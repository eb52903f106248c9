// What the capabilities share: the module's memory for texts, its table for callbacks, and the
// registry of elements by id.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export function runtime(display) {
  let exports = null;
  const byId = new Map();
  const rt = {
    display,
    /// Called once the module is instantiated.
    attach(instance) {
      exports = instance.exports;
    },
    bytes() {
      return new Uint8Array(exports.memory.buffer);
    },
    /// The UTF-8 text of `length` bytes at `pointer`.
    text(pointer, length) {
      return length > 0 ? decoder.decode(rt.bytes().subarray(pointer, pointer + length)) : '';
    },
    /// Copies `text` into the module's buffer as far as it fits; returns its whole length.
    put(text, pointer, capacity) {
      const encoded = encoder.encode(text);
      if (capacity > 0) rt.bytes().set(encoded.subarray(0, capacity), pointer);
      return encoded.length;
    },
    /// The module's function behind a function pointer.
    callback(pointer) {
      return exports.__indirect_function_table.get(pointer);
    },
    /// Elements by id, and how each kind is made (filled in by the capabilities).
    element(id) {
      return byId.get(id);
    },
    register(id, el) {
      byId.set(id, el);
    },
    unregister(id) {
      byId.delete(id);
    },
    makers: {},
    /// Set by elements.js: reports an event of a control to the module.
    report: () => {},
    /// Reports the pointer's touch begin, end and leave on `el` as the control's events.
    reportPointer(el, id) {
      el.addEventListener('pointerdown', (e) => {
        // A touch captures its pointer implicitly; released, leaving the element shows.
        if (el.hasPointerCapture(e.pointerId)) el.releasePointerCapture(e.pointerId);
        rt.report(id, 0, 0);
      });
      el.addEventListener('pointerup', () => rt.report(id, 1, 0));
      el.addEventListener('pointerleave', () => rt.report(id, 2, 0));
      el.addEventListener('pointercancel', () => rt.report(id, 2, 0));
    },
  };
  return rt;
}

/// '#rrggbb' of a 0xRRGGBB colour.
export function css(rgb) {
  return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
}
