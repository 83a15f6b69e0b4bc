#include "vhdl/analyzer/configurations/block_configuration.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "vhdl/analyzer/configurations/component_specification.h"
#include "vhdl/analyzer/configurations/queries.h"
#include "vhdl/analyzer/context_clause.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/guard.h"
#include "vhdl/analyzer/name_binding.h"
#include "vhdl/analyzer/resolve/resolve.h"
#include "vhdl/analyzer/statements.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/visibility.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::configurations {

namespace {

using vhdl_ast::NameListOrAll;
using vhdl_ast::UnitName;

struct NestedResult {
  BlockConfigurationResult result;
  EntityRef node;
};

// The configuration specifications of a block, in order, found by the instance they name by label and
// by the component an `all` or `others` specification names.
struct SpecificationIndex {
  struct Entry {
    EntityRef component;
    EntityRef declaration;
  };
  std::vector<Entry> entries;
  std::unordered_map<EntityRef, std::vector<std::size_t>, EntityRefHash> labelled;
  std::unordered_map<EntityRef, std::size_t, EntityRefHash> first_all;
  std::unordered_map<EntityRef, std::size_t, EntityRefHash> first_others;
};

// What the component configurations of one block configuration have configured so far: the instances
// they name by label and the component configuration of each configured instance; and the configuration
// specifications of the block, indexed when first needed.
struct ComponentState {
  std::unordered_set<EntityRef, EntityRefHash> labelled;
  std::unordered_map<EntityRef, EntityRef, EntityRefHash> configured;
  std::optional<SpecificationIndex> specifications;
};

// The architecture of an entity by its identifier, loaded; none when the library holds no such unit.
EntityRef find_architecture(Context& context, EntityRef entity, names::Identifier architecture) {
  const vhdl_ast::DesignUnit* unit = context.unit(entity.unit);
  std::optional<Designator> name = context.node(entity).declared_name();
  if (unit == nullptr || !name || name->kind != Designator::Kind::Identifier) return EntityRef{};
  UnitId found =
      context.loader().unit_by_name(unit->library(), UnitName::architecture(name->identifier, architecture));
  if (!found.is_some()) return EntityRef{};
  auto loaded = context.load_unit(found);
  if (!loaded.ok() || context.kind(loaded.value()) != NodeKind::ArchitectureBody) return EntityRef{};
  return loaded.value();
}

// The architecture a binding designates: 0 with it, 1 for `open`, 2 when it names none.
std::pair<int, EntityRef> binding_architecture(Context& context, const BindingTarget& binding) {
  switch (binding.kind) {
    case BindingTarget::Kind::Open:
      return {1, {}};
    case BindingTarget::Kind::Configuration: {
      const auto* declaration = context.node(binding.ref).get_if<vhdl_ast::ConfigurationDeclaration>();
      if (declaration == nullptr) return {2, {}};
      const auto* block = context.node(EntityRef{binding.ref.unit, declaration->block_configuration})
                              .get_if<vhdl_ast::BlockConfiguration>();
      if (block == nullptr) return {2, {}};
      EntityRef architecture = name_target(context, EntityRef{binding.ref.unit, block->block_specification});
      if (architecture.is_set()) context.ensure_loaded(architecture.unit);
      if (!architecture.is_set() || context.kind(architecture) != NodeKind::ArchitectureBody) return {2, {}};
      return {0, architecture};
    }
    case BindingTarget::Kind::EntityArchitecture:
    case BindingTarget::Kind::EntityExtendedArchitecture: {
      EntityRef architecture = find_architecture(context, binding.ref, binding.architecture);
      return architecture.is_set() ? std::pair{0, architecture} : std::pair{2, EntityRef{}};
    }
    default:
      return {2, {}};
  }
}

void check_bound_architectures(Context& context, NodeId specification, const BlockTarget& target,
                               EntityRef found) {
  std::vector<std::pair<int, EntityRef>> designated;
  for (const BindingTarget& binding : target.bindings)
    designated.push_back(binding_architecture(context, binding));
  bool inconsistent = false;
  bool unknown = false;
  EntityRef common;
  for (const auto& [status, architecture] : designated) {
    if (status == 1) inconsistent = true;
    if (status == 2) unknown = true;
    if (status != 0) continue;
    if (common.is_set() && common != architecture) inconsistent = true;
    common = architecture;
  }
  source::file::Span span = context.node_span(specification);
  if (inconsistent) {
    context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::InconsistentBinding));
    return;
  }
  if (unknown || !common.is_set() || !found.is_set() || common == found) return;
  std::optional<Designator> name = context.node(common).declared_name();
  if (context.kind(common) != NodeKind::ArchitectureBody || !name) return;
  context.push_diagnostic(context.make_diagnostic(span, VhdlDiagnosticKind::ArchitectureMismatch, {},
                                                  vhdl_diagnostic::Name{owned_designator(*name)}));
}

// The architecture a top level or bound block specification names.
BlockConfigurationResult resolve_architecture(Context& context, NodeId specification,
                                              const BlockTarget& target) {
  BlockConfigurationResult result;
  if (target.erroneous) {
    if (target.ref.is_set()) set_name_target(context, specification, target.ref);
    result.target = target.ref;
    return result;
  }
  const auto* simple = context.current().node(specification).get_if<vhdl_ast::SimpleName>();
  std::optional<Designator> entity_name = context.node(target.ref).declared_name();
  const vhdl_ast::DesignUnit* entity_unit = context.unit(target.ref.unit);
  if (simple == nullptr || !entity_name || entity_name->kind != Designator::Kind::Identifier ||
      entity_unit == nullptr) {
    result.target = context.report_error(context.node_span(specification), VhdlDiagnosticKind::WrongClass, {},
                                         vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Architecture});
    set_name_target(context, specification, result.target);
    return result;
  }
  names::Identifier identifier = simple->identifier;
  EntityRef architecture = find_architecture(context, target.ref, identifier);
  if (architecture.is_set()) {
    set_name_target(context, specification, architecture);
    result.target = architecture;
    result.erroneous = false;
  } else {
    UnitName name = UnitName::architecture(entity_name->identifier, identifier);
    result.target = context.report_error(
        context.node_span(specification), VhdlDiagnosticKind::DesignUnitNotFound, {},
        vhdl_diagnostic::DesignUnitNotFound{entity_unit->library(), unit_name_text(name)});
    set_name_target(context, specification, result.target);
  }
  if (target.variant == BlockTarget::Variant::Bound)
    check_bound_architectures(context, specification, target, architecture);
  return result;
}

std::vector<EntityRef> generate_bodies(const Context& context, EntityRef statement) {
  std::vector<EntityRef> out;
  if (const auto* if_generate = context.node(statement).get_if<vhdl_ast::IfGenerateStatement>()) {
    for (const vhdl_ast::GenerateBranch& branch : if_generate->branches)
      if (branch.body.is_some()) out.push_back(EntityRef{statement.unit, branch.body});
  } else if (const auto* case_generate = context.node(statement).get_if<vhdl_ast::CaseGenerateStatement>()) {
    for (NodeId alternative : case_generate->alternatives)
      if (const auto* entry = context.node(EntityRef{statement.unit, alternative})
                                  .get_if<vhdl_ast::CaseGenerateAlternative>())
        if (entry->body.is_some()) out.push_back(EntityRef{statement.unit, entry->body});
  }
  return out;
}

// Whether the subtree holds an Error node or a name bound to one.
bool subtree_in_error(const Context& context, NodeId root) {
  std::vector<NodeId> work{root};
  while (!work.empty()) {
    NodeId id = work.back();
    work.pop_back();
    if (!id.is_some()) continue;
    if (context.current().node(id).kind() == NodeKind::Error) return true;
    if (is_error(context, name_target(context, context.here(id)))) return true;
    vhdl_ast::visit_children(context.current().node(id), [&](NodeId child) { work.push_back(child); });
  }
  return false;
}

// A name that may denote a subtype as well as a value, which name binding resolves.
bool is_name_kind(NodeKind kind) { return kind == NodeKind::SimpleName || kind == NodeKind::SelectedName; }

bool is_block_statement_kind(NodeKind kind) {
  switch (kind) {
    case NodeKind::BlockStatement:
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
    case NodeKind::ComponentInstantiationStatement:
    case NodeKind::ConcurrentProcedureCallStatement:
      return true;
    default:
      return false;
  }
}

std::optional<ScalarValue> static_scalar(Context& context, NodeId expression) {
  if (!expression.is_some()) return std::nullopt;
  StaticResult value = evaluate_static(context, context.here(expression));
  if (!value.ok() || !value.value().is_scalar()) return std::nullopt;
  return value.value().scalar();
}

// The values a for generate specification selects: an index, a range, or the range of a subtype named
// as the only argument; selector -2 when they cannot be computed.
void select_values(Context& context, std::span<const NodeId> arguments, NodeId range,
                   BlockConfigurationResult& result) {
  result.selector = -2;
  Evaluator evaluator(context);
  std::optional<RangeBounds> bounds;
  if (arguments.size() == 1) {
    EntityRef named = name_target(context, context.here(arguments.front()));
    if (named.is_set() && context.type_entity(named) && context.kind(named) != NodeKind::Error) {
      bounds = subtype_bounds(evaluator, named, 0);
    } else if (std::optional<ScalarValue> index = static_scalar(context, arguments.front())) {
      bounds = RangeBounds{*index, *index, vhdl_ast::RangeDirection::To};
    }
  } else if (arguments.empty() && range.is_some()) {
    bounds = range_node_bounds(evaluator, context.here(range), 0);
  }
  if (!bounds) return;
  result.low = bounds->left;
  result.high = bounds->right;
  result.descending = !bounds->ascending();
  result.selector = static_cast<std::int32_t>(bounds->left.kind);
}

// The block statement, generate statement or alternative a nested block specification names.
BlockConfigurationResult resolve_nested(Context& context, NodeId specification, const BlockTarget& target) {
  BlockConfigurationResult result;
  NodeId label = specification;
  std::vector<NodeId> arguments;
  NodeId range;
  const Node& record = context.current().node(specification);
  if (const auto* apply = record.get_if<vhdl_ast::ApplyArguments>()) {
    label = apply->prefix;
    arguments.assign(apply->arguments.begin(), apply->arguments.end());
  } else if (const auto* slicing = record.get_if<vhdl_ast::Slicing>()) {
    label = slicing->prefix;
    range = slicing->range;
  }
  if (target.erroneous) {
    if (target.ref.is_set()) {
      set_name_target(context, label, target.ref);
      for (NodeId argument : arguments) set_name_target(context, argument, target.ref);
    }
    result.target = target.ref;
    return result;
  }
  // A label of the enclosing block's statements comes first: the labels of block statements and generate
  // bodies are not entered in their regions.
  EntityRef meaning;
  if (const auto* simple = context.current().node(label).get_if<vhdl_ast::SimpleName>()) {
    meaning = statement_with_label(context, target.ref, Designator::of(simple->identifier));
    if (meaning.is_set()) set_name_target(context, label, meaning);
  }
  if (!meaning.is_set()) meaning = name_meaning(context, label);
  if (!meaning.is_set() || !is_block_statement_kind(context.kind(meaning))) {
    result.target = bind_wrong_class(context, label, meaning, vhdl_ast::EntityClass::Label);
    return result;
  }
  EntityRef statement = meaning;
  NodeKind kind = context.kind(statement);
  bool alternatives = kind == NodeKind::IfGenerateStatement || kind == NodeKind::CaseGenerateStatement;
  std::vector<EntityRef> bodies = generate_bodies(context, statement);
  EntityRef chosen;
  for (NodeId argument : arguments) {
    const auto* simple = context.current().node(argument).get_if<vhdl_ast::SimpleName>();
    if (alternatives && simple != nullptr) {
      EntityRef body = generate_body_with_label(context, bodies, simple->identifier);
      if (body.is_set()) {
        set_name_target(context, argument, body);
        if (!chosen.is_set()) chosen = body;
      } else {
        report_undefined_name(context, argument, Designator::of(simple->identifier));
      }
    } else if (kind == NodeKind::ForGenerateStatement) {
      // A subtype named as the only argument selects its range; any other index, `g(LAST)` or `g(W - 1)`,
      // is a value of the generate parameter's type.
      if (arguments.size() == 1 && is_name_kind(context.current().node(argument).kind()) &&
          bind_type_mark(context, argument).is_set())
        continue;
      EntityRef parameter{statement.unit,
                          context.node(statement).get<vhdl_ast::ForGenerateStatement>().parameter};
      EntityRef type = parameter.node.is_some() ? loop_parameter_type(context, parameter) : EntityRef{};
      Expectation expectation =
          type.is_set() ? Expectation::value(type) : Expectation::of_class(TypeClass::AnyValue);
      resolve::resolve_expression(context, argument, std::span(&expectation, 1));
    } else {
      resolve_names(context, argument);
    }
  }
  if (range.is_some() && context.current().node(range).kind() == NodeKind::ExplicitRange)
    resolve::resolve_range(context, range, {});
  else if (range.is_some())
    resolve_names(context, range);
  bool has_specification = !arguments.empty() || range.is_some();
  bool fits = true;
  if (kind == NodeKind::BlockStatement && has_specification) fits = false;
  if (kind == NodeKind::CaseGenerateStatement && !chosen.is_set()) fits = false;
  if (kind == NodeKind::IfGenerateStatement) {
    if (!has_specification) {
      const auto& branches = context.node(statement).get<vhdl_ast::IfGenerateStatement>().branches;
      if (!branches.empty() && !branches.data[0].alternative_label.empty()) fits = false;
    } else if (range.is_some() || !chosen.is_set()) {
      fits = false;
    }
  }
  if (!fits) {
    if (!subtree_in_error(context, specification))
      context.push_diagnostic(context.make_diagnostic(context.node_span(specification),
                                                      VhdlDiagnosticKind::InvalidGenerateSpecification));
    result.target = statement;
    result.erroneous = false;
    return result;
  }
  result.erroneous = false;
  result.target = chosen.is_set() ? chosen : statement;
  result.selector = -1;
  if (kind == NodeKind::ForGenerateStatement && has_specification)
    select_values(context, arguments, range, result);
  return result;
}

// Makes the declarations of the configured block visible in the block configuration's region.
// The use clauses among a configured construct's declarations hold in its block configuration too.
void replay_use_clauses(Context& context, EntityRef construct) {
  std::vector<NodeId> items;
  context.node(construct).visit([&](const auto& payload) {
    using P = std::decay_t<decltype(payload)>;
    if constexpr (std::is_same_v<P, vhdl_ast::EntityDeclaration> ||
                  std::is_same_v<P, vhdl_ast::ArchitectureBody> ||
                  std::is_same_v<P, vhdl_ast::BlockStatement> ||
                  std::is_same_v<P, vhdl_ast::GenerateStatementBody>)
      items.assign(payload.declarations.begin(), payload.declarations.end());
  });
  if (!items.empty()) context::apply_context_clause(context, construct.unit, items, 0);
}

void import_block(Context& context, EntityRef block) {
  std::vector<EntityRef> constructs;
  if (const auto* architecture = context.node(block).get_if<vhdl_ast::ArchitectureBody>()) {
    EntityRef entity = architecture->reference;
    std::vector<NodeId> architecture_items(architecture->context_items.begin(),
                                           architecture->context_items.end());
    if (const auto* declaration = context.node(entity).get_if<vhdl_ast::EntityDeclaration>()) {
      std::vector<NodeId> items(declaration->context_items.begin(), declaration->context_items.end());
      context::apply_context_clause(context, entity.unit, items, 0);
      if (declaration->name.is_some()) context.regions().innermost().import(declaration->name, entity);
    }
    context::apply_context_clause(context, block.unit, architecture_items, 0);
    if (std::optional<Designator> name = context.node(block).declared_name())
      context.regions().innermost().import(*name, block);
    constructs = {block};
    if (context.kind(entity) == NodeKind::EntityDeclaration) constructs.push_back(entity);
  } else if (context.kind(block) == NodeKind::IfGenerateStatement ||
             context.kind(block) == NodeKind::CaseGenerateStatement) {
    constructs = generate_bodies(context, block);
  } else if (const auto* for_generate = context.node(block).get_if<vhdl_ast::ForGenerateStatement>()) {
    constructs = {block};
    if (for_generate->body.is_some()) constructs.push_back(EntityRef{block.unit, for_generate->body});
  } else {
    constructs = {block};
  }
  for (EntityRef construct : constructs) {
    visibility::import_members(context, construct);
    replay_use_clauses(context, construct);
  }
}

SpecificationIndex index_specifications(Context& context, EntityRef block) {
  SpecificationIndex out;
  for (EntityRef declaration : block_contents(context, block).declarations) {
    const auto* specification = context.node(declaration).get_if<vhdl_ast::ConfigurationSpecification>();
    if (specification == nullptr) continue;
    const auto* components = context.node(EntityRef{declaration.unit, specification->component_specification})
                                 .get_if<vhdl_ast::ComponentSpecification>();
    if (components == nullptr) continue;
    EntityRef named_component = name_target(context, EntityRef{declaration.unit, components->component_name});
    if (!named_component.is_set()) continue;
    EntityRef component = unalias(context, named_component);
    std::size_t at = out.entries.size();
    out.entries.push_back({component, declaration});
    switch (components->labels.kind) {
      case NameListOrAll::Kind::List:
        for (NodeId label : components->labels.names) {
          EntityRef target = name_target(context, EntityRef{declaration.unit, label});
          if (target.is_set()) out.labelled[target].push_back(at);
        }
        break;
      case NameListOrAll::Kind::Others:
        out.first_others.try_emplace(component, at);
        break;
      case NameListOrAll::Kind::All:
        out.first_all.try_emplace(component, at);
        break;
    }
  }
  return out;
}

// The first configuration specification of the block that binds the instance of the component, classified;
// none when none does. One that names the instance by label comes before an `others` one that follows it.
std::optional<BindingTarget> find_configuration_specification(Context& context,
                                                              const SpecificationIndex& specifications,
                                                              EntityRef component, EntityRef instance) {
  std::size_t first = specifications.entries.size();
  if (auto found = specifications.labelled.find(instance); found != specifications.labelled.end())
    for (std::size_t at : found->second)
      if (specifications.entries[at].component == component) {
        first = std::min(first, at);
        break;
      }
  for (const auto* by_component : {&specifications.first_all, &specifications.first_others})
    if (auto found = by_component->find(component); found != by_component->end())
      first = std::min(first, found->second);
  if (first == specifications.entries.size()) return std::nullopt;
  EntityRef declaration = specifications.entries[first].declaration;
  const auto& specification = context.node(declaration).get<vhdl_ast::ConfigurationSpecification>();
  BindingTarget target =
      binding_target(context, EntityRef{declaration.unit, specification.binding_indication});
  if (target.kind == BindingTarget::Kind::NoEntityAspect) target.kind = BindingTarget::Kind::None;
  return target;
}

bool binding_disagrees(const BindingTarget& binding, const BindingTarget& primary) {
  using Kind = BindingTarget::Kind;
  if (primary.kind == Kind::Open || primary.kind == Kind::None) return false;
  switch (binding.kind) {
    case Kind::None:
      return false;
    case Kind::Open:
      return true;
    case Kind::Configuration:
      return !(primary.kind == Kind::Configuration && primary.ref == binding.ref);
    default:
      return !(primary == binding);
  }
}

void block_configuration_items(Context& context, std::span<const NodeId> items,
                               const BlockConfigurationResult& self);

void component_configuration(Context& context, NodeId node, const BlockConfigurationResult& block,
                             ComponentState& state) {
  const auto& configuration = context.current().node(node).get<vhdl_ast::ComponentConfiguration>();
  NodeId component_node = configuration.component_specification;
  NodeId binding = configuration.binding_indication;
  NodeId inner = configuration.block_configuration;
  std::vector<NodeId> verification_units(configuration.verification_units.begin(),
                                         configuration.verification_units.end());
  const Node& component_record = context.current().node(component_node);
  if (component_record.kind() != NodeKind::ComponentSpecification &&
      component_record.kind() != NodeKind::Error)
    util::fatal("the component specification of a component configuration is a ComponentSpecification");
  NameListOrAll::Kind list_kind = NameListOrAll::Kind::List;
  std::vector<NodeId> labels;
  if (const auto* components = component_record.get_if<vhdl_ast::ComponentSpecification>()) {
    list_kind = components->labels.kind;
    labels.assign(components->labels.names.begin(), components->labels.names.end());
  }
  SpecifiedInstances specified = component_specification(
      context, component_node, block.erroneous ? EntityRef{} : block.target, block.erroneous);
  bool usable = !block.erroneous && !specified.erroneous;

  std::vector<EntityRef> instances;
  if (list_kind == NameListOrAll::Kind::List) {
    for (const InstanceRef& instance : specified.instances) {
      instances.push_back(instance.instance);
      state.labelled.insert(instance.instance);
    }
  } else if (usable) {
    for (EntityRef instance : instances_of_component(context, block.target, specified.component))
      if (list_kind == NameListOrAll::Kind::All || !state.labelled.contains(instance))
        instances.push_back(instance);
  }

  std::vector<std::pair<source::file::Span, EntityRef>> conflicts;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    auto [earlier, first] = state.configured.try_emplace(instances[i], context.here(node));
    if (first) continue;
    source::file::Span span = context.node_span(component_node);
    if (list_kind == NameListOrAll::Kind::List) {
      for (const InstanceRef& instance : specified.instances)
        if (instance.instance == instances[i]) {
          span = instance.span;
          break;
        }
    }
    bool seen = std::any_of(conflicts.begin(), conflicts.end(), [&](const auto& c) {
      return c.first.start == span.start && c.first.end == span.end;
    });
    if (!seen) conflicts.emplace_back(span, earlier->second);
  }
  for (const auto& [span, earlier] : conflicts) push_duplicate_configuration(context, span, earlier);

  std::vector<BindingTarget> primaries;
  bool incremental = usable && !instances.empty();
  if (incremental) {
    if (!state.specifications) state.specifications = index_specifications(context, block.target);
    for (EntityRef instance : instances) {
      std::optional<BindingTarget> primary =
          find_configuration_specification(context, *state.specifications, specified.component, instance);
      if (!primary) {
        incremental = false;
        break;
      }
      primaries.push_back(*primary);
    }
  }
  if (!incremental) primaries.clear();
  EntityRef common;
  if (incremental) {
    common = binding_entity(context, primaries.front());
    for (const BindingTarget& primary : primaries)
      if (binding_entity(context, primary) != common) common = EntityRef{};
  }

  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  BoundEntity bound;
  std::optional<BindingTarget> own;
  if (binding.is_some()) {
    BoundEntity primary = common.is_set() ? BoundEntity{BoundEntity::State::Entity, common} : BoundEntity{};
    bound =
        binding_indication(context, binding, specified.erroneous, specified.component, primary, incremental);
    if (context.current().node(binding).kind() == NodeKind::BindingIndication) {
      own = binding_target(context, context.here(binding));
      const auto& indication = context.current().node(binding).get<vhdl_ast::BindingIndication>();
      bool maps = !indication.generic_map.empty() || !indication.port_map.empty();
      bool no_aspect = own->kind == BindingTarget::Kind::NoEntityAspect;
      bool misfit = false;
      if (!incremental)
        misfit = no_aspect && !instances.empty();
      else if (no_aspect)
        misfit = !maps;
      else
        misfit = !maps || std::any_of(primaries.begin(), primaries.end(),
                                      [&](const BindingTarget& p) { return binding_disagrees(*own, p); });
      if (misfit)
        context.push_diagnostic(context.make_diagnostic(context.node_span(binding),
                                                        VhdlDiagnosticKind::InvalidBindingIndication));
      if (no_aspect) own->kind = BindingTarget::Kind::None;
    }
  }
  verification_unit_names(context, verification_units);

  if (inner.is_some()) {
    std::vector<BindingTarget> effective;
    auto add = [&](const BindingTarget& target) {
      if (std::find(effective.begin(), effective.end(), target) == effective.end())
        effective.push_back(target);
    };
    for (std::size_t i = 0; i < std::max<std::size_t>(instances.size(), 1); ++i) {
      if (i < primaries.size()) {
        add(primaries[i]);
      } else if (binding.is_some()) {
        add(own.value_or(BindingTarget{}));
      } else if (!specified.erroneous) {
        EntityRef entity = default_binding(context, specified.component);
        add(entity.is_set() ? BindingTarget{BindingTarget::Kind::Entity, {}, entity} : BindingTarget{});
      }
    }
    BlockTarget target;
    target.variant = BlockTarget::Variant::Bound;
    target.bindings = effective;
    for (const BindingTarget& binding_of : effective) {
      target.ref = binding_entity(context, binding_of);
      if (target.ref.is_set()) break;
    }
    if (!target.ref.is_set()) {
      target.erroneous = true;
      bool open = std::any_of(effective.begin(), effective.end(),
                              [](const BindingTarget& b) { return b.kind == BindingTarget::Kind::Open; });
      if (bound.state == BoundEntity::State::None && open) {
        const auto* inner_record = context.current().node(inner).get_if<vhdl_ast::BlockConfiguration>();
        NodeId at = inner_record != nullptr ? inner_record->block_specification : inner;
        target.ref = context.report_error(context.node_span(at), VhdlDiagnosticKind::InconsistentBinding);
      } else if (bound.state != BoundEntity::State::None) {
        target.ref = bound.entity;
        target.erroneous = bound.state != BoundEntity::State::Entity ||
                           context.kind(bound.entity) != NodeKind::EntityDeclaration;
      }
    }
    block_configuration(context, inner, target);
  }
  RegionStack::pop(context, node);
}

void block_configuration_items(Context& context, std::span<const NodeId> items,
                               const BlockConfigurationResult& self) {
  std::vector<NestedResult> nested;
  ComponentState components;
  for (NodeId item : items) {
    NodeKind kind = context.current().node(item).kind();
    if (kind == NodeKind::BlockConfiguration || kind == NodeKind::Error) {
      BlockTarget target{BlockTarget::Variant::Nested, self.erroneous, self.target, {}};
      BlockConfigurationResult result = block_configuration(context, item, target);
      if (result.selector == -2) continue;
      auto earlier = std::find_if(nested.begin(), nested.end(), [&](const NestedResult& n) {
        return n.result.target == result.target && configurations_overlap(n.result, result);
      });
      if (earlier != nested.end()) {
        const auto* record = context.current().node(item).get_if<vhdl_ast::BlockConfiguration>();
        NodeId at = record != nullptr ? record->block_specification : item;
        push_duplicate_configuration(context, context.node_span(at), earlier->node);
        continue;
      }
      nested.push_back({result, context.here(item)});
    } else if (kind == NodeKind::ComponentConfiguration) {
      component_configuration(context, item, self, components);
    }
  }
}

struct Interval {
  bool empty = true;
  ScalarValue lower;
  ScalarValue upper;
};

// Whether a lies above b; values of different kinds are not ordered.
bool above(const ScalarValue& a, const ScalarValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ScalarKind::Integer:
    case ScalarKind::Physical:
      return a.number() > b.number();
    case ScalarKind::Real:
      return a.real_value() > b.real_value();
    case ScalarKind::Enumeration:
      return a.position > b.position;
  }
  return false;
}

Interval interval_of(const BlockConfigurationResult& result) {
  Interval out;
  out.lower = result.descending ? result.high : result.low;
  out.upper = result.descending ? result.low : result.high;
  out.empty = out.lower.kind != out.upper.kind || above(out.lower, out.upper);
  return out;
}

}  // namespace

bool configurations_overlap(const BlockConfigurationResult& a, const BlockConfigurationResult& b) {
  if (a.selector == -2 || b.selector == -2) return false;
  if (a.selector == -1 && b.selector == -1) return true;
  if (a.selector == -1) return !interval_of(b).empty;
  if (b.selector == -1) return !interval_of(a).empty;
  Interval x = interval_of(a);
  Interval y = interval_of(b);
  return !x.empty && !y.empty && !above(x.lower, y.upper) && !above(y.lower, x.upper);
}

namespace {

BlockConfigurationResult configure_block(Context& context, NodeId node, const BlockTarget& target) {
  const Node& record = context.current().node(node);
  if (record.kind() == NodeKind::Error) return {};
  if (record.kind() != NodeKind::BlockConfiguration)
    util::fatal("a block configuration node is a BlockConfiguration");
  const auto& configuration = record.get<vhdl_ast::BlockConfiguration>();
  NodeId specification = configuration.block_specification;
  std::vector<NodeId> use_clauses(configuration.use_clauses.begin(), configuration.use_clauses.end());
  std::vector<NodeId> items(configuration.items.begin(), configuration.items.end());

  BlockConfigurationResult result = target.variant == BlockTarget::Variant::Nested
                                        ? resolve_nested(context, specification, target)
                                        : resolve_architecture(context, specification, target);
  EntityRef self = context.here(node);
  context.regions().push(std::span(&self, 1));
  DeclarativeRegion& region = context.regions().innermost();
  region.flags[0] = 1;
  if (target.variant != BlockTarget::Variant::Nested) region.flags[1] = 1;
  if (!result.erroneous && result.target.is_set()) import_block(context, result.target);
  context.regions().innermost().use_mark = context.regions().innermost().use_items.size();
  for (NodeId clause : use_clauses) context::analyze_use_clause(context, clause);
  block_configuration_items(context, items, result);
  RegionStack::pop(context, node);
  return result;
}

}  // namespace

BlockConfigurationResult block_configuration(Context& context, NodeId node, const BlockTarget& target) {
  BlockConfigurationResult result;
  guarded_call(context, context.node_span(node), [&] { result = configure_block(context, node, target); });
  return result;
}

}  // namespace vhdl_analyzer::configurations
