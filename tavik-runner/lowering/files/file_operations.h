// The implicit file procedures and ENDFILE: FILE_OPEN, FILE_CLOSE, READ with and without LENGTH, WRITE, FLUSH
// on files of scalar and composite elements, and the untruncated line read of TEXTIO.
#pragma once

#include <optional>
#include <span>

#include "lowering/context/function_lowering.h"

namespace lowering::files {

// Opens the file by the name expression and stores the status into the variable name `status`; without
// one a failed open stops the run at the name.
LoweringResult<util::Unit> open_file(FunctionLowering& lowering, ScalarValue file, EntityRef name,
                                     ScalarValue kind, std::optional<EntityRef> status);

// FILE_OPEN with (Status, F, External_Name, Open_Kind) or without (F, External_Name, Open_Kind) a status.
LoweringResult<util::Unit> lower_file_open(FunctionLowering& lowering, std::span<const EntityRef> actuals,
                                           bool with_status);
LoweringResult<util::Unit> lower_file_close(FunctionLowering& lowering, EntityRef file);
// READ (F, VALUE) and READ (F, VALUE, LENGTH).
LoweringResult<util::Unit> lower_file_read(FunctionLowering& lowering, EntityRef file, EntityRef value,
                                           std::optional<EntityRef> length);
LoweringResult<util::Unit> lower_file_write(FunctionLowering& lowering, EntityRef file, EntityRef value);
LoweringResult<util::Unit> lower_file_flush(FunctionLowering& lowering, EntityRef file);
// ENDFILE(F) as a BOOLEAN.
LoweringResult<ScalarValue> lower_endfile(FunctionLowering& lowering, EntityRef file);
// Reads characters of a text line into STR up to its length, line ends read as LF; LEN the count read.
LoweringResult<util::Unit> lower_untruncated_read(FunctionLowering& lowering, EntityRef file, EntityRef text,
                                                  EntityRef length);

}  // namespace lowering::files
