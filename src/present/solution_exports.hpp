// What the result view's copy and save commands make of the page it shows.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// The worked solution of `page` (a result page or its body) as plain text, without colours.
std::string solution_plain_text(std::string_view page);
/// The worked solution of `page` as LaTeX math.
std::string solution_latex(std::string_view page);
/// The file name a save suggests for `page`, ending in `extension` (see suggested_file_name).
std::string solution_file_name(std::string_view page, std::string_view extension);

}  // namespace zetra
