// The --help text of zetra-solve.
#pragma once

#include <string_view>

namespace zetra {

/// The usage printed by --help, ending in a line feed.
std::string_view usage_text();

}  // namespace zetra
