#include "present/solution_roots.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "present/characters.hpp"
#include "present/solution_reading.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

// Keeps the pieces of the solution block as they come and ends the reading at the block's end:
// the block lies near the start of the page, after the entered equation alone. Its pieces nest,
// so a stack of its open pieces links them, and the reader counts no piece of the page.
class solution_block_reader {
 public:
  static constexpr bool keeps_links = false;

  explicit solution_block_reader(std::vector<piece>& block) : block_(block) { block_.clear(); }

  void put(const piece& q) {
    if (done_) return;  // the rest of the step that ended the block
    if (q.kind == piece_kind::section) {
      if (in_block_) {
        finish();
        return;
      }
      in_block_ = q.count == static_cast<std::uint16_t>(page_section::roots);
    }
    if (in_block_) keep(q);
  }

  bool finished() const { return done_; }

  /// The block ends: what is still open in it closes past its end.
  void finish() {
    in_block_ = false;
    done_ = true;
    for (; depth_ > 0; --depth_) {
      if (depth_ > open_.size()) continue;
      const std::uint32_t open = open_[depth_ - 1];
      block_[open].partner = static_cast<std::uint32_t>(block_.size()) - open;
    }
  }

 private:
  void keep(const piece& q) {
    const auto at = static_cast<std::uint32_t>(block_.size());
    block_.push_back(q);
    if (opens_construct(q.kind)) {
      if (depth_ < open_.size()) open_[depth_] = at;
      ++depth_;
    } else if (q.kind == piece_kind::fraction_over) {
      // The fraction links to its over, the over to the close.
      if (depth_ > 0 && depth_ <= open_.size()) {
        block_[open_[depth_ - 1]].partner = at - open_[depth_ - 1];
        open_[depth_ - 1] = at;
      }
    } else if (closes_construct(q.kind) && depth_ > 0) {
      // A close of a message opened before the block has nothing open in it.
      --depth_;
      if (depth_ < open_.size()) block_[open_[depth_]].partner = at - open_[depth_];
    }
  }

  std::vector<piece>& block_;
  std::array<std::uint32_t, 64> open_;  // the block's open pieces, innermost last
  std::size_t depth_ = 0;
  bool in_block_ = false;
  bool done_ = false;
};

struct complex_number {
  double re = 0;
  double im = 0;
  // The text of the number that each part is, where it is one number alone, its sign apart.
  std::string_view re_digits;
  std::string_view im_digits;
};

bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), is_digit);
}

// Whether number_chars writes the value of `digits` (digits with perhaps a decimal part) just so.
// A decimal of at most 15 significant digits is the only one that short to read as its double,
// so it is the shortest text of it; without a leading zero (but that of "0.") and without a
// trailing zero after the point it is written as number_chars writes it, from 10^-6 on, where
// the exponent form ends. Zero is left out: its text drops the sign.
bool is_number_text(std::string_view digits) {
  const std::size_t point = digits.find('.');
  const bool has_point = point != std::string_view::npos;
  const std::string_view whole = digits.substr(0, point);
  const std::string_view decimals = has_point ? digits.substr(point + 1) : std::string_view();
  if (whole.empty() || !all_digits(whole) || !all_digits(decimals)) return false;
  if (has_point && (decimals.empty() || decimals.back() == '0')) return false;
  if (whole == "0") {
    const std::size_t zeros = decimals.find_first_not_of('0');
    return zeros != std::string_view::npos && zeros <= 5 && decimals.size() - zeros <= 15;
  }
  return whole[0] != '0' && whole.size() + decimals.size() <= 15;
}

std::optional<double> number_of(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The index after the piece at i, with a construct taken whole.
std::size_t after(std::span<const piece> p, std::size_t i) {
  switch (p[i].kind) {
    case piece_kind::fraction_open: {
      const std::size_t over = i + p[i].partner;
      return over + p[over].partner + 1;
    }
    case piece_kind::whole_open:
    case piece_kind::root_open:
    case piece_kind::sub_open:
    case piece_kind::sup_open:
    case piece_kind::message_open:
      return i + p[i].partner + 1;
    default:
      return i + 1;
  }
}

// A text piece read only in part: from `from` on in piece `first`, up to `to` in piece `last`.
struct text_cuts {
  std::size_t first = std::string_view::npos;
  std::size_t from = 0;
  std::size_t last = std::string_view::npos;
  std::size_t to = 0;
};

// The value of pieces[begin, end) as a sum of terms, each a signed product of numbers,
// fractions and mixed numbers, possibly with the imaginary unit, with the texts cut at `cuts`.
// Roots and letters make it unreadable.
std::optional<complex_number> evaluate(std::span<const piece> p, std::size_t begin, std::size_t end,
                                       const text_cuts& cuts = {}) {
  complex_number sum;
  double sign = 1;
  double term = 1;
  bool has_term = false;
  bool imaginary = false;
  bool any = false;
  std::string_view term_digits;  // the term's number while it is one number alone
  int re_terms = 0;
  int im_terms = 0;
  const auto finish_term = [&] {
    if (!has_term && !imaginary) return;
    (imaginary ? sum.im : sum.re) += sign * term;
    // A part of one term that is one number is that number, its sign apart: 0 + ±v is ±v.
    int& terms = imaginary ? im_terms : re_terms;
    (imaginary ? sum.im_digits : sum.re_digits) = ++terms == 1 ? term_digits : std::string_view();
    term = 1;
    has_term = false;
    imaginary = false;
    sign = 1;
    any = true;
    term_digits = {};
  };
  const auto times = [&](double v, std::string_view digits = {}) {
    term_digits = has_term ? std::string_view() : digits;
    term *= v;
    has_term = true;
  };

  std::size_t i = begin;
  while (i < end) {
    const piece& q = p[i];
    std::size_t next_i = after(p, i);
    switch (q.kind) {
      case piece_kind::number: {
        const auto v = number_of(q.text);
        if (!v) return std::nullopt;
        times(*v, q.text);
        break;
      }
      case piece_kind::minus:
        if (!q.sign) finish_term();
        sign = -sign;
        break;
      case piece_kind::imaginary:
        imaginary = true;
        break;
      case piece_kind::gap:
        break;
      case piece_kind::text: {
        std::string_view text = q.text;
        if (i == cuts.last) text = text.substr(0, cuts.to);
        if (i == cuts.first) text = text.substr(std::min(cuts.from, text.size()));
        for (const char c : text) {
          if (c == '+') {
            finish_term();
          } else if (c == 'i') {
            imaginary = true;
          } else if (c != ' ' && c != '*') {
            return std::nullopt;
          }
        }
        break;
      }
      case piece_kind::fraction_open: {
        const std::size_t over = i + q.partner;
        const auto n = evaluate(p, i + 1, over);
        const auto d = evaluate(p, over + 1, next_i - 1);
        if (!n || !d || n->im != 0 || d->im != 0) return std::nullopt;
        times(n->re / d->re);
        break;
      }
      case piece_kind::whole_open: {
        // A whole part and the fraction after it are one mixed number.
        const auto w = evaluate(p, i + 1, next_i - 1);
        if (!w || w->im != 0) return std::nullopt;
        double value = w->re;
        if (next_i < end && p[next_i].kind == piece_kind::fraction_open) {
          const std::size_t fraction_end = after(p, next_i);
          const auto f = evaluate(p, next_i, fraction_end);
          if (!f || f->im != 0) return std::nullopt;
          value += f->re;
          next_i = fraction_end;
        }
        times(value);
        break;
      }
      default:
        return std::nullopt;
    }
    i = next_i;
  }
  finish_term();
  if (!any) return std::nullopt;
  return sum;
}

// A position in a line: a piece and a byte offset into its text.
struct position {
  std::size_t piece;
  std::size_t offset;
};

// The first byte of `text` at or after `start` that is `a` or `b`, or npos: the texts are a few
// bytes long, and one or two bytes are looked for.
std::size_t find_either(std::string_view text, std::size_t start, char a, char b) {
  for (std::size_t k = start; k < text.size(); ++k) {
    if (text[k] == a || text[k] == b) return k;
  }
  return std::string_view::npos;
}

// The first top-level text character of `chars` (one or two) at or after `from`, before `end`;
// with `or_gap`, a gap before it too.
std::optional<position> find_char(std::span<const piece> p, position from, std::size_t end,
                                  std::string_view chars, bool or_gap = false) {
  const char a = chars[0];
  const char b = chars.size() > 1 ? chars[1] : a;
  for (std::size_t i = from.piece; i < end; i = after(p, i)) {
    if (or_gap && p[i].kind == piece_kind::gap) return position{i, 0};
    if (p[i].kind != piece_kind::text) continue;
    const std::size_t start = i == from.piece ? from.offset : 0;
    const std::size_t at = find_either(p[i].text, start, a, b);
    if (at != std::string_view::npos) return position{i, at};
  }
  return std::nullopt;
}

// The pieces from `from` up to `to` into `out` (cleared first), the text pieces at either end cut
// there: copied in one go, then the ends cut and any text left empty taken out.
void copy_between(std::span<const piece> p, position from, position to, std::vector<piece>& out) {
  out.clear();
  // A piece at `to` is part of it only as a text cut there.
  std::size_t stop = std::min(to.piece + 1, p.size());
  if (to.piece < p.size() && p[to.piece].kind != piece_kind::text) stop = to.piece;
  if (from.piece >= stop) return;
  out.assign(p.begin() + static_cast<std::ptrdiff_t>(from.piece),
             p.begin() + static_cast<std::ptrdiff_t>(stop));
  const auto cut = [](piece& q, std::size_t start, std::size_t end) {
    q.text = end > start ? q.text.substr(start, end - start) : std::string_view();
  };
  if (from.piece == to.piece) {
    cut(out.front(), from.offset, to.offset);
  } else {
    if (to.piece == stop - 1) cut(out.back(), 0, to.offset);
    if (out.front().kind == piece_kind::text) {
      cut(out.front(), from.offset, out.front().text.size());
    }
  }
  std::erase_if(out, [](const piece& q) { return q.kind == piece_kind::text && q.text.empty(); });
  // Blanks at either end are no part of the value.
  while (!out.empty() && out.front().kind == piece_kind::text) {
    out.front().text = trim_space(out.front().text);
    if (!out.front().text.empty()) break;
    out.erase(out.begin());
  }
  while (!out.empty() && out.back().kind == piece_kind::text) {
    out.back().text = trim_space(out.back().text);
    if (!out.back().text.empty()) break;
    out.pop_back();
  }
}

// The value of the pieces from `from` up to `to`, as copy_between would copy them, read where
// they are. Both lie outside every construct, so each construct between them is whole.
std::optional<complex_number> evaluate_between(std::span<const piece> p, position from,
                                               position to) {
  std::size_t stop = std::min(to.piece + 1, p.size());
  if (to.piece < p.size() && p[to.piece].kind != piece_kind::text) stop = to.piece;
  return evaluate(p, from.piece, stop, {from.piece, from.offset, to.piece, to.offset});
}

position next(position at) {
  return {at.piece, at.offset + 1};
}

// Reads the root on the line [begin, end) into `root`, whose vectors keep their storage, and
// returns whether the line shows one.
bool read_root(std::span<const piece> p, std::size_t begin, std::size_t end, shown_root& root) {
  const auto equals = find_char(p, {begin, 0}, end, "=");
  if (!equals) return false;
  copy_between(p, {begin, 0}, *equals, root.name);
  const position value_start = next(*equals);
  const position value_end = find_char(p, value_start, end, "=(", true).value_or(position{end, 0});
  copy_between(p, value_start, value_end, root.value);
  if (root.name.empty() || root.value.empty()) return false;
  root.re.reset();
  root.im.reset();
  root.re_digits = {};
  root.im_digits = {};

  std::optional<complex_number> number;
  // The approximation: "(NAME = VALUE)" after the exact value.
  if (const auto open = find_char(p, value_end, end, "(")) {
    if (const auto approx_equals = find_char(p, next(*open), end, "=")) {
      const auto close = find_char(p, next(*approx_equals), end, ")");
      number = evaluate_between(p, next(*approx_equals), close.value_or(position{end, 0}));
    }
  }
  if (!number) number = evaluate(root.value, 0, root.value.size());
  if (number) {
    root.re = number->re;
    root.im = number->im;
    if (is_number_text(number->re_digits)) root.re_digits = number->re_digits;
    if (is_number_text(number->im_digits)) root.im_digits = number->im_digits;
  }
  return true;
}

}  // namespace

void read_solution_block(std::string_view page, std::vector<piece>& block) {
  solution_block_reader keeper(block);
  read_solution_into(page, keeper);
  keeper.finish();
}

std::vector<shown_root> read_roots(std::span<const piece> pieces) {
  root_storage storage;
  const std::size_t count = read_roots(pieces, storage).size();
  storage.roots.resize(count);
  return std::move(storage.roots);
}

std::span<const shown_root> read_roots(std::span<const piece> pieces, root_storage& storage) {
  std::vector<shown_root>& roots = storage.roots;
  std::size_t count = 0;
  // Only the solution block is read: it starts at its section piece and ends at the next one.
  std::size_t begin = 0;
  while (begin < pieces.size() &&
         !(pieces[begin].kind == piece_kind::section &&
           pieces[begin].count == static_cast<std::uint16_t>(page_section::roots))) {
    ++begin;
  }
  if (begin == pieces.size()) return {};
  // Its lines end at its line ends, wherever they stand, and its last at the block's end; no
  // other piece ends one. Each piece is looked at once, for both.
  std::size_t line_begin = begin + 1;
  for (std::size_t i = line_begin;; ++i) {
    const bool block_end = i == pieces.size() || pieces[i].kind == piece_kind::section;
    if (!block_end && pieces[i].kind != piece_kind::line_end) continue;
    if (count == roots.size()) roots.emplace_back();
    if (read_root(pieces, line_begin, i, roots[count])) ++count;
    if (block_end) break;
    line_begin = i + 1;
  }
  return std::span<const shown_root>(roots).first(count);
}

}  // namespace zetra
