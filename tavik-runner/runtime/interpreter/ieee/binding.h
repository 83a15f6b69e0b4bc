// Binding of the functions of ieee.std_logic_1164 and ieee.numeric_std to native operations: a package
// binds only when its functions and the fixed row table match one to one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "mir/ieee/known_operations.h"

namespace runtime::interpreter::ieee {

// A function declaration: its design unit in the high half, its node in the low half.
using DeclarationKey = std::uint64_t;

// What the front end says of one function of a package: the designator and the type names of its
// parameters and result (canonical lower case), or the reason why no such key exists ("a parameter of
// <designator> has no type mark", "the result of <designator> has no type mark").
struct PackageFunction {
  DeclarationKey declaration = 0;
  std::string designator;
  std::vector<std::string> parameters;
  std::string result;
  std::string reason;
};

// A package as the front end finds it: its functions in declaration order, or why it cannot be used
// ("there is no library ieee", "the package is not analyzed", "the package is not in the design",
// "the design unit is no package").
struct PackageSource {
  std::string reason;
  std::vector<PackageFunction> functions;
};

struct IeeeBindings {
  std::unordered_map<DeclarationKey, mir::ieee::Implementation> bindings;
  // The declaration bound to "resolved", when std_logic_1164 bound.
  std::optional<DeclarationKey> resolved;
  // The debug events of packages that got no built-ins.
  std::vector<std::string> events;
};

IeeeBindings bind_ieee_builtins(const PackageSource& std_logic_1164, const PackageSource& numeric_std);

// ("designator", ["type", ...], "result")
std::string key_text(std::string_view designator, std::span<const std::string> parameters,
                     std::string_view result);

}  // namespace runtime::interpreter::ieee
