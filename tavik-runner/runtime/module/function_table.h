// The function table of the module: entries, function 0 and the call verification.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mir/builder.h"
#include "mir/call_graph/function_table.h"
#include "mir/code/code.h"
#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace runtime::interpreter {
struct PreparedCode;
}

namespace runtime::module {

struct FunctionEntry {
  // Frame-resident local ranges; absent means every local. A new entry holds a present, empty list.
  std::optional<std::vector<mir::MemoryRange>> memory_ranges = std::vector<mir::MemoryRange>{};
  std::unique_ptr<mir::RetainedFunction> source;
  mir::Code code;
  std::uint32_t parameters = 0;
  std::uint32_t results = 0;
  std::uint32_t locals = 0;
  std::uint32_t regions = 0;
  std::uint32_t id = 0;
  bool forbids_wait_in_callees = false;
  bool simulation_only = false;
  bool recursive = false;
  bool native_eligible = false;
  bool native_process = false;
  // A native process whose code calls functions without native code on the interpreter, where they may
  // suspend it.
  bool calls_interpreted = false;
  // A procedure that waits, compiled for native callers only: its frame lies on the temp stack, and a
  // wait below returns up the native calls and resumes down them. The interpreter runs it as its own code.
  bool native_waiting = false;
  // The location of a subprogram's body, which the run names when calls of it exhaust the call stack; 0 for
  // none.
  std::uint32_t location = 0;
  // A resolution function that resolves std_ulogic sources as ieee.std_logic_1164's `resolved` and checks
  // its result against a static subtype: bit k set when position k belongs to that subtype; 0 for any other.
  std::uint16_t ulogic_resolution = 0;
  // The interpreter's form of the code, made at its first run; cleared when the entry is defined again.
  std::shared_ptr<const interpreter::PreparedCode> prepared;

  bool is_defined() const { return code.word_count() != 0; }
};

// "fn" and the entry index.
std::string function_text(std::uint32_t function_id);

// A number that tells apart every state a function table is in: a new one is taken at each change of its
// entries and, by both tables, at every move, so that no two tables and no two states of one table share one.
class TableGeneration {
 public:
  TableGeneration() : value_(next()) {}
  TableGeneration(const TableGeneration&) = delete;
  TableGeneration& operator=(const TableGeneration&) = delete;
  TableGeneration(TableGeneration&& other) noexcept : value_(next()) { other.renew(); }
  TableGeneration& operator=(TableGeneration&& other) noexcept {
    renew();
    other.renew();
    return *this;
  }
  ~TableGeneration() = default;
  void renew() { value_ = next(); }
  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t next();
  std::uint64_t value_;
};

class FunctionTable {
 public:
  // A table with function 0 in its empty state.
  FunctionTable();

  std::uint32_t declare();
  // Replaces the whole entry; the definition's function must be the entry's own ID.
  void define(std::uint32_t function_id, mir::FunctionDefinition definition);
  // Fatal "function 0 is already defined" while function 0 holds code.
  void define_function_0(mir::FunctionDefinition definition);
  void reset_function_0();

  // In line: every call and process entry looks its callee up.
  const FunctionEntry& entry(std::uint32_t function_id) const {
    std::uint32_t index = index_of(function_id);
    TAVIK_ASSERT(index < entries_.size(), "a function ID names an entry of the function table");
    return entries_[index];
  }
  FunctionEntry& entry(std::uint32_t function_id) {
    return const_cast<FunctionEntry&>(std::as_const(*this).entry(function_id));
  }
  std::size_t size() const { return entries_.size(); }
  const std::vector<FunctionEntry>& entries() const { return entries_; }
  // What was read from an entry (its address, code, locals or prepared code) stays valid while the table
  // keeps the generation it was read at.
  std::uint64_t generation() const { return generation_.value(); }

  // Call verification: none, or "call arity mismatch:" with one line per fault. For one function, a Call
  // of an entry without code is no fault: it fails when it runs.
  std::optional<std::string> describe_function(std::uint32_t function_id) const;
  std::optional<std::string> describe_all_functions() const;

 private:
  mir::call_graph::FunctionEntryView view(std::size_t index) const;
  std::vector<mir::call_graph::FunctionEntryView> views() const;
  std::vector<FunctionEntry> entries_;
  TableGeneration generation_;
};

}  // namespace runtime::module
