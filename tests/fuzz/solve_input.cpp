/*
 * Decodes the raw bytes of a fuzz input into solve records and turns a record's pieces into the
 * cell texts of an entry. Bytes pass through byte_reader in header order, then the text up to the
 * next NUL is split into pieces. The pieces are views into the input, so its bytes must outlive
 * the records. alphabet_entry copies them into strings while forcing each byte into its cell's
 * alphabet.
 */
#include "solve_input.hpp"

#include <cstdint>
#include <cstring>

#include "i18n/languages.hpp"

namespace zetra::fuzz {

namespace {

constexpr std::string_view decimal_alphabet = "0123456789.,-";
constexpr std::string_view whole_alphabet = "0123456789-";
constexpr std::string_view digit_alphabet = "0123456789";
constexpr std::size_t max_cell = 7;

class byte_reader {
 public:
  explicit byte_reader(std::string_view data) : data_(data) {}

  bool at_end() const { return pos_ >= data_.size(); }
  unsigned char byte() { return at_end() ? 0 : static_cast<unsigned char>(data_[pos_++]); }
  // Assembled in unsigned arithmetic and copied bit for bit, so FF FF FF FF gives -1 without
  // shifting into a sign bit.
  std::int32_t int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
    std::int32_t out = 0;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }
  /// The bytes up to the next NUL (consumed) or the end.
  std::string_view until_nul() {
    // pos_ may stand one past the size after a text without a NUL; substr would throw for such a
    // start.
    const std::size_t start = std::min(pos_, data_.size());
    const std::size_t end = data_.find('\0', start);
    const std::size_t stop = end == std::string_view::npos ? data_.size() : end;
    pos_ = stop + 1;
    return data_.substr(start, stop - start);
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Separators at the edges give empty parts: "a:" has two parts and "::" three, but an empty text
// has none.
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  for (;;) {
    const std::size_t end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

// Cuts first, then maps: with the ten digits "5" stays, and "a" (97) becomes "7", since 97 % 10 is
// 7.
std::string drawn(std::string_view text, std::string_view alphabet, std::size_t limit) {
  std::string out;
  for (const char c : text.substr(0, limit)) {
    const auto byte = static_cast<unsigned char>(c);
    out += alphabet.find(c) != std::string_view::npos ? c : alphabet[byte % alphabet.size()];
  }
  return out;
}

bool only(std::string_view text, std::string_view alphabet) {
  return text.find_first_not_of(alphabet) == std::string_view::npos;
}

}  // namespace

std::vector<solve_record> read_solve_records(std::string_view data) {
  std::vector<solve_record> records;
  byte_reader in(data);
  // Each round consumes at least the control byte, so the loop ends even when the cells are empty.
  while (!in.at_end() && records.size() < max_records) {
    solve_record r;
    r.control = in.byte();
    const unsigned char language = in.byte();
    r.language = language % mg_language_number;
    // The division comes first: with 18 languages, byte 200 gives language 2 and fill 11 * 2 = 22.
    r.history_fill = language / mg_language_number * 2;
    if (r.has(flag_wide)) {
      r.form = in.int32();
      r.mode = in.int32();
      const unsigned char limit = in.byte();
      r.cell_limit = limit == 0 ? max_cell : limit;
    } else {
      // The signed cast makes forms -128 to 127 reachable from one byte; 0xFF is -1.
      r.form = static_cast<signed char>(in.byte());
      r.mode = r.has(flag_decimals) ? mode_decimals : mode_fractions;
    }
    r.pieces = split(in.until_nul(), '\n');
    records.push_back(std::move(r));
  }
  return records;
}

std::array<std::string, 2> record_operators(const solve_record& record) {
  return {record.has(flag_minus0) ? "-" : "+", record.has(flag_minus1) ? "-" : "+"};
}

entry_input alphabet_entry(const solve_record& record) {
  const bool fractions = record.mode == mode_fractions;
  entry_input entry = stored_entry{}.input(record.form, record.mode);
  entry.operators = record_operators(record);
  for (std::size_t row = 0; row < record.pieces.size() && row < entry.cells.size(); ++row) {
    const std::vector<std::string_view> parts = split(record.pieces[row], ':');
    for (std::size_t cell = 0; cell < 3; ++cell) {
      // An empty piece has no parts, so its row gets three empty texts instead of keeping the
      // stored defaults.
      const std::string_view part = cell < parts.size() ? parts[cell] : std::string_view();
      const std::string_view alphabet =
          cell == 0 ? (fractions ? whole_alphabet : decimal_alphabet) : digit_alphabet;
      std::string text = drawn(part, alphabet, record.cell_limit);
      if (!fractions && cell == 0 && record.has(flag_normalise)) {
        text = normalise_decimal_text(text);
      }
      entry.cells[row][cell] = std::move(text);
    }
  }
  return entry;
}

bool cli_cell_acceptable(std::string_view text, bool fractions) {
  if (!fractions) return text.size() <= max_cell && only(text, decimal_alphabet);
  // "::" passes with three empty parts, while an empty fraction text has no parts and is refused.
  const std::vector<std::string_view> parts = split(text, ':');
  if (parts.size() != 3) return false;
  for (const std::string_view part : parts) {
    if (part.size() > max_cell) return false;
  }
  return only(parts[0], whole_alphabet) && only(parts[1], digit_alphabet) &&
         only(parts[2], digit_alphabet);
}

std::string normalised_decimal(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const char d = c == ',' ? '.' : c;
    // Compares with the character already written, after the comma became a point, so mixed runs
    // collapse too: "1,.5--" gives "1.5-".
    if ((d == '.' || d == '-') && !out.empty() && out.back() == d) continue;
    out += d;
  }
  return out;
}

}  // namespace zetra::fuzz
