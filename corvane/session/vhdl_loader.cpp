#include "session/vhdl_loader.h"

#include <optional>

#include "vhdl/analyzer/context.h"

namespace session {

ast_core::LibraryId SessionVhdlLoader::library_by_name(names::Identifier name) {
  return session_.load_library_or_record(name);
}

vhdl_analyzer::LibraryRecord SessionVhdlLoader::library(ast_core::LibraryId library) {
  return {session_.library(library).name.view()};
}

ast_core::UnitId SessionVhdlLoader::unit_by_name(ast_core::LibraryId library,
                                                 const vhdl_ast::UnitName& name) {
  if (UnitKey found = session_.find_unit(library, name)) return found;
  if (!library || library.index() >= session_.library_count()) return UnitKey::none();
  // A unit hidden by textual visibility does not count as a miss: it exists already.
  DesignUnitName owned = DesignUnitName::of(name);
  bool listed = session_.library(library).index.find(name).is_some();
  if (!listed && session_.superseded_candidates(library, owned).empty())
    session_.note_missed_lookup(library, owned);
  return UnitKey::none();
}

ast_core::UnitId SessionVhdlLoader::unit_by_identifier(ast_core::LibraryId library, names::Identifier name) {
  return session_.find_unit_in_index(library, name);
}

util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> SessionVhdlLoader::analyzed_unit(
    ast_core::UnitId unit) {
  return session_.analyzed_unit(unit);
}

util::Result<vhdl_analyzer::SharedUnit, vhdl_analyzer::LoadError> SessionVhdlLoader::analyzed_unit_unrecorded(
    ast_core::UnitId unit) {
  return session_.analyzed_unit_unrecorded(unit);
}

vhdl_analyzer::SharedUnit SessionVhdlLoader::analyzed_unit_if_ready(ast_core::UnitId unit) {
  return session_.analyzed_vhdl_unit(unit);
}

std::optional<std::vector<ast_core::UnitId>> SessionVhdlLoader::dependencies_if_ready(ast_core::UnitId unit) {
  std::optional<std::span<const UnitKey>> dependencies = session_.frozen_dependencies(unit);
  if (!dependencies) return std::nullopt;
  return std::vector<ast_core::UnitId>(dependencies->begin(), dependencies->end());
}

util::Result<vhdl_analyzer::SharedStandardView, vhdl_analyzer::LoadError> SessionVhdlLoader::standard_view() {
  if (session_.library_count() == 0) return vhdl_analyzer::SharedStandardView{};
  LibraryKey std_library = session_.find_library(names::Identifier::basic("STD"));
  if (!std_library) return vhdl_analyzer::SharedStandardView{};
  UnitKey standard =
      session_.find_unit(std_library, vhdl_ast::UnitName::primary(names::Identifier::basic("STANDARD")));
  if (!standard) return vhdl_analyzer::SharedStandardView{};
  auto analyzed = session_.analyzed_unit(standard);
  if (!analyzed) return util::Err{std::move(analyzed).error()};
  if (session_.unit_view_cache().first == standard && session_.unit_view_cache().second)
    return session_.unit_view_cache().second;
  vhdl_analyzer::SharedStandardView view = build_standard_view(**analyzed);
  if (view) session_.set_unit_view_cache(standard, view);
  return view;
}

bool SessionVhdlLoader::relaxed() { return session_.relaxed(); }

namespace {

using vhdl_analyzer::StandardSlot;
using vhdl_ast::NodeKind;

// The slot of the view that a node with an intrinsic mark fills; NOW must be a subprogram and FOREIGN an
// attribute declaration. None for any other mark or node.
std::optional<std::size_t> standard_slot(std::uint8_t mark, NodeKind kind) {
  const std::optional<std::size_t> slot = vhdl_analyzer::intrinsic_slot(mark);
  if (slot == static_cast<std::size_t>(StandardSlot::Now)) {
    const bool subprogram = kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody ||
                            kind == NodeKind::ImplicitSubprogram || kind == NodeKind::AliasDeclaration ||
                            kind == NodeKind::Error;
    if (!subprogram) return std::nullopt;
  }
  if (slot == static_cast<std::size_t>(StandardSlot::Foreign) && kind != NodeKind::AttributeDeclaration &&
      kind != NodeKind::Error)
    return std::nullopt;
  return slot;
}

}  // namespace

vhdl_analyzer::SharedStandardView build_standard_view(const vhdl_ast::DesignUnit& unit) {
  auto view = std::make_shared<vhdl_analyzer::StandardView>();
  std::size_t found = 0;
  std::span<const vhdl_ast::Node> nodes = unit.nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    std::optional<std::size_t> slot = standard_slot(nodes[i].intrinsic(), nodes[i].kind());
    if (!slot || view->entries[*slot].is_set()) continue;
    view->entries[*slot] = {unit.id(), vhdl_ast::NodeId::from_index(i)};
    ++found;
  }
  if (found != vhdl_analyzer::STANDARD_SLOT_COUNT) return nullptr;
  return view;
}

}  // namespace session
