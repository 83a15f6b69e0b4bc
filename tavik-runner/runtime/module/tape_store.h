// The store of every net's tape: runs of instructions in blocks that never move, so that a net holds the
// address of its tape. A design has millions of small nets; one allocation per tape cost more than building
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/module/design_tables.h"
#include "util/fatal.h"

namespace runtime::module {

class TapeStore {
 public:
  // Moves the instructions into the store as the tape of `net`, which had none. An empty tape takes no room.
  void place(NetDescriptor& net, std::span<NetInstruction> tape) {
    TAVIK_ASSERT(net.count == 0, "a net's tape is placed once");
    if (tape.empty()) return;
    TAVIK_ASSERT(tape.size() <= UINT32_MAX, "a tape has fewer than 2^32 instructions");
    std::span<NetInstruction> room = reserve(tape.size());
    for (std::size_t k = 0; k < tape.size(); ++k) room[k] = std::move(tape[k]);
    net.tape = room.data();
    net.count = static_cast<std::uint32_t>(room.size());
  }

  // Keeps the instructions of each tape for which `keep(instruction, place)` holds (`place` counts from 0 in
  // each tape), in order, and packs the tapes together again, giving back the blocks left empty. The tapes
  // lie in the store in net order, as `place` put them there net by net.
  template <class Keep>
  void filter(std::span<NetDescriptor> nets, Keep&& keep) {
    filter_nets(
        nets, [](std::size_t) { return false; }, keep);
  }

  // Gives back the whole tape of each net for which `drops(n)` holds, packing the others together again. The
  // instructions of a dropped tape go when their room is reused or their block is given back.
  template <class Drops>
  void drop(std::span<NetDescriptor> nets, Drops&& drops) {
    filter_nets(nets, drops, [](NetInstruction&, std::uint32_t) { return true; });
  }

 private:
  struct Block {
    std::unique_ptr<NetInstruction[]> items;
    std::size_t capacity = 0;
    std::size_t used = 0;
  };
  static constexpr std::size_t FIRST_BLOCK = 256;
  static constexpr std::size_t LARGEST_BLOCK = std::size_t{1} << 16;

  // `filter`, where the whole tape of each net `n` for which `drops(n)` holds goes as in `drop`.
  template <class Drops, class Keep>
  void filter_nets(std::span<NetDescriptor> nets, Drops&& drops, Keep&& keep) {
    std::size_t block = 0;  // where the next kept instruction goes
    std::size_t used = 0;
    for (std::size_t n = 0; n < nets.size(); ++n) {
      NetDescriptor& net = nets[n];
      if (net.count == 0) continue;
      if (drops(n)) {
        net.tape = nullptr;
        net.count = 0;
        continue;
      }
      std::size_t kept = 0;
      for (std::uint32_t k = 0; k < net.count; ++k) {
        if (!keep(net.tape[k], k)) {
          net.tape[k] = NetInstruction{};  // what it owns goes now
          continue;
        }
        if (kept != k) net.tape[kept] = std::move(net.tape[k]);
        ++kept;
      }
      net.count = static_cast<std::uint32_t>(kept);
      if (kept == 0) {
        net.tape = nullptr;
        continue;
      }
      // The blocks before the net's own have been read through, so the run fits in its own block at the
      // latest.
      while (!fits(block, used, net.tape, kept)) {
        blocks_[block++].used = used;
        used = 0;
      }
      NetInstruction* target = blocks_[block].items.get() + used;
      if (target != net.tape)
        for (std::size_t k = 0; k < kept; ++k) target[k] = std::move(net.tape[k]);
      net.tape = target;
      used += kept;
    }
    for (std::size_t b = block + 1; b < blocks_.size(); ++b) blocks_[b].used = 0;
    if (!blocks_.empty()) blocks_[block].used = used;
    std::erase_if(blocks_, [](const Block& b) { return b.used == 0; });
  }

  std::span<NetInstruction> reserve(std::size_t count) {
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < count) {
      std::size_t capacity =
          blocks_.empty() ? FIRST_BLOCK : std::min(2 * blocks_.back().capacity, LARGEST_BLOCK);
      if (capacity < count) capacity = count;
      blocks_.push_back({std::make_unique<NetInstruction[]>(capacity), capacity, 0});
    }
    Block& last = blocks_.back();
    std::span<NetInstruction> room(last.items.get() + last.used, count);
    last.used += count;
    return room;
  }

  // Whether `count` instructions written at `used` of block `block` fit there without overtaking the tape
  // still to be read at `read`.
  bool fits(std::size_t block, std::size_t used, const NetInstruction* read, std::size_t count) const {
    TAVIK_ASSERT(block < blocks_.size(), "the tapes lie in the store in net order");
    const Block& b = blocks_[block];
    const NetInstruction* start = b.items.get() + used;
    bool read_here = read >= b.items.get() && read < b.items.get() + b.capacity;
    if (read_here) {
      TAVIK_ASSERT(start <= read, "the tapes lie in the store in net order");
      return true;
    }
    return b.capacity - used >= count;
  }

  std::vector<Block> blocks_;
};

}  // namespace runtime::module
