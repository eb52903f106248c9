/*
 * Checks the file name suggested for a saved solution. Each body goes through read_solution first,
 * so the name is built from decoded pieces and not from markup, and the extension is added last.
 */
#include "present/file_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/solution_reader.hpp"

namespace zetra {
namespace {

std::string name_of(const std::string& body, const char* extension) {
  std::vector<piece> pieces;
  read_solution(body, pieces);
  return suggested_file_name(pieces, extension);
}

std::string frac(const std::string& n, const std::string& d) {
  return "<div class=\"fraction\"><div class=\"numerator\">" + n +
         "</div><div class=\"divider\">/</div><div class=\"denominator\">" + d + "</div></div>";
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(SuggestedFileName, TheEquationMadeSafeForAFolder) {
  struct row {
    const char* note;
    std::string body;
    std::string name;
  };
  // In the long row 60 letters and 30 superscripts make 90 characters, so 20 superscripts survive
  // the cut at 80. Each takes two bytes in UTF-8, so a limit counted in bytes would keep only 10.
  // The extension comes on top of the 80.
  const std::string sixty_x(60, 'x');
  const std::vector<row> rows = {
      {"the entered equation, Unicode kept", "x&#178; &#8209; 3x + 2 = 0<br>",
       "x² − 3x + 2 = 0.pdf"},
      // A built-up fraction reads n/d: the slash would name a folder.
      {"fraction", frac("1", "2") + "x&#178; = 0<br>", "1_2x² = 0.pdf"},
      {"other refused characters", "a\\b:c*d?e\"f&lt;g&gt;h|i<br>", "a_b_c_d_e_f_g_h_i.pdf"},
      {"a leading dot would hide the file or climb a folder", "../x<br>", "zetra.._x.pdf"},
      {"nothing to read", "", "zetra.pdf"},
      // 80 characters at most, counted as characters: the cut never splits a "²".
      {"long", sixty_x + repeated("&#178;", 30) + "<br>", sixty_x + repeated("²", 20) + ".pdf"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.note);
    EXPECT_EQ(name_of(r.body, ".pdf"), r.name);
  }
}

}  // namespace
}  // namespace zetra
