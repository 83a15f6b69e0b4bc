// Conversions in port associations that the signal update runs.
#include "elaboration/port_conversion_functions.h"

#include <vector>

#include "design/layouts.h"
#include "elaboration/formal_designators.h"
#include "elaboration/port_conversions.h"
#include "elaboration/resolved_leaves.h"
#include "elaboration/user_errors.h"
#include "lowering/calls/subprograms.h"
#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/calls.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/name_analyses.h"
#include "lowering/signals/leaf_words.h"
#include "lowering/values/expression_values.h"
#include "mir/layouts/memory.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using lowering::ScalarValue;

// One side of a converted association: its value layout (a scalar subtype's for a scalar) and its leaves.
struct Side {
  std::uint64_t layout = 0;
  bool composite = false;
  std::vector<design::SignalId> elements;
  bool resolved = false;  // some of the elements are resolved
};

// Whether a resolution function resolves some of the elements of the actual, one by one or as a whole.
bool resolves_part(Environment& environment, const NamedLeaves& actual) {
  const SignalResolutions* found = environment.resolutions.find(actual.signal);
  if (found == nullptr) return false;
  auto overlaps = [&](std::uint32_t first, std::uint32_t count) {
    return first < actual.first + actual.count && actual.first < first + count;
  };
  for (const ResolvedLeaves& range : found->ranges)
    if (overlaps(range.first, range.count)) return true;
  for (const WholeResolution& whole : found->wholes)
    if (overlaps(whole.first, whole.count)) return true;
  return false;
}

// Elements that stand in for the actual's elements as the sources that the conversion drives, for an actual
// that is resolved with the conversion's value as one of its sources.
std::vector<design::SignalId> intermediate_elements(design::Design& design, const Side& actual) {
  std::vector<design::SignalId> made;
  for (design::SignalId element : actual.elements) {
    design::SignalId intermediate = design.push_element(design.element(element).initial);
    design.element(intermediate).kind = design::ELEMENT_ASSOCIATION;
    design.element(intermediate).real = design.element(element).real;
    design.element(element).sources.push_back({design::ResolutionSource::Kind::Port, intermediate});
    made.push_back(intermediate);
  }
  design.association_elements.push_back(made);
  return made;
}

// The formal's driving values become sources of the actual's elements as they are.
void pass_driving_values(design::Design& design, const Side& formal, const Side& actual) {
  for (std::size_t k = 0; k < formal.elements.size(); ++k)
    design.element(actual.elements[k])
        .sources.push_back({design::ResolutionSource::Kind::Port, formal.elements[k]});
}

std::vector<design::SignalId> leaves_of(const design::Design& design, design::SignalObjectId object,
                                        std::uint32_t first, std::uint32_t count) {
  std::vector<design::SignalId> leaves;
  std::uint64_t start = design::index_of(design.signal(object).first) + first;
  for (std::uint32_t j = 0; j < count; ++j) leaves.push_back(design::id_of(start + j));
  return leaves;
}

bool composite_layout(Environment& environment, std::uint64_t layout) {
  auto header = lowering::composites::static_layout(environment.lowering, ScalarValue::immediate(layout));
  return header && header->index() >= 2;
}

util::Result<Side, ElaborationError> formal_side(Environment& environment, EntityRef port,
                                                 design::SignalObjectId object,
                                                 const ConvertedAssociation& association) {
  const design::Design& design = environment.design;
  if (association.formal_part.is_set()) {
    // A part of the formal: its leaves with the part's layout, a scalar element with its leaf's.
    const NamedLeaves& part = association.formal_leaves;
    Side side{part.layout, false, leaves_of(design, object, part.first, part.count)};
    if (side.layout != 0 && composite_layout(environment, side.layout)) {
      side.composite = true;
      return side;
    }
    std::vector<std::uint64_t> leaves;
    design::layouts::leaf_layouts(environment.module, design.signal_values.at(object).layout, leaves);
    if (part.count != 1 || part.first >= leaves.size())
      return util::Err{internal_error("a converted part of a port has no value layout")};
    side.layout = leaves[part.first];
    return side;
  }
  Side side{0, false, leaves_of(design, object, 0, design.signal(object).count)};
  if (auto value = design.signal_values.find(object); value != design.signal_values.end()) {
    side.layout = value->second.layout;
    side.composite = true;
    return side;
  }
  auto slot = environment.lowering.signals.find(port);
  if (slot == environment.lowering.signals.end() || slot->second.subtype == 0)
    return util::Err{internal_error("a scalar signal has no subtype layout")};
  side.layout = slot->second.subtype;
  return side;
}

// The value layout of a whole composite signal, 0 for a scalar one; an implicit signal keeps it in its
// signal slot.
std::uint64_t whole_value_layout(Environment& environment, design::SignalObjectId object) {
  const design::Design& design = environment.design;
  if (auto value = design.signal_values.find(object); value != design.signal_values.end())
    return value->second.layout;
  const design::SignalOrigin& origin = design.signal_origins[design::index_of(object)];
  auto slot = environment.lowering.signals.find(environment.declarations[origin.declaration]);
  return slot != environment.lowering.signals.end() ? slot->second.value_layout : 0;
}

// The actual's side; `name` names it, a part of a composite signal perhaps, whose layout is read here.
util::Result<Side, ElaborationError> actual_side(Environment& environment, std::uint32_t scope,
                                                 EntityRef name, const NamedLeaves& actual) {
  const design::Design& design = environment.design;
  Side side{actual.layout, false, leaves_of(design, actual.signal, actual.first, actual.count),
            resolves_part(environment, actual)};
  const design::SignalOrigin& origin = design.signal_origins[design::index_of(actual.signal)];
  EntityRef declaration = environment.declarations[origin.declaration];
  std::uint64_t whole = whole_value_layout(environment, actual.signal);
  if (side.layout == 0 && whole != 0 && actual.count == 1) {
    // One leaf of a composite signal has its leaf's layout.
    std::vector<std::uint64_t> leaves;
    design::layouts::leaf_layouts(environment.module, whole, leaves);
    if (actual.first < leaves.size()) side.layout = leaves[actual.first];
  }
  if (side.layout == 0 && whole != 0 && implicit_part_root(environment, name).is_set()) {
    auto part = implicit_part_layout(environment, scope, name);
    if (!part) return util::Err{std::move(part).error()};
    side.layout = *part;
  }
  if (side.layout == 0 && whole != 0) {
    auto part = formal_part_leaves(environment, scope, name, {declaration, actual.signal, whole});
    if (!part) return util::Err{std::move(part).error()};
    side.layout = part->layout;
  }
  if (side.layout != 0 && composite_layout(environment, side.layout)) {
    side.composite = true;
    return side;
  }
  if (side.layout == 0) {
    auto slot = environment.lowering.signals.find(declaration);
    if (slot == environment.lowering.signals.end() || slot->second.subtype == 0)
      return util::Err{internal_error("a scalar signal has no subtype layout")};
    side.layout = slot->second.subtype;
  }
  return side;
}

// Binds the object `formal` to a value of its layout `whole` in which the part `part` holds the function's
// parameter value of layout `from`; the conversion reads that part alone.
lowering::LoweringResult<util::Unit> bind_part(lowering::FunctionLowering& lowering, EntityRef formal,
                                               std::uint64_t whole, EntityRef part, const Side& from) {
  ScalarValue whole_layout = ScalarValue::immediate(whole);
  mir::LocalIndex base = lowering.new_local();
  lowering.push(mir::ins::ReserveTsp{lowering::composites::layout_size(lowering, whole_layout), false,
                                     lowering.site(), base});
  lowering.bindings.insert_or_assign(formal,
                                     lowering::lowered::Composite{ScalarValue::local(base), whole_layout});
  auto place = lowering::composites::lower_name_part(lowering, part);
  if (!place) return util::Err{std::move(place).error()};
  if (place->scalar != !from.composite)
    return util::Err{lowering.error_at(part, "a converted part is not of its value's kind")};
  if (place->scalar) {
    lowering.push(mir::ins::Store{mir::LocalIndex{0}, place->place.base, place->access});
    return util::Unit{};
  }
  auto words = lowering::signals::word_layout(lowering.context, from.layout);
  if (!words) return util::Err{std::move(words).error()};
  lowering.push(mir::ins::Copy{
      {ScalarValue::local(mir::LocalIndex{0}), ScalarValue::immediate(words->sized.layout)}, place->place});
  return util::Unit{};
}

// The function that the signal update calls with the value of one side (`from`): one word for a scalar,
// else an array of one word per leaf; it returns the other side's value likewise. With `part` set that
// value is the one of the part of the object `formal`, whose whole value has the layout `whole`.
lowering::LoweringResult<std::uint32_t> conversion_function(Environment& environment, std::uint32_t scope,
                                                            EntityRef conversion, EntityRef formal,
                                                            const Side& from, const Side& to, EntityRef part,
                                                            std::uint64_t whole) {
  lowering::LoweringContext& context = environment.lowering;
  std::uint32_t id = context.module.functions.declare();
  std::uint32_t parameters = from.composite ? 2 : 1;
  lowering::FunctionLowering lowering(context, mir::FunctionId{id}, scope, parameters, to.composite ? 2 : 1);
  lowering::FunctionLowering::LocationScope location(lowering, conversion);
  lowering.kind = lowering::FunctionLowering::Kind::Function;
  ScalarValue from_layout = ScalarValue::immediate(from.layout);
  if (part.is_set()) {
    if (auto bound = bind_part(lowering, formal, whole, part, from); !bound)
      return util::Err{std::move(bound).error()};
  } else if (from.composite) {
    // The leaf words, seen in the shape of the formal's value, take the formal's own layout.
    auto words = lowering::signals::word_layout(context, from.layout);
    if (!words) return util::Err{std::move(words).error()};
    mir::LocalIndex base = lowering.new_local();
    lowering.push(mir::ins::ReserveTsp{lowering::composites::layout_size(lowering, from_layout), false,
                                       lowering.site(), base});
    lowering.push(
        mir::ins::Copy{{ScalarValue::local(mir::LocalIndex{0}), ScalarValue::immediate(words->sized.layout)},
                       mir::CompositeSource{ScalarValue::local(base), from_layout}});
    lowering.bindings.insert_or_assign(formal,
                                       lowering::lowered::Composite{ScalarValue::local(base), from_layout});
  } else {
    lowering.bindings.insert_or_assign(
        formal, lowering::lowered::Scalar{ScalarValue::local(mir::LocalIndex{0}), from_layout});
  }
  mir::LocalIndex result{parameters};
  ScalarValue to_layout = ScalarValue::immediate(to.layout);
  if (!to.composite) {
    auto value = lowering::values::lower_scalar(lowering, conversion);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckSubtype{*value, to_layout, lowering.site()});
    lowering.push(mir::ins::CopyScalar{*value, result});
  } else {
    auto value = lowering::composites::lower_composite(lowering, conversion, to_layout);
    if (!value) return util::Err{std::move(value).error()};
    lowering.push(mir::ins::CheckElementMatch{to_layout, value->layout, lowering.site()});
    lowering.push(mir::ins::CheckCompositeSubtype{*value, to_layout, true, lowering.site()});
    // The other side's leaves as one word each: copied in the shape of its value, returned as an array.
    auto shaped = lowering::signals::word_layout(context, to.layout);
    if (!shaped) return util::Err{std::move(shaped).error()};
    auto words = lowering::composites::place_array_layout(
        context,
        mir::layouts::make_address(mir::layouts::REGION_READ_ONLY,
                                   context.module.builtin_layout(runtime::module::BuiltinLayout::FullRange)),
        0, static_cast<std::int64_t>(to.elements.size()) - 1, true);
    if (!words) return util::Err{std::move(words).error()};
    ScalarValue words_layout = ScalarValue::immediate(*words);
    mir::LocalIndex base = lowering.new_local();
    lowering.push(mir::ins::ReserveTsp{lowering::composites::layout_size(lowering, words_layout), false,
                                       lowering.site(), base});
    lowering.push(mir::ins::Copy{*value, mir::CompositeSource{ScalarValue::local(base),
                                                              ScalarValue::immediate(shaped->sized.layout)}});
    lowering.push(mir::ins::CopyScalar{ScalarValue::local(base), result});
    lowering.push(mir::ins::CopyScalar{words_layout, mir::LocalIndex{result.value + 1}});
  }
  lowering.push(mir::ins::Return{});
  context.module.functions.define(id, lowering.builder.finish());
  if (auto drained = lowering::calls::drain_pending(context, scope); !drained)
    return util::Err{std::move(drained).error()};
  return id;
}

// Builds the function of `conversion` from `from` to `to` with `bound` standing for the converted value, and
// records what the signal update runs: on the port's element for scalars, else a port conversion record.
// `part` is the part of the object `bound` that the conversion converts, of the whole layout `whole`.
util::Result<util::Unit, ElaborationError> convert(Environment& environment, std::uint32_t scope,
                                                   EntityRef conversion, EntityRef bound, const Side& formal,
                                                   const Side& actual, std::uint8_t side, EntityRef part = {},
                                                   std::uint64_t whole = 0) {
  const Side& from = side == 0 ? formal : actual;
  const Side& to = side == 0 ? actual : formal;
  auto function = conversion_function(environment, scope, conversion, bound, from, to, part, whole);
  if (!function) return util::Err{std::move(function).error()};
  design::Design& design = environment.design;
  design.queued_conversions.insert(*function);
  bool same_count = formal.elements.size() == actual.elements.size();
  for (std::size_t k = 0; k < formal.elements.size(); ++k) {
    design::PortLink& link = design.port_link_to_set(formal.elements[k]);
    link.state = same_count ? design::PORT_ASSOCIATED : design::PORT_CONVERTED;
    if (same_count) link.actual = actual.elements[k];
  }
  std::vector<design::SignalId> driven = actual.elements;
  if (side == 0 && actual.resolved) driven = intermediate_elements(design, actual);
  if (!formal.composite && !actual.composite) {
    design::PortLink& link = design.port_link_to_set(formal.elements.front());
    if (side == 0) {
      link.formal_function = *function;
      link.formal_scope = scope;
      design.element(driven.front())
          .sources.push_back({design::ResolutionSource::Kind::Port, formal.elements.front()});
    } else {
      link.actual_function = *function;
      link.actual_scope = scope;
    }
    return util::Unit{};
  }
  design.port_associations.push_back(
      {formal.elements, side == 0 ? driven : actual.elements, *function, scope, side});
  return util::Unit{};
}

// The signal declaration (or the implicit signal) that a static element, slice or field name reaches
// through its prefixes, or that the name of an alias of a part of it denotes; none for other names.
EntityRef converted_part_root(Environment& environment, EntityRef name) {
  if (lowering::expressions::longest_static_prefix(environment.store, name) != name) return {};
  if (environment::object_alias(environment.store, name).is_set() &&
      !whole_signal(environment, name).is_set()) {
    EntityRef target =
        environment::follow_aliases(environment.store, environment::try_name_target(environment.store, name));
    return declared_signal(environment, target) ? target : EntityRef{};
  }
  if (EntityRef implicit = implicit_part_root(environment, name); implicit.is_set()) return implicit;
  return declared_part_root(environment, name);
}

}  // namespace

util::Result<util::Unit, ElaborationError> connect_converted(Environment& environment, std::uint32_t scope,
                                                             EntityRef port, design::SignalObjectId object,
                                                             design::PortMode mode,
                                                             const ConvertedAssociation& association,
                                                             const NamedLeaves& actual) {
  EntityRef at =
      association.formal_conversion.is_set() ? association.formal_conversion : association.actual_conversion;
  // An out or buffer port drives through the formal's conversion, an in port reads through the actual's,
  // an inout port does both; a direction without its conversion passes the values as they are.
  bool writes = mode != design::PortMode::In;
  bool reads = mode == design::PortMode::In || mode == design::PortMode::Inout;
  if ((writes && !reads && !association.formal_conversion.is_set()) ||
      (reads && !writes && !association.actual_conversion.is_set()))
    return util::Err{internal_error("a port conversion is on the side that the port's mode does not use")};
  auto formal_leaves = formal_side(environment, port, object, association);
  if (!formal_leaves) return util::Err{std::move(formal_leaves).error()};
  auto actual_leaves = actual_side(environment, scope, association.actual_name, actual);
  if (!actual_leaves) return util::Err{std::move(actual_leaves).error()};
  if (writes != association.formal_conversion.is_set() || reads != association.actual_conversion.is_set()) {
    if (formal_leaves->elements.size() != actual_leaves->elements.size())
      return util::Err{environment.lowering.error_at(
          at, scope,
          "a port association of " + std::to_string(formal_leaves->elements.size()) + " formal leaves with " +
              std::to_string(actual_leaves->elements.size()) +
              " actual leaves has no conversion for mode Inout")};
    if (!association.formal_conversion.is_set())
      pass_driving_values(environment.design, *formal_leaves, *actual_leaves);
  }
  if (writes && association.formal_conversion.is_set()) {
    EntityRef formal =
        association.formal_part.is_set()
            ? association.root.declaration
            : environment::try_name_target(
                  environment.store, conversion_argument(environment.store, association.formal_conversion));
    if (!formal.is_set()) return util::Err{internal_error("a conversion of a formal names no formal")};
    if (auto done = convert(environment, scope, association.formal_conversion, formal, *formal_leaves,
                            *actual_leaves, 0, association.formal_part, association.root.layout);
        !done)
      return done;
  }
  if (reads && association.actual_conversion.is_set()) {
    // A conversion of a part of a signal reads the part of the whole signal's value.
    if (EntityRef root = converted_part_root(environment, association.actual_name); root.is_set()) {
      std::uint64_t whole = whole_value_layout(environment, actual.signal);
      if (whole == 0) return util::Err{internal_error("a signal with a converted part has no value layout")};
      return convert(environment, scope, association.actual_conversion, root, *formal_leaves, *actual_leaves,
                     1, association.actual_name, whole);
    }
    // An implicit signal is bound by its attribute name.
    EntityRef signal = names_implicit_signal(environment, association.actual_name)
                           ? association.actual_name
                           : environment::try_name_target(environment.store, association.actual_name);
    return convert(environment, scope, association.actual_conversion, signal, *formal_leaves, *actual_leaves,
                   1);
  }
  return util::Unit{};
}

EntityRef converted_name(Environment& environment, EntityRef actual) {
  EntityRef operand = environment.conversion_operand(actual);
  const vhdl_ast::Node* named = environment.store.vhdl_node(operand);
  if (named == nullptr) return {};
  if (named->kind() == vhdl_ast::NodeKind::SimpleName) return operand;
  if (named->kind() == vhdl_ast::NodeKind::AttributeName && environment.signal_objects.contains(operand))
    return operand;
  if (named->kind() == vhdl_ast::NodeKind::SelectedName &&
      declared_signal(environment, environment::try_name_target(environment.store, operand)))
    return operand;
  return converted_part_root(environment, operand).is_set() ? operand : EntityRef{};
}

EntityRef actual_conversion_operand(Environment& environment, EntityRef actual) {
  EntityRef operand = converted_name(environment, actual);
  return operand.is_set() && names_signal(environment, operand) ? operand : EntityRef{};
}

}  // namespace elaboration
