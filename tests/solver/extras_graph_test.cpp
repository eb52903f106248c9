// The graph of the section, read back from its SVG: every marked point lies on the drawn curve
// to within a pixel, roots on the x axis, the vertex on the dashed axis of symmetry, labels
// inside the image; no script; the theme's colours; what complex roots, a line and an equation
// that has nothing left show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "present/graph_svg.hpp"
#include "solver/extras_section.hpp"

namespace zetra {
namespace {

struct point {
  double x, y;
};

struct parsed_graph {
  std::string svg;
  std::vector<point> curve;  // M x0 y0 Q cx cy x1 y1
  std::vector<point> markers;
  std::vector<std::string> labels;
  std::vector<point> label_positions;
  std::optional<double> symmetry_x;
  std::optional<double> x_axis_y;  // the horizontal axis line, where drawn
  std::string curve_colour;
};

// The value of attribute `name` in the tag that starts at `from`.
std::string attribute(const std::string& svg, std::size_t from, const std::string& name) {
  const std::size_t end = svg.find('>', from);
  const std::size_t at = svg.find(" " + name + "=\"", from);
  if (at == std::string::npos || at > end) return {};
  const std::size_t begin = at + name.size() + 3;
  return svg.substr(begin, svg.find('"', begin) - begin);
}

double number(const std::string& svg, std::size_t from, const std::string& name) {
  return std::strtod(attribute(svg, from, name).c_str(), nullptr);
}

std::vector<std::size_t> tags(const std::string& svg, const std::string& start) {
  std::vector<std::size_t> at;
  for (std::size_t i = svg.find(start); i != std::string::npos; i = svg.find(start, i + 1)) {
    at.push_back(i);
  }
  return at;
}

parsed_graph parse(const std::string& section) {
  parsed_graph g;
  const std::size_t begin = section.find("<svg");
  const std::size_t end = section.find("</svg>");
  if (begin == std::string::npos || end == std::string::npos) return g;
  g.svg = section.substr(begin, end + 6 - begin);
  const std::vector<std::size_t> paths = tags(g.svg, "<path class=\"curve\"");
  if (paths.size() == 1) {
    const std::string d = attribute(g.svg, paths[0], "d");
    double v[6];
    if (std::sscanf(d.c_str(), "M%lf %lf Q%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5]) == 6) {
      g.curve = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
    }
    g.curve_colour = attribute(g.svg, paths[0], "stroke");
  }
  for (const std::size_t at : tags(g.svg, "<circle class=\"point\"")) {
    g.markers.push_back({number(g.svg, at, "cx"), number(g.svg, at, "cy")});
  }
  for (const std::size_t at : tags(g.svg, "<text class=\"label\"")) {
    const std::size_t text = g.svg.find('>', at) + 1;
    g.labels.push_back(g.svg.substr(text, g.svg.find("</text>", text) - text));
    g.label_positions.push_back({number(g.svg, at, "x"), number(g.svg, at, "y")});
  }
  for (const std::size_t at : tags(g.svg, "<line ")) {
    const std::string kind = attribute(g.svg, at, "class");
    if (kind == "symmetry") g.symmetry_x = number(g.svg, at, "x1");
    if (kind == "axis" && attribute(g.svg, at, "y1") == attribute(g.svg, at, "y2")) {
      g.x_axis_y = number(g.svg, at, "y1");
    }
  }
  return g;
}

// Distance from p to the quadratic Bezier segment, by dense sampling and a local refinement.
double distance_to_curve(const std::vector<point>& c, point p) {
  const auto at = [&c](double t) {
    const double s = 1 - t;
    return point{s * s * c[0].x + 2 * s * t * c[1].x + t * t * c[2].x,
                 s * s * c[0].y + 2 * s * t * c[1].y + t * t * c[2].y};
  };
  const auto dist = [&](double t) { return std::hypot(at(t).x - p.x, at(t).y - p.y); };
  constexpr int samples = 2000;
  int best = 0;
  for (int i = 1; i <= samples; ++i) {
    if (dist(i / double(samples)) < dist(best / double(samples))) best = i;
  }
  double lo = std::max(0.0, (best - 1) / double(samples));
  double hi = std::min(1.0, (best + 1) / double(samples));
  for (int i = 0; i < 60; ++i) {
    const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    (dist(m1) < dist(m2) ? hi : lo) = dist(m1) < dist(m2) ? m2 : m1;
  }
  return dist((lo + hi) / 2);
}

std::string section_of(double a, double b, double c, int language = 1, int theme = 1) {
  std::string out;
  append_extras_section(out, {fraction{a, 1}, fraction{b, 1}, fraction{c, 1}}, language, theme);
  return out;
}

// Every check that holds for any graph.
void check_graph(const parsed_graph& g) {
  ASSERT_FALSE(g.svg.empty());
  ASSERT_EQ(g.curve.size(), 3u) << g.svg;
  for (const point& m : g.markers) {
    EXPECT_LT(distance_to_curve(g.curve, m), 1.0) << m.x << " " << m.y;
    EXPECT_GE(m.x, graph_geometry::left - 1);
    EXPECT_LE(m.x, graph_geometry::right + 1);
    EXPECT_GE(m.y, graph_geometry::top - 1);
    EXPECT_LE(m.y, graph_geometry::bottom + 1);
  }
  for (const point& l : g.label_positions) {
    EXPECT_GE(l.x, 0);
    EXPECT_LE(l.x, graph_geometry::width);
    EXPECT_GE(l.y, 0);
    EXPECT_LE(l.y, graph_geometry::height);
  }
  EXPECT_EQ(g.svg.find("<script"), std::string::npos);
  EXPECT_EQ(g.svg.find(" on"), std::string::npos) << "no event handler attributes";
  // One line: a page with white-space: pre would show line breaks between the elements.
  EXPECT_EQ(g.svg.find('\n'), std::string::npos);
}

struct graph_case {
  const char* name;
  double a, b, c;
  std::vector<std::string> labels;
};

TEST(ExtrasGraph, MarksAndLabelsTheVertexTheRootsAndTheIntercept) {
  const std::vector<graph_case> cases = {
      {"two rational roots",
       1,
       -3,
       2,
       {"vertex (3/2, \u22121/4)", "x\u2081 = 1", "x\u2082 = 2", "(0, 2)"}},
      // not x1 = 2: with a < 0 the page's first root (-b - sqrt D)/2a is the larger one
      {"a negative",
       -1,
       3,
       -2,
       {"vertex (3/2, 1/4)", "x\u2081 = 2", "x\u2082 = 1", "(0, \u22122)"}},
      {"surd roots",
       -25,
       -100,
       52,
       {"vertex (\u22122, 152)", "x\u2081 = \u22122 \u2212 2\u221A38/5",
        "x\u2082 = \u22122 + 2\u221A38/5", "(0, 52)"}},
      // the exact text -13/14 - 3√53/14 is too long for a label: its 7-decimal value instead
      {"long surd",
       7,
       13,
       -11,
       {"vertex (\u221213/14, \u2212477/28)", "x\u2081 = \u22122.488595", "x\u2082 = 0.6314521",
        "(0, \u221211)"}},
      {"double root", 4, 12, 9, {"vertex (\u22123/2, 0)", "x = \u22123/2", "(0, 9)"}},
      {"complex roots: no roots on the axis", 1, 2, 5, {"vertex (\u22121, 4)", "(0, 5)"}},
      {"vertex on the y axis",
       3,
       0,
       -2,
       {"vertex (0, \u22122)", "x\u2081 = \u2212\u221A6/3", "x\u2082 = \u221A6/3"}},
      {"a root at the origin",
       2,
       -3,
       0,
       {"vertex (3/4, \u22129/8)", "x\u2081 = 0", "x\u2082 = 3/2"}},
      {"x squared", 1, 0, 0, {"vertex (0, 0)", "x = 0"}},
      {"line", 0, 3, 2, {"x = \u22122/3", "(0, 2)"}},
  };
  for (const graph_case& c : cases) {
    SCOPED_TRACE(c.name);
    const parsed_graph g = parse(section_of(c.a, c.b, c.c));
    check_graph(g);
    EXPECT_EQ(g.labels, c.labels);
    EXPECT_EQ(g.markers.size(), c.labels.size());
    if (c.a != 0) {
      ASSERT_TRUE(g.symmetry_x.has_value());
      EXPECT_NEAR(*g.symmetry_x, g.markers[0].x, 0.01) << "the vertex lies on the axis";
    } else {
      EXPECT_FALSE(g.symmetry_x.has_value()) << "a line has no axis of symmetry";
    }
    // Roots are the markers labelled x...; they lie on the drawn x axis.
    for (std::size_t i = 0; i < g.labels.size(); ++i) {
      if (g.labels[i].rfind("x", 0) != 0) continue;
      ASSERT_TRUE(g.x_axis_y.has_value());
      EXPECT_NEAR(g.markers[i].y, *g.x_axis_y, 0.01);
    }
  }
}

TEST(ExtrasGraph, MarkedPointsLieOnTheCurveForRandomEquations) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> coefficient(-60, 60);
  for (int n = 0; n < 500; ++n) {
    const double a = coefficient(random) * (n % 7 == 0 ? 1000 : 1);
    const double b = coefficient(random) * (n % 5 == 0 ? 100000 : 1);
    const double c = coefficient(random) * (n % 3 == 0 ? 1000000 : 1);
    if (a == 0 && b == 0) continue;
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    check_graph(parse(section_of(a, b, c)));
  }
}

TEST(ExtrasGraph, TakesTheThemeColoursAndTheLanguage) {
  const parsed_graph g = parse(section_of(1, -3, 2, 3, 4));
  EXPECT_EQ(g.curve_colour, "#ec303a") << "theme 4's strong colour";
  EXPECT_EQ(g.labels.front(), "Scheitelpunkt (3/2, \u22121/4)");
  EXPECT_EQ(parse(section_of(1, -3, 2, 1, 99)).curve_colour, "#0189cd") << "a stray theme shows 1";
}

// Values far beyond any equation's, where the window's arithmetic leaves the finite range:
// still one well-formed image.
TEST(ExtrasGraph, ExtremeValuesStillGiveAWholeImage) {
  for (const double big : {1e300, -1e300, 1e308}) {
    SCOPED_TRACE(big);
    graph_input g;
    g.a = big;
    g.b = -big;
    g.set_texts("y");
    g.title_size = 1;
    g.points[0] = {big, big, 1, 0};
    g.points[1] = {-big, 0, 1, 0};
    g.point_count = 2;
    g.symmetry_x = big;
    std::string svg;
    append_graph_svg(svg, g, graph_colours{});
    EXPECT_TRUE(svg.starts_with("<svg ")) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>")) << svg;
    EXPECT_EQ(svg.find("nan"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("inf"), std::string::npos) << svg;
  }
}

// The title and labels are plain text: the characters of markup reach the image as entities,
// in the accessible name, the title and the labels alike.
TEST(ExtrasGraph, WritesMarkupCharactersOfItsTextsAsEntities) {
  graph_input g;
  g.a = 1;
  g.set_texts("y < 1 & \"t\"a<b>'c'");
  g.title_size = 11;
  g.points[0] = {0, 0, 11, 7};
  g.point_count = 1;
  std::string svg;
  append_graph_svg(svg, g, graph_colours{});
  EXPECT_NE(svg.find("aria-label=\"y &lt; 1 &amp; &quot;t&quot;\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>y &lt; 1 &amp; &quot;t&quot;</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">a&lt;b&gt;&#39;c&#39;</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find('\''), std::string::npos) << svg;
}

TEST(ExtrasGraph, NothingWhereNoEquationIsLeft) {
  EXPECT_EQ(section_of(0, 0, 5), "");
  EXPECT_EQ(section_of(0, 0, 0), "");
  std::string out;
  append_extras_section(out, {overflow_fraction(), fraction{1, 1}, fraction{1, 1}}, 1, 1);
  EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace zetra
