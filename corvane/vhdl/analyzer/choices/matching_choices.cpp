#include "vhdl/analyzer/choices/matching_choices.h"

#include "vhdl/analyzer/eval/scalar_ranges.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::choices {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::uint32_t DONT_CARE = 8;

bool low_zero(std::uint32_t v) { return v == 2 || v == 6; }
bool high_one(std::uint32_t v) { return v == 3 || v == 7; }

std::uint64_t match_count(std::uint32_t element, std::span<const std::uint32_t> values) {
  if (element == DONT_CARE) return values.size();
  std::uint64_t count = 0;
  for (std::uint32_t v : values)
    if ((low_zero(element) && low_zero(v)) || (high_one(element) && high_one(v))) ++count;
  return count;
}

bool overlap(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == DONT_CARE || b[i] == DONT_CARE) continue;
    if ((low_zero(a[i]) && low_zero(b[i])) || (high_one(a[i]) && high_one(b[i]))) continue;
    return false;
  }
  return true;
}

struct Vector {
  std::vector<std::uint32_t> positions;
  source::file::Span span;
};

}  // namespace

std::vector<std::uint32_t> element_value_list(const RangeBounds& range) {
  std::vector<std::uint32_t> out;
  std::int64_t low = ordinal(range.low());
  std::int64_t high = ordinal(range.high());
  for (std::int64_t v = std::max<std::int64_t>(low, 0); v <= high && v <= 0xFFFFFFFF; ++v)
    if (v != DONT_CARE) out.push_back(static_cast<std::uint32_t>(v));
  return out;
}

void check_matching_choices(Evaluator& evaluator, NodeId statement, NodeId selector, EntityRef selector_type,
                            std::span<const ChoiceEntry> entries, bool skip_coverage) {
  Context& context = evaluator.context();
  std::optional<RangeBounds> range;
  EntityRef element = array_element_subtype(context, selector_type);
  if (element.is_set())
    range = subtype_bounds(evaluator, element, 0);
  else
    range = selector_range(evaluator, context.here(selector));
  bool usable = range && range->left.kind == range->right.kind &&
                (range->left.kind == ScalarKind::Enumeration || range->left.kind == ScalarKind::Integer);
  RangeBounds bounds = usable ? *range
                              : RangeBounds{ScalarValue::enumeration(0), ScalarValue::enumeration(8),
                                            vhdl_ast::RangeDirection::To};
  std::vector<std::uint32_t> values = element_value_list(bounds);

  std::vector<Vector> vectors;
  for (const ChoiceEntry& entry : entries) {
    if (entry.form == ChoiceEntry::Form::Interval) {
      for (std::int64_t v = entry.low; v <= entry.high && v <= DONT_CARE; ++v) {
        if (v < 0) continue;
        vectors.push_back(Vector{{static_cast<std::uint32_t>(v)}, entry.span});
      }
      continue;
    }
    Vector vector{{}, entry.span};
    for (const StaticValue& item : entry.composite.elements()) {
      if (!item.is_scalar(ScalarKind::Enumeration)) return;
      vector.positions.push_back(item.scalar().position);
    }
    vectors.push_back(std::move(vector));
  }

  bool reported = false;
  std::vector<bool> valid(vectors.size(), true);
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    bool none = false;
    for (std::uint32_t position : vectors[i].positions) none = none || match_count(position, values) == 0;
    if (none) {
      context.push_diagnostic(context.make_diagnostic(vectors[i].span, VhdlDiagnosticKind::InvalidChoice));
      valid[i] = false;
      reported = true;
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (!overlap(vectors[i].positions, vectors[j].positions)) continue;
      context.push_diagnostic(context.make_diagnostic(vectors[i].span, VhdlDiagnosticKind::DuplicateChoice));
      reported = true;
      break;
    }
  }
  if (skip_coverage || reported) return;
  std::uint64_t f = vectors.empty() ? 1 : vectors.front().positions.size();
  if (f > 0xFFFFFFFFu) return;
  const u128 limit = ~u128{0};
  u128 total = 1;
  for (std::uint64_t i = 0; i < f; ++i) {
    if (!values.empty() && total > limit / values.size()) return;
    total *= values.size();
  }
  u128 covered = 0;
  for (const Vector& vector : vectors) {
    u128 product = 1;
    for (std::uint32_t position : vector.positions) {
      std::uint64_t count = match_count(position, values);
      if (count != 0 && product > limit / count) return;
      product *= count;
    }
    if (covered > limit - product) return;
    covered += product;
  }
  if (covered < total)
    context.push_diagnostic(context.make_diagnostic(context.current().first_line_span(statement),
                                                    VhdlDiagnosticKind::MissingChoices));
}

}  // namespace vhdl_analyzer::choices
