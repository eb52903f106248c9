// fuzz_settings: the bytes as a settings file read over the start values, and written settings
// of values taken from the bytes read back.
//
// The whole input is the file. Its first 14 bytes also give the values written: byte 0 the
// theme (modulo 7), byte 1 the language (modulo the number of
// languages), bytes 2-5, 6-9 and 10-13 the form, the
// second theme number and the entry mode as little-endian 32-bit integers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "app/settings_file.hpp"
#include "fuzz_check.hpp"
#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"

namespace zetra::fuzz {

namespace {

std::uint8_t byte_at(std::string_view data, std::size_t i) {
  return i < data.size() ? static_cast<std::uint8_t>(data[i]) : 0;
}

std::int32_t int32_at(std::string_view data, std::size_t i) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k)
    v |= static_cast<std::uint32_t>(byte_at(data, i + k)) << (8 * k);
  std::int32_t out = 0;
  std::memcpy(&out, &v, sizeof out);
  return out;
}

bool same(const settings_values& a, const settings_values& b) {
  return a.mg_bgcolor == b.mg_bgcolor && a.mg_textcolor == b.mg_textcolor &&
         a.mg_language == b.mg_language && a.mg_format == b.mg_format &&
         a.mg_format2 == b.mg_format2;
}

void check_read(std::string_view text, const settings_values& start) {
  settings_values v = start;
  read_settings_text(text, v);
  const std::string shown(text.substr(0, 200));
  require(v.mg_bgcolor >= 0 && v.mg_bgcolor < theme_count, "the theme left 0..6", shown);
  require(v.mg_language >= 0 && v.mg_language < mg_language_number,
          "the language left the languages", shown);
  require(v.mg_format2 == start.mg_format2, "reading changed the entry mode", shown);
  require(v.mg_textcolor == start.mg_textcolor, "reading changed the second theme number", shown);
  if (text.find("btncolor_") == std::string_view::npos) {
    require(v.mg_bgcolor == start.mg_bgcolor, "a missing theme entry changed the theme", shown);
  }
  if (text.find("mg_language_") == std::string_view::npos) {
    require(v.mg_language == start.mg_language, "a missing language entry changed it", shown);
  }
  if (text.find("mg_format_") == std::string_view::npos) {
    require(v.mg_format == start.mg_format, "a missing form entry changed the form", shown);
  }
  settings_values again = v;
  read_settings_text(text, again);
  require(same(again, v), "reading the same file twice gave other values", shown);
}

void check_round_trip(const settings_values& written, std::string_view tail,
                      const settings_values& start) {
  const std::string text = settings_text(written);
  // The first occurrence of each key counts, so whatever follows a written file is ignored.
  for (const std::string& file : {text, text + std::string(tail)}) {
    settings_values v = start;
    read_settings_text(file, v);
    require(v.mg_bgcolor == written.mg_bgcolor && v.mg_language == written.mg_language &&
                v.mg_format == written.mg_format,
            "a written settings file did not read back", file.substr(0, 200));
    require(v.mg_textcolor == start.mg_textcolor && v.mg_format2 == start.mg_format2,
            "reading a written file changed what it does not read back", text);
  }
  require(settings_number(std::to_string(written.mg_format)) == written.mg_format,
          "a written number does not read back", std::to_string(written.mg_format));
  require(settings_number(std::to_string(written.mg_textcolor)) == written.mg_textcolor,
          "a written number does not read back", std::to_string(written.mg_textcolor));
}

}  // namespace

}  // namespace zetra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zetra;
  using namespace zetra::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const settings_values start;
  settings_values other;
  other.mg_bgcolor = theme_count - 1;
  other.mg_textcolor = -7;
  other.mg_language = mg_language_number - 1;
  other.mg_format = -2147483647 - 1;
  other.mg_format2 = 0;
  check_read(text, start);
  check_read(text, other);

  settings_values written;
  written.mg_bgcolor = byte_at(text, 0) % theme_count;
  written.mg_language = byte_at(text, 1) % mg_language_number;
  written.mg_format = int32_at(text, 2);
  written.mg_textcolor = int32_at(text, 6);
  written.mg_format2 = int32_at(text, 10);
  check_round_trip(written, text, start);
  check_round_trip(written, text, other);
  return 0;
}
