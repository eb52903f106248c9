// The working texts of one solve and the solution log with its last-line memory.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "present/result_page.hpp"
#include "present/solve_facts.hpp"

namespace zetra {

struct solve_texts {
  std::string mg_result;       ///< the solution log; after prepare_results the page body
  std::string m_original_txt;  ///< the entered equation (markup-converted before the page)
  std::string m_solution;      ///< the solution text
  std::string m_equation1;     ///< the working equation text
  std::string m_equation2;     ///< the normalised equation text
  solve_facts facts;           ///< the coefficients and discriminant the solve worked with
  /// m_original_txt was written so that no clean-up of the body or of the page starts a change
  /// in it: prepare_results need not look at it. Debug builds check it.
  bool original_clean = false;

  /// Whether the finished body is read only through the page's clean-up (result_page,
  /// append_page_body), which drops the white space after every "<br>" itself: then
  /// prepare_results leaves that to it, and the body holds that white space.
  bool body_through_page = false;

  /// After prepare_results with body_through_page: a part of the body in which the page's
  /// clean-up starts no change (lines checked, or written clean, as they were added), so that the
  /// clean-up need not look at it again. Empty when nothing is known.
  page_clean_range page_clean;

  /// The last chunk print_details2 handled and the chunk before it, where the log holds them
  /// (a repeat that was dropped is its first copy). They last while the log is only appended to
  /// and cut back after them; prepare_results, replace_log and clear forget them.
  std::string_view m_result_new() const { return chunk_text(newest_); }
  std::string_view m_result_old() const { return chunk_text(previous_); }

  /// Working storage of the pieces of the steps the solver builds, kept from solve to solve.
  std::string step_piece;
  std::array<std::string, 4> step_values;
  /// Working storage of the equations the normalisation shows: with the denominators cleared,
  /// with the common factor divided out.
  std::array<std::string, 2> step_equations;

  /// Appends one chunk: collapses white space, converts the markup, completes a bare relation
  /// sign with 0 on an equation line, drops a repeated chunk, ends it with "<br>". An equation
  /// line also becomes m_equation1 and m_equation2.
  void print_details2(std::string_view chunk, bool equation_line);
  /// print_details2 of the pieces joined in order.
  void print_details2(std::initializer_list<std::string_view> pieces, bool equation_line);
  /// print_details2 of a chunk its builder wrote as print_details2 leaves it (single blanks, none
  /// at either end, nothing for the markup conversion, no bare relation sign at the ends of an
  /// equation line), which skips the reading of it. Debug builds check that the chunk is such a
  /// one.
  void print_clean_details(std::string_view chunk, bool equation_line = false);
  /// Whether the white-space part of print_details2's clean-up (the trim, the collapse of white
  /// space, the join of "a ^ b") leaves `chunk` as it is; an empty chunk is not appended at all.
  static bool leaves_space_as_it_is(std::string_view chunk);
  /// print_clean_details of the pieces joined in order; none of them may lie in the log.
  /// (Inline: the pieces are mostly literals, whose copies then become moves of their sizes.)
  void print_clean_details(std::initializer_list<std::string_view> pieces) {
    const std::size_t at = mg_result.size();
    for (const std::string_view piece : pieces) mg_result += piece;
    keep_written_chunk(at);
  }
  /// Starts a step built in place at the end of the log: the builder appends the chunk to the
  /// text returned (the log itself, which it must not change before its end) and hands it over
  /// with print_clean_step or print_raw_step. Writing the chunk where it stays spares its copy.
  std::string& begin_step() {
    step_at_ = mg_result.size();
    return mg_result;
  }
  /// Where the step begun last starts in the log.
  std::size_t step_start() const { return step_at_; }
  /// print_clean_details of the step built since begin_step, which stays where it is written.
  void print_clean_step(bool equation_line = false);
  /// print_details2 of the step built since begin_step, cleaned as any chunk.
  void print_raw_step();
  /// Appends the last chunk once more to the log's end, for a step that repeats it.
  void repeat_last_chunk() {
    if (!m_result_new().empty()) mg_result.append(mg_result, newest_.at, newest_.size);
  }

  /// Appends `text` to the log as it stands: no clean-up, no markup conversion, no line break
  /// after it. Text after a line break in which the page's clean-up starts no change is known
  /// as clean as a line written clean; `written_clean`: its builder wrote it so (debug builds
  /// check it), and it need not be looked at.
  void append_as_it_stands(std::string_view text, bool written_clean);

  /// Removes the log's final "<br>", so that the next chunk continues the last line.
  void join_previous_line();

  /// Replaces the log by the finished page body: entered equation, solution block, the steps
  /// heading (a catalogue message with its colour), the steps. `solution_clean`: m_solution was
  /// written so that no clean-up of the body or of the page starts a change in it (as
  /// original_clean says of m_original_txt), so it need not be looked at; debug builds check it.
  void prepare_results(std::string_view steps_heading, bool solution_clean = false);

  /// Replaces the whole log by `text`, and forgets the last chunks.
  void replace_log(std::string_view text);

  /// Empties every text and the last-line memory.
  void clear();

 private:
  // The chunk with its white space collapsed and its markup converted, in `out`.
  void clean_chunk(std::string_view chunk, bool equation_line, std::string& out);
  // Debug builds: asserts that `chunk` is as print_details2 leaves it.
  void check_clean(std::string_view chunk, bool equation_line);
  // Where prepare_results wrote the texts of the body's head, and the head's size.
  struct head_places {
    std::size_t entered = 0;
    std::size_t solution = 0;
    std::size_t heading = 0;
    std::size_t size = 0;
  };
  // The part of the body of prepare_results in which the page's clean-up starts no change: the
  // longest run of clean lines, in its place after the head, and the head as well when its texts
  // are known to start no change. The log is still in mg_result.
  page_clean_range clean_part_of_body(std::string_view body, const head_places& head,
                                      std::string_view log, std::string_view steps_heading,
                                      bool solution_clean);
  // Drops the white space after every "<br>" of the body, looking only outside `unchanged` (but
  // for its edges).
  void drop_space_after_breaks(std::string& body, page_clean_range unchanged);
  // A chunk's place in the log.
  struct chunk_place {
    std::size_t at = 0;
    std::size_t size = 0;
  };
  std::string_view chunk_text(chunk_place place) const {
    if (place.at + place.size > mg_result.size()) return {};
    return std::string_view(mg_result).substr(place.at, place.size);
  }
  // Takes the log's end from `at` as a chunk: drops it when it repeats the last chunk, otherwise
  // keeps it and ends it with the line break. `written_clean`: the chunk came from a builder that
  // writes it clean.
  void keep_chunk(std::size_t at, bool equation_line, bool written_clean);
  // Cuts the log's end from `at` off when it is empty or a bare line break: a chunk written clean
  // that is no more is not appended at all.
  bool cut_off_empty_chunk(std::size_t at);
  // The log's end from `at`, written clean, taken as a chunk.
  void keep_written_chunk(std::size_t at);
  // Adds the line just appended at `at` to the runs of clean lines when it is one.
  void note_clean_line(std::size_t at, bool after_break, bool written_clean);
  // Adds the line just appended at `at`, one in which no change starts, to the runs.
  void extend_clean_lines(std::size_t at) {
    if (last_clean_lines_.end != at) last_clean_lines_ = {at, at};
    last_clean_lines_.end = mg_result.size();
    if (last_clean_lines_.end - last_clean_lines_.begin >
        longest_clean_lines_.end - longest_clean_lines_.begin) {
      longest_clean_lines_ = last_clean_lines_;
    }
    log_size_ = mg_result.size();
  }
  // Whether a steps heading was found to start no change between the head's tags.
  bool known_clean_heading(std::string_view heading) const;
  void note_clean_heading(std::string_view heading);

  // Working storage of print_details2 and prepare_results, kept from chunk to chunk and from
  // solve to solve so that a solve allocates next to nothing.
  std::string joined_;
  std::string next_;
  std::string scratch_;
  // The last two chunks, and where the step begun last starts.
  chunk_place newest_;
  chunk_place previous_;
  std::size_t step_at_ = 0;
  // The body prepare_results builds; it and the log swap their storage, which so stays large and
  // out of the chunks' swaps.
  std::string body_;

  // The longest run of log lines so far in which the page's clean-up starts no change, the run
  // the last line added to, and the size of the log as the last line left it (a log written to
  // in any other way is not trusted). Both bodies read it: the one read through the page passes
  // the part on (page_clean), the other is cleaned up only outside it.
  page_clean_range longest_clean_lines_;
  page_clean_range last_clean_lines_;
  static constexpr std::size_t no_log = static_cast<std::size_t>(-1);
  std::size_t log_size_ = 0;
  // The steps headings found to start no change in a body, one for each language used lately.
  static constexpr std::size_t max_clean_headings = 18;
  std::vector<std::string> clean_headings_;
};

}  // namespace zetra
