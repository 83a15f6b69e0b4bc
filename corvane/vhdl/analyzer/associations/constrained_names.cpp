#include "vhdl/analyzer/associations/constrained_names.h"

#include "vhdl/analyzer/name_binding.h"

namespace vhdl_analyzer::associations {

namespace {

constexpr int MAX_STEPS = 64;

bool is_root_kind(NodeKind kind) {
  return kind == NodeKind::SimpleName || kind == NodeKind::SelectedName || kind == NodeKind::AttributeName ||
         kind == NodeKind::Dereference || kind == NodeKind::Error;
}

bool is_range_attribute(const Node& node) {
  const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
  if (attribute == nullptr) return false;
  std::string_view name = attribute->attribute.name.text();
  // `word` is lower case; only letters of the name are folded (an underscore stays an underscore).
  auto equal = [&](std::string_view word) {
    if (name.size() != word.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  return equal("range") || equal("reverse_range");
}

// One argument of an index step: a range, a type mark, or a nested constrained name; none otherwise.
std::optional<NodeId> index_item(const Context& context, NodeId argument, bool subtype_is_range) {
  if (!argument.is_some()) return std::nullopt;
  const Node& node = context.current().node(argument);
  if (is_range_attribute(node) || node.kind() == NodeKind::ExplicitRange) return argument;
  if (subtype_is_range && node.kind() == NodeKind::SubtypeIndication) return argument;
  if (is_root_kind(node.kind())) return argument;
  if (decompose_name(context, argument)) return argument;
  return std::nullopt;
}

// The actuals of a list of positional association elements (or bare nodes); none when one is named.
std::optional<std::vector<NodeId>> positional_actuals(const Context& context,
                                                      const vhdl_ast::NodeList& list) {
  std::vector<NodeId> out;
  for (NodeId argument : list) {
    const Node& node = context.current().node(argument);
    if (node.kind() == NodeKind::Error) return std::nullopt;
    if (const auto* element = node.get_if<vhdl_ast::AssociationElement>()) {
      if (element->formal.is_some()) return std::nullopt;
      out.push_back(element->actual);
    } else {
      out.push_back(argument);
    }
  }
  return out;
}

bool only_open(const Context& context, const std::vector<NodeId>& actuals) {
  return actuals.size() == 1 && actuals[0].is_some() &&
         context.current().node(actuals[0]).kind() == NodeKind::OpenActual;
}

// Materialises one index item: ranges stay, type marks and constrained names become subtype indications.
NodeId materialize(Context& context, NodeId item) {
  const Node& node = context.current().node(item);
  if (is_range_attribute(node) || node.kind() == NodeKind::ExplicitRange ||
      node.kind() == NodeKind::SubtypeIndication)
    return item;
  source::file::Span span = context.node_span(item);
  if (is_root_kind(node.kind())) {
    vhdl_ast::SubtypeIndication indication{};
    indication.type_mark = item;
    NodeId built = context.current().push(indication, span);
    context.current().set_node_slot(item, built.value);
    return built;
  }
  std::optional<Decomposition> nested = decompose_name(context, item);
  return nested ? build_subtype_indication(context, *nested, span) : item;
}

}  // namespace

std::optional<Decomposition> decompose_name(const Context& context, NodeId node) {
  Decomposition out;
  source::file::Span whole = context.node_span(node);
  NodeId at = node;
  for (int step = 0; step < MAX_STEPS && at.is_some(); ++step) {
    const Node& record = context.current().node(at);
    if (is_root_kind(record.kind())) {
      out.root = at;
      return out;
    }
    NodeId prefix;
    ConstraintStep made;
    switch (record.kind()) {
      case NodeKind::ApplyArguments:
      case NodeKind::CallFunction: {
        bool call = record.kind() == NodeKind::CallFunction;
        const vhdl_ast::NodeList& arguments = call ? record.get<vhdl_ast::CallFunction>().associations
                                                   : record.get<vhdl_ast::ApplyArguments>().arguments;
        prefix = call ? record.get<vhdl_ast::CallFunction>().function_name
                      : record.get<vhdl_ast::ApplyArguments>().prefix;
        std::optional<std::vector<NodeId>> actuals = positional_actuals(context, arguments);
        if (!actuals || actuals->empty()) return std::nullopt;
        if (only_open(context, *actuals)) {
          made.kind = ConstraintStep::Kind::Open;
          break;
        }
        for (NodeId argument : *actuals) {
          std::optional<NodeId> item = index_item(context, argument, true);
          if (!item) return std::nullopt;
          made.items.push_back(*item);
        }
        break;
      }
      case NodeKind::Slicing: {
        const auto& slicing = record.get<vhdl_ast::Slicing>();
        prefix = slicing.prefix;
        made.kind = ConstraintStep::Kind::Slice;
        made.items.push_back(slicing.range);
        break;
      }
      default:
        return std::nullopt;
    }
    if (!prefix.is_some()) return std::nullopt;
    made.span = source::file::Span{context.node_span(prefix).end, whole.end};
    out.steps.push_back(std::move(made));
    at = prefix;
  }
  return std::nullopt;
}

NodeId build_subtype_indication(Context& context, const Decomposition& decomposition,
                                source::file::Span span) {
  NodeId inner;
  for (const ConstraintStep& step : decomposition.steps) {
    std::vector<NodeId> ranges;
    if (step.kind != ConstraintStep::Kind::Open)
      for (NodeId item : step.items) ranges.push_back(materialize(context, item));
    vhdl_ast::ArrayConstraint constraint{};
    constraint.index_ranges = context.current().list(ranges);
    constraint.element_constraint = inner;
    NodeId built = context.current().push(constraint, step.span);
    for (NodeId range : ranges) context.current().set_node_slot(range, built.value);
    if (inner.is_some()) context.current().set_node_slot(inner, built.value);
    inner = built;
  }
  vhdl_ast::SubtypeIndication indication{};
  indication.type_mark = decomposition.root;
  indication.constraint = inner;
  NodeId built = context.current().push(indication, span);
  context.current().set_node_slot(decomposition.root, built.value);
  if (inner.is_some()) context.current().set_node_slot(inner, built.value);
  return built;
}

}  // namespace vhdl_analyzer::associations
