// String images of scalars ('IMAGE and TO_STRING) and where string results live: a bounded buffer in the
// function's frame when the result's length is known and small, else the temporary stack.
#pragma once

#include <cstdint>
#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// Each frame buffer holds at most this many bytes of elements, and one function's buffers at most the total.
inline constexpr std::uint64_t FRAME_BUFFER_BYTES = 1024;
inline constexpr std::uint64_t FRAME_BUFFER_TOTAL = 16384;

// A frame buffer for a result of at most `bytes` element bytes, or none: in function 0, for 0 bytes, above
// the per-buffer limit, or once the function's buffers would pass their total (layout records included).
std::optional<mir::FrameBuffer> reserve_frame_buffer(FunctionLowering& lowering, std::uint64_t bytes);
// The same for an array result of `count` elements of `element_size` bytes; none when the size is unknown
// or its product overflows.
std::optional<mir::FrameBuffer> reserve_array_result(FunctionLowering& lowering,
                                                     std::optional<std::uint64_t> count,
                                                     std::uint64_t element_size);

// The format ID of an enumeration or physical type's images, registered with the module on first use.
LoweringResult<mir::FormatId> scalar_format(FunctionLowering& lowering, EntityRef type, EntityRef at);

// The STRING image of a scalar value of the type, 1 to its length.
LoweringResult<mir::CompositeSource> push_scalar_image(FunctionLowering& lowering, ScalarValue value,
                                                       EntityRef type, EntityRef at);

// T'IMAGE(x) of a scalar type T.
LoweringResult<mir::CompositeSource> lower_image_attribute(FunctionLowering& lowering, EntityRef attribute);

// T'IMAGE without a parameter of its own applied to the parameter, as where it is the actual of a generic
// function.
LoweringResult<mir::CompositeSource> lower_image_attribute_of(FunctionLowering& lowering, EntityRef attribute,
                                                              EntityRef parameter);

}  // namespace lowering::expressions
