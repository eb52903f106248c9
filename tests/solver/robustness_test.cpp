// Random cell texts from each cell's alphabet, in every form, entry mode and language: a solve
// never crashes and ends in message 1 alone or in a finished page.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "i18n/catalogue.hpp"
#include "present/result_page.hpp"
#include "solver/entry.hpp"
#include "solver/solve_session.hpp"

namespace zetra {
namespace {

class random_cells {
 public:
  explicit random_cells(unsigned seed) : engine_(seed) {}

  // Up to 7 characters, mostly digits, so that many texts are usable coefficients.
  std::string text(std::string_view alphabet) {
    const int length = std::uniform_int_distribution<int>(0, 7)(engine_);
    std::string out;
    for (int i = 0; i < length; ++i) {
      const bool digit = std::uniform_int_distribution<int>(0, 3)(engine_) != 0;
      out += digit ? static_cast<char>('0' + pick(10)) : alphabet[pick(alphabet.size())];
    }
    return out;
  }
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

TEST(SolveRobustness, RandomCellsEndInMessage1OrAFinishedPage) {
  random_cells random(20260101);
  for (int language = 0; language < mg_language_number; ++language) {
    solve_session session(language);
    const std::string message1(message(language, msg::incorrect_coefficients));
    const std::string heading(message(language, msg::solution_heading));
    for (const int form : {1, 2, 3}) {
      for (const int mode : {mode_fractions, mode_decimals}) {
        for (int round = 0; round < 40; ++round) {
          entry_input entry;
          entry.form = form;
          entry.mode = mode;
          for (auto& row : entry.cells) {
            if (mode == mode_fractions) {
              row = {random.text("0123456789-"), random.text("0123456789"),
                     random.text("0123456789")};
            } else {
              // Half the texts as the screen leaves them after its clean-up, half raw.
              const std::string typed = random.text("0123456789.,-");
              row[0] = round % 2 == 0 ? normalise_decimal_text(typed) : typed;
            }
          }
          // Built as a std::string: assigning a literal trips a false -Wrestrict of GCC 12 at -O3.
          for (auto& op : entry.operators) op = std::string(random.pick(2) == 0 ? "+" : "-");

          const int before = session.history.count();
          const solve_outcome outcome = session.btn_solve2Click(entry);
          const std::string& body = session.texts.mg_result;
          SCOPED_TRACE(testing::Message() << "language " << language << " form " << form << " mode "
                                          << mode << " cells " << entry.cells[0][0] << "|"
                                          << entry.cells[0][1] << "|" << entry.cells[0][2] << " / "
                                          << entry.cells[1][0] << "|" << entry.cells[1][1] << "|"
                                          << entry.cells[1][2] << " / " << entry.cells[2][0] << "|"
                                          << entry.cells[2][1] << "|" << entry.cells[2][2]);
          if (outcome == solve_outcome::solved) {
            EXPECT_EQ(body.rfind("<div class=\"font2\">", 0), 0u);
            EXPECT_NE(body.find(heading), std::string::npos);
          } else {
            EXPECT_EQ(body, message1);
          }
          const int recorded = outcome == solve_outcome::rejected ? 0 : 1;
          EXPECT_EQ(session.history.count(), std::min(before + recorded, 25));
          EXPECT_EQ(session.shown_page(), result_page(session.frame, body));
        }
      }
    }
  }
}

// Cells longer than the screen holds: a coefficient of 20 digits passes the entry checks as a
// double past 64 bits, and the split of the radicand met it as NaN in an integer conversion.
TEST(SolveRobustness, CellsLongerThanTheScreenHoldsStillEndInAPage) {
  solve_session session(1);
  for (const std::string& a : {std::string("77777777777777777777"), std::string("1e300"),
                               std::string("-99999999999999999999999")}) {
    SCOPED_TRACE(a);
    entry_input entry;
    entry.form = 3;
    entry.mode = mode_decimals;
    entry.cells[0][0] = a;
    entry.cells[1][0] = "10";
    entry.operators = {std::string("+"), std::string("+")};
    session.btn_solve2Click(entry);
    EXPECT_FALSE(session.texts.mg_result.empty());
    EXPECT_EQ(session.shown_page(), result_page(session.frame, session.texts.mg_result));
  }
}

}  // namespace
}  // namespace zetra
