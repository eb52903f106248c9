#include "present/json_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "arith/numbers.hpp"
#include "present/latex_text.hpp"
#include "present/plain_text.hpp"
#include "present/solution_roots.hpp"
#include "present/text_buffer.hpp"
#include "present/text_clean.hpp"

namespace zetra {

using namespace std::string_view_literals;

namespace {

// The bytes a JSON string escapes: the quote, the backslash and the control characters.
constexpr std::array<std::uint8_t, 256> escaped = [] {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t b = 0; b < 0x20; ++b) table[b] = 1;
  table[0x7F] = table['"'] = table['\\'] = 1;
  return table;
}();

// Whether any of the 16 bytes at p must be escaped: one comparison of all of them at a time.
bool any_escaped_in_16(const char* p) {
  using bytes = unsigned char __attribute__((vector_size(16)));
  bytes v;
  std::memcpy(&v, p, sizeof v);
  const auto hits = (v < 0x20) | (v == '"') | (v == '\\') | (v == 0x7F);
  std::uint64_t words[2];
  std::memcpy(words, &hits, sizeof words);
  return (words[0] | words[1]) != 0;
}

// Copies `text` to `to`, which has room for it, and returns the end of the copy; nullptr, the
// copy left unfinished, where a byte of it must be escaped. Sixteen bytes are looked at and
// copied per step, the last sixteen overlapping the step before them, and a shorter text byte by
// byte: the lines are mostly plain, and copied as they are looked at.
char* copy_unescaped(std::string_view text, char* to) {
  const char* const from = text.data();
  const std::size_t size = text.size();
  if (size < 16) {
    for (std::size_t i = 0; i < size; ++i) {
      if (escaped[static_cast<unsigned char>(from[i])] != 0) return nullptr;
      to[i] = from[i];
    }
    return to + size;
  }
  for (std::size_t i = 0; i + 16 <= size; i += 16) {
    if (any_escaped_in_16(from + i)) return nullptr;
    std::memcpy(to + i, from + i, 16);
  }
  if (size % 16 != 0) {
    if (any_escaped_in_16(from + size - 16)) return nullptr;
    std::memcpy(to + size - 16, from + size - 16, 16);
  }
  return to + size;
}

// The characters of `text` as they stand in a JSON string, appended to `out`, byte by byte: a
// text with a byte to escape (a LaTeX command's backslash) is written in room asked for once.
void append_escaped(std::string_view text, text_buffer& out) {
  static constexpr char hex[] = "0123456789abcdef";
  char* to = out.room(6 * text.size());  // "\u00XX" is the longest
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (escaped[b] == 0) {
      *to++ = c;
      continue;
    }
    *to++ = '\\';
    if (b == '"' || b == '\\') {
      *to++ = c;
    } else if (b == '\n') {
      *to++ = 'n';
    } else {
      std::memcpy(to, "u00", 3);
      to[3] = hex[b >> 4];
      to[4] = hex[b & 15];
      to += 5;
    }
  }
  out.end_at(to);
}

constexpr std::array<std::string_view, 5> status_names{"solved", "rejected", "overflow",
                                                       "no_solutions", "infinitely_many"};

void append_number(double x, text_buffer& out) {
  if (std::isfinite(x)) {
    out += number_chars(x).view();
  } else {
    out += "null"sv;
  }
}

void append_optional(const std::optional<double>& x, text_buffer& out) {
  if (x) {
    append_number(*x, out);
  } else {
    out += "null"sv;
  }
}

// A part of a root's value: the digits the page writes it with, where they are number_chars's
// text of it, else its text.
void append_part(const std::optional<double>& x, std::string_view digits, text_buffer& out) {
  if (x && !digits.empty()) {
    if (std::signbit(*x)) out += '-';
    out += digits;
  } else {
    append_optional(x, out);
  }
}

void append_fraction(const fraction& f, text_buffer& out) {
  out += "{\"numerator\":"sv;
  append_number(f.numerator, out);
  out += ",\"denominator\":"sv;
  append_number(f.denomirator, out);
  out += '}';
}

// Storage the printer reuses from solve to solve, one set for each thread that solves.
struct json_scratch {
  text_buffer solution;
  text_buffer steps;
  text_buffer object;  // the object, built before it goes to the caller's text in one copy
  std::string text;
  std::string equation;               // the first line of the entered equation's part
  std::array<text_buffer, 3> parts;   // the lines of the parts of the section after the steps
  std::vector<piece> solution_block;  // the pieces of the page's solution block
  root_storage roots;
};

json_scratch& scratch() {
  thread_local json_scratch storage;
  return storage;
}

// `text` as a JSON string with its quotes, copied as it is looked at for bytes to escape.
void append_quoted(std::string_view text, text_buffer& out) {
  char* to = out.room(text.size() + 2);
  *to++ = '"';
  if (char* const end = copy_unescaped(text, to)) {
    *end = '"';
    out.end_at(end + 1);
    return;
  }
  out.end_at(to);
  append_escaped(text, out);
  out += '"';
}

// `text` as the next element of a JSON array whose elements start at `array_start` (a comma goes
// before all but the first).
void append_element(std::string_view text, std::size_t array_start, text_buffer& out) {
  if (out.size() > array_start) out += ',';
  append_quoted(text, out);
}

// A whole number of the solve's own (the form, the language).
void append_int(int n, text_buffer& out) {
  char* to = out.room(16);
  out.end_at(std::to_chars(to, to + 16, n).ptr);
}

// A plain text, trimmed, appended to `out` as a JSON string; an empty text adds nothing.
// Returns whether it added one.
bool append_plain_element(const text_buffer& line, text_buffer& out) {
  const std::string_view text = trim_space(line.view());
  if (text.empty()) return false;
  append_element(text, out.size(), out);
  return true;
}

// The plain text of pieces that are only texts and numbers, with perhaps a one-digit subscript
// at their end, as the plain printer prints them: the texts one after the other, the digit
// written as a subscript digit. Most roots' names ("x", "x₁") and many values ("0") are such.
// Returns false, having written nothing, for any other pieces.
bool append_simple_plain(std::span<const piece> pieces, text_buffer& out) {
  std::size_t end = pieces.size();
  const bool indexed = end >= 3 && pieces[end - 3].kind == piece_kind::sub_open &&
                       pieces[end - 2].kind == piece_kind::number &&
                       pieces[end - 2].text.size() == 1 &&
                       pieces[end - 1].kind == piece_kind::sub_close;
  if (indexed) end -= 3;
  for (std::size_t i = 0; i < end; ++i) {
    if (pieces[i].kind != piece_kind::text && pieces[i].kind != piece_kind::number) return false;
  }
  for (std::size_t i = 0; i < end; ++i) out += pieces[i].text;
  if (indexed) {
    // The subscript digits U+2080 to U+2089 in UTF-8.
    const char digit[3] = {'\xE2', '\x82',
                           static_cast<char>(0x80 + (pieces[end + 1].text[0] - '0'))};
    out += std::string_view(digit, sizeof digit);
  }
  return true;
}

// The plain text of whole pieces, trimmed, as a JSON string; an empty text adds nothing.
bool append_plain_element(std::span<const piece> pieces, text_buffer& out) {
  text_buffer line;
  if (!append_simple_plain(pieces, line)) append_plain_inline(pieces, 0, pieces.size(), line);
  return append_plain_element(line, out);
}

// The plain text of a text of the solver as a JSON string, or null when it is empty.
void append_plain_or_null(std::string_view text, text_buffer& out) {
  text_buffer line;
  append_page_plain_inline(text, line);
  if (!append_plain_element(line, out)) out += "null"sv;
}

// The plain text of whole pieces as a JSON string ("" when it is empty).
void append_plain_string(std::span<const piece> pieces, text_buffer& out) {
  if (!append_plain_element(pieces, out)) out += "\"\""sv;
}

// The parts of the section after the steps, with their keys.
constexpr std::array<std::pair<std::string_view, page_section>, 3> extras_parts{{
    {"vertex_form", page_section::vertex_form},
    {"factored_form", page_section::factored_form},
    {"vieta", page_section::vieta},
}};

// The non-empty plain-text lines of the page, read in one walk: those of the solution block and
// of the steps as two JSON arrays, `solution` to out and the steps to `steps`, and those of each
// part of the section after the steps, its heading left out, as the elements of an array in
// `parts`. A page without parts (a message alone) is all solution. The first line of the
// entered equation's part goes to `equation` (cleared first). Returns whether the page has the
// section after the steps.
bool append_line_arrays(std::string_view page, text_buffer& out, text_buffer& steps,
                        std::array<text_buffer, 3>& parts, std::string& equation) {
  out += '[';
  steps += '[';
  struct walk {
    text_buffer& out;
    text_buffer& steps;
    std::array<text_buffer, 3>& parts;
    const std::size_t solution_start;
    const std::size_t steps_start;
    std::string& equation;
    bool any_section = false;
    bool has_extras = false;
    bool equation_seen = false;
    std::array<bool, 3> headed{};  // the part's heading has been passed
  } w{out, steps, parts, out.size(), steps.size(), equation};
  for (text_buffer& part : parts) part.clear();
  equation.clear();
  const auto line_of_page = [&w](const plain_line& line) {
    if (line.section == page_section::equation && !w.equation_seen) {
      w.equation_seen = true;
      w.equation.assign(line.text);
    }
    if (line.section && !w.any_section) {
      // The page has parts after all: the lines before the first are none of them.
      w.any_section = true;
      w.out.cut(w.solution_start);
    }
    w.has_extras = w.has_extras || line.section == page_section::extras;
    if (line.text.empty()) return;
    const bool solution = w.any_section ? line.section == page_section::roots : true;
    if (solution) {
      append_element(line.text, w.solution_start, w.out);
    } else if (line.section == page_section::steps) {
      append_element(line.text, w.steps_start, w.steps);
    } else {
      for (std::size_t k = 0; k < extras_parts.size(); ++k) {
        if (line.section != extras_parts[k].second) continue;
        // The part's first line is its heading.
        if (std::exchange(w.headed[k], true)) append_element(line.text, 0, w.parts[k]);
      }
    }
  };
  for_each_page_plain_line(page, line_of_page);
  out += ']';
  steps += ']';
  return w.has_extras;
}

// Whether the first line of the page's entered equation is the plain text of `entered` read
// alone: the page starts with that part, the entered text and its line break, and the entered
// text holds no tag or line break, which could read otherwise inside the page than alone.
// (Nothing else reads across its ends: an entity or a number ends before the "<" after it.)
bool first_line_is_entered(std::string_view page, std::string_view entered) {
  constexpr std::string_view part_start = "<div class=\"font2\">";
  constexpr std::string_view line_break = "<br>";
  if (entered.empty() || !page.starts_with(part_start)) return false;
  page.remove_prefix(part_start.size());
  if (!page.starts_with(entered) || !page.substr(entered.size()).starts_with(line_break)) {
    return false;
  }
  for (const char c : entered) {
    if (c == '<' || c == '\n') return false;
  }
  return true;
}

// The section after the steps, where the page has one: "extras" with the lines of each part;
// the graph has no lines.
void append_extras(const std::array<text_buffer, 3>& parts, text_buffer& out) {
  out += ",\"extras\":{"sv;
  for (std::size_t k = 0; k < extras_parts.size(); ++k) {
    if (k > 0) out += ',';
    append_quoted(extras_parts[k].first, out);
    out += ":["sv;
    out += parts[k].view();
    out += ']';
  }
  out += '}';
}

}  // namespace

void append_json_string(std::string_view text, std::string& out) {
  text_buffer quoted;
  append_quoted(text, quoted);
  out += quoted.view();
}

void append_json(const json_solve& solve, std::string& text) {
  json_scratch& kept = scratch();
  text_buffer& out = kept.object;
  out.clear();
  // The lines first: the walk over the page gives the entered equation's line.
  text_buffer& steps = kept.steps;
  steps.clear();
  steps += ",\"steps\":"sv;
  text_buffer& solution = kept.solution;
  solution.clear();
  solution += ",\"solution\":"sv;
  std::string& equation = kept.equation;
  const bool has_extras = append_line_arrays(solve.page, solution, steps, kept.parts, equation);

  out += "{\"equation\":"sv;
  if (first_line_is_entered(solve.page, solve.entered)) {
    if (equation.empty()) {
      out += "null"sv;
    } else {
      append_element(equation, out.size(), out);
    }
  } else {
    append_plain_or_null(solve.entered, out);
  }
  out += ",\"form\":"sv;
  append_int(solve.form, out);
  out += solve.fractions ? ",\"mode\":\"fractions\"" : ",\"mode\":\"decimals\"";
  out += ",\"language\":"sv;
  append_int(solve.language, out);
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
  read_solution_block(solve.page, kept.solution_block);
  bool first = true;
  for (const shown_root& root : read_roots(kept.solution_block, kept.roots)) {
    if (!first) out += ',';
    first = false;
    out += "{\"name\":"sv;
    append_plain_string(root.name, out);
    out += ",\"text\":"sv;
    append_plain_string(root.value, out);
    out += ",\"latex\":"sv;
    std::string& latex = kept.text;
    latex.clear();
    append_latex_inline(root.value, 0, root.value.size(), latex);
    append_quoted(trim_space(latex), out);
    out += ",\"re\":"sv;
    append_part(root.re, root.re_digits, out);
    out += ",\"im\":"sv;
    append_part(root.im, root.im_digits, out);
    out += '}';
  }
  out += ']';
  out += solution.view();
  out += steps.view();
  // Without the section after the steps the key is left out.
  if (has_extras) append_extras(kept.parts, out);
  out += '}';
  text += out.view();
}

}  // namespace zetra
