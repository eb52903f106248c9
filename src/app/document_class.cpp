// Construction and release of the application object.
#include "app/document_class.hpp"

#include <memory>
#include <vector>

#include "i18n/catalogue.hpp"
#include "i18n/languages.hpp"

namespace zetra {

document_class::document_class(host& h)
    : host_(h),
      main_ui(main_screen_context{.controls = host_,
                                  .session = session,
                                  .entry = entry,
                                  .mg_format = settings.mg_format,
                                  .mg_format2 = settings.mg_format2,
                                  .mg_language = settings.mg_language,
                                  .mg_bgcolor = settings.mg_bgcolor,
                                  .layout = tables.mgla_scene1[orientation_landscape],
                                  .size = size,
                                  .page_font_size = tables.mga_font_size[0],
                                  .result_webview = result_webview,
                                  .mg_done = mg_done,
                                  .leave_for_settings = [this] { leave_for_settings(); }}),
      settings_ui(settings_screen_context{.controls = host_,
                                          .scenes = host_,
                                          .browser = host_,
                                          .layout = tables.mgla_scene2[orientation_landscape],
                                          .size = size,
                                          .mg_settings = mg_settings,
                                          .mg_language = settings.mg_language,
                                          .mg_format = settings.mg_format,
                                          .mg_bgcolor = settings.mg_bgcolor,
                                          .write_settings = [this] { return write_settings(); },
                                          .show_main_screen = [this] { show_main_screen(); }}) {
  // The start values, the layout tables and the stored entry are the members' own; the
  // catalogue and the markup table are constant tables.
  // The screens' page carries the section after the worked solution, in the theme in force.
  session.extras_theme = [this] { return settings.mg_bgcolor; };
  mg_device = device_class(host_.os_description());
  settings.mg_language = language_from_device_code(host_.language_code());
  read_settings();

  host_.on_scene_entry(scene_id::scene1, [this] { main_screen_entry(); });
  host_.on_scene_entry(scene_id::scene2, [this] { settings_screen_entry(); });
}

document_class::~document_class() {
  for (const timer_id id : pending_timers_) host_.cancel_timer(id);
  if (size_subscribed_) host_.unsubscribe_size_change();
  host_.on_scene_entry(scene_id::scene1, nullptr);
  host_.on_scene_entry(scene_id::scene2, nullptr);
  main_ui.clear_screen();
  settings_ui.clear_screen2();
  remove_splash();
  if (result_webview != nullptr) host_.remove(*result_webview);
}

void document_class::start() {
  host_.show_scene(scene_id::scene1);
}

timer_id document_class::after(int delay_ms, handler tick) {
  // The id is known only once the timer is started, so the tick finds it through a shared slot.
  auto slot = std::make_shared<timer_id>(0);
  const timer_id id = host_.start_timer(delay_ms, [this, slot, tick = std::move(tick)] {
    std::erase(pending_timers_, *slot);
    tick();
  });
  *slot = id;
  pending_timers_.push_back(id);
  return id;
}

}  // namespace zetra
