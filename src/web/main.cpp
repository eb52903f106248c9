// The web application: the application object on the web host. The page loads the module and
// calls zetra_web_start once; from then on the page's events drive it.
#include "app/document_class.hpp"
#include "host/web/web_host.hpp"

extern "C" __attribute__((export_name("zetra_web_start"))) void zetra_web_start() {
  // Both live as long as the page: there is no shutdown step.
  static zetra::web_host host;
  static zetra::document_class document(host);
  document.start();
}
