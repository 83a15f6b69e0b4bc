#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/interface_class.h"

#include "vhdl/analyzer/homographs.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::declarations {

namespace {

bool is_implicit(NodeKind kind) {
  return kind == NodeKind::ImplicitSubprogram || kind == NodeKind::ImplicitAlias;
}

// The type of a signal declaration's subtype, for the disconnection check.
EntityRef guarded_signal_type(const Context& context, EntityRef signal) {
  const Node& node = context.node(signal);
  NodeId subtype;
  if (const auto* declaration = node.get_if<vhdl_ast::SignalDeclaration>()) subtype = declaration->subtype;
  if (!subtype.is_some()) return EntityRef{};
  EntityRef indication{signal.unit, subtype};
  if (const auto* si = context.node(indication).get_if<vhdl_ast::SubtypeIndication>())
    return unalias(context, type_mark_entity(context, EntityRef{signal.unit, si->type_mark}));
  return EntityRef{};
}

std::uint64_t profile_hash(const TypeProfile& profile) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ profile.parameters.size();
  auto mix = [&](EntityRef ref) {
    hash = (hash ^ ((std::uint64_t{ref.unit.value} << 32) | ref.node.value)) * 0x100000001B3ull;
  };
  for (EntityRef parameter : profile.parameters) mix(parameter);
  mix(profile.result);
  return hash;
}

// The first earlier entry of the designator, in name-table order and of the same implicitness, that the
// entity is a homograph of. The entries are indexed once each, so that many overloads cost linear time.
std::optional<EntityRef> first_homograph(const Context& context, DeclarativeRegion& region,
                                         const Designator& designator, EntityRef entity, bool implicit) {
  std::span<const EntityRef> entries = region.lookup(designator);
  if (entries.empty()) return std::nullopt;
  HomographIndex& index = region.homographs[designator];
  for (; index.scanned < entries.size(); ++index.scanned) {
    EntityRef entry = entries[index.scanned];
    int side = is_implicit(context.kind(entry)) ? 1 : 0;
    if (!is_overloadable(context, entry)) {
      if (!index.first_plain[side]) index.first_plain[side] = index.scanned;
      continue;
    }
    const TypeProfile& profile = cached_type_profile(context, entry);
    if (profile.complete) index.by_profile[side][profile_hash(profile)].push_back(index.scanned);
  }
  int side = implicit ? 1 : 0;
  std::optional<std::size_t> found;
  auto consider = [&](std::size_t position) {
    if ((!found || position < *found) && are_homographs(context, entity, entries[position])) found = position;
  };
  if (!is_overloadable(context, entity)) {
    // Every earlier entry but the same entity is a homograph: the first one that is not.
    for (std::size_t position = 0; position < entries.size(); ++position) {
      if (is_implicit(context.kind(entries[position])) != implicit) continue;
      consider(position);
      if (found) break;
    }
  } else {
    if (index.first_plain[side]) consider(*index.first_plain[side]);
    const TypeProfile& profile = cached_type_profile(context, entity);
    if (profile.complete) {
      auto same = index.by_profile[side].find(profile_hash(profile));
      if (same != index.by_profile[side].end())
        for (std::size_t position : same->second) consider(position);
    }
  }
  if (!found) return std::nullopt;
  return entries[*found];
}

// The parameter of a for-generate statement that a declaration of its body repeats: the parameter and the
// body's declarations and labels share one region.
std::optional<EntityRef> generate_parameter_homograph(Context& context, const DeclarativeRegion& region,
                                                      std::size_t depth, const Designator& designator) {
  if (region.owners.empty() || context.kind(region.owners[0]) != NodeKind::GenerateStatementBody)
    return std::nullopt;
  const DeclarativeRegion* outer = context.regions().at_depth(depth + 1);
  if (outer == nullptr || outer->owners.empty() ||
      context.kind(outer->owners[0]) != NodeKind::ForGenerateStatement)
    return std::nullopt;
  for (EntityRef entry : outer->lookup(designator))
    if (context.kind(entry) == NodeKind::ParameterSpecification) return entry;
  return std::nullopt;
}

}  // namespace

void register_intrinsic_slot(Context& context, EntityRef declaration, std::uint8_t marker) {
  std::optional<std::size_t> slot = intrinsic_slot(marker);
  if (!slot) return;
  NodeKind kind = context.kind(declaration);
  if (*slot == static_cast<std::size_t>(StandardSlot::Now) && kind != NodeKind::Error &&
      !context.subprogram_entity(declaration))
    return;
  if (*slot == static_cast<std::size_t>(StandardSlot::Foreign) && kind != NodeKind::Error &&
      kind != NodeKind::AttributeDeclaration)
    return;
  context.set_standard(static_cast<StandardSlot>(*slot), declaration);
}

void declare_node(Context& context, NodeId node) {
  const Node& record = context.current().node(node);
  std::optional<Designator> name = record.declared_name();
  if (!name || !name->is_some()) return;
  EntityRef entity = context.here(node);
  declare(context, 0, *name, entity);
  std::uint8_t marker = record.intrinsic();
  if (context.analysing_standard() && marker < 254) register_intrinsic_slot(context, entity, marker);
}

void report_duplicate(Context& context, EntityRef node, EntityRef previous) {
  source::file::Span span{};
  if (node.unit == context.unit_id()) span = context.node_span(node.node);
  RelatedDeclaration note{previous, NoteLabel::PreviousDeclaration};
  context.push_diagnostic(
      context.make_diagnostic(span, VhdlDiagnosticKind::DuplicateDeclaration, std::span(&note, 1)));
}

void declare(Context& context, std::size_t depth, const Designator& designator, EntityRef entity) {
  DeclarativeRegion* region = depth == 0 ? &context.regions().innermost() : context.regions().at_depth(depth);
  if (region == nullptr) return;
  NodeKind kind = context.kind(entity);
  bool implicit = is_implicit(kind);
  std::optional<EntityRef> earlier = first_homograph(context, *region, designator, entity, implicit);
  if (!earlier) earlier = generate_parameter_homograph(context, *region, depth, designator);
  if (earlier) report_duplicate(context, entity, *earlier);
  source::file::Span span{};
  if (entity.unit == context.unit_id()) span = context.node_span(entity.node);
  bool late = false;
  if (const auto* signal = context.node(entity).get_if<vhdl_ast::SignalDeclaration>();
      signal != nullptr && signal->signal_kind != vhdl_ast::SignalKind::None) {
    EntityRef type = guarded_signal_type(context, entity);
    for (EntityRef mark : region->disconnections)
      if (type.is_set() && mark == type) late = true;
  }
  if (!late && kind != NodeKind::AliasDeclaration && !implicit) {
    for (const AttributeClassEntry& specification : region->others_attributes) {
      if (entity_class_matches(context, entity, specification.entity_class)) {
        late = true;
        break;
      }
    }
  }
  if (late) context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::LateSpecification));
  // The region may have moved while diagnostics were made; find it again by depth.
  region = depth == 0 ? &context.regions().innermost() : context.regions().at_depth(depth);
  region->insert(designator, entity);
}

bool entity_class_matches(const Context& context, EntityRef entity, vhdl_ast::EntityClass entity_class) {
  using vhdl_ast::EntityClass;
  entity = unalias(context, entity);
  const Node& node = context.node(entity);
  auto subprogram = [&](bool is_function) {
    return entity_class == (is_function ? EntityClass::Function : EntityClass::Procedure);
  };
  auto object = [&](vhdl_ast::ObjectClass object_class) {
    switch (object_class) {
      case vhdl_ast::ObjectClass::Constant:
        return entity_class == EntityClass::Constant;
      case vhdl_ast::ObjectClass::Signal:
        return entity_class == EntityClass::Signal;
      case vhdl_ast::ObjectClass::Variable:
        return entity_class == EntityClass::Variable;
      case vhdl_ast::ObjectClass::File:
        return entity_class == EntityClass::File;
      case vhdl_ast::ObjectClass::Unspecified:
        // An interface object whose list is not known: any object class may be meant.
        return entity_class == EntityClass::Constant || entity_class == EntityClass::Signal ||
               entity_class == EntityClass::Variable;
    }
    return false;
  };
  switch (node.kind()) {
    case NodeKind::EntityDeclaration:
      return entity_class == EntityClass::Entity;
    case NodeKind::ArchitectureBody:
      return entity_class == EntityClass::Architecture;
    case NodeKind::ConfigurationDeclaration:
      return entity_class == EntityClass::Configuration;
    case NodeKind::SubprogramDeclaration:
      return subprogram(node.get<vhdl_ast::SubprogramDeclaration>().is_function);
    case NodeKind::SubprogramBody:
      return subprogram(node.get<vhdl_ast::SubprogramBody>().is_function);
    case NodeKind::InterfaceSubprogramDeclaration:
      return subprogram(node.get<vhdl_ast::InterfaceSubprogramDeclaration>().is_function);
    case NodeKind::ImplicitSubprogram:
      return subprogram(node.get<vhdl_ast::ImplicitSubprogram>().reference.is_set());
    case NodeKind::SubprogramInstantiationDeclaration:
      return entity_class == EntityClass::Procedure || entity_class == EntityClass::Function;
    case NodeKind::PackageDeclaration:
    case NodeKind::PackageInstantiationDeclaration:
      return entity_class == EntityClass::Package;
    case NodeKind::EnumerationLiteral:
      return entity_class == EntityClass::Literal;
    case NodeKind::PhysicalUnit:
      return entity_class == EntityClass::Units;
    case NodeKind::TypeDeclaration:
    case NodeKind::InterfaceTypeDeclaration:
    case NodeKind::AnonymousType:
    case NodeKind::AnonymousSubtype:
      return entity_class == EntityClass::Type;
    case NodeKind::SubtypeDeclaration:
      return entity_class == EntityClass::Subtype;
    case NodeKind::ConstantDeclaration:
      return object(vhdl_ast::ObjectClass::Constant);
    case NodeKind::SignalDeclaration:
    case NodeKind::ImplicitSignal:
      return object(vhdl_ast::ObjectClass::Signal);
    case NodeKind::VariableDeclaration:
      return object(vhdl_ast::ObjectClass::Variable);
    case NodeKind::FileDeclaration:
      return object(vhdl_ast::ObjectClass::File);
    case NodeKind::ParameterSpecification:
      return object(vhdl_ast::ObjectClass::Constant);
    case NodeKind::InterfaceObjectDeclaration:
      return object(interface_object_class(context, entity));
    case NodeKind::ComponentDeclaration:
      return entity_class == EntityClass::Component;
    case NodeKind::GroupDeclaration:
      return entity_class == EntityClass::Group;
    case NodeKind::GenerateStatementBody:
      return entity_class == EntityClass::Label;
    case NodeKind::Error:
      return false;
    default:
      if (entity_class != EntityClass::Label) return false;
      return context.sequential_statement(entity).has_value() ||
             context.concurrent_statement(entity).has_value();
  }
}

bool package_requires_body(const Context& context, EntityRef declaration) {
  // Nested packages are walked with an explicit stack, so the depth of nesting costs no native stack.
  SmallList<EntityRef, 16> work;
  work.push_back(declaration);
  bool first = true;
  while (!work.empty()) {
    EntityRef entity = work.back();
    work.pop_back();
    const Node& node = context.node(entity);
    switch (node.kind()) {
      case NodeKind::SubprogramDeclaration:
        return true;
      case NodeKind::TypeDeclaration: {
        NodeId definition = node.get<vhdl_ast::TypeDeclaration>().definition;
        if (context.kind(EntityRef{entity.unit, definition}) == NodeKind::ProtectedTypeDeclaration)
          return true;
        break;
      }
      case NodeKind::ConstantDeclaration:
        if (!first && !node.get<vhdl_ast::ConstantDeclaration>().value.is_some()) return true;
        break;
      case NodeKind::PackageDeclaration: {
        const vhdl_ast::DesignUnit* unit = context.unit(entity.unit);
        const vhdl_ast::ScopeTable* table = unit != nullptr ? unit->declared_names(entity.node) : nullptr;
        if (table == nullptr) break;
        for (std::size_t i = table->entries.size; i-- > 0;) {
          EntityRef member = table->entries.data[i].declaration;
          if (member.unit == entity.unit) work.push_back(member);
        }
        break;
      }
      default:
        break;
    }
    first = false;
  }
  return false;
}

}  // namespace vhdl_analyzer::declarations
