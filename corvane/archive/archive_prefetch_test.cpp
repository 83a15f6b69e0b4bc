#include "archive/archive_prefetch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace archive {
namespace {

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() / ("archive_prefetch_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

// An archive of an empty library of the name that refers to the other libraries.
void write_library(const std::filesystem::path& path, std::string_view name,
                   std::initializer_list<std::string_view> dependencies) {
  ArchivedLibrary library;
  library.name = names::OwnedIdentifier(names::Identifier::basic(name));
  library.libraries.push_back({library.name, false});
  for (std::string_view dependency : dependencies)
    library.libraries.push_back({names::OwnedIdentifier(names::Identifier::basic(dependency)), true});
  ASSERT_TRUE(write_archive_file(path, library, {}));
}

std::string library_of(const util::Result<ArchiveImage, ArchiveError>& read) {
  return read ? read->library.name.view().display() : read.error().display();
}

TEST(ArchivePrefetch, ReadingsFollowUpAndAreTakenOnce) {
  TempFolder folder;
  const std::filesystem::path work = folder.path / "work.clib";
  const std::filesystem::path lib = folder.path / "lib.clib";
  write_library(work, "work", {"lib"});
  write_library(lib, "lib", {});
  prefetch_archive_files({work}, [&](const ArchiveImage& image) {
    std::vector<std::filesystem::path> next;
    for (const LibraryEntry& entry : image.library.libraries)
      if (entry.dependency) next.push_back(folder.path / (entry.name.view().display() + ".clib"));
    return next;
  });
  EXPECT_EQ(library_of(read_archive_file(work, std::nullopt)), "work");
  // The expected name is checked on a prefetched reading too.
  auto mismatch = read_archive_file(lib, names::Identifier::basic("other"));
  ASSERT_FALSE(mismatch);
  EXPECT_EQ(mismatch.error().kind, ArchiveErrorKind::LibraryMismatch);
  EXPECT_FALSE(take_prefetched_archive(lib));
  EXPECT_FALSE(take_prefetched_archive(work));
}

TEST(ArchivePrefetch, AFileReplacedSinceItWasReadIsReadAgain) {
  TempFolder folder;
  const std::filesystem::path path = folder.path / "a.clib";
  write_library(path, "first", {});
  prefetch_archive_files({path}, nullptr);
  write_library(path, "second", {});
  EXPECT_EQ(library_of(read_archive_file(path, std::nullopt)), "second");
  // A path that was never read ahead, and one that no longer exists.
  EXPECT_FALSE(take_prefetched_archive(folder.path / "b.clib"));
  prefetch_archive_files({folder.path / "missing.clib"}, nullptr);
  EXPECT_EQ(read_archive_file(folder.path / "missing.clib", std::nullopt).error().kind, ArchiveErrorKind::Io);
}

}  // namespace
}  // namespace archive
