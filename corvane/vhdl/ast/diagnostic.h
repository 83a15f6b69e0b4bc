// VHDL diagnostics: the kinds with their kebab-case codes, the record a design unit keeps, and the
// walks over the unit, library and node ids that some kinds carry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ast-core/ids.h"
#include "source/file.h"
#include "vhdl/ast/construct.h"

namespace vhdl_diagnostic {

using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::UnitId;
using source::file::Span;

#define VHDL_DIAGNOSTIC_KINDS(X)                                    \
  X(UnexpectedToken, "unexpected-token")                            \
  X(MissingToken, "missing-token")                                  \
  X(InvalidConstruct, "invalid-construct")                          \
  X(UnclosedDelimiter, "unclosed-delimiter")                        \
  X(UnmatchedDelimiter, "unmatched-delimiter")                      \
  X(MissingEnd, "missing-end")                                      \
  X(InvalidCharacter, "invalid-character")                          \
  X(UnterminatedLiteral, "unterminated-literal")                    \
  X(UnterminatedComment, "unterminated-comment")                    \
  X(InvalidCharacterLiteral, "invalid-character-literal")           \
  X(InvalidIdentifier, "invalid-identifier")                        \
  X(InvalidOperatorSymbol, "invalid-operator-symbol")               \
  X(InvalidNumber, "invalid-number")                                \
  X(LiteralOverflow, "literal-overflow")                            \
  X(InvalidBitString, "invalid-bit-string")                         \
  X(EndNameMismatch, "end-name-mismatch")                           \
  X(InvalidDirective, "invalid-directive")                          \
  X(ProtectedEnvelope, "protected-envelope")                        \
  X(UnknownDirective, "unknown-directive")                          \
  X(UnknownIntrinsic, "unknown-intrinsic")                          \
  X(UnattachedIntrinsic, "unattached-intrinsic")                    \
  X(IntrinsicOutsideStd, "intrinsic-outside-std")                   \
  X(UndefinedName, "undefined-name")                                \
  X(HiddenByOwnDeclaration, "hidden-by-own-declaration")            \
  X(AmbiguousName, "ambiguous-name")                                \
  X(NoMatchingOverload, "no-matching-overload")                     \
  X(TypeMismatch, "type-mismatch")                                  \
  X(NotCloselyRelated, "not-closely-related")                       \
  X(UninstantiatedCall, "uninstantiated-call")                      \
  X(DuplicateDeclaration, "duplicate-declaration")                  \
  X(UnknownLibrary, "unknown-library")                              \
  X(DesignUnitNotFound, "design-unit-not-found")                    \
  X(CircularDependency, "circular-dependency")                      \
  X(NotStatic, "not-static")                                        \
  X(ArithmeticOverflow, "arithmetic-overflow")                      \
  X(DivisionByZero, "division-by-zero")                             \
  X(AttributeNotApplicable, "attribute-not-applicable")             \
  X(InvalidAllocatorSubtype, "invalid-allocator-subtype")           \
  X(NotAType, "not-a-type")                                         \
  X(NotAValue, "not-a-value")                                       \
  X(NotSelectable, "not-selectable")                                \
  X(InvalidInterfaceClass, "invalid-interface-class")               \
  X(OperatorArity, "operator-arity")                                \
  X(ProcedureOperatorSymbol, "procedure-operator-symbol")           \
  X(InvalidMode, "invalid-mode")                                    \
  X(AlreadyConstrained, "already-constrained")                      \
  X(ConstraintNotAllowed, "constraint-not-allowed")                 \
  X(NonconformingBody, "nonconforming-body")                        \
  X(MissingFullTypeDeclaration, "missing-full-type-declaration")    \
  X(DesignUnitRedefined, "design-unit-redefined")                   \
  X(StdLibraryModified, "std-library-modified")                     \
  X(WrongClass, "wrong-class")                                      \
  X(MissingCompletion, "missing-completion")                        \
  X(MissingActual, "missing-actual")                                \
  X(RecursiveInstantiation, "recursive-instantiation")              \
  X(NestingTooDeep, "nesting-too-deep")                             \
  X(InstantiatedUnitHasErrors, "instantiated-unit-has-errors")      \
  X(MixedAssociations, "mixed-associations")                        \
  X(LessEqualForArrow, "less-equal-for-arrow")                      \
  X(MisplacedOthers, "misplaced-others")                            \
  X(EmptyOthers, "empty-others")                                    \
  X(MissingElement, "missing-element")                              \
  X(DuplicateChoice, "duplicate-choice")                            \
  X(NullRangeChoice, "null-range-choice")                           \
  X(MissingChoices, "missing-choices")                              \
  X(DuplicateAssociation, "duplicate-association")                  \
  X(UnconstrainedOthers, "unconstrained-others")                    \
  X(ConstituentCount, "constituent-count")                          \
  X(GenericMapMismatch, "generic-map-mismatch")                     \
  X(InvalidReturn, "invalid-return")                                \
  X(NotInLoop, "not-in-loop")                                       \
  X(WaitNotAllowed, "wait-not-allowed")                             \
  X(NotWritable, "not-writable")                                    \
  X(DeclarationNotAllowed, "declaration-not-allowed")               \
  X(DirectionMismatch, "direction-mismatch")                        \
  X(ProtectedTypeRequired, "protected-type-required")               \
  X(DefaultNotAllowed, "default-not-allowed")                       \
  X(SideEffect, "side-effect")                                      \
  X(UnexpectedEndLabel, "unexpected-end-label")                     \
  X(LateSpecification, "late-specification")                        \
  X(SpecificationNotAllowed, "specification-not-allowed")           \
  X(NotAnAttribute, "not-an-attribute")                             \
  X(ComponentMismatch, "component-mismatch")                        \
  X(InvalidGenerateSpecification, "invalid-generate-specification") \
  X(ArchitectureMismatch, "architecture-mismatch")                  \
  X(InconsistentBinding, "inconsistent-binding")                    \
  X(NotWorkingLibrary, "not-working-library")                       \
  X(ContextClauseNotAllowed, "context-clause-not-allowed")          \
  X(WorkInContextDeclaration, "work-in-context-declaration")        \
  X(TypeNotAllowed, "type-not-allowed")                             \
  X(ResolutionNotAllowed, "resolution-not-allowed")                 \
  X(UnconstrainedObject, "unconstrained-object")                    \
  X(InvalidAlias, "invalid-alias")                                  \
  X(MisplacedBox, "misplaced-box")                                  \
  X(UnresolvedGuardedSignal, "unresolved-guarded-signal")           \
  X(InterfaceReference, "interface-reference")                      \
  X(InertialNotAllowed, "inertial-not-allowed")                     \
  X(InvalidConversion, "invalid-conversion")                        \
  X(InvalidIndividualAssociation, "invalid-individual-association") \
  X(BusNotAllowed, "bus-not-allowed")                               \
  X(DeferredConstantUse, "deferred-constant-use")                   \
  X(StatementNotAllowed, "statement-not-allowed")                   \
  X(InvalidDisconnection, "invalid-disconnection")                  \
  X(StaticCheckFailed, "static-check-failed")                       \
  X(InvalidBindingIndication, "invalid-binding-indication")         \
  X(NotPassive, "not-passive")                                      \
  X(NotReadable, "not-readable")                                    \
  X(InvalidAggregateTarget, "invalid-aggregate-target")             \
  X(ForceNotAllowed, "force-not-allowed")                           \
  X(NotGuarded, "not-guarded")                                      \
  X(InvalidChoice, "invalid-choice")                                \
  X(NullNotAllowed, "null-not-allowed")                             \
  X(GuardedTarget, "guarded-target")                                \
  X(DuplicateConfiguration, "duplicate-configuration")              \
  X(InvalidDefaultAssociation, "invalid-default-association")

// The 115 kinds, numbered 0 to 114 in code order.
enum class VhdlDiagnosticKind : std::uint8_t {
#define X(name, code) name,
  VHDL_DIAGNOSTIC_KINDS(X)
#undef X
};

inline constexpr std::size_t VHDL_DIAGNOSTIC_KIND_COUNT = 115;

// The kebab-case code ("unexpected-token").
std::string_view code(VhdlDiagnosticKind kind);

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
struct MissingEnd {
  vhdl_ast::ConstructId construct = vhdl_ast::NO_CONSTRUCT;
};
// A directive word, an intrinsic name, a designator or a label: the text the message quotes.
struct Text {
  std::string text;
};
struct AmbiguousName {
  std::vector<EntityRef> candidates;
};
struct TypeMismatch {
  EntityRef first;
  EntityRef second;
};
struct DesignUnitNotFound {
  LibraryId library;
  std::string unit;
};
struct CircularDependency {
  std::vector<UnitId> units;
};

using Payload =
    std::variant<std::monostate, UnexpectedToken, MissingToken, InvalidConstruct, Delimiter, MissingEnd, Text,
                 AmbiguousName, TypeMismatch, DesignUnitNotFound, CircularDependency>;

// A secondary location; the label is a construct or NO_CONSTRUCT.
struct RelatedNote {
  Span span;
  vhdl_ast::ConstructId label = vhdl_ast::NO_CONSTRUCT;
};

struct Diagnostic {
  VhdlDiagnosticKind kind = VhdlDiagnosticKind::UnexpectedToken;
  Payload payload;
  std::vector<Span> extra_spans;
  std::vector<RelatedNote> notes;
  Span span;
  std::uint8_t marker = 0;
  bool relaxable = false;
  Severity severity = Severity::Error;
};

// Visits the unit ids (class 0) of a circular dependency and the library id (class 1) of a missing unit.
void visit_library_and_unit_ids(Diagnostic& diagnostic,
                                const std::function<void(int id_class, std::uint32_t& id)>& visitor);
// Visits the candidates of an ambiguous name and the two types of a type mismatch; the visitor may rewrite
// them.
void visit_entity_refs_mut(Diagnostic& diagnostic, const std::function<void(EntityRef&)>& visitor);
void visit_entity_refs(const Diagnostic& diagnostic, const std::function<void(EntityRef)>& visitor);
// Keeps the units of a circular dependency that the predicate accepts, in order.
void retain_units(Diagnostic& diagnostic, const std::function<bool(UnitId)>& predicate);

}  // namespace vhdl_diagnostic
