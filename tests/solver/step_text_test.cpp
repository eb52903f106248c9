// The steps' own conversion of the term builders' plain notation against the markup conversion
// every other chunk of the log goes through.
#include "solver/step_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/fraction.hpp"
#include "present/markup.hpp"
#include "present/terms.hpp"

namespace zetra {
namespace {

TEST(ShownTerms, GiveTheMarkupConversionOfTheTermBuilders) {
  const fraction zero{0, 1};
  const fraction one{1, 1};
  const fraction values[] = {zero,
                             one,
                             {-1, 1},
                             {12, 1},
                             {-7, 1},
                             {3, 4},
                             {-22, 7},
                             {9999999, 9999998},
                             overflow_fraction()};
  std::vector<std::string> texts{"x^2", "x^2 = 0", "5"};
  for (const fraction& a : values) {
    texts.push_back(display_value1(a, 2, true, false, paren_none, false));
    for (const fraction& b : values) {
      for (const fraction& c : {zero, one, fraction{-5, 3}})
        texts.push_back(equation_text(a, b, c));
    }
  }
  // Decimal terms write the square as an entity: nothing to raise.
  for (const double a : {0.0, 1.0, -2.5}) texts.push_back(equation_text(a, -1.0, 5.2));
  for (const std::string& text : texts) {
    std::string shown = "= ";
    append_shown_terms(shown, text);
    EXPECT_EQ(shown, "= " + update_string_format(text)) << text;
  }
}

}  // namespace
}  // namespace zetra
