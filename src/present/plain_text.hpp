// The plain-text printer of a worked solution: Unicode for a terminal, a clipboard or a JSON
// string (x₁, x², √, ±, −, i), fractions as n/d.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "present/solution_reader.hpp"
#include "present/text_buffer.hpp"

namespace zetra {

/// The plain text of pieces[begin, end), which hold no line_end or section, appended to `out`.
/// Built-up fractions read n/d, with a compound numerator or denominator in parentheses; mixed
/// numbers "1 1/2"; roots √38 and √(2*3); subscripts x₁ x₂ x₁,₂; the exponent 2 "²" and others
/// "^n"; a minus that is a sign loses the blank after it ("= −25", "(−3/4)"); fixed blanks count
/// at most three. Not trimmed.
void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out);
/// The same, appended to a printer's buffer.
void append_plain_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         text_buffer& out);
/// The same for all of a page (or any text of the solver), read as it is printed.
void append_page_plain_inline(std::string_view page, text_buffer& out);

/// The whole solution as plain text, one line per line of the page, each ended by "\n": the
/// entered equation, the solution (indented), the steps heading, the steps (indented). Lines
/// without visible text are left out, the others trimmed. With `colour`, ANSI colours mark the
/// solution (bold green), error messages (red) and result-coloured messages such as the heading
/// (cyan).
void append_plain_text(std::span<const piece> pieces, bool colour, std::string& out);
/// The same for a page body (or a whole page, or the history text), read as it is printed.
void append_page_plain_text(std::string_view page, bool colour, std::string& out);

/// One line of a page as plain text.
struct plain_line {
  std::optional<page_section> section;  ///< the part of the page the line lies in
  std::string_view colour;              ///< as piece_line has it
  std::string_view text;                ///< trimmed; empty for a line without visible text
};

/// Calls line(plain_line) for every line of a page (body, whole page or history text), read as
/// it is printed, in order, empty ones too, as for_each_line does, with the line's text as
/// append_plain_inline prints it: one walk over the page. The text lives until line returns.
void for_each_page_plain_line(std::string_view page,
                              const std::function<void(const plain_line&)>& line);

/// The first line of `pieces` with visible text, as plain text, trimmed (on a page: the entered
/// equation); empty when there is none.
std::string first_plain_line(std::span<const piece> pieces);

}  // namespace zetra
