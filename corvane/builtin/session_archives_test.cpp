#include "builtin/session_archives.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "builtin/embedded_session.h"

namespace builtin {
namespace {

TEST(EmbeddedStdSource, KnowsTheStdFilesOnly) {
  for (const builtin::BuiltinSource& source : builtin::std_library().sources) {
    auto found = embedded_std_source(source.name);
    ASSERT_TRUE(found) << source.name;
    EXPECT_EQ(found->name, source.name);
    EXPECT_EQ(found->text.data(), source.text.data());
  }
  EXPECT_FALSE(embedded_std_source("std_logic_1164.vhdl"));
  EXPECT_FALSE(embedded_std_source(""));
}

TEST(EmbeddedText, FindsStdAndIeeeTextsByDigest) {
  for (const BuiltinLibrary* library : {&std_library(), &ieee_library()})
    for (const builtin::BuiltinSource& source : library->sources) {
      auto found = embedded_text(source.digest);
      ASSERT_TRUE(found) << source.name;
      EXPECT_EQ(util::sha256({reinterpret_cast<const std::uint8_t*>(found->data()), found->size()}),
                source.digest);
    }
  EXPECT_FALSE(embedded_text(util::sha256({})));
}

// STD analysed from its embedded texts is archived by built-in file name, and reads back.
TEST(SessionArchives, ReadsAnArchiveOfBuiltinFiles) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("session_builtin_archives_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path path = dir / "std.clib";
  std::unique_ptr<session::LibrarySession> writer = builtin::std_sources();
  session::LibraryKey std_library = writer->find_library(names::Identifier::basic("STD"));
  SessionArchives archives;
  auto written = archives.write(*writer, std_library, path);
  ASSERT_TRUE(written.ok()) << written.error().display();
  EXPECT_FALSE(written.value());

  session::LibrarySession reader;
  auto read = archives.read(reader, path, names::Identifier::basic("STD"));
  ASSERT_TRUE(read.ok()) << read.error().display();
  EXPECT_TRUE(read.value().stale.empty());
  EXPECT_TRUE(reader.find_unit(archives.library(read.value()),
                               vhdl_ast::UnitName::primary(names::Identifier::basic("STANDARD"))));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace builtin
