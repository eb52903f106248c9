// A small HTML reader for result-page bodies: elements with their class and colour, and text
// with the character entities decoded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zetra {

struct html_node {
  std::string tag;    ///< lower-case element name; empty for a text node; "#root" for the root
  std::string cls;    ///< the class attribute
  std::string color;  ///< the color attribute
  std::string text;   ///< a text node's text in UTF-8, entities decoded
  std::vector<html_node> children;

  bool is_text() const { return tag.empty(); }
};

/// Reads `html` into a tree under a "#root" node. Void elements (br, img, ...) have no
/// children; an element left open, like the body's "font2" divisions, ends where its parent
/// ends; an end tag without its open element is dropped. A "<" that starts no tag and an "&"
/// that starts no entity are text. Nesting deeper than 256 elements adds no further levels.
html_node parse_html(std::string_view html);

/// The UTF-8 text of code point `cp` (U+FFFD for surrogates and values past U+10FFFF or 0).
std::string utf8_of(char32_t cp);

}  // namespace zetra
