// An equation given as text ("x^2 - 5x + 6 = 0") read into the cells it stands for, so that it
// is solved through the same entry rules as cells typed on the screen.
#pragma once

#include <string>
#include <string_view>

#include "solver/entry.hpp"

namespace zetra {

/// True when `argument` can only be part of an equation, never a cell: it holds a letter, "=",
/// "^", a blank or a byte outside ASCII (such as "²" or "−").
bool is_equation_argument(std::string_view argument);

/// Reads `text` as an equation in one variable (any letter) of degree at most 2: terms with
/// decimal, fraction ("1/4") or mixed-number ("2 1/3") coefficients, in any order and on both
/// sides of at most one "=" (none means "= 0"). Terms on the right are moved to the left and
/// like terms added. Fills `entry`: the form from the terms that remain (form 1 with both b and
/// c, form 2 without c, form 3 otherwise), fraction mode when any term is written as a fraction
/// or a mixed number and decimal mode otherwise, one cell per coefficient carrying its sign, and
/// "+" operators. Returns an empty text, or the error as "column N: what is wrong" where N
/// counts the characters of `text` from 1.
std::string read_equation(std::string_view text, entry_input& entry);

}  // namespace zetra
