#include "present/plain_text.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "present/text_clean.hpp"

namespace zetra {

using namespace std::string_view_literals;

namespace {

constexpr std::string_view minus_sign = "\u2212";
constexpr std::size_t max_gap = 3;  // blanks a run of fixed blanks shrinks to

constexpr std::string_view error_colour = "#e51b16";
constexpr std::string_view result_colour = "#00688b";

// What a byte means to is_single_term: most bytes nothing; a few break a term (an operator, a
// blank or a relation); "(" and ")" nest; the first byte of "−" and "±" breaks a term when one
// of them starts there.
enum class term_byte : std::uint8_t { plain, breaks, open, close, maybe_sign };
constexpr std::array<term_byte, 256> term_bytes = [] {
  std::array<term_byte, 256> table{};
  for (const char c : std::string_view(" +*/:=<>|")) {
    table[static_cast<unsigned char>(c)] = term_byte::breaks;
  }
  table['('] = term_byte::open;
  table[')'] = term_byte::close;
  table[0xE2] = table[0xC2] = term_byte::maybe_sign;
  return table;
}();

// One term that needs no parentheses as a numerator (signed) or denominator (unsigned): no blank
// and no operator outside parentheses ("−2", "2√38", "√(2*3)", "(−50)").
bool is_single_term(std::string_view s, bool sign_allowed) {
  if (sign_allowed && s.starts_with(minus_sign)) s.remove_prefix(minus_sign.size());
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    switch (term_bytes[static_cast<unsigned char>(s[i])]) {
      case term_byte::plain:
        break;
      case term_byte::open:
        ++depth;
        break;
      case term_byte::close:
        --depth;
        break;
      case term_byte::breaks:
        if (depth == 0) return false;
        break;
      case term_byte::maybe_sign:
        if (depth == 0 &&
            (s.substr(i).starts_with(minus_sign) || s.substr(i).starts_with("\u00B1"))) {
          return false;
        }
        break;
    }
  }
  return depth == 0;
}

// A radicand that reads unambiguously after "√": letters, digits and ".".
bool is_plain_radicand(std::string_view s) {
  for (const char c : s) {
    if (!is_digit(c) && !is_ascii_letter(c) && c != '.') return false;
  }
  return true;
}

constexpr std::array<std::string_view, 10> subscript_digits{"\u2080", "\u2081", "\u2082", "\u2083",
                                                            "\u2084", "\u2085", "\u2086", "\u2087",
                                                            "\u2088", "\u2089"};

void append_subscript(std::string& out, std::string_view s) {
  for (const char c : s) {
    if (!is_digit(c) && c != ',') {
      out += "_("sv;
      out += s;
      out += ')';
      return;
    }
  }
  for (const char c : s) {
    if (c == ',') {
      out += ',';
    } else {
      out += subscript_digits[static_cast<std::size_t>(c - '0')];
    }
  }
}

// Trims the white space of out from `start` on, in place.
void trim_from(std::size_t start, std::string& out) {
  while (out.size() > start && is_space(out.back())) out.pop_back();
  std::size_t lead = start;
  while (lead < out.size() && is_space(out[lead])) ++lead;
  out.erase(start, lead - start);
}

// Renders ranges of pieces; the blanks after a sign are dropped across pieces.
class inline_printer {
 public:
  explicit inline_printer(std::span<const piece> pieces) : p_(pieces) {}

  void print(std::size_t begin, std::size_t end, std::string& out) {
    const std::size_t group_start = out.size();
    for (std::size_t i = begin; i < end; ++i) {
      const piece& q = p_[i];
      switch (q.kind) {
        case piece_kind::text:
          append_text(q.text, out);
          break;
        case piece_kind::number:
          out += q.text;
          skip_blanks_ = false;
          break;
        case piece_kind::character:
          append_utf8(q.partner, out);
          skip_blanks_ = false;
          break;
        case piece_kind::minus:
          if (q.sign) {
            // One blank at most before the sign, none after an opening parenthesis.
            std::size_t cut = out.size();
            while (cut > group_start && out[cut - 1] == ' ') --cut;
            if (cut < out.size() && cut > group_start && out[cut - 1] != '(') ++cut;
            out.resize(cut);
          }
          out += minus_sign;
          skip_blanks_ = q.sign;
          break;
        case piece_kind::plus_minus:
          out += "\u00B1"sv;
          skip_blanks_ = false;
          break;
        case piece_kind::gap:
          if (!skip_blanks_) out.append(q.count < max_gap ? q.count : max_gap, ' ');
          break;
        case piece_kind::imaginary:
          out += 'i';
          skip_blanks_ = false;
          break;
        case piece_kind::fraction_open:
          i = fraction(i, out);
          break;
        case piece_kind::whole_open: {
          const std::size_t close = i + q.partner;
          print(i + 1, close, out);
          // "1 1/2": a blank between the whole part and its fraction.
          if (close + 1 < end && p_[close + 1].kind == piece_kind::fraction_open) out += ' ';
          i = close;
          break;
        }
        case piece_kind::root_open: {
          out += "\u221A"sv;
          const std::size_t start = out.size();
          print(i + 1, i + q.partner, out);
          group_unless(is_plain_radicand(std::string_view(out).substr(start)), start, out);
          i += q.partner;
          break;
        }
        case piece_kind::sup_open: {
          const std::size_t start = out.size();
          print(i + 1, i + q.partner, out);
          if (std::string_view(out).substr(start) == "2") {
            out.resize(start);
            out += "\u00B2"sv;
          } else {
            out.insert(start, 1, '^');
          }
          i += q.partner;
          break;
        }
        case piece_kind::sub_open: {
          const std::size_t start = out.size();
          print(i + 1, i + q.partner, out);
          scratch_.assign(trim_space(std::string_view(out).substr(start)));
          out.resize(start);
          append_subscript(out, scratch_);
          i += q.partner;
          break;
        }
        default:
          // Messages read as their text; line ends and sections do not occur inside a line.
          break;
      }
    }
  }

 private:
  void append_text(std::string_view text, std::string& out) {
    if (skip_blanks_) {
      std::size_t blanks = 0;
      while (blanks < text.size() && text[blanks] == ' ') ++blanks;
      if (blanks == text.size()) return;  // still only blanks: keep skipping
      text.remove_prefix(blanks);
      skip_blanks_ = false;
    }
    out += text;
  }

  // Puts out from `start` on in parentheses unless `plain` or empty.
  static void group_unless(bool plain, std::size_t start, std::string& out) {
    if (plain || out.size() == start) return;
    out.insert(start, 1, '(');
    out += ')';
  }

  // The fraction's numerator and denominator are printed where they go and then put in
  // parentheses where needed.
  std::size_t fraction(std::size_t open, std::string& out) {
    const std::size_t over = open + p_[open].partner;
    const std::size_t close = over + p_[over].partner;
    const std::size_t n_start = out.size();
    print(open + 1, over, out);
    trim_from(n_start, out);
    const bool n_single = is_single_term(std::string_view(out).substr(n_start), true);
    const std::size_t slash = out.size();
    out += '/';
    print(over + 1, close, out);
    trim_from(slash + 1, out);
    if (out.size() == slash + 1) {
      out.resize(slash);  // a fraction the text broke off before its denominator
    } else {
      group_unless(is_single_term(std::string_view(out).substr(slash + 1), false), slash + 1, out);
      if (!n_single) {
        out.insert(slash, 1, ')');
        out.insert(n_start, 1, '(');
      }
    }
    skip_blanks_ = false;
    return close;
  }

  std::span<const piece> p_;
  bool skip_blanks_ = false;
  std::string scratch_;
};

std::string_view ansi_code(std::string_view line_colour, bool solution) {
  if (same_ignoring_case(line_colour, error_colour)) return solution ? "1;31" : "31";
  if (same_ignoring_case(line_colour, result_colour)) return solution ? "1;36" : "36";
  return solution ? "1;32" : "";
}

}  // namespace

void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out) {
  inline_printer(pieces).print(begin, end, out);
}

void append_plain_text(std::span<const piece> pieces, bool colour, std::string& out) {
  inline_printer printer(pieces);
  std::optional<page_section> headed;  // the part of the section after the steps whose heading
                                       // has been printed
  for_each_line(pieces, [&](const piece_line& line) {
    // The line is printed in place, after its indent and colour, and taken back when empty.
    const std::size_t line_start = out.size();
    const bool solution = line.section == page_section::roots;
    // A part of the section after the steps: its heading as the steps heading, its lines as steps.
    const bool part_line = is_extras_part(line.section) && headed == line.section;
    if (solution || line.section == page_section::steps || part_line) out += "  "sv;
    const std::string_view code = colour ? ansi_code(line.colour, solution) : "";
    if (!code.empty()) {
      out += "\x1b["sv;
      out += code;
      out += 'm';
    }
    const std::size_t text_start = out.size();
    printer.print(line.begin, line.end, out);
    trim_from(text_start, out);
    if (out.size() == text_start) {
      out.resize(line_start);
      return;
    }
    if (is_extras_part(line.section)) headed = line.section;
    if (!code.empty()) out += "\x1b[0m"sv;
    out += '\n';
  });
}

std::string first_plain_line(std::span<const piece> pieces) {
  std::string first_line;
  std::string text;
  for_each_line(pieces, [&](const piece_line& line) {
    if (!first_line.empty()) return;
    text.clear();
    append_plain_inline(pieces, line.begin, line.end, text);
    first_line = trim_space(text);
  });
  return first_line;
}

}  // namespace zetra
