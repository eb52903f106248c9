#include "present/plain_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "present/text_buffer.hpp"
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

// A number piece that is_single_term takes whole: any but the exponent form with a "+"
// ("1.5e+22").
bool is_one_term_number(const piece& p) {
  return p.kind == piece_kind::number && p.text.find('+') == std::string_view::npos;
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

void append_subscript(text_buffer& out, std::string_view s) {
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
void trim_from(std::size_t start, text_buffer& out) {
  std::size_t end = out.size();
  while (end > start && is_space(out[end - 1])) --end;
  out.cut(end);
  std::size_t lead = start;
  while (lead < end && is_space(out[lead])) ++lead;
  if (lead > start) out.erase(start, lead - start);
}

// The colours of the open messages, innermost last, as the page's lines take them: a line has
// the colour of the message it starts in, else of the first message on it.
class message_colours {
 public:
  void open(std::string_view colour) {
    if (open_ < colours_.size()) colours_[open_] = colour;
    ++open_;
    if (line_colour_.empty()) line_colour_ = colour;
  }
  void close() {
    if (open_ > 0) --open_;
  }
  /// A line starts.
  void new_line() {
    line_colour_ = open_ == 0 ? std::string_view() : colours_[std::min(open_, colours_.size()) - 1];
  }
  std::string_view line_colour() const { return line_colour_; }

 private:
  std::array<std::string_view, 32> colours_{};
  std::size_t open_ = 0;
  std::string_view line_colour_;
};

// Renders ranges of pieces; the blanks after a sign are dropped across pieces.
class inline_printer {
 public:
  explicit inline_printer(std::span<const piece> pieces) : p_(pieces) {}

  /// Prints pieces[begin, end) and returns `end`; with `one_line`, stops at the first line_end
  /// or section before `end` and returns where it stopped. Without it line ends read as nothing.
  std::size_t print(std::size_t begin, std::size_t end, text_buffer& out, bool one_line = false) {
    const std::size_t group_start = out.size();
    std::size_t i = begin;
    for (; i < end; ++i) {
      const piece& q = p_[i];
      switch (q.kind) {
        case piece_kind::text:
          append_text(q.text, out);
          break;
        case piece_kind::number:
          out += q.text;
          skip_blanks_ = false;
          break;
        case piece_kind::character: {
          std::string c;
          append_utf8(q.partner, c);
          out += c;
          skip_blanks_ = false;
          break;
        }
        case piece_kind::minus:
          if (q.sign) {
            // One blank at most before the sign, none after an opening parenthesis.
            std::size_t cut = out.size();
            while (cut > group_start && out[cut - 1] == ' ') --cut;
            if (cut < out.size() && cut > group_start && out[cut - 1] != '(') ++cut;
            out.cut(cut);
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
          group_unless(is_plain_radicand(out.view(start)), start, out);
          i += q.partner;
          break;
        }
        case piece_kind::sup_open: {
          // Nearly always the square of x²: one number piece, "2".
          if (q.partner == 2 && p_[i + 1].kind == piece_kind::number && p_[i + 1].text == "2") {
            out += "\u00B2"sv;
            skip_blanks_ = false;
            i += q.partner;
            break;
          }
          const std::size_t start = out.size();
          print(i + 1, i + q.partner, out);
          if (out.view(start) == "2") {
            out.cut(start);
            out += "\u00B2"sv;
          } else {
            out.insert(start, '^');
          }
          i += q.partner;
          break;
        }
        case piece_kind::sub_open: {
          // Nearly always the index of x₁: one number piece, which has no blanks to trim.
          if (q.partner == 2 && p_[i + 1].kind == piece_kind::number) {
            append_subscript(out, p_[i + 1].text);
            skip_blanks_ = false;
            i += q.partner;
            break;
          }
          const std::size_t start = out.size();
          print(i + 1, i + q.partner, out);
          scratch_.assign(trim_space(out.view(start)));
          out.cut(start);
          append_subscript(out, scratch_);
          i += q.partner;
          break;
        }
        case piece_kind::message_open:
          colours_.open(q.text);
          break;
        case piece_kind::message_close:
          colours_.close();
          break;
        case piece_kind::line_end:
        case piece_kind::section:
          if (one_line) return i;
          break;
        default:
          break;
      }
    }
    return i;
  }

  /// A line starts; `fresh` forgets the blanks a sign at the end of the last one would skip.
  void new_line(bool fresh) {
    colours_.new_line();
    if (fresh) skip_blanks_ = false;
  }
  const message_colours& colours() const { return colours_; }

 private:
  void append_text(std::string_view text, text_buffer& out) {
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
  static void group_unless(bool plain, std::size_t start, text_buffer& out) {
    if (plain || out.size() == start) return;
    out.insert(start, '(');
    out += ')';
  }

  // The fraction's numerator and denominator are printed where they go and then put in
  // parentheses where needed.
  std::size_t fraction(std::size_t open, text_buffer& out) {
    const std::size_t over = open + p_[open].partner;
    const std::size_t close = over + p_[over].partner;
    // Most fractions are a number over a number ("35/78"): printed as they are, neither in
    // parentheses.
    if (over == open + 2 && close == over + 2 && is_one_term_number(p_[open + 1]) &&
        is_one_term_number(p_[over + 1])) {
      out += p_[open + 1].text;
      out += '/';
      out += p_[over + 1].text;
      skip_blanks_ = false;
      return close;
    }
    const std::size_t n_start = out.size();
    print(open + 1, over, out);
    trim_from(n_start, out);
    const bool n_single = is_single_term(out.view(n_start), true);
    const std::size_t slash = out.size();
    out += '/';
    print(over + 1, close, out);
    trim_from(slash + 1, out);
    if (out.size() == slash + 1) {
      out.cut(slash);  // a fraction the text broke off before its denominator
    } else {
      group_unless(is_single_term(out.view(slash + 1), false), slash + 1, out);
      if (!n_single) {
        out.insert(slash, ')');
        out.insert(n_start, '(');
      }
    }
    skip_blanks_ = false;
    return close;
  }

  std::span<const piece> p_;
  bool skip_blanks_ = false;
  std::string scratch_;
  message_colours colours_;
};

std::string_view ansi_code(std::string_view line_colour, bool solution) {
  if (same_ignoring_case(line_colour, error_colour)) return solution ? "1;31" : "31";
  if (same_ignoring_case(line_colour, result_colour)) return solution ? "1;36" : "36";
  return solution ? "1;32" : "";
}

// Prints the lines of `pieces` into `text` one after the other, each trimmed, in one walk:
// begin(section) is called before a line is printed (it may put an indent in front),
// end(section, colour, start) after it, the line's text being text.view(start). A line ends at
// every line_end and section, as for_each_line has it. With `fresh_lines` a sign at the end of
// a line does not take the blanks from the start of the next.
template <class Begin, class End>
void print_lines(std::span<const piece> pieces, bool fresh_lines, text_buffer& text, Begin begin,
                 End end) {
  inline_printer printer(pieces);
  std::optional<page_section> section;  // the part of the page the line lies in
  std::size_t i = 0;
  while (true) {
    printer.new_line(fresh_lines);
    begin(section);
    const std::size_t start = text.size();
    const std::size_t stop = printer.print(i, pieces.size(), text, true);
    trim_from(start, text);
    end(section, printer.colours().line_colour(), start);
    if (stop == pieces.size()) break;
    if (pieces[stop].kind == piece_kind::section) {
      section = static_cast<page_section>(pieces[stop].count);
    }
    i = stop + 1;
  }
}

}  // namespace

void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         text_buffer& out) {
  inline_printer(pieces).print(begin, end, out);
}

void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out) {
  text_buffer text;
  append_plain_inline(pieces, begin, end, text);
  out += text.view();
}

void append_plain_text(std::span<const piece> pieces, bool colour, std::string& out) {
  text_buffer text;
  std::optional<page_section> headed;  // the part of the section after the steps whose heading
                                       // has been printed
  std::size_t line_start = 0;
  bool solution = false;
  const auto begin_line = [&](std::optional<page_section> section) {
    // The line is printed in place, after its indent, and taken back when empty.
    line_start = text.size();
    solution = section == page_section::roots;
    // A part of the section after the steps: its heading as the steps heading, its lines as steps.
    const bool part_line = is_extras_part(section) && headed == section;
    if (solution || section == page_section::steps || part_line) text += "  "sv;
  };
  const auto end_line = [&](std::optional<page_section> section, std::string_view line_colour,
                            std::size_t text_start) {
    if (text.size() == text_start) {
      text.cut(line_start);
      return;
    }
    if (is_extras_part(section)) headed = section;
    const std::string_view code = colour ? ansi_code(line_colour, solution) : "";
    if (!code.empty()) {
      text.insert(text_start, "\x1b["sv);
      text.insert(text_start + 2, code);
      text.insert(text_start + 2 + code.size(), 'm');
      text += "\x1b[0m"sv;
    }
    text += '\n';
  };
  print_lines(pieces, false, text, begin_line, end_line);
  out += text.view();
}

void for_each_plain_line(std::span<const piece> pieces,
                         const std::function<void(const plain_line&)>& line) {
  text_buffer text;
  print_lines(
      pieces, true, text, [](std::optional<page_section>) {},
      [&](std::optional<page_section> section, std::string_view colour, std::size_t start) {
        line(plain_line{section, colour, text.view(start)});
        text.cut(start);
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
