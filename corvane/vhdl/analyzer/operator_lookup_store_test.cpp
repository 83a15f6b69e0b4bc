#include "vhdl/analyzer/operator_lookup_store.h"

#include <gtest/gtest.h>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using Units = std::vector<std::shared_ptr<const vhdl_ast::DesignUnit>>;

OperatorLookupStore::Answer answer_of(const Units& units) {
  OperatorLookupStore::Answer answer;
  for (std::size_t i = 0; i < units.size(); ++i) answer.units.emplace_back(UnitId::from_index(i), units[i]);
  answer.declarations.push_back(EntityRef{UnitId::from_index(0), ast_core::NodeId::from_index(3)});
  return answer;
}

OperatorLookupStore::CurrentUnit current_of(const Units& units) {
  return [&units](UnitId id) { return id.index() < units.size() ? units[id.index()] : nullptr; };
}

TEST(OperatorLookupStore, FindsAnAnswerOnlyWhileItsUnitsAreTheSame) {
  Units units{std::make_shared<const vhdl_ast::DesignUnit>(), std::make_shared<const vhdl_ast::DesignUnit>()};
  OperatorLookupStore store;
  OperatorLookupStore::Key key{7, 2, 42};
  store.store(key, answer_of(units));
  auto found = store.find(key, current_of(units));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->declarations.size(), 1u);
  EXPECT_EQ(store.find(OperatorLookupStore::Key{7, 2, 43}, current_of(units)), nullptr);
  // A unit analysed again under the same id, or one the asking analysis has not loaded.
  Units replaced{units[0], std::make_shared<const vhdl_ast::DesignUnit>()};
  EXPECT_EQ(store.find(key, current_of(replaced)), nullptr);
  Units fewer{units[0]};
  EXPECT_EQ(store.find(key, current_of(fewer)), nullptr);
}

TEST(OperatorLookupStore, KeepsNoUnitAlive) {
  OperatorLookupStore store;
  std::weak_ptr<const vhdl_ast::DesignUnit> first;
  for (std::uint64_t i = 0; i < 600; ++i) {
    Units units{std::make_shared<const vhdl_ast::DesignUnit>()};
    if (first.expired()) first = units[0];
    store.store(OperatorLookupStore::Key{i}, answer_of(units));
  }
  EXPECT_TRUE(first.expired());
  EXPECT_LT(store.size(), 256u);
}

// Analyses of one loader share operator lookups where use clauses alone make the operators visible, and
// find what each place makes visible: a region's own operator, a use clause more, a package analysed again.
TEST(OperatorLookupStore, AnalysesOfOneLoaderShareOperatorLookups) {
  testing::TestLibraries libraries;
  libraries.add_standard();
  const char* package = "package p is type t is ('a', b); function \"+\" (x, y : t) return t; end;";
  ASSERT_EQ(libraries.analyse_codes("work", package), std::vector<std::string>{});
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(libraries.analyse_codes("work",
                                      "use work.p.all; package q is constant d : t := 'a' + b;\n"
                                      "constant e : integer := 1 + 2; end;"),
              std::vector<std::string>{});
    EXPECT_EQ(libraries.analyse_codes("work", "use work.p.all; package r is constant d : t := 1 + 2; end;"),
              std::vector<std::string>{"no-matching-overload"});
  }
  EXPECT_GT(libraries.operator_lookup_store().size(), 0u);
  // An operator of the unit's own region joins the ones the use clause makes visible.
  EXPECT_EQ(
      libraries.analyse_codes("work",
                              "use work.p.all; package s is function \"+\" (x : t; y : integer) return t;\n"
                              "constant d : t := 'a' + 1; constant e : t := 'a' + b; end;"),
      std::vector<std::string>{});
  EXPECT_EQ(libraries.analyse_codes("work", "use work.p.all; package u is constant d : t := 'a' + 1; end;"),
            std::vector<std::string>{"no-matching-overload"});
  // Without the package's operator, t has none.
  ASSERT_EQ(libraries.analyse_codes("work", "package p is type t is ('a', b); end;"),
            std::vector<std::string>{});
  EXPECT_EQ(libraries.analyse_codes("work", "use work.p.all; package q is constant d : t := 'a' + b; end;"),
            std::vector<std::string>{"no-matching-overload"});
}

}  // namespace
}  // namespace vhdl_analyzer
