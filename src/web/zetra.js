// The web application's page: starts the module on the display and registers the service
// worker that keeps the application available offline.
import { start } from './host/host.js';

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js').catch(() => {});
}

const display = document.getElementById('display');
start(display, 'zetra.wasm').then(
  (instance) => {
    display.dataset.started = '1';
    // The module's memory, for whoever looks at the page's footprint.
    window.zetraMemoryBytes = () => instance.exports.memory.buffer.byteLength;
  },
  (fault) => {
    display.dataset.started = 'failed';
    console.error('Zetra could not start:', fault);
  });
