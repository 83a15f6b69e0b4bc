#include "vhdl/analyzer/checks/formal_part_indexes.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "vhdl/analyzer/associations/individual.h"
#include "vhdl/analyzer/checks/check_targets.h"

namespace vhdl_analyzer::checks {

namespace {

constexpr int MAX_NAME_STEPS = 64;

// The spans already reported not static: the resolution of a call reports the indexes of parts of one step
// on the formal's name.
using ReportedSpans = std::set<std::pair<std::uint32_t, std::uint32_t>>;

ReportedSpans reported_not_static(const Context& context) {
  ReportedSpans spans;
  for (const vhdl_diagnostic::Diagnostic& diagnostic : context.current().diagnostics())
    if (diagnostic.kind == VhdlDiagnosticKind::NotStatic)
      spans.emplace(diagnostic.span.start, diagnostic.span.end);
  return spans;
}

// The indexes and ranges of each step of a name of a part of a parameter, from the outside in, each
// reported once.
void check_steps(Context& context, NodeId name, const ReportedSpans& reported) {
  auto report = [&](NodeId expression) {
    source::file::Span span = context.node_span(expression);
    if (!reported.contains({span.start, span.end}))
      associations::report_not_locally_static(context, expression);
  };
  for (int step = 0; step < MAX_NAME_STEPS && name.is_some(); ++step) {
    const Node& node = context.current().node(name);
    if (const auto* apply = node.get_if<vhdl_ast::ApplyArguments>()) {
      for (NodeId argument : apply->arguments) {
        NodeId index = argument;
        if (const auto* element = context.current().node(argument).get_if<vhdl_ast::AssociationElement>())
          index = element->formal.is_some() ? NodeId{} : element->actual;
        if (index.is_some()) report(index);
      }
      name = apply->prefix;
    } else if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) {
      for (NodeId index : indexed->indexes) report(index);
      name = indexed->prefix;
    } else if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) {
      if (slicing->range.is_some()) report(slicing->range);
      name = slicing->prefix;
    } else if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) {
      if (slice->range.is_some()) report(slice->range);
      name = slice->prefix;
    } else if (const auto* selected = node.get_if<vhdl_ast::SelectedName>()) {
      name = selected->prefix;
    } else {
      return;
    }
  }
}

}  // namespace

void check_formal_part_indexes(Context& context, const unevaluated::ParentMap& parents) {
  // A call statement and its call give the same parts.
  std::unordered_set<std::uint32_t> checked;
  const ReportedSpans reported = reported_not_static(context);
  for (NodeId node : parents.nodes()) {
    if (!has_call_list(context.current().node(node).kind())) continue;
    for (NodeId part : partial_formal_parts(context, node))
      if (checked.insert(part.index()).second) check_steps(context, part, reported);
  }
}

}  // namespace vhdl_analyzer::checks
