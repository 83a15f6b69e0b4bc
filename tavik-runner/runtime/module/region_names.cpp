// Names of the regions of the hierarchy around a running instance.
#include "runtime/module/region_names.h"

#include "util/fatal.h"

namespace runtime::module {

std::string region_name(const Module& module, std::uint32_t instance_id, std::uint64_t region,
                        bool instance_name) {
  const InstanceNames* names = region_instance(module, instance_id, region);
  if (names == nullptr) util::fatal("a name attribute runs outside the instances of its region");
  return instance_name ? module.instance_name_table.instance_name(*names)
                       : module.instance_name_table.path(*names);
}

const InstanceNames* region_instance(const Module& module, std::uint32_t instance_id, std::uint64_t region) {
  for (const InstanceNames* names = module.instance_names(instance_id); names != nullptr;
       names = names->parent != 0 ? module.instance_names(names->parent) : nullptr)
    if (names->region == region) return names;
  return nullptr;
}

}  // namespace runtime::module
