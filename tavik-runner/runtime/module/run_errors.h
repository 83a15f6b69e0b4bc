// Errors that end elaboration and the runner's exit status: exit-status errors, located errors with their
// instance path, warnings, the end of function 0, and lowering errors deferred to their callers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "runtime/api/context.h"
#include "runtime/module/module.h"

namespace runtime::module {

// STOP, FINISH or a stopping report ended a static evaluation.
struct ExitStatusError {
  std::uint32_t status = 0;
  std::string text() const { return "elaboration ended with status " + std::to_string(status); }
};

// An error of the design with its location text ("file:line:column:" or empty) and instance path.
struct LocatedError {
  std::string location;
  std::string message;
  std::string path;
  std::string text() const;
};

// Any other failure: the runner reports it and exits with 120.
struct OtherError {
  std::string message;
};

// A design that breaks a rule of the language which analysis leaves to elaboration.
struct IllegalVhdl {
  std::string message;
  std::string text() const { return "illegal VHDL: " + message; }
};

// A SIGINT or SIGTERM stopped a static evaluation: where it ran ("file:line:column:" or empty) and the
// instance path.
struct StopRequested {
  std::string location;
  std::string path;
};

using ElaborationError = std::variant<ExitStatusError, LocatedError, OtherError, IllegalVhdl, StopRequested>;

// The path texts of design-entity instances, kept by the design's instance table.
struct InstancePaths {
  const std::string* (*entry)(const void* self, std::uint32_t instance_id) = nullptr;
  const void* self = nullptr;
  std::string path_of(std::uint32_t instance_id) const {
    const std::string* path = entry ? entry(self, instance_id) : nullptr;
    return path ? *path : std::string();
  }
};

// The paths of the module's instance names.
InstancePaths instance_paths(const Module& module);

LocatedError error_at(const Module& module, const InstancePaths& paths, std::uint32_t scope,
                      const SourcePosition& position, std::string message);
// The warning line "<location>warning: <message> (<path>)"; a failed write is ignored.
std::string warning_text(const Module& module, const InstancePaths& paths, std::uint32_t scope,
                         const SourcePosition& position, std::string_view message);
void warn(const Module& module, const InstancePaths& paths, std::uint32_t scope,
          const SourcePosition& position, std::string_view message);
LocatedError as_located_error(std::string full_text);

// The site of a static evaluation.
struct EvaluationSite {
  std::uint32_t scope = 0;
  SourcePosition position;
};

// The error of a function-0 run that ended without a value.
ElaborationError function_0_result(const Module& module, const InstancePaths& paths,
                                   const api::EndReason& end, const EvaluationSite& site);

// The exit status for an elaboration error (a located error is written to standard error first), or the
// error handed back; an illegal-VHDL error comes back as the other error of its text.
std::variant<std::uint32_t, OtherError> exit_code(const ElaborationError& error);

}  // namespace runtime::module
