// The hierarchy export: instance table, signal objects and their layouts into runner-protocol modules.
#include "elaboration/hierarchy_export.h"

#include <limits>
#include <unordered_map>

#include "design/layouts.h"
#include "elaboration/signal_type_queries.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/values/scalar_subtypes.h"
#include "session/library_session.h"
#include "telemetry/log.h"
#include "util/fatal.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

constexpr std::string_view TARGET = "tavik_runner::elaboration::hierarchy";

namespace protocol = runner_protocol;
namespace described = mir::layouts::signal_type;

protocol::RangeDirection direction(mir::layouts::Direction direction) {
  return direction == mir::layouts::Direction::To ? protocol::RangeDirection::To
                                                  : protocol::RangeDirection::Downto;
}

protocol::SignalType client_type(const mir::layouts::SignalTypeDescription& description) {
  return std::visit(
      [](const auto& type) -> protocol::SignalType {
        using T = std::decay_t<decltype(type)>;
        if constexpr (std::is_same_v<T, described::Bit>) {
          return {protocol::types::Bit{}};
        } else if constexpr (std::is_same_v<T, described::Logic>) {
          return {protocol::types::Logic{}};
        } else if constexpr (std::is_same_v<T, described::Integer>) {
          return {protocol::types::Integer{type.min, type.max, direction(type.direction)}};
        } else if constexpr (std::is_same_v<T, described::Real>) {
          return {protocol::types::Real{type.min, type.max, direction(type.direction)}};
        } else if constexpr (std::is_same_v<T, described::Enumeration>) {
          return {protocol::types::Enumeration{type.names}};
        } else if constexpr (std::is_same_v<T, described::Array>) {
          return {protocol::types::Array{type.left,
                                         type.right,
                                         direction(type.direction),
                                         type.element_count,
                                         {client_type(*type.element_type)}}};
        } else if constexpr (std::is_same_v<T, described::Record>) {
          protocol::types::Record record;
          record.element_count = type.element_count;
          for (const described::RecordField& field : type.fields)
            record.fields.push_back({field.name, {client_type(*field.type)}, field.element_offset});
          return {std::move(record)};
        } else {
          return {protocol::types::Unsupported{}};
        }
      },
      description.type);
}

// The last segment of an instance name without its trailing ":": "u1@ent(arch)" or "tb(sim)".
std::string_view last_segment(std::string_view instance_name) {
  if (!instance_name.empty() && instance_name.back() == ':') instance_name.remove_suffix(1);
  std::size_t colon = instance_name.rfind(':');
  return colon == std::string_view::npos ? instance_name : instance_name.substr(colon + 1);
}

// "ent(arch)" from the segment of a design-entity instance; none for any other instance.
std::optional<protocol::module_kinds::DesignEntity> design_entity(std::string_view segment, bool root) {
  std::size_t at = segment.find('@');
  if (at != std::string_view::npos)
    segment.remove_prefix(at + 1);
  else if (!root)
    return std::nullopt;
  std::size_t open = segment.find('(');
  if (open == std::string_view::npos || segment.back() != ')') return std::nullopt;
  return protocol::module_kinds::DesignEntity{
      std::string(segment.substr(0, open)), std::string(segment.substr(open + 1, segment.size() - open - 2))};
}

class Exporter {
 public:
  explicit Exporter(Environment& environment)
      : environment_(environment),
        design_(environment.design),
        memory_(*environment.design.module),
        queries_(environment.store),
        describer_(queries_, memory_) {}

  ExportedHierarchy run() {
    const design::Instances& instances = design_.instances;
    signals_of_.resize(instances.size());
    for (std::size_t k = 0; k < design_.signals.size(); ++k) {
      design::SignalObjectId object = design::id_of(k);
      if (design_.implicit_index.contains(object)) continue;
      EntityRef package = declaring_package(static_cast<std::uint32_t>(k));
      if (package.is_set() && library_unit(package)) {
        package_group(library_packages_, package).push_back(object);
        continue;
      }
      design::InstanceId instance = instances.find_by_scope(design_.signal_origins[k].scope);
      if (instance == 0) {
        telemetry::event(telemetry::Level::Debug, TARGET,
                         "signal of the global scope outside a library package",
                         {{"object", std::to_string(k)}});
        continue;
      }
      if (package.is_set())
        package_group(local_packages_[instance], package).push_back(object);
      else
        signals_of_[design::index_of(block_of_port(instance, static_cast<std::uint32_t>(k)))].push_back(
            object);
    }
    if (instances.size() != 0) hierarchy_.root_modules.push_back(instance_module(design::id_of(0), true));
    for (const auto& [package, objects] : library_packages_)
      hierarchy_.root_modules.push_back(
          package_module(library_name(package) + "." + package_name(package), objects));
    return std::move(hierarchy_);
  }

 private:
  using PackageGroups = std::vector<std::pair<EntityRef, std::vector<design::SignalObjectId>>>;

  // The declaration of signal object k; none when the environment does not know it.
  EntityRef declaration_of(std::uint32_t k) const {
    std::uint32_t key = design_.signal_origins[k].declaration;
    return key < environment_.declarations.size() ? environment_.declarations[key] : EntityRef{};
  }

  // The package or package instance that declares the signal, by the node that names it; none for a signal
  // of any other region.
  EntityRef declaring_package(std::uint32_t k) {
    EntityRef declaration = declaration_of(k);
    const vhdl_ast::DesignUnit* unit =
        declaration.unit.is_some() ? environment_.store.unit(declaration.unit) : nullptr;
    if (unit == nullptr) return {};
    EntityRef package{declaration.unit, unit->parent(declaration.node)};
    const vhdl_ast::Node* node = package.node.is_some() ? environment_.store.vhdl_node(package) : nullptr;
    if (node == nullptr || node->get_if<vhdl_ast::PackageDeclaration>() == nullptr) return {};
    // An instance's copy lies below its instantiation, or is the root of a unit that takes its place.
    EntityRef instantiation{declaration.unit, unit->parent(package.node)};
    if (!instantiation.node.is_some()) instantiation = environment_.store.place_of(declaration.unit);
    const vhdl_ast::Node* outer =
        instantiation.node.is_some() ? environment_.store.vhdl_node(instantiation) : nullptr;
    if (outer != nullptr && outer->get_if<vhdl_ast::PackageInstantiationDeclaration>() != nullptr)
      return instantiation;
    return package;
  }

  // Whether the package is a design unit of a library rather than declared in a region of the design.
  bool library_unit(EntityRef package) {
    const vhdl_ast::DesignUnit* unit = environment_.store.unit(package.unit);
    return unit != nullptr && unit->root() == package.node &&
           environment_.store.session().unit_exists(package.unit);
  }

  static std::vector<design::SignalObjectId>& package_group(PackageGroups& groups, EntityRef package) {
    for (auto& [known, objects] : groups)
      if (known == package) return objects;
    return groups.emplace_back(package, std::vector<design::SignalObjectId>{}).second;
  }

  std::string library_name(EntityRef package) {
    const session::LibrarySession& session = environment_.store.session();
    return environment::identifier_text(session.library(session.unit(package.unit).library).name.view());
  }

  std::string package_name(EntityRef package) {
    const vhdl_ast::Node* node = environment_.store.vhdl_node(package);
    TAVIK_ASSERT(node != nullptr && node->declared_name().has_value(), "a package has a name");
    return environment::identifier_text(node->declared_name()->identifier);
  }

  // A module of kind Package with the package's signals.
  protocol::Module package_module(std::string name, const std::vector<design::SignalObjectId>& objects) {
    protocol::Module module;
    module.name = std::move(name);
    module.kind = protocol::module_kinds::Package{};
    for (design::SignalObjectId object : objects)
      if (auto signal = hierarchy_signal(object)) module.signals.push_back(std::move(*signal));
    return module;
  }

  const runtime::module::InstanceNames& names_of(const design::InstanceEntry& entry) const {
    const runtime::module::InstanceNames* names = design_.module->instance_names(entry.scope);
    TAVIK_ASSERT(names != nullptr, "the scope of an instance entry has its names in the module");
    return *names;
  }
  // The region of an instance's names, held as its unit and node in one word.
  static EntityRef region_ref(std::uint64_t region) {
    return EntityRef{ast_core::UnitId{static_cast<std::uint32_t>(region >> 32)},
                     ast_core::NodeId{static_cast<std::uint32_t>(region)}};
  }

  // The ports of a block are elaborated in the region around it, but belong to the block's instance.
  design::InstanceId block_of_port(design::InstanceId instance, std::uint32_t k) {
    EntityRef declaration = declaration_of(k);
    const vhdl_ast::DesignUnit* unit =
        declaration.unit.is_some() ? environment_.store.unit(declaration.unit) : nullptr;
    if (unit == nullptr) return instance;
    EntityRef block{declaration.unit, unit->parent(declaration.node)};
    const vhdl_ast::Node* node = block.node.is_some() ? environment_.store.vhdl_node(block) : nullptr;
    if (node == nullptr || node->get_if<vhdl_ast::BlockStatement>() == nullptr) return instance;
    for (design::InstanceId child : design_.instances.children(instance))
      if (region_ref(names_of(design_.instances[child]).region) == block) return child;
    return instance;
  }

  // Whether the region of an instance's names is the body of a for, if or
  // case generate.
  bool generate_body(std::uint64_t region) const {
    const vhdl_ast::Node* node = environment_.store.vhdl_node(region_ref(region));
    return node != nullptr && node->get_if<vhdl_ast::GenerateStatementBody>() != nullptr;
  }
  protocol::Module instance_module(design::InstanceId id, bool root) {
    const design::InstanceEntry& entry = design_.instances[id];
    protocol::Module module;
    const runtime::module::InstanceNameTable& table = design_.module->instance_name_table;
    const runtime::module::InstanceNames& names = names_of(entry);
    std::string instance_name = table.instance_name(names);
    auto entity = design_entity(last_segment(instance_name), root);
    if (!root) {
      std::string path = table.path(names);
      std::string parent;
      if (entry.parent != 0) parent = table.path(names_of(design_.instances[entry.parent]));
      module.name = std::string(instance_local_name(path, parent));
    }
    if (entity)
      module.kind = std::move(*entity);
    else if (generate_body(names.region))
      module.kind = protocol::module_kinds::Generate{};
    else
      module.kind = protocol::module_kinds::Block{};
    for (design::SignalObjectId object : signals_of_[design::index_of(id)])
      if (auto signal = hierarchy_signal(object)) module.signals.push_back(std::move(*signal));
    if (auto found = local_packages_.find(id); found != local_packages_.end())
      for (const auto& [package, objects] : found->second)
        module.submodules.push_back(package_module(package_name(package), objects));
    for (design::InstanceId child : design_.instances.children(id))
      module.submodules.push_back(instance_module(child, false));
    return module;
  }

  std::optional<protocol::Signal> hierarchy_signal(design::SignalObjectId object) {
    std::uint32_t k = design::index_of(object);
    std::uint32_t key = design_.signal_origins[k].declaration;
    if (key >= environment_.declarations.size()) return std::nullopt;
    ast_core::EntityRef declaration = environment_.declarations[key];
    const vhdl_ast::Node* node = environment_.store.vhdl_node(declaration);
    if (node == nullptr) return std::nullopt;
    if (!node->get_if<vhdl_ast::SignalDeclaration>() &&
        !node->get_if<vhdl_ast::InterfaceObjectDeclaration>()) {
      debug("signal declared by a " + std::string(vhdl_ast::kind_name(node->kind())), k);
      return std::nullopt;
    }
    std::optional<vhdl_ast::Designator> declared = node->declared_name();
    if (!declared || declared->kind != vhdl_ast::Designator::Kind::Identifier) return std::nullopt;
    std::string name = environment::identifier_text(declared->identifier);
    std::optional<std::uint64_t> layout = layout_of(object, declaration);
    if (!layout) {
      debug("signal " + name + " has no layout", k);
      return std::nullopt;
    }
    ast_core::EntityRef subtype = lowering::values::object_subtype(environment_.store, declaration);
    if (!subtype.is_set()) return std::nullopt;
    mir::layouts::SignalTypeDescription description =
        describer_.signal_type_description(node_ref(subtype), *layout);
    const design::SignalInfo& info = design_.signals[k];
    if (description.element_count() != info.count) {
      debug("signal " + name + " has " + std::to_string(info.count) + " leaves, but its type describes " +
                std::to_string(description.element_count()),
            k);
      return std::nullopt;
    }
    return protocol::Signal{std::move(name), number(info), client_type(description)};
  }

  // The value layout of the signal: its value record's, else the one recorded for the design, else the
  // scalar subtype's that lowering reads it with.
  std::optional<std::uint64_t> layout_of(design::SignalObjectId object,
                                         ast_core::EntityRef declaration) const {
    if (auto found = design_.signal_values.find(object); found != design_.signal_values.end())
      return found->second.layout;
    if (std::uint64_t layout = design_.signal_layouts.layout(object); layout != 0) return layout;
    const auto& lowered = environment_.lowering.signals;
    if (auto found = lowered.find(declaration); found != lowered.end() && found->second.subtype != 0)
      return found->second.subtype;
    return std::nullopt;
  }

  // Appends the slots of the signal's elements and answers its id.
  std::uint32_t number(const design::SignalInfo& info) {
    const std::vector<std::uint32_t>& leaves = design_.module->element_leaves;
    for (std::uint32_t j = 0; j < info.count; ++j) {
      std::uint32_t element = design::index_of(info.first - j);
      TAVIK_ASSERT(element < leaves.size(), "every signal element has a slot");
      TAVIK_ASSERT(hierarchy_.slots.size() < std::numeric_limits<std::uint32_t>::max(),
                   "signal elements fit in u32");
      hierarchy_.slots.push_back(leaves[element]);
    }
    TAVIK_ASSERT(hierarchy_.offsets.size() < std::numeric_limits<std::uint32_t>::max(), "signals fit in u32");
    hierarchy_.offsets.push_back(static_cast<std::uint32_t>(hierarchy_.slots.size()));
    return static_cast<std::uint32_t>(hierarchy_.offsets.size() - 1);
  }

  static void debug(const std::string& message, std::uint32_t object) {
    if (telemetry::enabled(telemetry::Level::Debug, TARGET))
      telemetry::event(telemetry::Level::Debug, TARGET, message, {{"object", std::to_string(object)}});
  }

  Environment& environment_;
  design::Design& design_;
  design::layouts::ReadOnlyMemory memory_;
  SignalTypeQueries queries_;
  mir::layouts::SignalTypeDescriber describer_;
  std::vector<std::vector<design::SignalObjectId>> signals_of_;
  PackageGroups library_packages_;
  std::unordered_map<design::InstanceId, PackageGroups> local_packages_;  // packages declared in instances
  ExportedHierarchy hierarchy_;
};

}  // namespace

std::string_view instance_local_name(std::string_view path_name, std::string_view parent_path_name) {
  if (path_name.starts_with(parent_path_name)) path_name.remove_prefix(parent_path_name.size());
  if (!path_name.empty() && path_name.back() == ':') path_name.remove_suffix(1);
  std::string_view before_paren = path_name.substr(0, path_name.find('('));
  std::size_t colon = before_paren.rfind(':');
  if (colon != std::string_view::npos) path_name.remove_prefix(colon + 1);
  return path_name;
}

ExportedHierarchy export_hierarchy(Environment& environment) { return Exporter(environment).run(); }

}  // namespace elaboration
