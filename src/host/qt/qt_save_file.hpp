// Writing a whole file so that a failure, a full disk included, leaves the old file whole.
#pragma once

#include <QString>
#include <string_view>

namespace zetra {

/// Replaces the file at `path` by `bytes` through a temporary file beside it (QSaveFile). True
/// only when the new bytes are on the disk and in place; otherwise the old file stays as it was.
bool save_whole_file(const QString& path, std::string_view bytes);

}  // namespace zetra
