// Files as keys of the page's local storage, each written whole by one setItem.
export function storage(rt) {
  const get = (name, length) => {
    try {
      return localStorage.getItem(rt.text(name, length));
    } catch {
      return null;  // storage turned off: no file
    }
  };
  return {
    zetra_storage_exists(name, length) {
      return get(name, length) !== null ? 1 : 0;
    },
    zetra_storage_read(name, length, buffer, capacity) {
      const value = get(name, length);
      return value === null ? -1 : rt.put(value, buffer, capacity);
    },
    zetra_storage_write(name, nameLength, text, textLength) {
      try {
        localStorage.setItem(rt.text(name, nameLength), rt.text(text, textLength));
        return 1;
      } catch {
        return 0;  // full or turned off: the old value stays
      }
    },
  };
}
