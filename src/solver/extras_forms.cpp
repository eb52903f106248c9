#include "solver/extras_forms.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "arith/numbers.hpp"
#include "present/buffered_out.hpp"
#include "present/digits.hpp"
#include "present/markup.hpp"
#include "present/room_writer.hpp"
#include "present/terms.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

constexpr std::string_view unit = "<b>i</b>";
// The exponent 2 as the markup conversion writes it; the section's texts are written in
// markup directly, so they need no conversion.
constexpr std::string_view squared = "<sup>2</sup>";
constexpr std::string_view solution_open = "<div class=\"font1\">";
constexpr std::string_view solution_close = "</div>";
constexpr std::string_view spaced_minus = " &#8209; ";
constexpr std::string_view minus_blank = "&#8209; ";
constexpr std::string_view heading_open = "<font color='#00688B'>";
constexpr std::string_view heading_close = "</font><br>";
constexpr std::string_view steps_open = "<div class=\"font2\">";
constexpr std::string_view steps_close = "</div><br>";
constexpr std::string_view part_close = "</div>";
constexpr std::string_view vertex_form_open = "<div class=\"vertex_form\">";
constexpr std::string_view factored_form_open = "<div class=\"factored_form\">";
constexpr std::string_view vieta_open = "<div class=\"vieta\">";

// A fraction of two fixed texts as markup, built when compiling: the formulas' fractions are
// the same in every section, and a copy of a size known when compiling is a few moves.
template <std::size_t N, std::size_t D>
class fixed_fraction {
 public:
  consteval fixed_fraction(const char (&numerator)[N], const char (&denominator)[D]) {
    std::size_t at = 0;
    for (const std::string_view part :
         {res_format2[4], std::string_view(numerator, N - 1), frac_markup_middle,
          std::string_view(denominator, D - 1), res_format2[8]}) {
      for (const char c : part) chars_[at++] = c;
    }
  }
  constexpr operator std::string_view() const { return {chars_.data(), chars_.size()}; }

 private:
  std::array<char, res_format2[4].size() + (N - 1) + frac_markup_middle.size() + (D - 1) +
                       res_format2[8].size()>
      chars_{};
};

constexpr fixed_fraction minus_b_over_2a("&#8209;b", "2 * a");
constexpr fixed_fraction b_squared_over_4a("b&#178;", "4 * a");
constexpr fixed_fraction minus_b_over_a("&#8209;b", "a");
constexpr fixed_fraction c_over_a("c", "a");
constexpr std::string_view frac_open = res_format2[4];
constexpr std::string_view frac_close = res_format2[8];
constexpr std::string_view root_open = res_format2[18];
constexpr std::string_view root_close = res_format2[19];
constexpr std::string_view x1_text = "x<sub>1</sub>";
constexpr std::string_view x2_text = "x<sub>2</sub>";
static_assert(x1_text.substr(1, 5) == res_format2[16] && x1_text.substr(7) == res_format2[17] &&
              x2_text.substr(0, 6) == x1_text.substr(0, 6) && x2_text.substr(7) == res_format2[17]);

bool same(const fraction& x, const fraction& y) {
  return x.numerator == y.numerator && x.denomirator == y.denomirator;
}

// Writes the section's texts straight into the page, piece by piece: the same markup as the
// step pieces (VAL, FRAC, ROOT, SUB) without a string for each piece, which would cost more
// than the solve the section follows.
class writer {
 public:
  /// Writes the texts of the facts `f` to `out`.
  writer(std::string& out, const quadratic_facts& f) : out_(out), small_facts_(f.small_terms) {}

  [[gnu::always_inline]] writer& operator<<(std::string_view s) {
    out_ << s;
    return *this;
  }
  writer& number(double x) { return *this << number_chars(x); }
  // A value is written where it stands each time: most values of a section are shown once, and
  // writing one costs less than looking it up would.
  /// VAL(v); with `paren` VALP or VALB, with `mixed` MIXED.
  writer& val(const fraction& v, int paren = paren_none, bool mixed = false) {
    if (!small(v) || !small_leading(v, 0, true, paren, mixed)) {
      append_value1(out_, v, 0, true, true, paren, mixed);
    }
    return *this;
  }
  /// LEAD(v) with the power of x (0 or 1).
  writer& lead(const fraction& v, int power = 0) {
    if (!small(v) || !small_leading(v, power, false, paren_none, false)) {
      append_value1(out_, v, power, true, false, paren_none, false);
    }
    return *this;
  }
  /// FOLLOW(v) with the power of x (0 or 1).
  writer& follow(const fraction& v, int power = 0) {
    if (!small(v) || !small_following(v, power)) {
      append_value1(out_, v, power, false, false, paren_none, false);
    }
    return *this;
  }
  /// FRAC over what `numerator` and `denominator` write.
  template <class N, class D>
  writer& frac(N numerator, D denominator) {
    *this << frac_open;
    numerator();
    *this << frac_markup_middle;
    denominator();
    return *this << frac_close;
  }
  /// x1 or x2.
  writer& x_sub(int i) { return *this << (i == 1 ? x1_text : x2_text); }
  writer& line_end() { return *this << "<br>"; }

  /// The coefficient a in front of a parenthesis: nothing for 1, the minus alone for -1.
  writer& coefficient(const fraction& a) {
    if (is_one(a)) return *this;
    if (a.numerator == -1 && a.denomirator == 1) return *this << m_minus << " ";
    return lead(a);
  }
  /// VAL(v), and the mixed number after it when v is an improper fraction.
  writer& value_and_mixed(const fraction& v) {
    val(v);
    if (v.denomirator != 1 && std::fabs(v.numerator) > v.denomirator) {
      *this << " = ";
      val(v, paren_none, true);
    }
    return *this;
  }
  /// The surd q sqrt(u) of the section's roots as the page writes it: m√u over q's
  /// denominator, m left out when 1. Written once, then copied: a section shows it up to five
  /// times.
  writer& surd(const quadratic_facts& f) {
    if (surd_size_ != 0 && surd_size_ <= surd_text_.size()) {
      char* const to = out_.room(surd_text_.size());
      std::memcpy(to, surd_text_.data(), surd_size_);
      out_.commit(to + surd_size_);
      return *this;
    }
    const fraction& q = f.q;
    const double u = f.u;
    const std::size_t from = out_.size();
    const auto m_root = [&] {
      if (q.numerator > 1) out_ << number_chars(q.numerator);
      out_ << root_open << number_chars(u) << root_close;
    };
    if (q.denomirator == 1) {
      m_root();
    } else {
      out_ << frac_open;
      m_root();
      out_ << frac_markup_middle << number_chars(q.denomirator) << frac_close;
    }
    const std::string_view text = out_.since(from);
    surd_size_ = text.size();
    if (surd_size_ <= surd_text_.size()) std::memcpy(surd_text_.data(), text.data(), surd_size_);
    return *this;
  }
  /// The imaginary part q i sqrt(u) as the page writes it: "2<b>i</b>", "<b>i</b>",
  /// "<b>i</b>√3/2", "<b>i</b>*√2".
  writer& imaginary(const quadratic_facts& f) {
    if (f.u == 1) {
      if (!is_one(f.q)) val(f.q);
      return *this << unit;
    }
    *this << unit;
    if (f.q.denomirator == 1) *this << "*";
    return surd(f);
  }
  /// The part after p of a root: q sqrt(u), or q i sqrt(u).
  writer& irrational_part(const quadratic_facts& f) {
    return f.kind == root_kind::complex_pair ? imaginary(f) : surd(f);
  }
  /// The root with the minus (sign < 0) or the plus.
  writer& signed_root(const quadratic_facts& f, int sign) {
    if (is_zero(f.p)) {
      if (sign < 0) *this << m_minus << " ";
    } else {
      val(f.p) << (sign < 0 ? " - " : " + ");
    }
    return irrational_part(f);
  }
  /// The root x_i as the page writes it, without its decimal value.
  writer& exact_root(const quadratic_facts& f, int i) {
    if (f.rational_roots()) return val(i == 1 ? f.x1 : f.x2);
    return signed_root(f, i == 1 ? -1 : 1);
  }
  /// x_i as a factor or a term of a sum: in parentheses unless a rational root is no negative.
  writer& bracketed_root(const quadratic_facts& f, int i) {
    if (f.rational_roots()) return val(i == 1 ? f.x1 : f.x2, paren_negative);
    return (*this << "(").exact_root(f, i) << ")";
  }
  /// The factor x - x_i.
  writer& factor(const quadratic_facts& f, int i) {
    if (f.rational_roots()) {
      const fraction& x = i == 1 ? f.x1 : f.x2;
      if (is_zero(x)) return *this << "x";
      return (*this << "(x").follow(negated(x)) << ")";
    }
    // x - (p -+ r) = x - p +- r
    (*this << "(x").follow(negated(f.p)) << (i == 1 ? " + " : " - ");
    return irrational_part(f) << ")";
  }
  /// Where the next piece starts, for repeat().
  std::size_t at() const { return out_.size(); }
  /// The text written from `from` up to `to` once more, without building it again.
  writer& repeat(std::size_t from, std::size_t to) {
    out_.repeat(from, to);
    return *this;
  }
  writer& solution_block_open() { return *this << solution_open; }
  writer& solution_block_close() { return *this << solution_close; }

 private:
  // Values whose numerator and denominator are whole numbers below 2^31, nearly every value of
  // a section, are written here from the digit table, as append_value1 writes them; it takes
  // every other value. Facts with small terms throughout (every value shown is one of them or
  // its negative) need no look at each value.
  bool small(const fraction& v) const { return small_facts_ || has_small_terms(v); }
  void digits(std::uint32_t n) { out_.commit(write_digits(out_.room(10), n)); }
  void fraction_of(std::uint32_t n, std::uint32_t d) {
    constexpr std::size_t most =
        res_format2[4].size() + frac_markup_middle.size() + res_format2[8].size() + 2 * 10;
    room_writer(out_, most) << res_format2[4] << digits_of{n} << frac_markup_middle << digits_of{d}
                            << res_format2[8];
  }
  // |v| x^power of a value with small terms; a whole 1 shows as x alone.
  void magnitude(std::uint32_t m, std::uint32_t d, int power, bool mixed) {
    if (d == 1) {
      if (m != 1 || power == 0) digits(m);
      if (power == 1) out_ << 'x';
    } else if (mixed && m > d && m % d != 0) {
      out_ << res_format2[10];
      digits(m / d);
      out_ << res_format2[11];
      fraction_of(m % d, d);
    } else {
      fraction_of(m, d);
    }
  }
  // append_value1's leading value, false where it has to take it (a higher power).
  bool small_leading(const fraction& v, int power, bool zero, int paren, bool mixed) {
    if (power > 1) return false;
    const double n = v.numerator;
    if (n == 0) {
      if (zero) out_ << '0';
      return true;
    }
    const auto m = static_cast<std::uint32_t>(std::fabs(n));
    const auto d = static_cast<std::uint32_t>(v.denomirator);
    const bool negative = n < 0;
    const bool wrap_negative = negative && paren == paren_negative;
    if (paren == paren_always) out_ << '(';
    if (d == 1) {
      if (wrap_negative) out_ << '(';
      if (negative) out_ << minus_blank;
      magnitude(m, d, power, false);
      if (wrap_negative) out_ << ')';
    } else {
      if (negative) out_ << (wrap_negative ? std::string_view("( &#8209; ") : minus_blank);
      magnitude(m, d, 0, mixed);
      if (wrap_negative) out_ << ')';
      if (power == 1) out_ << " x";
    }
    if (paren == paren_always) out_ << ')';
    return true;
  }
  // append_value1's following value, false where it has to take it (a higher power).
  bool small_following(const fraction& v, int power) {
    if (power > 1) return false;
    const double n = v.numerator;
    if (n == 0) return true;
    out_ << (n < 0 ? spaced_minus : std::string_view(" + "));
    const auto d = static_cast<std::uint32_t>(v.denomirator);
    magnitude(static_cast<std::uint32_t>(std::fabs(n)), d, d == 1 ? power : 0, false);
    if (d != 1 && power == 1) out_ << " x";
    return true;
  }

  buffered_out out_;
  const bool small_facts_;
  // The surd's text once written (surd_size_ not 0); a longer one is written again each time.
  std::array<char, 512> surd_text_;
  std::size_t surd_size_ = 0;
};

// y = a x^2 + b x + c, the completing-the-square steps, h and k, then y = a(x - h)^2 + k.
void append_vertex_form(writer& w, const quadratic_facts& f) {
  // y = a x^2 + b x + c
  (w << "y = ").lead(f.a, 1) << squared;
  w.follow(f.b, 1).follow(f.c).line_end();
  if (!is_zero(f.b)) {
    const auto square = [&] { (w << "(x").follow(f.half_b) << ")" << squared; };
    if (!is_one(f.a)) {
      // y = a(x^2 + b/a x) + c
      (w << "y = ").coefficient(f.a) << "(x" << squared;
      w.follow(negated(f.minus_b_over_a), 1) << ")";  // b/a
      w.follow(f.c).line_end();
    }
    if (is_one(f.a)) {
      // y = (x + b/2a)^2 - (b/2a)^2 + c
      w << "y = ";
      square();
      w.follow(negated(f.square)).follow(f.c).line_end();
    } else {
      // y = a((x + b/2a)^2 - (b/2a)^2) + c, then y = a(x + b/2a)^2 - b^2/4a + c
      (w << "y = ").coefficient(f.a) << "(";
      square();
      w.follow(negated(f.square)) << ")";
      w.follow(f.c).line_end();
      (w << "y = ").coefficient(f.a);
      square();
      w.follow(negated(f.b2_4a)).follow(f.c).line_end();
    }
  }
  // h = -b/(2a) = ... and k = c - b^2/(4a) = ...
  w << "h = " << minus_b_over_2a << " = ";
  w.frac([&] { w.val(negated(f.b)); }, [&] { (w << "2 * ").val(f.a, paren_negative); }) << " = ";
  w.value_and_mixed(f.h).line_end();
  w << "k = c " << m_minus << " " << b_squared_over_4a << " = ";
  w.val(f.c) << " " << m_minus << " ";
  w.frac([&] { w.val(f.b, paren_always) << "&#178;"; },
         [&] { (w << "4 * ").val(f.a, paren_negative); })
      << " = ";
  w.value_and_mixed(f.k).line_end();
  // y = a(x - h)^2 + k
  w.solution_block_open() << "y = ";
  if (is_zero(f.h)) {
    w.lead(f.a, 1) << squared;
  } else {
    (w.coefficient(f.a) << "(x").follow(negated(f.h)) << ")" << squared;
  }
  w.follow(f.k).solution_block_close();
}

// y = a(x - x1)(x - x2) (a(x - x1)^2 when D = 0), over the complex numbers for complex roots.
void append_factored_form(writer& w, const quadratic_facts& f) {
  if (f.kind == root_kind::one_real) {
    (w << "y = a(x" << spaced_minus).x_sub(1) << ")" << squared;
    w.line_end();
    (w.solution_block_open() << "y = ").coefficient(f.a);
    if (is_zero(f.p)) {
      w << "x";
    } else {
      (w << "(x").follow(negated(f.p)) << ")";
    }
    w << squared;
    w.solution_block_close();
    return;
  }
  (w << "y = a(x" << spaced_minus).x_sub(1) << ")(x" << spaced_minus;
  w.x_sub(2) << ")";
  w.line_end();
  (w.solution_block_open() << "y = ").coefficient(f.a).factor(f, 1).factor(f, 2);
  w.solution_block_close();
}

// x1 + x2 and -b/a, x1 * x2 and c/a, each computed on its own, then the identities.
void append_vieta_check(writer& w, const quadratic_facts& f) {
  const auto sum_lhs = [&] { (w.x_sub(1) << " + ").x_sub(2); };
  const auto product_lhs = [&] { (w.x_sub(1) << " * ").x_sub(2); };
  const auto minus_b_a = [&] { w << minus_b_over_a; };
  const auto c_a = [&] { w << c_over_a; };

  // x1 + x2 = (x1) + (x2) = sum, and -b/a = -b/(a) = value
  sum_lhs();
  w << " = ";
  const std::size_t root1 = w.at();
  w.bracketed_root(f, 1);
  const std::size_t root1_end = w.at();
  w << " + ";
  const std::size_t root2 = w.at();
  w.bracketed_root(f, 2);
  const std::size_t root2_end = w.at();
  (w << " = ").val(f.sum).line_end();
  minus_b_a();
  w << " = ";
  w.frac([&] { w.val(negated(f.b)); }, [&] { w.val(f.a, paren_negative); }) << " = ";
  w.val(f.minus_b_over_a).line_end();

  // x1 * x2 = (x1) * (x2) [= p^2 -+ (r)^2 = p^2 -+ q^2 u] = product, and c/a = value
  product_lhs();
  (w << " = ").repeat(root1, root1_end) << " * ";
  w.repeat(root2, root2_end) << " = ";
  if (!f.rational_roots()) {
    // (p - r)(p + r) = p^2 - r^2, and r^2 = -q^2 u for r = q i sqrt(u).
    const bool complex = f.kind == root_kind::complex_pair;
    const auto r = [&] {
      if (f.u == 1) {
        w.val(f.q);
      } else {
        w.surd(f);
      }
    };
    if (is_zero(f.p)) {
      if (!complex) w << m_minus << " ";
      w << "(";
      r();
      w << ")" << squared << " = ";
    } else {
      // A fraction squared needs its parentheses as much as a negative number does.
      w.val(f.p, f.p.denomirator != 1 ? paren_always : paren_negative) << squared;
      w << (complex ? std::string_view(" + ") : spaced_minus) << "(";
      r();
      (w << ")" << squared << " = ").val(f.p_square).follow(complex ? f.q2u : negated(f.q2u));
      w << " = ";
    }
  }
  w.val(f.product).line_end();
  c_a();
  w << " = ";
  w.frac([&] { w.val(f.c); }, [&] { w.val(f.a, paren_negative); }) << " = ";
  w.val(f.c_over_a).line_end();

  // The identities, each side computed on its own above.
  w.solution_block_open();
  sum_lhs();
  w << (same(f.sum, f.minus_b_over_a) ? " = " : " &#8800; ");
  minus_b_a();
  w.line_end();
  product_lhs();
  w << (same(f.product, f.c_over_a) ? " = " : " &#8800; ");
  c_a();
  w.solution_block_close();
}

// The part under its heading, in a division of its own class so that a reader of the page
// tells the parts apart.
template <class Part>
void append_part(writer& w, std::string_view part_class_open, std::string_view heading, Part part,
                 const quadratic_facts& f) {
  w << part_class_open << heading_open << heading << heading_close << steps_open;
  part(w, f);
  w << steps_close << part_close;
}

}  // namespace

void append_forms(std::string& out, const quadratic_facts& f, const forms_headings& headings) {
  writer w(out, f);
  append_part(w, vertex_form_open, headings.vertex_form, append_vertex_form, f);
  append_part(w, factored_form_open, headings.factored_form, append_factored_form, f);
  append_part(w, vieta_open, headings.vieta, append_vieta_check, f);
}

std::string exact_root_text(const quadratic_facts& f, int i) {
  std::string text;
  writer(text, f).exact_root(f, i);
  return text;
}

}  // namespace zetra
