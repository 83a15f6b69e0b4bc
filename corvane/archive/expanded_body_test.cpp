#include "archive/expanded_body.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "archive/archive_file.h"

namespace archive {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() / ("expanded_body_test." + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

void write_library(const std::filesystem::path& path, std::string_view name, KeptBody kept = KeptBody::No) {
  ArchivedLibrary library;
  library.name = names::OwnedIdentifier(names::Identifier::basic(name));
  library.libraries.push_back({library.name, false});
  ASSERT_TRUE(write_archive_file(path, library, {}, kept));
}

std::string library_of(const std::filesystem::path& path) {
  auto read = read_archive_file_now(path, std::nullopt);
  return read ? read->library.name.view().display() : read.error().display();
}

Bytes file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void overwrite(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ExpandedBody, KeptBodyIsTheArchivesBody) {
  TempFolder folder;
  const std::filesystem::path path = folder.path / "lib.clib";
  write_library(path, "lib", KeptBody::Yes);
  ASSERT_TRUE(map_expanded_body(path));
  EXPECT_EQ(expanded_body_path(path), folder.path / "lib.clib.expanded");
  auto expanded = expand_archive_file(path);
  ASSERT_TRUE(expanded) << expanded.error().display();
  std::shared_ptr<const MappedBody> kept = map_expanded_body(path);
  ASSERT_TRUE(kept);
  EXPECT_EQ(Bytes(kept->bytes().begin(), kept->bytes().end()), Bytes(expanded->begin(), expanded->end()));
  auto image = read_archive_file_now(path, std::nullopt);
  ASSERT_TRUE(image) << image.error().display();
  EXPECT_TRUE(image->mapped);
  EXPECT_EQ(library_of(path), "lib");
}

TEST(ExpandedBody, KeptBodyOfAnotherFileIsPassedOver) {
  TempFolder folder;
  const std::filesystem::path path = folder.path / "lib.clib";
  write_library(path, "first", KeptBody::Yes);
  ASSERT_TRUE(map_expanded_body(path));
  // Replaced by rename, then rewritten in place with the same bytes and an earlier modification time: neither
  // is the file that was expanded.
  write_library(path, "second");
  EXPECT_FALSE(map_expanded_body(path));
  EXPECT_EQ(library_of(path), "second");
  write_library(path, "second", KeptBody::Yes);
  ASSERT_TRUE(map_expanded_body(path));
  const auto modified = std::filesystem::last_write_time(path);
  overwrite(path, file_bytes(path));
  std::filesystem::last_write_time(path, modified - std::chrono::seconds(1));
  EXPECT_FALSE(map_expanded_body(path));
  EXPECT_EQ(library_of(path), "second");
  // A damaged archive is reported as such, whatever was kept beside it.
  Bytes damaged = file_bytes(path);
  damaged.resize(damaged.size() - 3);
  overwrite(path, damaged);
  EXPECT_EQ(read_archive_file_now(path, std::nullopt).error().kind, ArchiveErrorKind::Corrupt);
  std::filesystem::remove(path);
  EXPECT_FALSE(map_expanded_body(path));
  EXPECT_EQ(read_archive_file_now(path, std::nullopt).error().kind, ArchiveErrorKind::Io);
}

TEST(ExpandedBody, DamagedKeptBodyIsPassedOver) {
  TempFolder folder;
  const std::filesystem::path path = folder.path / "lib.clib";
  write_library(path, "lib", KeptBody::Yes);
  ASSERT_TRUE(map_expanded_body(path));
  const Bytes kept = file_bytes(expanded_body_path(path));
  Bytes wrong_magic = kept;
  wrong_magic[0] ^= 1;
  Bytes longer = kept;
  longer.push_back(0);
  for (const Bytes& damaged : {Bytes(kept.begin(), kept.end() - 1), Bytes(kept.begin(), kept.begin() + 20),
                               Bytes{}, wrong_magic, longer}) {
    overwrite(expanded_body_path(path), damaged);
    EXPECT_FALSE(map_expanded_body(path)) << damaged.size();
    EXPECT_EQ(library_of(path), "lib");
  }
  // Nothing is kept for a file that another writer replaced, or that is missing.
  overwrite(path, Bytes{1, 2, 3});
  const auto keep = [](const std::filesystem::path& archive, std::size_t file_size,
                       std::span<const std::uint8_t> body) {
    std::optional<TemporaryFile> draft = draft_kept_body(archive, body);
    return draft && finish_kept_body(archive, file_size, body.size(), std::move(*draft));
  };
  EXPECT_FALSE(keep(path, kept.size(), kept));
  EXPECT_FALSE(keep(folder.path / "missing.clib", 0, {}));
  // Neither leaves its draft behind.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
}  // namespace archive
