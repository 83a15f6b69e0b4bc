// Static values of array and record aggregates, and the positions of choices within an index range.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/eval/element_budget.h"
#include "vhdl/analyzer/static_value.h"

namespace vhdl_analyzer {

// Named array aggregates over more index positions than this are not folded.
inline constexpr std::uint64_t MAX_AGGREGATE_POSITIONS = 0x100000;

// Where a choice lies in an index range: the offset of its first covered position from the range's left
// bound (in the range's direction) and the number of positions it covers.
struct ChoicePosition {
  enum class Form : std::uint8_t { Plain = 0, Reversed = 1, Others = 2 };
  std::int64_t offset = 0;
  std::uint64_t count = 0;
  Form form = Form::Plain;
  bool range_choice = false;  // written as a discrete range

  static ChoicePosition others() { return {0, 0, Form::Others, false}; }
};
using ChoiceResult = util::Result<ChoicePosition, StaticError>;

// An expression choice with this value.
ChoiceResult expression_choice_position(const RangeBounds& index_range, const StaticValue& value);
// A range choice with these bounds.
ChoiceResult range_choice_position(const RangeBounds& index_range, const RangeBounds& choice);

// The values one element association contributes: one value, or the elements of an array of the
// aggregate's own type spliced in.
struct ElementValues {
  std::vector<StaticValue> values;
  bool spliced = false;
};
using ElementValuesResult = util::Result<ElementValues, StaticError>;

// The values of one element's value: the elements of an array value when splicing applies (a one-dimensional
// aggregate and a value whose type has the aggregate's base type), else the value itself.
ElementValues element_values(const StaticValue& value, bool splice_applies);

// The element associations of an array aggregate, read lazily in order.
struct ArrayAggregateSource {
  std::size_t count = 0;
  // Association i's choice positions; empty for a positional association.
  std::function<util::Result<std::vector<ChoicePosition>, StaticError>(std::size_t)> choices;
  // Association i is evaluated even when none of its choices covers a position (a one-dimensional
  // aggregate whose value has the aggregate's base type).
  std::function<bool(std::size_t)> evaluated_when_uncovered;
  std::function<ElementValuesResult(std::size_t)> values;
};

// Positional form (`named` clear: no association has a choice): the values in order. Named form: the values
// placed by their choices within the index range, which must be determined.
StaticResult array_aggregate_value(const std::optional<RangeBounds>& index_range, bool named,
                                   const ArrayAggregateSource& source, ElementBudget& budget);

// A choice of a record aggregate: `others`, a record element by its index, or anything else.
struct RecordChoice {
  enum class Kind : std::uint8_t { Others, Element, Unsupported };
  Kind kind = Kind::Unsupported;
  std::uint32_t element = 0;
};

struct RecordAggregateSource {
  std::size_t element_count = 0;
  std::size_t count = 0;
  std::function<StaticResult(std::size_t)> value;
  // Association i's choices; empty for a positional association.
  std::function<std::vector<RecordChoice>(std::size_t)> choices;
  // Whether association i may give one value to all these elements (several elements and a value that is an
  // aggregate whose shape depends on the element subtype need one subtype).
  std::function<bool(std::size_t, std::span<const std::uint32_t>)> shared_value_allowed;
};

StaticResult record_aggregate_value(const RecordAggregateSource& source, ElementBudget& budget);

}  // namespace vhdl_analyzer
