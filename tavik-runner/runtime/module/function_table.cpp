// The function table of the module: entries, function 0 and the call verification.
#include "runtime/module/function_table.h"

#include <cstdio>

#include "mir/opcode.h"
#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace runtime::module {
namespace {

FunctionEntry empty_entry(std::uint32_t id) {
  FunctionEntry entry;
  entry.id = id;
  return entry;
}

std::string raw_word_text(std::uint64_t word) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "0x%016llx (i64: %lld, u64: %llu)",
                static_cast<unsigned long long>(word), static_cast<long long>(word),
                static_cast<unsigned long long>(word));
  return buffer;
}

}  // namespace

std::string function_text(std::uint32_t function_id) { return "fn" + std::to_string(index_of(function_id)); }

FunctionTable::FunctionTable() { entries_.push_back(empty_entry(0xFFFFFFFFu)); }

std::uint32_t FunctionTable::declare() {
  check_table_room(entries_.size());
  entries_.push_back(empty_entry(id_of(entries_.size())));
  return entries_.back().id;
}

const FunctionEntry& FunctionTable::entry(std::uint32_t function_id) const {
  std::uint32_t index = index_of(function_id);
  TAVIK_ASSERT(index < entries_.size(), "a function ID names an entry of the function table");
  return entries_[index];
}

FunctionEntry& FunctionTable::entry(std::uint32_t function_id) {
  std::uint32_t index = index_of(function_id);
  TAVIK_ASSERT(index < entries_.size(), "a function ID names an entry of the function table");
  return entries_[index];
}

void FunctionTable::define(std::uint32_t function_id, mir::FunctionDefinition definition) {
  FunctionEntry& target = entry(function_id);
  target.memory_ranges = std::move(definition.memory_ranges);
  target.source = std::move(definition.retained);
  target.code = std::move(definition.code);
  target.parameters = definition.parameters;
  target.results = definition.results;
  target.locals = definition.locals;
  target.regions = definition.regions;
  target.id = definition.function.value;
  target.forbids_wait_in_callees = definition.forbids_wait_in_callees;
  target.simulation_only = definition.simulation_only;
  target.recursive = target.native_eligible = target.native_process = false;
}

void FunctionTable::define_function_0(mir::FunctionDefinition definition) {
  TAVIK_ASSERT(!entries_[0].is_defined(), "function 0 is already defined");
  define(0xFFFFFFFFu, std::move(definition));
}

void FunctionTable::reset_function_0() { entries_[0] = empty_entry(0xFFFFFFFFu); }

void FunctionTable::describe_into(std::size_t index, std::vector<std::string>& messages) const {
  const FunctionEntry& caller = entries_[index];
  std::span<const std::uint32_t> words = caller.code.words();
  std::string caller_text = function_text(id_of(index));
  std::uint32_t ordinal = 0;
  for (std::size_t at = 0; at < words.size(); ++ordinal) {
    std::uint32_t head = words[at];
    std::uint16_t opcode = head & 0xFFFF;
    std::uint32_t length = head >> 16;
    if (opcode == 0xFFFF || length == 0) break;
    if (opcode == static_cast<std::uint16_t>(mir::Opcode::Call) && at + 2 < words.size()) {
      std::uint32_t callee = words[at + 1];
      std::uint32_t counts = words[at + 2];
      if ((callee & mir::POOL_BIT) != 0) {
        std::string site = caller_text + "/" + std::to_string(ordinal);
        std::uint64_t pool_word = caller.code.pool_entry(callee & ~mir::POOL_BIT);
        std::uint32_t callee_index = static_cast<std::uint32_t>(pool_word);
        if (callee_index == 0xFFFFFFFFu || callee_index >= entries_.size()) {
          messages.push_back(site + ": callee " + raw_word_text(pool_word) + " does not exist");
        } else {
          const FunctionEntry& target = entries_[callee_index];
          std::string callee_text = function_text(id_of(callee_index));
          std::uint32_t arguments = counts & 0xFFFF;
          std::uint32_t results = counts >> 16;
          if (!target.is_defined()) messages.push_back(site + ": callee " + callee_text + " is not defined");
          if (arguments != target.parameters)
            messages.push_back(site + ": " + std::to_string(arguments) + " arguments, but " + callee_text +
                               " has " + std::to_string(target.parameters) + " parameters");
          if (results != target.results)
            messages.push_back(site + ": " + std::to_string(results) + " result locals, but " + callee_text +
                               " has " + std::to_string(target.results) + " results");
          for (std::uint32_t r = 0; r < results && at + 3 + arguments + r < words.size(); ++r) {
            std::uint32_t local = words[at + 3 + arguments + r];
            if (local >= caller.locals) {
              messages.push_back(site + ": result local LocalIndex(" + std::to_string(local) +
                                 ") is outside the caller's " + std::to_string(caller.locals) + " locals");
              break;
            }
          }
        }
      }
    }
    at += length;
  }
}

std::optional<std::string> FunctionTable::describe_function(std::uint32_t function_id) const {
  std::uint32_t index = index_of(function_id);
  TAVIK_ASSERT(index < entries_.size(), "a function ID names an entry of the function table");
  std::vector<std::string> messages;
  describe_into(index, messages);
  if (messages.empty()) return std::nullopt;
  std::string text = "call arity mismatch:";
  for (const std::string& line : messages) text += "\n" + line;
  return text;
}

std::optional<std::string> FunctionTable::describe_all_functions() const {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < entries_.size(); ++i) describe_into(i, messages);
  if (messages.empty()) return std::nullopt;
  std::string text = "call arity mismatch:";
  for (const std::string& line : messages) text += "\n" + line;
  return text;
}

}  // namespace runtime::module
