// The result view's context menu is labelled in the screen's language, and a rebuild after a
// change of language labels it anew.
#include <gtest/gtest.h>

#include "i18n/catalogue.hpp"
#include "i18n/result_commands.hpp"
#include "screen_harness.hpp"

namespace zetra::ui_test {
namespace {

using strings = std::vector<std::string>;

TEST(ResultMenuLabels, FollowTheScreensLanguage) {
  screen_harness s;
  EXPECT_EQ(s.result_view().menu_labels(),
            (strings{"Copy ", "Copy as LaTeX", "Save as PDF…", "Print…", "Save as HTML…",
                     "The file could not be saved."}));
  s.mg_language = 3;
  s.resize(1136, 640);
  ASSERT_EQ(s.result_view().menu_labels().size(), 6u);
  EXPECT_EQ(s.result_view().menu_labels()[0],
            message(3, msg::copy));  // the catalogue's "Kopieren "
  EXPECT_EQ(s.result_view().menu_labels()[2], "Als PDF speichern…");
  EXPECT_EQ(s.result_view().menu_labels()[5], "Die Datei konnte nicht gespeichert werden.");
}

TEST(ResultMenuLabels, EveryLanguageHasFiveDistinctLabels) {
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    std::vector<std::string_view> labels;
    for (int c = 0; c < result_command_count; ++c) {
      labels.push_back(result_command_label(language, static_cast<result_command>(c)));
      EXPECT_FALSE(labels.back().empty());
      for (std::size_t k = 0; k + 1 < labels.size(); ++k) EXPECT_NE(labels[k], labels.back());
    }
    EXPECT_FALSE(result_save_failed(language).empty());
  }
  EXPECT_EQ(result_command_label(99, result_command::print), "Print…");  // out of range: English
}

}  // namespace
}  // namespace zetra::ui_test
