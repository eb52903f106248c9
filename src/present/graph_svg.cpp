#include "present/graph_svg.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "present/buffered_out.hpp"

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

// A tick step of 1, 2 or 5 times a power of ten giving about `target` ticks over `span`.
double tick_step(double span, double target) {
  const double raw = span / target;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

// The image is built from some three hundred pieces: they gather on the stack.
using svg_out = buffered_out;

// v rounded to hundredths of a pixel, far below what shows: "12.5", "-3.25", "0". Written
// into a buffer and appended once: about fifty numbers make up a graph.
void append_number(svg_out& out, double v) {
  const double scaled = v * 100;
  if (!(std::fabs(scaled) < 9e15)) {
    out << '0';  // never inside the image; keeps the element well formed
    return;
  }
  // std::round (halves away from zero) without the library call: below 2^53 the difference
  // between a value and its truncation is exact.
  auto hundredths = static_cast<long long>(scaled);
  const double rest = scaled - static_cast<double>(hundredths);
  if (rest >= 0.5) ++hundredths;
  if (rest <= -0.5) --hundredths;
  char buffer[24];
  char* end = buffer;
  if (hundredths < 0) *end++ = '-';
  const auto magnitude = static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
  end = std::to_chars(end, buffer + sizeof buffer, magnitude / 100).ptr;
  const auto fraction = static_cast<unsigned>(magnitude % 100);
  if (fraction != 0) {
    *end++ = '.';
    *end++ = static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) *end++ = static_cast<char>('0' + fraction % 10);
  }
  out << std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

// A half-pixel position n + 0.5 as append_number writes it ("12.5"), for the grid and the tick
// labels, which are most of a graph's numbers: the digits of n and ".5", without the rounding.
void append_half_pixel(svg_out& out, double p) {
  if (!(p >= 0 && p < 1e6)) {
    append_number(out, p);
    return;
  }
  char buffer[8];
  char* const end = buffer + sizeof buffer;
  char* first = end - 2;
  first[0] = '.';
  first[1] = '5';
  auto whole = static_cast<unsigned>(p);
  do {
    *--first = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  out << std::string_view(first, static_cast<std::size_t>(end - first));
}

// "#rrggbb" of a 24-bit colour, written once per graph for each role.
struct colour_text {
  explicit colour_text(std::uint32_t rgb) {
    constexpr std::string_view hex = "0123456789abcdef";
    chars[0] = '#';
    for (std::size_t i = 1; i < chars.size(); ++i) chars[i] = hex[(rgb >> (24 - 4 * i)) & 0xf];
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

// The tick label of i * step: as many decimals as the step has, a true minus sign.
// The labels of an axis's ticks i * step, step = m 10^e with m 1, 2 or 5: as many decimals as
// the step has, a true minus sign. Steps outside 10^-5 .. 10^6 read in exponent form ("2e+15").
// The tick texts hold no character to escape.
class tick_labels {
 public:
  explicit tick_labels(double step)
      : step_(step),
        exponent_form_(step < 1e-5 || step > 1e6),
        decimals_(step >= 1 || exponent_form_
                      ? 0
                      : static_cast<int>(std::ceil(-std::log10(step) - 1e-9))),
        scale_(std::pow(10.0, decimals_)) {}

  void append(svg_out& out, double i) const {
    const double v = i * step_;
    if (v < 0 && i != 0) out << "\u2212";
    char buffer[32];
    if (exponent_form_) {
      const int n = std::snprintf(buffer, sizeof buffer, "%.3g", std::fabs(v));
      out << std::string_view(buffer, static_cast<std::size_t>(n));
      return;
    }
    const auto units = static_cast<long long>(std::llround(std::fabs(v) * scale_));
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, units).ptr;
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    if (decimals_ == 0) {
      out << digits;
      return;
    }
    const auto decimals = static_cast<std::size_t>(decimals_);
    if (digits.size() <= decimals) {
      out << "0.";
      out << std::string_view("0000000000").substr(0, decimals - digits.size());
      out << digits;
    } else {
      out << digits.substr(0, digits.size() - decimals);
      out << '.';
      out << digits.substr(digits.size() - decimals);
    }
  }

 private:
  double step_;
  bool exponent_form_;
  int decimals_;
  double scale_;
};

// Width of a label in pixels, by code points: wide scripts count double.
double text_width(std::string_view text) {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    width += length == 3 && lead >= 0xE3 ? font_size : font_size * 0.6;
    i += length;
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
  std::array<box, 2 * graph_input::max_points> boxes_{};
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

// A line with its class and stroke colour; `extra` holds the other attributes.
void append_line(svg_out& out, double x0, double y0, double x1, double y1, std::string_view kind,
                 std::string_view colour, std::string_view extra) {
  out << "<line x1=\"";
  append_number(out, x0);
  out << "\" y1=\"";
  append_number(out, y0);
  out << "\" x2=\"";
  append_number(out, x1);
  out << "\" y2=\"";
  append_number(out, y1);
  out << "\" class=\"";
  out << kind;
  out << "\" stroke=\"";
  out << colour;
  out << "\" ";
  out << extra;
  out << "/>";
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

  const double xs = tick_step(w.x1 - w.x0, 7);
  const double ys = tick_step(w.y1 - w.y0, 6);
  const double x_first = std::ceil(w.x0 / xs);
  const double y_first = std::ceil(w.y0 / ys);
  const auto pixel = [](double p) { return std::floor(p) + 0.5; };
  // Calls tick(i, pixel) for every tick of an axis.
  const auto each_tick = [&](double first, double step, double last, auto map, auto tick) {
    int count = 0;
    for (double i = first; i * step <= last && count < max_ticks; ++i, ++count) {
      tick(i, pixel(map(i * step)));
    }
  };
  const auto px = [&w](double x) { return w.px(x); };
  const auto py = [&w](double y) { return w.py(y); };

  out << "<path class=\"grid\" d=\"";
  each_tick(x_first, xs, w.x1, px, [&](double, double p) {
    out << 'M';
    append_half_pixel(out, p);
    out << vertical_line_end;
  });
  each_tick(y_first, ys, w.y1, py, [&](double, double p) {
    out << horizontal_line_start;
    append_half_pixel(out, p);
    out << horizontal_line_end;
  });
  out << "\" fill=\"none\" stroke=\"";
  out << colours.grid;
  out << "\" stroke-opacity=\"0.3\"/><g class=\"ticks\" fill=\"";
  out << colours.text;
  out << "\">";
  const tick_labels x_labels(xs);
  each_tick(x_first, xs, w.x1, px, [&](double i, double p) {
    out << "<text x=\"";
    append_half_pixel(out, p);
    out << x_label_end;
    x_labels.append(out, i);
    out << "</text>";
  });
  const tick_labels y_labels(ys);
  each_tick(y_first, ys, w.y1, py, [&](double i, double p) {
    out << y_label_start;
    append_half_pixel(out, p + 4);
    out << y_label_end;
    y_labels.append(out, i);
    out << "</text>";
  });
  out << "</g>";
}

}  // namespace

void append_graph_svg(std::string& page, const graph_input& g, const graph_colours& colour_values) {
  const window w = choose_window(g);
  const colour_texts colours(colour_values);
  svg_out out(page);

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"graph\" width=\"480\" height=\"320\" "
         "viewBox=\"0 0 480 320\" role=\"img\" aria-label=\"";
  append_escaped(out, g.title());
  out << "\" font-family=\"Helvetica,Verdana,Sans-serif\" font-size=\"12\"><title>";
  append_escaped(out, g.title());
  out << "</title><rect x=\"0.5\" y=\"0.5\" width=\"479\" height=\"319\" fill=\"";
  out << colours.background;
  out << "\" stroke=\"";
  out << colours.frame;
  out << "\"/>";

  append_grid_and_ticks(out, w, colours);

  constexpr std::string_view axis = "stroke-width=\"1.5\"";
  if (w.x0 <= 0 && 0 <= w.x1) {
    append_line(out, w.px(0), geo::top, w.px(0), geo::bottom, "axis", colours.axes, axis);
  }
  if (w.y0 <= 0 && 0 <= w.y1) {
    append_line(out, geo::left, w.py(0), geo::right, w.py(0), "axis", colours.axes, axis);
  }

  if (g.symmetry_x) {
    constexpr std::string_view dashed = "stroke-width=\"1.5\" stroke-dasharray=\"6 4\"";
    const double px = w.px(*g.symmetry_x);
    append_line(out, px, geo::top, px, geo::bottom, "symmetry", colours.symmetry, dashed);
  }

  // The parabola over [x0, x1] is exactly one quadratic Bezier segment: its control point lies
  // where the tangents at the ends meet, at the middle x. The window holds the whole curve.
  const double mid = (w.x0 + w.x1) / 2;
  const double control_y = value_at(g, w.x0) + (2 * g.a * w.x0 + g.b) * (mid - w.x0);
  out << "<path class=\"curve\" d=\"M";
  append_number(out, w.px(w.x0));
  out << ' ';
  append_number(out, w.py(value_at(g, w.x0)));
  out << " Q";
  append_number(out, w.px(mid));
  out << ' ';
  append_number(out, w.py(control_y));
  out << ' ';
  append_number(out, w.px(w.x1));
  out << ' ';
  append_number(out, w.py(value_at(g, w.x1)));
  out << "\" fill=\"none\" stroke=\"";
  out << colours.curve;
  out << "\" stroke-width=\"2.5\"/>";

  taken_boxes taken;
  for (const graph_point& p : g.marked()) {
    const double px = w.px(p.x);
    const double py = w.py(p.y);
    taken.add({px - marker_radius, py - marker_radius, px + marker_radius, py + marker_radius});
  }
  for (const graph_point& p : g.marked()) {
    const double px = w.px(p.x);
    const double py = w.py(p.y);
    out << "<circle class=\"point\" cx=\"";
    append_number(out, px);
    out << "\" cy=\"";
    append_number(out, py);
    out << "\" r=\"4\" fill=\"";
    out << colours.points;
    out << "\"/>";
    const std::string_view label = g.label(p);
    const placed_label l = place_label(px, py, text_width(label), g.a < 0, taken);
    taken.add(l.bounds);
    out << "<text class=\"label\" x=\"";
    append_number(out, l.x);
    out << "\" y=\"";
    append_number(out, l.y);
    out << "\" fill=\"";
    out << colours.text;
    out << "\">";
    append_escaped(out, label);
    out << "</text>";
  }
  out << "</svg>";
}

}  // namespace zetra
