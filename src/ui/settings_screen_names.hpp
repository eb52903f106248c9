// The names and roles the settings screen gives its controls, so that tests and tools can find
// them, the fixed texts and items it shows, and the addresses its links open.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zetra::settings_names {

inline constexpr std::string_view background_button = "btn_bg";
inline constexpr std::string_view main_background = "r_main_bg";
inline constexpr std::string_view inner_background = "r_bg2";
inline constexpr std::string_view top_bar = "r_toolbar";
inline constexpr std::string_view about_tab = "btn_about";
inline constexpr std::string_view settings_tab = "btn_settings";
inline constexpr std::string_view bottom_band = "r_orange";
inline constexpr std::string_view rights_notice = "m_RightsTxt";
inline constexpr std::string_view language_label = "m_LanguageTxt";
inline constexpr std::string_view format_label = "m_FormatTxt";
inline constexpr std::string_view language_list = "btn_language";
inline constexpr std::string_view language_closed_marker = "m_Triangle21";
inline constexpr std::string_view language_open_marker = "m_Triangle22";
inline constexpr std::string_view format_list = "btn_format";
inline constexpr std::string_view format_closed_marker = "m_Triangle31";
inline constexpr std::string_view format_open_marker = "m_Triangle32";
inline constexpr std::string_view heading = "m_colors";
inline constexpr std::string_view title_block = "mb_app_version";
inline constexpr std::string_view terms = "btn_terms";
inline constexpr std::string_view ok = "btn_ok";
inline constexpr std::string_view help = "m_HelpBtn";
inline constexpr std::string_view more_apps = "m_OtherBtn";

/// "btncolor_<theme>_0": the swatch of theme `theme`.
std::string swatch(int theme);

}  // namespace zetra::settings_names

namespace zetra::settings_roles {

inline constexpr std::string_view background = "background";
inline constexpr std::string_view top_bar = "top_bar";
inline constexpr std::string_view tab = "tab";
inline constexpr std::string_view bottom_band = "bottom_band";
inline constexpr std::string_view rights_notice = "rights_notice";
inline constexpr std::string_view caption = "caption";
inline constexpr std::string_view list = "settings_list";
inline constexpr std::string_view list_marker = "list_marker";
inline constexpr std::string_view heading = "heading";
inline constexpr std::string_view title_block = "title_block";
inline constexpr std::string_view link_button = "link_button";
inline constexpr std::string_view ok_button = "ok_button";
inline constexpr std::string_view swatch = "swatch";

}  // namespace zetra::settings_roles

namespace zetra {

/// The typeface of the screen's texts; the terms and OK buttons keep the platform's own.
inline constexpr std::string_view settings_face = "Helvetica";

/// Follows the title in the title and version block, before the version number.
inline constexpr std::string_view version_line = "<br>Version ";
inline constexpr std::string_view ok_label = "OK";

/// One item of the form list: its label and its form number.
struct format_item {
  std::string_view label;
  int number;
};
inline constexpr std::array<format_item, 3> mg_format_data{{
    {"ax2 + bx + c = 0", 1},
    {"ax2 + bx = 0", 2},
    {"ax2 + c = 0", 3},
}};

/// The form list's item for a form: forms 1 and 2 their own, every other form behaves as form 3
/// and shows its item.
int format_index(int form);

/// A number text (a list item's data, a swatch's theme digits) as a number within [low, high]:
/// decimal digits with an optional "-" and nothing else; nullopt for any other text.
std::optional<int> item_number(std::string_view text, int low, int high);

/// The theme number of a swatch name: the digits between the name's last two "_"; nullopt
/// when they are not a theme number (0 to 6).
std::optional<int> swatch_theme(std::string_view name);

/// A home address with every "/www." turned into "/<host>.": "https://www.x.example/" with
/// "support" gives "https://support.x.example/".
std::string derived_address(std::string_view home, std::string_view host);

}  // namespace zetra
