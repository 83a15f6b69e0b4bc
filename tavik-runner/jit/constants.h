// The scalar values of the instances' constants in a locked module, flattened for native code: for every
// instance, the position of its first constant and their number; for every constant its value as its lookup
// widens it, and whether it has one.
#pragma once

#include <cstdint>
#include <vector>

namespace runtime::module {
class Module;
}

namespace jit {

struct ConstantTables {
  // By instance index: the position of its first constant in `words` (low half) and their number (high).
  std::vector<std::uint64_t> instances;
  // Two words per constant: the value, then 0 when the value is a scalar that elaboration has set, else 1.
  std::vector<std::uint64_t> words;
};

ConstantTables build_constant_tables(const runtime::module::Module& module);

}  // namespace jit
