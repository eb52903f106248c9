// The names and roles the main screen gives its controls, so that tests and tools can find
// them. Names are the screen's field names, indexed where the field is an array
// ("ma_textFields_1_2" is row 1, cell 2).
#pragma once

#include <string>
#include <string_view>

namespace zetra::main_names {

inline constexpr std::string_view background = "r_background";
inline constexpr std::string_view result_band = "r_result_band";
inline constexpr std::string_view result_fill = "r_result_fill";
inline constexpr std::string_view result_webview = "result_webview";
inline constexpr std::string_view fractions = "btn_format2_1";
inline constexpr std::string_view decimals = "btn_format2_2";
inline constexpr std::string_view settings = "btn_info";
inline constexpr std::string_view settings_label = "btn_info_label";
inline constexpr std::string_view history = "btn_history";
inline constexpr std::string_view solve = "btn_solve2";
inline constexpr std::string_view clear = "btn_clear";

std::string cell(int row, int cell);   ///< "ma_textFields_<row>_<cell>"
std::string frame(int row, int cell);  ///< "ma_Rect_<row>_<cell>"
std::string bar(int row);              ///< "ma_line_<row>"
std::string term_label(int row);       ///< "ma_TextX_<row>"
std::string sign(int k);               ///< "ma_Operators_<k>"

}  // namespace zetra::main_names

namespace zetra::main_roles {

inline constexpr std::string_view background = "background";
inline constexpr std::string_view result_band = "result_band";
inline constexpr std::string_view result_fill = "result_fill";
inline constexpr std::string_view result_view = "result_view";
inline constexpr std::string_view mode_button = "mode_button";
inline constexpr std::string_view settings_button = "settings_button";
inline constexpr std::string_view settings_label = "settings_label";
inline constexpr std::string_view history_button = "history_button";
inline constexpr std::string_view solve_button = "solve_button";
inline constexpr std::string_view clear_button = "clear_button";
inline constexpr std::string_view cell = "cell";
inline constexpr std::string_view cell_frame = "cell_frame";
inline constexpr std::string_view fraction_bar = "fraction_bar";
inline constexpr std::string_view term_label = "term_label";
inline constexpr std::string_view sign_operator = "sign_operator";

}  // namespace zetra::main_roles

namespace zetra {

/// The history icon: a clock face from the Geometric Shapes block, drawn in text presentation
/// (so it takes the label colours) by a typeface that desktops carry.
inline constexpr std::string_view history_icon = "\u25F7";
inline constexpr std::string_view history_icon_face = "DejaVu Sans";

/// Typefaces of the main screen; the empty face is the platform's default.
inline constexpr std::string_view face_helvetica = "Helvetica";
inline constexpr std::string_view face_tahoma = "Tahoma";

}  // namespace zetra
