#include "present/plain_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "present/characters.hpp"
#include "present/short_copy.hpp"
#include "present/solution_reading.hpp"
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

// Whether the minus sign or the plus-minus sign starts at `at`: both break a term.
bool sign_at(std::string_view s, std::size_t at) {
  const std::size_t left = s.size() - at;
  if (s[at] == '\xE2') return left >= 3 && s[at + 1] == '\x88' && s[at + 2] == '\x92';
  return left >= 2 && s[at] == '\xC2' && s[at + 1] == '\xB1';
}

// One term that needs no parentheses as a numerator (signed) or denominator (unsigned): no blank
// and no operator outside parentheses ("−2", "2√38", "√(2*3)", "(−50)").
bool is_single_term(std::string_view s, bool sign_allowed) {
  if (sign_allowed && s.starts_with(minus_sign)) s.remove_prefix(minus_sign.size());
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const term_byte kind = term_bytes[static_cast<unsigned char>(s[i])];
    if (kind == term_byte::plain) continue;  // most bytes: one test
    switch (kind) {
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
        if (depth == 0 && sign_at(s, i)) return false;
        break;
    }
  }
  return depth == 0;
}

// Digits, "." and ",": text that needs no trimming and is one term.
constexpr byte_set number_chars_set("0123456789.,");
bool is_plain_number(std::string_view s) {
  for (const char c : s) {
    if (!number_chars_set.holds(c)) return false;
  }
  return true;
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
  std::array<std::string_view, 32> colours_;  // written before they are read
  std::size_t open_ = 0;
  std::string_view line_colour_;
};

// Prints pieces as they come, in the order the reader emits them: a construct is printed where
// it goes and, once its close comes, put in parentheses or rewritten where needed. The blanks
// after a sign are dropped across pieces.
class plain_printer {
 public:
  static constexpr bool keeps_links = false;
  // A number is printed as it is written, as text is (a sign before it loses its blanks either
  // way): it may come inside a text piece.
  static constexpr bool numbers_as_text = true;

  explicit plain_printer(text_buffer& out) : out_(out), group_start_(out.size()) {}

  [[gnu::always_inline]] void put(const piece& q) {
    if (after_whole_) {
      after_whole_ = false;
      // "1 1/2": a blank between the whole part and its fraction.
      if (q.kind == piece_kind::fraction_open) out_ += ' ';
    }
    switch (q.kind) {
      case piece_kind::text:
        append_text(q.text);
        break;
      case piece_kind::number:
        out_ += q.text;
        skip_blanks_ = false;
        break;
      case piece_kind::character:
        character(q.partner);
        break;
      case piece_kind::minus:
        minus(q.sign);
        break;
      case piece_kind::plus_minus:
        out_ += "\u00B1"sv;
        skip_blanks_ = false;
        break;
      case piece_kind::gap:
        if (!skip_blanks_) out_.append(q.count < max_gap ? q.count : max_gap, ' ');
        break;
      case piece_kind::imaginary:
        out_ += 'i';
        skip_blanks_ = false;
        break;
      case piece_kind::fraction_open:
      case piece_kind::whole_open:
      case piece_kind::sup_open:
      case piece_kind::sub_open:
        open(q.kind);
        break;
      case piece_kind::root_open:
        out_ += "\u221A"sv;
        open(q.kind);
        break;
      case piece_kind::fraction_over:
        over();
        break;
      case piece_kind::fraction_close:
      case piece_kind::whole_close:
      case piece_kind::root_close:
      case piece_kind::sup_close:
      case piece_kind::sub_close:
        close(q.kind);
        break;
      case piece_kind::message_open:
        colours_.open(q.text);
        break;
      case piece_kind::message_close:
        colours_.close();
        break;
      case piece_kind::line_end:
      case piece_kind::section:
        break;  // the caller ends its lines
    }
  }

  /// A fraction of digits, its numerator perhaps ending in a root of digits, printed as its
  /// pieces would be: neither part needs parentheses ("13√981759/9500").
  bool put_number_fraction(std::string_view numerator, std::string_view radicand,
                           std::string_view denominator) {
    if (after_whole_) {
      after_whole_ = false;
      out_ += ' ';
    }
    constexpr std::string_view root_sign = "\u221A";
    char* to =
        out_.room(numerator.size() + root_sign.size() + radicand.size() + 1 + denominator.size());
    copy_short(to, numerator.data(), numerator.size());
    to += numerator.size();
    if (!radicand.empty()) {
      std::memcpy(to, root_sign.data(), root_sign.size());
      to += root_sign.size();
      copy_short(to, radicand.data(), radicand.size());
      to += radicand.size();
    }
    *to++ = '/';
    copy_short(to, denominator.data(), denominator.size());
    out_.end_at(to + denominator.size());
    skip_blanks_ = false;
    return true;
  }

  /// A superscript, subscript or root of digits (a subscript's perhaps parted by commas), printed
  /// as its pieces would be.
  bool put_number_construct(piece_kind open_kind, std::string_view digits) {
    after_whole_ = false;
    skip_blanks_ = false;
    if (open_kind == piece_kind::sub_open) {
      // Nearly always one digit ("x₁").
      if (digits.size() == 1) {
        out_ += subscript_digits[static_cast<std::size_t>(digits[0] - '0')];
      } else {
        append_subscript(out_, digits);
      }
    } else if (open_kind == piece_kind::root_open) {
      out_ += "\u221A"sv;
      out_ += digits;
    } else if (digits == "2") {
      out_ += "\u00B2"sv;
    } else {
      out_ += '^';
      out_ += digits;
    }
    return true;
  }

  /// The pieces handed over so far were a range that may break off inside a construct: what
  /// is open is closed.
  void close_all() {
    while (depth_ > 0) {
      const piece_kind open_kind = frames_[depth_ - 1].kind;
      if (open_kind == piece_kind::fraction_open && !frames_[depth_ - 1].over) over();
      close(close_of(open_kind));
    }
  }

  /// A line starts at the end of the text; `fresh` forgets the blanks a sign at the end of the
  /// last one would skip.
  void new_line(bool fresh) {
    colours_.new_line();
    if (fresh) skip_blanks_ = false;
    after_whole_ = false;
    group_start_ = out_.size();
  }
  const message_colours& colours() const { return colours_; }

 private:
  // An open construct: where its text starts, and for a fraction where its "/" is.
  struct frame {
    piece_kind kind;
    bool over;
    bool numerator_single;
    std::size_t start;
    std::size_t slash;
    std::size_t group_start;  // the enclosing group's, restored at the close
  };

  static constexpr piece_kind close_of(piece_kind open_kind) {
    switch (open_kind) {
      case piece_kind::fraction_open:
        return piece_kind::fraction_close;
      case piece_kind::whole_open:
        return piece_kind::whole_close;
      case piece_kind::root_open:
        return piece_kind::root_close;
      case piece_kind::sup_open:
        return piece_kind::sup_close;
      default:
        return piece_kind::sub_close;
    }
  }

  void open(piece_kind kind) {
    if (depth_ == frames_.size()) return;  // the reader nests no deeper
    frames_[depth_++] = {kind, false, false, out_.size(), 0, group_start_};
    group_start_ = out_.size();
  }

  // The numerator ends: it is trimmed, and the denominator follows the "/".
  void over() {
    if (depth_ == 0 || frames_[depth_ - 1].kind != piece_kind::fraction_open) return;
    frame& f = frames_[depth_ - 1];
    if (f.over) return;
    f.over = true;
    // Most numerators are a number ("35"): nothing to trim, one term.
    if (is_plain_number(out_.view(f.start))) {
      f.numerator_single = true;
    } else {
      trim_from(f.start, out_);
      f.numerator_single = is_single_term(out_.view(f.start), true);
    }
    f.slash = out_.size();
    out_ += '/';
    group_start_ = f.slash + 1;
  }

  void close(piece_kind kind) {
    if (depth_ == 0 || close_of(frames_[depth_ - 1].kind) != kind) return;
    const frame f = frames_[--depth_];
    group_start_ = f.group_start;
    switch (f.kind) {
      case piece_kind::fraction_open:
        if (f.over) end_fraction(f);
        skip_blanks_ = false;
        break;
      case piece_kind::whole_open:
        after_whole_ = true;
        break;
      case piece_kind::root_open:
        group_unless(is_plain_radicand(out_.view(f.start)), f.start);
        break;
      case piece_kind::sup_open:
        // The exponent 2 is "²", any other "^n".
        if (out_.view(f.start) == "2") {
          out_.cut(f.start);
          out_ += "\u00B2"sv;
        } else {
          out_.insert(f.start, '^');
        }
        break;
      default: {
        // Nearly always an index of a digit or two ("x₁", "x₁,₂"), which needs no trimming.
        const std::string_view index = out_.view(f.start);
        if (index.size() == 1 && is_digit(index[0])) {
          const char digit = index[0];
          out_.cut(f.start);
          out_ += subscript_digits[static_cast<std::size_t>(digit - '0')];
          break;
        }
        // Copied: the index is cut away before it is written again.
        std::array<char, 16> digits;
        if (index.size() <= digits.size() && is_plain_number(index)) {
          std::memcpy(digits.data(), index.data(), index.size());
          out_.cut(f.start);
          append_subscript(out_, std::string_view(digits.data(), index.size()));
          break;
        }
        scratch_.assign(trim_space(index));
        out_.cut(f.start);
        append_subscript(out_, scratch_);
        break;
      }
    }
  }

  // The denominator ends: numerator and denominator go in parentheses where they need them.
  void end_fraction(const frame& f) {
    const std::size_t slash = f.slash;
    if (out_.size() > slash + 1 && is_plain_number(out_.view(slash + 1))) {
      if (!f.numerator_single) {
        out_.insert(slash, ')');
        out_.insert(f.start, '(');
      }
      return;
    }
    trim_from(slash + 1, out_);
    if (out_.size() == slash + 1) {
      out_.cut(slash);  // a fraction the text broke off before its denominator
      return;
    }
    group_unless(is_single_term(out_.view(slash + 1), false), slash + 1);
    if (!f.numerator_single) {
      out_.insert(slash, ')');
      out_.insert(f.start, '(');
    }
  }

  void character(std::uint32_t code) {
    std::string c;
    append_utf8(code, c);
    out_ += c;
    skip_blanks_ = false;
  }

  void minus(bool sign) {
    if (sign) {
      // One blank at most before the sign, none after an opening parenthesis.
      std::size_t cut = out_.size();
      while (cut > group_start_ && out_[cut - 1] == ' ') --cut;
      if (cut < out_.size() && cut > group_start_ && out_[cut - 1] != '(') ++cut;
      out_.cut(cut);
    }
    out_ += minus_sign;
    skip_blanks_ = sign;
  }

  void append_text(std::string_view text) {
    if (skip_blanks_) {
      std::size_t blanks = 0;
      while (blanks < text.size() && text[blanks] == ' ') ++blanks;
      if (blanks == text.size()) return;  // still only blanks: keep skipping
      text.remove_prefix(blanks);
      skip_blanks_ = false;
    }
    out_ += text;
  }

  // Puts the text from `start` on in parentheses unless `plain` or empty.
  void group_unless(bool plain, std::size_t start) {
    if (plain || out_.size() == start) return;
    out_.insert(start, '(');
    out_ += ')';
  }

  text_buffer& out_;
  std::array<frame, 33> frames_;  // written before they are read: no time spent clearing them
  std::size_t depth_ = 0;
  std::size_t group_start_;  // where the innermost group (a line, a numerator, ...) starts
  bool skip_blanks_ = false;
  bool after_whole_ = false;  // the last piece closed a whole part
  std::string scratch_;
  message_colours colours_;
};

std::string_view ansi_code(std::string_view line_colour, bool solution) {
  if (same_ignoring_case(line_colour, error_colour)) return solution ? "1;31" : "31";
  if (same_ignoring_case(line_colour, result_colour)) return solution ? "1;36" : "36";
  return solution ? "1;32" : "";
}

// Prints lines into `text` one after the other, each trimmed, from the pieces as they come:
// begin(section) is called before a line is printed (it may put an indent in front),
// end(section, colour, start) after it, the line's text being text.view(start). A line ends at
// every line_end and section, as for_each_line has it. With `fresh_lines` a sign at the end of
// a line does not take the blanks from the start of the next.
template <class Begin, class End>
class line_printer {
 public:
  static constexpr bool keeps_links = false;
  static constexpr bool numbers_as_text = plain_printer::numbers_as_text;

  line_printer(text_buffer& text, bool fresh_lines, Begin begin, End end)
      : text_(text), printer_(text), fresh_lines_(fresh_lines), begin_(begin), end_(end) {
    start_line();
  }

  [[gnu::always_inline]] void put(const piece& q) {
    if (q.kind == piece_kind::line_end) {
      end_line();
      start_line();
    } else if (q.kind == piece_kind::section) {
      end_line();
      section_ = static_cast<page_section>(q.count);
      start_line();
    } else {
      printer_.put(q);
    }
  }

  // A construct of numbers is printed within the line.
  bool put_number_fraction(std::string_view numerator, std::string_view radicand,
                           std::string_view denominator) {
    return printer_.put_number_fraction(numerator, radicand, denominator);
  }
  bool put_number_construct(piece_kind open_kind, std::string_view digits) {
    return printer_.put_number_construct(open_kind, digits);
  }

  /// The last line ends.
  void finish() { end_line(); }

 private:
  void start_line() {
    begin_(section_);
    printer_.new_line(fresh_lines_);
    start_ = text_.size();
  }
  void end_line() {
    trim_from(start_, text_);
    end_(section_, printer_.colours().line_colour(), start_);
  }

  text_buffer& text_;
  plain_printer printer_;
  bool fresh_lines_;
  Begin begin_;
  End end_;
  std::optional<page_section> section_;  // the part of the page the line lies in
  std::size_t start_ = 0;
};

// The lines of pieces read before, or of a page read as they are printed.
template <class Begin, class End>
void print_lines(std::span<const piece> pieces, bool fresh_lines, text_buffer& text, Begin begin,
                 End end) {
  line_printer<Begin, End> printer(text, fresh_lines, begin, end);
  for (const piece& q : pieces) printer.put(q);
  printer.finish();
}
template <class Begin, class End>
void print_lines(std::string_view page, bool fresh_lines, text_buffer& text, Begin begin, End end) {
  line_printer<Begin, End> printer(text, fresh_lines, begin, end);
  read_solution_into(page, printer);
  printer.finish();
}

}  // namespace

void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         text_buffer& out) {
  plain_printer printer(out);
  for (std::size_t i = begin; i < end; ++i) printer.put(pieces[i]);
  printer.close_all();
}

void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out) {
  text_buffer text;
  append_plain_inline(pieces, begin, end, text);
  out += text.view();
}

namespace {

// The plain text of `source`, pieces or a page, as append_plain_text has it.
template <class Source>
void append_text_lines(Source source, bool colour, std::string& out) {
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
  print_lines(source, false, text, begin_line, end_line);
  out += text.view();
}

}  // namespace

void append_plain_text(std::span<const piece> pieces, bool colour, std::string& out) {
  append_text_lines(pieces, colour, out);
}

void append_page_plain_text(std::string_view page, bool colour, std::string& out) {
  append_text_lines(page, colour, out);
}

void append_page_plain_inline(std::string_view page, text_buffer& out) {
  plain_printer printer(out);
  read_solution_into(page, printer);
  printer.close_all();
}

void for_each_page_plain_line(std::string_view page,
                              const std::function<void(const plain_line&)>& line) {
  text_buffer text;
  print_lines(
      page, true, text, [](std::optional<page_section>) {},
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
