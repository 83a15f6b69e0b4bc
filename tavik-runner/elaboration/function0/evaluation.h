// Function 0: a value that elaboration needs, computed by a temporary function that lowering builds and the
// interpreter runs at once, in the scope of the instance being elaborated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "elaboration/environment.h"
#include "runtime/interpreter/entry.h"

namespace elaboration::function0 {

// A declaration whose value an evaluation knows before it runs, as the generics of an instance elaborated
// so far while a generic map evaluated in the parent's scope reads them.
struct KnownValue {
  EntityRef declaration;
  lowering::LoweredValue value;
};

// Where an evaluation happens: the node whose position its checks and errors carry, the instance scope
// (the complement of its index) whose objects it reads, and the values it knows.
struct Site {
  EntityRef node;
  std::uint32_t scope = 0;
  std::span<const KnownValue> known = {};
};

// A scalar computed at elaboration: its word and the read-only heap address of its subtype's layout.
struct ScalarWord {
  std::uint64_t word = 0;
  std::uint64_t layout = 0;
};

// A composite computed at elaboration: the read-only heap offset of its bytes and the read-only heap address
// of its layout.
struct CompositeWord {
  std::uint64_t data = 0;
  std::uint64_t layout = 0;
};

// The fold of integer expressions over the generics and generate parameters of a site's instance, for the
// lowering of function 0 there (see fold_integer).
class SiteFold final : public lowering::InstanceFold {
 public:
  SiteFold(Environment& environment, const Site& site) : environment_(environment), site_(site) {}
  std::optional<std::uint64_t> fold(lowering::FunctionLowering& lowering, EntityRef expression) override;

 private:
  Environment& environment_;
  const Site& site_;
};

// One function 0 under construction. Lower into `lowering()`, then `run_scalar` with the result operands; a
// builder dropped without running gives its storage back and leaves entry 0 untouched.
class Function0 {
 public:
  Function0(Environment& environment, const Site& site);
  Function0(const Function0&) = delete;
  Function0& operator=(const Function0&) = delete;

  lowering::FunctionLowering& lowering() { return lowering_; }

  // Finishes the function with the value and layout operands, lowers the subprograms it calls, defines it
  // as entry 0, runs it and copies the layout to the read-only heap. Entry 0 is empty again on every way
  // out. A run-time error is located at its own site or at this one; STOP and FINISH end with their status.
  util::Result<ScalarWord, ElaborationError> run_scalar(lowering::ScalarValue value,
                                                        lowering::ScalarValue layout);
  // As `run_scalar` for a composite value, whose bytes and layout are copied to the read-only heap. Given
  // `repeatable`, the run is tried first as a trial and `*repeatable` tells whether that completed: then the
  // value depends on the function's code alone, and nothing showed that a run of it would show.
  util::Result<CompositeWord, ElaborationError> run_composite(mir::CompositeSource value,
                                                              bool* repeatable = nullptr);
  // Finishes and runs the function for its effects only.
  util::Result<util::Unit, ElaborationError> run_effects();
  // A trial run of the scalar `value`: none when a callee fails to lower, when a reachable function may
  // have effects or read objects of an instance, or when the run reports, fails, stops or spends its
  // `steps`; nothing shows.
  std::optional<std::uint64_t> run_trial(lowering::ScalarValue value, std::uint64_t steps);

 private:
  // Finishes, defines, checks and runs the function with the two result operands; as a trial first when
  // `repeatable` is given (see run_composite).
  util::Result<runtime::interpreter::RunResult, ElaborationError> run(lowering::ScalarValue first,
                                                                      lowering::ScalarValue second,
                                                                      bool* repeatable = nullptr);

  Environment& environment_;
  Site site_;
  SiteFold fold_;
  lowering::FunctionLowering lowering_;
};

}  // namespace elaboration::function0
