#include "session/name_snapshot.h"

#include <gtest/gtest.h>

#include "session/session_test_support.h"

namespace session {
namespace {

TEST(NameSnapshot, AnalysedCurrentUnitsWithArchitecturesInSequenceOrder) {
  testing::SessionFixture f;
  f.add("b.vhd", "architecture b of e is\nbegin\nend;\n");
  f.add("a.vhd", "entity e is\nend;\narchitecture a of e is\nbegin\nend;\n");
  f.session.analyze_all();
  f.add("p.vhd", "package pending is\nend;\n");
  std::vector<LibraryNames> snapshot = name_snapshot(f.session);
  ASSERT_EQ(snapshot.size(), 1u);
  const LibraryNames& work = snapshot[0];
  EXPECT_EQ(work.units.size(), 3u);
  EXPECT_FALSE(work.units.contains(DesignUnitName::primary(names::Identifier::basic("pending"))));
  auto architectures = work.architectures.find(names::Identifier::basic("E"));
  ASSERT_NE(architectures, work.architectures.end());
  // The architecture of b.vhd was registered first.
  std::vector<std::string> order;
  for (UnitKey unit : architectures->second) order.push_back(f.session.unit(unit).name.text());
  EXPECT_EQ(order, (std::vector<std::string>{"e(b)", "e(a)"}));
}

}  // namespace
}  // namespace session
