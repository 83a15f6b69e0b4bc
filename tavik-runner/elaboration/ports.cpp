// The ports of an instance.
#include "elaboration/ports.h"

#include <optional>
#include <span>
#include <variant>

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/composite_signals.h"
#include "elaboration/conversion_bounds.h"
#include "elaboration/formal_designators.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/implicit_signals.h"
#include "elaboration/initial_reads.h"
#include "elaboration/instances.h"
#include "elaboration/local_port_reads.h"
#include "elaboration/port_conversion_functions.h"
#include "elaboration/port_conversions.h"
#include "elaboration/port_leaves.h"
#include "elaboration/port_subtypes.h"
#include "elaboration/signals.h"
#include "elaboration/user_errors.h"
#include "lowering/calls/subprograms.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "lowering/processes/port_actuals.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;

using Outcome = util::Result<util::Unit, ElaborationError>;

// What a port, or a part of one, is connected to: nothing, elements of a signal of the enclosing scope,
// a static value (one word per leaf), or an expression that a process of its own evaluates.
struct Connection {
  enum class Kind : std::uint8_t { Open, Signal, Value, Expression };
  Kind kind = Kind::Open;
  NamedLeaves actual;
  std::vector<std::uint64_t> values;
  EntityRef expression;
  EntityRef at;                  // where messages about the association point
  std::uint64_t layout = 0;      // the value layout that an unconstrained formal takes from the actual
  bool globally_static = false;  // an expression's value is computed once, at elaboration
  EntityRef conversion;          // a conversion of the signal actual that the signal update runs
  EntityRef formal_conversion;   // of a part, a conversion written around it that the signal update runs
};

// The connections of one port: of the whole port, or of each part that the map associates.
struct PortConnections {
  Connection whole;
  EntityRef conversion;  // a conversion of the formal that the signal update runs
  std::vector<std::pair<EntityRef, Connection>> parts;  // formal designator and connection
  std::uint64_t layout = 0;  // the value layout of an unconstrained port, from its actual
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

// Whether the subtype's shape gives every index range at every depth, so that no instance can leave one
// open; false for a generic type or a shape that does not resolve.
bool ranges_given(environment::NodeStore& store, EntityRef subtype, int depth = 0) {
  constexpr int MAX_DEPTH = 16;
  if (depth > MAX_DEPTH) return false;
  auto shape = lowering::layouts::resolve_shape(store, subtype);
  if (!shape.ok()) return false;
  if (std::holds_alternative<lowering::layouts::shape::Scalar>(*shape)) return true;
  if (const auto* array = std::get_if<lowering::layouts::shape::Array>(&*shape))
    return array->constraints.size() == array->dimensions && ranges_given(store, array->element, depth + 1);
  if (const auto* record = std::get_if<lowering::layouts::shape::Record>(&*shape)) {
    for (EntityRef element : record->elements)
      if (!ranges_given(store, element, depth + 1)) return false;
    return true;
  }
  return false;
}

// The port's subtype when it is an unconstrained array subtype, which takes its bounds from the actual.
EntityRef unconstrained_subtype(Environment& environment, EntityRef port, std::uint32_t scope) {
  bool kept = !environment::substitutes_any();
  auto& constrained = environment.layout_memos.constrained_ports;
  if (kept && constrained.contains(port)) return {};
  EntityRef subtype = lowering::values::object_subtype(environment.store, port);
  if (lowering::values::static_scalar_subtype(environment.lowering, subtype)) {
    if (kept) constrained.insert(port);
    return {};
  }
  if (!kept) {
    if (ranges_given(environment.store, subtype)) return {};
  } else {
    auto [given, added] = environment.layout_memos.ranges_given.try_emplace(subtype);
    if (added) given->second = ranges_given(environment.store, subtype);
    if (given->second) {
      constrained.insert(port);
      return {};
    }
  }
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  vhdl_analyzer::Evaluator evaluator(environment.store.context(),
                                     function0::instance_generic_values(environment, {port, scope}),
                                     environment::substitute);
  if (lowering::composites::folded_subtype_address(scratch, subtype, port, evaluator)) return {};
  auto layout = lowering::composites::subtype_layout(scratch, subtype, port, false);
  return layout && layout->open ? subtype : EntityRef{};
}

// The value layout of the component port `port` whose subtype reads the component's generics, computed with
// their values.
util::Result<std::uint64_t, ElaborationError> known_port_layout(
    Environment& environment, std::uint32_t scope, EntityRef port,
    std::span<const function0::KnownValue> known) {
  EntityRef subtype = lowering::values::object_subtype(environment.store, port);
  if (lowering::layouts::shape_is_composite(environment.store, subtype))
    return subtype_value_layout(environment, port, scope, subtype, known);
  auto scalar = function0::scalar_of_subtype(environment, {port, scope, known}, subtype, EntityRef{});
  if (!scalar) return util::Err{std::move(scalar).error()};
  return scalar->layout;
}

// The value layout of the component port `port` when its subtype is static; 0 otherwise.
std::uint64_t static_port_layout(Environment& environment, std::uint32_t scope, EntityRef port) {
  EntityRef subtype = lowering::values::object_subtype(environment.store, port);
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  auto layout = lowering::composites::subtype_layout(scratch, subtype, port, false);
  if (!layout || layout->open || !lowering::composites::static_layout(environment.lowering, layout->layout))
    return 0;
  return layout->layout.immediate_word();
}

// The value layout of the component port `port` when its subtype is static and has `count` elements; 0
// otherwise.
std::uint64_t static_port_layout(Environment& environment, std::uint32_t scope, EntityRef port,
                                 std::uint32_t count) {
  std::uint64_t address = static_port_layout(environment, scope, port);
  return address != 0 && design::layouts::leaf_count(*environment.design.module, address) == count ? address
                                                                                                   : 0;
}

// The connection of the part `within.name` of a component port from the connection of the whole port: the
// elements of the port's actual that the part covers, read against the component port's subtype, or the
// actual's when the port is unconstrained.
util::Result<Connection, ElaborationError> local_part_connection(Environment& environment,
                                                                 std::uint32_t scope, const LocalPart& within,
                                                                 Connection whole) {
  if (whole.kind == Connection::Kind::Open) return whole;
  if (whole.kind == Connection::Kind::Expression || whole.conversion.is_set())
    return util::Err{environment.lowering.not_supported(
        within.name, scope, "actuals of binding indications that are parts of ports of the component")};
  bool signal = whole.kind == Connection::Kind::Signal;
  auto count = static_cast<std::uint32_t>(signal ? whole.actual.count : whole.values.size());
  std::uint64_t layout = static_port_layout(environment, scope, within.port, count);
  if (layout == 0 && signal && whole.actual.layout != 0 &&
      design::layouts::leaf_count(*environment.design.module, whole.actual.layout) == count)
    layout = whole.actual.layout;
  if (layout == 0)
    return util::Err{environment.lowering.not_supported(
        within.name, scope, "actuals of binding indications that are parts of ports of the component")};
  auto part = formal_part_leaves(environment, scope, within.name, {within.port, whole.actual.signal, layout});
  if (!part) return util::Err{std::move(part).error()};
  whole.at = within.name;
  whole.layout = part->layout;
  if (signal) {
    whole.actual = {whole.actual.signal, whole.actual.first + part->first, part->count, part->layout};
    return whole;
  }
  whole.values = std::vector<std::uint64_t>(whole.values.begin() + part->first,
                                            whole.values.begin() + part->first + part->count);
  return whole;
}

// The instance of a port's formal: its scope, whose objects the constraints of the formal's subtype read,
// and the values of its generics for code of the enclosing scope that computes those constraints.
struct FormalInstance {
  std::uint32_t scope = 0;
  std::span<const function0::KnownValue> generics;
};

// The connection of a port, or with `part` of a part of one, whose expression actual is settled once the
// part's layout is known. A globally static actual is computed knowing the values of `generics`. The
// constraints of `bounds_of` are those of the formal's subtype in `instance`.
util::Result<Connection, ElaborationError> connection(Environment& environment, std::uint32_t scope,
                                                      EntityRef formal, EntityRef actual, EntityRef bounds_of,
                                                      design::PortMode mode, bool part,
                                                      std::span<const function0::KnownValue> generics = {},
                                                      FormalInstance instance = {}) {
  if (!actual.is_set()) return Connection{};
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(actual);
  if (node == nullptr)
    return util::Err{internal_error(environment::node_reference_text(actual) + " does not resolve")};
  if (node->kind() == NodeKind::OpenActual) return Connection{};
  Connection connected;
  connected.at = actual;
  EntityRef expression = actual;
  const auto* inertial = node->get_if<vhdl_ast::InertialActual>();
  if (inertial != nullptr) expression = EntityRef{actual.unit, inertial->expression};
  // A type conversion that keeps every leaf associates the signal it converts.
  if (inertial == nullptr)
    if (EntityRef operand = kept_conversion_operand(environment, scope, formal, expression, part);
        operand.is_set())
      expression = operand;
  // A conversion of a signal actual of an in or inout port runs in the signal update; an unconstrained
  // formal takes its bounds through the conversion.
  if (inertial == nullptr && expression == actual &&
      (mode == design::PortMode::In || mode == design::PortMode::Inout))
    if (EntityRef operand = actual_conversion_operand(environment, expression);
        operand.is_set() && (mode == design::PortMode::In || !names_implicit_signal(environment, operand))) {
      auto leaves = signal_name_leaves(environment, scope, operand, {});
      if (!leaves) return util::Err{std::move(leaves).error()};
      if (!*leaves) return util::Err{internal_error("a signal name covers no signal")};
      connected.kind = Connection::Kind::Signal;
      connected.actual = **leaves;
      connected.conversion = expression;
      if (bounds_of.is_set()) {
        auto layout = converted_port_layout(environment, scope, formal, bounds_of, expression, false, operand,
                                            instance.scope);
        if (!layout) return util::Err{std::move(layout).error()};
        connected.layout = *layout;
      }
      return connected;
    }
  // An implicit signal such as `s'DELAYED(1 ns)`, or a part of one, is read only: a port of another mode
  // refuses it as it refuses an expression.
  if (inertial == nullptr && names_signal(environment, expression) &&
      (mode == design::PortMode::In || !names_implicit_signal(environment, expression))) {
    auto leaves = signal_name_leaves(environment, scope, expression, bounds_of, instance.scope);
    if (!leaves) return util::Err{std::move(leaves).error()};
    if (!*leaves) return util::Err{internal_error("a signal name covers no signal")};
    connected.kind = Connection::Kind::Signal;
    connected.actual = **leaves;
    connected.layout = connected.actual.layout;
    return connected;
  }
  if (mode != design::PortMode::In)
    return util::Err{environment.lowering.error_at(
        expression, scope, "a port of a mode other than in is associated with an expression (§ 6.5.6.3)")};
  bool globally_static = inertial == nullptr && vhdl_analyzer::staticness::expression_level(
                                                    store.context(), environment::substitute(expression)) >=
                                                    vhdl_analyzer::staticness::GLOBALLY_STATIC;
  if (part) {
    connected.kind = Connection::Kind::Expression;
    connected.expression = expression;
    connected.globally_static = globally_static;
    return connected;
  }
  if (bounds_of.is_set()) {
    // The value is computed once, at elaboration, and gives the formal its bounds. An expression that
    // reads signals gives them from their initial values and is evaluated again by a process of its own.
    std::vector<function0::KnownValue> known(generics.begin(), generics.end());
    if (!globally_static) {
      auto initial = initial_signal_values(environment, scope, expression);
      if (!initial) return util::Err{std::move(initial).error()};
      known = std::move(*initial);
    }
    known.insert(known.end(), instance.generics.begin(), instance.generics.end());
    auto value = computed_value(environment, scope, {0, bounds_of}, expression, known);
    if (!value) return util::Err{std::move(value).error()};
    connected.kind = globally_static ? Connection::Kind::Value : Connection::Kind::Expression;
    connected.values = std::move(value->leaves);
    connected.layout = value->layout;
    connected.expression = expression;
    return connected;
  }
  EntityRef subtype = lowering::values::object_subtype(store, formal);
  bool scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype).has_value();
  connected.expression = expression;
  connected.kind = Connection::Kind::Expression;
  if (inertial != nullptr) return connected;
  if (!scalar) {
    // A composite value that analysis did not fold is evaluated by the port's own process, or computed
    // once when it is globally static (`port_connections`).
    if (auto leaves = static_leaf_values(environment, expression)) {
      connected.kind = Connection::Kind::Value;
      connected.values = std::move(*leaves);
    }
    connected.globally_static = globally_static;
    return connected;
  }
  if (std::optional<std::uint64_t> value = lowering::values::static_scalar(store, expression)) {
    connected.kind = Connection::Kind::Value;
    connected.values = {*value};
    return connected;
  }
  // A globally static actual (a generic, a generate parameter) is computed once, at elaboration.
  if (globally_static) {
    auto value =
        function0::scalar_of_subtype(environment, {expression, scope, generics}, subtype, expression);
    if (!value) return util::Err{std::move(value).error()};
    connected.kind = Connection::Kind::Value;
    connected.values = {value->word};
  }
  return connected;
}

// The layout of the unconstrained `subtype` of a part of a port with the bounds of the part's actual: a
// signal's, or an expression's value computed at elaboration (from the initial values of the signals it
// reads). The subtype's constraints read the objects of `formal_scope`.
util::Result<std::uint64_t, ElaborationError> part_bounds(Environment& environment, std::uint32_t scope,
                                                          std::uint32_t formal_scope, EntityRef port,
                                                          const PortPart& part, EntityRef subtype) {
  const vhdl_ast::Node* node = part.actual.is_set() ? environment.store.vhdl_node(part.actual) : nullptr;
  if (node == nullptr || node->kind() == NodeKind::OpenActual)
    return util::Err{environment.lowering.error_at(part.formal_name, scope,
                                                   "a part of port \"" + designator_text(environment, port) +
                                                       "\" of an unconstrained subtype is not associated")};
  EntityRef expression = part.actual;
  const auto* inertial = node->get_if<vhdl_ast::InertialActual>();
  if (inertial != nullptr) expression = EntityRef{part.actual.unit, inertial->expression};
  if (inertial == nullptr && names_signal(environment, expression)) {
    auto leaves = signal_name_leaves(environment, scope, expression, subtype, formal_scope);
    if (!leaves) return util::Err{std::move(leaves).error()};
    if (!*leaves) return util::Err{internal_error("a signal name covers no signal")};
    return (*leaves)->layout;
  }
  auto initial = initial_signal_values(environment, scope, expression);
  if (!initial) return util::Err{std::move(initial).error()};
  auto value = computed_value(environment, scope, {0, subtype}, expression, *initial);
  if (!value) return util::Err{std::move(value).error()};
  return value->layout;
}

// The layout of the unconstrained port subtype `bounds_of` of an entity bound to a component instance, with
// the bounds of the component port `port.local` when its subtype gives them; 0 when it leaves them open or
// they are known only in the instance.
util::Result<std::uint64_t, ElaborationError> local_port_bounds(Environment& environment,
                                                                std::uint32_t enclosing_scope,
                                                                std::uint32_t scope, const PortActual& port,
                                                                EntityRef bounds_of) {
  if (unconstrained_subtype(environment, port.local, enclosing_scope).is_set()) return std::uint64_t{0};
  std::uint64_t own = static_port_layout(environment, enclosing_scope, port.local);
  if (own == 0 && !port.locals.empty()) {
    auto computed = known_port_layout(environment, enclosing_scope, port.local, port.locals);
    if (!computed) return util::Err{std::move(computed).error()};
    own = *computed;
  }
  if (own == 0) return std::uint64_t{0};
  return layout_with_bounds(environment, enclosing_scope, scope, bounds_of, own, port.local);
}

util::Result<PortConnections, ElaborationError> port_connections(
    Environment& environment, std::uint32_t enclosing_scope, std::uint32_t scope, const PortActual& port,
    design::PortMode mode, std::span<const function0::KnownValue> generics) {
  PortConnections connections;
  EntityRef bounds_of = unconstrained_subtype(environment, port.formal, scope);
  if (!port.parts.empty()) {
    if (bounds_of.is_set()) {
      std::vector<EntityRef> designators;
      for (const PortPart& part : port.parts) designators.push_back(part.formal_name);
      auto layout = individual_layout(
          environment, enclosing_scope, scope, port.local.is_set() ? port.local : port.formal, bounds_of,
          designators,
          [&](std::size_t k, EntityRef subtype) -> util::Result<std::uint64_t, ElaborationError> {
            // The actual of a converted part has the conversion's bounds, not the part's.
            if (port.parts[k].conversion.is_set())
              return converted_port_layout(environment, enclosing_scope, port.formal, subtype,
                                           port.parts[k].conversion, true, port.parts[k].actual, scope);
            return part_bounds(environment, enclosing_scope, scope, port.formal, port.parts[k], subtype);
          });
      if (!layout) return util::Err{std::move(layout).error()};
      connections.layout = *layout;
    }
    for (const PortPart& part : port.parts) {
      auto connected = connection(environment, enclosing_scope, port.formal, part.actual, {}, mode, true);
      if (!connected) return util::Err{std::move(connected).error()};
      if (part.within.name.is_set()) {
        connected = local_part_connection(environment, enclosing_scope, part.within, std::move(*connected));
        if (!connected) return util::Err{std::move(connected).error()};
      }
      if (part.conversion.is_set()) {
        if (connected->kind != Connection::Kind::Signal)
          return util::Err{environment.lowering.not_supported(
              part.conversion, enclosing_scope, "conversions of formals whose actual is no signal")};
        connected->formal_conversion = part.conversion;
      }
      connections.parts.emplace_back(part.formal_name, std::move(*connected));
    }
    return connections;
  }
  // A conversion of the formal gives an unconstrained formal its bounds.
  bool within = port.within.name.is_set();
  bool converted = port.local_conversion.is_set();
  auto connected = connection(environment, enclosing_scope, port.formal, port.actual,
                              port.conversion.is_set() || within || converted ? EntityRef{} : bounds_of, mode,
                              false, port.locals, {scope, generics});
  if (!connected) return util::Err{std::move(connected).error()};
  if (converted) {
    // A port that does not read its actual refuses the conversion as it refuses any expression.
    if (mode != design::PortMode::In && mode != design::PortMode::Inout) {
      auto refused =
          connection(environment, enclosing_scope, port.formal, port.local_conversion, {}, mode, false);
      if (!refused) return util::Err{std::move(refused).error()};
      return util::Err{internal_error("a converted actual of a port that drives it was accepted")};
    }
    if (connected->kind != Connection::Kind::Signal)
      return util::Err{internal_error("a converted component port's actual is no signal")};
    connected->at = port.local_conversion;
    connected->conversion = port.local_conversion;
    // The conversion reads the component port, in the port's own bounds when its subtype gives them.
    EntityRef local =
        environment::try_name_target(environment.store, converted_name(environment, port.local_conversion));
    std::uint64_t own = static_port_layout(environment, enclosing_scope, local, connected->actual.count);
    if (own == 0 && !port.locals.empty()) {
      auto computed = known_port_layout(environment, enclosing_scope, local, port.locals);
      if (!computed) return util::Err{std::move(computed).error()};
      own = *computed;
    }
    if (own != 0) connected->actual.layout = own;
    // An unconstrained component port takes the bounds of its actual.
    if (EntityRef open = unconstrained_subtype(environment, local, enclosing_scope);
        open.is_set() && connected->actual.layout == 0) {
      auto leaves = signal_name_leaves(environment, enclosing_scope, port.actual, open);
      if (!leaves) return util::Err{std::move(leaves).error()};
      if (*leaves) connected->actual.layout = (*leaves)->layout;
    }
    if (connected->actual.layout == 0)
      return util::Err{environment.lowering.not_supported(
          port.local_conversion, enclosing_scope,
          "actuals of binding indications that convert component ports of this subtype")};
    if (bounds_of.is_set()) {
      auto layout = converted_port_layout(environment, enclosing_scope, port.formal, bounds_of,
                                          port.local_conversion, false, port.actual, scope);
      if (!layout) return util::Err{std::move(layout).error()};
      connected->layout = *layout;
    }
  }
  if (within) {
    connected = local_part_connection(environment, enclosing_scope, port.within, std::move(*connected));
    if (!connected) return util::Err{std::move(connected).error()};
  }
  if (port.conversion.is_set()) {
    if (connected->kind != Connection::Kind::Signal)
      return util::Err{environment.lowering.not_supported(
          port.conversion, enclosing_scope, "conversions of formals whose actual is no signal")};
    if (bounds_of.is_set()) {
      auto layout = converted_port_layout(environment, enclosing_scope, port.formal, bounds_of,
                                          port.conversion, true, connected->at, scope);
      if (!layout) return util::Err{std::move(layout).error()};
      connected->layout = *layout;
    }
    // The conversion of a bound entity's port is written around the component port.
    EntityRef converted_formal = port.local.is_set() ? port.local : port.formal;
    if (!keeps_formal_leaves(environment, enclosing_scope, port.conversion, converted_formal,
                             connected->actual))
      connections.conversion = port.conversion;
  }
  // A globally static composite, as `(others => '1')`, takes the port's subtype as its context.
  if (connected->kind == Connection::Kind::Expression && connected->globally_static && !bounds_of.is_set() &&
      !port.conversion.is_set()) {
    EntityRef subtype = lowering::values::object_subtype(environment.store, port.formal);
    auto layout = subtype_value_layout(environment, port.formal, scope, subtype, port.locals);
    if (!layout) return util::Err{std::move(layout).error()};
    auto value =
        computed_value(environment, enclosing_scope, {*layout, {}}, connected->expression, port.locals);
    if (!value) return util::Err{std::move(value).error()};
    connected->kind = Connection::Kind::Value;
    connected->values = std::move(value->leaves);
  }
  connections.whole = std::move(*connected);
  if (bounds_of.is_set()) {
    connections.layout = connections.whole.layout;
    if (port.local.is_set()) {
      auto own = local_port_bounds(environment, enclosing_scope, scope, port, bounds_of);
      if (!own) return util::Err{std::move(own).error()};
      if (*own != 0) {
        connections.layout = *own;
        return connections;
      }
    }
    if (connections.whole.kind != Connection::Kind::Open) return connections;
    // An in port left open takes the bounds of its default.
    const auto& declaration =
        environment.store.vhdl_node(port.formal)->get<vhdl_ast::InterfaceObjectDeclaration>();
    if (mode != design::PortMode::In || !declaration.default_value.is_some())
      return util::Err{environment.lowering.error_at(port.formal, enclosing_scope,
                                                     "port \"" + designator_text(environment, port.formal) +
                                                         "\" of an unconstrained type is not associated")};
    auto value = computed_value(environment, scope, {0, bounds_of},
                                EntityRef{port.formal.unit, declaration.default_value});
    if (!value) return util::Err{std::move(value).error()};
    connections.layout = value->layout;
  }
  return connections;
}

// The leaf layouts of the whole component port `local` when its subtype is static and has `count` leaves;
// empty otherwise.
std::vector<std::uint64_t> local_leaf_layouts(Environment& environment, std::uint32_t scope, EntityRef local,
                                              std::uint32_t count) {
  std::vector<std::uint64_t> leaves;
  EntityRef subtype = lowering::values::object_subtype(environment.store, local);
  if (auto scalar = lowering::values::static_scalar_subtype(environment.lowering, subtype)) {
    if (count == 1) leaves.push_back(scalar->layout);
    return leaves;
  }
  if (std::uint64_t layout = static_port_layout(environment, scope, local, count); layout != 0)
    design::layouts::leaf_layouts(environment.module, layout, leaves);
  return leaves;
}

// The number of leaves of the constrained component port `local`, its bounds computed with the values of
// the component's generics in `locals` when they read them; none when they are not known here.
std::optional<std::uint32_t> local_leaf_count(Environment& environment, std::uint32_t scope, EntityRef local,
                                              std::span<const function0::KnownValue> locals) {
  if (unconstrained_subtype(environment, local, scope).is_set()) return std::nullopt;
  std::uint64_t layout = static_port_layout(environment, scope, local);
  if (layout == 0 && !locals.empty()) {
    // Bounds that cannot be computed here leave the check to the entity's port and its actual.
    if (auto computed = known_port_layout(environment, scope, local, locals)) layout = *computed;
  }
  if (layout == 0) return std::nullopt;
  return design::layouts::leaf_count(*environment.design.module, layout);
}

// The error of an entity port bound to a component port of another number of elements.
std::string component_mismatch(Environment& environment, EntityRef port) {
  return "port \"" + designator_text(environment, port) +
         "\" of the entity does not have a matching element for each element of the component port";
}

// The subtype checks of `count` elements of the port from its element `first` associated with signal
// elements: against the actual, or, for the port of an entity bound to a component instance whose port
// `local` is associated whole, the actual against the component port and the component port against the
// entity's. A component port of another number of elements than the entity's cannot carry it.
Outcome check_subtypes(Environment& environment, std::uint32_t enclosing_scope, EntityRef port,
                       EntityRef local, std::span<const function0::KnownValue> locals,
                       design::SignalObjectId object, std::uint32_t first, std::uint32_t count,
                       design::PortMode mode, const Connection& connected) {
  // Kept from one port to the next, as every port checks its leaves.
  thread_local std::vector<std::uint64_t> formal;
  thread_local std::vector<std::uint64_t> actual;
  covered_leaf_layouts_into(environment, {object, first, count, 0}, formal);
  covered_leaf_layouts_into(environment, connected.actual, actual);
  std::vector<std::uint64_t> component;
  if (local.is_set() && first == 0 && count == environment.design.signal(object).count) {
    component = local_leaf_layouts(environment, enclosing_scope, local, count);
    if (component.empty())
      if (std::optional<std::uint32_t> own = local_leaf_count(environment, enclosing_scope, local, locals);
          own && *own != count)
        return util::Err{environment.lowering.error_at(connected.at, enclosing_scope,
                                                       component_mismatch(environment, port))};
  }
  if (component.size() != count)
    return check_port_subtypes(environment, enclosing_scope, port, connected.at, mode, formal, actual);
  if (auto checked =
          check_port_subtypes(environment, enclosing_scope, local, connected.at, mode, component, actual);
      !checked)
    return checked;
  return check_port_subtypes(environment, enclosing_scope, port, connected.at, mode, formal, component);
}

// The static values of `count` elements of the port from its element `first`, each in its leaf's subtype.
Outcome check_values(Environment& environment, std::uint32_t enclosing_scope, design::SignalObjectId object,
                     std::uint32_t first, std::uint32_t count, const Connection& connected) {
  std::vector<std::uint64_t> leaves = covered_leaf_layouts(environment, {object, first, count, 0});
  if (leaves.size() != count) return util::Unit{};
  for (std::uint32_t j = 0; j < count; ++j) {
    if (leaves[j] == 0) continue;
    auto header = lowering::composites::static_layout(environment.lowering,
                                                      lowering::ScalarValue::immediate(leaves[j]));
    if (!header || header->index() >= 2) continue;
    if (!design::layouts::word_in_layout(environment.module, leaves[j], connected.values[j]))
      return util::Err{
          environment.lowering.error_at(connected.at, enclosing_scope, "value does not belong to subtype")};
  }
  return util::Unit{};
}

// Connects `count` elements of the port from its element `first` as the connection says.
Outcome connect(Environment& environment, std::uint32_t enclosing_scope, EntityRef port, EntityRef local,
                std::span<const function0::KnownValue> locals, design::SignalObjectId object,
                std::uint32_t first, std::uint32_t count, design::PortMode mode,
                const Connection& connected) {
  design::Design& design = environment.design;
  design::SignalId start = design::id_of(design::index_of(design.signal(object).first) + first);
  auto formal = [&](std::uint32_t j) { return design::id_of(design::index_of(start) + j); };
  // A component port left open or associated with a value carries the bound entity's port all the same.
  if (connected.kind != Connection::Kind::Signal && local.is_set() && first == 0 &&
      count == design.signal(object).count)
    if (std::optional<std::uint32_t> own = local_leaf_count(environment, enclosing_scope, local, locals);
        own && *own != count)
      return util::Err{environment.lowering.error_at(connected.at.is_set() ? connected.at : local,
                                                     enclosing_scope, component_mismatch(environment, port))};
  switch (connected.kind) {
    case Connection::Kind::Open:
      return util::Unit{};
    case Connection::Kind::Value:
      if (connected.values.size() != count)
        return util::Err{
            environment.lowering.error_at(connected.at, enclosing_scope,
                                          "a port actual has " + std::to_string(connected.values.size()) +
                                              " leaves, but its formal has " + std::to_string(count))};
      if (auto checked = check_values(environment, enclosing_scope, object, first, count, connected);
          !checked)
        return checked;
      for (std::uint32_t j = 0; j < count; ++j) design.element(formal(j)).initial = connected.values[j];
      return util::Unit{};
    case Connection::Kind::Expression:
      for (std::uint32_t j = 0; j < count; ++j)
        design.port_link_to_set(formal(j)).state = design::PORT_IMPLICIT;
      return util::Unit{};
    case Connection::Kind::Signal:
      break;
  }
  if (connected.actual.count != count) {
    // An actual that fits the component port whole leaves the bound entity's port to blame.
    bool fits_component = false;
    if (local.is_set() && first == 0 && count == design.signal(object).count)
      if (std::optional<std::uint32_t> own = local_leaf_count(environment, enclosing_scope, local, locals))
        fits_component = *own == connected.actual.count;
    return util::Err{environment.lowering.error_at(
        connected.at, enclosing_scope,
        fits_component ? component_mismatch(environment, port)
                       : "the actual of port \"" + designator_text(environment, port) +
                             "\" does not have a matching element for each element of the formal")};
  }
  if (auto checked = check_subtypes(environment, enclosing_scope, port, local, locals, object, first, count,
                                    mode, connected);
      !checked)
    return checked;
  design::SignalId actual_start =
      design::id_of(design::index_of(design.signal(connected.actual.signal).first) + connected.actual.first);
  for (std::uint32_t j = 0; j < count; ++j) {
    design::SignalId actual = design::id_of(design::index_of(actual_start) + j);
    design::PortLink& link = design.port_link_to_set(formal(j));
    link.state = design::PORT_ASSOCIATED;
    link.actual = actual;
    if (mode != design::PortMode::In)
      design.element(actual).sources.push_back({design::ResolutionSource::Kind::Port, formal(j)});
  }
  return util::Unit{};
}

// The connection of a part associated with an expression, once the part's value layout is known: a value
// folded by analysis or computed at elaboration, or the expression for a process of its own.
util::Result<Connection, ElaborationError> settled_part(Environment& environment, std::uint32_t scope,
                                                        const Connection& part, std::uint64_t layout) {
  if (part.kind != Connection::Kind::Expression) return part;
  Connection settled = part;
  auto header =
      lowering::composites::static_layout(environment.lowering, lowering::ScalarValue::immediate(layout));
  if (!header) return util::Err{internal_error("a part of a port has no static layout")};
  if (header->index() >= 2) {
    if (!part.globally_static) return settled;
    auto value = computed_value(environment, scope, {layout, {}}, part.expression);
    if (!value) return util::Err{std::move(value).error()};
    settled.kind = Connection::Kind::Value;
    settled.values = std::move(value->leaves);
    return settled;
  }
  if (std::optional<std::uint64_t> value =
          lowering::values::static_scalar(environment.store, part.expression)) {
    settled.kind = Connection::Kind::Value;
    settled.values = {*value};
    return settled;
  }
  if (!part.globally_static) return settled;
  function0::Function0 function(environment, {part.expression, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  auto value = lowering::values::lower_scalar(lowering, part.expression);
  if (!value) return util::Err{std::move(value).error()};
  lowering.push(mir::ins::CheckSubtype{*value, lowering::ScalarValue::immediate(layout), lowering.site()});
  auto word = function.run_scalar(*value, lowering::ScalarValue::immediate(layout));
  if (!word) return util::Err{std::move(word).error()};
  settled.kind = Connection::Kind::Value;
  settled.values = {word->word};
  return settled;
}

// Adds the process of the instance that drives the part of the port's signal object with the value of the
// expression, evaluated in `enclosing_scope` again whenever a signal it reads changes.
Outcome drive_part(Environment& environment, std::uint32_t enclosing_scope, design::SignalObjectId object,
                   const NamedLeaves& part, EntityRef expression) {
  design::Design& design = environment.design;
  auto process = runtime::module::id_of(environment.module.processes.size());
  std::vector<design::DrivenRun> runs;
  if (part.count != 0) runs.push_back({part.first, part.count, false});
  auto whole = design.add_process_drivers(process, object, runs, design::DriverView::Run);
  if (!whole) return util::Err{internal_error(whole.error().message)};
  // The process schedules on the drivers of the part alone, in the part's own layout.
  std::vector<std::uint32_t> ids;
  std::uint64_t start = design::index_of(design.signal(object).first) + part.first;
  for (std::uint32_t j = 0; j < part.count; ++j)
    ids.push_back(design.element(design::id_of(start + j)).sources.back().id);
  lowering::SignalSlot formal;
  runtime::module::ScopeTables& tables =
      environment.module.instance_scopes[runtime::module::index_of(enclosing_scope)];
  auto slot = static_cast<std::uint32_t>(tables.drivers.size());
  auto header = lowering::composites::static_layout(environment.lowering,
                                                    lowering::ScalarValue::immediate(part.layout));
  if (header && header->index() >= 2) {
    auto id_layout = design::layouts::signal_id_layout(environment.module, part.layout);
    if (!id_layout) return util::Err{internal_error(std::move(id_layout).error())};
    auto placed = runtime::module::id_layout(environment.module, ids, id_layout->layout);
    if (!placed) return util::Err{internal_error("out of memory")};
    tables.drivers.push_back({0, 0, placed->data, placed->layout});
    formal.value_layout = part.layout;
  } else {
    auto placed = runtime::module::push_u32_constant(environment.module, ids.front());
    if (!placed) return util::Err{internal_error("out of memory")};
    tables.drivers.push_back({0, 0, placed->data, placed->layout});
    formal.subtype = part.layout;
  }
  auto function = lowering::processes::lower_port_actual_process(environment.lowering, expression,
                                                                 enclosing_scope, ~slot, formal);
  if (!function) return util::Err{std::move(function).error()};
  environment.module.add_process({0, enclosing_scope, *function, 0, false});
  return lowering::calls::drain_pending(environment.lowering, enclosing_scope);
}

// The root that the formal designators of a port associated in parts are read against. The designators
// of a component instance name the component's port, whose elements are the bound port's in order; they
// index the component port's own subtype when it is static and has as many elements.
FormalRoot formal_root(Environment& environment, std::uint32_t scope, const PortActual& port,
                       design::SignalObjectId object) {
  FormalRoot root{port.formal, object, environment.design.signal_values.at(object).layout};
  if (!port.local.is_set()) return root;
  root.declaration = port.local;
  if (std::uint64_t address =
          static_port_layout(environment, scope, port.local, environment.design.signal(object).count);
      address != 0)
    root.layout = address;
  return root;
}

}  // namespace

Outcome drive_from_expression(Environment& environment, std::uint32_t enclosing_scope, EntityRef declaration,

                              design::SignalObjectId object, EntityRef expression) {
  auto process = runtime::module::id_of(environment.module.processes.size());
  std::uint32_t count = environment.design.signal(object).count;
  std::vector<design::DrivenRun> runs;
  if (count != 0) runs.push_back({0, count, false});
  auto layout = environment.design.add_process_drivers(process, object, runs, design::DriverView::Run);
  if (!layout) return util::Err{internal_error(layout.error().message)};
  runtime::module::ScopeTables& tables =
      environment.module.instance_scopes[runtime::module::index_of(enclosing_scope)];
  auto slot = static_cast<std::uint32_t>(tables.drivers.size());
  tables.drivers.push_back({0, 0, layout->address, layout->layout});
  auto function = lowering::processes::lower_port_actual_process(
      environment.lowering, expression, enclosing_scope, ~slot, environment.lowering.signals.at(declaration));
  if (!function) return util::Err{std::move(function).error()};
  environment.module.add_process({0, enclosing_scope, *function, 0, false});
  return lowering::calls::drain_pending(environment.lowering, enclosing_scope);
}

util::Result<std::vector<PortActual>, ElaborationError> port_actuals(
    Environment& environment, std::uint32_t scope, ast_core::UnitId formal_unit,
    const vhdl_ast::NodeList& formals, ast_core::UnitId map_unit, const vhdl_ast::NodeList& map) {
  std::vector<PortActual> ports;
  ports.reserve(formals.size);
  for (ast_core::NodeId formal : formals)
    ports.push_back({EntityRef{formal_unit, formal}, {}, {}, {}, {}, {}, {}});
  for (ast_core::NodeId id : map) {
    EntityRef element{map_unit, id};
    const vhdl_ast::Node* node = environment.store.vhdl_node(element);
    const auto* association = node != nullptr ? node->get_if<vhdl_ast::AssociationElement>() : nullptr;
    if (association == nullptr)
      return util::Err{internal_error("a port map has a node that is no association element")};
    auto port = std::find_if(ports.begin(), ports.end(), [&](const PortActual& candidate) {
      return candidate.formal == association->reference;
    });
    if (port == ports.end())
      return util::Err{internal_error("a formal of a port map does not denote a port")};
    EntityRef actual = association->actual.is_some() ? EntityRef{map_unit, association->actual} : EntityRef{};
    if (association->formal.is_some()) {
      EntityRef formal_name{map_unit, association->formal};
      const vhdl_ast::Node* formal = environment.store.vhdl_node(formal_name);
      if (formal == nullptr)
        return util::Err{internal_error(environment::node_reference_text(formal_name) + " does not resolve")};
      if (formal->kind() != NodeKind::SimpleName) {
        if (is_part_name(environment, formal_name, port->formal)) {
          port->parts.push_back({formal_name, element, actual, {}, {}});
          continue;
        }
        if (EntityRef part = formal_conversion_part(environment, formal_name, port->formal); part.is_set()) {
          port->parts.push_back({part, element, actual, {}, formal_name});
          continue;
        }
        if (!formal_conversion_argument(environment, formal_name).is_set())
          return util::Err{
              environment.lowering.not_supported(element, scope, "port associations through a conversion")};
        port->conversion = formal_name;
      }
    }
    port->association = element;
    port->actual = actual;
  }
  return ports;
}

util::Result<std::vector<design::SignalObjectId>, ElaborationError> elaborate_ports(
    Environment& environment, std::uint32_t enclosing_scope, std::uint32_t scope,
    const std::vector<PortActual>& ports, std::span<const function0::KnownValue> generics) {
  LocalPortReads local_reads(environment, ports);
  std::vector<design::PortMode> modes;
  std::vector<PortConnections> connections;
  modes.reserve(ports.size());
  connections.reserve(ports.size());
  auto implicit_signals_of = [&](EntityRef actual) -> util::Result<util::Unit, ElaborationError> {
    if (!actual.is_set()) return util::Unit{};
    return elaborate_implicit_signals(environment, enclosing_scope, actual);
  };
  for (const PortActual& port : ports) {
    if (auto implicit = implicit_signals_of(port.actual); !implicit)
      return util::Err{std::move(implicit).error()};
    for (const PortPart& part : port.parts)
      if (auto implicit = implicit_signals_of(part.actual); !implicit)
        return util::Err{std::move(implicit).error()};
    auto mode = port_mode(environment, port.formal, scope);
    if (!mode) return util::Err{std::move(mode).error()};
    auto connected = port_connections(environment, enclosing_scope, scope, port, *mode, generics);
    if (!connected) return util::Err{std::move(connected).error()};
    modes.push_back(*mode);
    connections.push_back(std::move(*connected));
  }
  std::vector<design::SignalObjectId> objects;
  objects.reserve(ports.size());
  for (std::size_t k = 0; k < ports.size(); ++k) {
    const PortConnections& connected = connections[k];
    // The default of a port that drives its actual is its driving value until a driver changes it.
    bool defaulted = modes[k] != design::PortMode::In ||
                     (connected.parts.empty() && connected.whole.kind == Connection::Kind::Open);
    // A component port elaborated as a signal of its own reads the values of the component's generics.
    auto object =
        elaborate_signal(environment, ports[k].formal, scope, connected.layout, defaulted, ports[k].locals);
    if (!object) return util::Err{std::move(object).error()};
    objects.push_back(*object);
    const design::SignalInfo& info = environment.design.signal(*object);
    for (std::uint32_t j = 0; j < info.count; ++j) {
      design::PortLink& link =
          environment.design.port_link_to_set(design::id_of(design::index_of(info.first) + j));
      link.mode = modes[k];
      link.state = design::PORT_OPEN;
    }
    if (!connected.parts.empty()) {
      FormalRoot root = formal_root(environment, scope, ports[k], *object);
      // Bounds that depend on generics are known only here: the parts must cover every element.
      std::vector<bool> covered(info.count, false);
      for (const auto& [formal_name, part] : connected.parts) {
        auto leaves = formal_part_leaves(environment, enclosing_scope, formal_name, root);
        if (!leaves) return util::Err{std::move(leaves).error()};
        for (std::uint32_t j = 0; j < leaves->count && leaves->first + j < info.count; ++j)
          covered[leaves->first + j] = true;
        if (part.formal_conversion.is_set() || part.conversion.is_set()) {
          EntityRef actual_name =
              part.conversion.is_set() ? actual_conversion_operand(environment, part.conversion) : part.at;
          if (auto done = connect_converted(
                  environment, enclosing_scope, ports[k].formal, *object, modes[k],
                  {part.formal_conversion, part.conversion, actual_name, formal_name, *leaves, root},
                  part.actual);
              !done)
            return util::Err{std::move(done).error()};
          continue;
        }
        auto settled = settled_part(environment, enclosing_scope, part, leaves->layout);
        if (!settled) return util::Err{std::move(settled).error()};
        if (auto done = connect(environment, enclosing_scope, ports[k].formal, {}, {}, *object, leaves->first,
                                leaves->count, modes[k], *settled);
            !done)
          return util::Err{std::move(done).error()};
        if (settled->kind == Connection::Kind::Expression)
          if (auto driven = drive_part(environment, enclosing_scope, *object, *leaves, settled->expression);
              !driven)
            return util::Err{std::move(driven).error()};
      }
      if (std::find(covered.begin(), covered.end(), false) != covered.end())
        return util::Err{environment.lowering.error_at(connected.parts.front().first, enclosing_scope,
                                                       "the parts associated with port \"" +
                                                           designator_text(environment, ports[k].formal) +
                                                           "\" leave elements of it unassociated")};
    }
    if (connected.conversion.is_set() || connected.whole.conversion.is_set()) {
      EntityRef actual_name = connected.whole.conversion.is_set()
                                  ? converted_name(environment, connected.whole.conversion)
                                  : connected.whole.at;
      if (auto done = connect_converted(environment, enclosing_scope, ports[k].formal, *object, modes[k],
                                        {connected.conversion, connected.whole.conversion, actual_name},
                                        connected.whole.actual);
          !done)
        return util::Err{std::move(done).error()};
    } else if (connected.parts.empty()) {
      if (auto done = connect(environment, enclosing_scope, ports[k].formal, ports[k].local, ports[k].locals,
                              *object, 0, info.count, modes[k], connected.whole);
          !done)
        return util::Err{std::move(done).error()};
    }
    if (connected.whole.kind == Connection::Kind::Expression)
      if (auto driven = drive_from_expression(environment, enclosing_scope, ports[k].formal, *object,
                                              connected.whole.expression);
          !driven)
        return util::Err{std::move(driven).error()};
  }
  return objects;
}

}  // namespace elaboration
