// Memory for objects of one type that each thread makes and frees by the thousand (the tracers of every
// expression): blocks are cut from slabs of the thread and freed blocks wait on a list of the thread to be
// handed out again, so that building and releasing a tracer tree, however large, rarely reaches the
// allocator.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "util/fatal.h"

namespace vhdl_analyzer {

template <class T>
class RecycledBlocks {
 public:
  static void* take() {
    List& list = free_list();
    ++list.live;
    if (list.head == nullptr) return list.cut();
    Block* block = list.head;
    list.head = block->next;
    return block;
  }
  // A block goes back to the thread that took it.
  static void give(void* memory) noexcept {
    if (memory == nullptr) return;
    List& list = free_list();
    TAVIK_ASSERT(list.live > 0, "a recycled block is given back on the thread that took it");
    list.head = ::new (memory) Block{list.head};
    if (--list.live == 0) list.restart();
  }

 private:
  static_assert(sizeof(T) >= sizeof(void*), "a free block holds the link to the next");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "slabs come from the plain allocator");
  static constexpr std::size_t SLAB_BLOCKS = 256;
  // The slabs a thread keeps once all its blocks are free again; those past them go back to the allocator.
  static constexpr std::size_t KEPT_SLABS = 16;
  struct Block {
    Block* next;
  };
  struct List {
    Block* head = nullptr;
    std::size_t live = 0;  // blocks handed out and not given back
    std::vector<std::byte*> slabs;
    std::size_t slab = 0;                 // the slab blocks are cut from
    std::size_t cut_count = SLAB_BLOCKS;  // blocks cut from it
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    // Blocks still held when the thread ends keep their slabs.
    ~List() {
      if (live == 0)
        for (std::byte* memory : slabs) ::operator delete(static_cast<void*>(memory));
    }
    void* cut() {
      if (cut_count == SLAB_BLOCKS) {
        if (!slabs.empty() && slab + 1 < slabs.size()) {
          ++slab;
        } else {
          slabs.push_back(static_cast<std::byte*>(::operator new(SLAB_BLOCKS * sizeof(T))));
          slab = slabs.size() - 1;
        }
        cut_count = 0;
      }
      return slabs[slab] + sizeof(T) * cut_count++;
    }
    // Every block is free: blocks are cut again from the first slab, and the slabs past the kept ones are
    // released.
    void restart() noexcept {
      while (slabs.size() > KEPT_SLABS) {
        ::operator delete(static_cast<void*>(slabs.back()));
        slabs.pop_back();
      }
      head = nullptr;
      slab = 0;
      cut_count = slabs.empty() ? SLAB_BLOCKS : 0;
    }
  };
  static List& free_list() {
    thread_local List list;
    return list;
  }
};

}  // namespace vhdl_analyzer
