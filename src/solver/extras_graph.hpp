// What the graph of the section shows for an equation: the curve, the marked points with
// their labels (exact values, or seven-decimal approximations where the exact text is long)
// and the axis of symmetry.
#pragma once

#include <optional>

#include "present/graph_svg.hpp"
#include "solver/quadratic_facts.hpp"

namespace zetra {

/// The parabola with its vertex, its real roots and its y-intercept (complex roots: the
/// parabola and the vertex alone); `vertex_word` labels the vertex.
graph_input parabola_graph(const quadratic_facts& f, std::string_view vertex_word);

/// The line y = b x + c with its root x0 and its y-intercept.
graph_input line_graph(const fraction& b, const fraction& c, const fraction& x0);

/// The colours of the graph in theme `theme_index` (a stray index shows theme 1).
graph_colours theme_graph_colours(int theme_index);

}  // namespace zetra
