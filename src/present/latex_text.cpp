#include "present/latex_text.hpp"

#include <optional>
#include <string_view>

#include "present/text_clean.hpp"

namespace zetra {

namespace {

bool is_non_ascii(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

// c, with a backslash before the characters that mean the same escaped in text and math mode.
void append_escaped(char c, std::string& out) {
  if (std::string_view("#$%&_{}").find(c) != std::string_view::npos) out += '\\';
  out += c;
}

// A character of text mode, escaped.
void append_text_char(char c, std::string& out) {
  switch (c) {
    case '\\':
      out += "\\textbackslash{}";
      break;
    case '~':
      out += "\\textasciitilde{}";
      break;
    case '^':
      out += "\\textasciicircum{}";
      break;
    default:
      append_escaped(c, out);
  }
}

void append_text_mode(std::string_view text, std::string& out) {
  for (const char c : text) append_text_char(c, out);
}

// Characters that are the same in LaTeX math as in the text.
bool is_plain_math(char c) {
  return is_digit(c) ||
         (c != '\0' && std::string_view("+=(),.;:!?/[]<").find(c) != std::string_view::npos);
}

// Text of the solver's steps in math mode: single letters stay variables, words and other
// scripts go into \text, operators become their symbols.
void append_math_text(std::string_view t, std::string& out) {
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (is_ascii_letter(c) || is_non_ascii(c)) {
      std::size_t j = i;
      while (j < t.size() && (is_ascii_letter(t[j]) || is_non_ascii(t[j]))) ++j;
      const std::string_view word = t.substr(i, j - i);
      if (word.size() == 1) {
        out += c;
      } else {
        out += "\\text{";
        append_text_mode(word, out);
        out += '}';
      }
      i = j;
      continue;
    }
    if (is_plain_math(c)) {
      // Digits, brackets, "+", "=", "," and the like stand for themselves: a run goes in whole.
      std::size_t j = i + 1;
      while (j < t.size() && is_plain_math(t[j])) ++j;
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
          out += "\\Rightarrow ";
        } else {
          out += '>';
        }
        break;
      case '*':
        out += "\\cdot ";
        break;
      case '|':
        out += "\\mid ";
        break;
      case '~':
        out += "\\sim ";
        break;
      case '\\':
        out += "\\backslash ";
        break;
      case '^':
        out += "\\wedge ";
        break;
      case '\'':
      case '"':
      case '`':
        out += "\\text{";
        out += c;
        out += '}';
        break;
      default:
        append_escaped(c, out);
    }
    ++i;
  }
}

// "4e-7" as 4\cdot 10^{-7}; every other number as it is.
void append_number(std::string_view n, std::string& out) {
  const std::size_t e = n.find('e');
  if (e == std::string_view::npos) {
    out += n;
    return;
  }
  std::string_view exponent = n.substr(e + 1);
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  out += n.substr(0, e);
  out += "\\cdot 10^{";
  out += exponent;
  out += '}';
}

class latex_printer {
 public:
  explicit latex_printer(std::span<const piece> pieces) : p_(pieces) {}

  void print(std::size_t begin, std::size_t end, std::string& out) {
    const std::size_t group_start = out.size();
    for (std::size_t i = begin; i < end; ++i) {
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
          out += "\\text{";
          append_text_mode(c, out);
          out += '}';
          break;
        }
        case piece_kind::minus:
          out += q.sign ? "-" : "- ";  // blanks for the reader of the source only
          break;
        case piece_kind::plus_minus:
          out += "\\pm ";
          break;
        case piece_kind::gap:
          out += q.count >= 5 ? "\\qquad " : q.count >= 2 ? "\\quad " : "\\ ";
          break;
        case piece_kind::imaginary:
          out += 'i';
          break;
        case piece_kind::fraction_open: {
          const std::size_t over = i + q.partner;
          const std::size_t close = over + p_[over].partner;
          out += "\\frac{";
          group(i + 1, over, out);
          out += "}{";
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
          out += "\\sqrt{";
          group(i + 1, i + q.partner, out);
          out += '}';
          i += q.partner;
          break;
        case piece_kind::sup_open:
        case piece_kind::sub_open:
          // A script needs a base of its own: two in a row would be a double script.
          if (after_script || out.size() == group_start) out += "{}";
          out += q.kind == piece_kind::sup_open ? "^{" : "_{";
          group(i + 1, i + q.partner, out);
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
        default:
          break;
      }
    }
    leave_text(out);
  }

 private:
  static bool in_text_mode(piece_kind kind) {
    return kind == piece_kind::text || kind == piece_kind::number ||
           kind == piece_kind::character || kind == piece_kind::minus || kind == piece_kind::gap ||
           kind == piece_kind::message_close || kind == piece_kind::message_open;
  }

  // A piece of a message: messages are text, set in \text{...}.
  void message_piece(const piece& q, std::string& out) {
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
      out += "\\text{";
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

  void leave_text(std::string& out) {
    if (text_open_) {
      out += '}';
      text_open_ = false;
    }
  }

  // A braced group: its own scripts and text mode.
  void group(std::size_t begin, std::size_t end, std::string& out) {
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
  latex_printer(pieces).print(begin, end, out);
}

void append_latex(std::span<const piece> pieces, std::string& out) {
  std::optional<page_section> open_section;
  bool block_open = false;
  std::string line_text;
  for_each_line(pieces, [&](const piece_line& line) {
    line_text.clear();
    append_latex_inline(pieces, line.begin, line.end, line_text);
    if (trim_space(line_text).empty()) return;
    if (block_open && line.section != open_section) {
      out += "\n\\end{align*}\n";
      block_open = false;
    }
    if (!block_open) {
      out += "\\begin{align*}\n";
      block_open = true;
      open_section = line.section;
    } else {
      out += "\\\\\n";
    }
    out += '&';
    out += trim_space(line_text);
  });
  if (block_open) out += "\n\\end{align*}\n";
}

}  // namespace zetra
