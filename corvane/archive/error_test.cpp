#include "archive/error.h"

#include <gtest/gtest.h>

namespace archive {
namespace {

TEST(ArchiveErrorTest, MessagesAndCodes) {
  using names::Identifier;
  struct Case {
    ArchiveError error;
    std::string_view code;
    std::string message;
  };
  const Case cases[] = {
      {ArchiveError::io_text("/x/a.clib", "no such file"), "io", "cannot access /x/a.clib: no such file"},
      {ArchiveError::not_an_archive("a.clib"), "not-an-archive", "a.clib is not a library archive"},
      {ArchiveError::format_mismatch("a.clib", 120), "format-mismatch",
       "library archive a.clib has format version 120, expected 124"},
      {ArchiveError::corrupt("a.clib", "2 trailing bytes"), "corrupt",
       "library archive a.clib is corrupt: 2 trailing bytes"},
      {ArchiveError::library_cycle({}), "library-cycle", "libraries depend on each other in a cycle: "},
      {ArchiveError::library_cycle({"a"}), "library-cycle", "libraries depend on each other in a cycle: a"},
      {ArchiveError::library_cycle({"A", "\\b c\\", "A"}), "library-cycle",
       "libraries depend on each other in a cycle: A -> \\b c\\ -> A"},
      {ArchiveError::unsupported_source("<memory:t.vhd>"), "unsupported-source",
       "source file <memory:t.vhd> cannot be recorded in an archive"},
      {ArchiveError::encode("Formatting failed"), "encode",
       "cannot encode library archive: Formatting failed"},
      {ArchiveError::read_only_library(Identifier::extended("a\\b")), "read-only-library",
       "library \\a\\\\b\\ is read-only and cannot be saved"},
      {ArchiveError::library_mismatch("l.clib", Identifier::basic("Found"), Identifier::basic("want")),
       "library-mismatch", "library archive l.clib contains library Found, expected want"},
      {ArchiveError::builtin(Identifier::basic("ieee"), ArchiveError::corrupt("c.clib", "bad").display()),
       "builtin", "cannot prepare builtin library ieee: library archive c.clib is corrupt: bad"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code(c.error.kind), c.code);
    EXPECT_EQ(c.error.display(), c.message);
  }
  EXPECT_EQ(ArchiveError::library_cycle({}).display().size(), 43u);
}

TEST(ArchiveErrorTest, PathsThatAreNotUtf8ShowReplacementCharacters) {
  EXPECT_EQ(display_path(std::filesystem::path("a\xFF"
                                               "b.clib")),
            "a\xEF\xBF\xBD"
            "b.clib");
  EXPECT_EQ(display_path(std::filesystem::path("caf\xC3\xA9")), "caf\xC3\xA9");
}

}  // namespace
}  // namespace archive
