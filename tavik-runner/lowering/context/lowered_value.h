// What a declaration is bound to in the function being lowered: its locals, its place, its layout.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "mir/ids.h"
#include "mir/operands.h"

namespace lowering {

// A scalar operand: a constant word (integer, physical, enumeration position, float bits, null access 0)
// or a local that holds the value at run time.
using ScalarValue = mir::ScalarSource;

// The mode of a formal as lowering sees it.
enum class FormalMode : std::uint8_t { In, Out, InOut, Buffer, Linkage };

namespace lowered {
// A scalar held in a local (or a constant), with its subtype's layout operand.
struct Scalar {
  ScalarValue value;
  ScalarValue subtype;
};
// A scalar held in memory at an address (process data, protected fields, read-only constants).
struct At {
  ScalarValue address;
  ScalarValue subtype;
};
// A word of a process data region: the region's base local and the word index.
struct DataWord {
  mir::LocalIndex data;
  std::uint32_t word = 0;
  ScalarValue subtype;
};
// A subtype bound to its layout operand.
struct Subtype {
  ScalarValue layout;
};
struct Layout {
  ScalarValue layout;
};
// A composite: the address of its first element and its layout.
struct Composite {
  ScalarValue base;
  ScalarValue layout;
};
// A scalar signal: its signal ID operand and, when the code drives it, its driver ID operand.
struct SignalFormal {
  ScalarValue signal;
  std::optional<ScalarValue> driver;
  FormalMode mode = FormalMode::In;
  ScalarValue subtype;
};
// A composite signal formal: the ID view of its actual's elements and, when the code drives it, the view of
// the caller's drivers of them, both in the formal's bounds; the layout of its values.
struct CompositeSignalFormal {
  mir::CompositeSource signal;
  std::optional<mir::CompositeSource> driver;
  ScalarValue value_layout;
  FormalMode mode = FormalMode::In;
};
struct File {
  mir::LocalIndex local;
};
// A protected object.
struct Object {
  mir::LocalIndex local;
};
// A labelled block or statement: nothing to load.
struct Block {};
struct Outer;
}  // namespace lowered

using LoweredValue =
    std::variant<lowered::Scalar, lowered::At, lowered::DataWord, lowered::Subtype, lowered::Layout,
                 lowered::Composite, lowered::SignalFormal, lowered::CompositeSignalFormal, lowered::File,
                 lowered::Object, lowered::Block, lowered::Outer>;

namespace lowered {
// An object of the frame `depth` levels up (depth >= 1), as that frame sees it; never another Outer.
struct Outer {
  std::uint32_t depth = 1;
  std::shared_ptr<const LoweredValue> slot;
};
}  // namespace lowered

}  // namespace lowering
