// The flow between the two screens: the settings button leaves for Scene 2, OK returns to
// Scene 1, whose entry rebuilds the main screen from scratch.
#include "app/document_class.hpp"
#include "layout/screen_fit.hpp"

namespace zetra {

void document_class::leave_for_settings() {
  // The main screen stored its entry and tore itself down; its table is scaled again for the
  // working size before Scene 2 is shown.
  tables.resize_elements(size, mg_device);
  host_.show_scene(scene_id::scene2);
}

void document_class::settings_screen_entry() {
  tables.resize_elements2(size);
  settings_ui.init_app2();
}

void document_class::show_main_screen() {
  // OK took the language, wrote the file and tore the settings screen down.
  host_.show_scene(scene_id::scene1);
}

void document_class::relayout_settings() {
  if (!settings_ui.built()) return;
  // The screen reads the landscape row it was entered with, so it is scaled in that row to
  // whatever the display now is; the main screen turns itself to landscape on return.
  const pixel_size full = host_.full_screen_size();
  if (host_.can_lock_orientation()) {
    size = {full.width, full.height, orientation_landscape};
  } else {
    size = landscape_fit(full, false);  // an upright window gets the screen whole
  }
  settings_ui.clear_screen2();
  tables.resize_elements2(size);
  settings_ui.init_app2();
}

}  // namespace zetra
