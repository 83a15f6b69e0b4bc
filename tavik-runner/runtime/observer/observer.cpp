// The kernel-side half of the link to a client: events of subscribed signals, reports while a client is
// connected, and the flag through which the run loop takes over between cycles.
#include "runtime/observer/observer.h"

#include "runtime/kernel.h"
#include "runtime/reports/report_lines.h"

namespace runtime::observer {
namespace {

void add(EventBuffer& observer, ClientReport report) {
  observer.pending_size += (report.message.size() + report.file.size() + 32 + 23) / 24;
  observer.pending_reports.push_back(std::move(report));
}

// A report or error with the file, line and column of its location when the module knows them.
ClientReport located(const module::Module& module, std::uint32_t location, std::string message, Time now,
                     std::uint64_t delta, std::uint8_t kind, std::uint8_t severity) {
  ClientReport report{std::move(message), {}, 0, 0, now, delta, kind, severity};
  if (location == 0 || module::index_of(location) >= module.locations.size()) return report;
  const module::SourcePosition& position = module.locations[module::index_of(location)].position;
  if (position.known == 1 && position.file < module.source_files.size() &&
      module.source_files[position.file].name) {
    report.file = *module.source_files[position.file].name;
    report.line = position.line;
    report.column = position.column;
  }
  return report;
}

// The client reads UTF-8; a report's message holds ISO 8859-1 bytes.
void forward_report(void* self, const module::Module& module, Time now, std::uint64_t delta,
                    const reports::Report& report) {
  std::string message;
  reports::append_latin1(message, report.message);
  add(*static_cast<EventBuffer*>(self),
      located(module, report.location, std::move(message), now, delta, 1, report.severity));
}

void forward_error(void* self, const module::Module& module, Time now, std::uint64_t delta,
                   const reports::ErrorEntry& error) {
  add(*static_cast<EventBuffer*>(self), located(module, error.code, error.message, now, delta, 0, 2));
}

}  // namespace

EventBuffer::EventBuffer(std::shared_ptr<std::atomic<bool>> command_pending)
    : command_pending_(std::move(command_pending)), forward_{forward_report, forward_error, nullptr, this} {}

void EventBuffer::subscribe_signal(std::uint32_t signal_id) {
  if (pending_events.capacity() == 0) pending_events.reserve(BATCH);
  std::uint32_t index = module::index_of(signal_id);
  if (bits_.size() <= index / 64) bits_.resize(index / 64 + 1, 0);
  std::uint64_t bit = std::uint64_t{1} << (index % 64);
  if ((bits_[index / 64] & bit) == 0) ++subscribed_count_;
  bits_[index / 64] |= bit;
}

void EventBuffer::unsubscribe_signal(std::uint32_t signal_id) {
  std::uint32_t index = module::index_of(signal_id);
  if (!subscribed(index)) return;
  bits_[index / 64] &= ~(std::uint64_t{1} << (index % 64));
  --subscribed_count_;
}

}  // namespace runtime::observer
