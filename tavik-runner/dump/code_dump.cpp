// The code dump.
#include "dump/code_dump.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "dump/dump_file.h"
#include "mir/code/reader.h"
#include "mir/text.h"
#include "runtime/module/direct_tapes.h"
#include "runtime/module/ids.h"
#include "runtime/module/module.h"

namespace dump {
namespace {

using runtime::module::index_of;

bool hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string id(std::string_view prefix, std::uint32_t value) {
  return std::string(prefix) + std::to_string(index_of(value));
}

std::string flag(bool value) { return value ? "true" : "false"; }

std::string function_line(std::size_t index, const runtime::module::FunctionEntry& entry,
                          std::uint64_t hash) {
  std::string ranges = "all";
  if (entry.memory_ranges) {
    ranges = "[";
    for (std::size_t k = 0; k < entry.memory_ranges->size(); ++k) {
      if (k != 0) ranges += ",";
      ranges += std::to_string((*entry.memory_ranges)[k].first) + "+" +
                std::to_string((*entry.memory_ranges)[k].words);
    }
    ranges += "]";
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016" PRIx64, hash);
  return "fn " + std::to_string(index) + " parameters=" + std::to_string(entry.parameters) +
         " results=" + std::to_string(entry.results) + " locals=" + std::to_string(entry.locals) +
         " memory-ranges=" + ranges + " regions=" + std::to_string(entry.regions) +
         " simulation-only=" + flag(entry.simulation_only) +
         " forbids-wait-in-callees=" + flag(entry.forbids_wait_in_callees) + " hash=" + digits + "\n";
}

std::string function_body(const runtime::module::FunctionEntry& entry) {
  std::string body;
  if (!entry.is_defined()) return body;
  std::unordered_map<std::uint64_t, std::uint32_t> numbers;
  mir::CodeReader reader = mir::code::instruction_offsets(entry.code);
  std::vector<std::uint32_t> offsets = reader.offsets;
  char number[32];
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    std::snprintf(number, sizeof number, "%6zu ", k);
    body += number;
    append_with_heap_numbers(body, mir::to_text(mir::code::check_header(reader, offsets[k])), numbers);
    body += "\n";
  }
  return body;
}

std::string driver_text(const runtime::module::DriverDescriptor& driver) {
  std::string direct = "None";
  if (driver.direct)
    direct = "Some(DirectTarget { signal_id: " + std::to_string(driver.direct->signal_id) +
             ", observed: " + flag(driver.direct->observed) + ", elidable: " + flag(driver.direct->elidable) +
             " })";
  return "DriverDescriptor { signal_id: " + std::to_string(driver.signal_id) +
         ", net_id: " + std::to_string(driver.net_id) + ", initial: " + std::to_string(driver.initial) +
         ", direct: " + direct + ", zero_delay: " + flag(driver.zero_delay) + " }";
}

std::string unchanged_text(const runtime::module::Unchanged& unchanged) {
  switch (unchanged.kind) {
    case runtime::module::Unchanged::Kind::Tape:
      return "Tape";
    case runtime::module::Unchanged::Kind::ActivityPrefix:
      return "ActivityPrefix(" + std::to_string(unchanged.prefix) + ")";
    case runtime::module::Unchanged::Kind::Nothing:
      return "Nothing";
  }
  return "Nothing";
}

// The design's tables, one line per entry.
std::string design_text(const runtime::module::Module& module) {
  std::string text = "design\n";
  for (std::size_t i = 0; i < module.processes.size(); ++i) {
    const runtime::module::ProcessRecord& process = module.processes[i];
    text += "process " + std::to_string(i) + " function=" + id("fn", process.function) +
            " scope=" + id("sc", process.scope) + " postponed=" + flag(process.postponed) +
            " data-words=" + std::to_string(process.data_words) + "\n";
  }
  for (std::size_t i = 0; i < module.drivers.size(); ++i)
    text += "driver " + std::to_string(i) + " " + driver_text(module.drivers[i]) + "\n";
  for (std::size_t i = 0; i < module.leaves.size(); ++i) {
    char initial[24];
    std::snprintf(initial, sizeof initial, "%" PRIx64, module.leaves[i].initial);
    text += "slot " + std::to_string(i) + " net=" + id("nt", module.leaves[i].net_id) +
            " initial=" + initial + " watchers=[";
    const auto& watchers = module.static_watchers;
    if (i < watchers.size())
      for (std::uint32_t w = watchers.begin(i); w < watchers.end(i); ++w) {
        const runtime::module::WatcherEntry& watcher = watchers.items[w];
        if (w != watchers.begin(i)) text += ", ";
        text += id("pi", watcher.process_id) + " " + id("ws", watcher.wait_id);
        if (watcher.guard_id != 0) text += " guard " + std::to_string(watcher.guard_id);
      }
    text += "]\n";
  }
  for (std::size_t i = 0; i < module.element_leaves.size(); ++i)
    text += "element " + std::to_string(i) + " slot=" + id("se", module.element_leaves[i]) + "\n";
  for (std::size_t i = 0; i < module.nets.size(); ++i)
    text += "net " + std::to_string(i) +
            " NetDescriptor { instructions: " + std::to_string(runtime::module::tape_length(module.nets[i])) +
            ", unchanged: " + unchanged_text(module.nets[i].unchanged) + " }\n";
  text += "composites " + std::to_string(module.composite_activity_slots) + "\n";
  for (std::size_t i = 0; i < module.guard_tables.size(); ++i) {
    const runtime::module::GuardTable& table = module.guard_tables[i];
    text += "guard-table " + std::to_string(i) +
            " GuardTable { positions: " + std::to_string(table.positions) + ", bits: [" +
            std::to_string(table.bits[0]) + ", " + std::to_string(table.bits[1]) + ", " +
            std::to_string(table.bits[2]) + ", " + std::to_string(table.bits[3]) + "] }\n";
  }
  for (std::size_t i = 0; i < module.guards.size(); ++i) {
    const runtime::module::GuardRecord& guard = module.guards[i];
    text +=
        "guard " + std::to_string(i) + " GuardRecord { disjunction: " + std::to_string(guard.disjunction) +
        ", first_table: " + std::to_string(guard.first_table) + ", second: " + std::to_string(guard.second) +
        ", second_table: " + std::to_string(guard.second_table) + " }\n";
  }
  return text;
}

}  // namespace

std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

void append_with_heap_numbers(std::string& out, std::string_view text,
                              std::unordered_map<std::uint64_t, std::uint32_t>& numbers) {
  constexpr std::string_view AFTER = " (i64: ";
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t found = text.find("0x", at);
    if (found == std::string_view::npos) break;
    out.append(text.substr(at, found - at));
    std::size_t digits = found + 2;
    bool address = digits + 16 + AFTER.size() <= text.size();
    for (std::size_t k = 0; address && k < 16; ++k) address = hex_digit(text[digits + k]);
    std::uint64_t value = 0;
    if (address) {
      value = std::strtoull(std::string(text.substr(digits, 16)).c_str(), nullptr, 16);
      address = (value >> 56) == 2 || (value >> 56) == 3;
    }
    std::size_t close = std::string_view::npos;
    if (address && text.substr(digits + 16, AFTER.size()) == AFTER)
      close = text.find(')', digits + 16 + AFTER.size());
    if (close == std::string_view::npos) {
      out.append("0x");
      at = digits;
      continue;
    }
    auto [entry, added] = numbers.emplace(value, static_cast<std::uint32_t>(numbers.size()));
    out.append((value >> 56) == 2 ? "r/o#" : "r/w#");
    out.append(std::to_string(entry->second));
    at = close + 1;
  }
  out.append(text.substr(std::min(at, text.size())));
}

util::Status<DumpError> write_code_dump(const runtime::module::Module& module, const std::string& path) {
  auto file = DumpFile::open(path);
  if (!file) return util::Err(DumpError{"cannot create the code dump " + path + ": " + file.error()});
  DumpFile& out = **file;
  out.write("tavik code dump 1\n");
  const auto& entries = module.functions.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string body = function_body(entries[i]);
    out.write(function_line(i, entries[i], fnv1a(body)));
    out.write(body);
  }
  out.write(design_text(module));
  if (auto finished = out.finish(); !finished)
    return util::Err(DumpError{"cannot write the code dump " + path + ": " + finished.error()});
  return util::Unit{};
}

util::Status<DumpError> dump_code(const runtime::module::Module& module) {
  const char* path = std::getenv("TAVIK_DUMP_CODE");
  if (path == nullptr || *path == '\0') return util::Unit{};
  return write_code_dump(module, path);
}

}  // namespace dump
