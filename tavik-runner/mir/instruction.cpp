// Copying, moving, destroying and comparing instructions of any kind.
#include "mir/instruction.h"

namespace mir {

Instruction::Instruction(const Instruction& other) : opcode_(other.opcode_) {
  other.visit([this](const auto& kind) { new (storage_) std::remove_cvref_t<decltype(kind)>(kind); });
}

Instruction::Instruction(Instruction&& other) noexcept : opcode_(other.opcode_) {
  other.visit([this](auto& kind) { new (storage_) std::remove_cvref_t<decltype(kind)>(std::move(kind)); });
}

Instruction& Instruction::operator=(const Instruction& other) {
  if (this == &other) return *this;
  destroy();
  opcode_ = other.opcode_;
  other.visit([this](const auto& kind) { new (storage_) std::remove_cvref_t<decltype(kind)>(kind); });
  return *this;
}

Instruction& Instruction::operator=(Instruction&& other) noexcept {
  if (this == &other) return *this;
  destroy();
  opcode_ = other.opcode_;
  other.visit([this](auto& kind) { new (storage_) std::remove_cvref_t<decltype(kind)>(std::move(kind)); });
  return *this;
}

void Instruction::destroy() {
  visit([](auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    kind.~K();
  });
}

bool operator==(const Instruction& a, const Instruction& b) {
  if (a.opcode_ != b.opcode_) return false;
  return a.visit([&b](const auto& kind) {
    using K = std::remove_cvref_t<decltype(kind)>;
    return kind == b.as<K>();
  });
}

}  // namespace mir
