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
  bool slice = false;  // an interval named by a discrete range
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

// The part that one step of a formal part names of its prefix, an object of the subtype; none when it is
// of another shape or not static.
std::optional<Part> step_of(Context& context, NodeId formal_part, EntityRef subtype) {
  const Node& node = context.current().node(formal_part);
  Part part;
  part.formal_part = formal_part;
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
    part.kind = Part::Kind::Element;
    part.element = record_element_by_name(context, base_type(context, subtype), selected->suffix);
    if (!part.element.is_set()) return std::nullopt;
    return part;
  }
  Evaluator evaluator(context);
  std::optional<RangeBounds> bounds;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
    if (!slicing->range.is_some()) return std::nullopt;
    if (report_not_locally_static(context, slicing->range)) return std::nullopt;
    bounds = range_node_bounds(evaluator, context.here(slicing->range), 0);
    part.slice = true;
  } else if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
    if (apply->arguments.size != 1) return std::nullopt;
    NodeId index = argument_actual(context, apply->arguments[0]);
    if (!index.is_some() || report_not_locally_static(context, index)) return std::nullopt;
    if (context.current().node(index).kind() == NodeKind::ExplicitRange) {
      bounds = range_node_bounds(evaluator, context.here(index), 0);
      part.slice = true;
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

// The prefix of a field selection, slice or indexed name; none for other nodes.
NodeId prefix_of(const Node& node) {
  if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) return selected->prefix;
  if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) return slicing->prefix;
  if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) return apply->prefix;
  return NodeId{};
}

// The subtype of the subelement that a step names of an object of the subtype: a record element's, an
// array element's, or the array's own for a slice.
EntityRef step_subtype(Context& context, const Part& step, EntityRef subtype) {
  if (step.kind == Part::Kind::Element) {
    EntityRef constrained = record_element_subtype(context, subtype, step.element);
    return constrained.is_set() ? constrained : object_subtype(context, step.element);
  }
  return step.slice ? subtype : element_subtype_of(context, subtype);
}

// A formal part as its steps from the formal's simple name, outermost first, with the subtype that each
// step applies to; none when a step is of another shape or not static.
struct Chain {
  std::vector<Part> steps;
  std::vector<EntityRef> subtypes;
};

std::optional<Chain> chain_of(Context& context, NodeId formal_part, EntityRef subtype) {
  const Node& node = context.current().node(formal_part);
  if (node.kind() == NodeKind::SimpleName) return Chain{{}, {subtype}};
  NodeId prefix = prefix_of(node);
  if (!prefix.is_some()) return std::nullopt;
  std::optional<Chain> chain = chain_of(context, prefix, subtype);
  if (!chain || !chain->subtypes.back().is_set()) return std::nullopt;
  if (!chain->steps.empty() && chain->steps.back().slice) return std::nullopt;
  std::optional<Part> step = step_of(context, formal_part, chain->subtypes.back());
  if (!step) return std::nullopt;
  chain->subtypes.push_back(step_subtype(context, *step, chain->subtypes.back()));
  chain->steps.push_back(*step);
  return chain;
}

bool is_null(const Part& part) { return part.kind == Part::Kind::Interval && part.low > part.high; }

bool overlaps(const Part& a, const Part& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Part::Kind::Element) return a.element == b.element;
  if (is_null(a) || is_null(b)) return false;
  return a.low <= b.high && b.low <= a.high;
}

// An index of a one-dimensional array as a message writes it: its number, or its enumeration literal.
std::string index_text(Context& context, EntityRef subtype, ScalarKind kind, std::int64_t ordinal) {
  if (kind == ScalarKind::Enumeration) {
    SmallList<EntityRef, 2> indexes = array_index_subtypes(context, base_type(context, subtype));
    std::vector<TextDesignator> literals =
        indexes.empty() ? std::vector<TextDesignator>{} : enumeration_literals(context, indexes[0]);
    if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < literals.size())
      return "`" + literals[static_cast<std::size_t>(ordinal)].text + "`";
  }
  return std::to_string(ordinal);
}

// The subelement of the formal that the parts leave unassociated, as a message names it; none when they
// cover the whole formal or when that is unsure; an empty text when what is missing has no short name.
std::optional<std::string> uncovered(Context& context, std::span<const Part> parts, EntityRef subtype) {
  if (parts.empty()) return std::nullopt;
  if (parts[0].kind == Part::Kind::Element) {
    for (EntityRef element : elements_of_record(context, base_type(context, subtype)))
      if (std::none_of(parts.begin(), parts.end(),
                       [&](const Part& part) { return part.element == element; })) {
        std::optional<vhdl_ast::Designator> name = context.node(element).declared_name();
        return name ? "element `" + owned_designator(*name).plain() + "`" : std::string();
      }
    return std::nullopt;
  }
  std::vector<Part> sorted(parts.begin(), parts.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const Part& a, const Part& b) { return a.low < b.low; });
  auto index = [&](std::int64_t ordinal) {
    return "index " + index_text(context, subtype, parts[0].scalar, ordinal);
  };
  Evaluator evaluator(context);
  std::optional<RangeBounds> range = array_first_dimension_range(evaluator, subtype, 0);
  if (range) {
    std::optional<std::int64_t> low = ordinal(range->low());
    std::optional<std::int64_t> high = ordinal(range->high());
    if (!low || !high || range->low().kind != parts[0].scalar || *high < *low) return std::nullopt;
    // The first index of the range that no part holds.
    std::int64_t next = *low;
    for (const Part& part : sorted) {
      if (is_null(part) || part.high < next) continue;
      if (part.low > next) return index(next);
      if (part.high >= *high) return std::nullopt;
      next = part.high + 1;
    }
    return index(next);
  }
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i - 1].high == INT64_MAX) return std::string();
    if (sorted[i].low != sorted[i - 1].high + 1) return index(sorted[i - 1].high + 1);
  }
  return std::nullopt;
}

void report(Context& context, NodeId at, VhdlDiagnosticKind kind, const Designator& designator,
            std::string missing = {}) {
  context.push_diagnostic(
      context.make_diagnostic(context.node_span(at), kind, {},
                              vhdl_diagnostic::Name{owned_designator(designator), std::move(missing)}));
}

// Whether two steps name the same record element or array element.
bool same_subelement(const Part& a, const Part& b) {
  if (a.kind != b.kind || a.slice || b.slice) return false;
  return a.kind == Part::Kind::Element ? a.element == b.element : a.low == b.low && a.high == b.high;
}

// Checks the steps at `depth` of the chains, which all name subelements of one object, each subelement
// associated once, as a whole or in parts below it that are checked in turn; whether it reported.
bool check_level(Context& context, std::span<const Chain* const> chains, std::size_t depth,
                 const Designator& designator, bool skip_completeness) {
  std::vector<Part> heads;                       // one per subelement associated
  std::vector<std::vector<const Chain*>> below;  // the chains that go on below each of them
  for (const Chain* chain : chains) {
    const Part& part = chain->steps[depth];
    if (!heads.empty() && (part.kind != heads[0].kind || part.scalar != heads[0].scalar)) return false;
    bool deeper = chain->steps.size() > depth + 1;
    auto earlier =
        std::find_if(heads.begin(), heads.end(), [&](const Part& head) { return overlaps(head, part); });
    if (earlier != heads.end()) {
      auto k = static_cast<std::size_t>(earlier - heads.begin());
      if (!deeper || below[k].empty() || !same_subelement(*earlier, part)) {
        report(context, part.formal_part, VhdlDiagnosticKind::DuplicateAssociation, designator);
        return true;
      }
      below[k].push_back(chain);
      continue;
    }
    heads.push_back(part);
    below.push_back(deeper ? std::vector<const Chain*>{chain} : std::vector<const Chain*>{});
  }
  EntityRef subtype = chains.front()->subtypes[depth];
  if (std::optional<std::string> missing =
          skip_completeness ? std::nullopt : uncovered(context, heads, subtype)) {
    report(context, heads.front().formal_part, VhdlDiagnosticKind::InvalidIndividualAssociation, designator,
           missing->empty() ? std::string() : *missing + " is not associated");
    return true;
  }
  for (const std::vector<const Chain*>& inner : below)
    if (!inner.empty() && inner.front()->subtypes[depth + 1].is_set() &&
        check_level(context, inner, depth + 1, designator, skip_completeness))
      return true;
  return false;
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
  std::vector<Chain> chains;
  for (const AssociationRecord* partial : partials) {
    std::optional<Chain> chain = chain_of(context, partial->formal_part, summary.subtype);
    if (!chain || chain->steps.empty()) return;
    chains.push_back(std::move(*chain));
  }
  std::vector<const Chain*> all;
  for (const Chain& chain : chains) all.push_back(&chain);
  check_level(context, all, 0, designator, skip_completeness);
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
