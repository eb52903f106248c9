// Pages of random runs of the page's fragments, for tests that print a page as it is read and
// compare it with its pieces read first.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace zetra {

/// Calls check(page, n) for 4000 pages, each a random run of the page's fragments and of text
/// that tells a reader's cases apart (numbers with exponents, signs, hyphens in messages,
/// entities, control bytes, broken constructs), the same pages on every run; stops at the first
/// that fails, naming it.
template <class Check>
void check_random_pages(Check check) {
  const std::vector<std::string> atoms = {
      "<div class=\"fraction\"><div class=\"numerator\">",
      "</div><div class=\"divider\">/</div><div class=\"denominator\">",
      "</div></div>",
      "</div>",
      "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">",
      "<div class=\"wholenumber\">",
      "<span class=\"divider\">_</span>",
      "<div class=\"font1\">",
      "<div class=\"font2\">",
      "<sub>",
      "</sub>",
      "<sup>",
      "</sup>",
      "<b>i</b>",
      "<br>",
      "<p>",
      "</p>",
      "<font color='#E51B16'>",
      "<font color='#00688B'>",
      "</font>",
      "<span>",
      "&#8209;",
      "&#8722;",
      "&#177;",
      "&#178;",
      "&nbsp;",
      "&amp;",
      "&lt;",
      "&#x41;",
      "&bogus;",
      "\u2212",
      "\u2011",
      "\u00b1",
      "\u00a0",
      "\u221a",
      "-",
      "e",
      "e-",
      "e+",
      "4e-7",
      "1.5e+22",
      "2.",
      ".5",
      "0",
      "17",
      "x",
      "D",
      " ",
      "  ",
      " = ",
      "(",
      ")",
      "*",
      "\t",
      "\x01",
      "\n",
      "<",
      "&",
      // Whole constructs of numbers, which a printer may take at once.
      "<div class=\"fraction\"><div class=\"numerator\">35</div><div class=\"divider\">/</div>"
      "<div class=\"denominator\">4</div></div>",
      "<div class=\"fraction\"><div class=\"numerator\">13<div class=\"sqrtsign\">\u221a</div>"
      "<div class=\"sqrt\">5</div></div><div class=\"divider\">/</div>"
      "<div class=\"denominator\">18</div></div>",
      "<div class=\"fraction\"><div class=\"numerator\"><div class=\"sqrtsign\">\u221a</div>"
      "<div class=\"sqrt\">7</div></div><div class=\"divider\">/</div>"
      "<div class=\"denominator\">2</div></div>",
      "<sub>1</sub>",
      "<sub>12</sub>",
      "<sub>1,2</sub>",
      "<sub>3,</sub>",
      "<sup>2</sup>",
      "<sup>10</sup>",
      "<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">38</div>",
      "<div class=\"wholenumber\">1<span class=\"divider\">_</span></div>",
      "<svg>",
      "</svg>",
  };
  std::mt19937 random(13);
  std::uniform_int_distribution<std::size_t> pick(0, atoms.size() - 1);
  std::uniform_int_distribution<int> length(1, 40);
  for (int n = 0; n < 4000; ++n) {
    std::string page;
    for (int k = length(random); k > 0; --k) page += atoms[pick(random)];
    SCOPED_TRACE(page);
    check(page, n);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace zetra
