// Array aggregates placed by choice positions into index slots, and record aggregates into element slots.
#include "vhdl/analyzer/eval/aggregates.h"

#include "vhdl/analyzer/eval/scalar_ranges.h"

namespace vhdl_analyzer {
namespace {

util::Err<StaticError> fail(StaticError e) { return util::Err{e}; }

bool discrete_kind(ScalarKind k) { return k != ScalarKind::Real; }

class Slots {
 public:
  explicit Slots(std::size_t n) : slots_(n) {}
  std::size_t size() const { return slots_.size(); }
  bool has_empty() const { return filled_ < slots_.size(); }
  bool is_filled(std::size_t i) const { return slots_[i].has_value(); }
  void store(std::size_t i, const StaticValue& value) {
    if (!slots_[i]) ++filled_;
    slots_[i] = value;
  }
  void fill_empty(const StaticValue& value) {
    for (std::optional<StaticValue>& slot : slots_) {
      if (!slot) slot = value;
    }
    filled_ = slots_.size();
  }
  StaticResult finish(bool record) {
    if (has_empty()) return fail(StaticError::NotStatic);
    std::vector<StaticValue> values;
    values.reserve(slots_.size());
    for (std::optional<StaticValue>& slot : slots_) values.push_back(std::move(*slot));
    return record ? StaticValue::record(std::move(values)) : StaticValue::array(std::move(values));
  }

 private:
  std::vector<std::optional<StaticValue>> slots_;
  std::size_t filled_ = 0;
};

}  // namespace

ElementValues element_values(const StaticValue& value, bool splice_applies) {
  if (splice_applies && value.is_array()) return {{value.elements().begin(), value.elements().end()}, true};
  return {{value}, false};
}

ChoiceResult expression_choice_position(const RangeBounds& range, const StaticValue& value) {
  if (!value.is_scalar() || value.scalar().kind == ScalarKind::Real) return fail(StaticError::NotStatic);
  OffsetResult offset = index_offset(range, value.scalar());
  if (!offset.ok()) return fail(offset.error());
  return ChoicePosition{static_cast<std::int64_t>(*offset), 1, ChoicePosition::Form::Plain, false};
}

ChoiceResult range_choice_position(const RangeBounds& range, const RangeBounds& choice) {
  if (choice.low().kind != choice.high().kind || !discrete_kind(choice.low().kind)) {
    return fail(StaticError::NotStatic);
  }
  OffsetResult count = range_length(choice);
  if (!count.ok()) return fail(count.error());
  if (*count == 0) return ChoicePosition{0, 0, ChoicePosition::Form::Plain, true};
  const bool same_direction = choice.direction == range.direction;
  OffsetResult last = index_offset(range, same_direction ? choice.right : choice.left);
  if (!last.ok()) return fail(last.error());
  OffsetResult first = index_offset(range, same_direction ? choice.left : choice.right);
  if (!first.ok()) return fail(first.error());
  return ChoicePosition{static_cast<std::int64_t>(*first), *count,
                        same_direction ? ChoicePosition::Form::Plain : ChoicePosition::Form::Reversed, true};
}

StaticResult array_aggregate_value(const std::optional<RangeBounds>& range, bool named,
                                   const ArrayAggregateSource& source, ElementBudget& budget) {
  if (!named) {
    std::vector<StaticValue> all;
    for (std::size_t i = 0; i < source.count; ++i) {
      ElementValuesResult values = source.values(i);
      if (!values.ok()) return fail(values.error());
      if (!budget.take(values->values.size())) return fail(StaticError::NotStatic);
      all.insert(all.end(), values->values.begin(), values->values.end());
    }
    return StaticValue::array(std::move(all));
  }
  if (!range) return fail(StaticError::NotStatic);
  const ScalarKind kind = range->low().kind;
  if (kind != range->high().kind || !discrete_kind(kind)) return fail(StaticError::NotStatic);
  OffsetResult length = range_length(*range);
  if (!length.ok()) return fail(length.error());
  if (*length > MAX_AGGREGATE_POSITIONS || !budget.take(*length)) return fail(StaticError::NotStatic);
  Slots slots(static_cast<std::size_t>(*length));
  std::size_t running = 0;
  for (std::size_t i = 0; i < source.count; ++i) {
    auto choices = source.choices(i);
    if (!choices.ok()) return fail(choices.error());
    if (choices->empty()) {
      ElementValuesResult values = source.values(i);
      if (!values.ok()) return fail(values.error());
      for (const StaticValue& v : values->values) {
        if (running >= slots.size()) return fail(StaticError::NotStatic);
        slots.store(running++, v);
      }
      continue;
    }
    bool covers = false;
    for (const ChoicePosition& c : *choices) {
      covers |= c.form == ChoicePosition::Form::Others ? slots.has_empty() : c.count > 0;
    }
    if (!covers && !source.evaluated_when_uncovered(i)) continue;
    ElementValuesResult values = source.values(i);
    if (!values.ok()) return fail(values.error());
    const std::vector<StaticValue>& v = values->values;
    for (const ChoicePosition& c : *choices) {
      if (c.form == ChoicePosition::Form::Others) {
        if (values->spliced || v.size() != 1) return fail(StaticError::NotStatic);
        if (slots.has_empty()) slots.fill_empty(v.front());
        continue;
      }
      if (values->spliced) {
        if (!c.range_choice) return fail(StaticError::NotStatic);
        if (c.count != v.size()) return fail(StaticError::CheckFailed);
      } else if (v.size() != 1) {
        return fail(StaticError::NotStatic);
      }
      if (c.offset < 0 || static_cast<std::uint64_t>(c.offset) + c.count > slots.size()) {
        return fail(StaticError::NotStatic);
      }
      for (std::uint64_t k = 0; k < c.count; ++k) {
        const std::size_t slot = static_cast<std::size_t>(static_cast<std::uint64_t>(c.offset) + k);
        if (!values->spliced) {
          slots.store(slot, v.front());
        } else {
          const std::uint64_t from = c.form == ChoicePosition::Form::Reversed ? c.count - 1 - k : k;
          slots.store(slot, v[static_cast<std::size_t>(from)]);
        }
      }
    }
  }
  return slots.finish(false);
}

StaticResult record_aggregate_value(const RecordAggregateSource& source, ElementBudget& budget) {
  if (!budget.take(source.element_count)) return fail(StaticError::NotStatic);
  Slots slots(source.element_count);
  for (std::size_t p = 0; p < source.count; ++p) {
    StaticResult value = source.value(p);
    if (!value.ok()) return value;
    std::vector<RecordChoice> choices = source.choices(p);
    if (choices.empty()) {
      if (p >= slots.size()) return fail(StaticError::NotStatic);
      slots.store(p, *value);
      continue;
    }
    std::vector<std::uint32_t> indices;
    for (const RecordChoice& choice : choices) {
      switch (choice.kind) {
        case RecordChoice::Kind::Others:
          for (std::uint32_t e = 0; e < slots.size(); ++e) {
            if (!slots.is_filled(e)) indices.push_back(e);
          }
          break;
        case RecordChoice::Kind::Element:
          if (choice.element >= slots.size()) return fail(StaticError::NotStatic);
          indices.push_back(choice.element);
          break;
        case RecordChoice::Kind::Unsupported:
          return fail(StaticError::NotStatic);
      }
    }
    if (indices.size() > 1 && !source.shared_value_allowed(p, indices)) return fail(StaticError::NotStatic);
    for (std::uint32_t e : indices) slots.store(e, *value);
  }
  return slots.finish(true);
}

}  // namespace vhdl_analyzer
