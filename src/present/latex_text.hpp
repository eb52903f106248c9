// The LaTeX printer of a worked solution: math for a document to \input (with amsmath), or
// for a math renderer such as KaTeX.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "present/solution_reader.hpp"

namespace zetra {

/// The LaTeX math of pieces[begin, end), which hold no line_end or section, appended to `out`:
/// \frac{n}{d}, \sqrt{r}, \pm, i for the imaginary unit, x_{1}, x^{2}, \cdot for "*",
/// \Rightarrow for "=>", \quad for fixed blanks, words and messages in \text{...}, every
/// character LaTeX gives a meaning escaped.
void append_latex_inline(std::span<const piece> pieces, std::size_t begin, std::size_t end,
                         std::string& out);

/// The whole solution as LaTeX: one align* environment per part of the page (the entered
/// equation, the solution, the heading, the steps; the history or a message alone is one), each
/// line starting with "&" so that the lines align on the left, "\\" between lines, each
/// environment on lines of its own. Empty lines and empty parts are left out.
void append_latex(std::span<const piece> pieces, std::string& out);
/// The same for a page body (or a whole page, or the history text), read as it is printed.
void append_page_latex(std::string_view page, std::string& out);

}  // namespace zetra
