// The function table of the module: entries, function 0 and the call verification.
#include "runtime/module/function_table.h"

#include <atomic>

#include "mir/call_graph/callees.h"
#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace runtime::module {
namespace {

FunctionEntry empty_entry(std::uint32_t id) {
  FunctionEntry entry;
  entry.id = id;
  return entry;
}

}  // namespace

std::uint64_t TableGeneration::next() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::string function_text(std::uint32_t function_id) { return "fn" + std::to_string(index_of(function_id)); }

FunctionTable::FunctionTable() { entries_.push_back(empty_entry(0xFFFFFFFFu)); }

std::uint32_t FunctionTable::declare() {
  check_table_room(entries_.size());
  generation_.renew();
  entries_.push_back(empty_entry(id_of(entries_.size())));
  return entries_.back().id;
}

void FunctionTable::define(std::uint32_t function_id, mir::FunctionDefinition definition) {
  FunctionEntry& target = entry(function_id);
  generation_.renew();
  target.memory_ranges = std::move(definition.memory_ranges);
  target.source = std::move(definition.retained);
  target.code = std::move(definition.code);
  target.prepared.reset();
  target.parameters = definition.parameters;
  target.results = definition.results;
  target.locals = definition.locals;
  target.regions = definition.regions;
  target.id = definition.function.value;
  target.forbids_wait_in_callees = definition.forbids_wait_in_callees;
  target.simulation_only = definition.simulation_only;
  target.recursive = target.native_eligible = target.native_process = target.calls_interpreted =
      target.native_waiting = false;
  target.ulogic_resolution = 0;
}

void FunctionTable::define_function_0(mir::FunctionDefinition definition) {
  TAVIK_ASSERT(!entries_[0].is_defined(), "function 0 is already defined");
  define(0xFFFFFFFFu, std::move(definition));
}

void FunctionTable::reset_function_0() {
  generation_.renew();
  entries_[0] = empty_entry(0xFFFFFFFFu);
}

mir::call_graph::FunctionEntryView FunctionTable::view(std::size_t index) const {
  const FunctionEntry& entry = entries_[index];
  return {&entry.code, mir::FunctionId{entry.id}, entry.locals, entry.parameters, entry.results};
}

std::vector<mir::call_graph::FunctionEntryView> FunctionTable::views() const {
  std::vector<mir::call_graph::FunctionEntryView> views;
  views.reserve(entries_.size());
  for (std::size_t index = 0; index < entries_.size(); ++index) views.push_back(view(index));
  return views;
}

std::optional<std::string> FunctionTable::describe_function(std::uint32_t function_id) const {
  std::uint32_t index = index_of(function_id);
  TAVIK_ASSERT(index < entries_.size(), "a function ID names an entry of the function table");
  // Only the function and its callees are read: a view of the whole table would make each check as long
  // as the table.
  std::vector<std::string> messages;
  mir::call_graph::check_calls(
      entries_.size(), [this](std::size_t entry) { return view(entry); }, index, messages,
      mir::call_graph::UndefinedCallees::Allowed);
  if (messages.empty()) return std::nullopt;
  return mir::call_graph::CallArityMismatch{std::move(messages)}.render();
}

std::optional<std::string> FunctionTable::describe_all_functions() const {
  auto checked = mir::call_graph::check_all_calls(views());
  if (checked) return std::nullopt;
  return checked.error().render();
}

}  // namespace runtime::module
