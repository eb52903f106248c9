// The entry rules of a single-line field in the page: what it keeps of an edit the browser made,
// and which on-screen keyboard it asks for. An edit replaced the part between the common start
// and the common end of the old and the new text; of what it brought in only the allowed
// characters are kept, no more than the maximum length leaves room for.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

struct field_edit {
  std::string text;  ///< what the field holds after the edit
  int caret = 0;     ///< just after the characters kept, in UTF-16 units (as the page counts)
};

/// The edit from `before` to `after` as the field admits it. `allowed` is a set of ASCII
/// characters (empty: all); a `max_length` of 0 or less is no limit. Characters are code points.
field_edit admit_edit(std::string_view before, std::string_view after, std::string_view allowed,
                      int max_length);

/// The on-screen keyboard a field asks for: an inputmode and a pattern attribute.
struct web_keyboard {
  std::string_view mode;
  std::string_view pattern;
};

/// The keyboard for a field that allows `characters` (empty: every character): digits first
/// wherever a keypad holds every allowed character. `apple_keyboards` says the device's decimal
/// and numeric keypads have no minus sign (iPhone, iPad), so a field that allows one gets the
/// full keyboard there.
web_keyboard keyboard_for(std::string_view characters, bool apple_keyboards);

}  // namespace zetra
