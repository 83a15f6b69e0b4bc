// Which elaboration errors belong to the design and reach the user as they are, and which are internal.
#include "elaboration/user_errors.h"

namespace elaboration {

bool is_user_error(const ElaborationError& error) {
  return std::holds_alternative<runtime::module::LocatedError>(error) ||
         std::holds_alternative<runtime::module::ExitStatusError>(error) ||
         std::holds_alternative<runtime::module::IllegalVhdl>(error) ||
         std::holds_alternative<runtime::module::StopRequested>(error);
}

}  // namespace elaboration
