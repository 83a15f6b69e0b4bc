// Small helpers of the function under optimisation.
#include "mir/optimize/function.h"

#include <string>

namespace optimize {

std::string function_text(FunctionId function) { return "fn" + std::to_string(function.index()); }

}  // namespace optimize
