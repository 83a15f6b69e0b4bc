// Specialisation of retained process functions.
#include "mir/specialize.h"

#include <string>

namespace mir {

FunctionDefinition specialize_function(const FunctionDefinition& source, FunctionId id,
                                       const optimize::Binding& binding, const PassSwitches& switches) {
  if (source.retained == nullptr)
    util::fatal("fn" + std::to_string(source.function.index()) + " keeps no body to specialize");
  return specialize_function(*source.retained, id, binding, switches);
}

FunctionDefinition specialize_function(const RetainedFunction& source, FunctionId id,
                                       const optimize::Binding& binding, const PassSwitches& switches) {
  optimize::OptimizedFunction copy = source;
  copy.function = id;
  copy.switches = switches;
  optimize::run_steps_on_body(optimize::pipeline::SPECIALIZE, copy, &binding);
  FunctionBuilder builder = FunctionBuilder::take_storage(id, 0, 0);
  FunctionDefinition definition = builder.encode(std::move(copy));
  builder.release_storage();
  return definition;
}

}  // namespace mir
