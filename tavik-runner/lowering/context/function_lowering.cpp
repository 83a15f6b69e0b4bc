// The lowering of one function and the state that all functions of an elaboration share.
#include "lowering/context/function_lowering.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <variant>

#include "session/library_session.h"
#include "source/file.h"
#include "vhdl/ast/design_unit.h"

namespace lowering {

namespace {

// The path of a source file as reports show it; none for built-in and in-memory sources without a name.
std::optional<std::string> source_name(const source::file::SourceFile& file) {
  const source::file::SourceName& name = file.name();
  if (const auto* path = std::get_if<source::file::PathName>(&name)) {
    // Files under the current directory show as the relative paths users analysed them by.
    std::error_code failed;
    std::filesystem::path here = std::filesystem::current_path(failed);
    if (!failed && path->path.is_absolute()) {
      std::filesystem::path relative = path->path.lexically_relative(here);
      if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return path->path.generic_string();
  }
  if (const auto* memory = std::get_if<source::file::MemoryName>(&name)) return memory->name;
  return std::nullopt;
}

bool is_subprogram_body(environment::NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* found = store.vhdl_node(node);
  return found != nullptr && found->kind() == vhdl_ast::NodeKind::SubprogramBody;
}

// Whether the node is the frame of lowered code (a process, a subprogram body, a protected type body) rather
// than a name read outside frames.
bool is_frame(environment::NodeStore& store, EntityRef node) {
  const vhdl_ast::Node* found = store.vhdl_node(node);
  return found != nullptr && (found->kind() == vhdl_ast::NodeKind::ProcessStatement ||
                              found->kind() == vhdl_ast::NodeKind::SubprogramBody ||
                              found->kind() == vhdl_ast::NodeKind::ProtectedTypeBody);
}

}  // namespace

LoweringContext::LoweringContext(environment::NodeStore& store_, runtime::module::Module& module_)
    : store(store_), module(module_) {}

EntityRef LoweringContext::written_at(EntityRef node) {
  const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
  if (unit == nullptr || !node.node.is_some() || node.node.index() >= unit->size()) return node;
  // A node that analysis copied into an instance of a generic subprogram or package lies where it was
  // written; the copy itself spans the instantiation.
  for (int step = 0; step < 64; ++step) {
    std::optional<EntityRef> origin = unit->origin(node.node);
    if (!origin) break;
    const vhdl_ast::DesignUnit* from = store.unit(origin->unit);
    if (from == nullptr || !origin->node.is_some() || origin->node.index() >= from->size()) break;
    node = *origin;
    unit = from;
  }
  return node;
}

runtime::module::SourcePosition LoweringContext::position(EntityRef node) {
  node = written_at(node);
  const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
  if (unit == nullptr || !node.node.is_some() || node.node.index() >= unit->size()) return {};
  const source::file::SourceFile* file = unit->source_file();
  if (file == nullptr) return {};
  const source::file::SourceText* text = file->contents();
  if (text == nullptr) return {};
  auto [found, inserted] =
      file_indices_.try_emplace(file, static_cast<std::uint32_t>(module.source_files.size()));
  if (inserted) module.source_files.push_back({source_name(*file), 0});
  source::file::Position at = text->position(unit->span(node.node).start);
  return {1, found->second, at.line, at.column};
}

std::uint32_t LoweringContext::push_site(EntityRef node, EntityRef owner, std::uint32_t scope) {
  runtime::module::ScopeDescription description;
  if (const auto* path = module.instance_path(scope))
    description.unit_text = *path;
  else
    description.unit_text = std::make_shared<const std::string>();
  describe_library(owner, description);
  return module.push_location(description, position(node));
}

void LoweringContext::describe_library(EntityRef node, runtime::module::ScopeDescription& description) {
  ast_core::UnitId unit = written_at(node).unit;
  const session::LibrarySession& session = store.session();
  if (!session.unit_exists(unit)) return;
  names::Identifier name = session.library(session.unit(unit).library).name.view();
  description.library_tag = name.is_extended() ? 1 : 0;
  description.library_name = std::string(name.text());
  // Basic identifiers are recorded in lower case, as the report filters compare them.
  if (!name.is_extended())
    std::ranges::transform(description.library_name, description.library_name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

const std::string& LoweringContext::scope_path(std::uint32_t scope) const {
  static const std::string none;
  const auto* path = module.instance_path(scope);
  return path != nullptr ? **path : none;
}

void LoweringContext::forget_units(std::span<const ast_core::UnitId> given) {
  // The code of package instances declared in the units, at any depth.
  std::vector<ast_core::UnitId> units(given.begin(), given.end());
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [region, home] : package_instance_homes)
      if (std::find(units.begin(), units.end(), home.unit) != units.end() &&
          std::find(units.begin(), units.end(), region.unit) == units.end()) {
        units.push_back(region.unit);
        grown = true;
      }
  }
  auto drop = [&](auto& map) {
    std::erase_if(map, [&](const auto& entry) {
      return std::find(units.begin(), units.end(), entry.first.unit) != units.end();
    });
  };
  // The bodies copied for instances in the units lie in units of their own.
  std::vector<ast_core::UnitId> copies;
  for (const auto& [key, body] : instance_bodies)
    if (std::find(units.begin(), units.end(), key.instance.unit) != units.end()) copies.push_back(body.unit);
  std::erase_if(subprograms, [&](const auto& entry) {
    return std::find(copies.begin(), copies.end(), entry.first.unit) != copies.end();
  });
  drop(subprograms);
  drop(protected_types);
  drop(protected_bodies);
  drop(architecture_protected_bodies);
  // A declaration with a body in a forgotten architecture is looked up again.
  std::erase_if(protected_bodies, [&](const auto& entry) {
    return std::find(units.begin(), units.end(), entry.second.unit) != units.end();
  });
  std::erase_if(architecture_protected_bodies, [&](const auto& entry) {
    bool forgotten = std::any_of(entry.second.begin(), entry.second.end(), [&](EntityRef body) {
      return std::find(units.begin(), units.end(), body.unit) != units.end();
    });
    if (forgotten) protected_bodies.erase(entry.first);
    return forgotten;
  });
  drop(designated_layouts);
  drop(scalar_layouts);
  drop(composite_layouts);
  drop(element_layouts);
  drop(scalar_formats);
  drop(to_string_formats);
  process_functions.clear();
}

ast_core::UnitId LoweringContext::home_unit(EntityRef node) const {
  for (int level = 0; level < 16; ++level) {
    EntityRef home;
    for (const auto& [key, copy] : instance_bodies)
      if (copy.unit == node.unit) home = key.instance;
    const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
    for (ast_core::NodeId at = node.node; !home.is_set() && unit != nullptr && at.is_some();
         at = unit->parent(at))
      if (auto found = package_instance_homes.find(EntityRef{node.unit, at});
          found != package_instance_homes.end())
        home = found->second;
    if (!home.is_set() || home == node) return node.unit;
    node = home;
  }
  return node.unit;
}

std::optional<std::uint32_t> LoweringContext::package_actual_scope(EntityRef node, EntityRef caller) const {
  if (package_actual_scopes.empty()) return std::nullopt;
  ast_core::UnitId caller_unit = home_unit(caller);
  const vhdl_ast::DesignUnit* unit = store.unit(node.unit);
  if (unit == nullptr) return std::nullopt;
  ast_core::NodeId at = node.node;
  for (std::size_t step = 0; at.is_some() && step < unit->size(); ++step, at = unit->parent(at)) {
    auto found = package_actual_scopes.find(EntityRef{node.unit, at});
    if (found == package_actual_scopes.end()) continue;
    const std::vector<ast_core::UnitId>& names = found->second.name_units;
    if (std::find(names.begin(), names.end(), caller.unit) != names.end() && !is_frame(store, caller))
      return found->second.scope_id;
    const std::vector<ast_core::UnitId>& units = found->second.units;
    // The instance's own code outside its subprograms, which calls run in the holding scope, as the
    // initialization of an object of a protected type it declares created in the other instance, reads its
    // objects where they are held too.
    if (std::find(units.begin(), units.end(), caller_unit) == units.end() &&
        (caller_unit != home_unit(found->first) || is_subprogram_body(store, caller)))
      return std::nullopt;
    return found->second.scope_id;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> LoweringContext::subtype_actual_scope(EntityRef name, EntityRef caller) const {
  if (subtype_actual_scopes.empty()) return std::nullopt;
  const vhdl_ast::DesignUnit* unit = store.unit(name.unit);
  if (unit == nullptr) return std::nullopt;
  ast_core::NodeId at = name.node;
  for (std::size_t step = 0; at.is_some() && step < unit->size(); ++step, at = unit->parent(at)) {
    auto found = subtype_actual_scopes.find(EntityRef{name.unit, at});
    if (found == subtype_actual_scopes.end()) continue;
    const std::vector<ast_core::UnitId>& units = found->second.units;
    if (std::find(units.begin(), units.end(), home_unit(caller)) == units.end()) return std::nullopt;
    return found->second.scope_id;
  }
  return std::nullopt;
}

LoweringError LoweringContext::not_supported(EntityRef node, std::uint32_t scope, std::string_view what) {
  return error_at(node, scope, "not yet supported: " + std::string(what));
}

LoweringError LoweringContext::error_at(EntityRef node, std::uint32_t scope, std::string message) {
  return runtime::module::LocatedError{module.location_text(position(node)), std::move(message),
                                       scope_path(scope)};
}

FunctionLowering::FunctionLowering(LoweringContext& context_, mir::FunctionId function, std::uint32_t scope_,
                                   std::uint32_t parameters, std::uint32_t results)
    : context(context_),
      builder(mir::FunctionBuilder::take_storage(function, parameters, results)),
      scope(scope_) {
  builder.switches = context.switches;
  builder.context_switch = context.region_heads;
  builder.locals = parameters + results;
}

mir::SiteId FunctionLowering::site() { return site_at(location); }

mir::SiteId FunctionLowering::site_at(EntityRef node) { return site_counted_in(node, node); }

mir::SiteId FunctionLowering::site_counted_in(EntityRef node, EntityRef owner) {
  return mir::SiteId{context.push_site(node, owner, scope)};
}

LoweringResult<const vhdl_ast::Node*> FunctionLowering::node(EntityRef ref) {
  auto read = context.store.read(environment::substitute(ref));
  if (!read) return util::Err(LoweringError{runtime::module::OtherError{read.error().message()}});
  return *read;
}

mir::LocalIndex FunctionLowering::into_local(ScalarValue value) {
  if (value.is_local()) return value.local_index();
  mir::LocalIndex local = new_local();
  push(mir::ins::CopyScalar{value, local});
  return local;
}

}  // namespace lowering
