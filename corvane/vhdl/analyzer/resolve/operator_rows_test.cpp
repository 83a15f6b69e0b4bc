#include "vhdl/analyzer/resolve/operator_rows.h"

#include <gtest/gtest.h>

namespace vhdl_analyzer::resolve {
namespace {

EntityRef entity(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

std::uint64_t hash(const std::vector<EntityRef>& declarations) {
  return OperatorRows::declarations_hash(declarations);
}

std::shared_ptr<const PendingRows> rows_with(std::size_t pending) {
  auto rows = std::make_shared<PendingRows>();
  rows->pending.resize(pending);
  return rows;
}

// The rows kept under a list of declarations (found through its hash), expectations and operand count.
std::shared_ptr<const PendingRows> found(const OperatorRows& store,
                                         const std::vector<EntityRef>& declarations,
                                         const std::vector<Expectation>& expectations, std::size_t count) {
  return store.find(declarations, hash(declarations), expectations, count);
}

void keep(OperatorRows& store, const std::vector<EntityRef>& declarations,
          const std::vector<Expectation>& expectations, std::size_t count,
          std::shared_ptr<const PendingRows> rows) {
  store.keep(declarations, hash(declarations), expectations, count, std::move(rows));
}

TEST(OperatorRows, FindsRowsOnlyUnderTheWholeKey) {
  OperatorRows store;
  const std::vector<EntityRef> declarations{entity(1, 4), entity(1, 9)};
  const std::vector<Expectation> expectations{Expectation::value(entity(2, 3))};
  auto rows = rows_with(2);
  keep(store, declarations, expectations, 2, rows);
  EXPECT_EQ(found(store, declarations, expectations, 2), rows);
  // Another operand count, other expectations, other or reordered declarations.
  EXPECT_EQ(found(store, declarations, expectations, 1), nullptr);
  EXPECT_EQ(found(store, declarations, {Expectation::value(entity(2, 4))}, 2), nullptr);
  EXPECT_EQ(found(store, declarations, {}, 2), nullptr);
  EXPECT_EQ(found(store, {entity(1, 9), entity(1, 4)}, expectations, 2), nullptr);
  EXPECT_EQ(found(store, {entity(1, 4)}, expectations, 2), nullptr);
  // The hash only narrows the search: other declarations under the kept hash are not the kept key.
  const std::vector<EntityRef> others{entity(1, 4), entity(1, 8)};
  EXPECT_EQ(store.find(others, hash(declarations), expectations, 2), nullptr);
}

TEST(OperatorRows, KeepsManyKeysAtOnceAndStartsAgainWhenFull) {
  OperatorRows store;
  const std::vector<Expectation> expectations{Expectation::of(Expectation::Tag::Any)};
  std::vector<std::shared_ptr<const PendingRows>> kept;
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i) {
    kept.push_back(rows_with(1));
    keep(store, {entity(1, i)}, expectations, 2, kept.back());
  }
  for (std::uint32_t i = 0; i < OperatorRows::MOST_KEPT; ++i)
    EXPECT_EQ(found(store, {entity(1, i)}, expectations, 2), kept[i]) << i;
  auto last = rows_with(1);
  keep(store, {entity(3, 0)}, expectations, 2, last);
  EXPECT_EQ(found(store, {entity(1, 0)}, expectations, 2), nullptr);
  EXPECT_EQ(found(store, {entity(3, 0)}, expectations, 2), last);
  store.clear();
  EXPECT_EQ(found(store, {entity(3, 0)}, expectations, 2), nullptr);
}

TEST(OperatorRows, FindsEachKeyAgainAfterAnotherWasFound) {
  OperatorRows store;
  const std::vector<EntityRef> declarations{entity(1, 4)};
  const std::vector<Expectation> first{Expectation::value(entity(2, 3))};
  const std::vector<Expectation> second{Expectation::value(entity(2, 3)), Expectation::value(entity(2, 5))};
  auto rows_first = rows_with(1);
  auto rows_second = rows_with(2);
  keep(store, declarations, first, 2, rows_first);
  EXPECT_EQ(found(store, declarations, first, 2), rows_first);
  keep(store, declarations, second, 2, rows_second);
  EXPECT_EQ(found(store, declarations, second, 2), rows_second);
  EXPECT_EQ(found(store, declarations, first, 2), rows_first);
  EXPECT_EQ(found(store, declarations, first, 1), nullptr);
  store.clear();
  keep(store, declarations, second, 2, rows_second);
  EXPECT_EQ(found(store, declarations, first, 2), nullptr);
  EXPECT_EQ(found(store, declarations, second, 2), rows_second);
}

TEST(OperatorRows, KeepsNothingForAnApplicationWithoutDeclarations) {
  OperatorRows store;
  keep(store, {}, {}, 2, rows_with(1));
  EXPECT_EQ(found(store, {}, {}, 2), nullptr);
}

TEST(OperatorRows, DeclarationFactsFollowTheList) {
  OperatorRows store;
  auto of_units = std::make_shared<const std::vector<EntityRef>>(std::vector{entity(1, 4), entity(2, 9)});
  auto mixed = std::make_shared<const std::vector<EntityRef>>(
      std::vector{entity(1, 4), EntityRef{ast_core::UnitId::none(), ast_core::NodeId::from_index(9)}});
  EXPECT_EQ(store.declaration_facts(of_units).hash, hash(*of_units));
  EXPECT_TRUE(store.declaration_facts(of_units).of_units);
  // Another list of the same length, with a declaration of no unit.
  EXPECT_FALSE(store.declaration_facts(mixed).of_units);
  EXPECT_EQ(store.declaration_facts(mixed).hash, hash(*mixed));
  EXPECT_TRUE(store.declaration_facts(of_units).of_units);
  EXPECT_FALSE(store.declaration_facts(nullptr).of_units);
  auto none = std::make_shared<const std::vector<EntityRef>>();
  EXPECT_FALSE(store.declaration_facts(none).of_units);
}

InterpretationResult value_of(EntityRef type) { return InterpretationResult::value(type, ValueKind::Value); }

// The key of arguments that are each one value of the listed base type, read through their bases.
FitKey key_of(std::initializer_list<EntityRef> bases, std::uint32_t casts = 0) {
  FitKey key;
  for (EntityRef base : bases) {
    TypeDefinitionView view;
    view.code = DefinitionCode::Integer;
    key.options.push_back(FitOption{value_of({}), casts, {base, view}});
    key.counts.push_back(1);
  }
  return key;
}

tracer::Candidates candidates_of(EntityRef result, EntityRef callee) {
  tracer::Candidates candidates;
  candidates.push_back(
      Interpretation{value_of(result), Derivation::make(Derivation::Tag::Call, 1, callee), 0});
  return candidates;
}

TEST(FitMemo, GivesTheCandidatesOnlyForTheSameRowsAndKey) {
  const EntityRef integer = entity(1, 20);
  const EntityRef natural = entity(1, 21);
  auto rows = rows_with(4);
  FitMemo memo;
  EXPECT_EQ(memo.find(*rows, key_of({integer, natural})), nullptr);
  const tracer::Candidates candidates = candidates_of(integer, entity(1, 40));
  memo.keep(rows, key_of({integer, natural}), candidates);
  const tracer::Candidates* found = memo.find(*rows, key_of({integer, natural}));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(*found == candidates);
  // Other rows, another base type, other casts, another definition, another argument count or one more
  // interpretation of an argument.
  auto other_rows = rows_with(4);
  EXPECT_EQ(memo.find(*other_rows, key_of({integer, natural})), nullptr);
  EXPECT_EQ(memo.find(*rows, key_of({integer, integer})), nullptr);
  EXPECT_EQ(memo.find(*rows, key_of({integer, natural}, 1)), nullptr);
  FitKey floating = key_of({integer, natural});
  floating.options[1].base.view.code = DefinitionCode::Floating;
  EXPECT_EQ(memo.find(*rows, floating), nullptr);
  EXPECT_EQ(memo.find(*rows, key_of({integer})), nullptr);
  FitKey more = key_of({integer, natural});
  more.options.push_back(more.options[1]);
  more.counts[1] = 2;
  EXPECT_EQ(memo.find(*rows, more), nullptr);
  // A result read whole (under a class expectation) differs by its type.
  FitKey whole = key_of({integer, natural});
  whole.options[0].result = value_of(entity(7, 3));
  memo.keep(rows, whole, candidates);
  FitKey other_type = whole;
  other_type.options[0].result = value_of(entity(7, 4));
  EXPECT_EQ(memo.find(*rows, other_type), nullptr);
  EXPECT_NE(memo.find(*rows, whole), nullptr);
}

TEST(FitMemo, KeepsTheFitsOfManyKeysUntilCleared) {
  auto rows = rows_with(2);
  FitMemo memo;
  for (std::uint32_t n = 0; n < 8; ++n)
    memo.keep(rows, key_of({entity(1, n)}), candidates_of(entity(1, n), entity(1, 40)));
  for (std::uint32_t n = 0; n < 8; ++n) {
    const tracer::Candidates* found = memo.find(*rows, key_of({entity(1, n)}));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(*found == candidates_of(entity(1, n), entity(1, 40)));
  }
  memo.clear();
  EXPECT_EQ(memo.find(*rows, key_of({entity(1, 0)})), nullptr);
  // A full store starts again with the next fit.
  for (std::uint32_t n = 0; n <= FitMemo::MOST_KEPT; ++n) memo.keep(rows, key_of({entity(2, n)}), {});
  EXPECT_EQ(memo.find(*rows, key_of({entity(2, 0)})), nullptr);
  EXPECT_NE(memo.find(*rows, key_of({entity(2, FitMemo::MOST_KEPT)})), nullptr);
}

// Rows with `count` value expectations in `unified`, each with its base.
std::shared_ptr<const PendingRows> rows_of_bases(std::uint32_t count) {
  auto rows = std::make_shared<PendingRows>();
  for (std::uint32_t n = 0; n < count; ++n) {
    rows->unified.push_back(Expectation::value(entity(3, n)));
    rows->unified_bases.push_back(BaseAndDefinition{entity(1, 100 + n), {}});
  }
  return rows;
}

TEST(OperatorRows, ListsInTheUnifiedExpectationsOfRowsMetFindTheirBases) {
  OperatorRows store;
  auto rows = rows_of_bases(4);
  std::span<const Expectation> middle = std::span(rows->unified).subspan(1, 2);
  EXPECT_TRUE(store.unified_bases_of(middle).empty());
  store.meet(rows);
  std::span<const BaseAndDefinition> bases = store.unified_bases_of(middle);
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[0].base, entity(1, 101));
  EXPECT_EQ(bases[1].base, entity(1, 102));
  // A list of the same expectations elsewhere in memory, and an empty list, find none.
  const std::vector<Expectation> copy(middle.begin(), middle.end());
  EXPECT_TRUE(store.unified_bases_of(copy).empty());
  EXPECT_TRUE(store.unified_bases_of({}).empty());
  // Rows without bases are not met; rows met long ago give way to later ones, and a clear forgets all.
  auto without = std::make_shared<PendingRows>();
  without->unified.push_back(Expectation::value(entity(3, 9)));
  store.meet(without);
  EXPECT_TRUE(store.unified_bases_of(without->unified).empty());
  std::vector<std::shared_ptr<const PendingRows>> later;
  for (int n = 0; n < 8; ++n) {
    later.push_back(rows_of_bases(1));
    store.meet(later.back());
  }
  EXPECT_TRUE(store.unified_bases_of(middle).empty());
  EXPECT_EQ(store.unified_bases_of(later.back()->unified).size(), 1u);
  store.clear();
  EXPECT_TRUE(store.unified_bases_of(later.back()->unified).empty());
}

}  // namespace
}  // namespace vhdl_analyzer::resolve
