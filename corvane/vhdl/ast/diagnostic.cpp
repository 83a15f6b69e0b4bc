#include "vhdl/ast/diagnostic.h"

#include <array>
#include <vector>

namespace vhdl_diagnostic {
namespace {

constexpr std::array<std::string_view, VHDL_DIAGNOSTIC_KIND_COUNT> CODES = {
#define X(name, code) code,
    VHDL_DIAGNOSTIC_KINDS(X)
#undef X
};

}  // namespace

std::string_view code(VhdlDiagnosticKind kind) { return CODES[static_cast<std::size_t>(kind)]; }

void visit_library_and_unit_ids(Diagnostic& diagnostic,
                                const std::function<void(int id_class, std::uint32_t& id)>& visitor) {
  if (auto* cycle = std::get_if<CircularDependency>(&diagnostic.payload)) {
    for (UnitId& unit : cycle->units) visitor(0, unit.value);
  } else if (auto* missing = std::get_if<DesignUnitNotFound>(&diagnostic.payload)) {
    visitor(1, missing->library.value);
  }
}

void visit_entity_refs_mut(Diagnostic& diagnostic, const std::function<void(EntityRef&)>& visitor) {
  if (auto* ambiguous = std::get_if<AmbiguousName>(&diagnostic.payload)) {
    for (EntityRef& candidate : ambiguous->candidates) visitor(candidate);
  } else if (auto* mismatch = std::get_if<TypeMismatch>(&diagnostic.payload)) {
    visitor(mismatch->first);
    visitor(mismatch->second);
  }
}

void visit_entity_refs(const Diagnostic& diagnostic, const std::function<void(EntityRef)>& visitor) {
  if (const auto* ambiguous = std::get_if<AmbiguousName>(&diagnostic.payload)) {
    for (EntityRef candidate : ambiguous->candidates) visitor(candidate);
  } else if (const auto* mismatch = std::get_if<TypeMismatch>(&diagnostic.payload)) {
    visitor(mismatch->first);
    visitor(mismatch->second);
  }
}

void retain_units(Diagnostic& diagnostic, const std::function<bool(UnitId)>& predicate) {
  if (auto* cycle = std::get_if<CircularDependency>(&diagnostic.payload))
    std::erase_if(cycle->units, [&](UnitId unit) { return !predicate(unit); });
}

}  // namespace vhdl_diagnostic
