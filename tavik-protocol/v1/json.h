// The generic JSON value of the hub protocol: objects keep their members in ascending byte order of the
// names.
#pragma once

#include <nlohmann/json.hpp>

namespace v1 {

using Json = nlohmann::json;

}  // namespace v1
