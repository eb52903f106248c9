// The --help and --version texts of zetra-solve.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// The usage printed by --help, ending in a line feed.
std::string_view usage_text();

/// The line printed by --version: the program's name and the project's version.
std::string version_text();

}  // namespace zetra
