#include "solver/extras_section.hpp"

#include <optional>
#include <string_view>

#include "i18n/extras_words.hpp"
#include "present/graph_svg.hpp"
#include "solver/extras_forms.hpp"
#include "solver/extras_graph.hpp"
#include "solver/quadratic_facts.hpp"
#include "solver/step_text.hpp"

namespace zetra {

namespace {

// The section is a block of its own below the steps: it sets the container's look again, since
// it stands inside the steps' inline "font2" divisions, and keeps white space as the page does.
constexpr std::string_view section_open =
    "<div class=\"extras\" style=\"display: block; margin: 12px 0px 0px 0px; line-height: 1.3; "
    "color: #434343\">";
constexpr std::string_view section_close = "</div>";
constexpr std::size_t section_capacity = 12 * 1024;
constexpr std::string_view graph_open = "<div class=\"graph\" style=\"display: block\">";
constexpr std::string_view graph_close = "</div>";

void append_graph(std::string& out, const graph_input& graph, int theme_index) {
  out += graph_open;
  append_graph_svg(out, graph, theme_graph_colours(theme_index));
  out += graph_close;
}

}  // namespace

void append_extras_section(std::string& out, const normalised_equation& e, int language,
                           int theme_index) {
  if (is_overflow(e.a) || is_overflow(e.b) || is_overflow(e.c)) return;
  if (is_zero(e.a)) {
    if (is_zero(e.b)) return;  // 0 = c: no equation left
    const std::optional<fraction> x0 = linear_root(e.b, e.c);
    if (!x0) return;
    out += section_open;
    append_graph(out, line_graph(e.b, e.c, *x0), theme_index);
    out += section_close;
    return;
  }
  const std::optional<quadratic_facts> f = quadratic_facts_of(e.a, e.b, e.c);
  if (!f) return;
  // A section takes 5 to 9 KB; one allocation instead of a growth step for each doubling.
  out.reserve(out.size() + section_capacity);
  out += section_open;
  append_graph(out, parabola_graph(*f, extras_text(language, extras_word::vertex_label)),
               theme_index);
  append_forms(out, *f,
               {.vertex_form = extras_text(language, extras_word::vertex_form_heading),
                .factored_form = extras_text(language, extras_word::factored_form_heading),
                .vieta = extras_text(language, extras_word::vieta_heading)});
  out += section_close;
}

}  // namespace zetra
