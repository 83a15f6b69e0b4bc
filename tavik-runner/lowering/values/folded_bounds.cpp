// Index ranges that fold over an instance's generics.
#include "lowering/values/folded_bounds.h"

#include "vhdl/analyzer/static_types.h"

namespace lowering::values {

namespace {

void push_answer(std::vector<std::uint64_t>& answers,
                 const std::optional<vhdl_analyzer::ScalarValue>& value) {
  answers.push_back(value ? 1 + static_cast<std::uint64_t>(value->kind) : 0);
  answers.push_back(value ? value->position : 0);
  answers.push_back(value ? value->payload : 0);
}

}  // namespace

std::optional<vhdl_analyzer::RangeBounds> folded_range_bounds(FoldedBoundsMemo& memo,
                                                              ast_core::EntityRef range,
                                                              vhdl_analyzer::Evaluator& evaluator) {
  // A generic substitution could change what the range's names denote.
  if (environment::substitutes_any()) return vhdl_analyzer::range_node_bounds(evaluator, range, 0);
  // An evaluation that asks for the same generics in the same order and gets the same answers folds the
  // same bounds.
  if (auto entry = memo.ranges.find(range); entry != memo.ranges.end()) {
    memo.answers.clear();
    for (ast_core::EntityRef generic : entry->second.asked)
      push_answer(memo.answers, evaluator.generic_value(generic));
    if (auto found = entry->second.bounds.find(memo.answers); found != entry->second.bounds.end())
      return found->second;
  }
  // Evaluated afresh, so that no result that the caller's evaluation remembered hides a generic it read.
  vhdl_analyzer::Evaluator::GenericAnswers log;
  vhdl_analyzer::Evaluator logging = evaluator.logging(log);
  std::optional<vhdl_analyzer::RangeBounds> bounds = vhdl_analyzer::range_node_bounds(logging, range, 0);
  if (logging.exhaustions() != 0) return bounds;
  std::vector<ast_core::EntityRef> asked;
  std::vector<std::uint64_t> answers;
  asked.reserve(log.size());
  answers.reserve(3 * log.size());
  for (const auto& [generic, value] : log) {
    asked.push_back(generic);
    push_answer(answers, value);
  }
  // Answers that differ may lead the evaluation to other generics: only those of the first are kept.
  FoldedBoundsEntry& entry = memo.ranges.try_emplace(range, FoldedBoundsEntry{asked, {}}).first->second;
  if (entry.asked == asked) entry.bounds.emplace(std::move(answers), bounds);
  return bounds;
}

}  // namespace lowering::values
