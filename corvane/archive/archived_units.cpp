#include "archive/archived_units.h"

#include <algorithm>
#include <optional>
#include <string>

#include "archive/codec/design_unit_codec.h"
#include "vhdl/ast/traversal.h"

namespace archive {

namespace {

bool has_error(const vhdl_ast::DesignUnit& unit) {
  return std::ranges::any_of(unit.diagnostics(), [](const vhdl_diagnostic::Diagnostic& diagnostic) {
    return diagnostic.severity == vhdl_diagnostic::Severity::Error;
  });
}

// Every span of the unit, its own, its nodes', its diagnostics' and their notes', must run forwards between
// character boundaries of the source text.
std::optional<std::string> check_spans(const vhdl_ast::DesignUnit& unit, vhdl_ast::Span own,
                                       const source::file::SourceText& text, const std::string& file) {
  auto outside = [&](vhdl_ast::Span span) -> std::optional<std::string> {
    if (text.range_is_valid(span.start, span.end)) return std::nullopt;
    return "span " + std::to_string(span.start) + ".." + std::to_string(span.end) + " is outside of " + file;
  };
  if (auto problem = outside(own)) return problem;
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (auto problem = outside(unit.span(vhdl_ast::NodeId::from_index(i)))) return problem;
  for (const vhdl_diagnostic::Diagnostic& diagnostic : unit.diagnostics()) {
    if (auto problem = outside({diagnostic.span.start, diagnostic.span.end})) return problem;
    for (const auto& note : diagnostic.notes)
      if (auto problem = outside({note.span.start, note.span.end})) return problem;
  }
  return std::nullopt;
}

std::uint32_t session_library_key(const ArchivedUnits& units, std::uint32_t stored) {
  std::uint32_t target = ~stored;
  return target < units.library_keys.size() ? units.library_keys[target].value : 0;
}

// Rewrites the archive's positions in the node to the session's keys.
void rekey_node(vhdl_ast::Node& node, const ArchivedUnits& units) {
  vhdl_ast::rewrite_references(node, [&](ast_core::EntityRef& ref) {
    if (ref.unit) ref.unit.value = session_unit_key(units, ref.unit.value);
  });
  vhdl_ast::visit_library_id(node, [&](int, std::uint32_t& id) {
    if (id != 0) id = session_library_key(units, id);
  });
}

void rekey_diagnostic(vhdl_diagnostic::Diagnostic& diagnostic, const ArchivedUnits& units) {
  translate_diagnostic_keys(
      diagnostic, [&](std::uint32_t stored) { return session_unit_key(units, stored); },
      [&](std::uint32_t stored) { return session_library_key(units, stored); });
}

// Checks the references of the unit and rewrites the archive's positions in it to the session's keys, in one
// pass over its nodes: the first reference that names neither the unit itself nor one of its dependencies,
// or a node that the named unit does not hold, is the problem. On a problem the unit is left part rewritten.
std::optional<std::string> check_and_rekey_unit(vhdl_ast::DesignUnit& unit, std::uint32_t position,
                                                const ArchivedUnits& units) {
  // Dependencies by listed position, and the sorted record positions of those that the list lacks.
  std::vector<std::uint8_t> depended(units.unit_keys.size(), 0);
  std::vector<std::uint32_t> unlisted;
  for (ast_core::UnitId dependency : unit.dependencies()) {
    if (std::optional<std::uint32_t> listed = units.listed(dependency.index()))
      depended[*listed] = 1;
    else
      unlisted.push_back(dependency.index());
  }
  std::sort(unlisted.begin(), unlisted.end());
  auto where = [](ast_core::EntityRef ref) {
    return "u" + std::to_string(ref.unit.index()) + ":n" + std::to_string(ref.node ? ref.node.index() : 0);
  };
  std::optional<std::string> problem;
  auto check_and_rekey = [&](ast_core::EntityRef& ref) {
    if (problem || !ref.unit) return;
    const std::uint32_t target = ref.unit.index();
    const std::optional<std::uint32_t> listed = units.listed(target);
    const bool allowed =
        target == position ||
        (listed ? depended[*listed] != 0 : std::binary_search(unlisted.begin(), unlisted.end(), target));
    if (!allowed) {
      problem = "design unit " + std::to_string(position) + " refers to " + where(ref) + ", not a dependency";
      return;
    }
    if (ref.node && (!listed || units.node_counts[*listed] == ArchivedUnits::ABSENT ||
                     ref.node.index() >= units.node_counts[*listed])) {
      problem = "design unit " + std::to_string(position) + " refers to missing node " + where(ref);
      return;
    }
    ref.unit.value = listed ? units.unit_keys[*listed].value : 0;
  };
  for (std::size_t n = 0; n < unit.size() && !problem; ++n) {
    vhdl_ast::Node& node = unit.node_mut(vhdl_ast::NodeId::from_index(n));
    vhdl_ast::rewrite_references(node, check_and_rekey);
    vhdl_ast::visit_library_id(node, [&](int, std::uint32_t& id) {
      if (id != 0) id = session_library_key(units, id);
    });
  }
  for (auto& [node, ref] : unit.origins()) check_and_rekey(ref);
  if (problem) return problem;
  // Diagnostics may also name units that the unit does not depend on; only those into the unit are checked.
  for (const vhdl_diagnostic::Diagnostic& diagnostic : unit.diagnostics()) {
    vhdl_diagnostic::visit_entity_refs(diagnostic, [&](ast_core::EntityRef ref) {
      if (!problem && ref.unit.index() == position && ref.node && ref.node.index() >= unit.size())
        problem = "design unit " + std::to_string(position) + " refers to missing node " + where(ref);
    });
    // A report names the library of a missing unit, so it must be one of the archive's.
    const auto* not_found = std::get_if<vhdl_diagnostic::DesignUnitNotFound>(&diagnostic.payload);
    if (!problem && not_found && not_found->library.index() >= units.library_keys.size())
      problem = "design unit " + std::to_string(position) + " refers to missing library lib" +
                std::to_string(not_found->library.index());
  }
  if (problem) return problem;
  for (vhdl_diagnostic::Diagnostic& diagnostic : unit.diagnostics_mut()) rekey_diagnostic(diagnostic, units);
  unit.set_id(units.unit_keys[position]);
  unit.set_library(units.library_keys[0]);
  std::vector<session::UnitKey> dependencies;
  for (session::UnitKey dependency : unit.dependencies())
    dependencies.push_back(session::UnitKey{session_unit_key(units, dependency.value)});
  std::sort(dependencies.begin(), dependencies.end(),
            [](session::UnitKey a, session::UnitKey b) { return a.index() < b.index(); });
  dependencies.erase(std::unique(dependencies.begin(), dependencies.end()), dependencies.end());
  unit.set_dependencies(std::move(dependencies));
  return std::nullopt;
}

}  // namespace

std::uint32_t session_unit_key(const ArchivedUnits& units, std::uint32_t stored) {
  std::optional<std::uint32_t> listed = units.listed(~stored);
  return listed ? units.unit_keys[*listed].value : 0;
}

ArchivedUnits archived_units_by_position(const std::filesystem::path& path, const ArchiveImage& image) {
  ArchivedUnits units;
  units.path = path;
  units.body = image.body;
  units.mapped = image.mapped;
  units.payloads = image.payloads;
  const std::size_t count = image.library.units.size() + image.library.external_units.size();
  units.node_counts.assign(count, ArchivedUnits::ABSENT);
  for (std::size_t p = 0; p < count; ++p) units.unit_keys.push_back(session::UnitKey::from_index(p));
  util::Arena names;
  for (std::size_t i = 0; i < image.library.units.size(); ++i) {
    units.unit_files.push_back(image.library.units[i].file);
    codec::Reader r(image.payload(i));
    if (auto header = codec::decode_unit_header(r, names)) units.node_counts[i] = header->node_count;
  }
  for (const FileEntry& file : image.library.files) {
    units.files.push_back(source::file::SourceFile::restored(
        source::file::MemoryName{file.location.text}, source::file::SourceEncoding::Utf8, file.digest));
    units.file_names.push_back(file.location.text);
  }
  for (std::size_t l = 0; l < image.library.libraries.size(); ++l)
    units.library_keys.push_back(session::LibraryKey::from_index(l));
  return units;
}

void translate_diagnostic_keys(vhdl_diagnostic::Diagnostic& diagnostic, const KeyLookup& units,
                               const KeyLookup& libraries) {
  // A cycle keeps only the units that the translation knows.
  if (auto* cycle = std::get_if<vhdl_diagnostic::CircularDependency>(&diagnostic.payload))
    std::erase_if(cycle->units, [&](ast_core::UnitId unit) { return !unit || units(unit.value) == 0; });
  vhdl_diagnostic::visit_entity_refs_mut(diagnostic, [&](ast_core::EntityRef& ref) {
    if (ref.unit) ref.unit.value = units(ref.unit.value);
  });
  vhdl_diagnostic::visit_library_and_unit_ids(diagnostic, [&](int id_class, std::uint32_t& id) {
    if (id != 0) id = id_class == 0 ? units(id) : libraries(id);
  });
}

util::Result<session::SharedAnalyzedUnit, ArchiveError> decode_archived_unit(const ArchivedUnits& units,
                                                                             std::uint32_t position) {
  TAVIK_ASSERT(position < units.payloads.size(), "an encoded unit lies in its archive's unit list");
  const std::string name = "design unit " + std::to_string(position);
  auto corrupt = [&](std::string message) {
    return util::Err{ArchiveError::corrupt(units.path, std::move(message))};
  };
  codec::Reader r(units.payload(position));
  auto decoded = codec::decode_design_unit(r);
  if (!decoded)
    return corrupt(name + ": " + std::string(r.refusal() ? r.refusal() : codec::message(decoded.error())));
  if (r.remaining() != 0)
    return corrupt(name + " is followed by " + std::to_string(r.remaining()) + " bytes");
  vhdl_ast::DesignUnit& unit = *decoded->unit;
  if (has_error(unit)) return corrupt(name + " has an error");
  std::vector<std::uint32_t> first_parents;
  if (auto problem = codec::check_unit(unit, &first_parents)) return corrupt(name + ": " + *problem);
  const source::file::SourceFile& file = *units.files[units.unit_files[position]];
  if (!file.is_restored()) {
    const source::file::SourceText* text = file.contents();
    if (!text)
      return corrupt("the text of " + units.file_names[units.unit_files[position]] + " is not available");
    if (auto problem = check_spans(unit, decoded->span, *text, units.file_names[units.unit_files[position]]))
      return corrupt(name + ": " + *problem);
  }
  if (units.check_unresolved_slots) {
    std::size_t unset = 0;
    for (const vhdl_ast::Node& node : unit.nodes()) vhdl_ast::visit_unset_references(node, [&] { ++unset; });
    if (unset > 0)
      return corrupt(name + " (" + session::DesignUnitName::of(unit.name()).text() +
                     ") has unresolved slots");
  }
  codec::rebuild_parents(unit, first_parents);
  if (auto problem = check_and_rekey_unit(unit, position, units)) return corrupt(std::move(*problem));
  unit.set_source_file(units.files[units.unit_files[position]]);
  auto analyzed = std::make_shared<session::AnalyzedUnit>();
  analyzed->unit = std::move(decoded->unit);
  analyzed->digest = decoded->digest;
  return session::SharedAnalyzedUnit(std::move(analyzed));
}

util::Status<std::string> transcode_archived_unit(const ArchivedUnits& units, std::uint32_t position,
                                                  codec::Writer& w) {
  TAVIK_ASSERT(position < units.payloads.size(), "an encoded unit lies in its archive's unit list");
  codec::RecordRekey rekey{
      units.unit_keys[position].value, units.library_keys[0].value,
      [&](std::uint32_t stored) { return session_unit_key(units, stored); },
      [&](vhdl_ast::Node& node) { rekey_node(node, units); },
      [&](vhdl_diagnostic::Diagnostic& diagnostic) { rekey_diagnostic(diagnostic, units); }};
  codec::Reader r(units.payload(position));
  return codec::transcode_design_unit(r, w, rekey);
}

}  // namespace archive
