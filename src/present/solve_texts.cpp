#include "present/solve_texts.hpp"

#include <algorithm>
#include <array>
#include <cassert>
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

bool solve_texts::spaced_break_at_start(std::string_view log, std::string_view chunk) {
  // Only a log that ends in "<", "<b" or "<br" (a joined line) can begin a line break that the
  // chunk ends; the chunk starts with no white space, so one of its bytes follows the break.
  if (log.empty() || (log.back() != '<' && log.back() != 'b' && log.back() != 'r')) return false;
  for (std::size_t i = 0; i + 1 < chunk.size() && i < 3; ++i) {
    if (chunk[i] == '>' && is_space(chunk[i + 1])) return true;
  }
  return false;
}

void solve_texts::keep_chunk(std::string& cleaned, bool equation_line, bool written_clean) {
  // The last two chunks move along; the storage of the oldest becomes the next working text.
  m_result_old.swap(m_result_new);
  m_result_new.swap(cleaned);
  if (m_result_new == m_result_old) return;

  if (equation_line) {
    m_equation1 = m_result_new;
    m_equation2 = m_result_new;
  }
  const std::size_t at = mg_result.size();
  const bool after_break = at == 0 || std::string_view(mg_result).ends_with(br);
  const bool extends_clean_log = !body_through_page && written_clean && clean_log_size_ == at &&
                                 !spaced_break_at_start(mg_result, m_result_new);
  mg_result += m_result_new;
  mg_result += br;
  if (!body_through_page) {
    if (extends_clean_log) clean_log_size_ = mg_result.size();
    return;
  }
  if (at != log_size_) {
    // The log was written to in another way: what was known of it may no longer hold.
    longest_clean_lines_ = {};
    last_clean_lines_ = {};
  }
  // A line between two line breaks, each in the log, in which the clean-up starts no change
  // (nor in the line break before it) joins the run. A chunk that continues the last line
  // (join_previous_line) makes one such line with it when no change starts in the few bytes
  // either side of the join either.
  const std::size_t end = at + m_result_new.size();
  const bool continues = !after_break && at != 0 && last_clean_lines_.end == at;
  if ((after_break &&
       (written_clean || page_keeps(mg_result, at - std::min<std::size_t>(at, 4), end))) ||
      (continues && page_keeps(mg_result, at - std::min<std::size_t>(at, 4),
                               written_clean ? std::min(end, at + 4) : end))) {
    if (last_clean_lines_.end != at) last_clean_lines_ = {at, at};
    last_clean_lines_.end = mg_result.size();
    if (last_clean_lines_.end - last_clean_lines_.begin >
        longest_clean_lines_.end - longest_clean_lines_.begin) {
      longest_clean_lines_ = last_clean_lines_;
    }
  }
  log_size_ = mg_result.size();
}

void solve_texts::print_details2(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  clean_chunk(chunk, equation_line, next_);
  keep_chunk(next_, equation_line, false);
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

void solve_texts::print_clean_details(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  check_clean(chunk, equation_line);
  next_.assign(chunk);
  keep_chunk(next_, equation_line, true);
}

void solve_texts::print_clean_step(bool equation_line) {
  if (step_chunk.empty() || step_chunk == br) return;
  check_clean(step_chunk, equation_line);
  // The step buffer is taken over by the last-chunk memory instead of copied; the builder of
  // the next step empties it anyway.
  keep_chunk(step_chunk, equation_line, true);
}

void solve_texts::print_clean_details(std::initializer_list<std::string_view> pieces) {
  next_.clear();
  for (const std::string_view piece : pieces) next_ += piece;
  if (next_.empty() || next_ == br) return;
  check_clean(next_, false);
  keep_chunk(next_, false, true);
}

void solve_texts::print_details2(std::initializer_list<std::string_view> pieces,
                                 bool equation_line) {
  joined_.clear();
  for (const std::string_view piece : pieces) joined_ += piece;
  print_details2(joined_, equation_line);
}

void solve_texts::join_previous_line() {
  if (!std::string_view(mg_result).ends_with(br)) return;
  const bool logged = mg_result.size() == log_size_;
  mg_result.resize(mg_result.size() - br.size());
  // The clean start of the log now ends with its last chunk, which the next one continues.
  clean_log_size_ = std::min(clean_log_size_, mg_result.size());
  if (!logged) return;
  log_size_ = mg_result.size();
  for (page_clean_range* lines : {&longest_clean_lines_, &last_clean_lines_}) {
    lines->end = std::min(lines->end, log_size_);
  }
}

void solve_texts::prepare_results(std::string_view steps_heading) {
  std::string& head = scratch_;
  head.assign(head_start);
  head += m_original_txt;
  if (!m_original_txt.empty()) head += br;
  head += solution_start;
  head += m_solution;
  head += solution_end;
  head += steps_heading;
  head += br;
  head += head_start;

  // The head ends with a tag and the cleaned log starts with no white space, so the clean-up
  // of the whole body is that of the head followed by the cleaned log.
  std::string& body = body_;
  body.clear();
  page_clean = {};
  if (body_through_page) {
    // The page's clean-up of the body with this clean-up is the page's clean-up alone.
    body.reserve(head.size() + mg_result.size());
    body += head;
    const std::string_view log = trim_space(mg_result);
    body += log;
    note_clean_body(body, head.size(), log, steps_heading);
  } else {
    append_without_space_after_br(body, head);
    // The clean start of the log needs no clean-up: only its last four bytes (a line break
    // that white space may follow) and the rest are looked at. It starts and ends with a byte
    // that is no white space, so the trimmed log starts with it as well.
    const std::string_view log = trim_space(mg_result);
    const std::size_t clean_size = clean_log_size_ <= mg_result.size() ? clean_log_size_ : 0;
    const std::size_t unread = clean_size > br.size() ? clean_size - br.size() : 0;
    body.reserve(body.size() + log.size());
    body.append(log.substr(0, unread));
    append_without_space_after_br(body, log.substr(unread));
  }
  mg_result.swap(body);
  // The body is no log the lines know of.
  log_size_ = no_log;
}

void solve_texts::note_clean_body(std::string_view body, std::size_t head_size,
                                  std::string_view log, std::string_view steps_heading) {
  const std::size_t trimmed = static_cast<std::size_t>(log.data() - mg_result.data());
  if (mg_result.size() != log_size_ || longest_clean_lines_.begin < trimmed ||
      longest_clean_lines_.end > trimmed + log.size()) {
    return;
  }
  // The lines, in their places in the body.
  const page_clean_range lines{longest_clean_lines_.begin - trimmed,
                               longest_clean_lines_.end - trimmed};
  page_clean = {head_size + lines.begin, head_size + lines.end};
  if (lines.begin != 0) return;
  // The head's own tags never change, and what stands next to its texts is no white space or line
  // break where a line break would be: each text the clean-up leaves as it is between line breaks
  // stays so there. The entered equation is often the log's first line, the solution its last.
  const auto in_lines = [&](std::size_t at, std::string_view line) {
    return at + line.size() + br.size() <= lines.end && log.substr(at, line.size()) == line &&
           log.substr(at + line.size(), br.size()) == br;
  };
  const bool entered_known = m_original_txt.empty() || in_lines(0, m_original_txt);
  const bool solution_known = lines.end == log.size() &&
                              log.size() >= m_solution.size() + br.size() &&
                              in_lines(log.size() - m_solution.size() - br.size(), m_solution);
  // The others are looked at where they stand in the body, the heading with the line break
  // before it.
  const std::size_t entered_at = head_start.size();
  const std::size_t solution_at = entered_at + m_original_txt.size() +
                                  (m_original_txt.empty() ? 0 : br.size()) + solution_start.size();
  const std::size_t heading_at = solution_at + m_solution.size() + solution_end.size();
  if (!(entered_known || page_keeps(body, entered_at, entered_at + m_original_txt.size())) ||
      !(solution_known || page_keeps(body, solution_at, solution_at + m_solution.size()))) {
    return;
  }
  // The heading stands between the same tags in every body: one found to start no change there
  // is known from then on.
  if (steps_heading != clean_heading_) {
    if (!page_keeps(body, heading_at - br.size(), heading_at + steps_heading.size())) return;
    clean_heading_.assign(steps_heading);
  }
  page_clean.begin = 0;
}

void solve_texts::clear() {
  mg_result.clear();
  clean_log_size_ = 0;
  m_original_txt.clear();
  m_solution.clear();
  m_equation1.clear();
  m_equation2.clear();
  m_result_new.clear();
  m_result_old.clear();
  facts = {};
  page_clean = {};
  longest_clean_lines_ = {};
  last_clean_lines_ = {};
  log_size_ = 0;
}

}  // namespace zetra
