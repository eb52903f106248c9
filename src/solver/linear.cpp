// The linear equation b x + c = 0, left when a is zero: b x = -c, then x = -c / b, or one of
// the two degenerate outcomes.
#include <cmath>
#include <string>
#include <utility>

#include "arith/fraction.hpp"
#include "present/terms.hpp"
#include "solver/quadratic.hpp"
#include "solver/step_text.hpp"

namespace zetra {

void line_exact(step_log& log, fraction b, const fraction& c) {
  const fraction n = subtraction(fraction{}, c, true);
  reduce(b);

  // These lines go to the log as they stand: no white-space clean-up, no markup conversion,
  // no line break after the last one.
  std::string text;
  if (!is_zero(b) && !is_zero(c)) {
    append_value1(text, b, 1, true, true, paren_none, false);
    append(text, {" = ", VAL(n), BR});
  }
  std::string solution;
  if (!is_zero(b) && !is_one(b)) {
    fraction x = division(n, b, false);
    reduce(x);
    std::string root = cat({"x = ", VAL(x)});
    if (std::fabs(x.numerator) > x.denomirator && x.denomirator != 1) {
      append(root, {" = ", MIXED(x)});
    }
    if (x.denomirator > 1) append(root, {"   (x = ", APPROX(x), ")"});
    solution = root;
    text += root;
  } else if (is_one(b)) {
    solution = cat({"x = ", VAL(n)});
  } else {
    solution = std::string(log.MSG(is_zero(c) ? msg::infinite_solutions : msg::no_solutions));
    text += solution;
  }
  // The terms' builders write the lines and the roots as the page keeps them; a message is
  // looked at.
  const bool written_clean = !is_zero(b);
  log.texts.append_as_it_stands(text, written_clean);
  log.texts.m_solution = std::move(solution);
  log.finish_solution(written_clean);
}

}  // namespace zetra
