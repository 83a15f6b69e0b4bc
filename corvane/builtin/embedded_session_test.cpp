#include "builtin/embedded_session.h"

#include <gtest/gtest.h>

namespace {

using session::LibrarySession;

TEST(StdSources, FilesOfStdInTableOrderNotAnalysed) {
  std::unique_ptr<LibrarySession> session = builtin::std_sources();
  session::LibraryKey std_key = session->find_library(names::Identifier::basic("std"));
  ASSERT_TRUE(std_key.is_some());
  EXPECT_TRUE(session->library(std_key).predefined);
  ASSERT_EQ(session->file_count(), 5u);
  const char* names[] = {"<builtin:standard.vhdl>", "<builtin:textio.vhdl>", "<builtin:textio-body.vhdl>",
                         "<builtin:env.vhdl>", "<builtin:std.sv>"};
  for (std::size_t i = 0; i < 5; ++i) {
    const session::SourceFileRecord& file = session->file(session::FileKey::from_index(i));
    ASSERT_TRUE(file.text);
    EXPECT_EQ(file.text->fmt_name(), names[i]);
    EXPECT_EQ(file.library, std_key);
    EXPECT_FALSE(file.path.has_value());
    EXPECT_EQ(file.language, i == 4 ? session::LANGUAGE_SV_ANY_VERSION : session::LANGUAGE_VHDL);
  }
  // STANDARD, TEXTIO, the TEXTIO body and ENV wait for analysis.
  EXPECT_EQ(session->pending().size(), 4u);
  for (std::size_t i = 0; i < session->unit_count(); ++i)
    EXPECT_EQ(session->unit(session::UnitKey::from_index(i)).state, session::UnitState::Pending);
}

TEST(AnalyseInMemory, IeeeBringsStdAlongAndAnalysesBoth) {
  LibrarySession session;
  std::size_t calls = 0;
  session.set_vhdl_analyzer([&](vhdl_ast::DesignUnit&, vhdl_analyzer::VhdlUnitLoader&) { ++calls; });
  session::LibraryKey ieee = builtin::analyse_in_memory(session, builtin::ieee_library());
  session::LibraryKey std_key = session.find_library(names::Identifier::basic("STD"));
  ASSERT_TRUE(std_key.is_some());
  EXPECT_TRUE(session.library(std_key).predefined);
  EXPECT_FALSE(session.library(ieee).predefined);
  EXPECT_EQ(session.file_count(),
            builtin::std_library().sources.size() + builtin::ieee_library().sources.size());
  EXPECT_TRUE(session.pending().empty());
  std::size_t analysed = 0;
  for (std::size_t i = 0; i < session.unit_count(); ++i)
    if (session.unit(session::UnitKey::from_index(i)).state == session::UnitState::Analysed) ++analysed;
  EXPECT_EQ(analysed, session.unit_count());
  EXPECT_EQ(calls, analysed);
  EXPECT_GT(analysed, 30u);
}

TEST(AnalyseInMemory, WarningNamesTheLibraryAndTheReason) {
  EXPECT_EQ(
      builtin::in_memory_warning(builtin::ieee_library(), "cannot access /c/ieee: Read-only file system"),
      "cannot use the cache of the built-in library IEEE (cannot access /c/ieee: Read-only file system); its "
      "sources are analysed in memory");
}

}  // namespace
