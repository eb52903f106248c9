// The settings file on the host's private storage: read at construction, written by the
// settings screen's tabs and OK, atomically.
#include <gtest/gtest.h>

#include "app_harness.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"

namespace zetra::app_test {
namespace {

using strings = std::vector<std::string>;

constexpr int german = 3;  // the device language in these rows

struct file_case {
  std::string name;
  std::optional<std::string> file;
  bool reads_fail;
  int theme;
  int language;
  int form;
};

// `text` followed by blanks up to `size` bytes.
std::string padded(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

TEST(SettingsStorage, ConstructionTakesThemeLanguageAndFormFromTheFile) {
  const std::vector<file_case> cases = {
      {"no file", std::nullopt, false, 1, german, 1},
      {"all four entries", "btncolor_3_1;mg_language_4;mg_format_2;mg_format2_0;", false, 3, 4, 2},
      {"any order", "mg_format_3;btncolor_5_1;", false, 5, german, 3},
      {"empty language value", "btncolor_2_1;mg_language_;mg_format_1;", false, 2, 0, 1},
      {"unclosed language entry", "btncolor_4_1;mg_language_7", false, 4, german, 1},
      {"empty file", "", false, 1, german, 1},
      {"garbage", "\xff\xfe;;__; btncolor mg_language; _7_;", false, 1, german, 1},
      {"values that are not numbers are 0", "btncolor_x_1;mg_language_y;", false, 0, 0, 1},
      // Out of range: theme and language keep what they had, any form is taken.
      {"out of range",
       "btncolor_7_1;mg_language_" + std::to_string(mg_language_number) + ";mg_format_0;", false, 1,
       german, 0},
      {"negative", "btncolor_-1_1;mg_language_-2;mg_format_-5;", false, 1, german, -5},
      {"read failure", "btncolor_3_1;mg_language_4;mg_format_2;", true, 0, german, 1},
      // The file is read up to 4096 bytes: a longer one is garbage, not a read failure.
      {"4096 bytes", padded("btncolor_3_1;mg_language_4;mg_format_2;", 4096), false, 3, 4, 2},
      {"4097 bytes", padded("btncolor_3_1;mg_language_4;mg_format_2;", 4097), false, 1, german, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app_harness a;
    a.host.set_language_code("de");
    if (c.file) a.host.put_file(settings_file_name, *c.file);
    a.host.set_reads_fail(c.reads_fail);
    document_class& app = a.start();

    EXPECT_EQ(app.settings.mg_bgcolor, c.theme);
    EXPECT_EQ(app.settings.mg_language, c.language);
    EXPECT_EQ(app.settings.mg_format, c.form);
    EXPECT_EQ(app.settings.mg_format2, mode_decimals);  // never read back
    // The first screen is built with them.
    EXPECT_EQ(a.main_background(), mga_color[static_cast<std::size_t>(c.theme)].btncolor);
    EXPECT_EQ(a.button(main_names::fractions).label(), message(c.language, msg::fractions));
    EXPECT_EQ(a.term_labels().size(), c.form == 1 ? 3u : 2u);
    EXPECT_EQ(a.settings_file(), c.file);  // reading changes nothing
  }
}

TEST(SettingsStorage, FormOutsideOneToThreeIsBuiltAndListedAsForm3) {
  app_harness a;
  a.host.put_file(settings_file_name, "mg_format_0;");
  a.start();
  EXPECT_EQ(a.term_labels(), (strings{"X&#178;", "= 0"}));
  a.open_settings();
  a.tap_settings_tab();
  EXPECT_EQ(a.get<headless_list>(settings_names::format_list).selected_label(), "ax2 + c = 0");
}

TEST(SettingsStorage, OkWritesTheValuesInForce) {
  app_harness a;
  a.start();
  a.tap_fractions();
  a.open_settings();
  EXPECT_FALSE(a.settings_file().has_value());  // entering writes nothing
  a.tap_settings_tab();
  EXPECT_EQ(a.settings_file(), "btncolor_1_1;mg_language_1;mg_format_1;mg_format2_0;");
  a.touch_swatch(6);
  a.choose_language(9);
  a.choose_form_item(2);
  EXPECT_EQ(a.settings_file(), "btncolor_1_1;mg_language_1;mg_format_1;mg_format2_0;");
  a.tap_ok();
  EXPECT_EQ(a.settings_file(), "btncolor_6_1;mg_language_9;mg_format_3;mg_format2_0;");

  // The next start reads them back, in decimal mode.
  app_harness again;
  again.host.put_file(settings_file_name, *a.settings_file());
  document_class& next = again.start();
  EXPECT_EQ(next.settings.mg_bgcolor, 6);
  EXPECT_EQ(next.settings.mg_language, 9);
  EXPECT_EQ(next.settings.mg_format, 3);
  EXPECT_EQ(next.settings.mg_format2, mode_decimals);
}

TEST(SettingsStorage, FailedWriteKeepsTheOldFileAndTheScreenGoesOn) {
  const std::string old = "btncolor_3_1;mg_language_4;mg_format_2;mg_format2_1;";
  app_harness a;
  a.host.put_file(settings_file_name, old);
  document_class& app = a.start();
  a.host.set_writes_fail(true);

  a.open_settings();
  a.tap_settings_tab();  // the mode still switches
  EXPECT_TRUE(a.get<headless_list>(settings_names::language_list).visible());
  a.touch_swatch(5);
  a.choose_language(german);
  a.tap_ok();  // and OK still returns
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(a.settings_file(), old);
  // The new values are in force for this run.
  EXPECT_EQ(app.settings.mg_bgcolor, 5);
  EXPECT_EQ(a.main_background(), mga_color[5].btncolor);
  EXPECT_EQ(a.button(main_names::fractions).label(), message(german, msg::fractions));
  EXPECT_FALSE(app.write_settings());

  a.host.set_writes_fail(false);
  EXPECT_TRUE(app.write_settings());
  EXPECT_EQ(a.settings_file(), "btncolor_5_1;mg_language_3;mg_format_2;mg_format2_1;");
}

TEST(SettingsStorage, AFullStorageKeepsTheOldFileAndTheWriterSaysSo) {
  const std::string old = "btncolor_3_1;mg_language_4;mg_format_2;mg_format2_1;";
  app_harness a;
  a.host.put_file(settings_file_name, old);
  document_class& app = a.start();
  // Room for the old file and a few bytes: the new text fails part-way.
  a.host.set_storage_size(old.size() + 10);
  a.open_settings();
  a.tap_settings_tab();
  a.touch_swatch(5);
  a.tap_ok();
  ASSERT_TRUE(a.main_screen_built());
  EXPECT_EQ(a.settings_file(), old);
  EXPECT_FALSE(app.write_settings());
  a.host.set_storage_size(2 * old.size());
  EXPECT_TRUE(app.write_settings());
  EXPECT_EQ(a.settings_file(), "btncolor_5_1;mg_language_4;mg_format_2;mg_format2_1;");
}

}  // namespace
}  // namespace zetra::app_test
