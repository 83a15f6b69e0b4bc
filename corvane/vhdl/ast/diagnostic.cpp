#include "vhdl/ast/diagnostic.h"

#include <array>
#include <vector>

#include "util/fatal.h"

namespace vhdl_diagnostic {
namespace {

constexpr std::array<std::string_view, VHDL_DIAGNOSTIC_KIND_COUNT> CODES = {
#define X(name, code, message) code,
#include "vhdl/ast/diagnostic_kinds.def"
#undef X
};

constexpr std::array<std::string_view, VHDL_DIAGNOSTIC_KIND_COUNT> MESSAGES = {
#define X(name, code, message) message,
#include "vhdl/ast/diagnostic_kinds.def"
#undef X
};

constexpr std::array<std::string_view, NOTE_LABEL_COUNT> NOTE_LABELS = {
    "previous declaration here",
    "candidate",
    "an error of the uninstantiated unit",
    "previous configuration here",
    "hidden by this declaration",
    "taken to denote this declaration",
    "the expression in the uninstantiated unit",
    "because of this",
    "the formal is declared here",
};

}  // namespace

std::string_view code(VhdlDiagnosticKind kind) { return CODES[static_cast<std::size_t>(kind)]; }

std::string_view message_format(VhdlDiagnosticKind kind) { return MESSAGES[static_cast<std::size_t>(kind)]; }

bool carries_static_detail(VhdlDiagnosticKind kind) {
  return kind == VhdlDiagnosticKind::StaticCheckFailed || kind == VhdlDiagnosticKind::ArithmeticOverflow ||
         kind == VhdlDiagnosticKind::MissingChoices || kind == VhdlDiagnosticKind::NotStatic;
}

std::string_view note_label_text(NoteLabel label) {
  auto index = static_cast<std::size_t>(label);
  TAVIK_ASSERT(index < NOTE_LABEL_COUNT, "a note label is one of the nine labels");
  return NOTE_LABELS[index];
}

std::string UnitNameText::text() const {
  switch (form) {
    case Form::Primary:
      return first.view().display();
    case Form::Architecture:
      return first.view().display() + "(" + second.view().display() + ")";
    case Form::PackageBody:
      return "body " + first.view().display();
    case Form::Erroneous:
      break;
  }
  return "<erroneous>";
}

Severity relaxed_severity(Severity severity, bool relaxable, bool relaxed_rules) {
  return relaxable && relaxed_rules && severity == Severity::Error ? Severity::Warning : severity;
}

void mark_relaxable(Diagnostic& diagnostic, bool relaxed_rules) {
  diagnostic.relaxable = true;
  if (relaxed_rules) diagnostic.marker = 1;
  diagnostic.severity = relaxed_severity(diagnostic.severity, true, relaxed_rules);
}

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
    visitor(mismatch->expected);
    visitor(mismatch->found);
  }
  for (RelatedDeclaration& related : diagnostic.related) visitor(related.declaration);
}

void visit_entity_refs(const Diagnostic& diagnostic, const std::function<void(EntityRef)>& visitor) {
  if (const auto* ambiguous = std::get_if<AmbiguousName>(&diagnostic.payload)) {
    for (EntityRef candidate : ambiguous->candidates) visitor(candidate);
  } else if (const auto* mismatch = std::get_if<TypeMismatch>(&diagnostic.payload)) {
    visitor(mismatch->expected);
    visitor(mismatch->found);
  }
  for (const RelatedDeclaration& related : diagnostic.related) visitor(related.declaration);
}

void retain_units(Diagnostic& diagnostic, const std::function<bool(UnitId)>& predicate) {
  if (auto* cycle = std::get_if<CircularDependency>(&diagnostic.payload))
    std::erase_if(cycle->units, [&](UnitId unit) { return !predicate(unit); });
}

}  // namespace vhdl_diagnostic
