#include "vhdl/ast/construct.h"

#include <array>
#include <string>

#include "util/fatal.h"

namespace vhdl_ast {
namespace {

constexpr std::array<std::string_view, CONSTRUCT_COUNT> NAMES = {
    "identifier",
    "character literal",
    "string literal",
    "abstract literal",
    "bit string literal",
    "designator",
    "label",
    "name",
    "type mark",
    "expression",
    "primary",
    "choice",
    "subtype indication",
    "waveform",
    "formal designator",
    "actual",
    "declarative item",
    "sequential statement",
    "concurrent statement",
    "interface declaration",
    "context item",
    "library unit",
    "configuration item",
    "entity declaration",
    "architecture body",
    "configuration declaration",
    "package declaration",
    "package body",
    "package instantiation declaration",
    "context declaration",
    "subprogram body",
    "subprogram specification",
    "component declaration",
    "record type definition",
    "physical type definition",
    "protected type declaration",
    "protected type body",
    "object declaration",
    "type declaration",
    "subtype declaration",
    "alias declaration",
    "attribute specification",
    "generic clause",
    "port clause",
    "generic map aspect",
    "port map aspect",
    "parameter list",
    "aggregate",
    "signature",
    "external name",
    "process statement",
    "block statement",
    "if statement",
    "case statement",
    "loop statement",
    "generate statement",
    "component instantiation statement",
    "signal assignment",
    "variable assignment",
    "procedure call",
    "assertion statement",
    "report statement",
    "wait statement",
    "next statement",
    "exit statement",
    "return statement",
    "null statement",
    "block configuration",
    "component configuration",
    "use clause",
    "binding indication",
    "attribute declaration",
};

}  // namespace

std::string_view construct_name(ConstructId construct) {
  TAVIK_ASSERT(construct < CONSTRUCT_COUNT, "a construct id names one of the 72 constructs");
  return NAMES[construct];
}

std::string construct_with_article(ConstructId construct) {
  std::string_view name = construct_name(construct);
  bool vowel =
      name.starts_with("use ") ? false : std::string_view("aeiou").find(name[0]) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(name);
}

}  // namespace vhdl_ast
