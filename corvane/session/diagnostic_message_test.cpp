#include "session/diagnostic_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace session {
namespace {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;
using vhdl_diagnostic::VhdlDiagnosticKind;

Diagnostic make(VhdlDiagnosticKind kind, vhdl_diagnostic::Payload payload = std::monostate{}) {
  Diagnostic d;
  d.kind = kind;
  d.payload = std::move(payload);
  return d;
}

TokenDescription text(const char* t) { return TokenDescription::of_text(t); }

TEST(DiagnosticMessage, SyntaxAndDirectiveKinds) {
  using U = vhdl_diagnostic::UnexpectedToken;
  using M = vhdl_diagnostic::MissingToken;
  struct Case {
    Diagnostic diagnostic;
    std::string message;
  };
  std::vector<Case> cases = {
      {make(VhdlDiagnosticKind::UnexpectedToken, U{text("begin"), {}, 255}), "unexpected `begin`"},
      {make(VhdlDiagnosticKind::UnexpectedToken, U{TokenDescription::end_of_file(), {text(";")}, 50}),
       "unexpected end of file in a process statement, expected `;`"},
      {make(VhdlDiagnosticKind::UnexpectedToken, U{TokenDescription::of_construct(0),
                                                   {TokenDescription::of_construct(9), text(","), text(")")},
                                                   69}),
       "unexpected an identifier in a use clause, expected an expression, `,` or `)`"},
      {make(VhdlDiagnosticKind::MissingToken, M{text(";"), 52}), "missing `;` after an if statement"},
      {make(VhdlDiagnosticKind::MissingToken, M{text(";"), 33}), "missing `;` in a record type definition"},
      {make(VhdlDiagnosticKind::MissingToken, M{text("is"), 23}), "missing `is` in an entity declaration"},
      {make(VhdlDiagnosticKind::MissingToken, M{text(")"), 255}), "missing `)`"},
      {make(VhdlDiagnosticKind::InvalidConstruct, vhdl_diagnostic::InvalidConstruct{9, 52}),
       "expected an expression in an if statement"},
      {make(VhdlDiagnosticKind::UnclosedDelimiter, vhdl_diagnostic::Delimiter{text("(")}), "unclosed `(`"},
      {make(VhdlDiagnosticKind::UnmatchedDelimiter, vhdl_diagnostic::Delimiter{text("]")}), "unmatched `]`"},
      {make(VhdlDiagnosticKind::MissingEnd, vhdl_diagnostic::MissingEnd{50}),
       "missing end of the process statement"},
      {make(VhdlDiagnosticKind::UnknownDirective, vhdl_diagnostic::Text{"frob"}),
       "unknown `corvane` directive `frob`"},
      {make(VhdlDiagnosticKind::UnknownIntrinsic, vhdl_diagnostic::Text{""}), "unknown intrinsic ``"},
      {make(VhdlDiagnosticKind::UnattachedIntrinsic), "intrinsic marker without declaration"},
      {make(VhdlDiagnosticKind::IntrinsicOutsideStd), "intrinsic marker outside of library STD ignored"},
      {make(VhdlDiagnosticKind::NestingTooDeep), "constructs nested too deeply"},
      {make(VhdlDiagnosticKind::EndNameMismatch, vhdl_diagnostic::Text{"\\e\\"}),
       "the name after `end` must be `\\e\\`"},
      {make(VhdlDiagnosticKind::InvalidOperatorSymbol, vhdl_diagnostic::Text{"abc"}),
       "`\"abc\"` is not an operator symbol"},
      {make(VhdlDiagnosticKind::InvalidNumber), "invalid abstract literal"},
      {make(VhdlDiagnosticKind::ProtectedEnvelope), "protected envelope skipped"},
      {make(VhdlDiagnosticKind::NotStatic), "not static"},
  };
  for (const Case& c : cases) EXPECT_EQ(diagnostic_message(c.diagnostic), c.message);
}

}  // namespace
}  // namespace session
