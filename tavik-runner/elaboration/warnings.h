// Warnings of elaboration: located in the design, with the instance's path name, on standard error.
#pragma once

#include <cstdint>
#include <string_view>

#include "elaboration/environment.h"

namespace elaboration {

void warn_at(Environment& environment, std::uint32_t scope, EntityRef at, std::string_view message);

}  // namespace elaboration
