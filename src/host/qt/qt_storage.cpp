#include "host/qt/qt_storage.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>

#include "host/qt/qt_convert.hpp"
#include "host/qt/qt_save_file.hpp"

namespace zetra {

qt_storage::qt_storage() {
  const QString overridden = qEnvironmentVariable("ZETRA_DATA_DIR");
  folder_ = overridden.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 : overridden;
  if (!folder_.isEmpty()) QDir().mkpath(folder_);
}

std::optional<QString> qt_storage::path_of(std::string_view name) const {
  const QString file = to_qstring(name);
  if (folder_.isEmpty() || file.isEmpty() || file == QLatin1String(".") ||
      file == QLatin1String("..") || file.contains(QLatin1Char('/')) ||
      file.contains(QLatin1Char('\\')) || file.contains(QChar(0))) {
    return std::nullopt;
  }
  return QDir(folder_).filePath(file);
}

bool qt_storage::exists(std::string_view name) const {
  const auto path = path_of(name);
  // Anything by that name exists, also a folder or a file that cannot be read: the settings
  // reader then fails on reading it instead of taking it for a first start.
  return path && QFileInfo::exists(*path);
}

std::optional<std::string> qt_storage::read(std::string_view name, std::size_t max_size) const {
  const auto path = path_of(name);
  if (!path) return std::nullopt;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // One byte past the bound shows the file is too long; the rest is never read.
  const auto bound = static_cast<qint64>(std::min<std::size_t>(max_size, INT32_MAX - 1) + 1);
  const QByteArray bytes = file.read(bound);
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool qt_storage::write(std::string_view name, std::string_view text) {
  const auto path = path_of(name);
  if (!path || !QDir().mkpath(folder_)) return false;
  // QSaveFile writes through a link to its target, wherever that is, and a dangling link would
  // create a file outside the folder: a link, a FIFO or a device in the file's place goes, and
  // the new regular file is written in the folder. A directory stays, and the write fails.
  const QFileInfo existing(*path);
  if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
    if (!existing.isSymLink() && existing.isDir()) return false;
    if (!QFile::remove(*path)) return false;
  }
  return save_whole_file(*path, text);
}

}  // namespace zetra
