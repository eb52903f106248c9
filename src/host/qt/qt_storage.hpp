// The application's private storage: whole files in the application's data folder, written
// atomically and only as regular files. The folder is $ZETRA_DATA_DIR when that is set and not
// empty (tests point it at a temporary folder), else Qt's AppDataLocation; it is created when
// missing.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zetra {

class qt_storage final {
 public:
  qt_storage();

  bool exists(std::string_view name) const;
  /// At most `max_size` + 1 bytes of the file (see private_storage::read_file).
  std::optional<std::string> read(std::string_view name, std::size_t max_size) const;
  /// Replaces the file through a temporary file in the folder. A link or any other kind of file
  /// that is not a directory in the file's place is removed, never followed, and a regular file
  /// takes its place; a directory there makes the write fail.
  bool write(std::string_view name, std::string_view text);
  const QString& folder() const { return folder_; }

 private:
  /// The file's path; nullopt for a name that is not a plain file name ("", "..", "a/b").
  std::optional<QString> path_of(std::string_view name) const;

  QString folder_;
};

}  // namespace zetra
