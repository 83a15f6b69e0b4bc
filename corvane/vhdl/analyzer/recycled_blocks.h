// Memory for objects of one type that each thread makes and frees by the thousand (the tracers of every
// expression): freed blocks wait on a list of the thread and are handed out again, so that building and
// releasing a tracer tree rarely reaches the allocator.
#pragma once

#include <cstddef>
#include <new>

namespace vhdl_analyzer {

template <class T>
class RecycledBlocks {
 public:
  static void* take() {
    List& list = free_list();
    if (list.head == nullptr) return ::operator new(sizeof(T));
    Block* block = list.head;
    list.head = block->next;
    --list.count;
    return block;
  }
  static void give(void* memory) noexcept {
    if (memory == nullptr) return;
    List& list = free_list();
    if (list.count == MOST_KEPT) {
      ::operator delete(memory);
      return;
    }
    Block* block = ::new (memory) Block{list.head};
    list.head = block;
    ++list.count;
  }

 private:
  static_assert(sizeof(T) >= sizeof(void*), "a free block holds the link to the next");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from the plain allocator");
  // The most free blocks a thread keeps; those past it go back to the allocator.
  static constexpr std::size_t MOST_KEPT = 4096;
  struct Block {
    Block* next;
  };
  struct List {
    Block* head = nullptr;
    std::size_t count = 0;
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
      while (head != nullptr) {
        Block* next = head->next;
        ::operator delete(static_cast<void*>(head));
        head = next;
      }
    }
  };
  static List& free_list() {
    thread_local List list;
    return list;
  }
};

}  // namespace vhdl_analyzer
