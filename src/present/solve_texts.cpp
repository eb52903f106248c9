#include "present/solve_texts.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

#include "present/markup.hpp"
#include "present/markup_markers.hpp"
#include "present/space_scan.hpp"
#include "present/text_clean.hpp"

namespace zetra {

namespace {

constexpr std::string_view br = "<br>";

// The tags of the page body's head around the entered equation and the solution.
constexpr std::string_view head_start = "<div class=\"font2\">";
constexpr std::string_view solution_start = "<div class=\"font1\">";
constexpr std::string_view solution_end = "</div><br>";

// The relation signs an equation line may start or end with bare.
constexpr std::array<std::string_view, 4> relations{"=", "\u2260", "\u2264", "\u2265"};

bool starts_with_relation(std::string_view s) {
  for (const std::string_view r : relations)
    if (s.starts_with(r)) return true;
  return false;
}

bool ends_with_relation(std::string_view s) {
  for (const std::string_view r : relations)
    if (s.ends_with(r)) return true;
  return false;
}

// "a ^ b" -> "a^b" on a text whose blanks are already single, appended to `out`.
void join_spaced_carets(std::string_view s, std::string& out) {
  std::size_t done = 0;
  for (std::size_t caret = s.find('^'); caret != std::string_view::npos;
       caret = s.find('^', caret + 1)) {
    if (caret == 0 || caret - 1 < done || s[caret - 1] != ' ' || caret + 1 >= s.size() ||
        s[caret + 1] != ' ')
      continue;
    out.append(s.substr(done, caret - 1 - done));
    out += '^';
    done = caret + 2;
  }
  out.append(s.substr(done));
}

// Whether one of the eight bytes at `p` is a "<", a ">" or a line feed. Each of the three makes a
// zero byte where it stands in the word xored with it, and (v - 0x01...) & ~v & 0x80... is
// nonzero exactly when v has a zero byte.
bool any_change_start(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t tops = 0x8080808080808080;
  const auto zero_byte = [](std::uint64_t v) { return (v - ones) & ~v & tops; };
  return (zero_byte(word ^ (ones * '<')) | zero_byte(word ^ (ones * '>')) |
          zero_byte(word ^ (ones * '\n'))) != 0;
}

// page_keeps(text, from, to) for the few bytes around the join of two lines: every change of the
// page's clean-up starts at a "<", a ">" or a line feed, and most joins have none. The usual
// eight bytes are looked at as one word.
bool keeps_join(std::string_view text, std::size_t from, std::size_t to) {
  if (to - from == 8) return !any_change_start(text.data() + from) || page_keeps(text, from, to);
  for (std::size_t i = from; i < to; ++i) {
    if (text[i] == '<' || text[i] == '>' || text[i] == '\n') return page_keeps(text, from, to);
  }
  return true;
}

}  // namespace

void solve_texts::clean_chunk(std::string_view chunk, bool equation_line, std::string& out) {
  // One look over the chunk collapses its white space and finds the markup's marker characters.
  out.clear();
  const std::string_view trimmed = trim_space(chunk);
  markup_markers markers;
  append_collapsed_space(out, trimmed, markup_markers::mask,
                         [&](std::size_t i) { markers.note(trimmed, i); });
  if (markers.caret) {
    scratch_.clear();
    join_spaced_carets(out, scratch_);
    out.swap(scratch_);
  }
  update_string_format(out, scratch_, markers);
  if (equation_line) {
    if (starts_with_relation(out)) out.insert(0, "0 ");
    if (ends_with_relation(out)) out += " 0";
  }
}

bool solve_texts::leaves_space_as_it_is(std::string_view chunk) {
  if (chunk.empty() || trim_space(chunk).size() != chunk.size() || !collapse_keeps(chunk)) {
    return false;
  }
  // join_spaced_carets changes nothing: no "^" with a blank either side.
  for (std::size_t caret = chunk.find('^'); caret != std::string_view::npos;
       caret = chunk.find('^', caret + 1)) {
    if (caret > 0 && caret + 1 < chunk.size() && chunk[caret - 1] == ' ' &&
        chunk[caret + 1] == ' ') {
      return false;
    }
  }
  return true;
}

void solve_texts::keep_chunk(std::size_t at, bool equation_line, bool written_clean) {
  const std::string_view chunk = std::string_view(mg_result).substr(at);
  if (written_clean) check_clean(chunk, equation_line);
  // The last two chunks move along; a repeat of the last is dropped, and both are its first copy.
  previous_ = newest_;
  if (chunk == m_result_new()) {
    mg_result.resize(at);
    return;
  }
  newest_ = {at, chunk.size()};

  if (equation_line) {
    m_equation1 = chunk;
    m_equation2 = chunk;
  }
  const bool after_break = at == 0 || std::string_view(mg_result.data(), at).ends_with(br);
  mg_result += br;
  if (at == log_size_ && after_break && written_clean) {
    // Nearly every line: one written clean after the line break that ends the last.
    extend_clean_lines(at);
  } else {
    note_clean_line(at, after_break, written_clean);
  }
}

void solve_texts::note_clean_line(std::size_t at, bool after_break, bool written_clean) {
  if (at != log_size_) {
    // The log was written to in another way: what was known of it may no longer hold.
    longest_clean_lines_ = {};
    last_clean_lines_ = {};
  }
  // A line between two line breaks, each in the log, in which the clean-up starts no change
  // (nor in the line break before it) joins the run. A chunk that continues the last line
  // (join_previous_line) makes one such line with it when no change starts in the few bytes
  // either side of the join either.
  const std::size_t from = at - std::min<std::size_t>(at, 4);
  const std::size_t end = mg_result.size() - br.size();
  const bool continues = !after_break && at != 0 && last_clean_lines_.end == at;
  if ((after_break && (written_clean || page_keeps(mg_result, from, end))) ||
      (continues && (written_clean ? keeps_join(mg_result, from, std::min(end, at + 4))
                                   : page_keeps(mg_result, from, end)))) {
    extend_clean_lines(at);
    return;
  }
  log_size_ = mg_result.size();
}

void solve_texts::print_details2(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  clean_chunk(chunk, equation_line, next_);
  const std::size_t at = mg_result.size();
  mg_result += next_;
  keep_chunk(at, equation_line, false);
}

void solve_texts::check_clean(std::string_view chunk, bool equation_line) {
#ifndef NDEBUG
  std::string cleaned;
  clean_chunk(chunk, equation_line, cleaned);
  assert(cleaned == chunk && "a chunk written clean is as print_details2 leaves it");
  assert(page_keeps_line(chunk, cleaned) && "a chunk written clean is as the page leaves it");
  assert(chunk.find("<br> ") == std::string_view::npos &&
         "a chunk written clean has no blank after a line break");
#else
  (void)chunk;
  (void)equation_line;
#endif
}

bool solve_texts::cut_off_empty_chunk(std::size_t at) {
  const std::string_view chunk = std::string_view(mg_result).substr(at);
  if (!chunk.empty() && chunk != br) return false;
  mg_result.resize(at);
  return true;
}

void solve_texts::print_clean_details(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  const std::size_t at = mg_result.size();
  mg_result += chunk;
  keep_chunk(at, equation_line, true);
}

void solve_texts::print_clean_step(bool equation_line) {
  if (cut_off_empty_chunk(step_at_)) return;
  keep_chunk(step_at_, equation_line, true);
}

void solve_texts::print_raw_step() {
  // Cleaned out of the log, then taken as any chunk.
  joined_.assign(mg_result, step_at_);
  mg_result.resize(step_at_);
  print_details2(joined_, false);
}

void solve_texts::keep_written_chunk(std::size_t at) {
  if (cut_off_empty_chunk(at)) return;
  keep_chunk(at, false, true);
}

void solve_texts::print_details2(std::initializer_list<std::string_view> pieces,
                                 bool equation_line) {
  joined_.clear();
  for (const std::string_view piece : pieces) joined_ += piece;
  print_details2(joined_, equation_line);
}

void solve_texts::append_as_it_stands(std::string_view text, bool written_clean) {
  const std::size_t at = mg_result.size();
  const bool after_break = at == 0 || std::string_view(mg_result).ends_with(br);
  mg_result += text;
  // A log written to in another way before stays unknown.
  if (at != log_size_) return;
  // As a line between line breaks (note_clean_line), but with the log's end for its own break:
  // the clean-up of the page looks at the edges of a known part again anyway.
  const std::size_t from = at - std::min<std::size_t>(at, 4);
  assert(!written_clean || page_keeps(mg_result, from, mg_result.size()));
  if (after_break && (written_clean || page_keeps(mg_result, from, mg_result.size()))) {
    extend_clean_lines(at);
  } else {
    log_size_ = mg_result.size();
  }
}

void solve_texts::join_previous_line() {
  if (!std::string_view(mg_result).ends_with(br)) return;
  const bool logged = mg_result.size() == log_size_;
  mg_result.resize(mg_result.size() - br.size());
  if (!logged) return;
  // The runs of clean lines now end with the last chunk, which the next one continues.
  log_size_ = mg_result.size();
  for (page_clean_range* lines : {&longest_clean_lines_, &last_clean_lines_}) {
    lines->end = std::min(lines->end, log_size_);
  }
}

void solve_texts::prepare_results(std::string_view steps_heading, bool solution_clean) {
  // The body is the head, then the trimmed log. The head ends with a tag and the trimmed log
  // starts with no white space, so its clean-up is that of the head followed by that of the log.
  const std::string_view log = trim_space(mg_result);
  std::string& body = body_;
  body.clear();
  body.reserve(2 * head_start.size() + m_original_txt.size() + br.size() + solution_start.size() +
               m_solution.size() + solution_end.size() + steps_heading.size() + br.size() +
               log.size());
  // The head, with the places of its texts noted as they are written.
  head_places head;
  body += head_start;
  head.entered = body.size();
  body += m_original_txt;
  if (!m_original_txt.empty()) body += br;
  body += solution_start;
  head.solution = body.size();
  body += m_solution;
  body += solution_end;
  head.heading = body.size();
  body += steps_heading;
  body += br;
  body += head_start;
  head.size = body.size();
  body += log;

  const page_clean_range unchanged =
      clean_part_of_body(body, head, log, steps_heading, solution_clean);
  if (body_through_page) {
    // The page's clean-up of the body with this clean-up is the page's clean-up alone.
    page_clean = unchanged;
  } else {
    page_clean = {};
    drop_space_after_breaks(body, unchanged);
  }
  mg_result.swap(body);
  // The body is no log the lines or the chunks know of.
  log_size_ = no_log;
  newest_ = {};
  previous_ = {};
}

void solve_texts::replace_log(std::string_view text) {
  mg_result.assign(text);
  newest_ = {};
  previous_ = {};
}

void solve_texts::drop_space_after_breaks(std::string& body, page_clean_range unchanged) {
  // A part in which the page's clean-up starts no change holds no line break with white space
  // after it either, but for its first and last four bytes: only the rest is looked at. Of a
  // part that is the whole body nothing is left: it starts with the head's tag, and a line break
  // in its last four bytes has nothing after it.
  if (unchanged.begin == 0 && unchanged.end == body.size()) {
    assert(next_space_after_br(body, 0, body.size()) == body.size());
    return;
  }
  std::size_t first = body.size();
  if (unchanged.end >= unchanged.begin + 8 && unchanged.end <= body.size()) {
    first = next_space_after_br(body, 0, unchanged.begin + 4);
    if (first == body.size()) first = next_space_after_br(body, unchanged.end - 4, body.size());
  } else {
    first = next_space_after_br(body, 0, body.size());
  }
  if (first == body.size()) return;
  scratch_.assign(body, 0, first);
  append_without_space_after_br(scratch_, std::string_view(body).substr(first));
  body.swap(scratch_);
}

page_clean_range solve_texts::clean_part_of_body(std::string_view body, const head_places& head,
                                                 std::string_view log,
                                                 std::string_view steps_heading,
                                                 bool solution_clean) {
  const std::size_t trimmed = static_cast<std::size_t>(log.data() - mg_result.data());
  if (mg_result.size() != log_size_ || longest_clean_lines_.begin < trimmed ||
      longest_clean_lines_.end > trimmed + log.size()) {
    return {};
  }
  // The lines, in their places in the body.
  const page_clean_range lines{longest_clean_lines_.begin - trimmed,
                               longest_clean_lines_.end - trimmed};
  const page_clean_range in_body{head.size + lines.begin, head.size + lines.end};
  if (lines.begin != 0) return in_body;
  // The head's own tags never change, and what stands next to its texts is no white space or line
  // break where a line break would be: each text the clean-up leaves as it is between line breaks
  // stays so there. The entered equation is often the log's first line, the solution its last.
  const auto in_lines = [&](std::size_t at, std::string_view line) {
    return at + line.size() + br.size() <= lines.end && log.substr(at, line.size()) == line &&
           log.substr(at + line.size(), br.size()) == br;
  };
  assert(!original_clean ||
         (page_keeps(body, head.entered, head.entered + m_original_txt.size()) &&
          next_space_after_br(body, head.entered, head.entered + m_original_txt.size()) ==
              body.size()));
  assert(
      !solution_clean ||
      (page_keeps(body, head.solution, head.solution + m_solution.size()) &&
       next_space_after_br(body, head.solution, head.solution + m_solution.size()) == body.size()));
  const bool entered_known =
      m_original_txt.empty() || original_clean || in_lines(0, m_original_txt);
  const bool solution_known =
      solution_clean || (lines.end == log.size() && log.size() >= m_solution.size() + br.size() &&
                         in_lines(log.size() - m_solution.size() - br.size(), m_solution));
  // The others are looked at where they stand in the body, the heading with the line break
  // before it, each by the clean-up the body gets: a body not read through the page needs only
  // no line break with white space after it, which is quicker to look for.
  const auto keeps = [&](std::size_t from, std::size_t to) {
    return body_through_page ? page_keeps(body, from, to)
                             : next_space_after_br(body, from, to) == body.size();
  };
  if (!(entered_known || keeps(head.entered, head.entered + m_original_txt.size())) ||
      !(solution_known || keeps(head.solution, head.solution + m_solution.size()))) {
    return in_body;
  }
  // The heading stands between the same tags in every body: one found to start no change of the
  // page's clean-up there is known from then on.
  const std::size_t heading_from = head.heading - br.size();
  const std::size_t heading_to = head.heading + steps_heading.size();
  if (!known_clean_heading(steps_heading)) {
    if (page_keeps(body, heading_from, heading_to)) {
      note_clean_heading(steps_heading);
    } else if (body_through_page || !keeps(heading_from, heading_to)) {
      return in_body;
    }
  }
  return {0, in_body.end};
}

bool solve_texts::known_clean_heading(std::string_view heading) const {
  for (const std::string& known : clean_headings_) {
    if (known == heading) return true;
  }
  return false;
}

void solve_texts::note_clean_heading(std::string_view heading) {
  // One heading for each language a session may switch to; the oldest makes room.
  if (clean_headings_.size() == max_clean_headings) clean_headings_.erase(clean_headings_.begin());
  clean_headings_.emplace_back(heading);
}

void solve_texts::clear() {
  mg_result.clear();
  m_original_txt.clear();
  original_clean = false;
  m_solution.clear();
  m_equation1.clear();
  m_equation2.clear();
  newest_ = {};
  previous_ = {};
  step_at_ = 0;
  facts = {};
  page_clean = {};
  longest_clean_lines_ = {};
  last_clean_lines_ = {};
  log_size_ = 0;
}

}  // namespace zetra
