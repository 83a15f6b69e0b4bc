// Test fixtures of the statement analysis: an architecture with a few objects of each class, a process in
// it, and the table row that analyses a text and compares its diagnostic codes.
#pragma once

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::statements::fixtures {

using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  std::string text;
  Codes codes;
};

// An entity with an in, an out and a linkage port, and its architecture with signals s and t (BIT),
// i (INTEGER), b (BOOLEAN) and the constant c (BIT).
inline std::string architecture(const std::string& declarations, const std::string& statements) {
  return "entity e is port (p : in bit; q : out bit; l : linkage bit); end;\n"
         "architecture a of e is\n"
         "  signal s, t : bit; signal i : integer; signal b : boolean; constant c : bit := '0';\n" +
         declarations + "\nbegin\n" + statements + "\nend;";
}

// The statements in a process of that architecture with an INTEGER variable v; the process ends waiting.
inline std::string in_process(const std::string& statements) {
  return architecture("", "process variable v : integer; begin\n" + statements + "\nwait; end process;");
}

inline Codes codes_of(const Row& row) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  return libraries.analyse_codes("lib", row.text);
}

inline std::string row_name(const ::testing::TestParamInfo<Row>& row) { return row.param.name; }

}  // namespace vhdl_analyzer::statements::fixtures
