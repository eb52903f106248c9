// The web host's field rules: what a field keeps of an edit the browser already made (typing,
// pasting over a selection, deleting, an IME's whole-word replacement), and the keyboard a cell
// asks for.
#include <gtest/gtest.h>

#include "host/web/web_field_rules.hpp"

namespace zetra {
namespace {

constexpr std::string_view decimal = "0123456789.,-";

TEST(WebFieldRules, AnEditKeepsOnlyAllowedCharactersThatFit) {
  struct row {
    const char* name;
    std::string_view before, after, allowed;
    int max_length;
    std::string_view kept;
    int caret;
  };
  const row rows[] = {
      {"a typed digit at the end", "12", "123", decimal, 7, "123", 3},
      {"a letter typed in the middle is dropped", "12", "1a2", decimal, 7, "12", 1},
      {"a paste keeps its allowed characters", "", "x-1,5y", decimal, 7, "-1,5", 4},
      {"a paste over a selection", "999", "1e5", decimal, 7, "15", 2},
      {"past the maximum length", "123456", "1234567890", decimal, 7, "1234567", 7},
      {"full: nothing more fits", "1234567", "12345678", decimal, 7, "1234567", 7},
      {"a deletion is kept", "1234", "124", decimal, 7, "124", 2},
      // not "1" + "2": the common start and end are found by characters, not by bytes
      {"a character of several bytes is never allowed", "12", "1\u00e92", decimal, 7, "12", 1},
      {"no allowed set: everything, counted in UTF-16", "a", "a\U0001F600", "", 0, "a\U0001F600",
       3},
      {"no limit", "", "12345678901", "0123456789", 0, "12345678901", 11},
      {"digits only", "1", "1-2", "0123456789", 7, "12", 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const field_edit edit = admit_edit(r.before, r.after, r.allowed, r.max_length);
    EXPECT_EQ(edit.text, r.kept);
    EXPECT_EQ(edit.caret, r.caret);
  }
}

TEST(WebFieldRules, EveryAllowedCharacterIsOnTheKeyboardAndDigitsComeFirst) {
  struct row {
    std::string_view allowed;
    bool apple;
    std::string_view mode, pattern;
  };
  const row rows[] = {
      {"0123456789", false, "numeric", "[0-9]*"},  // numerator and denominator cells
      {"0123456789", true, "numeric", "[0-9]*"},
      {"0123456789-", false, "numeric", ""},  // whole-part cells: Android's keypad has "-"
      {"0123456789.,-", false, "decimal", ""},
      // not "decimal": Apple's keypads have no minus sign, so the full keyboard it is
      {"0123456789-", true, "text", ""},
      {"0123456789.,-", true, "text", ""},
      {"", false, "text", ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.allowed) + (r.apple ? " apple" : ""));
    const web_keyboard keyboard = keyboard_for(r.allowed, r.apple);
    EXPECT_EQ(keyboard.mode, r.mode);
    EXPECT_EQ(keyboard.pattern, r.pattern);
  }
}

}  // namespace
}  // namespace zetra
