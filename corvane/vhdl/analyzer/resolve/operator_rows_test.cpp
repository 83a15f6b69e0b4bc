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

// An argument tracer holding one interpretation per listed result.
std::unique_ptr<tracer::Tracer> argument_of(std::initializer_list<InterpretationResult> results,
                                            std::uint32_t casts = 0) {
  auto argument = std::make_unique<tracer::Tracer>();
  for (const InterpretationResult& result : results)
    argument->candidates.push_back(Interpretation{result, Derivation::itself(), casts});
  return argument;
}

InterpretationResult value_of(EntityRef type) { return InterpretationResult::value(type, ValueKind::Value); }

TEST(LastFit, GivesTheCandidatesOnlyForTheSameRowsAndArgumentMeanings) {
  const ast_core::UnitId here = ast_core::UnitId::from_index(7);
  const EntityRef vector = entity(1, 20);
  const EntityRef element = entity(1, 21);
  auto rows = rows_with(4);
  tracer::ApplicationRecord record;
  record.arguments.push_back(argument_of({value_of(vector)}));
  record.arguments.push_back(argument_of({value_of(element)}));
  tracer::Candidates candidates;
  candidates.push_back(
      Interpretation{value_of(vector), Derivation::make(Derivation::Tag::Call, 1, entity(1, 40)), 0});
  LastFit last;
  EXPECT_EQ(last.find(*rows, record, {}), nullptr);
  last.keep(rows, record, here, {}, candidates);
  const tracer::Candidates* found = last.find(*rows, record, {});
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(*found == candidates);
  // Other rows, another meaning or other casts of an argument, another argument count.
  auto other_rows = rows_with(4);
  EXPECT_EQ(last.find(*other_rows, record, {}), nullptr);
  tracer::ApplicationRecord changed;
  changed.arguments.push_back(argument_of({value_of(vector)}));
  changed.arguments.push_back(argument_of({value_of(vector)}));
  EXPECT_EQ(last.find(*rows, changed, {}), nullptr);
  changed.arguments[1] = argument_of({value_of(element)}, 1);
  EXPECT_EQ(last.find(*rows, changed, {}), nullptr);
  changed.arguments[1] = argument_of({value_of(element), value_of(vector)});
  EXPECT_EQ(last.find(*rows, changed, {}), nullptr);
  changed.arguments.pop_back();
  EXPECT_EQ(last.find(*rows, changed, {}), nullptr);
}

TEST(LastFit, ArgumentsOfTypesOfTheUnitAnalysedAreKeptByTheirBaseTypes) {
  const ast_core::UnitId here = ast_core::UnitId::from_index(7);
  const EntityRef integer = entity(1, 20);
  TypeDefinitionView integer_view;
  integer_view.code = DefinitionCode::Integer;
  auto rows = rows_with(1);
  tracer::ApplicationRecord record;
  record.arguments.push_back(argument_of({value_of(integer)}));
  record.arguments.push_back(argument_of({value_of(entity(7, 3))}));
  tracer::Candidates candidates;
  candidates.push_back(
      Interpretation{value_of(integer), Derivation::make(Derivation::Tag::Call, 0, entity(1, 40)), 0});
  const BaseAndDefinition of_other_unit[] = {{integer, integer_view}};
  LastFit last;
  last.keep(rows, record, here, of_other_unit, candidates);
  const tracer::Candidates* found = last.find(*rows, record, of_other_unit);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(*found == candidates);
  // The subtype of the unit now leads to another base type, or to another definition of it.
  const BaseAndDefinition moved[] = {{entity(2, 5), integer_view}};
  EXPECT_EQ(last.find(*rows, record, moved), nullptr);
  TypeDefinitionView floating = integer_view;
  floating.code = DefinitionCode::Floating;
  const BaseAndDefinition redefined[] = {{integer, floating}};
  EXPECT_EQ(last.find(*rows, record, redefined), nullptr);
  // Nothing is kept for a base type of the unit, a generic type, a chain that leads nowhere or an open
  // argument.
  TypeDefinitionView generic_view;
  generic_view.code = DefinitionCode::Generic;
  const std::vector<std::vector<BaseAndDefinition>> refused = {
      {{entity(7, 1), integer_view}}, {{entity(1, 30), generic_view}}, {{EntityRef{}, {}}}};
  for (const auto& bases : refused) {
    last.keep(rows, record, here, bases, candidates);
    EXPECT_EQ(last.find(*rows, record, bases), nullptr);
  }
  record.arguments[1] = nullptr;
  last.keep(rows, record, here, {}, {});
  EXPECT_EQ(last.find(*rows, record, {}), nullptr);
}

}  // namespace
}  // namespace vhdl_analyzer::resolve
