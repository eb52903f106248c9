// The graph of y = a x^2 + b x + c (a line when a is 0) as an inline SVG image without script:
// a window that holds every marked point with a margin, a grid with readable ticks, the axes
// where they fall inside, the curve as one exact quadratic Bezier segment, the marked points
// with their labels and, for a parabola, its axis of symmetry dashed.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zetra {

/// A point marked on the curve; its label, plain text (UTF-8), is graph_input::label(point).
struct graph_point {
  double x = 0;
  double y = 0;
  std::size_t label_begin = 0;  ///< where the label starts in graph_input::texts
  std::size_t label_size = 0;
};

/// The curve and what is marked on it. The title and the labels share one text, held in
/// place, so that a graph costs no allocation for its words.
struct graph_input {
  static constexpr std::size_t max_points = 4;  ///< vertex, two roots, y-intercept
  /// Room for the title and the labels: some 100 bytes, a few hundred with the longest word
  /// and the longest values.
  static constexpr std::size_t max_texts = 1024;

  double a = 0, b = 0, c = 0;                  ///< the curve y = a x^2 + b x + c
  std::array<graph_point, max_points> points;  ///< marked and labelled; the window holds them all
  std::size_t point_count = 0;
  std::optional<double> symmetry_x;        ///< the axis of symmetry, drawn dashed
  std::array<char, max_texts> text_chars;  ///< the image's accessible name, then every label
  std::size_t texts_size = 0;              ///< the first texts_size of text_chars are set
  std::size_t title_size = 0;
  /// Set where the maker knows that the texts hold no character of markup (& < > " '), which
  /// spares a look at each of their bytes.
  bool plain_texts = false;

  std::span<const graph_point> marked() const { return {points.data(), point_count}; }
  std::string_view texts() const { return {text_chars.data(), texts_size}; }
  /// Sets the texts to `t`, cut at max_texts bytes.
  void set_texts(std::string_view t) {
    texts_size = std::min(t.size(), max_texts);
    std::copy_n(t.data(), texts_size, text_chars.data());
  }
  std::string_view title() const { return texts().substr(0, title_size); }
  std::string_view label(const graph_point& p) const {
    return texts().substr(p.label_begin, p.label_size);
  }
};

/// Colours of the graph, 24-bit RGB.
struct graph_colours {
  std::uint32_t background;
  std::uint32_t frame;
  std::uint32_t grid;
  std::uint32_t axes;
  std::uint32_t curve;
  std::uint32_t symmetry;
  std::uint32_t points;
  std::uint32_t text;
};

/// Size of the image in pixels and the plot area inside it.
struct graph_geometry {
  static constexpr double width = 480;
  static constexpr double height = 320;
  static constexpr double left = 52;
  static constexpr double right = 464;
  static constexpr double top = 14;
  static constexpr double bottom = 290;
};

/// True where `text` holds a character that markup writes as an entity: & < > " '.
bool holds_markup_characters(std::string_view text);

/// Appends the SVG element to `out`: one line, no white space between elements, so that a
/// page with "white-space: pre" shows nothing but the image.
void append_graph_svg(std::string& out, const graph_input& graph, const graph_colours& colours);

}  // namespace zetra
