// Matching the declared functions of the two IEEE packages against the rows of natively run operations.
#include "runtime/interpreter/ieee/binding.h"

#include <map>

namespace runtime::interpreter::ieee {

namespace {

using Key = std::tuple<std::string, std::vector<std::string>, std::string>;

struct PackageResult {
  std::vector<std::pair<DeclarationKey, mir::ieee::Implementation>> pairs;
  std::string reason;
};

std::string key_text(const Key& key) {
  return ieee::key_text(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

PackageResult match_package(mir::ieee::Package package, const PackageSource& source,
                            const std::vector<mir::ieee::KnownOperation>& rows) {
  PackageResult result;
  if (!source.reason.empty()) {
    result.reason = source.reason;
    return result;
  }
  std::map<Key, DeclarationKey> declared;
  for (const PackageFunction& function : source.functions) {
    if (!function.reason.empty()) {
      result.reason = function.reason;
      return result;
    }
    Key key{function.designator, function.parameters, function.result};
    if (!declared.emplace(key, function.declaration).second) {
      result.reason = key_text(key) + " is declared twice";
      return result;
    }
  }
  for (const mir::ieee::KnownOperation& row : rows) {
    if (row.package != package) continue;
    Key key{std::string(row.name), {row.parameters.begin(), row.parameters.end()}, std::string(row.result)};
    auto found = declared.find(key);
    if (found == declared.end()) {
      result.reason = "no function matches " + key_text(key);
      return result;
    }
    result.pairs.emplace_back(found->second, row.implementation);
    declared.erase(found);
  }
  if (!declared.empty()) {
    result.reason = "no row matches " + key_text(declared.begin()->first);
    result.pairs.clear();
  }
  return result;
}

}  // namespace

std::string key_text(std::string_view designator, std::span<const std::string> parameters,
                     std::string_view result) {
  std::string text = "(\"" + std::string(designator) + "\", [";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i != 0) text += ", ";
    text += "\"" + parameters[i] + "\"";
  }
  return text + "], \"" + std::string(result) + "\")";
}

IeeeBindings bind_ieee_builtins(const PackageSource& std_logic_1164, const PackageSource& numeric_std) {
  std::vector<mir::ieee::KnownOperation> rows = mir::ieee::known_operations();
  IeeeBindings bindings;
  PackageResult logic = match_package(mir::ieee::Package::std_logic_1164, std_logic_1164, rows);
  if (!logic.reason.empty()) {
    bindings.events.push_back("ieee.std_logic_1164 gets no built-ins: " + logic.reason);
    bindings.events.push_back("ieee.numeric_std gets no built-ins: ieee.std_logic_1164 gets none");
    return bindings;
  }
  bindings.resolved = logic.pairs.front().first;
  for (const auto& [declaration, implementation] : logic.pairs)
    bindings.bindings.emplace(declaration, implementation);
  PackageResult numeric = match_package(mir::ieee::Package::numeric_std, numeric_std, rows);
  if (!numeric.reason.empty()) {
    bindings.events.push_back("ieee.numeric_std gets no built-ins: " + numeric.reason);
    return bindings;
  }
  for (const auto& [declaration, implementation] : numeric.pairs)
    bindings.bindings.emplace(declaration, implementation);
  return bindings;
}

}  // namespace runtime::interpreter::ieee
