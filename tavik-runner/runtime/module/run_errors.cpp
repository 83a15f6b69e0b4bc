// Errors that end elaboration and the runner's exit status: exit-status errors, located errors with their
// instance path, warnings, the end of function 0, and lowering errors deferred to their callers.
#include "runtime/module/run_errors.h"

#include <cstdio>

#include "util/fatal.h"

namespace runtime::module {

std::string LocatedError::text() const {
  std::string result = location + "(elaboration error): " + message;
  if (!path.empty()) result += " (" + path + ")";
  return result;
}

InstancePaths instance_paths(const Module& module) {
  return {[](const void* self, std::uint32_t instance_id) -> const std::string* {
            const auto* path = static_cast<const Module*>(self)->instance_path(instance_id);
            return path != nullptr ? path->get() : nullptr;
          },
          &module};
}

LocatedError error_at(const Module& module, const InstancePaths& paths, std::uint32_t scope,
                      const SourcePosition& position, std::string message) {
  return LocatedError{module.location_text(position), std::move(message), paths.path_of(scope)};
}

std::string warning_text(const Module& module, const InstancePaths& paths, std::uint32_t scope,
                         const SourcePosition& position, std::string_view message) {
  return module.location_text(position) + "warning: " + std::string(message) + " (" + paths.path_of(scope) +
         ")\n";
}

void warn(const Module& module, const InstancePaths& paths, std::uint32_t scope,
          const SourcePosition& position, std::string_view message) {
  std::string line = warning_text(module, paths, scope, position, message);
  (void)std::fwrite(line.data(), 1, line.size(), stderr);
}

LocatedError as_located_error(std::string full_text) { return LocatedError{{}, std::move(full_text), {}}; }

ElaborationError function_0_result(const Module& module, const InstancePaths& paths,
                                   const api::EndReason& end, const EvaluationSite& site) {
  switch (end.kind) {
    case api::EndReason::NONE:
      return OtherError{"function 0 ended without a reason"};
    case 2: {
      SourcePosition position = site.position;
      if (end.location != 0 && index_of(end.location) < module.locations.size()) {
        const SourcePosition& recorded = module.locations[index_of(end.location)].position;
        if (recorded.known == 1) position = recorded;
      }
      return error_at(module, paths, site.scope, position, end.message);
    }
    case 0:
      return ExitStatusError{1};
    case api::EndReason::STOP_REQUEST:
      return StopRequested{module.location_text(site.position), paths.path_of(site.scope)};
    default:
      return ExitStatusError{end.status};
  }
}

std::variant<std::uint32_t, OtherError> exit_code(const ElaborationError& error) {
  if (const auto* status = std::get_if<ExitStatusError>(&error)) return status->status;
  if (const auto* located = std::get_if<LocatedError>(&error)) {
    std::string line = located->text() + "\n";
    (void)std::fwrite(line.data(), 1, line.size(), stderr);
    return std::uint32_t{1};
  }
  if (const auto* illegal = std::get_if<IllegalVhdl>(&error)) {
    std::string line = as_located_error(illegal->text()).text() + "\n";
    (void)std::fwrite(line.data(), 1, line.size(), stderr);
    return std::uint32_t{1};
  }
  TAVIK_ASSERT(!std::holds_alternative<StopRequested>(error), "the run driver ends a stopped elaboration");
  return std::get<OtherError>(error);
}

}  // namespace runtime::module
