// Turning session keys into archive positions and back: the insertion-ordered key remap, the renumbering
// of node-keyed maps and id lists, and the renumbering of the unit keys inside stored diagnostics.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ast-core/ids.h"
#include "util/result.h"
#include "vhdl/ast/diagnostic.h"

namespace archive {

// Session keys in the order they were first asked for; the n-th gets the archive key ~n.
class KeyRemap {
 public:
  // The archive key of a session key, giving the next position to a key not seen before.
  std::uint32_t get(std::uint32_t session_key);
  // The archive key already given, or 0.
  std::uint32_t find(std::uint32_t session_key) const;
  std::span<const std::uint32_t> keys() const { return keys_; }

 private:
  std::vector<std::uint32_t> keys_;
  std::unordered_map<std::uint32_t, std::uint32_t> positions_;
};

// A lookup from an old 32-bit key to its new one, or 0 when it has none.
using KeyLookup = std::function<std::uint32_t(std::uint32_t)>;

// Rebuilds a map keyed by stored node ids through a renumbering table indexed by old node index (entries
// hold new stored ids, 0 for dropped nodes). Entries of dropped nodes are left out; an old index beyond the
// table is a broken invariant.
template <class V>
std::map<std::uint32_t, V> rebuild_node_map(std::map<std::uint32_t, V> map,
                                            std::span<const std::uint32_t> table);

// Translates indexes through a table whose entries are new values or 0. Strict: any 0 fails the whole
// list (an index beyond the table is a broken invariant). Lenient: untranslatable indexes are left out.
std::optional<std::vector<std::uint32_t>> translate_strict(std::span<const std::uint32_t> indexes,
                                                           std::span<const std::uint32_t> table);
std::vector<std::uint32_t> translate_lenient(std::span<const std::uint32_t> indexes,
                                             std::span<const std::uint32_t> table);
// Translates ids through a lookup; the first refused id is given back as the error.
struct RefusedId {
  std::uint32_t id = 0;
};
util::Result<std::vector<std::uint32_t>, RefusedId> translate_through(std::span<const std::uint32_t> ids,
                                                                      const KeyLookup& lookup);

// Renumbers the unit keys inside VHDL diagnostics in place: references and related declarations through
// `units`, the unit lists of circular dependencies through `units` and the libraries of missing units
// through `libraries`. A diagnostic with a key that has no new number is dropped; the others keep their
// order.
void renumber_vhdl_diagnostics(std::vector<vhdl_diagnostic::Diagnostic>& diagnostics, const KeyLookup& units,
                               const KeyLookup& libraries);

template <class V>
std::map<std::uint32_t, V> rebuild_node_map(std::map<std::uint32_t, V> map,
                                            std::span<const std::uint32_t> table) {
  std::map<std::uint32_t, V> rebuilt;
  for (auto& [stored, value] : map) {
    std::uint32_t index = ~stored;
    TAVIK_ASSERT(index < table.size(), "a node-keyed map names nodes of the renumbering table");
    if (std::uint32_t renumbered = table[index]) rebuilt.emplace(renumbered, std::move(value));
  }
  return rebuilt;
}

}  // namespace archive
