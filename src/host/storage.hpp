// The application's private storage folder and the system browser.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zetra {

/// Whole files by name in the application's private folder, as UTF-8 text.
class private_storage {
 public:
  virtual ~private_storage() = default;
  virtual bool file_exists(std::string_view name) const = 0;
  /// The whole file when it holds at most `max_size` bytes; of a longer file only its first
  /// `max_size` + 1 bytes, so the caller sees it is too long without the rest being read.
  /// Nullopt when the file is missing or cannot be read.
  virtual std::optional<std::string> read_file(std::string_view name,
                                               std::size_t max_size) const = 0;
  /// Creates or replaces the file atomically, as a regular file in the folder (a link or any
  /// other kind of file of that name is replaced, never followed): a failed write, a full disk
  /// included, leaves the old file whole. True when the new text is in place.
  virtual bool write_file(std::string_view name, std::string_view text) = 0;
};

class system_browser {
 public:
  virtual ~system_browser() = default;
  /// Asks the system browser to open the address; nothing comes back.
  virtual void open_address(std::string_view address) = 0;
};

}  // namespace zetra
