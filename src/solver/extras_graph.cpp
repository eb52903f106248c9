#include "solver/extras_graph.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "arith/numbers.hpp"
#include "i18n/themes.hpp"
#include "present/characters.hpp"
#include "present/digits.hpp"
#include "present/short_copy.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view minus_sign = "\u2212";
constexpr std::string_view root_sign = "\u221A";
// Labels longer than this many characters show the 7-decimal value instead.
constexpr std::size_t long_text = 14;
// Writes the title and the labels into the graph's own room for them; a text beyond the room,
// which no equation's values and words come near, is cut there.
class texts_out {
 public:
  explicit texts_out(graph_input& g) : g_(g) {}

  texts_out& operator<<(std::string_view s) {
    const std::size_t n = std::min(s.size(), graph_input::max_texts - g_.texts_size);
    copy_short(g_.text_chars.data() + g_.texts_size, s.data(), n);
    g_.texts_size += n;
    return *this;
  }
  texts_out& operator<<(char c) { return *this << std::string_view(&c, 1); }
  texts_out& operator<<(const number_chars& n) { return *this << n.view(); }
  texts_out& operator<<(digits_of d) {
    if (graph_input::max_texts - g_.texts_size < 20) return *this << number_chars(d.n);
    char* const at = g_.text_chars.data() + g_.texts_size;
    g_.texts_size += static_cast<std::size_t>(write_digits(at, d.n) - at);
    return *this;
  }

  std::size_t size() const { return g_.texts_size; }
  /// The texts from position `at` on.
  std::string_view since(std::size_t at) const { return g_.texts().substr(at); }
  /// Cuts the texts back to `at` characters.
  void truncate(std::size_t at) { g_.texts_size = std::min(at, g_.texts_size); }

 private:
  graph_input& g_;
};

// The text with a true minus sign.
void append_signed(texts_out& out, std::string_view text) {
  if (!text.empty() && text.front() == '-') {
    out << minus_sign;
    text.remove_prefix(1);
  }
  out << text;
}

void append_exact_plain(texts_out& out, const fraction& v) {
  if (has_small_terms(v)) {
    if (v.numerator < 0) out << minus_sign;
    out << digits_of{static_cast<std::uint32_t>(std::fabs(v.numerator))};
    if (v.denomirator != 1) out << '/' << digits_of{static_cast<std::uint32_t>(v.denomirator)};
    return;
  }
  append_signed(out, number_chars(v.numerator));
  if (v.denomirator != 1) {
    out << '/';
    out << number_chars(v.denomirator);
  }
}

// p - q sqrt(u) (sign < 0) or p + q sqrt(u) as plain text: "−1/2 − √5/2", "2√2".
void append_surd_plain(texts_out& out, const quadratic_facts& f, int sign) {
  if (is_zero(f.p)) {
    if (sign < 0) out << minus_sign;
  } else {
    append_exact_plain(out, f.p);
    out << (sign < 0 ? " \u2212 " : " + ");
  }
  if (f.q.numerator > 1) out << number_chars(f.q.numerator);
  out << root_sign;
  out << number_chars(f.u);
  if (f.q.denomirator != 1) {
    out << '/';
    out << number_chars(f.q.denomirator);
  }
}

// What `exact` appended from `from` on, or the 7-decimal text of `value` where that is long.
template <class Exact>
void append_shortened(texts_out& out, Exact exact, double value) {
  const std::size_t from = out.size();
  exact();
  // No more bytes than the limit is no more characters either: most labels need no count.
  const std::string_view text = out.since(from);
  if (text.size() <= long_text || character_count(text) <= long_text) return;
  out.truncate(from);
  append_signed(out, number_chars::seven_decimals(value));
}

void append_plain_value(texts_out& out, const fraction& v) {
  append_shortened(
      out, [&] { append_exact_plain(out, v); }, v.numerator / v.denomirator);
}

double real(const fraction& v) {
  return v.numerator / v.denomirator;
}

// The term v x^power of the title's equation; `first` writes no sign for a positive value.
void append_term(texts_out& out, const fraction& v, std::string_view power, bool first) {
  if (is_zero(v)) return;
  const bool negative = v.numerator < 0;
  if (!first) out << (negative ? " \u2212 " : " + ");
  if (first && negative) out << minus_sign;
  const fraction magnitude{std::fabs(v.numerator), v.denomirator};
  if (!is_one(magnitude) || power.empty()) {
    append_exact_plain(out, magnitude);
    if (!power.empty() && magnitude.denomirator != 1) out << ' ';
  }
  out << power;
}

void set_title(graph_input& g, texts_out& out, const fraction& a, const fraction& b,
               const fraction& c) {
  out << "y = ";
  append_term(out, a, "x\u00B2", true);
  append_term(out, b, "x", is_zero(a));
  append_term(out, c, "", is_zero(a) && is_zero(b));
  if (is_zero(a) && is_zero(b) && is_zero(c)) out << "0";
  g.title_size = out.size();
}

// Marks (x, y) with the label that `label` appends to the graph's texts.
template <class Label>
void mark(graph_input& g, texts_out& out, double x, double y, Label label) {
  graph_point& p = g.points[g.point_count++];
  p.x = x;
  p.y = y;
  p.label_begin = out.size();
  label();
  p.label_size = out.size() - p.label_begin;
}

void append_point_text(texts_out& out, const fraction& x, const fraction& y) {
  out << '(';
  append_plain_value(out, x);
  out << ", ";
  append_plain_value(out, y);
  out << ')';
}

// "x = v", "x₁ = v": the label of a root.
void append_root_label(texts_out& out, std::string_view name, const fraction& x) {
  out << name;
  append_plain_value(out, x);
}

}  // namespace

graph_input parabola_graph(const quadratic_facts& f, std::string_view vertex_word) {
  graph_input g;
  texts_out out(g);
  // Numbers and signs hold no character of markup: only the word may.
  g.plain_texts = !holds_markup_characters(vertex_word);
  g.a = real(f.a);
  g.b = real(f.b);
  g.c = real(f.c);
  set_title(g, out, f.a, f.b, f.c);
  g.symmetry_x = real(f.h);
  mark(g, out, real(f.h), real(f.k), [&] {
    out << vertex_word;
    out << ' ';
    append_point_text(out, f.h, f.k);
  });
  bool intercept_is_root = false;
  if (f.kind == root_kind::one_real) {
    mark(g, out, real(f.p), 0, [&] { append_root_label(out, "x = ", f.p); });
    intercept_is_root = is_zero(f.p);
  } else if (f.kind == root_kind::two_real) {
    for (int i = 1; i <= 2; ++i) {
      const std::string_view name = i == 1 ? "x\u2081 = " : "x\u2082 = ";
      if (f.rational_roots()) {
        const fraction& x = i == 1 ? f.x1 : f.x2;
        mark(g, out, real(x), 0, [&] { append_root_label(out, name, x); });
        intercept_is_root = intercept_is_root || is_zero(x);
      } else {
        const int sign = i == 1 ? -1 : 1;
        const double x = real(f.p) + sign * real(f.q) * std::sqrt(f.u);
        mark(g, out, x, 0, [&] {
          out << name;
          append_shortened(
              out, [&] { append_surd_plain(out, f, sign); }, x);
        });
      }
    }
  }
  // The y-intercept, unless the vertex or a root already marks (0, c).
  if (!is_zero(f.h) && !intercept_is_root) {
    mark(g, out, 0, real(f.c), [&] { append_point_text(out, fraction{0, 1}, f.c); });
  }
  return g;
}

graph_input line_graph(const fraction& b, const fraction& c, const fraction& x0) {
  graph_input g;
  texts_out out(g);
  g.plain_texts = true;  // numbers and signs alone
  g.b = real(b);
  g.c = real(c);
  set_title(g, out, fraction{0, 1}, b, c);
  mark(g, out, real(x0), 0, [&] { append_root_label(out, "x = ", x0); });
  if (!is_zero(c)) {
    mark(g, out, 0, real(c), [&] { append_point_text(out, fraction{0, 1}, c); });
  }
  return g;
}

graph_colours theme_graph_colours(int theme_index) {
  const theme& t = mga_color[static_cast<std::size_t>(theme_in_force(theme_index))];
  return graph_colours{
      .background = t.btncolor,
      .frame = t.disabledtextcolor,
      .grid = t.disabledtextcolor,
      .axes = t.textcolor2,
      .curve = t.bgcolor,
      .symmetry = t.btnovercolor,
      .points = t.textcolor,
      .text = t.textcolor2,
  };
}

}  // namespace zetra
