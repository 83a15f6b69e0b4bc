#include "vhdl/analyzer/statements/signal_checks.h"

#include <string>

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/objects/objects.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::statements {

namespace {

bool is_signal_parameter(Context& context, EntityRef object) {
  return objects::AccessChecker(context).is_signal_parameter(object);
}

// Bounds the walk through aliases and the parts of their names.
constexpr int MAX_STEPS = 64;

// The object at the root of a target name: through indexes, slices and record elements, and through
// aliases of such parts (`alias valid is b.valid` leads to b); none when the root denotes nothing.
EntityRef root_object(const Context& context, EntityRef name) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    const Node& node = context.node(name);
    NodeId prefix;
    if (const auto* indexed = node.get_if<vhdl_ast::IndexedName>()) prefix = indexed->prefix;
    if (const auto* applied = node.get_if<vhdl_ast::ApplyArguments>()) prefix = applied->prefix;
    if (const auto* slice = node.get_if<vhdl_ast::SliceName>()) prefix = slice->prefix;
    if (const auto* slicing = node.get_if<vhdl_ast::Slicing>()) prefix = slicing->prefix;
    if (const auto* selected = node.get_if<vhdl_ast::SelectedName>();
        selected != nullptr && selected->target.is_set() &&
        context.kind(selected->target) == NodeKind::ElementDeclaration)
      prefix = selected->prefix;
    if (prefix.is_some()) {
      name = EntityRef{name.unit, prefix};
      continue;
    }
    EntityRef target = name_target(context, name);
    while (target.is_set() && step < MAX_STEPS) {
      const auto* implicit = context.node(target).get_if<vhdl_ast::ImplicitAlias>();
      if (implicit == nullptr) break;
      target = implicit->aliased.ref;
      ++step;
    }
    if (!target.is_set()) return target;
    const auto* alias = context.node(target).get_if<vhdl_ast::AliasDeclaration>();
    if (alias == nullptr) return target;
    name = EntityRef{target.unit, alias->aliased_name};
  }
  return EntityRef{};
}

// The waveforms of a signal assignment of either statement part, `Error` items left out.
std::vector<vhdl_ast::NodeList> waveforms_of_assignment(const Context& context, NodeId statement) {
  std::vector<vhdl_ast::NodeList> out;
  auto add_items = [&](const vhdl_ast::NodeList& items) {
    for (NodeId item : items) {
      const Node& node = context.current().node(item);
      if (const auto* conditional = node.get_if<vhdl_ast::ConditionalWaveform>())
        out.push_back(conditional->waveform);
      else if (const auto* selected = node.get_if<vhdl_ast::SelectedWaveformAlternative>())
        out.push_back(selected->waveform);
    }
  };
  context.current().node(statement).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::SimpleWaveformAssignment> ||
                  std::is_same_v<P, vhdl_ast::ConcurrentSimpleSignalAssignment>)
      out.push_back(payload.waveform);
    if constexpr (std::is_same_v<P, vhdl_ast::ConditionalWaveformAssignment> ||
                  std::is_same_v<P, vhdl_ast::ConcurrentConditionalSignalAssignment>)
      add_items(payload.waveforms);
    if constexpr (std::is_same_v<P, vhdl_ast::SelectedWaveformAssignment> ||
                  std::is_same_v<P, vhdl_ast::ConcurrentSelectedSignalAssignment>)
      add_items(payload.alternatives);
  });
  return out;
}

std::vector<NodeId> null_waveform_values(const Context& context, NodeId statement) {
  std::vector<NodeId> out;
  for (const vhdl_ast::NodeList& waveform : waveforms_of_assignment(context, statement)) {
    for (NodeId element : waveform) {
      const auto* item = context.current().node(element).get_if<vhdl_ast::WaveformElement>();
      if (item == nullptr || !item->value.is_some()) continue;
      if (context.current().node(item->value).kind() == NodeKind::NullLiteral) out.push_back(item->value);
    }
  }
  return out;
}

void push_entry(Context& context, NodeId node, VhdlDiagnosticKind kind) {
  context.push_diagnostic(context.make_diagnostic(context.node_span(node), kind));
}

// The visible GUARD of a guarded assignment, or the Error node of its diagnostic; none while nothing
// certain is known.
EntityRef find_guard(Context& context, NodeId statement) {
  source::file::Span span = context.current().first_line_span(statement);
  Designator designator = Designator::of(names::Identifier::basic("GUARD"));
  Candidates visible = visible_declarations(context, designator);
  if (visible.empty()) {
    if (!lookup_is_complete(context)) return {};
    return context.report_error(span, VhdlDiagnosticKind::UndefinedName, {},
                                vhdl_diagnostic::Name{owned_designator(designator)});
  }
  if (visible.size() > 1) {
    std::vector<EntityRef> candidates(visible.begin(), visible.end());
    return visibility::report_ambiguous(context, span, candidates);
  }
  EntityRef guard = visible[0];
  EntityRef object = aliased_object(context, guard);
  if (context.kind(object) == NodeKind::Error) return object;
  bool is_signal = context.kind(object) == NodeKind::ImplicitSignal ||
                   context.kind(object) == NodeKind::SignalDeclaration ||
                   (context.kind(object) == NodeKind::InterfaceObjectDeclaration &&
                    objects::AccessChecker(context).interface_class(object) == objects::ObjectClass::Signal);
  if (!is_signal)
    return context.report_error(span, VhdlDiagnosticKind::WrongClass, {},
                                vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Signal});
  EntityRef type = context.kind(object) == NodeKind::ImplicitSignal
                       ? context.node(object).get<vhdl_ast::ImplicitSignal>().type.ref
                       : object_subtype(context, object);
  EntityRef boolean = context.standard(StandardSlot::Boolean);
  EntityRef found = base_type(context, type);
  if (boolean.unit.is_some() && found.is_set() && context.kind(found) != NodeKind::Error &&
      found != base_type(context, boolean))
    return context.report_error(span, VhdlDiagnosticKind::TypeMismatch, {},
                                vhdl_diagnostic::TypeMismatch{base_type(context, boolean), found});
  return object;
}

vhdl_ast::DelayMechanism delay_of(const Context& context, NodeId statement) {
  vhdl_ast::DelayMechanism delay;
  context.current().node(statement).visit([&](const auto& payload) {
    if constexpr (requires { payload.delay; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.delay)>, vhdl_ast::DelayMechanism>)
        delay = payload.delay;
  });
  return delay;
}

// The static after time of a waveform's first element.
std::optional<std::int64_t> first_after(Context& context, const vhdl_ast::NodeList& waveform) {
  if (waveform.size == 0) return std::nullopt;
  const auto* first = context.current().node(waveform[0]).get_if<vhdl_ast::WaveformElement>();
  if (first == nullptr) return std::nullopt;
  return static_time_value(context, first->after);
}

// A time of the reject expression's type as 'IMAGE shows it.
std::string time_text(Evaluator& evaluator, NodeId reject, std::int64_t value) {
  EntityRef type = recorded_type(evaluator.context(), evaluator.context().here(reject));
  std::optional<std::string> shown = scalar_text(evaluator, type, ScalarValue::physical(value));
  return shown ? *shown : std::to_string(value);
}

}  // namespace

std::optional<std::int64_t> static_time_value(Context& context, NodeId expression) {
  if (!expression.is_some()) return 0;
  std::optional<vhdl_ast::ResolutionSlot> slot;
  context.current().node(expression).visit([&](const auto& payload) {
    if constexpr (requires { payload.resolution.ref; }) slot = payload.resolution;
  });
  if (!slot || slot->state != 1 || !slot->ref.is_set() || context.kind(slot->ref) == NodeKind::Error)
    return std::nullopt;
  StaticResult value = evaluate_static(context, context.here(expression));
  if (!value || !value->is_scalar()) return std::nullopt;
  ScalarValue scalar = value->scalar();
  if (scalar.kind != ScalarKind::Physical && scalar.kind != ScalarKind::Integer) return std::nullopt;
  return static_cast<std::int64_t>(scalar.payload);
}

void check_reject_limit(Context& context, NodeId statement) {
  vhdl_ast::DelayMechanism delay = delay_of(context, statement);
  if (delay.kind != vhdl_ast::DelayMechanism::Kind::Inertial || !delay.reject.is_some()) return;
  std::optional<std::int64_t> reject = static_time_value(context, delay.reject);
  if (!reject) return;
  Evaluator evaluator(context);
  std::shared_ptr<const unevaluated::ParentMap> kept_parents = context.shared_parent_map(context.unit_id());
  const unevaluated::ParentMap& parents = *kept_parents;
  if (unevaluated::in_unevaluated_code(evaluator, parents, delay.reject)) return;
  std::string detail;
  if (*reject < 0)
    detail = "the reject limit " + time_text(evaluator, delay.reject, *reject) + " is negative";
  for (const vhdl_ast::NodeList& waveform : waveforms_of_assignment(context, statement)) {
    if (!detail.empty()) break;
    std::optional<std::int64_t> after = first_after(context, waveform);
    if (after && *after < *reject && !unevaluated::in_unevaluated_code(evaluator, parents, waveform[0]))
      detail = "the reject limit " + time_text(evaluator, delay.reject, *reject) +
               " exceeds the first after time " + time_text(evaluator, delay.reject, *after);
  }
  if (detail.empty()) return;
  vhdl_diagnostic::Diagnostic diagnostic =
      context.make_diagnostic(context.node_span(delay.reject), VhdlDiagnosticKind::StaticCheckFailed, {},
                              vhdl_diagnostic::Text{std::move(detail)});
  // A sequential assignment fails when it runs, if ever.
  if (unevaluated::in_sequential_code(context, parents, delay.reject))
    diagnostic.severity = vhdl_diagnostic::Severity::Warning;
  context.push_diagnostic(std::move(diagnostic));
}

namespace {

// The name of the whole object of which a name denotes an element, a slice or a record element; indexed
// and sliced names of targets are not rewritten when these checks run.
NodeId whole_object_name(const Context& context, NodeId name) {
  for (int step = 0; step < 64; ++step) {
    NodeId prefix = part_prefix(context, name);
    if (!prefix.is_some()) return name;
    name = prefix;
  }
  return name;
}

}  // namespace

GuardKind signal_guard_kind(Context& context, NodeId name) {
  NameClassification classified = classify_name(context, context.here(whole_object_name(context, name)));
  if (classified.code != NameCode::Entity) return GuardKind::Unknown;
  EntityRef object = aliased_object(context, classified.entity);
  if (is_signal_parameter(context, object)) return GuardKind::Unknown;
  const Node& node = context.node(object);
  if (node.kind() == NodeKind::ImplicitSignal) return GuardKind::Unguarded;
  if (const auto* signal = node.get_if<vhdl_ast::SignalDeclaration>())
    return signal->signal_kind == vhdl_ast::SignalKind::None ? GuardKind::Unguarded : GuardKind::Guarded;
  if (const auto* port = node.get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
    if (objects::AccessChecker(context).interface_class(object) != objects::ObjectClass::Signal)
      return GuardKind::Unknown;
    return port->bus ? GuardKind::Guarded : GuardKind::Unguarded;
  }
  return GuardKind::Unknown;
}

std::vector<NodeId> target_signals(const Context& context, NodeId target) {
  std::vector<NodeId> out;
  std::vector<NodeId> pending{target};
  while (!pending.empty()) {
    NodeId current = pending.back();
    pending.pop_back();
    if (!current.is_some()) continue;
    const Node& node = context.current().node(current);
    if (const auto* aggregate = node.get_if<vhdl_ast::Aggregate>()) {
      std::vector<NodeId> elements(aggregate->associations.begin(), aggregate->associations.end());
      for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (const auto* association = context.current().node(*it).get_if<vhdl_ast::ElementAssociation>())
          pending.push_back(association->expression);
      continue;
    }
    out.push_back(current);
  }
  return out;
}

void check_null_transactions(Context& context, NodeId statement, bool concurrent) {
  std::vector<NodeId> nulls = null_waveform_values(context, statement);
  if (nulls.empty()) return;
  if (concurrent) {
    for (NodeId literal : nulls) push_entry(context, literal, VhdlDiagnosticKind::NullNotAllowed);
    return;
  }
  NodeId target;
  context.current().node(statement).visit([&](const auto& payload) {
    if constexpr (requires { payload.target; })
      if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, NodeId>) target = payload.target;
  });
  for (NodeId name : target_signals(context, target))
    if (signal_guard_kind(context, name) == GuardKind::Unguarded)
      push_entry(context, name, VhdlDiagnosticKind::NotGuarded);
}

void check_procedure_signal_target(Context& context, NodeId target) {
  const auto& contexts = context.statement_contexts();
  if (contexts.empty() || contexts.back().kind != StatementContextKind::Procedure) return;
  for (const StatementContext& entry : contexts)
    if (entry.kind == StatementContextKind::Process || entry.kind == StatementContextKind::SensitiveProcess)
      return;
  objects::AccessChecker checker(context);
  for (NodeId name : target_signals(context, target)) {
    if (checker.target_class(context.here(name)) != objects::ObjectClass::Signal) continue;
    EntityRef object = root_object(context, context.here(name));
    if (!object.is_set() || is_signal_parameter(context, object)) continue;
    NodeKind kind = context.kind(object);
    if (kind == NodeKind::Error || kind == NodeKind::ImplicitSignal) continue;
    // A target that cannot be written at all is reported by the target check.
    if (!checker.is_writable(context.here(name))) continue;
    push_entry(context, name, VhdlDiagnosticKind::NotWritable);
  }
}

void check_guarded_assignment(Context& context, NodeId statement) {
  NodeId target;
  bool guarded = false;
  context.current().node(statement).visit([&](const auto& payload) {
    if constexpr (requires { payload.guarded; }) {
      target = payload.target;
      guarded = payload.guarded;
    }
  });
  bool unknown = false;
  bool seen_guarded = false;
  bool seen_unguarded = false;
  for (NodeId name : target_signals(context, target)) {
    GuardKind kind = signal_guard_kind(context, name);
    unknown = unknown || kind == GuardKind::Unknown;
    seen_guarded = seen_guarded || kind == GuardKind::Guarded;
    seen_unguarded = seen_unguarded || kind == GuardKind::Unguarded;
  }
  if (!unknown && seen_guarded && (seen_unguarded || !guarded))
    push_entry(
        context, target,
        seen_unguarded ? VhdlDiagnosticKind::InvalidAggregateTarget : VhdlDiagnosticKind::GuardedTarget);
  if (!guarded) return;
  EntityRef guard = find_guard(context, statement);
  if (!guard.is_set()) return;
  context.current().node_mut(statement).visit([&](auto& payload) {
    if constexpr (requires { payload.guarded; }) payload.resolution = vhdl_ast::ResolutionSlot{1, guard};
  });
}

}  // namespace vhdl_analyzer::statements
