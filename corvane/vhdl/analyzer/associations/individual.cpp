#include "vhdl/analyzer/associations/individual.h"

#include <algorithm>
#include <vector>

#include "vhdl/analyzer/associations/object_actuals.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::associations {

namespace {

__extension__ using Wide = __int128;

// The subelement that one partial association names: an index interval of a one-dimensional array, or a
// record element.
struct Part {
  enum class Kind : std::uint8_t { Interval, Element };
  Kind kind = Kind::Interval;
  ScalarKind scalar = ScalarKind::Integer;
  std::int64_t low = 0;
  std::int64_t high = 0;
  EntityRef element;
  NodeId formal_part;
};

NodeId argument_actual(const Context& context, NodeId argument) {
  if (const auto* element = context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
    return element->formal.is_some() ? NodeId{} : element->actual;
  return argument;
}

std::optional<std::int64_t> ordinal(const ScalarValue& value) {
  if (value.is(ScalarKind::Integer)) return value.number();
  if (value.is(ScalarKind::Enumeration)) return static_cast<std::int64_t>(value.position);
  return std::nullopt;
}

// The part named by a formal part of one step on the formal's simple name; none when it is of another
// shape or not static.
std::optional<Part> part_of(Context& context, NodeId formal_part, EntityRef subtype) {
  const Node& node = context.current().node(formal_part);
  Part part;
  part.formal_part = formal_part;
  auto on_formal = [&](NodeId prefix) {
    return prefix.is_some() && context.current().node(prefix).kind() == NodeKind::SimpleName;
  };
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    if (!on_formal(selected->prefix)) return std::nullopt;
    part.kind = Part::Kind::Element;
    part.element = record_element_by_name(context, base_type(context, subtype), selected->suffix);
    if (!part.element.is_set()) return std::nullopt;
    return part;
  }
  Evaluator evaluator(context);
  std::optional<RangeBounds> bounds;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
    if (!on_formal(slicing->prefix) || !slicing->range.is_some()) return std::nullopt;
    if (report_not_locally_static(context, slicing->range)) return std::nullopt;
    bounds = range_node_bounds(evaluator, context.here(slicing->range), 0);
  } else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
    if (!on_formal(apply->prefix) || apply->arguments.size != 1) return std::nullopt;
    NodeId index = argument_actual(context, apply->arguments[0]);
    if (!index.is_some() || report_not_locally_static(context, index)) return std::nullopt;
    if (context.current().node(index).kind() == NodeKind::ExplicitRange) {
      bounds = range_node_bounds(evaluator, context.here(index), 0);
    } else {
      StaticResult value = evaluate_static(evaluator, context.here(index), 0);
      if (!value || !value->is_scalar()) return std::nullopt;
      bounds = RangeBounds{value->scalar(), value->scalar(), vhdl_ast::RangeDirection::To};
    }
  } else {
    return std::nullopt;
  }
  if (!bounds) return std::nullopt;
  std::optional<std::int64_t> low = ordinal(bounds->low());
  std::optional<std::int64_t> high = ordinal(bounds->high());
  if (!low || !high || bounds->low().kind != bounds->high().kind) return std::nullopt;
  part.scalar = bounds->low().kind;
  part.low = *low;
  part.high = *high;
  return part;
}

bool is_null(const Part& part) { return part.kind == Part::Kind::Interval && part.low > part.high; }

bool overlaps(const Part& a, const Part& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Part::Kind::Element) return a.element == b.element;
  if (is_null(a) || is_null(b)) return false;
  return a.low <= b.high && b.low <= a.high;
}

// Whether the parts cover the whole formal; unsure answers count as covered.
bool covers(Context& context, std::span<const Part> parts, EntityRef subtype) {
  if (parts.empty()) return true;
  if (parts[0].kind == Part::Kind::Element) {
    for (EntityRef element : elements_of_record(context, base_type(context, subtype)))
      if (std::none_of(parts.begin(), parts.end(), [&](const Part& part) { return part.element == element; }))
        return false;
    return true;
  }
  Evaluator evaluator(context);
  std::optional<RangeBounds> range = array_first_dimension_range(evaluator, subtype, 0);
  if (range) {
    std::optional<std::int64_t> low = ordinal(range->low());
    std::optional<std::int64_t> high = ordinal(range->high());
    if (!low || !high || range->low().kind != parts[0].scalar) return true;
    Wide length = *high < *low ? 0 : static_cast<Wide>(*high) - *low + 1;
    Wide covered = 0;
    for (const Part& part : parts) {
      std::int64_t from = std::max(part.low, *low);
      std::int64_t to = std::min(part.high, *high);
      if (from <= to) covered += static_cast<Wide>(to) - from + 1;
    }
    return covered == length;
  }
  std::vector<Part> sorted(parts.begin(), parts.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const Part& a, const Part& b) { return a.low < b.low; });
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i - 1].high == INT64_MAX) return false;
    if (sorted[i].low != sorted[i - 1].high + 1) return false;
  }
  return true;
}

void report(Context& context, NodeId at, VhdlDiagnosticKind kind, const Designator& designator) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(at), kind, {},
                                                  vhdl_diagnostic::Name{owned_designator(designator)}));
}

void check_formal(Context& context, std::span<const AssociationRecord> records, std::size_t formal,
                  const FormalSummary& summary, bool skip_completeness) {
  std::vector<const AssociationRecord*> partials;
  for (const AssociationRecord& record : records)
    if (record.formal == formal && record.partial && record.formal_part.is_some())
      partials.push_back(&record);
  if (partials.empty()) return;
  const Designator& designator = *summary.designator;
  std::size_t first = partials.front()->position;
  std::size_t last = partials.back()->position;
  for (const AssociationRecord& record : records) {
    bool mine = std::find(partials.begin(), partials.end(), &record) != partials.end();
    if (mine || record.position <= first || record.position >= last) continue;
    for (const AssociationRecord* partial : partials)
      if (partial->position > record.position) {
        report(context, partial->formal_part, VhdlDiagnosticKind::InvalidIndividualAssociation, designator);
        return;
      }
  }
  for (const AssociationRecord* partial : partials)
    if (partial->open) {
      report(context, partial->formal_part, VhdlDiagnosticKind::InvalidIndividualAssociation, designator);
      return;
    }
  if (!summary.subtype.is_set()) return;
  if (summary.static_bounds_only &&
      base_type_definition(context, summary.subtype).code == DefinitionCode::Array) {
    Evaluator evaluator(context);
    if (!array_first_dimension_range(evaluator, summary.subtype, 0)) return;
  }
  std::vector<Part> parts;
  for (const AssociationRecord* partial : partials) {
    std::optional<Part> part = part_of(context, partial->formal_part, summary.subtype);
    if (!part || (!parts.empty() && (part->kind != parts[0].kind || part->scalar != parts[0].scalar))) return;
    for (const Part& earlier : parts)
      if (overlaps(earlier, *part)) {
        report(context, partial->formal_part, VhdlDiagnosticKind::DuplicateAssociation, designator);
        return;
      }
    parts.push_back(*part);
  }
  if (!skip_completeness && !covers(context, parts, summary.subtype))
    report(context, partials.front()->formal_part, VhdlDiagnosticKind::InvalidIndividualAssociation,
           designator);
}

}  // namespace

// The level, or for names not bound yet, a read of a signal or a variable, tells.
bool report_not_locally_static(Context& context, NodeId expression) {
  EntityRef ref = context.here(expression);
  std::uint8_t level = context.kind(ref) == NodeKind::ExplicitRange
                           ? staticness::range_level(context, ref)
                           : staticness::expression_level(context, ref);
  if (level == staticness::LOCALLY_STATIC && !reads_signal_or_variable(context, expression)) return false;
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(expression), VhdlDiagnosticKind::NotStatic));
  return true;
}

void check_individual_associations(Context& context, std::span<const AssociationRecord> records,
                                   std::span<const FormalSummary> formals, bool skip_completeness) {
  for (std::size_t i = 0; i < formals.size(); ++i)
    if (formals[i].designator) check_formal(context, records, i, formals[i], skip_completeness);
}

}  // namespace vhdl_analyzer::associations
