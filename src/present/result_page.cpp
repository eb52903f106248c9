#include "present/result_page.hpp"

#include <algorithm>
#include <string>

#include "present/byte_scan.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

// The style rules of the page, each "selector{property:value;...}", in the order of the
// elements they style.
std::string style_rules(const std::string& f) {
  std::string r;
  r += "div.wholenumber{display:inline-block;position:relative;vertical-align:middle;"
       "font-weight:normal;top:-2px;}";
  r += ".wholenumber span.divider{position:absolute;top:0px;display:none;}";
  r += "div.fraction{display:inline-block;position:relative;vertical-align:middle;}";
  r += "div.numerator{padding-top:0px;padding-left:5px;padding-right:5px;padding-bottom:0px;"
       "text-align:center;}";
  r += "div.divider{position:absolute;top:0px;display:none;}";
  r += "div.denominator{margin-left:2px;margin-right:2px;border-top:2px solid #313131;"
       "padding-top:0px;padding-left:3px;padding-right:3px;padding-bottom:0px;"
       "text-align:center;top:-2px;}";
  r += "div.sqrt{display:inline-block;position:relative;margin-left:0px;margin-right:2px;"
       "border-top:3px solid #313131;padding-top:0px;padding-left:3px;padding-right:3px;"
       "padding-bottom:0px;text-align:center;top:0px;}";
  r += "div.sqrtsign{display:inline-block;position:relative;margin:0px;border:0px;padding:0px;"
       "font-size:1.0em;font-weight:bold;text-align:center;top:0px;}";
  r += "div.sqrtsign2{display:inline-block;position:relative;margin:0px;border:0px;padding:0px;"
       "font-size:1.8em;font-weight:bold;text-align:center;top:0.2em;}";
  r += "sup{display:inline-block;position:relative;font-weight:normal;font-size:0.8em;"
       "text-align:left;}";
  r += "sub{display:inline-block;position:relative;font-weight:normal;font-size:0.8em;"
       "text-align:left;}";
  r += "div.font1{position:relative;display:block;margin:0px;padding-left:5px;padding-right:5px;"
       "font-size:" +
       f +
       "px;color:#111111;background:#b8fac3;line-height:1.2;"
       "vertical-align:middle;top:0px;left:0px;}";
  r += "div.font2{display:inline;font-size:" + f + "px;color:#555555;line-height:" + f +
       "px;vertical-align:middle;}";
  return r;
}

// "<br>" in any letter case at s[i].
bool is_br_at(std::string_view s, std::size_t i) {
  if (i + 4 > s.size()) return false;
  return s[i] == '<' && (s[i + 1] == 'b' || s[i + 1] == 'B') &&
         (s[i + 2] == 'r' || s[i + 2] == 'R') && s[i + 3] == '>';
}

// White space or a line break ("<br>" in any letter case, or a line feed) before s[i].
bool break_or_space_before(std::string_view s, std::size_t i) {
  return i > 0 && (is_space(s[i - 1]) || (i >= 4 && is_br_at(s, i - 4)));
}

bool break_or_space_after(std::string_view s, std::size_t i) {
  return i + 1 < s.size() && (is_space(s[i + 1]) || is_br_at(s, i + 1));
}

// The clean-up of the page text: drops the white space after every "<br>", writes every line
// break (a line feed, or "<br>" in any letter case) as "<br>", and turns a "<" or ">" with white
// space or a line break on both sides into its entity, since it is a relation sign and not a tag;
// the white space around it stays as it was.
//
// One place the clean-up changes: s[at, resume) is written as `written`.
struct page_change {
  std::size_t at;
  std::size_t resume;
  std::string_view written;
};

// Below this many bytes, the look for changes goes byte by byte.
constexpr std::size_t short_stretch = 8;

// The first change in s at or after i that starts before `end`; at == end when there is none, and
// then resume is where the look ended (at or after end).
page_change next_page_change(std::string_view s, std::size_t i, std::size_t end) {
  using namespace byte_scan;
  // Marks only the places that may change: line feeds; a "<" that may be bare (white space or
  // "<" after it), may open a line break in another letter case ("<B", "<bR") or a "<br>" with
  // white space after it; and a ">" that may be bare (white space or the ">" of a line break
  // before it). A "<br>" followed by anything else stays as it is. Bytes past `end` read as 0,
  // which only adds marks; each mark is checked on s itself.
  const auto marks = [](const auto& w) {
    const auto cur = w.at(0);
    const auto next = w.at(1);
    const auto prev = w.at(-1);
    const auto may_open_break =
        eq(next, 'B') | (eq(next, 'b') & (eq(w.at(2), 'R') | below(w.at(4), 0x21)));
    return eq(cur, '\n') | (eq(cur, '<') & (below(next, 0x21) | eq(next, '<') | may_open_break)) |
           (eq(cur, '>') & (below(prev, 0x21) | eq(prev, '>')));
  };
  const std::string_view scanned = s.substr(0, end);
  // A short stretch (the edges of a part known to stay, a join of two lines) is looked at byte by
  // byte: setting up the blocks would cost more.
  const auto next_candidate = [&](std::size_t from) {
    if (from + short_stretch < end) return next_mark(scanned, from, marks);
    while (from < end && s[from] != '\n' && s[from] != '<' && s[from] != '>') ++from;
    return std::min(from, end);
  };
  while ((i = next_candidate(i)) < end) {
    const char c = s[i];
    if (c == '\n') return {i, i + 1, "<br>"};
    if (is_br_at(s, i)) {
      std::size_t after = i + 4;
      if (s[i + 1] == 'b' && s[i + 2] == 'r') {
        while (after < s.size() && is_space(s[after])) ++after;
        if (after == i + 4) {
          i = after;  // "<br>" as it is
          continue;
        }
      }
      return {i, after, "<br>"};
    }
    if (break_or_space_before(s, i) && break_or_space_after(s, i)) {
      return {i, i + 1, c == '<' ? "&#60;" : "&#62;"};
    }
    ++i;
  }
  return {end, std::max(i, end), {}};
}

// The clean-up of s appended to `out`, where no change starts in s[skip_from, skip_to), which is
// not looked at. A change before it may reach into it (the white space after a "<br>").
void append_clean_page_text(std::string& out, std::string_view s, std::size_t skip_from,
                            std::size_t skip_to) {
  std::size_t done = 0;
  std::size_t i = 0;
  for (;;) {
    const std::size_t end = i < skip_from ? skip_from : s.size();
    const page_change change = next_page_change(s, i, end);
    if (change.at == end) {
      if (end == s.size()) break;
      i = std::max(change.resume, skip_to);
      continue;
    }
    out.append(s.substr(done, change.at - done));
    out += change.written;
    done = i = change.resume;
  }
  out.append(s.substr(done));
}

}  // namespace

page_frame make_page_frame(int base_font_size) {
  const std::string f = std::to_string(base_font_size);
  page_frame frame;
  frame.m_header =
      "<!DOCTYPE HTML><head><style type=\"text/css\">" + style_rules(f) + "</style></head>";
  frame.m_header1 =
      "<body style=\"color:#111111;background:#fbfbfb;margin:10px;white-space:pre;\">"
      "<div style=\"width:200%;position:relative;display:block;margin:0px;border:0px;"
      "padding:0px;color:#434343;background:#fbfbfb;"
      "font-family:Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;font-weight:normal;"
      "font-size:" +
      f +
      "px;font-style:normal;font-variant:normal;text-decoration:none;text-align:left;"
      "vertical-align:baseline;top:0px;left:0px;white-space:pre;line-height:1.3;\">";
  frame.m_footter1 = "<br><br></div></body>";
  return frame;
}

std::string result_page(const page_frame& frame, std::string_view text) {
  std::string page;
  write_result_page(frame, text, page);
  return page;
}

void write_result_page(const page_frame& frame, std::string_view text, std::string& page) {
  page.clear();
  page.reserve(frame.m_header.size() + frame.m_header1.size() + text.size() + 64 +
               frame.m_footter1.size());
  page += frame.m_header;
  page += frame.m_header1;
  append_page_body(page, text);
  page += frame.m_footter1;
}

void append_page_body(std::string& out, std::string_view text, page_clean_range unchanged) {
  const std::string_view trimmed = trim_space(text);
  // The range in the places of the trimmed text. Its first and last four bytes are looked at
  // again: whether they change depends on the bytes next to the range.
  const std::size_t offset = static_cast<std::size_t>(trimmed.data() - text.data());
  const std::size_t begin = std::max(unchanged.begin, offset) - offset;
  const std::size_t end = std::min(unchanged.end, offset + trimmed.size()) - offset;
  if (unchanged.end <= text.size() && unchanged.end >= offset && end >= begin + 8) {
    append_clean_page_text(out, trimmed, begin + 4, end - 4);
  } else {
    append_clean_page_text(out, trimmed, 0, 0);
  }
}

bool page_keeps(std::string_view text, std::size_t from, std::size_t to) {
  return next_page_change(text, from, to).at == to;
}

bool page_keeps_line(std::string_view line, std::string& scratch) {
  scratch.assign("<br>");
  scratch += line;
  scratch += "<br>";
  return next_page_change(scratch, 0, scratch.size()).at == scratch.size();
}

}  // namespace zetra
