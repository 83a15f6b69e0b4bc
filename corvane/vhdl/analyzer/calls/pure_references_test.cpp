#include "vhdl/analyzer/calls/pure_references.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::calls {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct FileCase {
  const char* name;
  const char* text;
  Codes codes;
};

class FilesInFunctions : public ::testing::TestWithParam<FileCase> {};

TEST_P(FilesInFunctions, OnlyExplicitFilesMakeAFunctionImpure) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("lib", GetParam().text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    PureReferences, FilesInFunctions,
    ::testing::Values(
        FileCase{
            "FileDeclaredInAPureFunction",
            "package p is type tf is file of integer; function f return boolean; end; package body p is "
            "function f return boolean is file t : tf open read_mode is \"a\"; begin return endfile(t); end; "
            "end;",
            {"side-effect"}},
        FileCase{"FileDeclaredInAnImpureFunction",
                 "package p is type tf is file of integer; impure function f return boolean; end; "
                 "package body p is impure function f return boolean is file t : tf open read_mode is \"a\"; "
                 "begin return endfile(t); end; end;",
                 {}},
        FileCase{"PackageFileReadFromAPureFunction",
                 "package p is type tf is file of integer; file t : tf open read_mode is \"a\"; end; "
                 "package q is function f return boolean; end; use work.p.all; package body q is "
                 "function f return boolean is begin return endfile(t); end; end;",
                 {"side-effect"}},
        FileCase{"PackageFileReadFromAnImpureFunction",
                 "package p is type tf is file of integer; file t : tf open read_mode is \"a\"; end; "
                 "package q is impure function f return boolean; end; use work.p.all; package body q is "
                 "impure function f return boolean is begin return endfile(t); end; end;",
                 {}},
        FileCase{
            "FileParameterOfAPureFunction",
            "package p is type tf is file of integer; function f (file t : tf) return boolean; end; "
            "package body p is function f (file t : tf) return boolean is begin return endfile(t); end; end;",
            {}},
        FileCase{
            "FileParameterOfAnImpureFunction",
            "package p is type tf is file of integer; impure function f (file t : tf) return boolean; end; "
            "package body p is impure function f (file t : tf) return boolean is "
            "begin return endfile(t); end; end;",
            {}}),
    [](const ::testing::TestParamInfo<FileCase>& row) { return std::string(row.param.name); });

std::string text_at(std::string_view text, source::file::Span span) {
  return std::string(text.substr(span.start, span.end - span.start));
}

TEST(PureReferences, AFileReferenceNotesTheFileDeclaration) {
  constexpr std::string_view TEXT =
      "package p is type tf is file of integer; function f return boolean; end; package body p is "
      "function f return boolean is file t : tf open read_mode is \"a\"; begin return endfile(t); end; end;";
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", TEXT);
  ASSERT_EQ(units.size(), 2u);
  const auto& diagnostics = units[1]->diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(text_at(TEXT, diagnostics[0].span), "t");
  ASSERT_EQ(diagnostics[0].related.size(), 1u);
  EXPECT_EQ(diagnostics[0].related[0].label, vhdl_diagnostic::NoteLabel::BecauseOfThis);
  EXPECT_EQ(text_at(TEXT, units[1]->span(diagnostics[0].related[0].declaration.node)),
            "file t : tf open read_mode is \"a\";");
}

TEST(PureReferences, AnOutsideSignalCarriesNoNote) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib",
                             "entity e is end; architecture a of e is signal s : integer; "
                             "function f return integer is begin return s; end; begin end;");
  ASSERT_EQ(units.size(), 2u);
  const auto& diagnostics = units[1]->diagnostics();
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(vhdl_diagnostic::code(diagnostics[0].kind), std::string("side-effect"));
  EXPECT_TRUE(diagnostics[0].related.empty());
}

}  // namespace
}  // namespace vhdl_analyzer::calls
