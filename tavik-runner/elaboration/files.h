// Files declared in design entities, blocks and packages: each gets its file object in the run's file table
// and an entry in the file table of its scope; a file with open information for reading is opened at once,
// one for writing or appending too, but its disk file is created when the whole design has elaborated (what
// elaboration writes to it is kept until then), so a design that fails to elaborate creates no file.
#pragma once

#include <cstdint>

#include "elaboration/environment.h"

namespace elaboration {

// The file object of a file declaration in the scope: in the global tables when `global` (a package's file),
// else in the instance's tables.
util::Result<util::Unit, ElaborationError> elaborate_file(Environment& environment, EntityRef declaration,
                                                          std::uint32_t scope, bool global);

// Creates the disk files of the files whose opens elaboration deferred, in declaration order.
util::Result<util::Unit, ElaborationError> open_pending_files(Environment& environment);

}  // namespace elaboration
