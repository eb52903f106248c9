// The settings and about screen. About mode shows the title and version, the rights notice and
// links to web pages; settings mode offers the language, the equation form and the colour
// theme. Like the main screen it is never changed in place: a tab or a swatch tears it down and
// builds it again from the application's state, so texts and colours follow the settings.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "host/control_factory.hpp"
#include "host/controls.hpp"
#include "host/scenes.hpp"
#include "host/storage.hpp"
#include "i18n/message_ids.hpp"
#include "layout/layout.hpp"
#include "layout/settings_screen_layout.hpp"

namespace zetra {

struct theme;

/// What the settings screen needs from the application that composes it; all references are
/// to state the application owns for the life of the process. Built with designated
/// initialisers, like the main screen's context, so that no two settings can be swapped.
struct settings_screen_context {
  control_factory& controls;
  /// The Back key (Escape) while the screen is shown.
  scene_switch& scenes;
  /// The link buttons open their pages here.
  system_browser& browser;
  /// The scaled settings row of the current orientation (mgla_scene2).
  const scene2_row& layout;
  const working_size& size;
  /// The mode: false about, true settings. The tabs switch it; it outlives the screen.
  bool& mg_settings;
  int& mg_language;  ///< an index of language_records; the language list sets it
  int& mg_format;    ///< the form list sets it to 1..3; any other value shows as form 3
  int& mg_bgcolor;   ///< 0..6; the swatches set it; a theme outside the table shows theme 1
  /// Writes the settings file from the current values; true when it worked. The screen goes on
  /// to its next step either way, and the values stay in force.
  std::function<bool()> write_settings;
  /// Shows the main screen, after OK tore this screen down.
  std::function<void()> show_main_screen;
};

class settings_screen {
 public:
  explicit settings_screen(settings_screen_context context);
  settings_screen(const settings_screen&) = delete;
  settings_screen& operator=(const settings_screen&) = delete;

  /// Builds the screen for the current mode, language, theme, form and working size. A screen
  /// still built is torn down first.
  void init_app2();
  /// Closes an open list (its closing step commits its item), gives OK the focus and removes
  /// exactly the controls the build made. Nothing happens when the screen is not built.
  void clear_screen2();
  bool built() const { return built_; }

  /// The tabs: set the mode, write the settings file, rebuild. About also takes the language
  /// list's current item.
  void btn_aboutClick();
  void btn_settingsClick();
  /// A tap on a swatch (at its release): process_color with its name.
  void btn_colorClick(push_button& swatch);
  /// The theme from between the name's last two "_" becomes mg_bgcolor and the screen is
  /// rebuilt; the file is not written. A name without a theme number changes nothing.
  void process_color(std::string_view swatch_name);
  /// OK: take the language list's current item, write the file, tear down, show the main screen.
  void btn_okClick();

  /// Links, opened in the system browser: the terms of use (message 12), help and more apps
  /// (derived from message 0) and the application's page (message 16).
  void btn_termsClick();
  void m_HelpBtnClick();
  void m_OtherBtnClick();
  void mb_app_versionClick();
  /// The end of a touch on the terms button: back to the normal look at once.
  void btn_RollOut(push_button& button);

  /// The closed markers open their lists.
  void btn_triangle21Click();
  void btn_triangle31Click();

  /// The language list opened: everything it covers is hidden and disabled.
  void btn_languageActivate();
  /// The language list closed: what it covered comes back, then its item is committed.
  void btn_languageDeactivate();
  /// The language list's item chosen or committed: mg_language; no rebuild.
  void btn_languageClick();
  void btn_formatActivate();
  void btn_formatDeactivate();
  /// The form list's item chosen or committed: mg_format 1..3; no rebuild.
  void btn_formatClick();

 private:
  /// The build's steps, in the order their controls lie on the display.
  void make_backgrounds(const settings_boxes& b);
  void make_rights_notice(const settings_boxes& b);
  void make_lists(const settings_boxes& b);
  void make_heading_and_title(const settings_boxes& b);
  void make_buttons(const settings_boxes& b);
  void make_swatches(const settings_boxes& b);
  /// One control of each kind, in the theme in force.
  push_button& make_button(std::string_view name, std::string_view role, const rect& box,
                           std::string_view label, const font& f);
  push_button& make_tab(std::string_view name, const rect& box, msg id, bool current,
                        int font_size);
  text_box& make_text(std::string_view name, std::string_view role, const rect& box,
                      std::string_view content, text_format format, int size, rgb colour,
                      align alignment);
  /// Shown and enabled in settings mode only.
  drop_down& make_list(std::string_view name, const rect& box, int font_size,
                       std::vector<list_item> items, int selected, int rows);
  triangle& make_marker(std::string_view name, const corners& c);
  const theme& colours() const;
  /// A message in the language in force.
  std::string_view text(msg id) const;

  void wire();
  /// Sets the mode, writes the file and rebuilds: the common part of both tabs.
  void switch_mode(bool settings_mode);
  /// Shows and enables, or hides and disables, one control.
  static void set_active(pressable& c, bool active);
  /// Hides and disables what an open language list covers, or brings it back.
  void set_covered_by_language_list(bool covered);
  void take_language_from_list();
  void write_settings();
  void open_in_browser(std::string_view address);

  // Members end in "_", except the controls the screen's design names, which keep those names.
  settings_screen_context ctx_;
  bool built_ = false;
  bool built_settings_mode_ = false;  // the mode of the screen built last

  push_button* btn_bg = nullptr;
  rectangle* r_main_bg = nullptr;
  rectangle* r_bg2 = nullptr;
  rectangle* r_toolbar = nullptr;
  push_button* btn_about = nullptr;
  push_button* btn_settings = nullptr;
  rectangle* r_orange = nullptr;
  text_box* m_RightsTxt = nullptr;
  text_box* m_LanguageTxt = nullptr;
  text_box* m_FormatTxt = nullptr;
  drop_down* btn_language = nullptr;
  triangle* m_Triangle21 = nullptr;
  triangle* m_Triangle22 = nullptr;
  drop_down* btn_format = nullptr;
  triangle* m_Triangle31 = nullptr;
  triangle* m_Triangle32 = nullptr;
  text_box* m_colors = nullptr;
  text_box* mb_app_version = nullptr;
  push_button* btn_terms = nullptr;
  push_button* btn_ok = nullptr;
  push_button* m_HelpBtn = nullptr;
  push_button* m_OtherBtn = nullptr;
  std::array<push_button*, swatch_count> ma_btn_colors{};
};

}  // namespace zetra
