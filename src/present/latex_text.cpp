#include "present/latex_text.hpp"
#include "present/characters.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "present/characters.hpp"
#include "present/text_buffer.hpp"
#include "present/text_clean.hpp"

namespace zetra {

using namespace std::string_view_literals;

namespace {

constexpr bool is_non_ascii(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

constexpr byte_set escaped_chars("#$%&_{}");
constexpr byte_set plain_math_chars("0123456789+=(),.;:!?/[]<");

// c, with a backslash before the characters that mean the same escaped in text and math mode.
void append_escaped(char c, text_buffer& out) {
  if (escaped_chars.holds(c)) out += '\\';
  out += c;
}

// A character of text mode, escaped.
void append_text_char(char c, text_buffer& out) {
  switch (c) {
    case '\\':
      out += "\\textbackslash{}"sv;
      break;
    case '~':
      out += "\\textasciitilde{}"sv;
      break;
    case '^':
      out += "\\textasciicircum{}"sv;
      break;
    default:
      append_escaped(c, out);
  }
}

void append_text_mode(std::string_view text, text_buffer& out) {
  for (const char c : text) append_text_char(c, out);
}

// Characters that are the same in LaTeX math as in the text.
constexpr bool is_plain_math(char c) {
  return plain_math_chars.holds(c);
}

// What a byte of the steps' text is in math mode, looked up once per byte.
enum class math_byte : std::uint8_t {
  other,  // an operator or a character LaTeX gives a meaning: written as its symbol
  word,   // a letter, or a byte of another script
  plain,  // the same in LaTeX math as in the text
  blank,
};
constexpr std::array<math_byte, 256> math_bytes = [] {
  std::array<math_byte, 256> table{};
  for (std::size_t b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (is_ascii_letter(c) || is_non_ascii(c)) table[b] = math_byte::word;
    if (is_plain_math(c)) table[b] = math_byte::plain;
  }
  table[' '] = math_byte::blank;
  return table;
}();

math_byte math_byte_of(char c) {
  return math_bytes[static_cast<unsigned char>(c)];
}

// Text of the solver's steps in math mode: single letters stay variables, words and other
// scripts go into \text, operators become their symbols.
void append_math_text(std::string_view t, text_buffer& out) {
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    const math_byte kind = math_byte_of(c);
    if (kind == math_byte::word) {
      std::size_t j = i + 1;
      while (j < t.size() && math_byte_of(t[j]) == math_byte::word) ++j;
      const std::string_view word = t.substr(i, j - i);
      if (word.size() == 1) {
        out += c;
      } else {
        out += "\\text{"sv;
        append_text_mode(word, out);
        out += '}';
      }
      i = j;
      continue;
    }
    if (kind == math_byte::plain) {
      // Digits, brackets, "+", "=", "," and the like stand for themselves: a run goes in whole.
      std::size_t j = i + 1;
      while (j < t.size() && math_byte_of(t[j]) == math_byte::plain) ++j;
      out.append(t.substr(i, j - i));
      i = j;
      continue;
    }
    switch (c) {
      case ' ':
        // Math mode spaces by itself: one blank keeps the source readable, none after a sign.
        if (!out.empty() && out.back() != ' ' && out.back() != '-' && out.back() != '{') {
          out += ' ';
        }
        break;
      case '>':
        // "=>" (the page writes "=&#62;") is the implication arrow.
        if (out.ends_with('=')) {
          out.pop_back();
          if (!out.empty() && out.back() != ' ') out += ' ';
          out += "\\Rightarrow "sv;
        } else {
          out += '>';
        }
        break;
      case '*':
        out += "\\cdot "sv;
        break;
      case '|':
        out += "\\mid "sv;
        break;
      case '~':
        out += "\\sim "sv;
        break;
      case '\\':
        out += "\\backslash "sv;
        break;
      case '^':
        out += "\\wedge "sv;
        break;
      case '\'':
      case '"':
      case '`':
        out += "\\text{"sv;
        out += c;
        out += '}';
        break;
      default:
        append_escaped(c, out);
    }
    ++i;
  }
}

// "4e-7" as 4\cdot 10^{-7}; every other number as it is. Numbers are a few digits: a loop
// finds the "e" sooner than a call would.
[[gnu::always_inline]] inline void append_number(std::string_view n, text_buffer& out) {
  std::size_t e = 0;
  while (e < n.size() && n[e] != 'e') ++e;
  if (e == n.size()) {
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

class latex_printer {
 public:
  explicit latex_printer(std::span<const piece> pieces) : p_(pieces) {}

  /// Prints pieces[begin, end) and returns `end`; with `one_line`, stops at the first line_end
  /// or section before `end` and returns where it stopped.
  std::size_t print(std::size_t begin, std::size_t end, text_buffer& out, bool one_line = false) {
    const std::size_t group_start = out.size();
    std::size_t i = begin;
    for (; i < end; ++i) {
      const piece& q = p_[i];
      if (messages_ > 0 && in_text_mode(q.kind)) {
        message_piece(q, out);
        continue;
      }
      leave_text(out);
      const bool after_script = last_was_script_;
      last_was_script_ = false;
      switch (q.kind) {
        case piece_kind::text:
          append_math_text(q.text, out);
          break;
        case piece_kind::number:
          append_number(q.text, out);
          break;
        case piece_kind::character: {
          std::string c;
          append_utf8(q.partner, c);
          out += "\\text{"sv;
          append_text_mode(c, out);
          out += '}';
          break;
        }
        case piece_kind::minus:
          out += q.sign ? "-"sv : "- "sv;  // blanks for the reader of the source only
          break;
        case piece_kind::plus_minus:
          out += "\\pm "sv;
          break;
        case piece_kind::gap:
          out += q.count >= 5 ? "\\qquad "sv : q.count >= 2 ? "\\quad "sv : "\\ "sv;
          break;
        case piece_kind::imaginary:
          out += 'i';
          break;
        case piece_kind::fraction_open: {
          const std::size_t over = i + q.partner;
          const std::size_t close = over + p_[over].partner;
          out += "\\frac{"sv;
          group(i + 1, over, out);
          out += "}{"sv;
          group(over + 1, close, out);
          out += '}';
          i = close;
          break;
        }
        case piece_kind::whole_open:
          group(i + 1, i + q.partner, out);
          i += q.partner;
          break;
        case piece_kind::root_open:
          out += "\\sqrt{"sv;
          group(i + 1, i + q.partner, out);
          out += '}';
          i += q.partner;
          break;
        case piece_kind::sup_open:
        case piece_kind::sub_open:
          // A script needs a base of its own: two in a row would be a double script.
          if (after_script || out.size() == group_start) out += "{}"sv;
          out += q.kind == piece_kind::sup_open ? "^{" : "_{";
          if (messages_ == 0 && q.partner == 2 && p_[i + 1].kind == piece_kind::number) {
            // Nearly always one number (x^{2}, x_{1}), which outside a message goes in as its
            // group would print it.
            append_number(p_[i + 1].text, out);
          } else {
            group(i + 1, i + q.partner, out);
          }
          out += '}';
          i += q.partner;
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
          if (one_line) return i;  // text mode was left above
          break;
        default:
          break;
      }
    }
    leave_text(out);
    return i;
  }

 private:
  static bool in_text_mode(piece_kind kind) {
    return kind == piece_kind::text || kind == piece_kind::number ||
           kind == piece_kind::character || kind == piece_kind::minus || kind == piece_kind::gap ||
           kind == piece_kind::message_close || kind == piece_kind::message_open;
  }

  // A piece of a message: messages are text, set in \text{...}.
  void message_piece(const piece& q, text_buffer& out) {
    if (q.kind == piece_kind::message_close) {
      leave_text(out);
      --messages_;
      return;
    }
    if (q.kind == piece_kind::message_open) {
      ++messages_;
      return;
    }
    if (!text_open_) {
      out += "\\text{"sv;
      text_open_ = true;
    }
    last_was_script_ = false;
    switch (q.kind) {
      case piece_kind::minus:
        out += '-';
        break;
      case piece_kind::gap:
        out += ' ';
        break;
      case piece_kind::character: {
        std::string c;
        append_utf8(q.partner, c);
        append_text_mode(c, out);
        break;
      }
      default:
        append_text_mode(q.text, out);
    }
  }

  void leave_text(text_buffer& out) {
    if (text_open_) {
      out += '}';
      text_open_ = false;
    }
  }

  // A braced group: its own scripts and text mode.
  void group(std::size_t begin, std::size_t end, text_buffer& out) {
    leave_text(out);
    last_was_script_ = false;
    print(begin, end, out);
    last_was_script_ = false;
  }

  std::span<const piece> p_;
  int messages_ = 0;
  bool text_open_ = false;
  bool last_was_script_ = false;
};

}  // namespace

void append_latex_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out) {
  text_buffer text;
  latex_printer(pieces).print(begin, end, text);
  out += text.view();
}

void append_latex(std::span<const piece> pieces, std::string& out) {
  std::optional<page_section> section;  // the part of the page the line lies in
  std::optional<page_section> open_section;
  bool block_open = false;
  text_buffer text;
  // One line per pass: the printer stops at the line's end, which is its line_end or section
  // piece or the end of the pieces.
  std::size_t i = 0;
  while (true) {
    // The line is printed in place and then trimmed, or taken back when it is empty; what goes
    // before it (the end of a block, the start of one, a line break) is put in front of it then.
    const std::size_t start = text.size();
    const std::size_t stop = latex_printer(pieces).print(i, pieces.size(), text, true);
    const std::string_view trimmed = trim_space(text.view(start));
    if (trimmed.empty()) {
      text.cut(start);
    } else {
      const std::size_t lead =
          static_cast<std::size_t>(trimmed.data() - text.view().data()) - start;
      text.cut(start + lead + trimmed.size());
      text.erase(start, lead);
      std::string_view before;
      if (block_open && section != open_section) {
        before = "\n\\end{align*}\n\\begin{align*}\n&";
        open_section = section;
      } else if (!block_open) {
        before = "\\begin{align*}\n&";
        block_open = true;
        open_section = section;
      } else {
        before = "\\\\\n&";
      }
      text.insert(start, before);
    }
    if (stop == pieces.size()) break;
    if (pieces[stop].kind == piece_kind::section) {
      section = static_cast<page_section>(pieces[stop].count);
    }
    i = stop + 1;
  }
  if (block_open) text += "\n\\end{align*}\n"sv;
  out += text.view();
}

}  // namespace zetra
