// Message texts of front-end VHDL diagnostics.
#include "session/diagnostic_message.h"

#include <string_view>
#include <variant>

namespace session {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;
using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

constexpr vhdl_ast::ConstructId RECORD_TYPE_DEFINITION = 33;
constexpr vhdl_ast::ConstructId PHYSICAL_TYPE_DEFINITION = 34;

std::string context_text(vhdl_ast::ConstructId context, std::string_view word) {
  if (context == vhdl_ast::NO_CONSTRUCT) return "";
  std::string text(" ");
  text.append(word).append(" ").append(vhdl_ast::construct_with_article(context));
  return text;
}

std::string text_of(const Diagnostic& d) {
  if (const auto* text = std::get_if<vhdl_diagnostic::Text>(&d.payload)) return text->text;
  return "";
}

// A code without its message of its own reads as its words ("not-static" -> "not static").
std::string code_words(VhdlDiagnosticKind kind) {
  std::string words(vhdl_diagnostic::code(kind));
  for (char& c : words)
    if (c == '-') c = ' ';
  return words;
}

}  // namespace

std::string describe_item(const TokenDescription& item) {
  switch (item.tag) {
    case TokenDescription::Tag::Text:
      return "`" + item.text + "`";
    case TokenDescription::Tag::Construct:
      return vhdl_ast::construct_with_article(item.construct);
    case TokenDescription::Tag::EndOfFile:
      break;
  }
  return "end of file";
}

std::string diagnostic_message(const Diagnostic& d) {
  switch (d.kind) {
    case VhdlDiagnosticKind::UnexpectedToken: {
      const auto* p = std::get_if<vhdl_diagnostic::UnexpectedToken>(&d.payload);
      if (p == nullptr) return "unexpected token";
      std::string out = "unexpected " + describe_item(p->found) + context_text(p->context, "in");
      for (std::size_t i = 0; i < p->expected.size(); ++i) {
        out += i == 0 ? ", expected " : i + 1 == p->expected.size() ? " or " : ", ";
        out += describe_item(p->expected[i]);
      }
      return out;
    }
    case VhdlDiagnosticKind::MissingToken: {
      const auto* p = std::get_if<vhdl_diagnostic::MissingToken>(&d.payload);
      if (p == nullptr) return "missing token";
      bool semicolon = p->missing.tag == TokenDescription::Tag::Text && p->missing.text == ";";
      bool after =
          semicolon && p->context != RECORD_TYPE_DEFINITION && p->context != PHYSICAL_TYPE_DEFINITION;
      return "missing " + describe_item(p->missing) + context_text(p->context, after ? "after" : "in");
    }
    case VhdlDiagnosticKind::InvalidConstruct: {
      const auto* p = std::get_if<vhdl_diagnostic::InvalidConstruct>(&d.payload);
      if (p == nullptr) return "invalid construct";
      return "expected " + vhdl_ast::construct_with_article(p->expected) + context_text(p->context, "in");
    }
    case VhdlDiagnosticKind::UnclosedDelimiter:
    case VhdlDiagnosticKind::UnmatchedDelimiter: {
      std::string word = d.kind == VhdlDiagnosticKind::UnclosedDelimiter ? "unclosed " : "unmatched ";
      const auto* p = std::get_if<vhdl_diagnostic::Delimiter>(&d.payload);
      return word + (p != nullptr ? describe_item(p->delimiter) : std::string("delimiter"));
    }
    case VhdlDiagnosticKind::MissingEnd: {
      const auto* p = std::get_if<vhdl_diagnostic::MissingEnd>(&d.payload);
      return "missing end of the " + std::string(p != nullptr ? vhdl_ast::construct_name(p->construct)
                                                              : std::string_view("construct"));
    }
    case VhdlDiagnosticKind::InvalidCharacter:
      return "invalid character";
    case VhdlDiagnosticKind::UnterminatedLiteral:
      return "unterminated literal";
    case VhdlDiagnosticKind::UnterminatedComment:
      return "unterminated comment";
    case VhdlDiagnosticKind::InvalidCharacterLiteral:
      return "invalid character literal";
    case VhdlDiagnosticKind::InvalidIdentifier:
      return "invalid identifier";
    case VhdlDiagnosticKind::InvalidOperatorSymbol:
      return "`\"" + text_of(d) + "\"` is not an operator symbol";
    case VhdlDiagnosticKind::InvalidNumber:
      return "invalid abstract literal";
    case VhdlDiagnosticKind::LiteralOverflow:
      return "literal out of range";
    case VhdlDiagnosticKind::InvalidBitString:
      return "invalid bit string literal";
    case VhdlDiagnosticKind::EndNameMismatch:
      return "the name after `end` must be `" + text_of(d) + "`";
    case VhdlDiagnosticKind::InvalidDirective:
      return "tool directive without identifier";
    case VhdlDiagnosticKind::ProtectedEnvelope:
      return "protected envelope skipped";
    case VhdlDiagnosticKind::UnknownDirective:
      return "unknown `corvane` directive `" + text_of(d) + "`";
    case VhdlDiagnosticKind::UnknownIntrinsic:
      return "unknown intrinsic `" + text_of(d) + "`";
    case VhdlDiagnosticKind::UnattachedIntrinsic:
      return "intrinsic marker without declaration";
    case VhdlDiagnosticKind::IntrinsicOutsideStd:
      return "intrinsic marker outside of library STD ignored";
    case VhdlDiagnosticKind::DuplicateDeclaration:
      return "duplicate declaration";
    case VhdlDiagnosticKind::NestingTooDeep:
      return "constructs nested too deeply";
    case VhdlDiagnosticKind::UnexpectedEndLabel:
      return "the statement has no label to repeat after `end`";
    default:
      return code_words(d.kind);
  }
}

}  // namespace session
