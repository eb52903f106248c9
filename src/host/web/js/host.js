// The web host's JavaScript: loads the WebAssembly module and gives it the imports of
// web_imports.hpp, one capability per file. Nothing here decides anything: each capability
// creates, updates and removes elements, or reports the page's events to the module.
import { runtime } from './runtime.js';
import { elements } from './elements.js';
import { buttons } from './buttons.js';
import { fields } from './fields.js';
import { lists } from './lists.js';
import { texts } from './texts.js';
import { shapes } from './shapes.js';
import { views } from './views.js';
import { timers } from './timers.js';
import { storage } from './storage.js';
import { device } from './device.js';
import { browser } from './browser.js';
import { keys } from './keys.js';
import { wasi } from './wasi.js';

/// Loads the module at `url` onto `display` (an empty element that fills the page) and calls
/// its start export. Resolves to the module's instance once the application has been started.
export async function start(display, url) {
  const rt = runtime(display);
  const zetra = Object.assign(
    {},
    ...[elements, buttons, fields, lists, texts, shapes, views, timers, storage, device, browser, keys].map(
      (capability) => capability(rt)));
  // The bytes, not a stream: a plain static server need not know the wasm media type.
  const bytes = await (await fetch(url)).arrayBuffer();
  const { instance } = await WebAssembly.instantiate(bytes, { zetra, wasi_snapshot_preview1: wasi(rt) });
  rt.attach(instance);
  instance.exports._initialize();
  instance.exports.zetra_web_start();
  return instance;
}
