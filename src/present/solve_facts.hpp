// What a solve found besides its texts: the normalised coefficients, the discriminant and how
// it ended, for outputs that give them as numbers.
#pragma once

#include <optional>

#include "arith/fraction.hpp"

namespace zetra {

/// How a solve ended, as a reader of its outputs tells the cases apart.
enum class solve_status {
  solved,           ///< roots were found
  rejected,         ///< message 1: unusable cells, or the normalisation left the exact range
  overflow,         ///< the discriminant left the exact range: the overflow report
  no_solutions,     ///< the linear equation 0 = c with c nonzero
  infinitely_many,  ///< the linear equation 0 = 0
};

struct solve_facts {
  /// a x^2 + b x + c = 0 after the denominators were cleared and the common factor divided out;
  /// unset when the solve stopped before.
  struct coefficients {
    fraction a, b, c;
  };
  std::optional<coefficients> normalised;
  /// b^2 - 4 a c, where the general case computed it (possibly the overflow value).
  std::optional<fraction> discriminant;
};

}  // namespace zetra
