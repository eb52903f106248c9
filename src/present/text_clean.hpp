// White-space clean-ups shared by the term builders, the solution log and the result page.
#pragma once

#include <string>
#include <string_view>

#include "present/characters.hpp"

namespace zetra {

/// `text` without leading and trailing white space.
std::string_view trim_space(std::string_view text);

/// Every run of white space replaced by one blank.
std::string collapse_space(std::string_view text);
/// Whether collapse_space leaves `text` as it is: single blanks, no other white space.
bool collapse_keeps(std::string_view text);
/// collapse_space(text) appended to `out`; `text` must not lie in `out`.
void append_collapsed_space(std::string& out, std::string_view text);
/// collapse_space in place; allocates nothing when there is nothing to collapse.
void collapse_space_in_place(std::string& text);

/// `text` with the white space after every "<br>" removed, appended to `out`; `text` must not lie
/// in `out`.
void append_without_space_after_br(std::string& out, std::string_view text);

/// The first index in [from, to) at which a "<br>" with white space after it starts (its bytes
/// and the white space may lie past `to`), or the size of `text` when there is none.
std::size_t next_space_after_br(std::string_view text, std::size_t from, std::size_t to);

}  // namespace zetra
