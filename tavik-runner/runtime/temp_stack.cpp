// The temp stack: scratch memory of one evaluation context in a private 2 GiB reservation, made on first
// use and committed page by page; addresses carry tag 4 with 32-bit offsets.
#include "runtime/temp_stack.h"

#include <string>
#include <utility>

#include "memory/platform.h"
#include "util/fatal.h"

namespace runtime::temp_stack {

TempStack::TempStack(TempStack&& other) noexcept { *this = std::move(other); }

TempStack& TempStack::operator=(TempStack&& other) noexcept {
  if (this != &other) {
    if (base_ != nullptr) memory::platform::release(base_, TOTAL_SIZE);
    base_ = std::exchange(other.base_, nullptr);
    committed_ = std::exchange(other.committed_, 0);
    top_ = std::exchange(other.top_, 0);
  }
  return *this;
}

TempStack::~TempStack() {
  if (base_ != nullptr) memory::platform::release(base_, TOTAL_SIZE);
}

util::Result<TempAllocation, memory::Exhausted> TempStack::allocate_committing(std::uint64_t size) {
  if (size > TOTAL_SIZE)
    return util::Err(
        memory::Exhausted{"tried to reserve " + std::to_string(size) + " bytes on the temp stack"});
  std::uint64_t new_top = std::uint64_t{top_} + (size + 7) / 8 * 8;
  if (new_top > TOTAL_SIZE) return util::Err(memory::Exhausted{"temp stack out of memory"});
  if (base_ == nullptr) {
    auto reserved = memory::platform::reserve(TOTAL_SIZE);
    if (!reserved)
      return util::Err(memory::Exhausted{"failed to reserve " + std::to_string(TOTAL_SIZE) +
                                         " bytes of address space: " + reserved.error().text});
    TAVIK_ASSERT(reinterpret_cast<std::uintptr_t>(*reserved) + TOTAL_SIZE >
                     reinterpret_cast<std::uintptr_t>(*reserved),
                 "assertion failed: ptr.addr().checked_add(size).is_some()");
    base_ = *reserved;
  }
  if (committed_ < new_top) {
    std::uint64_t end = (new_top + PAGE - 1) / PAGE * PAGE;
    if (!memory::platform::commit(base_ + committed_, end - committed_))
      return util::Err(
          memory::Exhausted{"failed to commit " + std::to_string(end - committed_) + " bytes of memory"});
    committed_ = static_cast<std::uint32_t>(end);
  }
  TempAllocation result{base_ + top_, memory::make_address(memory::Segment::TempStack, top_)};
  top_ = static_cast<std::uint32_t>(new_top);
  return result;
}

util::Result<memory::SegmentedAddress, memory::Exhausted> TempStack::place_array_layout(
    memory::SegmentedAddress target, const mir::layouts::ArrayLayout& body,
    const memory::SegmentBases& bases) {
  if (target != 0) {
    mir::layouts::write_array_layout(memory::resolve(bases, target), body);
    return target;
  }
  auto node = allocate(std::uint32_t{mir::layouts::LAYOUT_RECORD_BYTES});
  if (!node) return util::Err(std::move(node).error());
  mir::layouts::write_array_layout(node->pointer, body);
  return node->address;
}

std::vector<TempStack>& thread_pool() {
  thread_local std::vector<TempStack> pool;
  return pool;
}

TempStack take_pooled() {
  auto& pool = thread_pool();
  if (pool.empty()) return TempStack{};
  TempStack stack = std::move(pool.back());
  pool.pop_back();
  return stack;
}

void give_back(TempStack stack) {
  if (!stack.has_reservation()) return;
  stack.reset_to(0);
  thread_pool().push_back(std::move(stack));
}

}  // namespace runtime::temp_stack
