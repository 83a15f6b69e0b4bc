// Single-line text forms of instructions, terminators and operands, and flat function listings.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "mir/instruction.h"
#include "mir/terminator.h"

namespace mir {

// Each appends the value's text form to `out`.
void append_text(std::string& out, const Instruction& instruction);
void append_text(std::string& out, const Terminator& terminator);
void append_text(std::string& out, ScalarSource source);
void append_text(std::string& out, const CompositeSource& source);
void append_text(std::string& out, LocalIndex local);
void append_text(std::string& out, const IeeeBuiltin& builtin);

std::string to_text(const Instruction& instruction);
std::string to_text(const Terminator& terminator);
std::string to_text(ScalarSource source);
std::string to_text(const CompositeSource& source);
std::string to_text(LocalIndex local);
std::string to_text(BlockId block);
std::string to_text(const IeeeBuiltin& builtin);
std::string to_text(const CompositeTarget& target);
std::string to_text(const FrameBuffer& buffer);
std::string to_text(const ArrayResult& result);
std::string to_text(const Storage& storage);
std::string to_text(const RecordFieldInfo& field);
std::string to_text(const Transaction& transaction);
std::string to_text(const ScalarTransaction& transaction);
std::string to_text(const DelayMechanism& delay);
std::string to_text(const WaitTimeout& timeout);
std::string to_text(const Signals& signals);
std::string to_text(const WaitTriggers& triggers);
std::string to_text(const ConcatOperand& operand);
std::string to_text(const IeeeResult& result);
std::string to_text(ScalarLayoutKind kind);
std::string to_text(const ParseKind& kind);
std::string to_text(const Predefined1sTo1c& implicit);
std::string to_text(const Predefined1cTo1c& implicit);
std::string to_text(Predefined2sTo1c implicit);
template <NamedEnum E>
std::string to_text(E value) {
  return std::string(enum_name(value));
}

// The parts joined into one string.
std::string concat(std::initializer_list<std::string_view> parts);

// A 64-bit immediate: 0x and 16 hex digits, then its signed and unsigned values.
std::string immediate_text(std::uint64_t word);

// One line per instruction: two spaces, the position right-aligned in 4 characters, ": ", the text.
void append_flat_listing(std::string& out, std::span<const Instruction> instructions);

}  // namespace mir
