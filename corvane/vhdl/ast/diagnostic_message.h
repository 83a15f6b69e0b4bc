// Message texts of VHDL diagnostics, composed from their kind and payload.
#pragma once

#include <string>
#include <string_view>

#include "ast-core/ids.h"
#include "vhdl/ast/diagnostic.h"

namespace session {

// What messages need of the session: the texts of units, libraries, declarations and types.
class MessageContext {
 public:
  virtual ~MessageContext() = default;
  // "{library}.{unit name}", or "u{index}" for an id outside the session's unit table.
  virtual std::string unit_text(ast_core::UnitId unit) const = 0;
  // "{unit} at {file}:{line}:{column}", "{unit} in {file}" or "{unit} (removed)".
  virtual std::string describe_node(ast_core::EntityRef node) const = 0;
  // A candidate of an ambiguous name: a subprogram by its designator and parameter types where they are
  // known, else as a node.
  virtual std::string describe_candidate(ast_core::EntityRef node) const { return describe_node(node); }
  // "`{type name}` ({unit})" or a node description.
  virtual std::string describe_type(ast_core::EntityRef type) const = 0;
  // The library's identifier in plain form; the id names a library of the session.
  virtual std::string library_name(ast_core::LibraryId library) const = 0;
};

// A context without a session: units as "u{index}", declarations as "{unit} (removed)", libraries as
// "lib{index}". For tools and tests that have only the diagnostics.
class DetachedMessageContext final : public MessageContext {
 public:
  std::string unit_text(ast_core::UnitId unit) const override;
  std::string describe_node(ast_core::EntityRef node) const override;
  std::string describe_type(ast_core::EntityRef type) const override;
  std::string library_name(ast_core::LibraryId library) const override;
};

// The message of a diagnostic ("unexpected `;` in a process statement, expected `end`").
std::string diagnostic_message(const MessageContext& context, const vhdl_diagnostic::Diagnostic& diagnostic);
// The same with a DetachedMessageContext.
std::string diagnostic_message(const vhdl_diagnostic::Diagnostic& diagnostic);

// A construct's bare name ("process statement").
std::string_view construct_name(vhdl_ast::ConstructId construct);
// "an entity declaration", "a use clause", "a name".
std::string with_article(std::string_view name);
// "" for NO_CONSTRUCT, else " {word} {construct with its article}" (" in a process statement").
std::string context_suffix(std::string_view word, vhdl_ast::ConstructId context);
// A token text in back quotes, a construct with its article, or "end of file".
std::string describe_token(const vhdl_diagnostic::TokenDescription& item);
inline std::string describe_item(const vhdl_diagnostic::TokenDescription& item) {
  return describe_token(item);
}

// The note of a parse error's open construct: "closed here at the latest" or "the {construct} starts here".
std::string delimiter_note_message(vhdl_ast::ConstructId context);
// The note of a related declaration whose unit or node is gone: "{label}, in {unit text} (removed)".
std::string removed_unit_note(vhdl_diagnostic::NoteLabel label, std::string_view unit_text);

}  // namespace session
