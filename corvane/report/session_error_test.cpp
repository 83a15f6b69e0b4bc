// The one-line messages of session errors, as the reports quote them.
#include <gtest/gtest.h>

#include <string>

#include "session/source_error.h"

namespace session {
namespace {

TEST(SessionErrorMessages, EveryVariantReadsAsOneLine) {
  OwnedIdentifier ieee = OwnedIdentifier::basic("IEEE");
  OwnedIdentifier spaced{"my lib", true};
  std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  struct Case {
    SourceError error;
    std::string message;
  };
  const Case cases[] = {
      {{SourceError::CannotRead{"src/a.vhd", missing}}, "cannot read src/a.vhd: " + missing.message()},
      {{SourceError::CannotLoad{"<builtin:std/standard.vhd>", source::file::SourceError::InvalidUtf8}},
       "cannot load <builtin:std/standard.vhd>: source file is not valid UTF-8"},
      {{SourceError::CannotLoad{"big.vhd", source::file::SourceError::TooLarge}},
       "cannot load big.vhd: source file is larger than 4 GiB"},
      {{SourceError::InvalidLibraryConfiguration{"libs.toml", "no files"}},
       "invalid library configuration libs.toml: no files"},
      {{SourceError::UnknownLibrary{"libs.toml", spaced}},
       "library configuration libs.toml depends on the unknown library \\my lib\\"},
      {{SourceError::NotFromDisk{"t.vhd"}}, "source file t.vhd does not come from disk"},
      {{SourceError::ReadOnlyLibrary{spaced}}, "library \\my lib\\ is read-only"},
      {{SourceError::PredefinedFiles{ieee}}, "the predefined files of library IEEE cannot be changed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.fmt(), c.message);
    EXPECT_EQ(c.error.fmt().find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace session
