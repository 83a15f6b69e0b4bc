// Warnings of elaboration.
#include "elaboration/warnings.h"

#include "runtime/module/run_errors.h"

namespace elaboration {

namespace {

runtime::module::InstancePaths scope_paths(const lowering::LoweringContext& context) {
  return {[](const void* self, std::uint32_t scope) -> const std::string* {
            const auto& scopes = static_cast<const lowering::LoweringContext*>(self)->scopes;
            std::uint32_t index = ~scope;
            return index < scopes.size() ? scopes[index].path.get() : nullptr;
          },
          &context};
}

}  // namespace

void warn_at(Environment& environment, std::uint32_t scope, EntityRef at, std::string_view message) {
  runtime::module::warn(environment.module, scope_paths(environment.lowering), scope,
                        environment.lowering.position(at), message);
}

}  // namespace elaboration
