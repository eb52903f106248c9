#include "present/solve_texts.hpp"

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

void solve_texts::keep_chunk(std::string& cleaned, bool equation_line) {
  // The last two chunks move along; the storage of the oldest becomes the next working text.
  m_result_old.swap(m_result_new);
  m_result_new.swap(cleaned);
  if (m_result_new == m_result_old) return;

  if (equation_line) {
    m_equation1 = m_result_new;
    m_equation2 = m_result_new;
  }
  mg_result += m_result_new;
  mg_result += br;
}

void solve_texts::print_details2(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  clean_chunk(chunk, equation_line, next_);
  keep_chunk(next_, equation_line);
}

void solve_texts::check_clean(std::string_view chunk, bool equation_line) {
#ifndef NDEBUG
  std::string cleaned;
  clean_chunk(chunk, equation_line, cleaned);
  assert(cleaned == chunk && "a chunk written clean is as print_details2 leaves it");
#else
  (void)chunk;
  (void)equation_line;
#endif
}

void solve_texts::print_clean_details(std::string_view chunk, bool equation_line) {
  if (chunk.empty() || chunk == br) return;
  check_clean(chunk, equation_line);
  next_.assign(chunk);
  keep_chunk(next_, equation_line);
}

void solve_texts::print_clean_step(bool equation_line) {
  if (step_chunk.empty() || step_chunk == br) return;
  check_clean(step_chunk, equation_line);
  // The step buffer is taken over by the last-chunk memory instead of copied; the builder of
  // the next step empties it anyway.
  keep_chunk(step_chunk, equation_line);
}

void solve_texts::print_clean_details(std::initializer_list<std::string_view> pieces) {
  next_.clear();
  for (const std::string_view piece : pieces) next_ += piece;
  print_clean_details(next_);
}

void solve_texts::print_details2(std::initializer_list<std::string_view> pieces,
                                 bool equation_line) {
  joined_.clear();
  for (const std::string_view piece : pieces) joined_ += piece;
  print_details2(joined_, equation_line);
}

void solve_texts::join_previous_line() {
  if (std::string_view(mg_result).ends_with(br)) mg_result.resize(mg_result.size() - br.size());
}

void solve_texts::prepare_results(std::string_view steps_heading) {
  std::string& head = scratch_;
  head.assign("<div class=\"font2\">");
  head += m_original_txt;
  if (!m_original_txt.empty()) head += br;
  head += "<div class=\"font1\">";
  head += m_solution;
  head += "</div>";
  head += br;
  head += steps_heading;
  head += br;
  head += "<div class=\"font2\">";

  // The head ends with a tag and the cleaned log starts with no white space, so the clean-up
  // of the whole body is that of the head followed by the cleaned log.
  std::string& body = next_;
  body.clear();
  if (body_through_page) {
    // The page's clean-up of the body with this clean-up is the page's clean-up alone.
    body.reserve(head.size() + mg_result.size());
    body += head;
    body += trim_space(mg_result);
  } else {
    append_without_space_after_br(body, head);
    append_without_space_after_br(body, trim_space(mg_result));
  }
  mg_result.swap(body);
}

void solve_texts::clear() {
  mg_result.clear();
  m_original_txt.clear();
  m_solution.clear();
  m_equation1.clear();
  m_equation2.clear();
  m_result_new.clear();
  m_result_old.clear();
  facts = {};
}

}  // namespace zetra
