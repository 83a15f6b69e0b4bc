// Files of scalar elements declared in processes and subprograms: their creation and opening, and the
// implicit FILE_OPEN, FILE_CLOSE, READ, WRITE and ENDFILE on them.
#pragma once

#include <span>

#include "lowering/context/function_lowering.h"

namespace lowering::files {

// A file declaration of the frame: the file object, opened when the declaration has open information.
LoweringResult<util::Unit> lower_file_declaration(FunctionLowering& lowering, EntityRef declaration);

// FILE_OPEN with (Status, F, External_Name, Open_Kind) or without (F, External_Name, Open_Kind) a status.
LoweringResult<util::Unit> lower_file_open(FunctionLowering& lowering, std::span<const EntityRef> actuals,
                                           bool with_status);
LoweringResult<util::Unit> lower_file_close(FunctionLowering& lowering, EntityRef file);
LoweringResult<util::Unit> lower_file_read(FunctionLowering& lowering, EntityRef file, EntityRef value);
LoweringResult<util::Unit> lower_file_write(FunctionLowering& lowering, EntityRef file, EntityRef value);
// ENDFILE(F) as a BOOLEAN.
LoweringResult<ScalarValue> lower_endfile(FunctionLowering& lowering, EntityRef file);

}  // namespace lowering::files
