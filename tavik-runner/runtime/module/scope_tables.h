// The five tables of objects declared in one scope (a design-entity instance, or the global packages).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/fatal.h"

namespace runtime::module {

// Signal and driver entries: tag 2 while pending; value address of the ID array and layout address are
// read-only heap offsets.
struct IdArrayEntry {
  std::uint64_t tag = 2;
  std::uint64_t word = 0;
  std::uint64_t value = 0;
  std::uint64_t layout = 0;
};
struct ConstantEntry {
  std::uint64_t set = 0;  // 0 before elaboration
  std::uint64_t value = 0;
  std::uint64_t layout = 0;
};
struct FileEntry {
  std::uint64_t file_id = 0;
};
// Variable entries: tag 2 pending, 1 a read-only heap offset, 0 an address.
struct VariableEntry {
  std::uint64_t tag = 2;
  std::uint64_t address = 0;
  std::uint64_t layout = 0;
};

// The object counts of a design unit's plan.
struct ScopeCounts {
  std::uint32_t signals = 0;
  std::uint32_t constants = 0;
  std::uint32_t files = 0;
  std::uint32_t variables = 0;
  std::uint32_t drivers = 0;
};

// One table of a scope. A scope nested in another (a block or a generate block) starts with the entries
// of the enclosing scope's table, which it shares rather than copies: positions below `shared` are the
// enclosing table's, later ones the scope's own. The enclosing table stays where it is (the module keeps
// its scopes in a deque) and outlives the nested one. A table with no enclosing one may start with shared
// entries too, all in their before-elaboration state: most scopes never write theirs.
template <class Entry>
class ScopeTable {
 public:
  ScopeTable() = default;
  ScopeTable(std::initializer_list<Entry> entries) {
    reserve(entries.size());
    std::copy(entries.begin(), entries.end(), own_.get());
    own_size_ = static_cast<std::uint32_t>(entries.size());
  }
  ScopeTable(const ScopeTable& other) : enclosing_(other.enclosing_), shared_(other.shared_) {
    reserve(other.size());
    std::copy(other.own_.get(), other.own_.get() + other.own_size_, own_.get());
    own_size_ = other.own_size_;
  }
  ScopeTable(ScopeTable&& other) noexcept
      : own_(std::move(other.own_)),
        enclosing_(other.enclosing_),
        own_size_(std::exchange(other.own_size_, 0)),
        shared_(other.shared_) {}
  ScopeTable& operator=(const ScopeTable& other) {
    if (this != &other) *this = ScopeTable(other);
    return *this;
  }
  ScopeTable& operator=(ScopeTable&& other) noexcept {
    if (this == &other) return *this;
    own_ = std::move(other.own_);
    enclosing_ = other.enclosing_;
    own_size_ = std::exchange(other.own_size_, 0);
    shared_ = other.shared_;
    return *this;
  }

  // A table sharing every entry `enclosing` has now.
  static ScopeTable nested_in(const ScopeTable& enclosing) {
    ScopeTable table;
    table.enclosing_ = &enclosing;
    TAVIK_ASSERT(enclosing.size() <= 0xFFFFFFFFu, "a scope table has at most `u32::MAX` entries");
    table.shared_ = static_cast<std::uint32_t>(enclosing.size());
    return table;
  }

  std::size_t size() const { return std::size_t{shared_} + own_size_; }
  bool empty() const { return size() == 0; }
  // A table of `count` entries in their before-elaboration state, none stored until one is written.
  static ScopeTable pending(std::uint32_t count) {
    ScopeTable table;
    table.shared_ = count;
    return table;
  }

  // How many leading entries are the enclosing table's, or pending ones.
  std::uint32_t shared() const { return shared_; }
  // The table whose leading entries this one shares; none for a table of its own or pending entries.
  const ScopeTable* enclosing() const { return enclosing_; }

  const Entry& operator[](std::size_t index) const {
    if (index >= shared_) return own_[index - shared_];
    return enclosing_ != nullptr ? (*enclosing_)[index] : PENDING;
  }
  const Entry& back() const { return (*this)[size() - 1]; }
  // The entry at `index` to write. A write must not reach the enclosing scope: a nested table first takes
  // its own copy of the entries it shares, which moves its own entries.
  Entry& writable(std::size_t index) {
    if (index < shared_) {
      std::size_t count = size();
      OwnEntries copied = allocate(std::max<std::size_t>(count, own_capacity()));
      for (std::size_t k = 0; k < shared_; ++k) copied[k] = (*this)[k];
      std::copy(own_.get(), own_.get() + own_size_, copied.get() + shared_);
      own_ = std::move(copied);
      own_size_ = static_cast<std::uint32_t>(count);
      enclosing_ = nullptr;
      shared_ = 0;
    }
    return own_[index - shared_];
  }

  void push_back(const Entry& entry) { emplace_back() = entry; }
  Entry& emplace_back() {
    if (own_size_ == own_capacity()) grow_own(std::max<std::size_t>(2 * own_capacity(), 1));
    own_[own_size_] = Entry{};
    return own_[own_size_++];
  }
  // Room for `count` entries in all.
  void reserve(std::size_t count) {
    if (count > shared_) grow_own(count - shared_);
  }
  // Grows to `count` entries in their before-elaboration state; never shrinks into the shared entries.
  void resize(std::size_t count) {
    TAVIK_ASSERT(count >= shared_, "a nested scope's table keeps the entries it shares");
    std::size_t own = count - shared_;
    grow_own(own);
    std::fill(own_.get() + std::min<std::size_t>(own, own_size_), own_.get() + own, Entry{});
    own_size_ = static_cast<std::uint32_t>(own);
  }

  class Iterator {
   public:
    Iterator(const ScopeTable* table, std::size_t index) : table_(table), index_(index) {}
    const Entry& operator*() const { return (*table_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const ScopeTable* table_;
    std::size_t index_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  static inline const Entry PENDING{};
  // The own entries' block starts with their capacity, which a design of a million scopes would otherwise
  // hold in every table of every scope, most of which never store an entry.
  static constexpr std::size_t HEADER = sizeof(std::uint64_t);
  static_assert(alignof(Entry) <= HEADER, "entries after the capacity word are aligned");
  static_assert(std::is_trivially_destructible_v<Entry>,
                "a block of own entries is freed without destructors");
  struct FreeBlock {
    void operator()(Entry* entries) const {
      ::operator delete(reinterpret_cast<std::byte*>(entries) - HEADER);
    }
  };
  using OwnEntries = std::unique_ptr<Entry[], FreeBlock>;

  static OwnEntries allocate(std::size_t capacity) {
    auto* block = static_cast<std::byte*>(::operator new(HEADER + capacity * sizeof(Entry)));
    auto room = static_cast<std::uint32_t>(capacity);
    std::memcpy(block, &room, sizeof(room));
    auto* entries = reinterpret_cast<Entry*>(block + HEADER);
    std::uninitialized_default_construct_n(entries, capacity);
    return OwnEntries(entries);
  }
  std::size_t own_capacity() const {
    if (own_ == nullptr) return 0;
    std::uint32_t room;
    std::memcpy(&room, reinterpret_cast<const std::byte*>(own_.get()) - HEADER, sizeof(room));
    return room;
  }
  // Room for at least `capacity` own entries.
  void grow_own(std::size_t capacity) {
    if (capacity <= own_capacity()) return;
    TAVIK_ASSERT(std::size_t{shared_} + capacity <= 0xFFFFFFFFu,
                 "a scope table has at most `u32::MAX` entries");
    OwnEntries grown = allocate(capacity);
    std::copy(own_.get(), own_.get() + own_size_, grown.get());
    own_ = std::move(grown);
  }

  // The scope's own entries, `own_size_` in use.
  OwnEntries own_;
  const ScopeTable* enclosing_ = nullptr;
  std::uint32_t own_size_ = 0;
  std::uint32_t shared_ = 0;
};
static_assert(sizeof(ScopeTable<IdArrayEntry>) == 24, "a scope table keeps its counts in 32 bits");

struct ScopeTables {
  ScopeTable<IdArrayEntry> signals;
  ScopeTable<ConstantEntry> constants;
  ScopeTable<FileEntry> files;
  std::vector<VariableEntry> variables;  // copied into a nested scope: its readers need a vector
  ScopeTable<IdArrayEntry> drivers;

  // Tables filled with that many entries in their before-elaboration state.
  static ScopeTables with_counts(const ScopeCounts& counts);
  // Tables that share every entry of the enclosing scope's but its variables, as a nested scope starts.
  static ScopeTables nested_in(const ScopeTables& enclosing);
};

// Appends the entry to an instance's variable table, after its pending entry 0, which an empty table gains
// first; answers the entry's index.
inline std::uint32_t append_variable(std::vector<VariableEntry>& variables, const VariableEntry& entry) {
  if (variables.empty()) variables.emplace_back();
  auto index = static_cast<std::uint32_t>(variables.size());
  variables.push_back(entry);
  return index;
}

// The entry at `index` of a scope table or of a vector of entries, to write.
template <class Table>
auto& writable_entry(Table& table, std::size_t index) {
  if constexpr (requires { table.writable(index); })
    return table.writable(index);
  else
    return table[index];
}

// Extends a table with before-elaboration entries up to `index` and answers that entry.
template <class Table>
auto& grow_to(Table& table, std::uint32_t index) {
  while (table.size() <= index) {
    TAVIK_ASSERT(table.size() < 0xFFFFFFFFu, "assertion failed: self.elements.len() <= K::MAX as usize");
    table.emplace_back();
  }
  return writable_entry(table, index);
}

}  // namespace runtime::module
