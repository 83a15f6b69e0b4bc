// The value dump.
#include "dump/value_dump.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "runtime/kernel.h"
#include "runtime/module/ids.h"
#include "util/fatal.h"

namespace dump {

namespace {

void append_number(std::string& out, std::uint64_t value, int base = 10) {
  char digits[24];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, base);
  out.append(digits, end);
}

// The path of a module below a parent whose path is `parent_path`.
std::string module_path(const runner_protocol::Module& module, const std::string& parent_path) {
  std::string name;
  if (module.name)
    name = *module.name;
  else if (const auto* entity = std::get_if<runner_protocol::module_kinds::DesignEntity>(&module.kind))
    name = entity->entity;
  else
    name = "-";
  return parent_path.empty() ? name : parent_path + "." + name;
}

}  // namespace

void collect_dump_signals(const runner_protocol::Module& module, const std::string& parent_path,
                          std::vector<DumpSignal>& out) {
  std::string path = module_path(module, parent_path);
  for (const runner_protocol::Signal& signal : module.signals)
    out.push_back({signal.id, runner_protocol::element_count(signal.typ), path + "." + signal.name});
  for (const runner_protocol::Module& submodule : module.submodules)
    collect_dump_signals(submodule, path, out);
}

util::Result<std::unique_ptr<ValueDump>, DumpError> ValueDump::open(
    const std::string& path, const std::vector<runner_protocol::Module>& root_modules,
    std::span<const std::uint32_t> offsets, std::span<const std::uint32_t> slots,
    std::span<const runtime::SignalState> values) {
  auto file = DumpFile::open(path);
  if (!file) return util::Err(DumpError{"cannot create the value dump " + path + ": " + file.error()});
  std::unique_ptr<ValueDump> dump(new ValueDump(std::move(file).value(), path));

  std::vector<DumpSignal> signals;
  for (const runner_protocol::Module& root : root_modules) collect_dump_signals(root, "", signals);
  std::stable_sort(signals.begin(), signals.end(),
                   [](const DumpSignal& a, const DumpSignal& b) { return a.id < b.id; });

  TAVIK_ASSERT(offsets.size() <= std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1,
               "signals fit in u32");
  std::vector<std::pair<std::uint32_t, std::uint32_t>> by_slot;  // (slot index, dump element)
  for (std::size_t s = 1; s < offsets.size(); ++s) {
    std::uint32_t first = offsets[s - 1];
    TAVIK_ASSERT(first <= offsets[s] && offsets[s] <= slots.size(), "a signal's slots lie in the slot list");
    for (std::uint32_t k = first; k < offsets[s]; ++k) {
      TAVIK_ASSERT(dump->elements_.size() < std::numeric_limits<std::uint32_t>::max(), "elements fit in u32");
      std::uint32_t index = runtime::module::index_of(slots[k]);
      TAVIK_ASSERT(index < values.size(), "a signal element's slot is in the slot table");
      auto element = static_cast<std::uint32_t>(dump->elements_.size());
      dump->elements_.emplace_back(static_cast<std::uint32_t>(s), k - first);
      dump->last_values_.push_back(values[index].value);
      by_slot.emplace_back(index, element);
    }
  }

  std::string& text = dump->line_;
  text = "tavik value dump 1\n";
  for (const DumpSignal& signal : signals) {
    text += "signal ";
    append_number(text, signal.id);
    text += ' ';
    append_number(text, signal.count);
    text += ' ';
    text += signal.path;
    text += '\n';
  }
  text += "@init\n";
  for (std::size_t e = 0; e < dump->elements_.size(); ++e) {
    append_number(text, dump->elements_[e].first);
    text += '.';
    append_number(text, dump->elements_[e].second);
    text += ' ';
    append_number(text, dump->last_values_[e], 16);
    text += '\n';
    if (text.size() >= 8192) dump->write(text);
  }
  dump->write(text);

  std::sort(by_slot.begin(), by_slot.end());
  dump->slot_offsets_.reserve(values.size() + 1);
  std::size_t at = 0;
  for (std::size_t slot = 0; slot < values.size(); ++slot) {
    dump->slot_offsets_.push_back(static_cast<std::uint32_t>(at));
    while (at < by_slot.size() && by_slot[at].first == slot)
      dump->slot_elements_.push_back(by_slot[at++].second);
  }
  dump->slot_offsets_.push_back(static_cast<std::uint32_t>(at));
  return dump;
}

void ValueDump::write(std::string_view text) {
  if (!failed_ && !file_->write(text)) failed_ = true;
  line_.clear();
}

void ValueDump::changed(void* self, std::span<const std::uint32_t> slots, runtime::Time now,
                        std::uint64_t delta, std::span<const runtime::SignalState> values) {
  static_cast<ValueDump*>(self)->write_changes(slots, now, delta, values);
}

void ValueDump::write_changes(std::span<const std::uint32_t> updated_slots, runtime::Time now,
                              std::uint64_t delta, std::span<const runtime::SignalState> values) {
  if (failed_) return;
  pending_.clear();
  for (std::uint32_t slot : updated_slots) {
    std::uint32_t index = runtime::module::index_of(slot);
    if (index + 1 >= slot_offsets_.size() || index >= values.size()) continue;
    std::uint64_t value = values[index].value;
    for (std::uint32_t k = slot_offsets_[index]; k < slot_offsets_[index + 1]; ++k) {
      std::uint32_t element = slot_elements_[k];
      if (last_values_[element] == value) continue;
      last_values_[element] = value;
      pending_.emplace_back(element, value);
    }
  }
  if (pending_.empty()) return;
  std::sort(pending_.begin(), pending_.end());
  std::string& text = line_;
  text += '@';
  append_number(text, static_cast<std::uint64_t>(now));
  text += " +";
  append_number(text, delta);
  text += '\n';
  for (const auto& [element, value] : pending_) {
    append_number(text, elements_[element].first);
    text += '.';
    append_number(text, elements_[element].second);
    text += ' ';
    append_number(text, value, 16);
    text += '\n';
  }
  write(text);
}

util::Status<DumpError> ValueDump::finish() {
  if (failed_) return util::Err(DumpError{"cannot write the value dump " + path_ + ": " + file_->error()});
  if (auto finished = file_->finish(); !finished)
    return util::Err(DumpError{"cannot write the value dump " + path_ + ": " + finished.error()});
  return util::Unit{};
}

}  // namespace dump
