#include "vhdl/analyzer/configurations/queries.h"

#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::configurations {

namespace {

void append(std::vector<EntityRef>& out, ast_core::UnitId unit, const vhdl_ast::NodeList& list) {
  for (NodeId id : list) out.push_back(EntityRef{unit, id});
}

Context::RegionMark mark_of(const DeclarativeRegion& region) {
  return {region.identity(),    region.last_change(), region.use_items.size(),
          region.owners.size(), region.use_mark,      {region.flags[0], region.flags[1]}};
}

// The entity of the name among the primary units of the working library, loaded; none when there is none.
EntityRef library_entity(Context& context, names::Identifier name, Dependency dependency) {
  UnitId unit = context.loader().unit_by_name(context.current().library(), vhdl_ast::UnitName::primary(name));
  if (!unit.is_some()) return EntityRef{};
  auto loaded =
      dependency == Dependency::Recorded ? context.load_unit(unit) : context.load_unit_unrecorded(unit);
  if (!loaded.ok() || context.kind(loaded.value()) != NodeKind::EntityDeclaration) return EntityRef{};
  return loaded.value();
}

bool same_regions(std::span<const DeclarativeRegion> regions, const std::vector<Context::RegionMark>& marks) {
  if (regions.size() != marks.size()) return false;
  for (std::size_t i = regions.size(); i-- > 0;)
    if (!(mark_of(regions[i]) == marks[i])) return false;
  return true;
}

// The entity declaration that the component's simple name finds by lookup here, or none; kept per
// component while the open regions and the unit's stored tables stay as they were.
EntityRef visible_entity(Context& context, EntityRef component, const Designator& name) {
  std::span<const DeclarativeRegion> regions = std::as_const(context).regions().regions();
  std::uint64_t tables = context.current().tables_set();
  if (const Context::VisibleBinding* kept = context.visible_bindings().find(component);
      kept != nullptr && kept->tables == tables && same_regions(regions, kept->regions))
    return kept->entity;
  Context::VisibleBinding found{{}, tables, EntityRef{}};
  for (const DeclarativeRegion& region : regions) found.regions.push_back(mark_of(region));
  visibility::LookupResult visible = visibility::lookup(context, name, false);
  for (EntityRef declaration : visible.declarations)
    if (context.kind(declaration) == NodeKind::EntityDeclaration) {
      found.entity = declaration;
      break;
    }
  // The component declaration hides an entity of its name that a use clause makes potentially visible:
  // that entity, of the innermost region whose use clauses name one, is the one bound.
  for (std::size_t r = regions.size(); r-- > 0 && !found.entity.is_set();)
    for (EntityRef declaration : visibility::resolve_use_items(context, regions[r].use_items, name))
      if (context.kind(declaration) == NodeKind::EntityDeclaration) {
        found.entity = declaration;
        break;
      }
  EntityRef entity = found.entity;
  *context.visible_bindings().try_emplace(component).first = std::move(found);
  return entity;
}

}  // namespace

BlockContents block_contents(const Context& context, EntityRef block) {
  BlockContents out;
  std::vector<EntityRef> work{block};
  while (!work.empty()) {
    EntityRef ref = work.back();
    work.pop_back();
    const Node& node = context.node(ref);
    if (const auto* architecture = node.get_if<vhdl_ast::ArchitectureBody>()) {
      append(out.declarations, ref.unit, architecture->declarations);
      append(out.statements, ref.unit, architecture->statements);
    } else if (const auto* statement = node.get_if<vhdl_ast::BlockStatement>()) {
      append(out.declarations, ref.unit, statement->declarations);
      append(out.statements, ref.unit, statement->statements);
    } else if (const auto* body = node.get_if<vhdl_ast::GenerateStatementBody>()) {
      append(out.declarations, ref.unit, body->declarations);
      append(out.statements, ref.unit, body->statements);
    } else if (const auto* for_generate = node.get_if<vhdl_ast::ForGenerateStatement>()) {
      if (for_generate->body.is_some()) work.push_back(EntityRef{ref.unit, for_generate->body});
    } else if (const auto* if_generate = node.get_if<vhdl_ast::IfGenerateStatement>()) {
      for (std::size_t i = if_generate->branches.size; i-- > 0;)
        if (if_generate->branches.data[i].body.is_some())
          work.push_back(EntityRef{ref.unit, if_generate->branches.data[i].body});
    } else if (const auto* case_generate = node.get_if<vhdl_ast::CaseGenerateStatement>()) {
      std::vector<EntityRef> bodies;
      for (NodeId alternative : case_generate->alternatives)
        if (const auto* entry =
                context.node(EntityRef{ref.unit, alternative}).get_if<vhdl_ast::CaseGenerateAlternative>())
          if (entry->body.is_some()) bodies.push_back(EntityRef{ref.unit, entry->body});
      work.insert(work.end(), bodies.rbegin(), bodies.rend());
    }
  }
  return out;
}

EntityRef statement_with_label(const Context& context, EntityRef block, const Designator& label) {
  for (EntityRef statement : block_contents(context, block).statements) {
    std::optional<Designator> name = context.node(statement).declared_name();
    if (name && same_designator(*name, label)) return statement;
  }
  return EntityRef{};
}

bool is_instance(const Context& context, EntityRef statement) {
  NodeKind kind = context.kind(statement);
  return kind == NodeKind::ComponentInstantiationStatement ||
         kind == NodeKind::ConcurrentProcedureCallStatement;
}

EntityRef instance_component(const Context& context, EntityRef instance) {
  NodeId name;
  const Node& node = context.node(instance);
  if (const auto* statement = node.get_if<vhdl_ast::ComponentInstantiationStatement>()) {
    if (statement->unit.kind != vhdl_ast::InstantiatedUnit::Kind::Component) return EntityRef{};
    name = statement->unit.name;
  } else if (const auto* call = node.get_if<vhdl_ast::ConcurrentProcedureCallStatement>()) {
    name = call->call;
  }
  if (!name.is_some()) return EntityRef{};
  return name_target(context, EntityRef{instance.unit, name});
}

std::vector<EntityRef> instances_of_component(const Context& context, EntityRef block, EntityRef component) {
  std::vector<EntityRef> out;
  for (EntityRef statement : block_contents(context, block).statements)
    if (context.kind(statement) == NodeKind::ComponentInstantiationStatement &&
        instance_component(context, statement) == component)
      out.push_back(statement);
  return out;
}

EntityRef generate_body_with_label(const Context& context, std::span<const EntityRef> bodies,
                                   names::Identifier label) {
  for (EntityRef body : bodies) {
    const auto* node = context.node(body).get_if<vhdl_ast::GenerateStatementBody>();
    if (node == nullptr || node->name.kind != Designator::Kind::Identifier) continue;
    if (node->name.identifier == label) return body;
  }
  return EntityRef{};
}

EntityRef name_meaning(Context& context, NodeId name) {
  EntityRef target = name_target(context, context.here(name));
  if (target.is_set()) return target;
  return bind_name_by_lookup(context, name);
}

bool is_error(const Context& context, EntityRef entity) {
  return entity.is_set() && context.error_node(entity).has_value();
}

EntityRef bind_wrong_class(Context& context, NodeId name, EntityRef meaning, vhdl_ast::EntityClass expected) {
  if (is_error(context, meaning)) {
    set_name_target(context, name, meaning);
    return meaning;
  }
  NodeKind kind = context.current().node(name).kind();
  if (!meaning.is_set() && kind == NodeKind::SelectedName) {
    // An expanded name that selects nothing is reported as in an expression.
    Expectation any = Expectation::of(Expectation::Tag::Any);
    InterpretationResult found = resolve::resolve_expression(context, name, std::span(&any, 1));
    if (EntityRef error = resolve::bound_error(context, name); error.is_set()) return error;
    if (found.tag == InterpretationResult::Tag::Entity) meaning = found.entity;
  }
  bool sure = meaning.is_set() || (kind == NodeKind::SimpleName && lookup_is_complete(context));
  if (!sure) return EntityRef{};
  EntityRef error = context.report_error(context.node_span(name), VhdlDiagnosticKind::WrongClass, {},
                                         vhdl_diagnostic::WrongClass{expected});
  set_name_target(context, name, error);
  return error;
}

void push_duplicate_configuration(Context& context, source::file::Span span, EntityRef first) {
  RelatedDeclaration note{first, NoteLabel::PreviousConfiguration};
  context.push_diagnostic(
      context.make_diagnostic(span, VhdlDiagnosticKind::DuplicateConfiguration, std::span(&note, 1)));
}

EntityRef default_binding(Context& context, EntityRef component, Dependency dependency) {
  std::optional<Designator> name = context.node(component).declared_name();
  if (!name || name->kind != Designator::Kind::Identifier) return EntityRef{};
  if (EntityRef visible = visible_entity(context, component, *name); visible.is_set()) return visible;
  std::size_t slot = dependency == Dependency::Recorded ? 1 : 0;
  if (auto* kept = context.library_bindings().find(component); kept != nullptr && (*kept)[slot])
    return *(*kept)[slot];
  EntityRef entity = library_entity(context, name->identifier, dependency);
  (*context.library_bindings().try_emplace(component).first)[slot] = entity;
  return entity;
}

}  // namespace vhdl_analyzer::configurations
