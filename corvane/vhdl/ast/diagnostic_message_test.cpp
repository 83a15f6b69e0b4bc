#include "vhdl/ast/diagnostic_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace session {
namespace {

using ast_core::EntityRef;
using ast_core::LibraryId;
using ast_core::NodeId;
using ast_core::UnitId;
using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;
using K = vhdl_diagnostic::VhdlDiagnosticKind;

Diagnostic make(K kind, vhdl_diagnostic::Payload payload = std::monostate{}) {
  Diagnostic d;
  d.kind = kind;
  d.payload = std::move(payload);
  return d;
}

TokenDescription text(const char* t) { return TokenDescription::of_text(t); }
TokenDescription construct(vhdl_ast::ConstructId c) { return TokenDescription::of_construct(c); }

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{UnitId::from_index(unit), NodeId::from_index(node)};
}

vhdl_diagnostic::Name name(names::Identifier id) { return {names::OwnedDesignator::of(id)}; }
vhdl_diagnostic::Name basic(const char* t) { return name(names::Identifier::basic(t)); }
vhdl_diagnostic::Name extended(const char* t) { return name(names::Identifier::extended(t)); }

// Units as "lib.u{index}", declarations and types with their node index.
class FakeContext final : public MessageContext {
 public:
  std::string unit_text(UnitId unit) const override { return "work.u" + std::to_string(unit.index()); }
  std::string describe_node(EntityRef node) const override {
    return unit_text(node.unit) + " at f.vhd:" + std::to_string(node.node.index()) + ":1";
  }
  std::string describe_type(EntityRef type) const override {
    return "`t" + std::to_string(type.node.index()) + "` (" + unit_text(type.unit) + ")";
  }
  std::string library_name(LibraryId library) const override {
    return library.index() == 0 ? "ieee" : "work";
  }
};

struct FixedCase {
  K kind;
  std::string_view code;
  std::string_view message;
};

// The kinds whose message takes no argument, with their codes.
const FixedCase FIXED[] = {
    {K::InvalidCharacter, "invalid-character", "invalid character"},
    {K::UnterminatedLiteral, "unterminated-literal", "unterminated literal"},
    {K::UnterminatedComment, "unterminated-comment", "unterminated comment"},
    {K::InvalidCharacterLiteral, "invalid-character-literal", "invalid character literal"},
    {K::InvalidIdentifier, "invalid-identifier", "invalid identifier"},
    {K::InvalidNumber, "invalid-number", "invalid abstract literal"},
    {K::LiteralOverflow, "literal-overflow", "literal out of range"},
    {K::InvalidBitString, "invalid-bit-string", "invalid bit string literal"},
    {K::InvalidDirective, "invalid-directive", "tool directive without identifier"},
    {K::ProtectedEnvelope, "protected-envelope", "protected envelope skipped"},
    {K::UnattachedIntrinsic, "unattached-intrinsic", "intrinsic marker without declaration"},
    {K::IntrinsicOutsideStd, "intrinsic-outside-std", "intrinsic marker outside of library STD ignored"},
    {K::NoMatchingOverload, "no-matching-overload", "no matching overload"},
    {K::NotCloselyRelated, "not-closely-related",
     "the type of the operand is not closely related to the target type"},
    {K::UninstantiatedCall, "uninstantiated-call",
     "an uninstantiated subprogram cannot be called; call an instance of it"},
    {K::DuplicateDeclaration, "duplicate-declaration", "duplicate declaration"},
    {K::NotStatic, "not-static", "expression is not static"},
    {K::ArithmeticOverflow, "arithmetic-overflow", "value out of range"},
    {K::DivisionByZero, "division-by-zero", "division by zero"},
    {K::AttributeNotApplicable, "attribute-not-applicable",
     "the attribute does not apply to this prefix or named entity"},
    {K::InvalidAllocatorSubtype, "invalid-allocator-subtype",
     "the allocator needs a fully constrained subtype without resolution"},
    {K::NotAType, "not-a-type", "the name does not denote a type or subtype"},
    {K::NotAValue, "not-a-value", "a type mark is not a value"},
    {K::NotSelectable, "not-selectable", "nothing can be selected from the prefix of this name"},
    {K::InvalidInterfaceClass, "invalid-interface-class", "this object class is not allowed here"},
    {K::OperatorArity, "operator-arity", "the number of parameters does not fit the operator"},
    {K::ProcedureOperatorSymbol, "procedure-operator-symbol",
     "a procedure designator must be an identifier, not an operator symbol"},
    {K::InvalidMode, "invalid-mode", "this mode is not allowed here"},
    {K::AlreadyConstrained, "already-constrained", "the subtype is already constrained"},
    {K::ConstraintNotAllowed, "constraint-not-allowed",
     "this kind of constraint is not allowed for the type"},
    {K::NonconformingBody, "nonconforming-body",
     "this does not conform lexically to the earlier declaration"},
    {K::MissingFullTypeDeclaration, "missing-full-type-declaration",
     "incomplete type without full type declaration"},
    {K::DesignUnitRedefined, "design-unit-redefined",
     "design unit redefines a design unit of the same name added together with it"},
    {K::StdLibraryModified, "std-library-modified",
     "library STD is built in; this design unit is not added to it"},
    {K::MissingCompletion, "missing-completion", "a declaration of this region is not completed in it"},
    {K::RecursiveInstantiation, "recursive-instantiation",
     "a package or subprogram cannot be instantiated within itself"},
    {K::NestingTooDeep, "nesting-too-deep", "constructs nested too deeply"},
    {K::InstantiatedUnitHasErrors, "instantiated-unit-has-errors",
     "the instantiated package or subprogram has errors"},
    {K::MixedAssociations, "mixed-associations", "named and positional associations are mixed"},
    {K::MisplacedOthers, "misplaced-others", "`others` must be the only choice of the last association"},
    {K::EmptyOthers, "empty-others", "`others` represents no record element"},
    {K::DuplicateChoice, "duplicate-choice", "a value is covered more than once"},
    {K::NullRangeChoice, "null-range-choice", "a null range choice must be the only choice of the aggregate"},
    {K::MissingChoices, "missing-choices", "the choices leave values uncovered"},
    {K::UnconstrainedOthers, "unconstrained-others",
     "`others` needs a context that determines the index range"},
    {K::ConstituentCount, "constituent-count", "the number of constituents does not fit the group template"},
    {K::GenericMapMismatch, "generic-map-mismatch",
     "the generic map of the actual package does not match the formal package"},
    {K::InvalidReturn, "invalid-return", "this return statement is not allowed here"},
    {K::NotInLoop, "not-in-loop", "not within the loop statement it refers to"},
    {K::WaitNotAllowed, "wait-not-allowed",
     "a wait statement, or a call of a procedure that waits, is not allowed here"},
    {K::NotWritable, "not-writable", "the target cannot be written"},
    {K::DeclarationNotAllowed, "declaration-not-allowed",
     "this declaration is not allowed in this declarative part"},
    {K::DirectionMismatch, "direction-mismatch",
     "the direction of this range differs from that of the aggregate or sliced array"},
    {K::ProtectedTypeRequired, "protected-type-required", "a shared variable must be of a protected type"},
    {K::DefaultNotAllowed, "default-not-allowed", "a default value is not allowed here"},
    {K::SideEffect, "side-effect",
     "this has a side effect that is not allowed here: a pure function cannot refer to signals or variables "
     "outside of it, call impure functions, or stand for an impure function, and a process with the "
     "sensitivity list `all` cannot call a subprogram of another design unit that reads signals other than "
     "its signal parameters"},
    {K::UnexpectedEndLabel, "unexpected-end-label", "the statement has no label to repeat after `end`"},
    {K::LateSpecification, "late-specification",
     "this comes too late after an `others` or `all` specification, or after a use of the attribute"},
    {K::ComponentMismatch, "component-mismatch", "the label does not denote an instance of the component"},
    {K::InvalidGenerateSpecification, "invalid-generate-specification",
     "the generate specification does not fit the generate statement"},
    {K::InconsistentBinding, "inconsistent-binding",
     "the components are not all fully bound to the same design entity"},
    {K::NotWorkingLibrary, "not-working-library", "the entity must reside in the working library"},
    {K::ContextClauseNotAllowed, "context-clause-not-allowed",
     "a context declaration cannot be preceded by a context clause"},
    {K::WorkInContextDeclaration, "work-in-context-declaration",
     "a context declaration cannot refer to the library `WORK`"},
    {K::TypeNotAllowed, "type-not-allowed", "this type is not allowed here"},
    {K::ResolutionNotAllowed, "resolution-not-allowed", "this resolution indication is not allowed here"},
    {K::UnconstrainedObject, "unconstrained-object",
     "the subtype of a variable or signal must be fully constrained"},
    {K::InvalidAlias, "invalid-alias", "this alias declaration is not allowed"},
    {K::MisplacedBox, "misplaced-box", "only the last entity class entry of a group template can have a box"},
    {K::UnresolvedGuardedSignal, "unresolved-guarded-signal", "a guarded signal must be resolved"},
    {K::InterfaceReference, "interface-reference",
     "an interface object can't be named within its own port or parameter list"},
    {K::InertialNotAllowed, "inertial-not-allowed", "`inertial` is allowed only in a port map"},
    {K::InvalidConversion, "invalid-conversion",
     "a conversion is not allowed in this association, or its subtype doesn't constrain the index ranges of "
     "the formal"},
    {K::BusNotAllowed, "bus-not-allowed", "only a signal port can be of signal kind `bus`"},
    {K::DeferredConstantUse, "deferred-constant-use",
     "a deferred constant can be named here only after its full declaration"},
    {K::StatementNotAllowed, "statement-not-allowed",
     "this statement is not allowed in the entity statement part"},
    {K::InvalidDisconnection, "invalid-disconnection",
     "this is not a guarded signal of this declarative part with this type mark"},
    {K::StaticCheckFailed, "static-check-failed", "the value fails a check of the rules"},
    {K::InvalidBindingIndication, "invalid-binding-indication",
     "this binding indication does not fit its context or its primary binding"},
    {K::NotPassive, "not-passive", "an entity statement must be passive: it cannot assign a signal"},
    {K::NotReadable, "not-readable", "this signal cannot be read"},
    {K::InvalidAggregateTarget, "invalid-aggregate-target",
     "this aggregate target or element association of one is not allowed"},
    {K::ForceNotAllowed, "force-not-allowed", "this target cannot be forced or released"},
    {K::NotGuarded, "not-guarded", "only a guarded signal can be assigned a null transaction"},
    {K::InvalidChoice, "invalid-choice", "this choice is no value of the selector"},
    {K::NullNotAllowed, "null-not-allowed",
     "a concurrent signal assignment cannot assign a null transaction"},
    {K::GuardedTarget, "guarded-target", "a guarded target requires a guarded signal assignment"},
    {K::DuplicateConfiguration, "duplicate-configuration", "this instance or block is already configured"},
    {K::OutsideGenerate, "outside-generate",
     "a declaration of a generate statement can be selected through its label only within that statement"},
};

struct Case {
  Diagnostic diagnostic;
  std::string code;
  std::string message;
};

// Every kind whose message takes arguments, composed from its payload.
std::vector<Case> argument_cases() {
  using U = vhdl_diagnostic::UnexpectedToken;
  using M = vhdl_diagnostic::MissingToken;
  using vhdl_diagnostic::UnitNameText;
  auto id = names::Identifier::basic;
  return {
      {make(K::UnexpectedToken, U{text("end"), {text(";"), text("is"), construct(0)}, 50}),
       "unexpected-token", "unexpected `end` in a process statement, expected `;`, `is` or an identifier"},
      {make(K::MissingToken, M{text(";"), 57}), "missing-token", "missing `;` after a signal assignment"},
      {make(K::InvalidConstruct, vhdl_diagnostic::InvalidConstruct{9, 52}), "invalid-construct",
       "expected an expression in an if statement"},
      {make(K::UnclosedDelimiter, vhdl_diagnostic::Delimiter{text("(")}), "unclosed-delimiter",
       "unclosed `(`"},
      {make(K::UnmatchedDelimiter, vhdl_diagnostic::Delimiter{text("]")}), "unmatched-delimiter",
       "unmatched `]`"},
      {make(K::NamedNotAValue, vhdl_diagnostic::Construct{55}), "named-not-a-value",
       "the name denotes the label of a generate statement, not a value"},
      {make(K::NamedNotAValue, vhdl_diagnostic::Construct{23}), "named-not-a-value",
       "the name denotes an entity declaration, not a value"},
      {make(K::NamedNotAValue, vhdl_diagnostic::Construct{62}), "named-not-a-value",
       "the name denotes the label of a wait statement, not a value"},
      {make(K::NamedNotAValue, vhdl_diagnostic::Construct{71}), "named-not-a-value",
       "the name denotes an attribute declaration, not a value"},
      {make(K::MissingEnd, vhdl_diagnostic::Construct{50}), "missing-end",
       "missing end of the process statement"},
      {make(K::InvalidOperatorSymbol, vhdl_diagnostic::Text{"a\"b"}), "invalid-operator-symbol",
       "`\"a\"\"b\"` is not an operator symbol"},
      {make(K::EndNameMismatch, extended("a\\b")), "end-name-mismatch",
       "the name after `end` must be `a\\b`"},
      {make(K::UnknownDirective, vhdl_diagnostic::Text{"frob"}), "unknown-directive",
       "unknown `corvane` directive `frob`"},
      {make(K::UnknownIntrinsic, vhdl_diagnostic::Text{"x"}), "unknown-intrinsic", "unknown intrinsic `x`"},
      {make(K::UndefinedName, extended("a\\b")), "undefined-name", "`a\\b` is not declared"},
      {make(K::HiddenByOwnDeclaration, basic("c")), "hidden-by-own-declaration",
       "`c` is hidden by its own declaration here"},
      {make(K::AmbiguousName, vhdl_diagnostic::AmbiguousName{{ref(1, 3), ref(2, 7)}}), "ambiguous-name",
       "ambiguous name, candidates: work.u1 at f.vhd:3:1 work.u2 at f.vhd:7:1"},
      {make(K::TypeMismatch, vhdl_diagnostic::TypeMismatch{ref(1, 4), ref(2, 5)}), "type-mismatch",
       "type mismatch: expected `t4` (work.u1), found `t5` (work.u2)"},
      {make(K::UnknownLibrary, extended("Lib")), "unknown-library", "unknown library `\\Lib\\`"},
      {make(K::DesignUnitNotFound,
            vhdl_diagnostic::DesignUnitNotFound{
                LibraryId::from_index(0),
                UnitNameText::architecture(id("e"), names::Identifier::extended("A"))}),
       "design-unit-not-found", "design unit `ieee.e(\\A\\)` not found"},
      {make(K::CircularDependency,
            vhdl_diagnostic::CircularDependency{
                {UnitId::from_index(1), UnitId::from_index(2), UnitId::from_index(3)}}),
       "circular-dependency", "circular dependency: work.u1 -> work.u2 -> work.u3"},
      {make(K::WrongClass, vhdl_diagnostic::WrongClass{vhdl_ast::EntityClass::Architecture}), "wrong-class",
       "the name does not denote a architecture"},
      {make(K::MissingActual, name(id("p"))), "missing-actual", "no actual for `p`, which needs one"},
      {make(K::StaticCheckFailed, vhdl_diagnostic::Text{"300 is outside 0 to 255"}), "static-check-failed",
       "the value fails a check of the rules: 300 is outside 0 to 255"},
      {make(K::LessEqualForArrow, extended("f")), "less-equal-for-arrow",
       "the formal `\\f\\` is followed by `<=`, expected `=>`"},
      {make(K::InvalidFormalPart), "invalid-formal-part",
       "this is no formal designator: the function or type mark of a formal part takes a single argument, "
       "the "
       "formal"},
      {make(K::MissingElement, basic("Re")), "missing-element", "no value for the record element `Re`"},
      {make(K::DuplicateAssociation,
            vhdl_diagnostic::Name{names::OwnedDesignator::of_operator(names::Operator::And)}),
       "duplicate-association", "`\"and\"` is associated more than once"},
      {make(K::SpecificationNotAllowed, vhdl_diagnostic::Name{names::OwnedDesignator::of_character('x')}),
       "specification-not-allowed", "`'x'` is not declared in the declarative part where it is specified"},
      {make(K::NotAnAttribute, basic("a")), "not-an-attribute",
       "`a` does not denote a user-defined attribute"},
      {make(K::ArchitectureMismatch, basic("rtl")), "architecture-mismatch",
       "the components are bound to architecture `rtl`"},
      {make(K::InvalidIndividualAssociation, basic("s")), "invalid-individual-association",
       "the subelements of `s` must be associated exactly once, in a contiguous sequence and not with "
       "`open`"},
      {make(K::InvalidDefaultAssociation, basic("g")), "invalid-default-association",
       "the default map associates `g`, but the entity has no formal of that name, class, type and mode"},
      {make(K::ElementResolutionExpected, basic("resolved")), "element-resolution-expected",
       "`resolved` resolves the element type, not the array type: an element resolution is written in "
       "parentheses, `(resolved) ...`"},
  };
}

TEST(DiagnosticMessage, EveryKindRendersItsCodeAndMessage) {
  FakeContext context;
  std::vector<bool> seen(vhdl_diagnostic::VHDL_DIAGNOSTIC_KIND_COUNT);
  for (const FixedCase& c : FIXED) {
    Diagnostic d = make(c.kind);
    EXPECT_EQ(vhdl_diagnostic::code(c.kind), c.code);
    EXPECT_EQ(diagnostic_message(context, d), c.message);
    seen[static_cast<std::size_t>(c.kind)] = true;
  }
  for (const Case& c : argument_cases()) {
    EXPECT_EQ(vhdl_diagnostic::code(c.diagnostic.kind), c.code);
    EXPECT_EQ(diagnostic_message(context, c.diagnostic), c.message);
    seen[static_cast<std::size_t>(c.diagnostic.kind)] = true;
  }
  for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "kind " << k << " has no case";
}

TEST(DiagnosticMessage, ParseErrorCompositions) {
  using U = vhdl_diagnostic::UnexpectedToken;
  using M = vhdl_diagnostic::MissingToken;
  struct Row {
    Diagnostic diagnostic;
    std::string message;
  };
  std::vector<Row> rows = {
      {make(K::UnexpectedToken, U{text("x"), {}, 255}), "unexpected `x`"},
      {make(K::UnexpectedToken, U{text("x"), {text(";")}, 255}), "unexpected `x`, expected `;`"},
      {make(K::UnexpectedToken, U{text("x"), {text(";"), text("is")}, 255}),
       "unexpected `x`, expected `;` or `is`"},
      {make(K::UnexpectedToken, U{TokenDescription::end_of_file(), {}, 255}), "unexpected end of file"},
      {make(K::UnexpectedToken, U{construct(0), {construct(9), text(",")}, 69}),
       "unexpected identifier in a use clause, expected an expression or `,`"},
      {make(K::MissingToken, M{text(";"), 33}), "missing `;` in a record type definition"},
      {make(K::MissingToken, M{text(";"), 34}), "missing `;` in a physical type definition"},
      {make(K::MissingToken, M{text("is"), 23}), "missing `is` in an entity declaration"},
      {make(K::MissingToken, M{text(";"), 255}), "missing `;`"},
      {make(K::MissingToken, M{construct(7), 69}), "missing a name in a use clause"},
      {make(K::AmbiguousName, vhdl_diagnostic::AmbiguousName{}), "ambiguous name, candidates:"},
      {make(K::CircularDependency, vhdl_diagnostic::CircularDependency{{UnitId::from_index(4)}}),
       "circular dependency: u4"},
      {make(K::TypeMismatch, vhdl_diagnostic::TypeMismatch{ref(1, 4), ref(2, 5)}),
       "type mismatch: expected u1, found u2"},
      {make(K::AmbiguousName, vhdl_diagnostic::AmbiguousName{{ref(3, 1)}}),
       "ambiguous name, candidates: u3 (removed)"},
  };
  for (const Row& r : rows) EXPECT_EQ(diagnostic_message(r.diagnostic), r.message);
}

TEST(DiagnosticMessage, ArticlesAndNotes) {
  EXPECT_EQ(with_article("use clause"), "a use clause");
  EXPECT_EQ(with_article("entity declaration"), "an entity declaration");
  EXPECT_EQ(with_article("identifier"), "an identifier");
  EXPECT_EQ(with_article("name"), "a name");
  EXPECT_EQ(context_suffix("after", 255), "");
  EXPECT_EQ(context_suffix("after", 57), " after a signal assignment");
  EXPECT_EQ(delimiter_note_message(255), "closed here at the latest");
  EXPECT_EQ(delimiter_note_message(50), "the process statement starts here");
  EXPECT_EQ(removed_unit_note(vhdl_diagnostic::NoteLabel::Candidate, "work.p"),
            "candidate, in work.p (removed)");
  EXPECT_EQ(vhdl_diagnostic::note_label_text(vhdl_diagnostic::NoteLabel::FormalDeclared),
            "the formal is declared here");
  EXPECT_EQ(vhdl_diagnostic::note_label_text(vhdl_diagnostic::NoteLabel::HiddenBy),
            "hidden by this declaration");
}

}  // namespace
}  // namespace session
