#include "present/graph_svg.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "present/buffered_out.hpp"
#include "present/digits.hpp"
#include "present/room_writer.hpp"

namespace zetra {

namespace {

using geo = graph_geometry;

constexpr double font_size = 12;
constexpr double marker_radius = 4;

struct window {
  double x0, x1, y0, y1;

  double px(double x) const { return geo::left + (x - x0) / (x1 - x0) * (geo::right - geo::left); }
  double py(double y) const {
    return geo::bottom - (y - y0) / (y1 - y0) * (geo::bottom - geo::top);
  }
};

double value_at(const graph_input& g, double x) {
  return (g.a * x + g.b) * x + g.c;
}

// The x range holds every marked point; a parabola's range is centred on its axis so that both
// branches show, and a single x gets a width from the curve's bend so that it rises visibly.
window choose_window(const graph_input& g) {
  double x0 = 0, x1 = 0;
  bool first = true;
  for (const graph_point& p : g.marked()) {
    x0 = first ? p.x : std::min(x0, p.x);
    x1 = first ? p.x : std::max(x1, p.x);
    first = false;
  }
  if (g.symmetry_x) {
    const double centre = *g.symmetry_x;
    const double half = std::max(std::fabs(x0 - centre), std::fabs(x1 - centre));
    x0 = centre - half;
    x1 = centre + half;
  }
  double span = x1 - x0;
  if (!(span > 1e-9 * std::max(1.0, std::fabs(x0)))) {
    double half = 1;
    if (g.a != 0) {
      const double rise = std::max(1.0, std::fabs(value_at(g, x0)));
      half = std::sqrt(rise / std::fabs(g.a));
    }
    x0 -= half;
    x1 += half;
    span = x1 - x0;
  }
  x0 -= span * 0.15;
  x1 += span * 0.15;
  // A parabola is extreme at the ends of the range or at its vertex; a line at the ends.
  std::array<double, 3> ys{value_at(g, x0), value_at(g, x1), value_at(g, x0)};
  if (g.a != 0) {
    const double xv = -g.b / (2 * g.a);
    if (xv > x0 && xv < x1) ys[2] = value_at(g, xv);
  }
  double y0 = *std::min_element(ys.begin(), ys.end());
  double y1 = *std::max_element(ys.begin(), ys.end());
  for (const graph_point& p : g.marked()) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  double yspan = y1 - y0;
  if (!(yspan > 1e-9 * std::max(1.0, std::fabs(y0)))) yspan = std::max(1.0, std::fabs(y0));
  y0 -= yspan * 0.08;
  y1 += yspan * 0.08;
  return {x0, x1, y0, y1};
}

// The powers of ten from 10^-20 to 10^20, each the double nearest to it (as std::pow gives it
// for these exponents).
constexpr std::array<double, 41> powers_of_ten = {
    1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7,
    1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,  1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19, 1e20};
constexpr int lowest_power = -20;

double power_of_ten(int e) {
  return powers_of_ten[static_cast<std::size_t>(e - lowest_power)];
}

// floor(log10(x)) from the table, where x lies clearly between two of its powers; nothing near a
// power, where only log10 itself tells which side its rounding puts x on.
std::optional<int> decimal_exponent(double x) {
  if (!(x >= 1e-20 && x < 1e20)) return std::nullopt;
  // floor(e2 log10(2)) for the binary exponent e2 of x: the decimal exponent or one below it.
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff) - 1023;
  int e = (e2 * 1233) >> 12;
  if (e < lowest_power) e = lowest_power;
  if (x >= power_of_ten(e + 1)) ++e;
  constexpr double near = 1e-12;
  if (x < power_of_ten(e) * (1 + near) || x > power_of_ten(e + 1) * (1 - near)) {
    return std::nullopt;
  }
  return e;
}

// A tick step: 1, 2 or 5 times a power of ten.
struct tick_spacing {
  double step;
  int mantissa = 0;  // 1, 2 or 5 with step = mantissa 10^exponent; 0 where log10 chose the power
  int exponent = 0;
};

// The tick step of 1, 2 or 5 times a power of ten giving about `target` ticks over `span`.
tick_spacing tick_step(double span, double target) {
  const double raw = span / target;
  const std::optional<int> e = decimal_exponent(raw);
  const double power = e ? power_of_ten(*e) : std::pow(10.0, std::floor(std::log10(raw)));
  for (const int m : {1, 2, 5}) {
    if (m * power >= raw) return {m * power, e ? m : 0, e.value_or(0)};
  }
  return {10 * power, e ? 1 : 0, e.value_or(0) + 1};
}

// The image is built from some three hundred pieces: they gather on the stack.
using svg_out = buffered_out;

// v rounded to hundredths of a pixel, far below what shows: "12.5", "-3.25", "0", written at
// `to` (24 characters at most); returns its end.
char* write_number(char* to, double v) {
  const double scaled = v * 100;
  // Most numbers are positions inside the image, from 0 to below 1000: 32-bit arithmetic and
  // no sign, the same text as below.
  if (scaled >= 0 && scaled < 99999.5) {
    auto hundredths = static_cast<std::uint32_t>(scaled);
    if (scaled - static_cast<double>(hundredths) >= 0.5) ++hundredths;
    const std::uint32_t whole = hundredths / 100;
    const std::uint32_t fraction = hundredths - whole * 100;
    to = write_digits(to, whole);
    if (fraction != 0) {
      *to++ = '.';
      *to++ = static_cast<char>('0' + fraction / 10);
      if (fraction % 10 != 0) *to++ = static_cast<char>('0' + fraction % 10);
    }
    return to;
  }
  if (!(std::fabs(scaled) < 9e15)) {
    *to++ = '0';  // never inside the image; keeps the element well formed
    return to;
  }
  // std::round (halves away from zero) without the library call: below 2^53 the difference
  // between a value and its truncation is exact.
  auto hundredths = static_cast<long long>(scaled);
  const double rest = scaled - static_cast<double>(hundredths);
  if (rest >= 0.5) ++hundredths;
  if (rest <= -0.5) --hundredths;
  if (hundredths < 0) *to++ = '-';
  const auto magnitude = static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
  to = write_digits(to, magnitude / 100);
  const auto fraction = static_cast<unsigned>(magnitude % 100);
  if (fraction != 0) {
    *to++ = '.';
    *to++ = static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) *to++ = static_cast<char>('0' + fraction % 10);
  }
  return to;
}

// write_number for a room_writer: some thirty numbers make up a graph.
struct number_at {
  static constexpr std::size_t longest = 24;
  double v;
  char* write_at(char* to) const { return write_number(to, v); }
};

// A number's text held for writing more than once: copied in one fixed move.
struct number_text {
  static constexpr std::size_t longest = 24;

  /// Writes the text at `to`, which has room for `longest` characters; returns its end.
  char* write_at(char* to) const {
    std::memcpy(to, chars.data(), longest);  // what lies beyond the text is written over next
    return to + size;
  }

  std::array<char, longest> chars;
  std::size_t size;
};

number_text number_text_of(double v) {
  number_text t;
  t.size = static_cast<std::size_t>(write_number(t.chars.data(), v) - t.chars.data());
  return t;
}

// A half-pixel position n + 0.5 as write_number writes it ("12.5"), for the grid and the tick
// labels, which are most of a graph's numbers: the digits of n and ".5", without the rounding.
number_text half_pixel_text(double p) {
  if (!(p >= 0 && p < 1e6)) return number_text_of(p);
  number_text t;
  char* end = write_digits(t.chars.data(), static_cast<unsigned>(p));
  *end++ = '.';
  *end++ = '5';
  t.size = static_cast<std::size_t>(end - t.chars.data());
  return t;
}

// "#rrggbb" of a 24-bit colour, written once per graph for each role.
struct colour_text {
  explicit colour_text(std::uint32_t rgb) {
    // The two hex digits of each byte from one table.
    static constexpr auto pairs = [] {
      constexpr std::string_view hex = "0123456789abcdef";
      std::array<char, 512> table{};
      for (std::size_t b = 0; b < 256; ++b) {
        table[2 * b] = hex[b >> 4];
        table[2 * b + 1] = hex[b & 0xf];
      }
      return table;
    }();
    chars[0] = '#';
    for (std::size_t i = 0; i < 3; ++i) {
      std::memcpy(&chars[1 + 2 * i], &pairs[2 * ((rgb >> (16 - 8 * i)) & 0xff)], 2);
    }
  }
  operator std::string_view() const { return {chars.data(), chars.size()}; }

  std::array<char, 7> chars;
};

struct colour_texts {
  explicit colour_texts(const graph_colours& c)
      : background(c.background),
        frame(c.frame),
        grid(c.grid),
        axes(c.axes),
        curve(c.curve),
        symmetry(c.symmetry),
        points(c.points),
        text(c.text) {}

  colour_text background, frame, grid, axes, curve, symmetry, points, text;
};

// The text with the characters of markup as entities; runs without one are copied whole.
void append_escaped(svg_out& out, std::string_view text) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view entity;
    switch (text[i]) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '"':
        entity = "&quot;";
        break;
      case '\'':
        entity = "&#39;";
        break;
      default:
        continue;
    }
    out << text.substr(run, i - run);
    out << entity;
    run = i + 1;
  }
  out << text.substr(run);
}

// The labels of an axis's ticks i * step, step = m 10^e with m 1, 2 or 5: as many decimals as
// the step has, a true minus sign. Steps outside 10^-5 .. 10^6 read in exponent form ("2e+15").
// The tick texts hold no character to escape.
class tick_labels {
 public:
  explicit tick_labels(const tick_spacing& s)
      : step_(s.step),
        exponent_form_(s.step < 1e-5 || s.step > 1e6),
        decimals_(s.step >= 1 || exponent_form_ ? 0
                  : s.mantissa != 0             ? -s.exponent
                                    : static_cast<int>(std::ceil(-std::log10(s.step) - 1e-9))),
        scale_(power_of_ten(decimals_)),
        unit_(s.mantissa == 0 || exponent_form_ ? 0
              : decimals_ > 0                   ? s.mantissa
                              : s.mantissa * static_cast<long long>(power_of_ten(s.exponent))) {}

  /// Writes the label of tick i at `to`, which has room for `longest` characters; returns its
  /// end.
  char* write_at(char* to, double i) const {
    const double v = i * step_;
    if (v < 0 && i != 0) to = put(to, "\u2212");
    if (exponent_form_) return to + std::snprintf(to, 32, "%.3g", std::fabs(v));
    // |i| step in units of the last decimal: for a modest i exactly |i| m 10^e scaled, which
    // is what rounding the product gives, since its error stays far below one half.
    const double count = std::fabs(i);
    const auto units = unit_ != 0 && count < 2147483648.0
                           ? static_cast<long long>(count) * unit_
                           : static_cast<long long>(std::llround(count * step_ * scale_));
    const auto decimals = static_cast<std::size_t>(decimals_);
    if (units < 0) {
      // llround's answer for a product beyond its range, written as it stands.
      char digits[24];
      const auto size = static_cast<std::size_t>(
          std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
      const std::string_view text(digits, size);
      if (decimals == 0) {
        to = put(to, text);
      } else if (size <= decimals) {
        to = put(put(put(to, "0."), std::string_view("0000000000").substr(0, decimals - size)),
                 text);
      } else {
        to = put(to, text.substr(0, size - decimals));
        *to++ = '.';
        to = put(to, text.substr(size - decimals));
      }
    } else if (decimals == 0) {
      to = write_digits(to, static_cast<unsigned long long>(units));
    } else {
      // units / 10^decimals with its decimals, leading zeros and all: "0.05", "1.5".
      const auto scale = static_cast<unsigned long long>(scale_);
      to = write_digits(to, static_cast<unsigned long long>(units) / scale);
      *to++ = '.';
      auto rest = static_cast<unsigned long long>(units) % scale;
      for (std::size_t k = decimals; k-- > 0;) {
        to[k] = static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
      to += decimals;
    }
    return to;
  }

  static constexpr std::size_t longest = 64;

  /// The label of tick i, for a room_writer.
  struct label {
    const tick_labels& labels;
    double i;
    char* write_at(char* to) const { return labels.write_at(to, i); }
  };
  label of(double i) const { return {*this, i}; }

 private:
  static char* put(char* to, std::string_view s) {
    std::memcpy(to, s.data(), s.size());
    return to + s.size();
  }

  double step_;
  bool exponent_form_;
  int decimals_;
  double scale_;
  long long unit_;  // step in units of its last decimal; 0 where the products are rounded
};

// Width of a label in pixels, by code points: wide scripts count double.
double text_width(std::string_view text) {
  // Each lead byte's code point length and width, from one table.
  struct code_point {
    std::uint8_t length;
    bool wide;
  };
  static constexpr auto code_points = [] {
    std::array<code_point, 256> table{};
    for (std::size_t lead = 0; lead < 256; ++lead) {
      const std::uint8_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      table[lead] = {length, length == 3 && lead >= 0xE3};
    }
    return table;
  }();
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const code_point c = code_points[static_cast<unsigned char>(text[i])];
    width += c.wide ? font_size : font_size * 0.6;
    i += c.length;
  }
  return width;
}

struct box {
  double x0, y0, x1, y1;
  bool overlaps(const box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside() const {
    return x0 >= 2 && x1 <= geo::width - 2 && y0 >= 2 && y1 <= geo::height - 2;
  }
};

// The boxes that labels keep clear of: every marker, then every label placed.
class taken_boxes {
 public:
  void add(const box& b) { boxes_[count_++] = b; }
  bool any_overlaps(const box& b) const {
    return std::any_of(boxes_.begin(), boxes_.begin() + static_cast<std::ptrdiff_t>(count_),
                       [&](const box& t) { return t.overlaps(b); });
  }

 private:
  std::array<box, 2 * graph_input::max_points> boxes_;  // the first count_ are set
  std::size_t count_ = 0;
};

struct placed_label {
  double x, y;  // baseline start
  box bounds;
};

// The first of a few places around the marker that stays inside the image and clear of the
// labels placed before; above the point for a parabola opening downwards, else below.
placed_label place_label(double px, double py, double width, bool prefer_above,
                         const taken_boxes& taken) {
  const double gap = marker_radius + 3;
  const std::array<double, 3> dys{prefer_above ? -gap : gap + font_size,
                                  prefer_above ? gap + font_size : -gap,
                                  prefer_above ? -gap - font_size - 2 : gap + 2 * font_size + 2};
  const std::array<double, 3> dxs{gap, -gap - width, -width / 2};
  std::optional<placed_label> fallback;
  for (const double dy : dys) {
    for (const double dx : dxs) {
      const placed_label l{px + dx, py + dy,
                           box{px + dx, py + dy - font_size, px + dx + width, py + dy + 3}};
      if (!l.bounds.inside()) continue;
      if (!fallback) fallback = l;
      if (!taken.any_overlaps(l.bounds)) return l;
    }
  }
  if (fallback) return *fallback;
  const double x = std::clamp(px + gap, 2.0, geo::width - 2 - width);
  return {x, py - gap, box{x, py - gap - font_size, x + width, py - gap + 3}};
}

// A vertical line at x or a horizontal one at y across the plot area, with its class and
// stroke colour; `extra` holds the other attributes. The position is written once and copied.
void append_line(svg_out& out, bool vertical, double at, std::string_view kind,
                 std::string_view colour, std::string_view extra) {
  static_assert(geo::top == 14 && geo::bottom == 290 && geo::left == 52 && geo::right == 464);
  const number_text position = number_text_of(at);
  room_writer line(out, 128 + kind.size() + colour.size() + extra.size());
  if (vertical) {
    line << "<line x1=\"" << position << "\" y1=\"14\" x2=\"" << position << "\" y2=\"290";
  } else {
    line << "<line x1=\"52\" y1=\"" << position << "\" x2=\"464\" y2=\"" << position;
  }
  line << "\" class=\"" << kind << "\" stroke=\"" << colour << "\" " << extra << "/>";
}

// The grid as one path of whole-pixel lines (half-pixel offsets keep them sharp), the tick
// labels on whole pixels beside the plot area.
void append_grid_and_ticks(svg_out& out, const window& w, const colour_texts& colours) {
  // At most a few more ticks than asked for; the count also bounds the loops where i * step
  // stops changing (a window far from 0 and narrow for its magnitude).
  constexpr int max_ticks = 16;
  // The fixed parts of the grid lines and tick labels, from the geometry.
  static_assert(geo::top == 14 && geo::bottom == 290 && geo::left == 52 && geo::right == 464);
  static_assert(geo::bottom + font_size + 4 == 306 && geo::left - 4 == 48);
  constexpr std::string_view vertical_line_end = " 14V290";
  constexpr std::string_view horizontal_line_start = "M52 ";
  constexpr std::string_view horizontal_line_end = "H464";
  constexpr std::string_view x_label_end = "\" y=\"306\" text-anchor=\"middle\">";
  constexpr std::string_view y_label_start = "<text x=\"48\" y=\"";
  constexpr std::string_view y_label_end = "\" text-anchor=\"end\">";

  const tick_spacing x_spacing = tick_step(w.x1 - w.x0, 7);
  const tick_spacing y_spacing = tick_step(w.y1 - w.y0, 6);
  const double xs = x_spacing.step;
  const double ys = y_spacing.step;
  const double x_first = std::ceil(w.x0 / xs);
  const double y_first = std::ceil(w.y0 / ys);
  // floor as a truncation for the positions inside the image, without the library call.
  const auto pixel = [](double p) {
    return (p >= 0 && p < 4503599627370496.0 ? static_cast<double>(static_cast<std::int64_t>(p))
                                             : std::floor(p)) +
           0.5;
  };
  // The ticks of an axis: their multiples of the step and their half-pixel positions.
  struct axis_ticks {
    std::array<double, max_ticks> i, pixel;
    int count = 0;
  };
  const auto ticks_of = [&](double first, double step, double last, auto map) {
    axis_ticks t;
    for (double i = first; i * step <= last && t.count < max_ticks; ++i, ++t.count) {
      t.i[static_cast<std::size_t>(t.count)] = i;
      t.pixel[static_cast<std::size_t>(t.count)] = pixel(map(i * step));
    }
    return t;
  };
  const axis_ticks x_ticks = ticks_of(x_first, xs, w.x1, [&w](double x) { return w.px(x); });
  const axis_ticks y_ticks = ticks_of(y_first, ys, w.y1, [&w](double y) { return w.py(y); });
  // The x positions serve the grid and the labels alike.
  std::array<number_text, max_ticks> x_texts;
  for (std::size_t k = 0; k < static_cast<std::size_t>(x_ticks.count); ++k) {
    x_texts[k] = half_pixel_text(x_ticks.pixel[k]);
  }

  constexpr std::size_t line_room = 16 + number_text::longest;
  out << "<path class=\"grid\" d=\"";
  for (std::size_t k = 0; k < static_cast<std::size_t>(x_ticks.count); ++k) {
    room_writer(out, line_room) << "M" << x_texts[k] << vertical_line_end;
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(y_ticks.count); ++k) {
    room_writer(out, line_room) << horizontal_line_start << half_pixel_text(y_ticks.pixel[k])
                                << horizontal_line_end;
  }
  out << "\" fill=\"none\" stroke=\"";
  out << colours.grid;
  out << "\" stroke-opacity=\"0.3\"/><g class=\"ticks\" fill=\"";
  out << colours.text;
  out << "\">";
  constexpr std::size_t label_room = 64 + number_text::longest + tick_labels::longest;
  const tick_labels x_labels(x_spacing);
  for (std::size_t k = 0; k < static_cast<std::size_t>(x_ticks.count); ++k) {
    room_writer(out, label_room) << "<text x=\"" << x_texts[k] << x_label_end
                                 << x_labels.of(x_ticks.i[k]) << "</text>";
  }
  const tick_labels y_labels(y_spacing);
  for (std::size_t k = 0; k < static_cast<std::size_t>(y_ticks.count); ++k) {
    room_writer(out, label_room) << y_label_start << half_pixel_text(y_ticks.pixel[k] + 4)
                                 << y_label_end << y_labels.of(y_ticks.i[k]) << "</text>";
  }
  out << "</g>";
}

}  // namespace

bool holds_markup_characters(std::string_view text) {
  static constexpr auto markup = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : std::string_view("&<>\"'")) table[c] = true;
    return table;
  }();
  bool any = false;
  for (const char c : text) any |= markup[static_cast<unsigned char>(c)];
  return any;
}

void append_graph_svg(std::string& page, const graph_input& g, const graph_colours& colour_values) {
  const window w = choose_window(g);
  const colour_texts colours(colour_values);
  svg_out out(page);

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"graph\" width=\"480\" height=\"320\" "
         "viewBox=\"0 0 480 320\" role=\"img\" aria-label=\"";
  // The title and the labels are numbers, signs and a word: one look at all of them, and then
  // in the usual case each is copied as it stands.
  const bool escape = !g.plain_texts && holds_markup_characters(g.texts());
  const auto append_text = [&](std::string_view text) {
    if (escape) {
      append_escaped(out, text);
    } else {
      out << text;
    }
  };
  append_text(g.title());
  out << "\" font-family=\"Helvetica,Verdana,Sans-serif\" font-size=\"12\"><title>";
  append_text(g.title());
  room_writer(out, 128) << "</title><rect x=\"0.5\" y=\"0.5\" width=\"479\" height=\"319\" fill=\""
                        << colours.background << "\" stroke=\"" << colours.frame << "\"/>";

  append_grid_and_ticks(out, w, colours);

  constexpr std::string_view axis = "stroke-width=\"1.5\"";
  if (w.x0 <= 0 && 0 <= w.x1) {
    append_line(out, true, w.px(0), "axis", colours.axes, axis);
  }
  if (w.y0 <= 0 && 0 <= w.y1) {
    append_line(out, false, w.py(0), "axis", colours.axes, axis);
  }

  if (g.symmetry_x) {
    constexpr std::string_view dashed = "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";
    const double px = w.px(*g.symmetry_x);
    append_line(out, true, px, "symmetry", colours.symmetry, dashed);
  }

  // The parabola over [x0, x1] is exactly one quadratic Bezier segment: its control point lies
  // where the tangents at the ends meet, at the middle x. The window holds the whole curve.
  const double mid = (w.x0 + w.x1) / 2;
  const double control_y = value_at(g, w.x0) + (2 * g.a * w.x0 + g.b) * (mid - w.x0);
  // Over a finite range of some width the ends fall on the plot area's edges exactly.
  const bool edge_ends = std::isfinite(w.x1 - w.x0) && w.x1 != w.x0;
  {
    room_writer curve(out, 128 + 6 * number_at::longest);
    curve << "<path class=\"curve\" d=\"M";
    if (edge_ends) {
      curve << "52";
    } else {
      curve << number_at{w.px(w.x0)};
    }
    curve << " " << number_at{w.py(value_at(g, w.x0))} << " Q" << number_at{w.px(mid)} << " "
          << number_at{w.py(control_y)} << " ";
    if (edge_ends) {
      curve << "464";
    } else {
      curve << number_at{w.px(w.x1)};
    }
    curve << " " << number_at{w.py(value_at(g, w.x1))} << "\" fill=\"none\" stroke=\""
          << colours.curve << "\" stroke-width=\"2.5\"/>";
  }

  taken_boxes taken;
  for (const graph_point& p : g.marked()) {
    const double px = w.px(p.x);
    const double py = w.py(p.y);
    taken.add({px - marker_radius, py - marker_radius, px + marker_radius, py + marker_radius});
  }
  for (const graph_point& p : g.marked()) {
    const double px = w.px(p.x);
    const double py = w.py(p.y);
    const std::string_view label = g.label(p);
    const placed_label l = place_label(px, py, text_width(label), g.a < 0, taken);
    taken.add(l.bounds);
    room_writer(out, 128 + 4 * number_at::longest)
        << "<circle class=\"point\" cx=\"" << number_at{px} << "\" cy=\"" << number_at{py}
        << "\" r=\"4\" fill=\"" << colours.points << "\"/><text class=\"label\" x=\""
        << number_at{l.x} << "\" y=\"" << number_at{l.y} << "\" fill=\"" << colours.text << "\">";
    append_text(label);
    out << "</text>";
  }
  out << "</svg>";
}

}  // namespace zetra
