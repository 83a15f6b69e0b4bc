// The analyzer's only way to libraries and other design units: an interface that the session implements.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ast-core/ids.h"
#include "ast-core/names.h"
#include "util/result.h"
#include "vhdl/analyzer/member_index_store.h"
#include "vhdl/analyzer/operator_lookup_store.h"
#include "vhdl/ast/design_unit.h"

namespace vhdl_analyzer {

using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::UnitId;

// Why an analysed unit could not be handed out.
struct LoadError {
  enum class Kind : std::uint8_t {
    Cycle = 0,          // the unit is on the analysis stack; `cycle` runs from it to the top of the stack
    Unavailable = 1,    // no such unit, or it was removed
    TooDeep = 2,        // more than 255 frames on the analysis stack
    OtherLanguage = 3,  // not a VHDL unit
  };
  Kind kind = Kind::Unavailable;
  std::vector<UnitId> cycle;
};

// What the analyzer reads of a library.
struct LibraryRecord {
  names::Identifier name;
};

// The predefined entities of package STANDARD, indexed by intrinsic slot: standard, boolean, bit,
// character, severity_level, universal_integer, universal_real, integer, real, time, delay_length,
// natural, positive, string, boolean_vector, bit_vector, integer_vector, real_vector, time_vector,
// file_open_kind, file_open_status, now, foreign.
inline constexpr std::size_t STANDARD_SLOT_COUNT = 23;
struct StandardView {
  std::array<EntityRef, STANDARD_SLOT_COUNT> entries{};
};

using SharedUnit = std::shared_ptr<const vhdl_ast::DesignUnit>;
using SharedStandardView = std::shared_ptr<const StandardView>;

// Lent by the session to one analysis of one unit. Requests run on the analysing thread and may
// analyse the requested unit first; a unit handed out becomes a dependency of the unit under analysis.
class VhdlUnitLoader {
 public:
  virtual ~VhdlUnitLoader() = default;

  // The library of that name, loading it on first use; 0 when there is none.
  virtual LibraryId library_by_name(names::Identifier name) = 0;
  // The record of a valid library key.
  virtual LibraryRecord library(LibraryId library) = 0;
  // The unit of that name in the library, honouring textual visibility; 0 when there is none.
  virtual UnitId unit_by_name(LibraryId library, const vhdl_ast::UnitName& name) = 0;
  // The first visible unit of any kind listed under the identifier; 0 when there is none.
  virtual UnitId unit_by_identifier(LibraryId library, names::Identifier name) = 0;
  // The analysed unit, analysing it now when it is pending.
  virtual util::Result<SharedUnit, LoadError> analyzed_unit(UnitId unit) = 0;
  // As analyzed_unit, but the unit handed out does not become a dependency of the unit under analysis:
  // for units that it reads only to find names visible elsewhere. Loaders that record no dependencies
  // hand it out as analyzed_unit does.
  virtual util::Result<SharedUnit, LoadError> analyzed_unit_unrecorded(UnitId unit) {
    return analyzed_unit(unit);
  }
  // The analysed unit when the session already has it; null otherwise. Never analyses.
  virtual SharedUnit analyzed_unit_if_ready(UnitId unit) = 0;
  // The dependencies of a unit that analyzed_unit_if_ready would hand out; none for any other unit. A
  // loader that keeps units encoded answers without decoding the unit.
  virtual std::optional<std::vector<UnitId>> dependencies_if_ready(UnitId unit) {
    SharedUnit ready = analyzed_unit_if_ready(unit);
    if (!ready) return std::nullopt;
    std::span<const UnitId> dependencies = ready->dependencies();
    return std::vector<UnitId>(dependencies.begin(), dependencies.end());
  }
  // The view of package STANDARD of library STD; null when there is none.
  virtual util::Result<SharedStandardView, LoadError> standard_view() = 0;
  // Whether the session analyses with relaxed rules.
  virtual bool relaxed() = 0;
  // Member table indexes kept beyond one analysis: by default the loader's own, for as long as it lives.
  virtual MemberIndexStore& member_index_store() { return member_indexes_; }
  // Operator lookups kept beyond one analysis, likewise.
  virtual OperatorLookupStore& operator_lookup_store() { return operator_lookups_; }

 private:
  MemberIndexStore member_indexes_;
  OperatorLookupStore operator_lookups_;
};

}  // namespace vhdl_analyzer
