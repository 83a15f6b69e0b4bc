#include "vhdl/analyzer/calls/signal_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer::calls {
namespace {

using testing::TestLibraries;

// The texts of the names that the first process of the unit reads as signals, in walk order.
std::vector<std::string> process_reads(const std::string& text) {
  TestLibraries libraries;
  libraries.add_standard();
  auto units = libraries.add("lib", text);
  vhdl_ast::DesignUnit& unit = *units.back();
  for (std::size_t i = 0; i < unit.size(); ++i) {
    if (unit.nodes()[i].kind() != NodeKind::ProcessStatement) continue;
    // The unit's analysis is over; a context over it answers the name queries.
    Context context(unit, libraries);
    std::vector<EntityRef> reads;
    collect_signal_reads(context, EntityRef{unit.id(), NodeId::from_index(i)}, reads);
    std::vector<std::string> out;
    for (EntityRef read : reads) {
      source::file::Span span = unit.span(read.node);
      out.push_back(text.substr(span.start, span.end - span.start));
    }
    return out;
  }
  return {};
}

std::string design(const std::string& process) {
  return "entity e is end; architecture a of e is type bits is array (0 to 3) of bit; "
         "signal s, o : bit; signal t : bits; signal i : integer; "
         "procedure drive (signal x : out bit; signal y : in bit) is begin x <= y; end; begin " +
         process + " end;";
}

TEST(SignalReads, AreTheReadNamesNotTheTargets) {
  EXPECT_EQ(process_reads(design("process (all) begin if s = '1' then o <= i'event; t <= (others => s); "
                                 "t(i) <= t(0); end if; end process;")),
            (std::vector<std::string>{"s", "i", "s", "i", "t"}));
}

TEST(SignalReads, LeaveCallsWhoseFormalsAreNotKnown) {
  EXPECT_EQ(process_reads(design("process (all) begin drive(o, s); end process;")),
            (std::vector<std::string>{}));
}

TEST(SignalReads, SkipWaitsNestedSubprogramsAndAttributeSelves) {
  EXPECT_EQ(process_reads(design("process procedure q is begin o <= s; end; begin wait on s; o <= i'event "
                                 "and true; end process;")),
            (std::vector<std::string>{"i"}));
}

}  // namespace
}  // namespace vhdl_analyzer::calls
