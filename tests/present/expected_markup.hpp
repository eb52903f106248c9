// The HTML fragments as the page's style sheet expects them, written out literally so that a
// wrong fragment in the code shows as a difference.
#pragma once

#include <string>

namespace zetra::test {

inline std::string FRAC(const std::string& n, const std::string& d) {
  return "<div class=\"fraction\"><div class=\"numerator\">" + n +
         "</div><div class=\"divider\">/</div><div class=\"denominator\">" + d + "</div></div>";
}

inline std::string WHOLE(const std::string& w) {
  return "<div class=\"wholenumber\">" + w + "<span class=\"divider\">_</span></div>";
}

inline std::string ROOT(const std::string& r) {
  return "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">" + r + "</div>";
}

}  // namespace zetra::test
