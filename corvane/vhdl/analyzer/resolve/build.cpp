#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <span>

#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/forms.h"
#include "vhdl/analyzer/resolve/literals.h"
#include "vhdl/analyzer/resolve/operator_rows.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::resolve {

namespace {

using tracer::Tracer;
using tracer::TracerKind;

TracerKind names_kind(Context& context, const Designator& designator) {
  TracerKind kind;
  kind.tag = TracerKind::Tag::Names;
  kind.names.assign(visibility::lookup_visible_set(context, designator));
  return kind;
}

TracerKind silent_error() {
  return TracerKind::fixed({}, InterpretationResult::of(InterpretationResult::Tag::Error));
}

std::unique_ptr<Tracer> argument_tracer(Context& context, NodeId argument) {
  const Node& node = context.current().node(argument);
  if (const auto* association = node.get_if<vhdl_ast::AssociationElement>()) {
    NodeId actual = association->actual;
    NodeId formal = association->formal;
    if (!actual.is_some() || context.current().node(actual).kind() == NodeKind::OpenActual) return nullptr;
    if (const auto* inertial = context.current().node(actual).get_if<vhdl_ast::InertialActual>())
      actual = inertial->expression;
    std::unique_ptr<Tracer> tracer = build_tracer(context, actual);
    tracer->association = argument;
    tracer->formal = formal;
    return tracer;
  }
  return build_tracer(context, argument);
}

// An application's kind with its operator declarations, or none for other applications, and no parts yet.
TracerKind application_start(Context& context, std::uint8_t form, std::optional<names::Operator> op) {
  TracerKind kind;
  kind.tag = TracerKind::Tag::Application;
  kind.application = std::make_unique<tracer::ApplicationRecord>();
  tracer::ApplicationRecord& record = *kind.application;
  record.form = form;
  if (op) {
    record.operators = visibility::lookup_visible_list(context, Designator::of_operator(*op));
    const OperatorRows::DeclarationFacts facts = context.operator_rows().declaration_facts(record.operators);
    record.operators_hash = facts.hash;
    record.operators_of_units = facts.of_units;
  }
  return kind;
}

// An erroneous argument keeps its position and matches every formal; the first one is where a second
// error is reported.
void note_argument(Context& context, tracer::ApplicationRecord& record, NodeId argument) {
  if (context.current().node(argument).kind() == NodeKind::Error && !record.second_error_target.is_set())
    record.second_error_target = context.here(argument);
}

void add_argument(Context& context, tracer::ApplicationRecord& record, NodeId argument) {
  note_argument(context, record, argument);
  record.arguments.push_back(argument_tracer(context, argument));
  if (record.arguments.back() == nullptr)
    if (const auto* association = context.current().node(argument).get_if<vhdl_ast::AssociationElement>()) {
      record.open_formals.resize(record.arguments.size() - 1);
      record.open_formals.push_back(association->formal);
    }
}

TracerKind application_kind(Context& context, std::uint8_t form, NodeId prefix,
                            std::span<const NodeId> arguments, std::optional<names::Operator> op) {
  TracerKind kind = application_start(context, form, op);
  tracer::ApplicationRecord& record = *kind.application;
  if (!op) record.prefix = build_tracer(context, prefix);
  record.arguments.reserve(arguments.size());
  for (NodeId argument : arguments) add_argument(context, record, argument);
  return kind;
}

// The kind of a link of an operator chain: its operators, and an empty place for the tracer of its left
// operand, which the caller builds next; the right operand is added after it.
TracerKind operator_link_kind(Context& context, const vhdl_ast::BinaryOperation& binary) {
  TracerKind kind = application_start(context, 2, binary.op);
  note_argument(context, *kind.application, binary.left);
  kind.application->arguments.emplace_back();
  return kind;
}

// The kind of a simple name: the declarations visible for it. Kept out of build_tracer_kind, which recurses
// into the parts of expressions, so that the frame of each level of a deep expression stays small.
[[gnu::noinline]] TracerKind simple_name_kind(Context& context, NodeId node,
                                              const vhdl_ast::SimpleName& name) {
  Designator designator = Designator::of(name.identifier);
  visibility::VisibleLookup found =
      visibility::lookup_visible_outside_own_declaration(context, designator, context.node_span(node));
  if (found.outcome == visibility::LookupResult::Outcome::Ambiguous) {
    EntityRef error = visibility::report_ambiguous(context, context.node_span(node), found.declarations);
    set_name_target(context, node, error);
    return TracerKind::fixed(error, InterpretationResult::of(InterpretationResult::Tag::Error));
  }
  TracerKind kind;
  kind.tag = TracerKind::Tag::Names;
  kind.names.assign(found.declarations);
  if (!kind.names.empty()) return kind;
  // A name that only its own declaration in progress would denote, `constant c : integer := c + 1`, names
  // nothing: no outer declaration is visible to take its place.
  if (found.outcome != visibility::LookupResult::Outcome::NotFound || !lookup_is_complete(context))
    return silent_error();
  EntityRef error = report_undefined_name(context, node, designator);
  return TracerKind::fixed(error, InterpretationResult::of(InterpretationResult::Tag::Error));
}

// Makes the tracer stand for the nesting error of an expression nested too deeply.
[[gnu::noinline]] void mark_nested_too_deeply(Context& context, Tracer& tracer) {
  tracer.kind =
      TracerKind::fixed(context.nesting_error(), InterpretationResult::of(InterpretationResult::Tag::Error));
}

// The kind of an erroneous node or of one whose meaning is already settled; none for other nodes.
std::optional<TracerKind> settled_kind(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  if (record.kind() == NodeKind::Error)
    return TracerKind::fixed(context.here(node), InterpretationResult::of(InterpretationResult::Tag::Error));
  std::optional<vhdl_ast::ResolutionSlot> slot;
  record.visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) slot = payload.resolution;
  });
  if (slot && slot->state == 1 && slot->ref.unit.is_some()) {
    if (context.kind(slot->ref) == NodeKind::Error)
      return TracerKind::fixed(slot->ref, InterpretationResult::of(InterpretationResult::Tag::Error));
    return TracerKind::fixed({}, InterpretationResult::value(slot->ref, ValueKind::Value));
  }
  return std::nullopt;
}

// The kind of a node other than a link of an operator chain, which build_tracer builds itself.
TracerKind build_tracer_kind(Context& context, NodeId node) {
  if (std::optional<TracerKind> settled = settled_kind(context, node)) return std::move(*settled);
  const Node& record = context.current().node(node);
  switch (record.kind()) {
    case NodeKind::SimpleName:
      return simple_name_kind(context, node, record.get<vhdl_ast::SimpleName>());
    case NodeKind::OperatorSymbol:
      return names_kind(context, Designator::of_operator(record.get<vhdl_ast::OperatorSymbol>().op));
    case NodeKind::CharacterLiteral:
      return names_kind(context,
                        Designator::of_character(record.get<vhdl_ast::CharacterLiteral>().character));
    case NodeKind::SelectedName:
      return build_selection(context, node);
    case NodeKind::AttributeName:
      return build_attribute(context, node);
    case NodeKind::Slicing:
      return build_slice(context, node);
    case NodeKind::ApplyArguments: {
      const auto& apply = record.get<vhdl_ast::ApplyArguments>();
      return application_kind(context, 0, apply.prefix, apply.arguments.items(), std::nullopt);
    }
    case NodeKind::CallFunction: {
      const auto& call = record.get<vhdl_ast::CallFunction>();
      return application_kind(context, 1, call.function_name, call.associations.items(), std::nullopt);
    }
    case NodeKind::UnaryOperation: {
      const auto& unary = record.get<vhdl_ast::UnaryOperation>();
      const NodeId operand = unary.operand;
      return application_kind(context, 2, {}, std::span(&operand, 1), unary.op);
    }
    case NodeKind::NumericLiteral: {
      TracerKind kind;
      kind.tag = TracerKind::Tag::Literal;
      kind.category =
          record.get<vhdl_ast::NumericLiteral>().value.kind == vhdl_ast::AbstractValue::Kind::Real ? 1 : 0;
      return kind;
    }
    case NodeKind::ParenthesizedExpression: {
      TracerKind kind;
      kind.tag = TracerKind::Tag::Inner;
      kind.inner = build_tracer(context, record.get<vhdl_ast::ParenthesizedExpression>().expression);
      return kind;
    }
    default:
      if (std::optional<TracerKind> typed = literals::literal_kind(context, node)) return std::move(*typed);
      // Forms whose meaning other checks establish satisfy every expectation here.
      return silent_error();
  }
}

}  // namespace

std::unique_ptr<Tracer> prefix_tracer(Context& context, NodeId prefix) {
  NodeKind kind = context.current().node(prefix).kind();
  bool name = kind == NodeKind::SimpleName || kind == NodeKind::SelectedName ||
              kind == NodeKind::CharacterLiteral || kind == NodeKind::OperatorSymbol;
  EntityRef target = name ? name_target(context, context.here(prefix)) : EntityRef{};
  if (!target.is_set()) return build_tracer(context, prefix);
  auto tracer = std::make_unique<Tracer>();
  tracer->node = prefix;
  tracer->depth = context.depth();
  if (context.kind(target) == NodeKind::Error) {
    tracer->kind = TracerKind::fixed(target, InterpretationResult::of(InterpretationResult::Tag::Error));
  } else {
    tracer->kind.tag = TracerKind::Tag::Names;
    tracer->kind.names.push_back(target);
  }
  return tracer;
}

std::unique_ptr<Tracer> build_tracer(Context& context, NodeId node) {
  // A left-associative operator chain nests one binary operation a term through its left operands. Its
  // left spine is walked in a loop: each link's operators are looked up on the way down, the leftmost
  // operand is built, and the right operands are built on the way back up, in the order and at the depths
  // that building each link in turn would give.
  std::uint64_t& depth = context.depth();
  const std::uint64_t base = depth;
  std::unique_ptr<Tracer> root;
  std::unique_ptr<Tracer>* place = &root;
  boost::container::small_vector<Tracer*, 8> links;
  for (NodeId current = node;;) {
    auto owned = std::make_unique<Tracer>();
    Tracer& tracer = *owned;
    *place = std::move(owned);
    tracer.node = current;
    tracer.depth = depth;
    std::optional<vhdl_ast::BinaryOperation> binary;
    if (const auto* operation = context.current().node(current).get_if<vhdl_ast::BinaryOperation>())
      if (!settled_kind(context, current)) binary = *operation;
    const bool link = binary.has_value();
    // The kind is built in place: a move into the tracer and the release of the moved-from kind would walk
    // all its parts again.
    bool built = guarded_call(context, context.node_span(current), [&] {
      std::destroy_at(&tracer.kind);
      if (link)
        ::new (&tracer.kind) TracerKind(operator_link_kind(context, *binary));
      else
        ::new (&tracer.kind) TracerKind(build_tracer_kind(context, current));
    });
    if (!built) mark_nested_too_deeply(context, tracer);
    if (!built || !link) break;
    links.push_back(&tracer);
    place = &tracer.kind.application->arguments.front();
    current = binary->left;
    ++depth;
  }
  for (std::size_t level = links.size(); level-- > 0;) {
    depth = base + level + 1;
    tracer::ApplicationRecord& record = *links[level]->kind.application;
    add_argument(context, record,
                 context.current().node(links[level]->node).get<vhdl_ast::BinaryOperation>().right);
  }
  depth = base;
  return root;
}

}  // namespace vhdl_analyzer::resolve
