// The commands of the result view's context menu, labelled in every language: Copy is the
// catalogue's message 14, the others have their own texts here.
#pragma once

#include <string_view>

namespace zetra {

enum class result_command { copy, copy_latex, save_pdf, print, save_html };
inline constexpr int result_command_count = 5;

/// The label of `command` in `language` (an index of language_records; any other gives
/// English).
std::string_view result_command_label(int language, result_command command);

/// What the view says when a file it was to save could not be written, in `language`.
std::string_view result_save_failed(int language);

}  // namespace zetra
