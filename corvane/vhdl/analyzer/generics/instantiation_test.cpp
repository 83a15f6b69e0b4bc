#include "vhdl/analyzer/generics/instantiated_unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

TEST(InstantiatedUnit, ErrorsOfTheGenericPackageAreSummarisedOnce) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes(
                "work", "package g is generic (n : integer); constant k : integer := nosuch; end;"),
            Codes{"undefined-name"});
  auto units = libraries.add("work", "package i is new work.g generic map (n => 1);");
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(TestLibraries::codes(*units[0]), Codes{"instantiated-unit-has-errors"});
  const vhdl_diagnostic::Diagnostic& diagnostic = units[0]->diagnostics()[0];
  ASSERT_EQ(diagnostic.related.size(), 1u);
  EXPECT_EQ(diagnostic.related[0].label, vhdl_diagnostic::NoteLabel::UninstantiatedError);
}

TEST(InstantiatedUnit, CleanGenericPackagesGiveNothing) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work",
                                    "package g is generic (n : integer); constant k : integer := n; end; "
                                    "package i is new work.g generic map (n => 1); "
                                    "package p is package j is new work.g generic map (n => 2); end;"),
            Codes{});
}

TEST(InstantiatedUnit, NestedInstanceOfAGenericPackageWithAnError) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(
      libraries.analyse_codes("work",
                              "package g is generic (n : integer); constant k : integer := nosuch; end; "
                              "package p is package j is new work.g generic map (n => 2); end;"),
      (Codes{"undefined-name", "instantiated-unit-has-errors"}));
}

}  // namespace
}  // namespace vhdl_analyzer
