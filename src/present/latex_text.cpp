#include "present/latex_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "present/characters.hpp"
#include "present/short_copy.hpp"
#include "present/solution_reading.hpp"
#include "present/text_buffer.hpp"

namespace zetra {

using namespace std::string_view_literals;

namespace {

constexpr bool is_non_ascii(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

constexpr byte_set escaped_chars("#$%&_{}");

// The characters that text mode does not take as they are, and the commands of those that are
// no escape.
constexpr byte_set text_mode_specials("#$%&_{}\\~^");
constexpr std::string_view backslash_command = "\\textbackslash{}";
constexpr std::string_view tilde_command = "\\textasciitilde{}";
constexpr std::string_view circumflex_command = "\\textasciicircum{}";
constexpr std::size_t longest_text_mode_char =
    std::max({backslash_command.size(), tilde_command.size(), circumflex_command.size()});

// Text in text mode, escaped. Messages and words are mostly plain letters: each byte is tested
// against one set and copied, into room asked for once.
void append_text_mode(std::string_view text, text_buffer& out) {
  char* w = out.room(longest_text_mode_char * text.size());
  for (const char c : text) {
    if (!text_mode_specials.holds(c)) {
      *w++ = c;
      continue;
    }
    std::string_view command;
    switch (c) {
      case '\\':
        command = backslash_command;
        break;
      case '~':
        command = tilde_command;
        break;
      case '^':
        command = circumflex_command;
        break;
      default:
        // A backslash before the characters that mean the same escaped in text and math mode.
        *w++ = '\\';
        *w++ = c;
        continue;
    }
    std::memcpy(w, command.data(), command.size());
    w += command.size();
  }
  out.end_at(w);
}

// What a byte of the steps' text is in math mode, looked up once per byte.
enum class math_byte : std::uint8_t {
  fixed,    // written as its fixed text: itself, escaped, or a symbol's command
  word,     // a letter, or a byte of another script
  blank,    // a blank, where math mode would not space by itself
  greater,  // ">", after "=" the implication arrow
};
struct math_symbol {
  math_byte kind = math_byte::fixed;
  std::uint8_t size = 0;
  bool spaced_alone = false;    // between blanks, written as itself with both blanks
  std::array<char, 12> text{};  // copied whole: the room asked for covers the bytes past `size`
};
constexpr std::size_t longest_math_symbol = 12;

// After these math mode needs no blank: one would only double a blank or part a sign from its
// number.
constexpr byte_set no_blank_after(" -{");

constexpr std::array<math_symbol, 256> math_symbols = [] {
  std::array<math_symbol, 256> table{};
  const auto fixed = [&table](char c, std::string_view text) {
    math_symbol& m = table[static_cast<unsigned char>(c)];
    m.size = static_cast<std::uint8_t>(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) m.text[k] = text[k];
  };
  for (std::size_t b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (is_ascii_letter(c) || is_non_ascii(c)) {
      table[b].kind = math_byte::word;
    } else if (escaped_chars.holds(c)) {
      const char escaped[] = {'\\', c};
      fixed(c, {escaped, 2});
    } else {
      // Digits, brackets, "+", "=", "," and the like stand for themselves, and so does every
      // character without a meaning of its own.
      fixed(c, {&c, 1});
    }
  }
  table[' '].kind = math_byte::blank;
  table['>'].kind = math_byte::greater;
  fixed('*', "\\cdot ");
  fixed('|', "\\mid ");
  fixed('~', "\\sim ");
  fixed('\\', "\\backslash ");
  fixed('^', "\\wedge ");
  fixed('\'', "\\text{'}");
  fixed('"', "\\text{\"}");
  fixed('`', "\\text{`}");
  for (std::size_t b = 0; b < 256; ++b) {
    math_symbol& m = table[b];
    m.spaced_alone = m.kind == math_byte::fixed && m.size == 1 &&
                     m.text[0] == static_cast<char>(b) && !no_blank_after.holds(m.text[0]);
  }
  return table;
}();

// Text of the solver's steps in math mode: single letters stay variables, words and other
// scripts go into \text, operators become their symbols. Each byte is written through its entry
// in math_symbols straight into room asked for once: no byte takes more than 16 bytes.
void append_math_text(std::string_view t, text_buffer& out, std::size_t line_start) {
  char* w = out.room(16 * t.size() + longest_math_symbol);
  // Taken after the room is asked for, which may move the text.
  const char* const start = out.data() + line_start;
  const char* p = t.data();
  const char* const end = p + t.size();
  const auto symbol = [](char c) -> const math_symbol& {
    return math_symbols[static_cast<unsigned char>(c)];
  };
  while (p < end) {
    const math_symbol& m = symbol(*p);
    switch (m.kind) {
      case math_byte::fixed:
        std::memcpy(w, m.text.data(), m.text.size());
        w += m.size;
        ++p;
        break;
      case math_byte::word: {
        const char* q = p + 1;
        if (q == end || symbol(*q).kind != math_byte::word) {
          *w++ = *p++;  // a single letter is a variable
          break;
        }
        while (q < end && symbol(*q).kind == math_byte::word) ++q;
        // A word's letters and other scripts need no escape in text mode.
        std::memcpy(w, "\\text{", 6);
        w += 6;
        std::memcpy(w, p, static_cast<std::size_t>(q - p));
        w += q - p;
        *w++ = '}';
        p = q;
        break;
      }
      case math_byte::blank:
        // Math mode spaces by itself: one blank keeps the source readable, none starts a line.
        if (w != start && !no_blank_after.holds(w[-1])) *w++ = ' ';
        ++p;
        break;
      case math_byte::greater:
        // "=>" (the page writes "=&#62;") is the implication arrow.
        if (w != start && w[-1] == '=') {
          --w;
          if (w != start && w[-1] != ' ') *w++ = ' ';
          std::memcpy(w, "\\Rightarrow ", 12);
          w += 12;
        } else {
          *w++ = '>';
        }
        ++p;
        break;
    }
  }
  out.end_at(w);
}

// "4e-7" (a number the reader found in exponent form) as 4\cdot 10^{-7}; every other number as
// it is.
[[gnu::always_inline]] inline void append_number(std::string_view n, bool exponent_form,
                                                 text_buffer& out) {
  const std::size_t e = exponent_form ? n.find('e') : std::string_view::npos;
  if (e == std::string_view::npos) {
    out += n;
    return;
  }
  std::string_view exponent = n.substr(e + 1);
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  out += n.substr(0, e);
  out += "\\cdot 10^{"sv;
  out += exponent;
  out += '}';
}

// Prints pieces as they come, in the order the reader emits them: each construct's parts are
// braced groups, with scripts and text mode of their own.
class latex_printer {
 public:
  explicit latex_printer(text_buffer& out)
      : out_(out), group_start_(out.size()), line_start_(out.size()) {}

  [[gnu::always_inline]] void put(const piece& q) {
    // Text mode is open only inside a message: outside one, one test passes every piece.
    if (messages_ > 0) {
      if (in_text_mode(q.kind)) {
        message_piece(q);
        return;
      }
      leave_text();
    }
    const bool after_script = last_was_script_;
    last_was_script_ = false;
    switch (q.kind) {
      case piece_kind::text:
        if (q.text.size() == 1) {
          append_math_byte(q.text[0]);
        } else if (q.text.size() == 3 && is_spaced_operator(q.text)) {
          append_spaced_operator(q.text[1]);
        } else {
          append_math_text(q.text, out_, line_start_);
        }
        break;
      case piece_kind::number:
        append_number(q.text, q.count != 0, out_);
        break;
      case piece_kind::character: {
        std::string c;
        append_utf8(q.partner, c);
        out_ += "\\text{"sv;
        append_text_mode(c, out_);
        out_ += '}';
        break;
      }
      case piece_kind::minus:
        // Blanks for the reader of the source only.
        if (q.sign) {
          write("-");
        } else {
          write("- ");
        }
        break;
      case piece_kind::plus_minus:
        write("\\pm ");
        break;
      case piece_kind::gap:
        out_ += q.count >= 5 ? "\\qquad "sv : q.count >= 2 ? "\\quad "sv : "\\ "sv;
        break;
      case piece_kind::imaginary:
        out_ += 'i';
        break;
      case piece_kind::fraction_open:
        write("\\frac{");
        open_group(q.kind);
        break;
      case piece_kind::fraction_over:
        if (!in_group(piece_kind::fraction_open)) break;
        close_group();
        write("}{");
        open_group(piece_kind::fraction_over);
        break;
      case piece_kind::whole_open:
        open_group(q.kind);
        break;
      case piece_kind::root_open:
        write("\\sqrt{");
        open_group(q.kind);
        break;
      case piece_kind::sup_open:
      case piece_kind::sub_open:
        // A script needs a base of its own: two in a row would be a double script.
        if (after_script || out_.size() == group_start_) write("{}");
        if (q.kind == piece_kind::sup_open) {
          write("^{");
        } else {
          write("_{");
        }
        open_group(q.kind);
        break;
      case piece_kind::fraction_close:
        if (!in_group(piece_kind::fraction_over)) break;
        close_group();
        out_ += '}';
        break;
      case piece_kind::whole_close:
        if (in_group(piece_kind::whole_open)) close_group();
        break;
      case piece_kind::root_close:
        if (!in_group(piece_kind::root_open)) break;
        close_group();
        out_ += '}';
        break;
      case piece_kind::sup_close:
      case piece_kind::sub_close:
        if (!in_group(q.kind == piece_kind::sup_close ? piece_kind::sup_open
                                                      : piece_kind::sub_open)) {
          break;
        }
        close_group();
        out_ += '}';
        last_was_script_ = true;
        break;
      case piece_kind::message_open:
        ++messages_;
        break;
      case piece_kind::message_close:
        if (messages_ > 0) --messages_;
        break;
      case piece_kind::line_end:
      case piece_kind::section:
        break;  // the caller ends its lines
    }
  }

  /// A fraction of digits, its numerator perhaps ending in a root of digits, written as its
  /// pieces would be: \frac{13\sqrt{5}}{2}. Inside a message its numbers would be text: there
  /// the pieces come one by one.
  bool put_number_fraction(std::string_view numerator, std::string_view radicand,
                           std::string_view denominator) {
    if (messages_ > 0) return false;
    last_was_script_ = false;
    char* w = out_.room(numerator.size() + radicand.size() + denominator.size() + 16);
    std::memcpy(w, "\\frac{", 6);
    w += 6;
    copy_short(w, numerator.data(), numerator.size());
    w += numerator.size();
    if (!radicand.empty()) {
      std::memcpy(w, "\\sqrt{", 6);
      w += 6;
      copy_short(w, radicand.data(), radicand.size());
      w += radicand.size();
      *w++ = '}';
    }
    std::memcpy(w, "}{", 2);
    w += 2;
    copy_short(w, denominator.data(), denominator.size());
    w += denominator.size();
    *w++ = '}';
    out_.end_at(w);
    return true;
  }

  /// A superscript, subscript or root of digits (a subscript's perhaps parted by commas), written
  /// as its pieces would be.
  bool put_number_construct(piece_kind open_kind, std::string_view digits) {
    if (messages_ > 0) return false;
    char* w = out_.room(digits.size() + 8);
    if (open_kind == piece_kind::root_open) {
      std::memcpy(w, "\\sqrt{", 6);
      w += 6;
      last_was_script_ = false;
    } else {
      // A script needs a base of its own, as at its open piece.
      if (last_was_script_ || out_.size() == group_start_) {
        std::memcpy(w, "{}", 2);
        w += 2;
      }
      *w++ = open_kind == piece_kind::sup_open ? '^' : '_';
      *w++ = '{';
      last_was_script_ = true;
    }
    copy_short(w, digits.data(), digits.size());
    w += digits.size();
    *w++ = '}';
    out_.end_at(w);
    return true;
  }

  /// The pieces handed over end: what is open is closed, and text mode left.
  void finish() {
    leave_text();
    while (depth_ > 0) {
      const piece_kind open_kind = groups_[depth_ - 1].kind;
      close_group();
      if (open_kind == piece_kind::fraction_open) out_ += "}{"sv;
      if (open_kind != piece_kind::whole_open) out_ += '}';
    }
  }

  /// A line starts at the end of the text, printed as if alone.
  void new_line() {
    finish();
    messages_ = 0;
    last_was_script_ = false;
    group_start_ = line_start_ = out_.size();
  }

 private:
  static bool in_text_mode(piece_kind kind) {
    return kind == piece_kind::text || kind == piece_kind::number ||
           kind == piece_kind::character || kind == piece_kind::minus || kind == piece_kind::gap ||
           kind == piece_kind::message_close || kind == piece_kind::message_open;
  }

  // A text of one byte, half of the texts (a blank, "x", ")"): its entry in math_symbols is
  // written as append_math_text would, without the room for a whole text.
  [[gnu::always_inline]] void append_math_byte(char c) {
    const math_symbol& m = math_symbols[static_cast<unsigned char>(c)];
    switch (m.kind) {
      case math_byte::fixed:
        std::memcpy(out_.room(m.text.size()), m.text.data(), m.text.size());
        out_.end_at(out_.data() + out_.size() + m.size);
        break;
      case math_byte::word:
        out_ += c;  // a single letter is a variable
        break;
      case math_byte::blank:
        if (out_.size() != line_start_ && !no_blank_after.holds(out_.back())) out_ += ' ';
        break;
      case math_byte::greater:
        append_math_text({&c, 1}, out_, line_start_);
        break;
    }
  }

  // " = ", " + ": a quarter of the texts, a byte that is its own symbol between blanks.
  static bool is_spaced_operator(std::string_view t) {
    return t[0] == ' ' && t[2] == ' ' &&
           math_symbols[static_cast<unsigned char>(t[1])].spaced_alone;
  }
  // Written as append_math_text would: the first blank as there, the second after the operator.
  [[gnu::always_inline]] void append_spaced_operator(char c) {
    char* w = out_.room(3);
    if (out_.size() != line_start_ && !no_blank_after.holds(w[-1])) *w++ = ' ';
    w[0] = c;
    w[1] = ' ';
    out_.end_at(w + 2);
  }

  // A literal written in one copy of its known size, without the call a string_view's append
  // may become.
  template <std::size_t size>
  [[gnu::always_inline]] void write(const char (&text)[size]) {
    char* w = out_.room(size - 1);
    std::memcpy(w, text, size - 1);
    out_.end_at(w + size - 1);
  }

  // A piece of a message: messages are text, set in \text{...}.
  void message_piece(const piece& q) {
    if (q.kind == piece_kind::message_close) {
      leave_text();
      --messages_;
      return;
    }
    if (q.kind == piece_kind::message_open) {
      ++messages_;
      return;
    }
    if (!text_open_) {
      out_ += "\\text{"sv;
      text_open_ = true;
    }
    last_was_script_ = false;
    switch (q.kind) {
      case piece_kind::minus:
        out_ += '-';
        break;
      case piece_kind::gap:
        out_ += ' ';
        break;
      case piece_kind::character: {
        std::string c;
        append_utf8(q.partner, c);
        append_text_mode(c, out_);
        break;
      }
      default:
        append_text_mode(q.text, out_);
    }
  }

  void leave_text() {
    if (text_open_) {
      out_ += '}';
      text_open_ = false;
    }
  }

  bool in_group(piece_kind kind) const { return depth_ > 0 && groups_[depth_ - 1].kind == kind; }

  // A braced group starts: its own scripts and text mode.
  void open_group(piece_kind kind) {
    last_was_script_ = false;
    if (depth_ == groups_.size()) return;  // the reader nests no deeper
    groups_[depth_++] = {kind, group_start_};
    group_start_ = out_.size();
  }
  void close_group() {
    group_start_ = groups_[--depth_].enclosing_start;
    last_was_script_ = false;
  }

  struct group {
    piece_kind kind;  // what opened it: a construct's open piece, or fraction_over
    std::size_t enclosing_start;
  };

  text_buffer& out_;
  std::array<group, 33> groups_;  // written before they are read: no time spent clearing them
  std::size_t depth_ = 0;
  std::size_t group_start_;  // where the innermost group starts
  std::size_t line_start_;   // where the line's text starts
  int messages_ = 0;
  bool text_open_ = false;
  bool last_was_script_ = false;
};

// Prints the lines of the pieces as they come, each trimmed, in align* environments: one per
// part of the page.
class latex_lines {
 public:
  static constexpr bool keeps_links = false;

  explicit latex_lines(text_buffer& text) : text_(text), printer_(text) { begin_line(); }

  [[gnu::always_inline]] void put(const piece& q) {
    if (q.kind == piece_kind::line_end) {
      end_line();
      begin_line();
    } else if (q.kind == piece_kind::section) {
      end_line();
      section_ = static_cast<page_section>(q.count);
      begin_line();
    } else {
      printer_.put(q);
    }
  }

  bool put_number_fraction(std::string_view numerator, std::string_view radicand,
                           std::string_view denominator) {
    return printer_.put_number_fraction(numerator, radicand, denominator);
  }
  bool put_number_construct(piece_kind open_kind, std::string_view digits) {
    return printer_.put_number_construct(open_kind, digits);
  }

  /// The last line ends, and with it the last environment.
  void finish() {
    end_line();
    if (block_open_) text_ += "\n\\end{align*}\n"sv;
  }

 private:
  // What goes before a line that is not empty (the end of a block, the start of one, a line
  // break) is known when it starts: it is written first, and taken back with the line when the
  // line turns out empty.
  void begin_line() {
    line_begin_ = text_.size();
    if (!block_open_) {
      text_ += "\\begin{align*}\n&"sv;
    } else if (section_ != open_section_) {
      text_ += "\n\\end{align*}\n\\begin{align*}\n&"sv;
    } else {
      text_ += "\\\\\n&"sv;
    }
    text_start_ = text_.size();
    printer_.new_line();
  }

  // The line is trimmed in place, or taken back when it is empty.
  void end_line() {
    printer_.finish();
    std::size_t end = text_.size();
    while (end > text_start_ && is_space(text_[end - 1])) --end;
    if (end == text_start_) {
      text_.cut(line_begin_);
      return;
    }
    text_.cut(end);
    // The printer starts no line with a blank; whatever else leads is cut here.
    std::size_t lead = 0;
    while (is_space(text_[text_start_ + lead])) ++lead;
    if (lead > 0) text_.erase(text_start_, lead);
    block_open_ = true;
    open_section_ = section_;
  }

  text_buffer& text_;
  latex_printer printer_;
  std::optional<page_section> section_;  // the part of the page the line lies in
  std::optional<page_section> open_section_;
  bool block_open_ = false;
  std::size_t line_begin_ = 0;  // where what goes before the line starts
  std::size_t text_start_ = 0;  // where the line's own text starts
};

}  // namespace

void append_latex_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out) {
  text_buffer text;
  latex_printer printer(text);
  for (std::size_t i = begin; i < end; ++i) printer.put(pieces[i]);
  printer.finish();
  out += text.view();
}

void append_latex(std::span<const piece> pieces, std::string& out) {
  text_buffer text;
  latex_lines lines(text);
  for (const piece& q : pieces) lines.put(q);
  lines.finish();
  out += text.view();
}

void append_page_latex(std::string_view page, std::string& out) {
  text_buffer text;
  latex_lines lines(text);
  read_solution_into(page, lines);
  lines.finish();
  out += text.view();
}

}  // namespace zetra
