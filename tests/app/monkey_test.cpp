// Many random events on the whole application, from fixed seeds, with every invariant checked
// after each one. ZETRA_MONKEY_EVENTS sets the events per seed for long runs by hand, and
// ZETRA_MONKEY_SEED runs that one seed instead of the fixed ones; ZETRA_MONKEY_COUNTS prints how
// many events each state saw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app_harness.hpp"
#include "i18n/catalogue.hpp"
#include "monkey_check.hpp"
#include "monkey_events.hpp"

namespace zetra::app_test {
namespace {

constexpr long default_events = 6000;
constexpr std::size_t trace_length = 40;

long events_per_seed() {
  const char* text = std::getenv("ZETRA_MONKEY_EVENTS");
  if (text == nullptr) return default_events;
  const long events = std::strtol(text, nullptr, 10);
  return events > 0 ? events : default_events;
}

std::vector<std::uint64_t> seeds() {
  if (const char* text = std::getenv("ZETRA_MONKEY_SEED")) {
    return {std::strtoull(text, nullptr, 10)};
  }
  return {1, 2, 3, 4, 5, 6, 7, 8};
}

// The seeds above 6 run on a host that cannot lock the orientation, as a desktop window or a
// browser tab: upright sizes are fitted, not turned.
bool unlocked_seed(std::uint64_t seed) {
  return seed > 6;
}

// The states a run should pass through, so that a change to the event mix that stops reaching
// one shows up.
const std::vector<std::string> states_to_reach = {"splash",
                                                  "main screen",
                                                  "settings screen, about",
                                                  "settings screen, settings",
                                                  "between screens",
                                                  "form 1",
                                                  "form 2",
                                                  "form 3",
                                                  "fractions",
                                                  "decimals",
                                                  "finished page",
                                                  "message 1",
                                                  "history page",
                                                  "empty page",
                                                  "history full",
                                                  "language list open",
                                                  "format list open",
                                                  "unusable size",
                                                  "requests queued",
                                                  "theme changed",
                                                  "language changed"};

void note_state(const app_harness& a, std::map<std::string, long>& seen) {
  const document_class& app = *a.app;
  const auto note = [&seen](const std::string& state) { ++seen[state]; };
  if (app.splash_shown()) note("splash");
  if (app.settings_ui.built()) {
    note(app.mg_settings ? "settings screen, settings" : "settings screen, about");
    for (const std::string_view list :
         {settings_names::language_list, settings_names::format_list}) {
      const auto* l = a.host.find_as<headless_list>(list);
      if (l != nullptr && l->is_open()) {
        note(list == settings_names::language_list ? "language list open" : "format list open");
      }
    }
  } else if (app.main_ui.built()) {
    note("main screen");
    note("form " + std::to_string(app.settings.mg_format));
    note(app.settings.mg_format2 == mode_fractions ? "fractions" : "decimals");
    const std::string& result = app.session.texts.mg_result;
    if (app.session.mg_ishistory) {
      note("history page");
    } else if (result.empty()) {
      note("empty page");
    } else if (result == message(app.session.mg_language, msg::incorrect_coefficients)) {
      note("message 1");
    } else {
      note("finished page");
    }
  } else if (app.mg_fully_done) {
    note("between screens");
  }
  if (app.session.history.count() == solve_history::mg_history_max) note("history full");
  const pixel_size full = a.host.full_screen_size();
  if (full.width <= 100 || full.height <= 100) note("unusable size");
  if (app.mga_stack.size() > 1) note("requests queued");
  if (app.settings.mg_bgcolor != 1) note("theme changed");
  if (app.settings.mg_language != 1) note("language changed");
}

std::string joined(const std::deque<std::string>& trace) {
  std::string s;
  for (const std::string& line : trace) s += "\n  " + line;
  return s;
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, RandomEventsKeepTheApplicationWhole) {
  const std::uint64_t seed = GetParam();
  const long events = events_per_seed();
  app_harness a;
  expected_controls expected;
  a.host.set_can_lock_orientation(!unlocked_seed(seed));
  monkey m(a, seed);
  std::deque<std::string> trace;
  std::map<std::string, long> seen;
  a.launch();

  for (long i = 0; i < events; ++i) {
    std::string problem;
    try {
      monkey_event e = m.step();
      trace.push_back(std::move(e.what));
      if (trace.size() > trace_length) trace.pop_front();
      problem = e.problem.empty() ? check_invariants(a, expected) : e.problem;
      note_state(a, seen);
    } catch (const std::exception& thrown) {
      problem = std::string("exception: ") + thrown.what();
    }
    if (!problem.empty()) {
      FAIL() << "seed " << seed << ", event " << i << ": " << problem
             << "\nlast events:" << joined(trace);
    }
  }

  std::string counts;
  for (const auto& [state, times] : seen) counts += "\n  " + state + ": " + std::to_string(times);
  // A short run by hand need not pass through every state.
  if (events >= default_events) {
    for (const std::string& state : states_to_reach) {
      EXPECT_TRUE(seen.contains(state)) << "never reached: " << state << counts;
    }
  }
  if (std::getenv("ZETRA_MONKEY_COUNTS") != nullptr) {
    std::cout << "events per state:" << counts << "\n";
  }

  // A usable display and time to settle: every request finishes, and the application leaves
  // the host clean.
  a.host.change_size({800, 600});
  a.wait(3000);
  EXPECT_EQ(check_invariants(a, expected), "");
  EXPECT_TRUE(a.app->mga_stack.empty());
  EXPECT_EQ(a.host.pending_timers(), 0u);
  a.app.reset();
  EXPECT_EQ(a.host.live_count(), 0u);
  EXPECT_EQ(a.host.pending_timers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zetra::app_test
