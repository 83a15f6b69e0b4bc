// Choices as entries: intervals of discrete values and composite values, with the checks of values
// outside the selector, duplicates and coverage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/strings/value_image.h"

namespace vhdl_analyzer::choices {

struct ChoiceEntry {
  enum class Form : std::uint8_t { Interval, Composite };
  Form form = Form::Interval;
  std::int64_t low = 0;
  std::int64_t high = 0;
  StaticValue composite;  // Composite: an Array value
  source::file::Span span;

  bool is_null() const { return form == Form::Interval && high < low; }
};

enum class Cover : std::uint8_t { No, Yes, Unknown };

// The choice list of a case, selected or case generate alternative; empty for other nodes.
std::span<const NodeId> alternative_choices(const Node& alternative);
// The type of a selector: the recorded type, else the subtype of the object its name denotes.
EntityRef selector_type(const Context& context, EntityRef selector);
// Whether a range or expression of a choice has an erroneous type.
bool range_is_erroneous(const Context& context, EntityRef node);
// The static range of the loop or generate parameter that an expression names.
struct ParameterRange {
  enum class Kind : std::uint8_t { Known, NotStatic, NotAParameter };
  Kind kind = Kind::NotAParameter;
  RangeBounds bounds;
};
ParameterRange parameter_range(Evaluator& evaluator, EntityRef expression);
// The static range of the selector: a parameter's, or its subtype's first dimension; none when unknown.
std::optional<RangeBounds> selector_range(Evaluator& evaluator, EntityRef selector);

// The entries of choices (of the unit `owner` belongs to), in order; none when some choice has none.
std::optional<std::vector<ChoiceEntry>> choice_entries(Evaluator& evaluator, EntityRef owner,
                                                       std::span<const NodeId> choices,
                                                       EntityRef selector_type);
// `invalid-choice` at every entry outside the selector; false when it reported.
bool check_choice_values(Evaluator& evaluator, EntityRef selector, strings::TypeClass kind,
                         std::span<const ChoiceEntry> entries, bool matching, bool in_generate);
// `duplicate-choice` at every entry that repeats a value of an earlier one; false when it reported.
bool check_duplicate_choices(Context& context, std::span<const ChoiceEntry> entries);
// Ordinals `low` to `high` of a discrete range that no choice holds.
struct OrdinalGap {
  std::int64_t low = 0;
  std::int64_t high = 0;
};
// The values of the discrete range (the selector type's bounds when unknown) that the intervals leave
// uncovered, in order; none when they cover it or when the range is not known.
std::vector<OrdinalGap> uncovered_values(Evaluator& evaluator, EntityRef selector_type,
                                         const std::optional<RangeBounds>& range,
                                         std::span<const ChoiceEntry> entries, bool in_generate);
// Whether the composite entries hold every value of the array type, counted; gives up above 65536 values.
bool covers_array_values(Evaluator& evaluator, EntityRef selector_type, std::span<const ChoiceEntry> entries);
// Whether the choices cover a value of the selector.
Cover choices_cover_value(Evaluator& evaluator, EntityRef owner, std::span<const NodeId> choices,
                          EntityRef selector_type, const StaticValue& value);

}  // namespace vhdl_analyzer::choices
