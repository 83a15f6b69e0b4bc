#include "vhdl/analyzer/context_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

const Row ROWS[] = {
    {"unknown library", "library nosuch; entity e is end;", {"unknown-library"}},
    {"missing package of the working library",
     "use work.nopkg.all; entity e is end;",
     {"design-unit-not-found"}},
    {"work in a context declaration",
     "context c is library work; end context;",
     {"work-in-context-declaration"}},
    {"uninstantiated generic package",
     "package g is generic (n : integer); constant k : integer := n; end; use work.g.all; entity e is end;",
     {"not-selectable"}},
    {"instance of a generic package",
     "package g is generic (n : integer); constant k : integer := n; end; "
     "package i is new work.g generic map (n => 1); use work.i.all; entity e is end;",
     {}},
    {"a package of the working library", "package p is end; use work.p.all; entity e is end;", {}},
};

class ContextClauseRows : public ::testing::TestWithParam<Row> {};

TEST_P(ContextClauseRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", GetParam().text), GetParam().expected);
}

std::string row_name(const ::testing::TestParamInfo<Row>& row) {
  std::string name = row.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ContextClauseRows, ::testing::ValuesIn(ROWS), row_name);

}  // namespace
}  // namespace vhdl_analyzer
