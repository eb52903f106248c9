// The equation forms: 1 "ax2 + bx + c = 0", 2 "ax2 + bx = 0", 3 "ax2 + c = 0". A form number
// comes from the settings file unchecked, and every other number behaves as form 3.
#pragma once

namespace zetra {

/// The form that `form` behaves as: 1 and 2 stay, every other number is 3.
constexpr int effective_form(int form) {
  return form == 1 || form == 2 ? form : 3;
}

}  // namespace zetra
