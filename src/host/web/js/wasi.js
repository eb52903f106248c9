// The three system calls the C library's standard streams refer to. Nothing in the application
// writes to them; should the library ever report a fault there, it goes to the console.
const badFile = 8;  // EBADF
const notSeekable = 70;  // ESPIPE

export function wasi(rt) {
  return {
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) return badFile;
      const view = new DataView(rt.bytes().buffer);
      let text = '';
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const pointer = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        text += rt.text(pointer, length);
        total += length;
      }
      (fd === 2 ? console.error : console.log)(text);
      view.setUint32(written, total, true);
      return 0;
    },
    fd_close() {
      return 0;
    },
    fd_seek() {
      return notSeekable;
    },
  };
}
