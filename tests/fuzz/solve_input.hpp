// The input format of fuzz_solve: a sequence of solves, each a short header and cell texts.
//
//   input   := record (0x00 record)*
//   record  := control language form [mode limit] cells
//   language := 1 byte: the language is its value modulo the number of languages (18 today,
//              as make_seeds.py writes its seeds); its value divided by that number, twice
//              over, is how many entries the history gets before the solve (so that few
//              records reach the history's bound of 25)
//   form    := 1 signed byte, or with flag_wide 4 bytes little-endian (any int)
//   mode    := with flag_wide only: 4 bytes little-endian (0 fractions, any other decimals)
//   limit   := with flag_wide only: 1 byte, the most characters of a cell (0 stands for 7); the
//              screen holds 7, longer texts show that the solve copes with them too
//   cells   := piece ("\n" piece)*    (no cells at all when empty; ends at 0x00 or the end)
//
// Header bytes past the end of the input read as 0. make_seeds.py writes this format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "solver/entry.hpp"

namespace zetra::fuzz {

/// Bits of a record's control byte.
inline constexpr unsigned flag_decimals = 1u << 0;  ///< decimal entry (without flag_wide)
inline constexpr unsigned flag_wide = 1u << 1;      ///< form and mode as 4-byte integers, a limit
inline constexpr unsigned flag_minus0 = 1u << 2;    ///< sign operator 0 is "-", else "+"
inline constexpr unsigned flag_minus1 = 1u << 3;    ///< sign operator 1 is "-", else "+"
/// The pieces are command-line CELL arguments, checked by the tool's own cell validation.
inline constexpr unsigned flag_cli_cells = 1u << 4;
/// Decimal cells are normalised as the screen does on every edit.
inline constexpr unsigned flag_normalise = 1u << 5;
/// The history button is pressed twice after the solve.
inline constexpr unsigned flag_history = 1u << 6;
/// The cells and operators the form does not use are checked to change nothing.
inline constexpr unsigned flag_unused_rows = 1u << 7;

/// At most this many records of one input are solved: more only repeat what the mutations of
/// shorter inputs reach, and slow every run.
inline constexpr std::size_t max_records = 4;

struct solve_record {
  unsigned control = 0;
  int language = 0;      ///< the language byte modulo the number of languages
  int history_fill = 0;  ///< entries added to the history before the solve: 0, 2, .. 28
  int form = 1;
  int mode = mode_fractions;
  std::size_t cell_limit = 7;  ///< the most characters of a screen cell
  /// The cells text split at "\n"; empty when the text is empty.
  std::vector<std::string_view> pieces;

  bool has(unsigned flag) const { return (control & flag) != 0; }
};

/// The records of an input, at most max_records.
std::vector<solve_record> read_solve_records(std::string_view data);

/// The sign operator texts the control byte selects.
std::array<std::string, 2> record_operators(const solve_record& record);

/// The entry of a record whose pieces are screen cells: piece r is row r (rows past the third
/// are ignored; rows not given keep the stored defaults), its parts split at ":" are the cells
/// of the row (parts past the third ignored, missing parts empty). Every byte is drawn into
/// its cell's alphabet (kept when it belongs to it, else chosen by its value) and each cell is
/// cut to the record's cell limit.
entry_input alphabet_entry(const solve_record& record);

/// The value `text` of a cell must have on the command line to be accepted: decimal cells
/// digits, ".", "," and "-"; fraction cells WHOLE:NUMERATOR:DENOMINATOR with exactly two ":",
/// the whole part digits and "-", the others digits; every part at most 7 characters.
bool cli_cell_acceptable(std::string_view text, bool fractions);

/// Every run of "," and "." becomes one ".", every run of "-" one "-".
std::string normalised_decimal(std::string_view text);

}  // namespace zetra::fuzz
