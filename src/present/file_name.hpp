// The file name a save dialog or a download suggests for a worked solution.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "present/solution_reader.hpp"

namespace zetra {

/// The solution's first line (the entered equation) as a file name ending in `extension`: at most
/// 80 characters, cut at a character's boundary; control characters and the ones a file system
/// may refuse or read as a folder (/ \ : * ? " < > |) become "_"; blanks at the ends trimmed; a
/// name that is empty or starts with "." (hidden, or ".." for the folder above) gets "zetra" in
/// front.
std::string suggested_file_name(std::span<const piece> pieces, std::string_view extension);

}  // namespace zetra
