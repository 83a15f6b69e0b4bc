// Static evaluation of expressions: folds literals, names of constants and literals, predefined operators
// and calls, conversions and value attributes to static values, or says why it cannot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/eval/evaluation_state.h"
#include "vhdl/analyzer/eval/text_values.h"
#include "vhdl/analyzer/static_value.h"
#include "vhdl/ast/node_depth.h"

namespace vhdl_analyzer {

// Nested evaluations deeper than this are not static: room for a tree of the deepest nesting a unit may
// have, and for constants whose values lean on further deep trees.
inline constexpr std::uint64_t MAX_STATIC_DEPTH = 2 * std::uint64_t{vhdl_ast::MAX_NODE_DEPTH};

// One top-level evaluation (or one pass of evaluations) with its element budget and the results already
// found, so that a constant's value is computed once however often it is referred to.
class Evaluator {
 public:
  explicit Evaluator(Context& context) : context_(context) {}

  // The values of generics and generate parameters that the caller knows, as in an elaborated instance;
  // without them, or where they answer none, such an object is not static.
  using GenericValues = std::function<std::optional<ScalarValue>(EntityRef generic)>;
  // What the declaration that a name denotes stands for in the caller's instance (a copy that a further
  // instance of a generic package made); without it, the declaration itself.
  using Targets = std::function<EntityRef(EntityRef target)>;
  Evaluator(Context& context, GenericValues generic_values, Targets targets = {})
      : context_(context), generic_values_(std::move(generic_values)), targets_(std::move(targets)) {}

  // The generics and generate parameters that an evaluation asked for, in order, with the answers it got.
  using GenericAnswers = std::vector<std::pair<EntityRef, std::optional<ScalarValue>>>;
  // A new evaluation over the same generic values and targets, with no results remembered yet, that logs in
  // `asked` what it asks for: its result depends on nothing else of the caller's instance.
  Evaluator logging(GenericAnswers& asked) const {
    Evaluator evaluator(context_, generic_values_, targets_);
    evaluator.asked_ = &asked;
    return evaluator;
  }

  Context& context() { return context_; }
  EvaluationState& state() { return state_; }
  std::optional<ScalarValue> generic_value(EntityRef generic) const {
    std::optional<ScalarValue> value = generic_values_ ? generic_values_(generic) : std::nullopt;
    if (asked_ != nullptr) asked_->emplace_back(generic, value);
    return value;
  }
  EntityRef target(EntityRef declaration) const { return targets_ ? targets_(declaration) : declaration; }
  // Counts evaluations refused for their depth; results found while it grows are not remembered.
  std::uint64_t exhaustions() const { return exhaustions_; }
  void note_exhaustion() { ++exhaustions_; }
  // Where an evaluation starts: its result holds for the node alone unless evaluations were refused for
  // their depth since, or the element budget, already drawn on by other nodes, refused a take since (the
  // same node from a fresh budget may fit).
  struct Mark {
    std::uint64_t exhaustions = 0;
    std::uint64_t refusals = 0;
    bool fresh_budget = true;
  };
  Mark mark() { return {exhaustions_, state_.budget().refusals(), state_.budget().full()}; }
  bool holds_alone_since(const Mark& mark) {
    if (exhaustions_ != mark.exhaustions) return false;
    return mark.fresh_budget || state_.budget().refusals() == mark.refusals;
  }
  // The enumeration literals of a type's base type, read once per evaluation: a string literal needs its
  // element type's literals for each of its characters.
  const std::vector<TextDesignator>& enumeration_literals(EntityRef type);
  // The positions of the character literals of a type's base type, found once per evaluation.
  const CharacterPositions& character_positions(EntityRef type);

 private:
  Context& context_;
  GenericValues generic_values_;
  Targets targets_;
  GenericAnswers* asked_ = nullptr;
  EvaluationState state_;
  std::uint64_t exhaustions_ = 0;
  std::unordered_map<EntityRef, std::vector<TextDesignator>, EntityRefHash> enumeration_literals_;
  std::unordered_map<EntityRef, CharacterPositions, EntityRefHash> character_positions_;
};

// The static value of an expression node of any loaded unit, or why it has none. Reports nothing.
StaticResult evaluate_static(Evaluator& evaluator, EntityRef node, std::uint64_t depth);
// One evaluation step of a node, without the memo and the checks of fresh values.
StaticResult evaluate_node(Evaluator& evaluator, EntityRef node, std::uint64_t depth);
// The value of a string, bit string or character literal or of an aggregate read as a value of `type`, for
// literals whose type comes from their context; NotStatic for other nodes.
StaticResult literal_of_type(Evaluator& evaluator, EntityRef literal, EntityRef type);
// The type or subtype that the prefix of an attribute name gives: the one a type mark denotes, an object's
// or alias's subtype, else the prefix's recorded type.
EntityRef attribute_prefix_type(Evaluator& evaluator, EntityRef prefix);
// The predefined "&" that a binary operation calls, unaliased; none for other operations.
EntityRef concatenation(const Context& context, EntityRef operation);
// Whether an operation whose "&" is `outer` extends a chain through its left operand, whose "&" is `inner`
// (either none for an operation of another kind): a "&" whose left operand is another of the same array type
// folds with it in one pass, with the rest of their left-nested chain.
bool continues_concat_chain(const Context& context, EntityRef outer, EntityRef inner);

// The index range of the first dimension of an array-valued name whose value is `value`: its subtype's, or
// for a constant of an unconstrained type, the index subtype's range counted from its left bound for the
// value's length. None when it is not static.
std::optional<RangeBounds> name_dimension_range(Evaluator& evaluator, EntityRef name,
                                                const StaticValue& value, std::uint64_t depth);
// The index range of an expression's value of an unconstrained array subtype: the index subtype's range
// counted from its left bound for the value's length, when the expression is a string literal or a
// positional aggregate. None otherwise or when it is not static.
std::optional<RangeBounds> range_counted_from_left(Evaluator& evaluator, EntityRef subtype,
                                                   EntityRef expression, const StaticValue& value,
                                                   std::uint64_t depth);
// A top-level evaluation with an evaluator of its own.
StaticResult evaluate_static(Context& context, EntityRef node);

}  // namespace vhdl_analyzer
