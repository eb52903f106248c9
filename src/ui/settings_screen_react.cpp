// The settings screen's reactions to the user.
#include <optional>
#include <string>

#include "i18n/catalogue.hpp"
#include "ui/settings_screen.hpp"
#include "ui/settings_screen_names.hpp"

namespace zetra {

void settings_screen::write_settings() {
  // A failed write keeps the values in force for this run; the screen goes on all the same.
  if (ctx_.write_settings) static_cast<void>(ctx_.write_settings());
}

void settings_screen::take_language_from_list() {
  if (btn_language == nullptr) return;
  if (const auto language = item_number(btn_language->selected_data(), 0, mg_language_number - 1)) {
    ctx_.mg_language = *language;
  }
}

void settings_screen::switch_mode(bool settings_mode) {
  ctx_.mg_settings = settings_mode;
  // The language is taken before the write, so that the file holds what is in force.
  if (!settings_mode) take_language_from_list();
  write_settings();
  clear_screen2();
  init_app2();
  (settings_mode ? btn_settings : btn_about)->take_focus();
}

void settings_screen::btn_aboutClick() {
  switch_mode(false);
}

void settings_screen::btn_settingsClick() {
  switch_mode(true);
}

void settings_screen::btn_colorClick(push_button& swatch) {
  process_color(swatch.name());
}

void settings_screen::process_color(std::string_view swatch_name) {
  // The number is read before the tear-down removes the swatch that owns the name.
  const std::optional<int> chosen = swatch_theme(swatch_name);
  if (!chosen) return;
  ctx_.mg_bgcolor = *chosen;
  clear_screen2();
  init_app2();
  // The keyboard stays on the swatch it pressed, now one of the new screen.
  ma_btn_colors[static_cast<std::size_t>(*chosen)]->take_focus();
}

void settings_screen::btn_okClick() {
  take_language_from_list();
  write_settings();
  clear_screen2();
  if (ctx_.show_main_screen) ctx_.show_main_screen();
}

void settings_screen::open_in_browser(std::string_view address) {
  if (!address.empty()) ctx_.browser.open_address(address);
}

void settings_screen::btn_termsClick() {
  open_in_browser(message(ctx_.mg_language, msg::terms_address));
}

void settings_screen::m_HelpBtnClick() {
  open_in_browser(derived_address(message(ctx_.mg_language, msg::home_address), "support"));
}

void settings_screen::m_OtherBtnClick() {
  open_in_browser(derived_address(message(ctx_.mg_language, msg::home_address), "mobileapps"));
}

void settings_screen::mb_app_versionClick() {
  open_in_browser(message(ctx_.mg_language, msg::app_page));
}

void settings_screen::btn_RollOut(push_button& button) {
  button.reset_pressed();
}

void settings_screen::btn_triangle21Click() {
  if (btn_language != nullptr) btn_language->open();
}

void settings_screen::btn_triangle31Click() {
  if (btn_format != nullptr) btn_format->open();
}

void settings_screen::set_covered_by_language_list(bool covered) {
  // Only what the build showed comes back: the heading and the swatches belong to settings mode.
  const bool swatches = !covered && built_settings_mode_;
  set_active(*m_colors, swatches);
  for (push_button* swatch : ma_btn_colors) set_active(*swatch, swatches);
  set_active(*btn_ok, !covered);
}

void settings_screen::btn_languageActivate() {
  if (!built_) return;
  set_active(*m_Triangle21, false);
  m_Triangle22->set_visible(true);
  set_covered_by_language_list(true);
}

void settings_screen::btn_languageDeactivate() {
  if (!built_) return;
  set_covered_by_language_list(false);
  m_Triangle22->set_visible(false);
  set_active(*m_Triangle21, built_settings_mode_);
  btn_languageClick();
}

void settings_screen::btn_languageClick() {
  take_language_from_list();
}

void settings_screen::btn_formatActivate() {
  if (!built_) return;
  set_active(*m_Triangle31, false);
  m_Triangle32->set_visible(true);
}

void settings_screen::btn_formatDeactivate() {
  if (!built_) return;
  m_Triangle32->set_visible(false);
  set_active(*m_Triangle31, built_settings_mode_);
  btn_formatClick();
}

void settings_screen::btn_formatClick() {
  if (btn_format == nullptr) return;
  if (const auto form = item_number(btn_format->selected_data(), 1, 3)) ctx_.mg_format = *form;
}

}  // namespace zetra
