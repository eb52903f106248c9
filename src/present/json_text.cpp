#include "present/json_text.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "arith/numbers.hpp"
#include "present/latex_text.hpp"
#include "present/plain_text.hpp"
#include "present/solution_roots.hpp"
#include "present/text_clean.hpp"

namespace zetra {

using namespace std::string_view_literals;

namespace {

// The bytes a JSON string escapes: the quote, the backslash and the control characters.
constexpr std::array<bool, 256> escaped = [] {
  std::array<bool, 256> table{};
  for (std::size_t b = 0; b < 0x20; ++b) table[b] = true;
  table[0x7F] = table['"'] = table['\\'] = true;
  return table;
}();

// The index of the first byte at or after i that must be escaped, or the size of `text`. The
// lines are mostly plain: four bytes are looked up per step.
std::size_t next_to_escape(std::string_view text, std::size_t i) {
  const auto at = [&text](std::size_t k) { return escaped[static_cast<unsigned char>(text[k])]; };
  for (; i + 4 <= text.size(); i += 4) {
    if ((at(i) | at(i + 1) | at(i + 2) | at(i + 3)) != 0) break;
  }
  while (i < text.size() && !at(i)) ++i;
  return i;
}

constexpr std::array<std::string_view, 5> status_names{"solved", "rejected", "overflow",
                                                       "no_solutions", "infinitely_many"};

void append_number(double x, std::string& out) {
  if (std::isfinite(x)) {
    out += number_chars(x).view();
  } else {
    out += "null"sv;
  }
}

void append_optional(const std::optional<double>& x, std::string& out) {
  if (x) {
    append_number(*x, out);
  } else {
    out += "null"sv;
  }
}

void append_fraction(const fraction& f, std::string& out) {
  out += "{\"numerator\":"sv;
  append_number(f.numerator, out);
  out += ",\"denominator\":"sv;
  append_number(f.denomirator, out);
  out += '}';
}

// The plain text of whole pieces, trimmed.
std::string plain(std::span<const piece> pieces) {
  std::string text;
  append_plain_inline(pieces, 0, pieces.size(), text);
  return std::string(trim_space(text));
}

// The non-empty plain-text lines of the solution block and of the steps as two JSON arrays, in
// one pass: `solution` goes to out, the steps to `steps`. A page without parts (a message alone)
// is all solution. Returns whether the page has the section after the steps.
bool append_line_arrays(std::span<const piece> page, std::string& out, std::string& steps) {
  const bool any_section = std::any_of(
      page.begin(), page.end(), [](const piece& p) { return p.kind == piece_kind::section; });
  bool has_extras = false;
  out += '[';
  steps += '[';
  const std::size_t solution_start = out.size();
  const std::size_t steps_start = steps.size();
  std::string text;
  for_each_line(page, [&](const piece_line& line) {
    has_extras = has_extras || line.section == page_section::extras;
    const bool solution = any_section ? line.section == page_section::roots : true;
    if (!solution && line.section != page_section::steps) return;
    text.clear();
    append_plain_inline(page, line.begin, line.end, text);
    const std::string_view trimmed = trim_space(text);
    if (trimmed.empty()) return;
    std::string& to = solution ? out : steps;
    if (to.size() > (solution ? solution_start : steps_start)) to += ',';
    append_json_string(trimmed, to);
  });
  out += ']';
  steps += ']';
  return has_extras;
}

// The section after the steps, where the page has one: "extras" with the lines of each part,
// its heading left out; the graph has no lines.
void append_extras(std::span<const piece> page, std::string& out) {
  constexpr std::array<std::pair<std::string_view, page_section>, 3> parts{{
      {"vertex_form", page_section::vertex_form},
      {"factored_form", page_section::factored_form},
      {"vieta", page_section::vieta},
  }};
  out += ",\"extras\":{"sv;
  std::string text;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += ',';
    append_json_string(parts[k].first, out);
    out += ":["sv;
    bool heading = true;
    bool first = true;
    for_each_line(page, [&](const piece_line& line) {
      if (line.section != parts[k].second) return;
      text.clear();
      append_plain_inline(page, line.begin, line.end, text);
      const std::string_view trimmed = trim_space(text);
      if (trimmed.empty()) return;
      if (std::exchange(heading, false)) return;
      if (!std::exchange(first, false)) out += ',';
      append_json_string(trimmed, out);
    });
    out += ']';
  }
  out += '}';
}

}  // namespace

void append_json_string(std::string_view text, std::string& out) {
  out += '"';
  std::size_t done = 0;
  for (std::size_t i = next_to_escape(text, 0); i < text.size(); i = next_to_escape(text, i + 1)) {
    // Runs of plain characters go in whole; only these few are escaped.
    const auto b = static_cast<unsigned char>(text[i]);
    out.append(text.substr(done, i - done));
    done = i + 1;
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b == '\n') {
      out += "\\n"sv;
    } else {
      static constexpr char hex[] = "0123456789abcdef";
      out += "\\u00"sv;
      out += hex[b >> 4];
      out += hex[b & 15];
    }
  }
  out.append(text.substr(done));
  out += '"';
}

void append_json(const json_solve& solve, std::string& out) {
  out += "{\"equation\":"sv;
  const std::string equation = plain(solve.entered);
  if (equation.empty()) {
    out += "null"sv;
  } else {
    append_json_string(equation, out);
  }
  out += ",\"form\":"sv;
  out += std::to_string(solve.form);
  out += solve.fractions ? ",\"mode\":\"fractions\"" : ",\"mode\":\"decimals\"";
  out += ",\"language\":"sv;
  out += std::to_string(solve.language);
  out += ",\"status\":\""sv;
  out += status_names[static_cast<std::size_t>(solve.status)];
  out += '"';

  const solve_facts* facts = solve.facts;
  const bool rejected = solve.status == solve_status::rejected;
  out += ",\"coefficients\":"sv;
  if (facts != nullptr && facts->normalised && !rejected) {
    out += "{\"a\":"sv;
    append_fraction(facts->normalised->a, out);
    out += ",\"b\":"sv;
    append_fraction(facts->normalised->b, out);
    out += ",\"c\":"sv;
    append_fraction(facts->normalised->c, out);
    out += '}';
  } else {
    out += "null"sv;
  }
  out += ",\"discriminant\":"sv;
  if (facts != nullptr && facts->discriminant && !rejected) {
    append_number(facts->discriminant->numerator / facts->discriminant->denomirator, out);
  } else {
    out += "null"sv;
  }

  out += ",\"roots\":["sv;
  bool first = true;
  for (const shown_root& root : read_roots(solve.page)) {
    if (!first) out += ',';
    first = false;
    out += "{\"name\":"sv;
    append_json_string(plain(root.name), out);
    out += ",\"text\":"sv;
    append_json_string(plain(root.value), out);
    out += ",\"latex\":"sv;
    std::string latex;
    append_latex_inline(root.value, 0, root.value.size(), latex);
    append_json_string(trim_space(latex), out);
    out += ",\"re\":"sv;
    append_optional(root.re, out);
    out += ",\"im\":"sv;
    append_optional(root.im, out);
    out += '}';
  }
  out += "],\"solution\":"sv;
  std::string steps = ",\"steps\":";
  const bool has_extras = append_line_arrays(solve.page, out, steps);
  out += steps;
  // Without the section after the steps the key is left out.
  if (has_extras) append_extras(solve.page, out);
  out += '}';
}

}  // namespace zetra
