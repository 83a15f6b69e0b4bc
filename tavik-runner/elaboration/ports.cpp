// The ports of an instance.
#include "elaboration/ports.h"

#include "elaboration/function0/scalar_values.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/signals.h"
#include "lowering/calls/subprograms.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/processes/port_actuals.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

using Outcome = util::Result<util::Unit, ElaborationError>;

ElaborationError internal(std::string message) {
  return ElaborationError{runtime::module::OtherError{std::move(message)}};
}

// What a port is connected to: nothing, an element of a signal of the enclosing scope, a static value, or
// an expression that a process of its own evaluates.
struct Connection {
  enum class Kind : std::uint8_t { Open, Signal, Value, Expression };
  Kind kind = Kind::Open;
  design::SignalId actual = 0;
  std::uint64_t value = 0;
  EntityRef expression;
};

util::Result<design::PortMode, ElaborationError> port_mode(Environment& environment, EntityRef port,
                                                           std::uint32_t scope) {
  const auto& declaration = environment.store.vhdl_node(port)->get<vhdl_ast::InterfaceObjectDeclaration>();
  switch (declaration.mode) {
    case vhdl_ast::Mode::Unspecified:
    case vhdl_ast::Mode::In:
      return design::PortMode::In;
    case vhdl_ast::Mode::Out:
      return design::PortMode::Out;
    case vhdl_ast::Mode::Inout:
      return design::PortMode::Inout;
    case vhdl_ast::Mode::Buffer:
      return design::PortMode::Buffer;
    case vhdl_ast::Mode::Linkage:
      break;
  }
  return util::Err{environment.lowering.error_at(port, scope, "unsupported VHDL feature: linkage ports")};
}

// Whether the actual is an element or slice of a signal of the enclosing scope (`chain(i)`), which names
// part of that signal rather than an expression.
bool names_part_of_signal(Environment& environment, EntityRef actual) {
  environment::NodeStore& store = environment.store;
  EntityRef name = actual;
  bool part = false;
  for (const vhdl_ast::Node* node = store.vhdl_node(name); node != nullptr; node = store.vhdl_node(name)) {
    if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) {
      name = EntityRef{name.unit, indexed->prefix};
    } else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) {
      name = EntityRef{name.unit, applied->prefix};
    } else if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) {
      name = EntityRef{name.unit, slice->prefix};
    } else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) {
      name = EntityRef{name.unit, slicing->prefix};
    } else {
      break;
    }
    part = true;
  }
  if (!part) return false;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  return environment.signal_objects.contains(target);
}

util::Result<Connection, ElaborationError> connection(Environment& environment, std::uint32_t scope,
                                                      const PortActual& port, design::PortMode mode) {
  if (!port.actual.is_set()) return Connection{};
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(port.actual);
  if (node == nullptr)
    return util::Err{internal(environment::node_reference_text(port.actual) + " does not resolve")};
  if (node->kind() == NodeKind::OpenActual) return Connection{};
  EntityRef expression = port.actual;
  if (const auto* inertial = node->get_if<vhdl_ast::InertialActual>())
    expression = EntityRef{port.actual.unit, inertial->expression};
  if (node->kind() == NodeKind::SimpleName || node->kind() == NodeKind::SelectedName) {
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, port.actual));
    if (auto signal = environment.signal_objects.find(target); signal != environment.signal_objects.end()) {
      const design::SignalInfo& info = environment.design.signal(signal->second.object);
      if (info.count != 1 || info.composite)
        return util::Err{environment.lowering.not_supported(port.actual, scope, "composite port actuals")};
      return Connection{Connection::Kind::Signal, info.first, 0, {}};
    }
  }
  // An implicit signal such as `s'DELAYED(1 ns)` is a signal of its own.
  if (auto implicit = environment.signal_objects.find(port.actual);
      node->kind() == NodeKind::AttributeName && mode == design::PortMode::In &&
      implicit != environment.signal_objects.end()) {
    const design::SignalInfo& info = environment.design.signal(implicit->second.object);
    if (info.count != 1 || info.composite)
      return util::Err{environment.lowering.not_supported(port.actual, scope, "composite port actuals")};
    return Connection{Connection::Kind::Signal, info.first, 0, {}};
  }
  if (names_part_of_signal(environment, expression))
    return util::Err{environment.lowering.not_supported(port.actual, scope, "composite port actuals")};
  if (mode != design::PortMode::In)
    return util::Err{environment.lowering.error_at(
        expression, scope, "a port of a mode other than in is associated with an expression (§ 6.5.6.3)")};
  if (std::optional<std::uint64_t> value = lowering::values::static_scalar(store, expression))
    return Connection{Connection::Kind::Value, 0, *value, {}};
  // A globally static actual (a generic, a generate parameter) is computed once, at elaboration.
  if (vhdl_analyzer::staticness::expression_level(store.context(), environment::substitute(expression)) >=
      vhdl_analyzer::staticness::GLOBALLY_STATIC) {
    EntityRef subtype = lowering::values::object_subtype(store, port.formal);
    auto value = function0::scalar_of_subtype(environment, {expression, scope}, subtype, expression);
    if (!value) return util::Err{std::move(value).error()};
    return Connection{Connection::Kind::Value, 0, value->word, {}};
  }
  return Connection{Connection::Kind::Expression, 0, 0, expression};
}

// The process that drives the port with its expression actual, in the enclosing scope.
Outcome drive_from_expression(Environment& environment, std::uint32_t enclosing_scope,
                              design::InstanceId instance, EntityRef port, design::SignalObjectId object,
                              EntityRef expression) {
  auto process = runtime::module::id_of(environment.module.processes.size());
  bool driven[] = {true};
  bool delayed[] = {false};
  auto layout = environment.design.add_process_drivers(process, object, driven, delayed);
  if (!layout) return util::Err{internal(layout.error().message)};
  runtime::module::ScopeTables& tables =
      environment.module.instance_scopes[runtime::module::index_of(enclosing_scope)];
  auto slot = static_cast<std::uint32_t>(tables.drivers.size());
  tables.drivers.push_back({0, 0, layout->address, layout->layout});
  auto function =
      lowering::processes::lower_port_actual_process(environment.lowering, expression, enclosing_scope, ~slot,
                                                     environment.lowering.signals.at(port).subtype);
  if (!function) return util::Err{std::move(function).error()};
  std::uint32_t added = environment.module.add_process({0, enclosing_scope, *function, 0, false});
  environment.design.instances[instance].processes.push_back(added);
  return lowering::calls::drain_pending(environment.lowering, enclosing_scope);
}

}  // namespace

util::Result<std::vector<PortActual>, ElaborationError> port_actuals(
    Environment& environment, std::uint32_t scope, ast_core::UnitId formal_unit,
    const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit, const vhdl_ast::NodeList& map) {
  std::vector<PortActual> ports;
  ports.reserve(formals.size);
  for (ast_core::NodeId formal : formals) ports.push_back({EntityRef{formal_unit, formal}, {}, {}});
  for (ast_core::NodeId id : map) {
    EntityRef element{map_unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(element);
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr)
      return util::Err{internal("a port map has a node that is no association element")};
    auto port = std::find_if(ports.begin(), ports.end(), [&](const PortActual& candidate) {
      return candidate.formal == association->reference;
    });
    if (port == ports.end()) return util::Err{internal("a formal of a port map does not denote a port")};
    if (association->formal.is_some()) {
      const vhdl_ast::Node* formal = environment.store.vhdl_node(EntityRef{map_unit, association->formal});
      if (formal == nullptr || formal->kind() != NodeKind::SimpleName)
        return util::Err{
            environment.lowering.not_supported(element, scope,
                                               "port associations of parts of a formal or through a "
                                               "conversion")};
    }
    port->association = element;
    if (association->actual.is_some()) port->actual = EntityRef{map_unit, association->actual};
  }
  return ports;
}

util::Result<std::vector<design::SignalObjectId>, ElaborationError> elaborate_ports(
    Environment& environment, std::uint32_t enclosing_scope, std::uint32_t scope, design::InstanceId instance,
    const std::vector<PortActual>& ports) {
  std::vector<design::PortMode> modes;
  std::vector<Connection> connections;
  modes.reserve(ports.size());
  connections.reserve(ports.size());
  for (const PortActual& port : ports) {
    if (port.actual.is_set())
      if (auto implicit = elaborate_implicit_signals(environment, enclosing_scope, port.actual); !implicit)
        return util::Err{std::move(implicit).error()};
    auto mode = port_mode(environment, port.formal, scope);
    if (!mode) return util::Err{std::move(mode).error()};
    auto connected = connection(environment, enclosing_scope, port, *mode);
    if (!connected) return util::Err{std::move(connected).error()};
    modes.push_back(*mode);
    connections.push_back(*connected);
  }
  std::vector<design::SignalObjectId> objects;
  objects.reserve(ports.size());
  for (std::size_t k = 0; k < ports.size(); ++k) {
    auto object = elaborate_signal(environment, ports[k].formal, scope);
    if (!object) return util::Err{std::move(object).error()};
    objects.push_back(*object);
    const design::SignalInfo& info = environment.design.signal(*object);
    for (std::uint32_t j = 0; j < info.count; ++j) {
      design::SignalId formal = design::id_of(design::index_of(info.first) + j);
      design::SignalElement& element = environment.design.element(formal);
      element.port.mode = modes[k];
      element.port.state = design::PORT_OPEN;
      const Connection& connected = connections[k];
      if (connected.kind == Connection::Kind::Value) element.initial = connected.value;
      if (connected.kind == Connection::Kind::Expression) element.port.state = design::PORT_IMPLICIT;
      if (connected.kind != Connection::Kind::Signal) continue;
      element.port.state = design::PORT_ASSOCIATED;
      element.port.actual = connected.actual;
      if (modes[k] != design::PortMode::In)
        environment.design.element(connected.actual)
            .sources.push_back({design::ResolutionSource::Kind::Port, formal});
    }
    if (connections[k].kind == Connection::Kind::Expression)
      if (auto driven = drive_from_expression(environment, enclosing_scope, instance, ports[k].formal,
                                              *object, connections[k].expression);
          !driven)
        return util::Err{std::move(driven).error()};
  }
  return objects;
}

}  // namespace elaboration
