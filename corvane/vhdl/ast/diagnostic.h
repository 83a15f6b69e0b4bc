// VHDL diagnostics: the kinds with their kebab-case codes and payloads, the record a design unit keeps,
// relaxed rules, and the walks over the unit, library and node ids that some kinds carry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ast-core/ids.h"
#include "ast-core/names.h"
#include "source/file.h"
#include "vhdl/ast/construct.h"
#include "vhdl/ast/fields.h"

namespace vhdl_diagnostic {

using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::UnitId;
using source::file::Span;

// The 119 kinds, numbered 0 to 118 in code order.
enum class VhdlDiagnosticKind : std::uint8_t {
#define X(name, code, message) name,
#include "vhdl/ast/diagnostic_kinds.def"
#undef X
};

inline constexpr std::size_t VHDL_DIAGNOSTIC_KIND_COUNT = 119;

// The kebab-case code ("unexpected-token").
std::string_view code(VhdlDiagnosticKind kind);
// The kind's message with "{}" where an argument goes ("`{}` is not declared").
std::string_view message_format(VhdlDiagnosticKind kind);

// Whether a diagnostic of the kind may carry a Text detail that its message shows after a colon and that the
// archive does not store: what a failed static check or an overflowing operation tested, with the values,
// or why a name had to be static.
bool carries_static_detail(VhdlDiagnosticKind kind);

enum class Severity : std::uint8_t { Error = 0, Warning = 1, Note = 2 };

// What a parse error prints for a token: a fixed text, a construct name, or the end of the file.
struct TokenDescription {
  enum class Tag : std::uint8_t { Text, Construct, EndOfFile };
  Tag tag = Tag::EndOfFile;
  vhdl_ast::ConstructId construct = vhdl_ast::NO_CONSTRUCT;
  std::string text;

  static TokenDescription of_text(std::string_view t) {
    return {Tag::Text, vhdl_ast::NO_CONSTRUCT, std::string(t)};
  }
  static TokenDescription of_construct(vhdl_ast::ConstructId c) { return {Tag::Construct, c, {}}; }
  static TokenDescription end_of_file() { return {}; }
  friend bool operator==(const TokenDescription&, const TokenDescription&) = default;
};

// Payloads of the kinds that carry data; kinds without data use std::monostate.
struct UnexpectedToken {
  TokenDescription found;
  std::vector<TokenDescription> expected;
  vhdl_ast::ConstructId context = vhdl_ast::NO_CONSTRUCT;
};
struct MissingToken {
  TokenDescription missing;
  vhdl_ast::ConstructId context = vhdl_ast::NO_CONSTRUCT;
};
struct InvalidConstruct {
  vhdl_ast::ConstructId expected = vhdl_ast::NO_CONSTRUCT;
  vhdl_ast::ConstructId context = vhdl_ast::NO_CONSTRUCT;
};
struct Delimiter {
  TokenDescription delimiter;
};
// The construct a message names: missing-end, the construct left open; named-not-a-value, the construct
// whose label or name is used as a value.
struct Construct {
  vhdl_ast::ConstructId construct = vhdl_ast::NO_CONSTRUCT;
};
// A directive word, an intrinsic name or an invalid operator symbol's text, as the parser read it.
struct Text {
  std::string text;
};
// The designator or identifier a message quotes: end-name-mismatch, undefined-name,
// hidden-by-own-declaration, missing-actual, duplicate-association, specification-not-allowed,
// not-an-attribute, invalid-individual-association, invalid-default-association and
// element-resolution-expected write it plain;
// unknown-library, less-equal-for-arrow, missing-element and architecture-mismatch hold an identifier and
// write it in source form.
struct Name {
  names::OwnedDesignator name;
  // invalid-individual-association: what the parts leave unassociated, written after a colon; the
  // archive does not store it.
  std::string detail;
};
// References in diagnostics (candidates, types, related declarations) always name a node of a unit; a
// design unit itself is named by its root node.
// ambiguous-name: the candidate declarations in order.
struct AmbiguousName {
  std::vector<EntityRef> candidates;
};
// type-mismatch: the expected and the found type.
struct TypeMismatch {
  EntityRef expected;
  EntityRef found;
};
// The name of a design unit as a message writes it; forms numbered as vhdl_ast::UnitName's.
struct UnitNameText {
  enum class Form : std::uint8_t { Architecture = 0, Primary = 2, PackageBody = 4, Erroneous = 5 };
  Form form = Form::Erroneous;
  names::OwnedIdentifier first;   // entity, primary unit or package
  names::OwnedIdentifier second;  // architecture

  static UnitNameText primary(names::Identifier name) {
    return {Form::Primary, names::OwnedIdentifier(name), {}};
  }
  static UnitNameText architecture(names::Identifier entity, names::Identifier arch) {
    return {Form::Architecture, names::OwnedIdentifier(entity), names::OwnedIdentifier(arch)};
  }
  static UnitNameText package_body(names::Identifier package) {
    return {Form::PackageBody, names::OwnedIdentifier(package), {}};
  }
  // "e", "e(a)", "body p", "<erroneous>"; identifiers in source form.
  std::string text() const;
};
// design-unit-not-found: a library of the session (always set) and the unit's name.
struct DesignUnitNotFound {
  LibraryId library;
  UnitNameText unit;
};
// circular-dependency: the units of the cycle in order.
struct CircularDependency {
  std::vector<UnitId> units;
};
// wrong-class: the class the name should denote.
struct WrongClass {
  vhdl_ast::EntityClass expected = vhdl_ast::EntityClass::Entity;
};

using Payload =
    std::variant<std::monostate, UnexpectedToken, MissingToken, InvalidConstruct, Delimiter, Construct, Text,
                 Name, AmbiguousName, TypeMismatch, DesignUnitNotFound, CircularDependency, WrongClass>;

// What a related declaration note says about the declaration it points at.
enum class NoteLabel : std::uint8_t {
  PreviousDeclaration = 0,
  Candidate = 1,
  UninstantiatedError = 2,
  PreviousConfiguration = 3,
  HiddenBy = 4,
  TakenToDenote = 5,
  UninstantiatedExpression = 6,
  BecauseOfThis = 7,
  FormalDeclared = 8,
};
inline constexpr std::size_t NOTE_LABEL_COUNT = 9;
// "previous declaration here", "candidate", ...
std::string_view note_label_text(NoteLabel label);

// A declaration a diagnostic points at.
struct RelatedDeclaration {
  EntityRef declaration;
  NoteLabel label = NoteLabel::PreviousDeclaration;
  friend bool operator==(const RelatedDeclaration&, const RelatedDeclaration&) = default;
};

// A span a parse error leaves open: the construct that starts there, or NO_CONSTRUCT for the point where
// a delimiter closes at the latest.
struct RelatedNote {
  Span span;
  vhdl_ast::ConstructId label = vhdl_ast::NO_CONSTRUCT;
};

struct Diagnostic {
  VhdlDiagnosticKind kind = VhdlDiagnosticKind::UnexpectedToken;
  Payload payload;
  // Declarations to point at, noted first.
  std::vector<RelatedDeclaration> related;
  // Open constructs of a parse error, noted after the related declarations.
  std::vector<RelatedNote> notes;
  Span span;
  // 1 on a relaxable diagnostic recorded under relaxed rules, and on one that repeats a diagnostic of an
  // instantiated unit; a marked diagnostic that is not relaxable is not reported, and the archive keeps
  // only that (its hidden flag).
  std::uint8_t marker = 0;
  bool relaxable = false;
  Severity severity = Severity::Error;

  // An error of that kind at the span, not relaxable, without notes.
  static Diagnostic error(VhdlDiagnosticKind kind, Span span, Payload payload = {}) {
    Diagnostic d;
    d.kind = kind;
    d.payload = std::move(payload);
    d.span = span;
    return d;
  }
};

// The severity of a diagnostic under the session's rules: a relaxable error is a warning when the rules
// are relaxed; anything else keeps its severity.
Severity relaxed_severity(Severity severity, bool relaxable, bool relaxed_rules);
// Marks the diagnostic relaxable (and sets its marker under relaxed rules) and applies relaxed_severity.
void mark_relaxable(Diagnostic& diagnostic, bool relaxed_rules);

// Visits the unit ids (class 0) of a circular dependency and the library id (class 1) of a missing unit.
void visit_library_and_unit_ids(Diagnostic& diagnostic,
                                const std::function<void(int id_class, std::uint32_t& id)>& visitor);
// Visits the candidates of an ambiguous name and the two types of a type mismatch, then the related
// declarations; the visitor may rewrite them.
void visit_entity_refs_mut(Diagnostic& diagnostic, const std::function<void(EntityRef&)>& visitor);
void visit_entity_refs(const Diagnostic& diagnostic, const std::function<void(EntityRef)>& visitor);
// Keeps the units of a circular dependency that the predicate accepts, in order.
void retain_units(Diagnostic& diagnostic, const std::function<bool(UnitId)>& predicate);

}  // namespace vhdl_diagnostic
