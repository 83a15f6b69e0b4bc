// Operator lookups answered from the loader's operator lookup store: where no open region declares the
// operator, what it denotes follows from the use items met alone, and those of a project's units are
// mostly the same.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/operator_lookup_store.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer::visibility {

struct SharedLookupKey {
  OperatorLookupStore::Key key;
  std::vector<UnitId> units;  // the units the use items select from or name
};

// The key of a lookup of the designator here, or none unless: it is an operator; no open region declares
// it or has it in progress; no region belongs to a block configuration; and each use item met names
// declarations or selects the members of a construct of another unit, a unit that owns no open region.
// Constructs without members of the designator are left out of the key.
std::optional<SharedLookupKey> shared_lookup_key(Context& context, const Designator& designator);
// The kept answer under the key, while the units it was read from are those the context has loaded.
std::shared_ptr<const OperatorLookupStore::Answer> find_shared_lookup(Context& context,
                                                                      const SharedLookupKey& key);
// Keeps the result of the lookup and its visible set under the key.
void keep_shared_lookup(Context& context, SharedLookupKey key, const LookupResult& result,
                        std::vector<EntityRef> visible);

}  // namespace vhdl_analyzer::visibility
