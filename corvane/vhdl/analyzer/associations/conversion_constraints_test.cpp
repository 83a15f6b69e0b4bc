#include "vhdl/analyzer/associations/conversion_constraints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::associations {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* statement;  // a concurrent statement of the architecture, or a call of its process
  Codes expected;
  const char* place = "";  // the text under the first report, when given
  bool call = false;
};

constexpr const char* UNCONSTRAINED =
    "entity cu is port (d : in bit_vector; o : out bit_vector; io : inout bit_vector); end;\n"
    "architecture x of cu is begin end;\n";

const Row ROWS[] = {
    {"type conversion of the actual to a constrained subtype",
     "u : entity work.cu port map (b4(bv), w, s);",
     {}},
    {"type conversion of the actual to an unconstrained type",
     "u : entity work.cu port map (d => bit_vector(bv), o => w, io => s);",
     {"invalid-conversion"},
     "bit_vector(bv)"},
    {"conversion function of the actual with an unconstrained result",
     "u : entity work.cu port map (d => to_bv(bv), o => w, io => s);",
     {"invalid-conversion"},
     "to_bv(bv)"},
    {"conversion function of the actual with a constrained result",
     "u : entity work.cu port map (d => to_b4(bv), o => w, io => s);",
     {}},
    {"function of the actual's own type with an unconstrained result",
     "u : entity work.cu port map (d => inv(s), o => w, io => s);",
     {"invalid-conversion"},
     "inv(s)"},
    {"type conversion of an implicit signal to an unconstrained type",
     "u : entity work.cu port map (d => bit_vector(bv'delayed(1 ns)), o => w, io => s);",
     {"invalid-conversion"},
     "bit_vector(bv'delayed(1 ns))"},
    {"type conversion of an implicit signal to a constrained subtype",
     "u : entity work.cu port map (d => b4(bv'delayed(1 ns)), o => w, io => s);",
     {}},
    {"type conversion of a constant is an expression",
     "u : entity work.cu port map (d => bit_vector(c), o => w, io => s);",
     {}},
    {"type conversion of an out formal to an unconstrained type",
     "u : entity work.cu port map (d => s, bits(o) => bv, io => s);",
     {"invalid-conversion"},
     "bits(o)"},
    {"type conversion of an out formal to a constrained subtype",
     "u : entity work.cu port map (d => s, bits4(o) => bv, io => s);",
     {}},
    {"conversion function of an out formal with an unconstrained parameter",
     "u : entity work.cu port map (d => s, to_bits(o) => bv, io => s);",
     {"invalid-conversion"},
     "to_bits(o)"},
    {"conversion function of an out formal with a constrained parameter",
     "u : entity work.cu port map (d => s, to_bits4(o) => bv, io => s);",
     {}},
    {"unconstrained conversion of an inout actual",
     "u : entity work.cu port map (d => s, o => w, io => bit_vector(s));",
     {"invalid-conversion"},
     "bit_vector(s)"},
    // The formal's value goes back to the converted signal as it is: its type comes before the ranges.
    {"unconstrained conversion of an inout actual of another type",
     "u : entity work.cu port map (d => s, o => w, io => bit_vector(bv));",
     {"type-mismatch"},
     "bv"},
    {"constrained conversions around an inout formal and its actual",
     "u : entity work.cu port map (d => s, o => w, bits4(io) => b4(bv));",
     {}},
    {"plain variable of an inout parameter", "show(vs);", {}, "", true},
    {"type conversion of an inout parameter's actual to an unconstrained type",
     "show(bit_vector(vb));",
     {"invalid-conversion"},
     "bit_vector(vb)",
     true},
    {"type conversion of an inout parameter's actual to a constrained subtype",
     "show(b4(vs));",
     {},
     "",
     true},
    {"type conversion as the actual of a constant parameter", "take(bit_vector(vb));", {}, "", true},
    {"conversion function of an inout parameter's actual",
     "show(x => inv(vs));",
     {"invalid-conversion"},
     "inv(vs)",
     true},
    {"conversion of an out parameter with an unconstrained parameter",
     "get(to_bits(x) => vb);",
     {"invalid-conversion"},
     "to_bits(x)",
     true},
    {"conversion of an out parameter with a constrained parameter", "get(to_bits4(x) => vb);", {}, "", true},
};

class ConversionConstraintRows : public ::testing::TestWithParam<Row> {};

TEST_P(ConversionConstraintRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  libraries.add("work", UNCONSTRAINED);
  std::string text =
      std::string(
          "entity e is end; architecture a of e is\n"
          "type bits is array (natural range <>) of bit;\n"
          "subtype b4 is bit_vector(3 downto 0); subtype bits4 is bits(3 downto 0);\n"
          "function to_bv (v : bits) return bit_vector is begin return bit_vector(v); end;\n"
          "function to_b4 (v : bits) return b4 is begin return bit_vector(v); end;\n"
          "function to_bits (v : bit_vector) return bits is begin return bits(v); end;\n"
          "function to_bits4 (v : b4) return bits4 is begin return bits(v); end;\n"
          "function inv (v : bit_vector) return bit_vector is begin return not v; end;\n"
          "constant c : bits(3 downto 0) := \"0011\";\n"
          "signal s, w : bit_vector(3 downto 0); signal bv : bits(3 downto 0);\n"
          "procedure show (x : inout bit_vector) is begin end;\n"
          "procedure take (x : bit_vector) is begin end;\n"
          "procedure get (x : out bit_vector) is begin x := (x'range => '1'); end;\n"
          "begin\n") +
      (GetParam().call
           ? std::string("process variable vs : bit_vector(3 downto 0); variable vb : bits(3 downto 0);\n"
                         "begin ") +
                 GetParam().statement + " wait; end process;"
           : std::string(GetParam().statement)) +
      "\nend;";
  auto [codes, spans] = libraries.analyse_reported("work", text);
  EXPECT_EQ(codes, GetParam().expected);
  testing::expect_first_report_at(text, spans, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConversionConstraintRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer::associations
