// 'PATH_NAME and 'INSTANCE_NAME of the regions of the hierarchy, read where the code runs: code shared by
// the instances of a region, or called from them, takes the names of the instance it runs in.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/module/module.h"

namespace runtime::module {

// The path name (or, with `instance_name`, the instance name) of the nearest instance of the region around
// the instance: the instance itself or one it lies in. Fatal when none is: only code of the region, or
// code it calls, names its objects.
std::string region_name(const Module& module, std::uint32_t instance_id, std::uint64_t region,
                        bool instance_name);
// The names of that nearest instance of the region; none when no instance around is one.
const InstanceNames* region_instance(const Module& module, std::uint32_t instance_id, std::uint64_t region);

}  // namespace runtime::module
