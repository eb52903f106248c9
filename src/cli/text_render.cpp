#include "cli/text_render.hpp"

#include <cstddef>
#include <vector>

#include "cli/html_tree.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::string_view nbsp = "\u00A0";
constexpr std::string_view nb_hyphen = "\u2011";  // the body's "&#8209;"
constexpr std::string_view minus_sign = "\u2212";
constexpr std::string_view plus_minus = "\u00B1";
constexpr std::size_t max_gap = 3;  // blanks a run of non-breaking spaces shrinks to

constexpr std::string_view error_colour = "#e51b16";
constexpr std::string_view result_colour = "#00688b";

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool has_visible(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
    } else if (text.substr(i, nbsp.size()) == nbsp) {
      i += nbsp.size();
    } else {
      return true;
    }
  }
  return false;
}

std::size_t minus_length(std::string_view s, std::size_t i) {
  if (s[i] == '-') return 1;
  return s.substr(i, minus_sign.size()) == minus_sign ? minus_sign.size() : 0;
}

// True when a minus written after `before` stands for a sign, not for a subtraction: nothing
// but blanks before it, or an operator, a relation or an opening parenthesis.
bool sign_position(std::string_view before) {
  std::size_t end = before.size();
  while (end > 0 && before[end - 1] == ' ') --end;
  if (end == 0) return true;
  const std::string_view head = before.substr(0, end);
  if (std::string_view("=(*:/<>,[").find(head.back()) != std::string_view::npos) return true;
  if (head.ends_with(plus_minus) || head.ends_with(minus_sign) || head.back() == '-') return true;
  return false;
}

// Whether the "-" at `i` is a minus (of a number, a term or a subtraction) rather than a hyphen
// inside a word: nothing but a blank, "(" or "=" before it, and a blank, a digit, a point, a
// parenthesis, a root sign or a variable after it.
bool ascii_minus(std::string_view text, std::size_t i) {
  if (i > 0 && std::string_view(" (=").find(text[i - 1]) == std::string_view::npos) return false;
  if (i + 1 >= text.size()) return false;
  const char next = text[i + 1];
  return next == ' ' || next == '.' || next == '(' || next == 'b' || next == 'x' || next == 'D' ||
         next == 'i' || is_digit(next) || text.substr(i + 1).starts_with("\u221A");
}

// "&#8209;" and every plain minus as "−", runs of non-breaking spaces as at most three blanks,
// and no blank after a minus that is a sign ("= − 25" reads "= −25", "( − 3/4)" reads "(−3/4)").
std::string normalise_inline(std::string_view text) {
  // Most pieces (numbers, radicands, subscripts) hold none of the characters concerned.
  if (text.find_first_of("\xC2\xE2-") == std::string_view::npos) return std::string(text);
  std::string spaced;
  spaced.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.substr(i, nb_hyphen.size()) == nb_hyphen) {
      spaced += minus_sign;
      i += nb_hyphen.size();
    } else if (text[i] == '-' && ascii_minus(text, i)) {
      spaced += minus_sign;
      ++i;
    } else if (text.substr(i, nbsp.size()) == nbsp) {
      std::size_t run = 0;
      while (text.substr(i, nbsp.size()) == nbsp) {
        ++run;
        i += nbsp.size();
      }
      spaced.append(run < max_gap ? run : max_gap, ' ');
    } else {
      spaced += text[i++];
    }
  }

  std::string out;
  out.reserve(spaced.size());
  i = 0;
  while (i < spaced.size()) {
    const std::size_t length = minus_length(spaced, i);
    if (length > 0) {
      std::size_t next = i + length;
      while (next < spaced.size() && spaced[next] == ' ') ++next;
      if (next > i + length && next < spaced.size() && sign_position(out)) {
        // One blank at most before the sign, none after an opening parenthesis.
        std::size_t end = out.size();
        while (end > 0 && out[end - 1] == ' ') --end;
        if (end > 0 && out[end - 1] != '(' && end < out.size()) ++end;
        out.resize(end);
        out += spaced.substr(i, length);
        i = next;
        continue;
      }
    }
    out += spaced[i++];
  }
  return out;
}

// One term that needs no parentheses as a numerator (signed) or denominator (unsigned): no blank
// and no operator outside parentheses ("−2", "2√38", "√(2*3)", "(−50)").
bool is_single_term(std::string_view s, bool sign_allowed) {
  if (sign_allowed && !s.empty()) s.remove_prefix(minus_length(s, 0));
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (depth == 0 && (std::string_view(" +*/:=<>|").find(c) != std::string_view::npos ||
                              minus_length(s, i) > 0 || s.substr(i).starts_with(plus_minus))) {
      return false;
    }
  }
  return depth == 0;
}

// A radicand that reads unambiguously after "√": letters, digits and ".".
bool is_plain_radicand(std::string_view s) {
  for (const char c : s) {
    const bool alnum = is_digit(c) || is_ascii_letter(c);
    if (!alnum && c != '.') return false;
  }
  return true;
}

std::string in_parentheses_unless(bool plain, const std::string& s) {
  return plain || s.empty() ? s : "(" + s + ")";
}

std::string subscript(std::string_view s) {
  std::string out;
  for (const char c : s) {
    if (is_digit(c)) {
      out += utf8_of(static_cast<char32_t>(0x2080 + (c - '0')));
    } else if (c == ',') {
      out += ',';
    } else {
      return "_(" + std::string(s) + ")";
    }
  }
  return out;
}

struct context {
  bool in_solution = false;
  int font2_depth = 0;
  std::string_view colour;
};

struct line {
  std::string text;
  bool started = false;  // visible text has been written
  bool solution = false;
  bool step = false;
  std::string colour;
};

class renderer {
 public:
  std::vector<line> lines;

  void render_children(const html_node& node, const context& ctx) {
    for (const html_node& child : node.children) render(child, ctx);
  }

  void break_line() {
    lines.push_back(std::move(current_));
    current_ = line{};
  }

 private:
  void append(std::string_view text, const context& ctx) {
    if (has_visible(text)) {
      if (!current_.started) {
        current_.started = true;
        current_.solution = ctx.in_solution;
        current_.step = ctx.font2_depth >= 2;
      }
      if (current_.colour.empty()) current_.colour = std::string(ctx.colour);
    }
    current_.text += text;
  }

  void append_text_node(std::string_view text, const context& ctx) {
    std::string piece;
    for (const char c : text) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '\n') {
        append(piece, ctx);
        piece.clear();
        break_line();
      } else if (c == '\t') {
        piece += ' ';
      } else if (b >= 0x20 && b != 0x7F) {
        piece += c;
      }
    }
    append(piece, ctx);
  }

  // The children of `node` as one piece of inline text.
  std::string inline_text(const html_node& node, const context& ctx) {
    renderer inner;
    inner.render_children(node, ctx);
    inner.break_line();
    std::string joined;
    for (const line& l : inner.lines) {
      if (!joined.empty() && !l.text.empty()) joined += ' ';
      joined += l.text;
    }
    return normalise_inline(joined);
  }

  void block(const html_node& node, const context& ctx) {
    if (current_.started) break_line();
    render_children(node, ctx);
    if (current_.started) break_line();
  }

  void fraction(const html_node& node, const context& ctx) {
    const html_node* numerator = nullptr;
    const html_node* denominator = nullptr;
    for (const html_node& child : node.children) {
      if (child.cls == "numerator" && numerator == nullptr) numerator = &child;
      if (child.cls == "denominator" && denominator == nullptr) denominator = &child;
    }
    if (numerator == nullptr || denominator == nullptr) {
      render_children(node, ctx);
      return;
    }
    const std::string n = inline_text(*numerator, ctx);
    const std::string d = inline_text(*denominator, ctx);
    append(in_parentheses_unless(is_single_term(n, true), n) + "/" +
               in_parentheses_unless(is_single_term(d, false), d),
           ctx);
  }

  void render(const html_node& node, const context& ctx) {
    if (node.is_text()) {
      append_text_node(node.text, ctx);
      return;
    }
    const std::string_view tag = node.tag;
    const std::string_view cls = node.cls;
    if (tag == "br") {
      break_line();
    } else if (tag == "head" || tag == "style" || tag == "script" || tag == "title") {
      // Not part of what the page shows.
    } else if (cls == "divider") {
      // Hidden by the style sheet: the "/" of a fraction and the "_" of a mixed number.
    } else if (tag == "font") {
      context inner = ctx;
      inner.colour = node.color;
      render_children(node, inner);
    } else if (tag == "sup") {
      const std::string exponent = inline_text(node, ctx);
      append(exponent == "2" ? "\u00B2" : "^" + exponent, ctx);
    } else if (tag == "sub") {
      append(subscript(inline_text(node, ctx)), ctx);
    } else if (tag == "p") {
      block(node, ctx);
    } else if (tag != "div") {
      render_children(node, ctx);
    } else if (cls == "font1") {
      context inner = ctx;
      inner.in_solution = true;
      block(node, inner);
    } else if (cls == "font2") {
      context inner = ctx;
      ++inner.font2_depth;
      render_children(node, inner);
    } else if (cls == "fraction") {
      fraction(node, ctx);
    } else if (cls == "wholenumber") {
      render_children(node, ctx);
      append(" ", ctx);
    } else if (cls == "sqrt") {
      const std::string radicand = inline_text(node, ctx);
      append(in_parentheses_unless(is_plain_radicand(radicand), radicand), ctx);
    } else if (cls == "sqrtsign" || cls == "sqrtsign2" || cls == "numerator" ||
               cls == "denominator") {
      render_children(node, ctx);
    } else {
      block(node, ctx);
    }
  }

  line current_;
};

std::string_view ansi_code(const line& l) {
  if (same_ignoring_case(l.colour, error_colour)) return l.solution ? "1;31" : "31";
  if (same_ignoring_case(l.colour, result_colour)) return l.solution ? "1;36" : "36";
  return l.solution ? "1;32" : "";
}

}  // namespace

std::string render_text(std::string_view body, bool colour) {
  renderer r;
  r.render_children(parse_html(body), context{});
  r.break_line();

  std::string out;
  for (const line& l : r.lines) {
    const std::string normal = normalise_inline(l.text);
    const std::string_view text = trim_space(normal);
    if (text.empty()) continue;
    if (l.solution || l.step) out += "  ";
    const std::string_view code = colour ? ansi_code(l) : "";
    if (!code.empty()) {
      out += "\x1b[";
      out += code;
      out += 'm';
    }
    out += text;
    if (!code.empty()) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace zetra
