/*
 * Checks that the accessible names exist in every language, have no blank at either edge and fall
 * back to English for a language index out of range.
 */
#include "i18n/accessible_texts.hpp"

#include <gtest/gtest.h>

#include "i18n/catalogue.hpp"

namespace zetra {
namespace {

TEST(AccessibleTexts, EveryLanguageNamesEveryTextWithoutBlanksAtTheEdges) {
  for (int language = 0; language < mg_language_number; ++language) {
    for (const accessible_text t : {accessible_text::history, accessible_text::whole_part,
                                    accessible_text::numerator, accessible_text::denominator}) {
      const std::string_view text = accessible_name(language, t);
      SCOPED_TRACE(testing::Message() << language << " " << static_cast<int>(t));
      // Must stop the test when it fails: front and back of an empty string_view are undefined.
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
    }
  }
  EXPECT_EQ(accessible_name(3, accessible_text::numerator), "Zähler");
  EXPECT_EQ(accessible_name(mg_language_number, accessible_text::history),
            "History");  // outside: English
  // Negative indexes need their own check, since a test against the upper bound alone would let -1
  // through.
  EXPECT_EQ(accessible_name(-1, accessible_text::history), "History");
}

}  // namespace
}  // namespace zetra
