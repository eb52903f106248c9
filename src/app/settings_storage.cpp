// The settings file in the host's private storage: written whole by the settings screen, read
// once at the end of construction.
#include <cstddef>
#include <optional>
#include <string>

#include "app/document_class.hpp"

namespace zetra {

namespace {

// The file is one line of a few dozen bytes: a longer one is not the application's, and reading
// it whole would let any file decide how much memory the start-up takes.
constexpr std::size_t settings_file_max_bytes = 4096;

}  // namespace

bool document_class::write_settings() {
  // The host replaces the file atomically, so a failed write leaves the old settings whole;
  // the new values stay in force for this run either way.
  return host_.write_file(settings_file_name, settings_text(settings));
}

void document_class::read_settings() {
  if (!host_.file_exists(settings_file_name)) return;
  const std::optional<std::string> text =
      host_.read_file(settings_file_name, settings_file_max_bytes);
  if (!text) {
    settings_read_failed(settings);
    return;
  }
  // Too long: garbage, which changes nothing.
  if (text->size() > settings_file_max_bytes) return;
  // Out-of-range themes and languages are dropped here, before any screen indexes by them.
  read_settings_text(*text, settings);
}

}  // namespace zetra
