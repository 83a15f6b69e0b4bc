// The candidates that the operator declarations of an application give before its operands are looked at:
// they depend only on the declarations, the expectations and the number of operands, so the nodes of a
// long operator chain, which all see the same ones, find them once.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vhdl/analyzer/interpretation.h"

namespace vhdl_analyzer::resolve {

// A callee that fits the expectations, before its arguments are constrained.
struct Pending {
  Derivation how;
  InterpretationResult result;
  int degree = 0;
  bool unknown_types = false;  // a call whose result or some formal is of a type not known here
};

// The pending candidates with one row of argument expectations per candidate (none: the argument is not
// constrained by it).
struct PendingRows {
  std::vector<Pending> pending;
  std::vector<std::optional<Expectation>> slots;
};

class OperatorRows {
 public:
  // The rows kept for the declarations, expectations and operand count; none when not kept. They are
  // shared: a caller reads them in place while the applications nested in its operands keep others.
  std::shared_ptr<const PendingRows> find(std::span<const EntityRef> declarations,
                                          std::span<const Expectation> expectations, std::size_t count) const;
  void keep(std::span<const EntityRef> declarations, std::span<const Expectation> expectations,
            std::size_t count, std::shared_ptr<const PendingRows> rows);
  void clear();

 private:
  struct Entry {
    std::vector<EntityRef> declarations;
    std::vector<Expectation> expectations;
    std::size_t count = 0;
    std::shared_ptr<const PendingRows> rows;
  };
  static constexpr std::size_t KEPT = 8;
  std::array<Entry, KEPT> entries_{};
  std::size_t next_ = 0;
};

}  // namespace vhdl_analyzer::resolve
