#include "elaboration/port_leaves.h"

#include <gtest/gtest.h>

#include "elaboration/run_design_test_support.h"

namespace elaboration {
namespace {

using testing::run_design;

// A grid of byte registers whose ports take elements of rows, and slices of them, by generate parameters.
std::string grid_bench(const std::string& d, const std::string& q) {
  return "entity cell is\n"
         "  port (d : in bit_vector(3 downto 0); q : out bit_vector(3 downto 0));\n"
         "end entity;\n"
         "architecture a of cell is begin q <= d; end architecture;\n"
         "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  type row_t is array (0 to 3) of bit_vector(7 downto 0);\n"
         "  type grid_t is array (2 downto 1) of row_t;\n"
         "  signal grid : grid_t := (others => (others => x\"00\"));\n"
         "begin\n"
         "  grid(2)(0) <= x\"A5\" after 1 ns;\n"
         "  grid(1)(0) <= x\"3C\" after 1 ns;\n"
         "  rows : for r in 2 downto 1 generate\n"
         "    cols : for c in 0 to 2 generate\n"
         "      u : entity work.cell port map (d => " +
         d + ", q => " + q +
         ");\n"
         "    end generate;\n"
         "  end generate;\n"
         "  process begin\n"
         "    wait for 2 ns;\n"
         "    report to_string(grid(2)(3)) & \" \" & to_string(grid(1)(3));\n"
         "    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

std::uint32_t evaluations(const std::string& text) {
  static int count = 0;
  session::LibrarySession& session = environment::testing::builtin_session();
  std::string name = "leaves_" + std::to_string(++count);
  session::LibraryKey library = session.add_library(names::Identifier::basic(name));
  EXPECT_TRUE(session.add_source_text(library, "tb.vhd", text, session::LANGUAGE_VHDL).ok());
  session.analyze_all();
  auto outcome = elaborate_in_session(session, name, {});
  EXPECT_TRUE(outcome.ok());
  return outcome.ok() ? outcome->evaluations : 0;
}

TEST(PortLeaves, SlicesOfElementsOfElementsAreFoundWithoutFunctionZero) {
  struct Case {
    const char* d;
    const char* q;
    const char* report;
  };
  std::vector<Case> cases = {
      {"grid(r)(c)(3 downto 0)", "grid(r)(c + 1)(3 downto 0)", "00000101 00001100"},
      {"grid(r)(c)(7 downto 4)", "grid(r)(c + 1)(3 downto 0)", "00000000 00000000"},
      {"grid(r)(c)(7 downto 4)", "grid(r)(c + 1)(7 downto 4)", "10100000 00110000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    std::string text = grid_bench(c.d, c.q);
    auto run = run_design(text);
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(run.output.substr(run.output.find("(report note): ")),
              std::string("(report note): ") + c.report + " (:tb:)\n");
    EXPECT_EQ(evaluations(text), 0u);
  }
}

TEST(PortLeaves, AnIndexOutOfRangeOfAnInnerArrayIsReportedAtTheName) {
  auto run = run_design(grid_bench("grid(r)(c + 2)(3 downto 0)", "grid(r)(c + 1)(3 downto 0)"));
  EXPECT_EQ(run.elaboration,
            "tb.vhd:15:43:(elaboration error): index does not belong to the index range "
            "(:tb:rows(2):cols(2):)");
}

TEST(PortLeaves, AnElementTakenByAFormalOfOtherElementBoundsIsRefused) {
  auto run = run_design(
      "package p is\n"
      "  type words is array (natural range <>) of bit_vector;\n"
      "end package;\n"
      "use work.p.all;\n"
      "entity sink is port (d : in words(open)(3 downto 0)); end entity;\n"
      "architecture a of sink is begin end architecture;\n"
      "use work.p.all;\n"
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  type row_t is array (0 to 1) of words(0 to 1)(7 downto 0);\n"
      "  signal rows : row_t;\n"
      "begin\n"
      "  g : for r in 0 to 1 generate\n"
      "    u : entity work.sink port map (d => rows(r));\n"
      "  end generate;\n"
      "end architecture;\n");
  EXPECT_EQ(run.elaboration, "tb.vhd:14:41:(elaboration error): element count does not match (:tb:g(0):)");
}

}  // namespace
}  // namespace elaboration
