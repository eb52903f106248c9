#include "solver/extras_graph.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "arith/numbers.hpp"
#include "i18n/themes.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view minus_sign = "\u2212";
constexpr std::string_view root_sign = "\u221A";
// Labels longer than this many characters show the 7-decimal value instead.
constexpr std::size_t long_text = 14;

std::size_t code_points(std::string_view text) {
  std::size_t n = 0;
  for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return n;
}

// The shortest text with a true minus sign.
std::string signed_text(std::string text) {
  if (!text.empty() && text.front() == '-') text.replace(0, 1, minus_sign);
  return text;
}

std::string exact_plain(const fraction& v) {
  std::string text = signed_text(number_text(v.numerator));
  if (v.denomirator != 1) text += "/" + number_text(v.denomirator);
  return text;
}

std::string approx_plain(double v) {
  return signed_text(APPROX(v));
}

// p - q sqrt(u) (sign < 0) or p + q sqrt(u) as plain text: "−1/2 − √5/2", "2√2".
std::string surd_plain(const quadratic_facts& f, int sign) {
  std::string r = f.q.numerator > 1 ? number_text(f.q.numerator) : "";
  r += root_sign;
  r += number_text(f.u);
  if (f.q.denomirator != 1) r += "/" + number_text(f.q.denomirator);
  if (is_zero(f.p)) return sign < 0 ? std::string(minus_sign) + r : r;
  return exact_plain(f.p) + (sign < 0 ? " \u2212 " : " + ") + r;
}

std::string shortened(std::string exact, double value) {
  return code_points(exact) > long_text ? approx_plain(value) : exact;
}

double real(const fraction& v) {
  return v.numerator / v.denomirator;
}

// The term v x^power of the title's equation; `first` writes no sign for a positive value.
void append_term(std::string& out, const fraction& v, std::string_view power, bool first) {
  if (is_zero(v)) return;
  const bool negative = v.numerator < 0;
  if (!first) out += negative ? " \u2212 " : " + ";
  if (first && negative) out += minus_sign;
  const fraction magnitude{std::fabs(v.numerator), v.denomirator};
  if (!is_one(magnitude) || power.empty()) {
    out += exact_plain(magnitude);
    if (!power.empty() && magnitude.denomirator != 1) out += ' ';
  }
  out += power;
}

std::string title_of(const fraction& a, const fraction& b, const fraction& c) {
  std::string title = "y = ";
  append_term(title, a, "x\u00B2", true);
  append_term(title, b, "x", is_zero(a));
  append_term(title, c, "", is_zero(a) && is_zero(b));
  if (is_zero(a) && is_zero(b) && is_zero(c)) title += "0";
  return title;
}

std::string point_text(const fraction& x, const fraction& y) {
  return "(" + plain_value(x) + ", " + plain_value(y) + ")";
}

}  // namespace

std::string plain_value(const fraction& v) {
  return shortened(exact_plain(v), real(v));
}

graph_input parabola_graph(const quadratic_facts& f, std::string_view vertex_word) {
  graph_input g;
  g.a = real(f.a);
  g.b = real(f.b);
  g.c = real(f.c);
  g.title = title_of(f.a, f.b, f.c);
  g.symmetry_x = real(f.h);
  g.points.push_back({real(f.h), real(f.k), std::string(vertex_word) + " " + point_text(f.h, f.k)});
  bool intercept_is_root = false;
  if (f.kind == root_kind::one_real) {
    g.points.push_back({real(f.p), 0, "x = " + plain_value(f.p)});
    intercept_is_root = is_zero(f.p);
  } else if (f.kind == root_kind::two_real) {
    for (int i = 1; i <= 2; ++i) {
      const std::string name = i == 1 ? "x\u2081 = " : "x\u2082 = ";
      if (f.rational_roots()) {
        const fraction& x = i == 1 ? f.x1 : f.x2;
        g.points.push_back({real(x), 0, name + plain_value(x)});
        intercept_is_root = intercept_is_root || is_zero(x);
      } else {
        const int sign = i == 1 ? -1 : 1;
        const double x = real(f.p) + sign * real(f.q) * std::sqrt(f.u);
        g.points.push_back({x, 0, name + shortened(surd_plain(f, sign), x)});
      }
    }
  }
  // The y-intercept, unless the vertex or a root already marks (0, c).
  if (!is_zero(f.h) && !intercept_is_root) {
    g.points.push_back({0, real(f.c), point_text(fraction{0, 1}, f.c)});
  }
  return g;
}

graph_input line_graph(const fraction& b, const fraction& c, const fraction& x0) {
  graph_input g;
  g.b = real(b);
  g.c = real(c);
  g.title = title_of(fraction{0, 1}, b, c);
  g.points.push_back({real(x0), 0, "x = " + plain_value(x0)});
  if (!is_zero(c)) g.points.push_back({0, real(c), point_text(fraction{0, 1}, c)});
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
