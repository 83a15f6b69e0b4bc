// Warnings of elaboration.
#include "elaboration/warnings.h"

#include "runtime/module/run_errors.h"

namespace elaboration {

void warn_at(Environment& environment, std::uint32_t scope, EntityRef at, std::string_view message) {
  runtime::module::warn(environment.module, runtime::module::instance_paths(environment.module), scope,
                        environment.lowering.position(at), message);
}

}  // namespace elaboration
