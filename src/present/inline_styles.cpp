/*
 * Turns the page's style rules into a lookup table, then walks the tags once from front to back
 * and copies the page with declarations inserted. The table's keys have the form a tag is looked
 * up by, its name alone or name, dot and class. The input is never changed: the output is built
 * from slices of it, and a tag without a match simply stays inside the next slice.
 */
#include "present/inline_styles.hpp"

#include <map>

#include "present/text_clean.hpp"

namespace zetra {

namespace {

// "selector{declarations}" rules of the first <style> element, by their last compound
// selector ("span.divider", "sup").
std::map<std::string, std::string, std::less<>> rules_of(std::string_view page) {
  std::map<std::string, std::string, std::less<>> rules;
  const std::size_t open = page.find("<style");
  // A missing "<style" carries npos on, so the one test below covers both failures.
  const std::size_t open_end = open == std::string_view::npos ? open : page.find('>', open);
  if (open_end == std::string_view::npos) return rules;
  const std::size_t start = open_end + 1;
  const std::size_t close = page.find("</style>", start);
  std::string_view sheet =
      page.substr(start, close == std::string_view::npos ? page.size() - start : close - start);
  while (!sheet.empty()) {
    const std::size_t brace = sheet.find('{');
    // Searching from npos finds nothing, so brace can be tested after this line.
    const std::size_t end = sheet.find('}', brace);
    if (brace == std::string_view::npos || end == std::string_view::npos) break;
    std::string_view selector = trim_space(sheet.substr(0, brace));
    const std::size_t last_space = selector.find_last_of(' ');
    if (last_space != std::string_view::npos) selector.remove_prefix(last_space + 1);
    // When two selectors end in the same part, emplace keeps the earlier rule's declarations.
    rules.emplace(std::string(selector), std::string(sheet.substr(brace + 1, end - brace - 1)));
    sheet.remove_prefix(end + 1);
  }
  return rules;
}

// The value of attribute `name` ("class=\"x\"") inside a start tag's text, if it is there.
std::string_view attribute(std::string_view tag, std::string_view name) {
  const std::size_t at = tag.find(name);
  if (at == std::string_view::npos) return {};
  const std::size_t quote = at + name.size();
  if (quote >= tag.size() || (tag[quote] != '"' && tag[quote] != '\'')) return {};
  // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
  const std::size_t end = tag.find(tag[quote], quote + 1);
  if (end == std::string_view::npos) return {};
  return tag.substr(quote + 1, end - quote - 1);
}

}  // namespace

std::string inline_style_sheet(std::string_view page) {
  const auto rules = rules_of(page);
  std::string out;
  out.reserve(page.size() * 2);
  std::size_t done = 0;
  for (std::size_t lt = page.find('<'); lt != std::string_view::npos; lt = page.find('<', lt + 1)) {
    const std::size_t gt = page.find('>', lt);
    if (gt == std::string_view::npos) break;
    const std::string_view tag = page.substr(lt + 1, gt - lt - 1);
    // End tags and comments start with "/" or "!" and are passed over here.
    if (tag.empty() || !is_ascii_letter(tag[0])) continue;
    std::size_t name_end = 0;
    while (name_end < tag.size() && is_ascii_letter(tag[name_end])) ++name_end;
    if (name_end < tag.size() && tag[name_end] != ' ') continue;
    const std::string_view name = tag.substr(0, name_end);
    if (tag.find(" style=") != std::string_view::npos) continue;
    const std::string_view cls = attribute(tag, "class=");
    auto rule = rules.end();
    if (!cls.empty()) rule = rules.find(std::string(name) + "." + std::string(cls));
    if (rule == rules.end() && cls.empty()) rule = rules.find(name);
    if (rule == rules.end()) continue;
    // The copy stops before ">", which opens the next slice: "<sup>2" becomes "<sup", the
    // attribute, then ">2".
    out.append(page.substr(done, gt - done));
    out += " style=\"";
    out += rule->second;
    out += '"';
    done = gt;
  }
  // With no match done is still 0, and this copies the whole page.
  out.append(page.substr(done));
  return out;
}

}  // namespace zetra
