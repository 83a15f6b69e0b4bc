#include "archive/key_remap.h"

#include <string>

#include "util/fatal.h"

namespace archive {

std::uint32_t KeyRemap::get(std::uint32_t session_key) {
  auto [it, inserted] = positions_.try_emplace(session_key, 0);
  if (inserted) {
    it->second = ~static_cast<std::uint32_t>(keys_.size());
    keys_.push_back(session_key);
  }
  return it->second;
}

std::uint32_t KeyRemap::find(std::uint32_t session_key) const {
  auto it = positions_.find(session_key);
  return it == positions_.end() ? 0 : it->second;
}

std::optional<std::vector<std::uint32_t>> translate_strict(std::span<const std::uint32_t> indexes,
                                                           std::span<const std::uint32_t> table) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t index : indexes) {
    if (index >= table.size())
      util::fatal("index " + std::to_string(index) + " is out of bounds for a table of " +
                  std::to_string(table.size()));
    if (table[index] == 0) return std::nullopt;
    out.push_back(table[index]);
  }
  return out;
}

std::vector<std::uint32_t> translate_lenient(std::span<const std::uint32_t> indexes,
                                             std::span<const std::uint32_t> table) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t index : indexes)
    if (index < table.size() && table[index] != 0) out.push_back(table[index]);
  return out;
}

util::Result<std::vector<std::uint32_t>, RefusedId> translate_through(std::span<const std::uint32_t> ids,
                                                                      const KeyLookup& lookup) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t id : ids) {
    std::uint32_t translated = lookup(id);
    if (translated == 0) return util::Err{RefusedId{id}};
    out.push_back(translated);
  }
  return out;
}

void renumber_vhdl_diagnostics(std::vector<vhdl_diagnostic::Diagnostic>& diagnostics, const KeyLookup& units,
                               const KeyLookup& libraries) {
  auto keep_end = diagnostics.begin();
  for (auto it = diagnostics.begin(); it != diagnostics.end(); ++it) {
    bool keep = true;
    auto rewrite = [&](std::uint32_t& key, const KeyLookup& lookup) {
      std::uint32_t renumbered = lookup(key);
      if (renumbered == 0)
        keep = false;
      else
        key = renumbered;
    };
    vhdl_diagnostic::visit_entity_refs_mut(*it, [&](ast_core::EntityRef& ref) {
      if (ref.unit) rewrite(ref.unit.value, units);
    });
    vhdl_diagnostic::visit_library_and_unit_ids(*it, [&](int id_class, std::uint32_t& id) {
      if (id != 0) rewrite(id, id_class == 0 ? units : libraries);
    });
    if (!keep) continue;
    if (keep_end != it) *keep_end = std::move(*it);
    ++keep_end;
  }
  diagnostics.erase(keep_end, diagnostics.end());
}

}  // namespace archive
