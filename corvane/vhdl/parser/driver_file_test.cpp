// Whole files through the driver and the grammar's design-unit rule.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <string>
#include <vector>

#include "vhdl/ast/diagnostic_message.h"
#include "vhdl/parser/driver.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace vhdl_parser {
namespace {

using vhdl_diagnostic::Diagnostic;

std::vector<std::string> messages(std::span<const Diagnostic> diagnostics) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diagnostics) out.push_back(session::diagnostic_message(d));
  return out;
}

std::vector<std::string> all_messages(const ParsedFile& file) {
  std::vector<std::string> out = messages(file.diagnostics);
  for (const ParsedUnit& unit : file.units) {
    std::vector<std::string> more = messages(unit.unit.diagnostics());
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

TEST(DriverFile, UnitKindsAndIdentities) {
  ParsedFile file = parse_text(
      "library ieee; use ieee.std_logic_1164.all;\n"
      "entity e is port (a : in bit); end entity e;\n"
      "architecture rtl of e is begin end architecture rtl;\n"
      "package p is end package p;\n"
      "package body p is end package body p;\n"
      "configuration c of e is for rtl end for; end configuration c;\n"
      "context ctx is library ieee; end context ctx;\n",
      true);
  EXPECT_TRUE(all_messages(file).empty()) << all_messages(file)[0];
  std::vector<UnitKind> kinds;
  for (const ParsedUnit& unit : file.units) kinds.push_back(unit.kind);
  EXPECT_EQ(kinds,
            (std::vector<UnitKind>{UnitKind::Entity, UnitKind::Architecture, UnitKind::Package,
                                   UnitKind::PackageBody, UnitKind::Configuration, UnitKind::Context}));
  ASSERT_EQ(file.units.size(), 6u);
  EXPECT_EQ(file.units[1].identity, (std::vector<UnitName>{{"e", false}, {"rtl", false}}));
  EXPECT_EQ(file.units[3].identity, (std::vector<UnitName>{{"p", false}}));
  EXPECT_EQ(file.units[0].span.start, 0u);  // the context clause belongs to the entity
}

TEST(DriverFile, GarbageBeforeAUnitIsAFailedUnit) {
  ParsedFile file = parse_text("x y z;\nentity e is end;\n", true);
  ASSERT_EQ(file.units.size(), 2u);
  EXPECT_EQ(file.units[0].kind, UnitKind::None);
  EXPECT_EQ(file.units[0].span, (Span{0, 6}));
  EXPECT_EQ(file.units[1].kind, UnitKind::Entity);
  EXPECT_EQ(messages(file.units[1].unit.diagnostics()).size(), 0u);
}

TEST(DriverFile, StatementErrors) {
  ParsedFile file = parse_text(
      "architecture a of e is begin\n"
      "  p : process\n"
      "    variable v : integer;\n"
      "  begin\n"
      "    v := 1\n"
      "  end process q;\n"
      "  process begin wait; end process r;\n"
      "end;\n",
      true);
  EXPECT_EQ(
      all_messages(file),
      (std::vector<std::string>{"missing `;` after a variable assignment", "the name after `end` must be `p`",
                                "the statement has no label to repeat after `end`"}));
}

TEST(DriverFile, BalancedDeepNestingGivesOneDiagnostic) {
  std::string text = "architecture a of e is begin x <= " + std::string(100000, '(') + "1" +
                     std::string(100000, ')') + ";\nend;\nentity f is end;\n";
  ParsedFile file = parse_text(text, true);
  EXPECT_EQ(all_messages(file), std::vector<std::string>{"constructs nested too deeply"});
  ASSERT_EQ(file.units.size(), 2u);
  EXPECT_EQ(file.units[1].kind, UnitKind::Entity);
}

TEST(DriverFile, UnclosedBracketIsReportedOnce) {
  ParsedFile file = parse_text("entity e is\n  port (a : in bit;\nend entity;\n", true);
  EXPECT_EQ(all_messages(file), std::vector<std::string>{"unclosed `(`"});
}

TEST(DriverFile, MisspelledEndKeyword) {
  ParsedFile file = parse_text("entity e is\nend entitty;\n", true);
  EXPECT_EQ(all_messages(file),
            std::vector<std::string>{"unexpected `entitty` in an entity declaration, expected `entity`"});
}

std::uint8_t intrinsic_code(vhdl_tokenizer::Intrinsic intrinsic) {
  return static_cast<std::uint8_t>(intrinsic);
}

TEST(DriverFile, IntrinsicMarkersAttachToDeclarationsInStd) {
  std::string text =
      "package standard is\n"
      "  function now return integer; `corvane intrinsic now\n"
      "  constant c : integer := 1;\n"
      "`corvane intrinsic bit\n"
      "end package;\n";
  ParsedFile file = parse_text(text, false);
  ASSERT_EQ(file.units.size(), 1u);
  EXPECT_TRUE(all_messages(file).empty());
  const vhdl_ast::DesignUnit& unit = file.units[0].unit;
  std::vector<std::uint8_t> codes;
  for (const vhdl_ast::Node& node : unit.nodes())
    if (node.intrinsic() != vhdl_ast::NOT_AN_INTRINSIC_HOLDER &&
        node.intrinsic() != vhdl_ast::IntrinsicByte::NONE)
      codes.push_back(node.intrinsic());
  EXPECT_EQ(codes.size(), 2u);
  EXPECT_EQ(unit.node(unit.root()).intrinsic(), intrinsic_code(vhdl_tokenizer::Intrinsic::Bit));
  bool function_marked = false;
  for (const vhdl_ast::Node& node : unit.nodes())
    if (node.kind() == vhdl_ast::NodeKind::SubprogramDeclaration)
      function_marked = node.intrinsic() == intrinsic_code(vhdl_tokenizer::Intrinsic::Now);
  EXPECT_TRUE(function_marked);

  ParsedFile outside = parse_text(text, true);
  EXPECT_EQ(all_messages(outside),
            (std::vector<std::string>{"intrinsic marker outside of library STD ignored",
                                      "intrinsic marker outside of library STD ignored"}));
}

TEST(DriverFile, ReparseUnitAtOffset) {
  auto file = source::file::SourceFile::create(
      "two.vhd", std::span<const std::uint8_t>(
                     reinterpret_cast<const std::uint8_t*>("entity a is end;\nentity b is end;\n"), 34));
  ASSERT_TRUE(file.ok());
  ParsedUnit unit = reparse_unit_at(*file.value(), 17, true);
  EXPECT_EQ(unit.identity, (std::vector<UnitName>{{"b", false}}));
  EXPECT_EQ(unit.span, (Span{17, 33}));
  ParsedFile whole = parse_file(*file.value(), true);
  EXPECT_EQ(whole.units.size(), 2u);
}

// Reloading a restored file reads regular files only: a directory or a FIFO gives a file without text (no
// units), and nothing blocks.
TEST(DriverFile, RestoredFilesAreReadOnlyWhenRegular) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "corvane_driver_restored_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::path fifo = dir / "pipe.vhd";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {dir, fifo}) {
    auto file = source::file::SourceFile::restored(source::file::PathName{path},
                                                   source::file::SourceEncoding::Utf8, util::Sha256Digest{});
    EXPECT_TRUE(parse_file(*file, true).units.empty());
    EXPECT_EQ(reparse_unit_at(*file, 0, true).kind, UnitKind::None);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vhdl_parser
