// Quoting of arguments inside one-line messages.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// `text` in double quotes, safe for a one-line message: valid UTF-8 stays as it is, '"' and '\'
/// are escaped with '\', control bytes and invalid UTF-8 are written \xNN, and a text longer
/// than 40 bytes is cut there and ends in "...".
std::string quoted(std::string_view text);

}  // namespace zetra
