// The roots a solution block shows, read from its pieces: the name, the exact value and the
// value as a number.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "present/solution_reader.hpp"

namespace zetra {

struct shown_root {
  std::vector<piece> name;   ///< "x", "x₁": the pieces before the "="
  std::vector<piece> value;  ///< the exact value: the pieces after the first "=" up to the next
                             ///< "=" (a mixed number), the gap or the approximation
  /// The value as the page shows it: the 7-decimal approximation in parentheses when there is
  /// one, else the exact value itself (an integer or a fraction, possibly with the imaginary
  /// unit). Empty when neither can be read as a number.
  std::optional<double> re;
  std::optional<double> im;
  /// The text of |re| and of |im| as number_chars writes it, where the page writes that part as
  /// one number just so (nearly every approximation); empty otherwise.
  std::string_view re_digits;
  std::string_view im_digits;
};

/// The pieces of the page's solution block, from the section piece that starts it up to the next
/// section, as read_solution reads and links them (a construct still open at the block's end
/// reaches past it), into `block` (cleared first); empty when the page has none. The page is
/// read only as far as the end of the block.
void read_solution_block(std::string_view page, std::vector<piece>& block);

/// The roots of the solution block (the page_section roots): every line there of the form
/// "NAME = VALUE ...". A message (no solutions, infinitely many) and the empty block of the
/// overflow report have none.
std::vector<shown_root> read_roots(std::span<const piece> pieces);

/// Storage for reading roots solve after solve without allocating each time.
struct root_storage {
  std::vector<shown_root> roots;  ///< the first ones hold the roots last read
};

/// The same, read into `storage`: the roots live there until the next read.
std::span<const shown_root> read_roots(std::span<const piece> pieces, root_storage& storage);

}  // namespace zetra
