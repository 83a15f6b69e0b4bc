// The variable lookups of a locked module flattened for native code: for every instance, the position of its
// first variable and their number; for every variable the two result words of its lookup.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace runtime::module {
class Module;
struct VariableEntry;
}  // namespace runtime::module

namespace jit {

// The second word of a variable that is not elaborated, which no lookup answers.
inline constexpr std::uint64_t PENDING_VARIABLE = ~std::uint64_t{0};

struct VariableTables {
  // By instance index: the position of its first variable in `words` (low half) and their number (high).
  std::vector<std::uint64_t> instances;
  // Two words per variable: address and layout, PENDING_VARIABLE as the layout when not elaborated.
  std::vector<std::uint64_t> words;
};

VariableTables build_variable_tables(const runtime::module::Module& module);

// The two result words of a variable's lookup, or none when it is not elaborated.
std::optional<std::pair<std::uint64_t, std::uint64_t>> lookup_words(
    const runtime::module::VariableEntry& entry);

}  // namespace jit
