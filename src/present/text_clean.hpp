// White-space clean-ups shared by the term builders, the solution log and the result page.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// True for the ASCII white space: space, tab, line feed, carriage return, form feed,
/// vertical tab.
constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

/// `text` without leading and trailing white space.
std::string_view trim_space(std::string_view text);

/// Every run of white space replaced by one blank.
std::string collapse_space(std::string_view text);
/// collapse_space(text) appended to `out`; `text` must not lie in `out`.
void append_collapsed_space(std::string& out, std::string_view text);
/// collapse_space in place; allocates nothing when there is nothing to collapse.
void collapse_space_in_place(std::string& text);

/// The white space after every "<br>" removed.
std::string drop_space_after_br(std::string_view text);
/// drop_space_after_br(text) appended to `out`; `text` must not lie in `out`.
void append_without_space_after_br(std::string& out, std::string_view text);

}  // namespace zetra
