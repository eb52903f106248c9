// The numbers of the catalogue's messages, named for what each one is. The numbers are the
// catalogue's order, so they never change: stored solutions and the catalogue's data depend on
// them.
#pragma once

namespace zetra {

enum class msg : int {
  home_address = 0,            ///< the maker's site; help and more apps are derived from it
  incorrect_coefficients = 1,  ///< the whole result when the coefficients are unusable
  rate_app = 2,
  advanced = 3,
  no_solutions = 4,
  infinite_solutions = 5,
  format = 6,  ///< the caption of the form list
  title = 7,
  language = 8,
  terms_of_use = 9,
  rights_notice = 10,
  solve = 11,
  terms_address = 12,
  clear = 13,
  copy = 14,
  title_with_fractions = 15,
  app_page = 16,  ///< the address of the application's web page
  fractions = 17,
  decimals = 18,
  settings = 19,
  gcd = 20,
  lcm = 21,
  solution_heading = 22,
  help = 23,
  more_apps = 24,
  appearance = 25,
  word_or = 26,  ///< "or" between two roots
  about = 27,
};

/// The number of messages: one more than the last one.
inline constexpr int message_count = static_cast<int>(msg::about) + 1;

}  // namespace zetra
