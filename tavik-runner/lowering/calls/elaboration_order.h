// The order in which elaboration reaches subprogram bodies. A body that elaboration has not reached yet is
// not lowered: its request waits until elaboration reaches it, so that a call made before then, by an
// elaboration-time evaluation or by a subprogram that such an evaluation calls, meets a subprogram without
// code and fails at that call with "subprogram called before its body is elaborated".
#pragma once

#include <vector>

#include "lowering/context/function_lowering.h"

namespace lowering::calls {

// Marks the subprogram bodies among the items, and those in the bodies of packages declared among them, as
// not elaborated yet; a body requested already (for an earlier instance of its region) is left alone.
void enter_unelaborated(LoweringContext& context, ast_core::UnitId unit, const vhdl_ast::NodeList& items);

// Elaboration reached the body: a request of it is lowered by the next drain.
void body_elaborated(LoweringContext& context, EntityRef body);

// Elaboration leaves the items: whichever of their bodies it did not reach counts as elaborated.
void leave_unelaborated(LoweringContext& context, ast_core::UnitId unit, const vhdl_ast::NodeList& items);

// The requested bodies that one drain of the pending bodies passes over: put back on the pending list, in
// their order, when the drain ends.
class WaitingBodies {
 public:
  explicit WaitingBodies(LoweringContext& context) : context_(context) {}
  WaitingBodies(const WaitingBodies&) = delete;
  WaitingBodies& operator=(const WaitingBodies&) = delete;
  ~WaitingBodies();

  // Whether the popped body waits for elaboration; it is kept then.
  bool keeps(EntityRef body);

 private:
  LoweringContext& context_;
  std::vector<EntityRef> kept_;
};

}  // namespace lowering::calls
