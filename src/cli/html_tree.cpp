/*
 * Builds the tree in one forward pass without backtracking. At each position parse_html tries
 * read_tag on a "<" and decode_entity on a "&"; each returns its result with the length to skip,
 * or nothing, and then the character is kept as text. A stack of pointers to the open elements
 * decides which node receives the next child, and end tags only shorten that stack.
 */
#include "cli/html_tree.hpp"

#include <cstddef>
#include <optional>

#include "present/text_clean.hpp"

namespace zetra {

namespace {

// Also bounds the recursion of destroying the tree, since each html_node owns its children.
constexpr std::size_t max_depth = 256;

// Changes ASCII letters only, so the bytes of UTF-8 characters pass through whatever the locale.
std::string lower_case(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Expects `tag` in lower case. Elements listed here get no end tag, so parse_html must not leave
// them open, or the siblings after them would become their children.
bool is_void_element(std::string_view tag) {
  for (const std::string_view v : {"br", "img", "hr", "meta", "link", "input", "wbr", "col"}) {
    if (tag == v) return true;
  }
  return false;
}

// The text of the entity at the start of `s` (which begins with "&") and its length.
std::optional<std::pair<std::string, std::size_t>> decode_entity(std::string_view s) {
  // An entity is at most 13 bytes ("&#x0010FFFF;" fits): the search for its ";" stops there
  // instead of running through the rest of the text at every "&".
  const std::size_t semicolon = s.substr(0, 13).find(';');
  // Below 2 there is no name ("&;"); past this check name[0] exists.
  if (semicolon == std::string_view::npos || semicolon < 2) return std::nullopt;
  const std::string_view name = s.substr(1, semicolon - 1);
  if (name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // "&#;" and "&#x;" hold no number and stay text.
    if (digits.empty()) return std::nullopt;
    char32_t cp = 0;
    for (const char c : digits) {
      int value = -1;
      if (is_digit(c)) value = c - '0';
      if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
      if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
      if (value < 0) return std::nullopt;
      cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(value);
      if (cp > 0x10FFFF) cp = 0x110000;  // stays out of range without overflowing
    }
    // "&#x41;" gives 4 * 16 + 1 = 65, so "A" with length 6. A number that is no valid character
    // still counts as an entity and becomes U+FFFD.
    return std::pair{utf8_of(cp), semicolon + 1};
  }
  static constexpr std::pair<std::string_view, std::string_view> named[] = {
      {"nbsp", "\u00A0"}, {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"},
  };
  for (const auto& [entity, text] : named) {
    if (name == entity) return std::pair{std::string(text), semicolon + 1};
  }
  return std::nullopt;
}

struct tag_token {
  std::string name;
  bool closing = false;
  std::string cls;
  std::string color;
};

// Reads the attributes of a tag body ("div class=\"x\" color='y'").
void read_attributes(std::string_view body, tag_token& tag) {
  std::size_t i = 0;
  while (i < body.size()) {
    while (i < body.size() && (is_space(body[i]) || body[i] == '/')) ++i;
    const std::size_t name_start = i;
    while (i < body.size() && !is_space(body[i]) && body[i] != '=' && body[i] != '/') ++i;
    // No name here means a stray "=" or the end of the body; without the step forward the loop
    // would never end.
    if (i == name_start) {
      ++i;
      continue;
    }
    const std::string name = lower_case(body.substr(name_start, i - name_start));
    while (i < body.size() && is_space(body[i])) ++i;
    std::string_view value;
    if (i < body.size() && body[i] == '=') {
      ++i;
      while (i < body.size() && is_space(body[i])) ++i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i++];
        const std::size_t end = body.find(quote, i);
        // Without its closing quote a value runs to the end of the body; `i` then lies one past
        // it, which every loop condition tolerates.
        const std::size_t stop = end == std::string_view::npos ? body.size() : end;
        value = body.substr(i, stop - i);
        i = stop + 1;
      } else {
        const std::size_t start = i;
        while (i < body.size() && !is_space(body[i])) ++i;
        value = body.substr(start, i - start);
      }
    }
    // Names match in any case, values are kept as written. A repeated attribute replaces the
    // earlier value, and one without "=" sets it empty.
    if (name == "class") tag.cls = value;
    if (name == "color") tag.color = value;
  }
}

// The tag at the start of `s` (which begins with "<") and its length, if it is one.
std::optional<std::pair<tag_token, std::size_t>> read_tag(std::string_view s) {
  std::size_t i = 1;
  tag_token tag;
  if (i < s.size() && s[i] == '/') {
    tag.closing = true;
    ++i;
  }
  // Keeps "a < b" and "<3" as text.
  if (i >= s.size() || (!is_ascii_letter(s[i]) && s[i] != '!')) return std::nullopt;
  const std::size_t end = s.find('>', i);
  if (end == std::string_view::npos) return std::nullopt;
  std::size_t name_end = i;
  while (name_end < end && !is_space(s[name_end]) && s[name_end] != '/') ++name_end;
  // Stopping at "/" makes "<br/>" give "br".
  tag.name = lower_case(s.substr(i, name_end - i));
  read_attributes(s.substr(name_end, end - name_end), tag);
  return std::pair{std::move(tag), end + 1};
}

}  // namespace

std::string utf8_of(char32_t cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00A0 becomes C2 A0: 0xA0 >> 6 is 2, and the low six bits are 0x20.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

html_node parse_html(std::string_view html) {
  html_node root;
  root.tag = "#root";
  // The open elements, innermost last; pointers stay valid because only the innermost element
  // ever gets new children.
  std::vector<html_node*> open{&root};
  std::size_t ignored_depth = 0;  // open tags past max_depth, not in the tree

  const auto add_text = [&](std::string_view text) {
    std::vector<html_node>& children = open.back()->children;
    // Extends a text node that is already last, so "a&amp;b", added in three pieces, is one node
    // "a&b".
    if (children.empty() || !children.back().is_text()) children.emplace_back();
    children.back().text += text;
  };

  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<') {
      if (auto tag = read_tag(html.substr(i))) {
        auto& [token, length] = *tag;
        i += length;
        if (token.name.empty() || token.name[0] == '!') continue;  // comment or doctype
        if (token.closing) {
          // This end tag is taken to match an ignored start tag, whatever its name, so that it
          // closes nothing in the tree.
          if (ignored_depth > 0) {
            --ignored_depth;
            continue;
          }
          // Searches from the innermost element outwards and stops before index 0, so the root is
          // never closed.
          for (std::size_t k = open.size(); k-- > 1;) {
            if (open[k]->tag == token.name) {
              // Closes the elements inside it too: in "<div><b>x</div>" the "b" ends with the
              // "div".
              open.resize(k);
              break;
            }
          }
          continue;
        }
        // Must be worked out before token.name is moved from below.
        const bool is_void = is_void_element(token.name);
        // The root counts in open.size(), so 256 nested elements fit.
        if (open.size() > max_depth) {
          // A void element has no end tag to lower the count again.
          if (!is_void) ++ignored_depth;
          continue;
        }
        html_node element;
        element.tag = std::move(token.name);
        element.cls = std::move(token.cls);
        element.color = std::move(token.color);
        open.back()->children.push_back(std::move(element));
        // The address is taken after the push, which may move the siblings; none of those is still
        // open.
        if (!is_void) open.push_back(&open.back()->children.back());
        continue;
      }
    } else if (c == '&') {
      if (const auto entity = decode_entity(html.substr(i))) {
        add_text(entity->first);
        i += entity->second;
        continue;
      }
    }
    // Starting one past `i` takes in a "<" or "&" that was refused above, so each round advances.
    std::size_t end = i + 1;
    while (end < html.size() && html[end] != '<' && html[end] != '&') ++end;
    add_text(html.substr(i, end - i));
    i = end;
  }
  return root;
}

}  // namespace zetra
