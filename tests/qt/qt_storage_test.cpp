// The Qt host's storage on a real file system: a full disk, links and special files in the
// settings file's place, and a file far longer than anything the application writes. No display
// is needed.
#include "host/qt/qt_storage.hpp"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "host/qt/qt_save_file.hpp"

namespace zetra {
namespace {

constexpr const char* old_text = "btncolor_3_1;mg_language_4;mg_format_2;mg_format2_1;";
constexpr const char* new_text = "btncolor_5_1;mg_language_9;mg_format_1;mg_format2_0;";

std::string path_in(const QString& folder, const char* name) {
  return QDir(folder).filePath(QString::fromUtf8(name)).toStdString();
}

void put(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::optional<std::string> contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool is_regular_file(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A temporary data folder that the storage is pointed at.
class storage_folder {
 public:
  storage_folder() { setenv("ZETRA_DATA_DIR", folder().toUtf8().constData(), 1); }
  ~storage_folder() { unsetenv("ZETRA_DATA_DIR"); }

  QString folder() const { return dir_.path(); }
  std::string path(const char* name) const { return path_in(folder(), name); }
  /// The names in the folder, hidden ones included.
  QStringList entries() const {
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
  }

 private:
  QTemporaryDir dir_;
};

TEST(QtStorage, AFullDiskKeepsTheOldFileAndTheWriteFails) {
  storage_folder data;
  // A 16 KB file system as the data folder, as a nearly full disk.
  if (mount("tmpfs", data.folder().toUtf8().constData(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                 << "): the full-disk write is not tried";
  }
  const std::string folder = data.folder().toStdString();
  struct unmounter {
    std::string folder;
    ~unmounter() { umount(folder.c_str()); }
  } const unmount_at_end{folder};

  qt_storage storage;
  ASSERT_TRUE(storage.write("zetra_dat.txt", old_text));
  // A page saved by the result view's menu goes the same way.
  const QString page = QString::fromStdString(data.path("page.html"));
  ASSERT_TRUE(save_whole_file(page, "<p>old</p>"));
  // Fill the rest of the disk.
  {
    std::ofstream filler(data.path("filler"), std::ios::binary);
    const std::string block(1024, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
  }
  EXPECT_FALSE(storage.write("zetra_dat.txt", new_text));
  EXPECT_EQ(contents(data.path("zetra_dat.txt")), old_text);  // not 0 bytes
  EXPECT_FALSE(save_whole_file(page, std::string(8192, 'x')));
  EXPECT_EQ(contents(data.path("page.html")), "<p>old</p>");
  EXPECT_EQ(data.entries(), (QStringList{QStringLiteral("filler"), QStringLiteral("page.html"),
                                         QStringLiteral("zetra_dat.txt")}))
      << "a temporary file stays behind";
  // Once there is room again, the write goes through.
  ASSERT_EQ(std::remove(data.path("filler").c_str()), 0);
  EXPECT_TRUE(storage.write("zetra_dat.txt", new_text));
  EXPECT_EQ(contents(data.path("zetra_dat.txt")), new_text);
}

TEST(QtStorage, ALinkOrASpecialFileIsReplacedNeverFollowed) {
  QTemporaryDir outside;
  const std::string target = path_in(outside.path(), "target.txt");
  const std::string fifo = path_in(outside.path(), "fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A private null device, so that a writer that follows links can never replace the system's
  // /dev/null. Making one needs root; elsewhere that row is skipped.
  const std::string device = path_in(outside.path(), "null");
  const bool have_device = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  struct row {
    const char* name;
    std::string link_to;  // the settings file is a link to this...
    bool fifo_in_place;   // ...or a FIFO
  };
  const row rows[] = {
      {"link to a file outside", target, false},
      {"dangling link", path_in(outside.path(), "missing.txt"), false},
      {"link to a FIFO", fifo, false},
      {"link to a device", device, false},
      {"FIFO", "", true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.link_to == device && !have_device) {
      std::fprintf(stderr, "skipped the link to a device: mknod needs root\n");
      continue;
    }
    put(target, old_text);
    storage_folder data;
    const std::string file = data.path("zetra_dat.txt");
    if (r.fifo_in_place) {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    } else {
      ASSERT_EQ(symlink(r.link_to.c_str(), file.c_str()), 0);
    }
    qt_storage storage;
    EXPECT_TRUE(storage.write("zetra_dat.txt", new_text));
    EXPECT_TRUE(is_regular_file(file));
    EXPECT_EQ(contents(file), new_text);
    EXPECT_EQ(contents(target), old_text);  // the link's target is left alone
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path_in(outside.path(), "missing.txt"))));
    struct stat info {};
    EXPECT_TRUE(stat(fifo.c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    EXPECT_TRUE(!have_device || (stat(device.c_str(), &info) == 0 && S_ISCHR(info.st_mode)));
    EXPECT_EQ(data.entries(), QStringList{QStringLiteral("zetra_dat.txt")});
  }
}

TEST(QtStorage, ADirectoryInTheFilesPlaceStaysAndTheWriteFails) {
  storage_folder data;
  ASSERT_TRUE(QDir(data.folder()).mkdir(QStringLiteral("zetra_dat.txt")));
  qt_storage storage;
  EXPECT_FALSE(storage.write("zetra_dat.txt", new_text));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(data.path("zetra_dat.txt"))).isDir());
}

TEST(QtStorage, ReadsAtMostOneBytePastTheBound) {
  storage_folder data;
  qt_storage storage;
  put(data.path("short.txt"), old_text);
  put(data.path("long.txt"), std::string(10 << 20, 'x'));
  EXPECT_EQ(storage.read("short.txt", 4096), old_text);
  EXPECT_EQ(storage.read("short.txt", std::string(old_text).size()), old_text);  // exactly full
  const std::optional<std::string> cut = storage.read("long.txt", 4096);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->size(), 4097u);
  EXPECT_EQ(storage.read("missing.txt", 4096), std::nullopt);
}

}  // namespace
}  // namespace zetra
