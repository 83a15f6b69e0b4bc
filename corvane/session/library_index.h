// The design units of one library by name: one table per kind of name, the units without a usable name, and
// the secondary units of each primary unit.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "ast-core/ids.h"
#include "session/unit_name.h"

namespace session {

using UnitKey = ast_core::UnitId;

class LibraryIndex {
 public:
  // Enters the unit under its name; answers the unit that held the name before (now replaced), or 0 when
  // the name was free or is erroneous.
  UnitKey insert(const DesignUnitName& name, UnitKey unit);
  // Takes the unit out when it is the current holder of its name; drops its list of secondary units.
  void remove(const DesignUnitName& name, UnitKey unit);
  // The current holder of the name; 0 for an erroneous name or a free one.
  UnitKey find(const vhdl_ast::UnitName& name) const;
  UnitKey find(const DesignUnitName& name) const { return find(name.view()); }
  // The units listed under an identifier, of every kind: the primary unit, then the package body.
  std::vector<UnitKey> find_by_identifier(names::Identifier identifier) const;

  // Appends a secondary unit to the list of its primary unit.
  void add_secondary(UnitKey primary, UnitKey secondary) { secondary_units_[primary].push_back(secondary); }
  // Takes out the secondary units of a primary unit.
  std::vector<UnitKey> take_secondaries(UnitKey primary);
  const std::vector<UnitKey>* secondaries(UnitKey primary) const;

  const std::vector<UnitKey>& erroneous_units() const { return erroneous_units_; }
  std::size_t named_count() const {
    return primary_units_.size() + architectures_.size() + package_bodies_.size();
  }

 private:
  using IdentifierTable = std::unordered_map<OwnedIdentifier, UnitKey, IdentifierHash, IdentifierEqual>;
  struct ArchitectureHash {
    std::size_t operator()(const std::pair<OwnedIdentifier, OwnedIdentifier>& key) const {
      return mix_hash(hash_identifier(key.first.view()), hash_identifier(key.second.view()));
    }
  };
  using ArchitectureTable =
      std::unordered_map<std::pair<OwnedIdentifier, OwnedIdentifier>, UnitKey, ArchitectureHash>;

  IdentifierTable primary_units_;
  ArchitectureTable architectures_;
  IdentifierTable package_bodies_;
  std::vector<UnitKey> erroneous_units_;
  std::unordered_map<UnitKey, std::vector<UnitKey>> secondary_units_;
};

}  // namespace session
