// Message texts of VHDL diagnostics.
#include "vhdl/ast/diagnostic_message.h"

#include <array>
#include <string_view>
#include <variant>
#include <vector>

namespace session {

using vhdl_diagnostic::Diagnostic;
using vhdl_diagnostic::TokenDescription;
using vhdl_diagnostic::VhdlDiagnosticKind;

namespace {

constexpr vhdl_ast::ConstructId RECORD_TYPE_DEFINITION = 33;
constexpr vhdl_ast::ConstructId PHYSICAL_TYPE_DEFINITION = 34;
constexpr vhdl_ast::ConstructId PROCESS_STATEMENT = 50;
constexpr vhdl_ast::ConstructId NULL_STATEMENT = 66;

constexpr std::array<std::string_view, 19> ENTITY_CLASS_NAMES = {
    "entity",  "architecture", "configuration", "procedure", "function",  "package", "type",
    "subtype", "constant",     "signal",        "variable",  "component", "label",   "literal",
    "units",   "group",        "file",          "property",  "sequence",
};

std::string index_text(std::string_view prefix, std::uint32_t index) {
  return std::string(prefix) + std::to_string(index);
}

// A found item of an unexpected token: its text in back quotes, a construct's bare name, end of file.
std::string bare_token(const TokenDescription& item) {
  if (item.tag == TokenDescription::Tag::Construct) return std::string(construct_name(item.construct));
  return describe_token(item);
}

std::string doubled_quotes(std::string_view text) {
  std::string out;
  for (char c : text) {
    out.push_back(c);
    if (c == '"') out.push_back('"');
  }
  return out;
}

template <class P>
const P* payload(const Diagnostic& d) {
  return std::get_if<P>(&d.payload);
}

std::string text_of(const Diagnostic& d) {
  const auto* p = payload<vhdl_diagnostic::Text>(d);
  return p != nullptr ? p->text : std::string();
}

std::string plain_name(const Diagnostic& d) {
  const auto* p = payload<vhdl_diagnostic::Name>(d);
  return p != nullptr ? p->name.plain() : std::string();
}

std::string source_name(const Diagnostic& d) {
  const auto* p = payload<vhdl_diagnostic::Name>(d);
  return p != nullptr ? p->name.source_form() : std::string();
}

// The arguments that fill the "{}" slots of the kind's message, in order.
std::vector<std::string> arguments(const MessageContext& context, const Diagnostic& d) {
  switch (d.kind) {
    case VhdlDiagnosticKind::UnexpectedToken:
      if (const auto* p = payload<vhdl_diagnostic::UnexpectedToken>(d))
        return {bare_token(p->found), context_suffix("in", p->context)};
      return {};
    case VhdlDiagnosticKind::MissingToken:
      if (const auto* p = payload<vhdl_diagnostic::MissingToken>(d)) {
        bool semicolon = p->missing.tag == TokenDescription::Tag::Text && p->missing.text == ";";
        bool after =
            semicolon && p->context != RECORD_TYPE_DEFINITION && p->context != PHYSICAL_TYPE_DEFINITION;
        return {describe_token(p->missing), context_suffix(after ? "after" : "in", p->context)};
      }
      return {};
    case VhdlDiagnosticKind::InvalidConstruct:
      if (const auto* p = payload<vhdl_diagnostic::InvalidConstruct>(d))
        return {with_article(construct_name(p->expected)), context_suffix("in", p->context)};
      return {};
    case VhdlDiagnosticKind::UnclosedDelimiter:
    case VhdlDiagnosticKind::UnmatchedDelimiter:
      if (const auto* p = payload<vhdl_diagnostic::Delimiter>(d)) return {describe_token(p->delimiter)};
      return {};
    case VhdlDiagnosticKind::MissingEnd:
      if (const auto* p = payload<vhdl_diagnostic::Construct>(d))
        return {std::string(construct_name(p->construct))};
      return {};
    case VhdlDiagnosticKind::NamedNotAValue:
      // Statements are named by their labels; declarations (entity, package, component) by their names.
      if (const auto* p = payload<vhdl_diagnostic::Construct>(d);
          p != nullptr && p->construct < vhdl_ast::CONSTRUCT_COUNT)
        return {(p->construct >= PROCESS_STATEMENT && p->construct <= NULL_STATEMENT ? "the label of " : "") +
                with_article(construct_name(p->construct))};
      return {};
    case VhdlDiagnosticKind::InvalidOperatorSymbol:
      return {doubled_quotes(text_of(d))};
    case VhdlDiagnosticKind::UnknownDirective:
    case VhdlDiagnosticKind::UnknownIntrinsic:
      return {text_of(d)};
    case VhdlDiagnosticKind::EndNameMismatch:
    case VhdlDiagnosticKind::UndefinedName:
    case VhdlDiagnosticKind::HiddenByOwnDeclaration:
    case VhdlDiagnosticKind::MissingActual:
    case VhdlDiagnosticKind::DuplicateAssociation:
    case VhdlDiagnosticKind::SpecificationNotAllowed:
    case VhdlDiagnosticKind::NotAnAttribute:
    case VhdlDiagnosticKind::InvalidIndividualAssociation:
    case VhdlDiagnosticKind::InvalidDefaultAssociation:
      return {plain_name(d)};
    case VhdlDiagnosticKind::ElementResolutionExpected:
      return {plain_name(d), plain_name(d)};
    case VhdlDiagnosticKind::UnknownLibrary:
    case VhdlDiagnosticKind::LessEqualForArrow:
    case VhdlDiagnosticKind::MissingElement:
    case VhdlDiagnosticKind::ArchitectureMismatch:
      return {source_name(d)};
    case VhdlDiagnosticKind::TypeMismatch:
      if (const auto* p = payload<vhdl_diagnostic::TypeMismatch>(d))
        return {context.describe_type(p->expected), context.describe_type(p->found)};
      return {};
    case VhdlDiagnosticKind::DesignUnitNotFound:
      if (const auto* p = payload<vhdl_diagnostic::DesignUnitNotFound>(d))
        return {context.library_name(p->library), p->unit.text()};
      return {};
    case VhdlDiagnosticKind::WrongClass:
      if (const auto* p = payload<vhdl_diagnostic::WrongClass>(d);
          p != nullptr && static_cast<std::size_t>(p->expected) < ENTITY_CLASS_NAMES.size())
        return {std::string(ENTITY_CLASS_NAMES[static_cast<std::size_t>(p->expected)])};
      return {};
    default:
      return {};
  }
}

// What follows the message proper: the expected items, the candidates, the units of a cycle.
void append_tail(const MessageContext& context, const Diagnostic& d, std::string& out) {
  if (const auto* p = payload<vhdl_diagnostic::UnexpectedToken>(d);
      p != nullptr && d.kind == VhdlDiagnosticKind::UnexpectedToken) {
    for (std::size_t i = 0; i < p->expected.size(); ++i) {
      out += i == 0 ? ", expected " : i + 1 == p->expected.size() ? " or " : ", ";
      out += describe_token(p->expected[i]);
    }
  } else if (const auto* a = payload<vhdl_diagnostic::AmbiguousName>(d);
             a != nullptr && d.kind == VhdlDiagnosticKind::AmbiguousName) {
    for (ast_core::EntityRef candidate : a->candidates) out += " " + context.describe_candidate(candidate);
  } else if (const auto* c = payload<vhdl_diagnostic::CircularDependency>(d);
             c != nullptr && d.kind == VhdlDiagnosticKind::CircularDependency) {
    for (std::size_t i = 0; i < c->units.size(); ++i)
      out += (i == 0 ? " " : " -> ") + context.unit_text(c->units[i]);
  } else if (const auto* n = payload<vhdl_diagnostic::Name>(d);
             n != nullptr && !n->detail.empty() &&
             d.kind == VhdlDiagnosticKind::InvalidIndividualAssociation) {
    out += ": " + n->detail;
  } else if (const auto* t = payload<vhdl_diagnostic::Text>(d);
             t != nullptr && !t->text.empty() && vhdl_diagnostic::carries_static_detail(d.kind)) {
    out += ": " + t->text;
  }
}

}  // namespace

std::string DetachedMessageContext::unit_text(ast_core::UnitId unit) const {
  return index_text("u", unit.index());
}

std::string DetachedMessageContext::describe_node(ast_core::EntityRef node) const {
  return unit_text(node.unit) + " (removed)";
}

std::string DetachedMessageContext::describe_type(ast_core::EntityRef type) const {
  return unit_text(type.unit);
}

std::string DetachedMessageContext::library_name(ast_core::LibraryId library) const {
  return index_text("lib", library.index());
}

std::string_view construct_name(vhdl_ast::ConstructId construct) {
  return vhdl_ast::construct_name(construct);
}

std::string with_article(std::string_view name) {
  bool vowel = !name.empty() && std::string_view("aeiou").find(name.front()) != std::string_view::npos &&
               !name.starts_with("use");
  return std::string(vowel ? "an " : "a ") + std::string(name);
}

std::string context_suffix(std::string_view word, vhdl_ast::ConstructId context) {
  if (context == vhdl_ast::NO_CONSTRUCT) return "";
  std::string text(" ");
  text.append(word).append(" ").append(with_article(construct_name(context)));
  return text;
}

std::string describe_token(const TokenDescription& item) {
  switch (item.tag) {
    case TokenDescription::Tag::Text:
      return "`" + item.text + "`";
    case TokenDescription::Tag::Construct:
      return with_article(construct_name(item.construct));
    case TokenDescription::Tag::EndOfFile:
      break;
  }
  return "end of file";
}

std::string diagnostic_message(const MessageContext& context, const Diagnostic& d) {
  std::string_view format = vhdl_diagnostic::message_format(d.kind);
  std::vector<std::string> args = arguments(context, d);
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}') {
      if (next < args.size()) out += args[next];
      ++next;
      ++i;
    } else {
      out.push_back(format[i]);
    }
  }
  append_tail(context, d, out);
  return out;
}

std::string diagnostic_message(const Diagnostic& diagnostic) {
  return diagnostic_message(DetachedMessageContext(), diagnostic);
}

std::string delimiter_note_message(vhdl_ast::ConstructId context) {
  if (context == vhdl_ast::NO_CONSTRUCT) return "closed here at the latest";
  return "the " + std::string(construct_name(context)) + " starts here";
}

std::string removed_unit_note(vhdl_diagnostic::NoteLabel label, std::string_view unit_text) {
  return std::string(vhdl_diagnostic::note_label_text(label)) + ", in " + std::string(unit_text) +
         " (removed)";
}

}  // namespace session
