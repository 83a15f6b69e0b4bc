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

TracerKind application_kind(Context& context, std::uint8_t form, NodeId prefix,
                            std::span<const NodeId> arguments, std::optional<names::Operator> op) {
  TracerKind kind;
  kind.tag = TracerKind::Tag::Application;
  kind.application = std::make_unique<tracer::ApplicationRecord>();
  kind.application->form = form;
  if (op) {
    tracer::ApplicationRecord& record = *kind.application;
    record.operators = visibility::lookup_visible_list(context, Designator::of_operator(*op));
    const OperatorRows::DeclarationFacts facts = context.operator_rows().declaration_facts(record.operators);
    record.operators_hash = facts.hash;
    record.operators_of_units = facts.of_units;
  } else {
    kind.application->prefix = build_tracer(context, prefix);
  }
  kind.application->arguments.reserve(arguments.size());
  // An erroneous argument keeps its position and matches every formal.
  for (NodeId argument : arguments) {
    if (context.current().node(argument).kind() == NodeKind::Error &&
        !kind.application->second_error_target.is_set())
      kind.application->second_error_target = context.here(argument);
    kind.application->arguments.push_back(argument_tracer(context, argument));
    if (kind.application->arguments.back() == nullptr)
      if (const auto* association = context.current().node(argument).get_if<vhdl_ast::AssociationElement>()) {
        std::vector<NodeId>& open_formals = kind.application->open_formals;
        open_formals.resize(kind.application->arguments.size() - 1);
        open_formals.push_back(association->formal);
      }
  }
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
  if (found.outcome != visibility::LookupResult::Outcome::NotFound || found.in_progress ||
      !lookup_is_complete(context))
    return silent_error();
  EntityRef error = report_undefined_name(context, node, designator);
  return TracerKind::fixed(error, InterpretationResult::of(InterpretationResult::Tag::Error));
}

// Makes the tracer stand for the nesting error of an expression nested too deeply.
[[gnu::noinline]] void mark_nested_too_deeply(Context& context, Tracer& tracer) {
  tracer.kind =
      TracerKind::fixed(context.nesting_error(), InterpretationResult::of(InterpretationResult::Tag::Error));
}

TracerKind build_tracer_kind(Context& context, NodeId node) {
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
    case NodeKind::BinaryOperation: {
      const auto& binary = record.get<vhdl_ast::BinaryOperation>();
      const std::array<NodeId, 2> operands{binary.left, binary.right};
      return application_kind(context, 2, {}, operands, binary.op);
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
  auto tracer = std::make_unique<Tracer>();
  tracer->node = node;
  tracer->depth = context.depth();
  // The kind is built in place: a move into the tracer and the release of the moved-from kind would walk all
  // its parts again.
  bool built = guarded_call(context, context.node_span(node), [&] {
    std::destroy_at(&tracer->kind);
    ::new (&tracer->kind) TracerKind(build_tracer_kind(context, node));
  });
  if (!built) mark_nested_too_deeply(context, *tracer);
  return tracer;
}

}  // namespace vhdl_analyzer::resolve
