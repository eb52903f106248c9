/*
 * Checks the headless host: its fields, buttons, lists, clock, files and scenes behave under
 * simulated user actions as the expectations state. Each test builds its own host, so no state
 * passes between tests. Controls come from the host's make functions as references to general
 * types, and a dynamic_cast reaches the headless type where a test needs it. User actions go
 * through the host (type, paste, tap, choose), program actions directly to the control, and the
 * notifications raised are counted or logged in order.
 */
#include "host/headless/headless_host.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zetra {
namespace {

struct field_row {
  const char* name;
  const char* allowed;
  // Counted in characters, not bytes; the row with 0 keeps its three-character text, so 0 sets no
  // limit.
  int max_length;
  const char* initial;
  // Typing is admitted character by character, each accepted one being an edit, while a paste or a
  // replacement counts as one edit at most.
  enum { type, paste, replace } action;
  const char* input;
  const char* expected;
  int edits;  // change notifications raised
};

// In the paste row the field holds "1" and has room for six more: "x" is dropped, "23,4.5" fits
// and "-6789" is cut. The two-byte character is written as a separate literal from the "2" after
// it, because a hex escape would otherwise take that digit in as well.
TEST(HeadlessField, UserInputIsFilteredAndCut) {
  const field_row rows[] = {
      {"typing drops characters outside the set", "0123456789-", 7, "", field_row::type, "1a2.-",
       "12-", 3},
      {"typing stops at the maximum length", "0123456789", 7, "12345", field_row::type, "6789",
       "1234567", 2},
      {"a full field takes nothing and raises nothing", "0123456789", 3, "123", field_row::type,
       "4", "123", 0},
      {"paste keeps the allowed characters that fit, as one edit", "0123456789.,-", 7, "1",
       field_row::paste, "2x3,4.5-6789", "123,4.5", 1},
      {"replace uses the whole length", "0123456789", 4, "999", field_row::replace, "12345", "1234",
       1},
      {"replacing by the same text is no edit", "", 0, "abc", field_row::replace, "abc", "abc", 0},
      {"a character of several bytes is one character and not ASCII", "0123456789", 7, "",
       field_row::type,
       "1\xc3\xa9"
       "2",
       "12", 2},
      {"the empty set allows everything, counted in characters", "", 2, "", field_row::paste,
       "\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9", 1},
  };
  for (const field_row& row : rows) {
    SCOPED_TRACE(row.name);
    headless_host host;
    // The cast to a reference throws std::bad_cast if the host made another type, so the test
    // fails here and not on a wrong pointer later.
    auto& field = dynamic_cast<headless_field&>(host.make_text_field("cell", "cell"));
    field.set_allowed_characters(row.allowed);
    field.set_max_length(row.max_length);
    // The initial text is set before the counter is attached, so that only the user's action can
    // count.
    field.set_text(row.initial);
    int edits = 0;
    field.on_change([&] { ++edits; });
    switch (row.action) {
      case field_row::type:
        host.type(field, row.input);
        break;
      case field_row::paste:
        host.paste(field, row.input);
        break;
      case field_row::replace:
        host.replace_text(field, row.input);
        break;
    }
    EXPECT_EQ(field.text(), row.expected);
    EXPECT_EQ(edits, row.edits);
  }
}

// Text set by the program obeys the length but not the allowed set: "a-1b" is cut to "a-1", with
// the letter and the minus kept.
TEST(HeadlessField, ProgramTextIsCutButNotFilteredAndRaisesNothing) {
  headless_host host;
  auto& field = dynamic_cast<headless_field&>(host.make_text_field("cell", "cell"));
  field.set_allowed_characters("0123456789");
  field.set_max_length(3);
  int edits = 0;
  field.on_change([&] { ++edits; });
  field.set_text("a-1b");
  EXPECT_EQ(field.text(), "a-1");
  host.erase(field, 2);
  EXPECT_EQ(field.text(), "a");
  // Both edits come from erasing two characters, one notification each; set_text added none.
  EXPECT_EQ(edits, 2);
}

TEST(HeadlessButton, TapRaisesTouchBeginClickTouchEndAndKeepsThePressedLook) {
  headless_host host;
  auto& button = dynamic_cast<headless_button&>(host.make_push_button("b", "button"));
  std::vector<std::string> events;
  button.on_touch_begin([&] { events.push_back("begin"); });
  button.on_click([&] { events.push_back("click"); });
  button.on_touch_end([&] { events.push_back("end"); });
  button.on_pointer_left([&] { events.push_back("left"); });
  host.tap(button);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "click", "end"}));
  // The end of the touch does not clear the pressed look; only the pointer leaving does, as the
  // next step shows.
  EXPECT_TRUE(button.pressed());
  host.leave(button);
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(events.back(), "left");

  events.clear();
  button.set_enabled(false);
  host.tap(button);
  // Enabled again before it is hidden, so the second tap is refused for invisibility alone and
  // each condition is tested by itself.
  button.set_enabled(true);
  button.set_visible(false);
  host.tap(button);
  EXPECT_TRUE(events.empty());
}

// The click handler removes the very button being tapped, so the host must notice this before it
// goes on to the touch end. Afterwards the test reads only its own flag and the host's count, not
// the button.
TEST(HeadlessButton, AClickThatRemovesTheButtonEndsTheTap) {
  headless_host host;
  auto& button = dynamic_cast<headless_button&>(host.make_push_button("b", "button"));
  bool ended = false;
  button.on_click([&] { host.remove(button); });
  button.on_touch_end([&] { ended = true; });
  host.tap(button);
  EXPECT_FALSE(ended);
  EXPECT_EQ(host.live_count(), 0u);
}

TEST(HeadlessTextBox, AnInputTransparentBoxPassesTheTapToTheButtonBeneath) {
  headless_host host;
  auto& button = host.make_push_button("btn_info", "settings_button");
  button.set_rect({0, 0, 180, 35});
  int clicks = 0;
  button.on_click([&] { ++clicks; });
  auto& label = dynamic_cast<headless_text_box&>(host.make_text_box("btn_info_label", "label"));
  label.set_rect({10, 4, 160, 27});
  label.set_input_transparent(true);
  host.tap(label);
  // The point lies inside both rectangles, so a tap by position must also get through the label;
  // with the tap on the label itself that makes two clicks.
  host.tap_at({90, 20});
  EXPECT_EQ(clicks, 2);
}

TEST(HeadlessList, ChoosingOpensChangesAndCloses) {
  headless_host host;
  auto& list = dynamic_cast<headless_list&>(host.make_drop_down("ma_Operators_0", "sign"));
  list.set_items({{"+", "+"}, {"-", "-"}});
  // Selected before the handlers are attached: choosing item 0 is then a real change, and this
  // selection leaves no event.
  list.select(1);
  std::vector<std::string> events;
  list.on_open([&] { events.push_back("open"); });
  list.on_change([&] { events.push_back("change " + list.selected_data()); });
  list.on_close([&] { events.push_back("close"); });
  host.choose(list, 0);
  host.choose(list, 0);  // the selected item again: no change
  list.open();           // by program: the notification all the same
  // The list is already open, so this call adds no event: the log holds three openings and three
  // closings.
  list.open();
  list.close();
  EXPECT_EQ(events, (std::vector<std::string>{"open", "change +", "close", "open", "close", "open",
                                              "close"}));
  // An index outside the two items clears the selection instead of keeping the old one.
  list.select(5);
  EXPECT_EQ(list.selected_index(), -1);
  EXPECT_EQ(list.selected_data(), "");
}

TEST(HeadlessClock, TimersRunInOrderOfDueTimeThenStart) {
  headless_host host;
  std::vector<std::string> ticks;
  host.start_timer(100, [&] { ticks.push_back("b@" + std::to_string(host.now_ms())); });
  host.start_timer(50, [&] {
    ticks.push_back("a@" + std::to_string(host.now_ms()));
    // Started inside a callback at 50, so it is due at 50 + 50 = 100. Had the clock already jumped
    // to the end of the advance, 99, it would be due at 149.
    host.start_timer(50, [&] { ticks.push_back("c@" + std::to_string(host.now_ms())); });
  });
  const timer_id dropped = host.start_timer(80, [&] { ticks.push_back("dropped"); });
  host.cancel_timer(dropped);
  host.start_timer(300, [&] { ticks.push_back("late"); });
  // Stops one millisecond short of 100. The tick reads 50, which shows that a callback sees its
  // own due time and not the target of the advance.
  host.advance(99);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@50"}));
  host.advance(1);
  // b and c are both due at 100; b was started first
  EXPECT_EQ(ticks, (std::vector<std::string>{"a@50", "b@100", "c@100"}));
  EXPECT_EQ(host.now_ms(), 100);
  // Only the timer due at 300 is left; the cancelled one no longer counts.
  EXPECT_EQ(host.pending_timers(), 1u);
}

TEST(HeadlessHost, FindsCountsAndRemovesControls) {
  headless_host host;
  auto& solve = host.make_push_button("btn_solve2", "solve_button");
  solve.set_label("Solve");
  host.make_rectangle("r_bg", "background");
  host.make_rectangle("r_band", "background");
  // Both lookups must return the same control, one by its name and one by its label.
  EXPECT_EQ(host.find("btn_solve2"), host.with_caption("Solve"));
  EXPECT_EQ(host.with_role("background").size(), 2u);
  EXPECT_EQ(host.live_controls(), (std::vector<std::string>{"push_button btn_solve2",
                                                            "rectangle r_bg", "rectangle r_band"}));
  host.remove(solve);
  EXPECT_EQ(host.find("btn_solve2"), nullptr);
  EXPECT_EQ(host.live_count(), 2u);
  auto& again = host.make_push_button("x", "x");
  host.remove(again);
  // A second removal of the same control is an error in the caller and throws, instead of being
  // ignored.
  EXPECT_THROW(host.remove(again), std::logic_error);
}

TEST(HeadlessHost, ASmallStorageHoldsTheOldFileAndTheNewTextAtOnce) {
  headless_host host;
  host.put_file("zetra_dat.txt", "123456");  // 6 bytes
  host.put_file("other.txt", "ab");          // 2 bytes
  host.set_storage_size(15);
  // The new text is written beside the old file before it takes its place: 8 + 7 fit, 8 + 8 not.
  EXPECT_FALSE(host.write_file("zetra_dat.txt", "abcdefgh"));
  // A write that fails must leave the old content whole.
  EXPECT_EQ(host.file("zetra_dat.txt"), "123456");
  EXPECT_TRUE(host.write_file("zetra_dat.txt", "abcdefg"));
  EXPECT_EQ(host.file("zetra_dat.txt"), "abcdefg");
  // Without a size the storage is unbounded, so 1000 characters fit.
  host.set_storage_size(std::nullopt);
  EXPECT_TRUE(host.write_file("zetra_dat.txt", std::string(1000, 'x')));
}

TEST(HeadlessHost, StorageScenesAndDevice) {
  headless_host host;
  EXPECT_TRUE(host.write_file("zetra_dat.txt", "one"));
  host.set_writes_fail(true);
  EXPECT_FALSE(host.write_file("zetra_dat.txt", "two"));
  EXPECT_EQ(host.read_file("zetra_dat.txt", 64), "one");
  EXPECT_EQ(host.read_file("zetra_dat.txt", 2), "one");  // one byte past the bound: too long
  // The result may be one byte longer than the bound, here 1 + 1 = 2, which lets a caller tell a
  // file that is too long from one that just fits.
  EXPECT_EQ(host.read_file("zetra_dat.txt", 1), "on");
  host.set_reads_fail(true);
  // Failing reads do not hide the file: it still exists, but its content comes back as nullopt,
  // not as an empty text.
  EXPECT_TRUE(host.file_exists("zetra_dat.txt"));
  EXPECT_EQ(host.read_file("zetra_dat.txt", 64), std::nullopt);

  int entries = 0;
  host.on_scene_entry(scene_id::scene2, [&] { ++entries; });
  host.show_scene(scene_id::scene2);
  // Showing the scene that is already shown counts as an entry again.
  host.show_scene(scene_id::scene2);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(host.shown_scene(), scene_id::scene2);
  EXPECT_EQ(scene_name(host.shown_scene()), "Scene 2");

  int changes = 0;
  host.change_size({800, 600});  // nobody subscribed yet
  host.subscribe_size_change([&] { ++changes; });
  host.change_size({1136, 640});
  host.unsubscribe_size_change();
  // The size still changes after unsubscribing, only the notification stops: one of the three
  // changes is counted, yet the last size is reported.
  host.change_size({640, 410});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(host.full_screen_size(), (pixel_size{640, 410}));

  host.open_address("https://support.zetra.example/");
  host.set_orientation_policy(orientation_policy::any);
  host.set_orientation_policy(orientation_policy::landscape);
  EXPECT_EQ(host.opened_addresses(), std::vector<std::string>{"https://support.zetra.example/"});
  EXPECT_EQ(
      host.orientation_policies(),
      (std::vector<orientation_policy>{orientation_policy::any, orientation_policy::landscape}));
}

}  // namespace
}  // namespace zetra
