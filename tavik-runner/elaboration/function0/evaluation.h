// Function 0: a value that elaboration needs, computed by a temporary function that lowering builds and the
// interpreter runs at once, in the scope of the instance being elaborated.
#pragma once

#include <cstdint>
#include <vector>

#include "elaboration/environment.h"

namespace elaboration::function0 {

// Where an evaluation happens: the node whose position its checks and errors carry, and the instance scope
// (the complement of its index) whose objects it reads.
struct Site {
  EntityRef node;
  std::uint32_t scope = 0;
};

// A scalar computed at elaboration: its word and the read-only heap address of its subtype's layout.
struct ScalarWord {
  std::uint64_t word = 0;
  std::uint64_t layout = 0;
};

// A composite computed at elaboration: one word per scalar leaf in layout order, and the read-only heap
// address of its layout.
struct CompositeWords {
  std::vector<std::uint64_t> leaves;
  std::uint64_t layout = 0;
};

// One function 0 under construction. Lower into `lowering()`, then `run_scalar` with the result operands; a
// builder dropped without running gives its storage back and leaves entry 0 untouched.
class Function0 {
 public:
  Function0(Environment& environment, const Site& site);

  lowering::FunctionLowering& lowering() { return lowering_; }

  // Finishes the function with the value and layout operands, lowers the subprograms it calls, defines it
  // as entry 0, runs it and copies the layout to the read-only heap. Entry 0 is empty again on every way
  // out. A run-time error is located at its own site or at this one; STOP and FINISH end with their status.
  util::Result<ScalarWord, ElaborationError> run_scalar(lowering::ScalarValue value,
                                                        lowering::ScalarValue layout);
  // The same for a composite value (its base and layout operands): its leaves and its layout.
  util::Result<CompositeWords, ElaborationError> run_composite(lowering::ScalarValue base,
                                                               lowering::ScalarValue layout);

 private:
  using Outcome = util::Result<util::Unit, ElaborationError>;
  // Finishes, defines and runs the function, and hands its result words and temporary stack to `read`.
  template <class Read>
  Outcome run(lowering::ScalarValue value, lowering::ScalarValue layout, Read&& read);

  Environment& environment_;
  Site site_;
  lowering::FunctionLowering lowering_;
};

}  // namespace elaboration::function0
