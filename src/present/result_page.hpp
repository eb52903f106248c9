// The result page: the frame with its style sheet around a body or the history.
#pragma once

#include <string>
#include <string_view>

namespace zetra {

/// The page frame for one base font size in pixels.
struct page_frame {
  std::string m_header;    ///< doctype, head and style sheet
  std::string m_header1;   ///< body and container openings with their inline styles
  std::string m_footter1;  ///< "<br><br></div></body>"
};

page_frame make_page_frame(int base_font_size);

/// The base font size of the result page for device class 3 (desktop, any other device).
inline constexpr int desktop_font_size = 14;

/// The whole document the result view receives for `text` (show_results): trims, drops white
/// space after line breaks, spaces out bare "<" and ">" as entities, then wraps in the frame.
std::string result_page(const page_frame& frame, std::string_view text);

/// The body result_page(frame, text) holds inside the frame, appended to `out`: the text
/// trimmed and cleaned up. `text` must not lie in `out`.
void append_page_body(std::string& out, std::string_view text);

/// result_page(frame, text) into `page`, reusing its storage; `text` must not lie in `page`.
void write_result_page(const page_frame& frame, std::string_view text, std::string& page);

}  // namespace zetra
