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

/// A part [begin, end) of a text in which the page's clean-up starts no change. Whether a change
/// starts at a byte depends only on the four bytes either side of it: that holds for the part but
/// for its first and last four bytes wherever it is put.
struct page_clean_range {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// The body result_page(frame, text) holds inside the frame, appended to `out`: the text
/// trimmed and cleaned up. The clean-up does not look at `unchanged`, a part of `text` known to
/// start no change, but for its edges. `text` must not lie in `out`.
void append_page_body(std::string& out, std::string_view text, page_clean_range unchanged = {});

/// Whether the page's clean-up of `text` starts no change in its bytes [from, to).
bool page_keeps(std::string_view text, std::size_t from, std::size_t to);

/// Whether the page's clean-up leaves `line` as it is between two line breaks ("<br>" before and
/// after it). `scratch` is working storage.
bool page_keeps_line(std::string_view line, std::string& scratch);

/// result_page(frame, text) into `page`, reusing its storage; `text` must not lie in `page`.
void write_result_page(const page_frame& frame, std::string_view text, std::string& page);

}  // namespace zetra
