#include "host/qt/qt_save_file.hpp"

#include <unistd.h>

#include <QSaveFile>

namespace zetra {

bool save_whole_file(const QString& path, std::string_view bytes) {
  // QSaveFile's write only fills a buffer, and commit() renames even when writing that buffer
  // out fails (a full disk): the flush and the sync before it show the failure, and cancelling
  // keeps the old file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size || !file.flush() || ::fsync(file.handle()) != 0) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

}  // namespace zetra
