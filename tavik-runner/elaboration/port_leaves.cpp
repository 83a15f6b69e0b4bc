// The signal elements of a static signal name.
#include "elaboration/port_leaves.h"

#include <algorithm>

#include "design/layouts.h"
#include "design/signal_layouts.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/user_errors.h"
#include "lowering/composites/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/shape.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/values/scalar_subtypes.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using lowering::ScalarValue;

// Whether a name denotes an object or part of one (rather than a library, a package or a design unit).
bool names_object(Environment& environment, EntityRef name) {
  EntityRef target = environment.name_targets(name).object;
  const vhdl_ast::Node* node = environment.store.vhdl_node(target);
  if (node == nullptr) return false;
  switch (node->kind()) {
    case vhdl_ast::NodeKind::ExternalName:
    case vhdl_ast::NodeKind::SignalDeclaration:
    case vhdl_ast::NodeKind::InterfaceObjectDeclaration:
    case vhdl_ast::NodeKind::ConstantDeclaration:
    case vhdl_ast::NodeKind::VariableDeclaration:
    case vhdl_ast::NodeKind::ElementDeclaration:
      return true;
    default:
      return false;
  }
}

// Whether a name is that of an alias of a part of an object, or of an alias with a composite subtype of
// its own, at any depth of aliases.
bool aliases_part(Environment& environment, EntityRef name) {
  environment::NodeStore& store = environment.store;
  for (int step = 0; step < 64; ++step) {
    EntityRef alias = environment::object_alias(store, name);
    if (!alias.is_set()) return false;
    const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
    if (declaration.subtype.is_some() &&
        lowering::layouts::shape_is_composite(store, EntityRef{alias.unit, declaration.subtype}))
      return true;
    name = environment::aliased_name(store, alias);
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return false;
    if (node->kind() == vhdl_ast::NodeKind::SelectedName &&
        names_object(environment, EntityRef{name.unit, node->get<vhdl_ast::SelectedName>().prefix}))
      return true;
    if (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName)
      return true;
  }
  return false;
}

// The first prefix of an element, slice or field name (at any depth) that `is_root` accepts, or none;
// `is_root` takes the declaration that the prefix denotes through aliases, the one it names itself and the
// prefix.
template <typename Accept>
EntityRef prefix_root(Environment& environment, EntityRef name, Accept is_root) {
  environment::NodeStore& store = environment.store;
  for (int step = 0; step < 64; ++step) {
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return {};
    ast_core::NodeId prefix;
    if (const auto* indexed = node->get_if<vhdl_ast::IndexedName>()) {
      prefix = indexed->prefix;
    } else if (const auto* applied = node->get_if<vhdl_ast::ApplyArguments>()) {
      prefix = applied->prefix;
    } else if (const auto* slice = node->get_if<vhdl_ast::SliceName>()) {
      prefix = slice->prefix;
    } else if (const auto* slicing = node->get_if<vhdl_ast::Slicing>()) {
      prefix = slicing->prefix;
    } else if (const auto* selected = node->get_if<vhdl_ast::SelectedName>()) {
      prefix = selected->prefix;
    } else {
      return {};
    }
    name = EntityRef{name.unit, prefix};
    const vhdl_ast::Node* named = store.vhdl_node(name);
    // An external name and an implicit signal such as `v'DELAYED(1 ns)` are signals of their own.
    if (named != nullptr &&
        (named->kind() == vhdl_ast::NodeKind::ExternalName ||
         (named->kind() == vhdl_ast::NodeKind::AttributeName && environment.signal_objects.contains(name))))
      return is_root(name, name, name) ? name : EntityRef{};
    if (named == nullptr || (named->kind() != vhdl_ast::NodeKind::SimpleName &&
                             named->kind() != vhdl_ast::NodeKind::SelectedName))
      continue;
    auto [named_target, target] = environment.name_targets(name);
    if (is_root(target, named_target, name)) return target;
  }
  return {};
}

// The signal declaration that an element, slice or field name, or the name of an alias of one, reaches
// through its prefixes, or none.
EntityRef part_root(Environment& environment, EntityRef name) {
  if (aliases_part(environment, name)) {
    EntityRef target = environment.name_targets(name).object;
    return environment.signal_objects.contains(target) ? target : EntityRef{};
  }
  return prefix_root(environment, name, [&](EntityRef target, EntityRef, EntityRef) {
    return environment.signal_objects.contains(target);
  });
}

// The leaves of a field of a record signal, at any depth, read from the whole signal's layout (a formal
// designator such as `p.x` has no recorded target of its own); none for other names.
std::optional<NamedLeaves> field_leaves(Environment& environment, EntityRef name, EntityRef& type) {
  environment::NodeStore& store = environment.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  if (EntityRef whole = whole_signal(environment, name); whole.is_set()) {
    design::SignalObjectId object = environment.signal_objects.at(whole).object;
    auto value = environment.design.signal_values.find(object);
    if (value == environment.design.signal_values.end()) return std::nullopt;
    type = lowering::values::object_subtype(store, whole);
    return NamedLeaves{object, 0, environment.design.signal(object).count, value->second.layout};
  }
  const auto* selected = node->get_if<vhdl_ast::SelectedName>();
  if (selected == nullptr) return std::nullopt;
  std::optional<NamedLeaves> prefix = field_leaves(environment, EntityRef{name.unit, selected->prefix}, type);
  if (!prefix) return std::nullopt;
  EntityRef element = vhdl_analyzer::record_element_by_name(store.context(), type, selected->suffix);
  if (!element.is_set()) return std::nullopt;
  auto elements = vhdl_analyzer::elements_of_record(store.context(), type);
  auto position = std::find(elements.begin(), elements.end(), element);
  std::optional<design::layouts::LeafRange> range = design::layouts::element_leaves(
      *environment.design.module, prefix->layout, position - elements.begin());
  if (!range) return std::nullopt;
  EntityRef constrained = vhdl_analyzer::record_element_subtype(store.context(), type, element);
  type = constrained.is_set() ? constrained : lowering::values::object_subtype(store, element);
  return NamedLeaves{prefix->signal, prefix->first + range->first, range->count, range->layout};
}

// The prefix of an element or a slice name and its index expressions (one per dimension) or its explicit
// range; none for other names.
std::optional<std::pair<EntityRef, NamePart>> part_of(environment::NodeStore& store, EntityRef name) {
  EntityRef prefix;
  NamePart part;
  if (auto slice = environment::slice_of(store, name)) {
    prefix = slice->first;
    part.range = slice->second;
  } else if (auto indexing = environment::indexing_of(store, name); indexing && !indexing->indexes.empty()) {
    prefix = indexing->prefix;
    part.indexes = std::move(indexing->indexes);
  } else {
    return std::nullopt;
  }
  // Slices by a subtype or a range attribute are left to function 0.
  const vhdl_ast::Node* range = part.range.is_set() ? store.vhdl_node(part.range) : nullptr;
  if (part.range.is_set() && (range == nullptr || range->kind() != vhdl_ast::NodeKind::ExplicitRange))
    return std::nullopt;
  return std::pair{prefix, std::move(part)};
}

// The parts of `name` down to the simple name they apply to, with its target; no parts for other names.
NameParts name_parts(environment::NodeStore& store, EntityRef name) {
  NameParts found;
  EntityRef prefix = name;
  for (auto part = part_of(store, prefix); part; part = part_of(store, prefix)) {
    if (found.parts.size() == 64) return {};
    prefix = part->first;
    found.parts.push_back(std::move(part->second));
  }
  const vhdl_ast::Node* prefix_node = store.vhdl_node(prefix);
  if (found.parts.empty() || prefix_node == nullptr || prefix_node->kind() != vhdl_ast::NodeKind::SimpleName)
    return {};
  found.target = environment::try_name_target(store, prefix);
  return found;
}

// The parts of `name`, walked once for all its instances while no substitution changes what names denote.
const NameParts& remembered_name_parts(Environment& environment, EntityRef name, NameParts& own) {
  if (environment::substitutes_any()) {
    own = name_parts(environment.store, name);
    return own;
  }
  if (auto found = environment.name_parts.find(name); found != environment.name_parts.end())
    return found->second;
  return environment.name_parts.emplace(name, name_parts(environment.store, name)).first->second;
}

// The leaves of an element or a slice, at any depth, of a whole signal named directly (no alias) whose
// indexes and bounds elaboration knows without function 0, such as `chain(k + 1)` or `grid(r)(c)` in a
// generate, with the part's value layout (0 for a slice); none for other names (a part of a slice among
// them) and for parts out of range, which function 0 reports.
std::optional<NamedLeaves> known_part_leaves(Environment& environment, std::uint32_t scope, EntityRef name,
                                             EntityRef root) {
  environment::NodeStore& store = environment.store;
  NameParts own;
  const NameParts& named = remembered_name_parts(environment, name, own);
  if (named.parts.empty() || named.target != root || environment.external_parts.contains(root))
    return std::nullopt;
  design::SignalObjectId object = environment.signal_objects.at(root).object;
  auto value = environment.design.signal_values.find(object);
  if (value == environment.design.signal_values.end()) return std::nullopt;
  const runtime::module::Module& module = *environment.design.module;
  design::layouts::LeafRange covered{0, environment.design.signal(object).count, value->second.layout};
  for (auto part = named.parts.rbegin(); part != named.parts.rend(); ++part) {
    // A slice has no layout of its own to take a part of.
    if (covered.layout == 0) return std::nullopt;
    std::optional<design::layouts::LeafRange> leaves;
    if (!part->indexes.empty()) {
      // An array of several dimensions is an array of arrays, the first dimension outermost.
      design::layouts::LeafRange element{0, 0, covered.layout};
      for (EntityRef index_expression : part->indexes) {
        std::optional<std::int64_t> index = function0::known_scalar(environment, scope, index_expression);
        if (!index) return std::nullopt;
        leaves = design::layouts::element_leaves(module, element.layout, *index);
        if (!leaves) return std::nullopt;
        element = {element.first + leaves->first, leaves->count, leaves->layout};
      }
      leaves = element;
    } else {
      const auto& range = store.vhdl_node(part->range)->get<vhdl_ast::ExplicitRange>();
      std::optional<std::int64_t> left =
          function0::known_scalar(environment, scope, EntityRef{part->range.unit, range.left});
      std::optional<std::int64_t> right =
          left ? function0::known_scalar(environment, scope, EntityRef{part->range.unit, range.right})
               : std::nullopt;
      if (!right) return std::nullopt;
      leaves = design::layouts::slice_leaves(module, covered.layout, *left, *right,
                                             range.direction == vhdl_ast::RangeDirection::To);
    }
    if (!leaves) return std::nullopt;
    covered = {covered.first + leaves->first, leaves->count, leaves->layout};
  }
  return NamedLeaves{object, covered.first, covered.count, covered.layout};
}

// The layout of the unconstrained `bounds_of` with the bounds of the part whose layout is `part`; elements
// that the formal constrains must have as many elements as the part's.
lowering::LoweringResult<ScalarValue> bounded_layout(lowering::FunctionLowering& lowering,
                                                     EntityRef bounds_of, ScalarValue part, EntityRef name) {
  auto bounded = lowering::composites::layout_with_bounds_of(lowering, bounds_of, part, name, true);
  if (!bounded) return bounded;
  lowering.push(mir::ins::CheckElementMatch{*bounded, part, lowering.site()});
  return bounded;
}

}  // namespace

util::Result<std::uint64_t, ElaborationError> layout_with_bounds(Environment& environment,
                                                                 std::uint32_t scope,
                                                                 std::uint32_t bounds_scope,
                                                                 EntityRef bounds_of, std::uint64_t part,
                                                                 EntityRef at) {
  if (bounds_scope == scope) {
    function0::Function0 function(environment, {at, scope});
    auto bounded = bounded_layout(function.lowering(), bounds_of, ScalarValue::immediate(part), at);
    if (!bounded) return util::Err{std::move(bounded).error()};
    auto run = function.run_scalar(ScalarValue::immediate(0), *bounded);
    if (!run) return util::Err{std::move(run).error()};
    return run->layout;
  }
  function0::Function0 bounds(environment, {at, bounds_scope});
  auto bounded = lowering::composites::layout_with_bounds_of(bounds.lowering(), bounds_of,
                                                             ScalarValue::immediate(part), at, true);
  if (!bounded) return util::Err{std::move(bounded).error()};
  auto run = bounds.run_scalar(ScalarValue::immediate(0), *bounded);
  if (!run) return util::Err{std::move(run).error()};
  // A mismatch is the association's, reported where it stands.
  function0::Function0 check(environment, {at, scope});
  lowering::FunctionLowering& checking = check.lowering();
  checking.push(mir::ins::CheckElementMatch{ScalarValue::immediate(run->layout), ScalarValue::immediate(part),
                                            checking.site()});
  if (auto checked = check.run_effects(); !checked) return util::Err{std::move(checked).error()};
  return run->layout;
}

EntityRef whole_signal(Environment& environment, EntityRef name) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(name);
  // A bound external signal name stands for its object, and so do an implicit signal such as
  // `s'DELAYED(1 ns)` and the declaration of a component port that a binding by name associates as a whole
  // signal of its own.
  if (node != nullptr && (node->kind() == vhdl_ast::NodeKind::ExternalName ||
                          node->kind() == vhdl_ast::NodeKind::AttributeName ||
                          node->kind() == vhdl_ast::NodeKind::InterfaceObjectDeclaration))
    return environment.signal_objects.contains(name) ? name : EntityRef{};
  if (node == nullptr ||
      (node->kind() != vhdl_ast::NodeKind::SimpleName && node->kind() != vhdl_ast::NodeKind::SelectedName))
    return {};
  if (aliases_part(environment, name)) return {};
  // A field of a record signal names its signal too.
  if (const auto* selected = node->get_if<vhdl_ast::SelectedName>();
      selected != nullptr && names_object(environment, EntityRef{name.unit, selected->prefix}))
    return {};
  EntityRef target = environment.name_targets(name).object;
  return environment.signal_objects.contains(target) ? target : EntityRef{};
}

bool is_part_name(Environment& environment, EntityRef name, EntityRef declaration) {
  return prefix_root(environment, name,
                     [&](EntityRef target, EntityRef, EntityRef) { return target == declaration; })
      .is_set();
}

bool declared_signal(Environment& environment, EntityRef declaration) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  return node != nullptr &&
         (node->kind() == vhdl_ast::NodeKind::SignalDeclaration ||
          node->kind() == vhdl_ast::NodeKind::InterfaceObjectDeclaration) &&
         environment.signal_objects.contains(declaration);
}

EntityRef declared_part_root(Environment& environment, EntityRef name) {
  return prefix_root(environment, name, [&](EntityRef target, EntityRef, EntityRef prefix) {
    return declared_signal(environment, target) &&
           (whole_signal(environment, prefix) == target ||
            environment::object_alias(environment.store, prefix).is_set());
  });
}

EntityRef implicit_part_root(Environment& environment, EntityRef name) {
  if (whole_signal(environment, name).is_set()) return {};
  EntityRef root = part_root(environment, name);
  const vhdl_ast::Node* node = root.is_set() ? environment.store.vhdl_node(root) : nullptr;
  return node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName ? root : EntityRef{};
}

util::Result<std::uint64_t, ElaborationError> implicit_part_layout(Environment& environment,
                                                                   std::uint32_t scope, EntityRef name) {
  EntityRef root = implicit_part_root(environment, name);
  if (!root.is_set()) return util::Err{internal_error("a part of an implicit signal has no implicit signal")};
  function0::Function0 function(environment, {name, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  auto ids = lowering::signals::composite_part_ids(lowering, name, root);
  if (!ids) return util::Err{std::move(ids).error()};
  auto run = function.run_scalar(ScalarValue::immediate(0), ids->layout);
  if (!run) return util::Err{std::move(run).error()};
  return run->layout;
}

bool names_signal(Environment& environment, EntityRef name) {
  return whole_signal(environment, name).is_set() || part_root(environment, name).is_set();
}

bool names_implicit_signal(Environment& environment, EntityRef name) {
  EntityRef root = whole_signal(environment, name);
  if (!root.is_set()) root = part_root(environment, name);
  const vhdl_ast::Node* node = root.is_set() ? environment.store.vhdl_node(root) : nullptr;
  return node != nullptr && node->kind() == vhdl_ast::NodeKind::AttributeName;
}

util::Result<std::optional<NamedLeaves>, ElaborationError> signal_name_leaves(Environment& environment,
                                                                              std::uint32_t scope,
                                                                              EntityRef name,
                                                                              EntityRef bounds_of,
                                                                              std::uint32_t bounds_scope) {
  EntityRef whole = whole_signal(environment, name);
  EntityRef root = whole.is_set() ? whole : part_root(environment, name);
  if (!root.is_set()) return std::optional<NamedLeaves>{};
  design::SignalObjectId object = environment.signal_objects.at(root).object;
  // A whole external name of an alias of a part names the part's leaves; an unconstrained formal reads
  // their bounds through the name's ID view below.
  if (auto part = environment.external_parts.find(root); part != environment.external_parts.end()) {
    if (whole.is_set() && !bounds_of.is_set())
      return std::optional<NamedLeaves>{
          NamedLeaves{object, part->second.first, part->second.count, part->second.layout}};
  }
  const design::SignalInfo& info = environment.design.signal(object);
  if (whole.is_set() && !bounds_of.is_set()) {
    std::uint64_t layout = 0;
    if (auto value = environment.design.signal_values.find(object);
        value != environment.design.signal_values.end())
      layout = value->second.layout;
    // An external name reads its object through its own index ranges when its subtype gives them.
    if (auto slot = environment.lowering.signals.find(whole);
        whole == name && slot != environment.lowering.signals.end() && slot->second.value_layout != 0)
      layout = slot->second.value_layout;
    return std::optional<NamedLeaves>{NamedLeaves{object, 0, info.count, layout}};
  }
  if (!info.composite)
    return util::Err{
        environment.lowering.not_supported(name, scope, "unconstrained ports of scalar actuals")};
  if (!bounds_of.is_set()) {
    EntityRef type;
    if (std::optional<NamedLeaves> field = field_leaves(environment, name, type)) {
      field->layout = 0;
      return std::optional<NamedLeaves>{*field};
    }
    if (std::optional<NamedLeaves> element = known_part_leaves(environment, scope, name, root)) {
      element->layout = 0;
      return element;
    }
  } else if (std::optional<NamedLeaves> element = known_part_leaves(environment, scope, name, root);
             element && element->layout != 0) {
    // An element takes the formal's bounds from its own layout.
    auto bounded = layout_with_bounds(environment, scope, bounds_scope == 0 ? scope : bounds_scope, bounds_of,
                                      element->layout, name);
    if (!bounded) return util::Err{std::move(bounded).error()};
    element->layout = *bounded;
    return element;
  }
  // The elements come from the signal's ID view, whose leaves hold element indexes; the part's first leaf
  // is its first element.
  function0::Function0 function(environment, {name, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  auto ids = lowering::signals::composite_part_ids(lowering, name, root);
  if (!ids) return util::Err{std::move(ids).error()};
  mir::LocalIndex index = lowering.new_local();
  lowering.push(mir::ins::Load{ids->base, mir::AccessType::U32, index});
  ScalarValue layout = ids->layout;
  bool bounded_here = bounds_of.is_set() && (bounds_scope == 0 || bounds_scope == scope);
  if (bounded_here) {
    auto bounded = bounded_layout(lowering, bounds_of, layout, name);
    if (!bounded) return util::Err{std::move(bounded).error()};
    layout = *bounded;
  }
  auto run = function.run_scalar(ScalarValue::local(index), layout);
  if (!run) return util::Err{std::move(run).error()};
  // Constraints of the formal that read its instance's objects are computed there, from the part's layout.
  if (bounds_of.is_set() && !bounded_here) {
    auto bounded = layout_with_bounds(environment, scope, bounds_scope, bounds_of, run->layout, name);
    if (!bounded) return util::Err{std::move(bounded).error()};
    run->layout = *bounded;
  }
  std::uint64_t start = design::index_of(info.first);
  std::uint64_t count = design::layouts::leaf_count(*environment.design.module, run->layout);
  // A null part has no first element to read.
  std::uint64_t first = count == 0 ? start : run->word;
  if (first < start || first - start + count > info.count)
    return util::Err{internal_error("a signal name covers elements outside its signal")};
  return std::optional<NamedLeaves>{NamedLeaves{object, static_cast<std::uint32_t>(first - start),
                                                static_cast<std::uint32_t>(count),
                                                bounds_of.is_set() ? run->layout : 0}};
}

std::vector<std::uint64_t> covered_leaf_layouts(Environment& environment, const NamedLeaves& leaves) {
  std::vector<std::uint64_t> layouts;
  covered_leaf_layouts_into(environment, leaves, layouts);
  return layouts;
}

void covered_leaf_layouts_into(Environment& environment, const NamedLeaves& leaves,
                               std::vector<std::uint64_t>& layouts) {
  layouts.clear();
  layouts.reserve(leaves.count);
  if (leaves.layout != 0) {
    design::layouts::leaf_layouts(environment.module, leaves.layout, layouts);
    if (layouts.size() == leaves.count) return;
    layouts.clear();
  }
  auto value = environment.design.signal_values.find(leaves.signal);
  if (value != environment.design.signal_values.end()) {
    if (leaves.count < environment.design.signal(leaves.signal).count) {
      // A part of a large signal without walking all of its leaves.
      if (!design::layouts::leaf_layouts_in(environment.module, value->second.layout, leaves.first,
                                            leaves.count, layouts))
        layouts.clear();
      return;
    }
    design::layouts::leaf_layouts(environment.module, value->second.layout, layouts);
  } else {
    const design::SignalOrigin& origin = environment.design.signal_origins[design::index_of(leaves.signal)];
    auto slot = environment.lowering.signals.find(environment.declarations[origin.declaration]);
    if (slot != environment.lowering.signals.end()) layouts.push_back(slot->second.subtype);
  }
  if (layouts.size() < std::size_t{leaves.first} + leaves.count) {
    layouts.clear();
    return;
  }
  layouts.resize(std::size_t{leaves.first} + leaves.count);
  layouts.erase(layouts.begin(), layouts.begin() + leaves.first);
}

}  // namespace elaboration
