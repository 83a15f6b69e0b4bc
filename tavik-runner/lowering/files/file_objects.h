// File objects as lowered code reaches them: what the file table needs of a file type, the file ID that a
// file name denotes (a file of the frame, a file formal, or a file that elaboration created), and the file
// declarations of processes and subprograms.
#pragma once

#include <optional>
#include <string>

#include "lowering/context/function_lowering.h"

namespace lowering::files {

// The element of a file type: text files (files of STRING) hold lines of characters; binary files hold
// values, an array of an unconstrained element with its length first. `layout` is the element's layout
// operand (a null STRING for a text file).
struct FileElement {
  bool is_binary = true;
  bool unconstrained = false;
  bool scalar = false;
  ScalarValue layout;
  EntityRef subtype;  // the element subtype of the file type, which the values written belong to
};
LoweringResult<FileElement> file_element(FunctionLowering& lowering, EntityRef file_type, EntityRef at);

// The file declaration or file formal that a file name denotes, through aliases.
EntityRef file_declaration(FunctionLowering& lowering, EntityRef name);

// The operand holding the file ID of the file object that a name denotes.
LoweringResult<ScalarValue> file_operand(FunctionLowering& lowering, EntityRef name);

// The FILE_OPEN_KIND position of an open kind expression when it is static; analysis leaves a literal of a
// file declaration's open information unresolved, so the literals are known by name.
std::optional<std::uint64_t> static_open_kind(environment::NodeStore& store, EntityRef expression);

// The external name of a file declaration's open information when analysis knows its text.
std::optional<std::string> static_logical_name(FunctionLowering& lowering, EntityRef name);

// A file declaration of the frame: the file object, opened when the declaration has open information.
LoweringResult<util::Unit> lower_file_declaration(FunctionLowering& lowering, EntityRef declaration);

}  // namespace lowering::files
