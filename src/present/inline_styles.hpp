// The page with its style sheet written into the elements, for programs that read HTML without
// style sheets, such as a word processor pasting from the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// `page` with every start tag that a rule of the page's own <style> selects ("div.fraction",
/// "sup", the last part of ".wholenumber span.divider") given that rule's declarations as its
/// style attribute. Tags that have a style attribute already keep it; the <style> element stays.
std::string inline_style_sheet(std::string_view page);

}  // namespace zetra
