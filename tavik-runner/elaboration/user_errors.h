// Which elaboration errors belong to the design and reach the user as they are, and which are internal.
#pragma once

#include <string>
#include <utility>

#include "runtime/module/run_errors.h"

namespace elaboration {

using runtime::module::ElaborationError;

// True for an error located in the design, the end of elaboration with a status, and illegal VHDL; false
// for an error made from a message (an internal failure).
bool is_user_error(const ElaborationError& error);

// An internal failure made from its message.
inline ElaborationError internal_error(std::string message) {
  return ElaborationError{runtime::module::OtherError{std::move(message)}};
}

}  // namespace elaboration
