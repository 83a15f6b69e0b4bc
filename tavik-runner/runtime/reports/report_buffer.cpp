// The report buffer: reports, run-time errors and text written during a cycle, flushed in a fixed order
// (messages without a process, then ordinary processes, then postponed ones, each in process order).
#include "runtime/reports/report_buffer.h"

#include <algorithm>
#include <cstdio>

#include "runtime/module/ids.h"
#include "runtime/module/module.h"
#include "runtime/reports/report_lines.h"

namespace runtime::reports {
namespace {

RecordKey key_of(const module::Module& module, Origin origin) {
  if (!origin.is_process) return RecordKey{0, origin.id};
  std::uint32_t index = module::index_of(origin.id);
  TAVIK_ASSERT(index < module.processes.size(), "a report's process ID names a process");
  return RecordKey{static_cast<std::uint8_t>(1 + (module.processes[index].postponed ? 1 : 0)), index};
}

void count_one(ReportBuffer& buffer) {
  ++buffer.pending;
  // Once for the reports of a flush: the change is an atomic one.
  if (buffer.marked != nullptr && (buffer.marked->load(std::memory_order_relaxed) & buffer.mark) == 0)
    buffer.marked->fetch_or(buffer.mark, std::memory_order_relaxed);
}

void check_order(ReportBuffer& buffer, RecordKey key) {
  if (!buffer.records.empty() && key < buffer.records.back().key) buffer.sorted = false;
}

// Written by length: a message may hold NUL characters.
void write_line(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stderr); }

void write_report(void*, const module::Module& module, Time now, std::uint64_t, const Report& report) {
  std::fflush(stdout);
  write_line(report_line(module, now, report));
}

void write_error(void*, const module::Module& module, Time now, std::uint64_t, const ErrorEntry& error) {
  std::fflush(stdout);
  write_line(error_line(module, now, error));
}

void write_text(void*, std::string_view bytes) {
  std::fflush(stderr);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

ReportSink standard_sink() { return ReportSink{write_report, write_error, write_text, nullptr}; }

void push_report(ReportBuffer& buffer, const module::Module& module, Origin origin, Report report) {
  RecordKey key = key_of(module, origin);
  buffer.total += report.message.size();
  check_order(buffer, key);
  Record record;
  record.key = key;
  record.origin = origin;
  record.report = std::move(report);
  buffer.records.push_back(std::move(record));
  count_one(buffer);
}

void push_error(ReportBuffer& buffer, ErrorEntry error) {
  buffer.errors.push_back(std::move(error));
  count_one(buffer);
}

void append_text(ReportBuffer& buffer, const module::Module& module, Origin origin, std::string_view bytes) {
  RecordKey key = key_of(module, origin);
  buffer.text.append(bytes);
  buffer.total += bytes.size();
  if (!buffer.records.empty() && buffer.records.back().is_text && buffer.records.back().key == key) {
    buffer.records.back().end = buffer.text.size();
    return;
  }
  check_order(buffer, key);
  Record record;
  record.key = key;
  record.is_text = true;
  record.origin = origin;
  record.start = buffer.text.size() - bytes.size();
  record.end = buffer.text.size();
  buffer.records.push_back(std::move(record));
  count_one(buffer);
}

void flush(ReportBuffer& buffer, const module::Module& module, Time now, std::uint64_t delta,
           const ReportSink* forward) {
  if (buffer.flushing || buffer.empty()) return;
  TAVIK_ASSERT(buffer.pending == buffer.records.size() + buffer.errors.size(),
               "the report buffer counts what it lists");
  buffer.flushing = true;
  if (!buffer.sorted)
    std::stable_sort(buffer.records.begin(), buffer.records.end(),
                     [](const Record& a, const Record& b) { return a.key < b.key; });
  const ReportSink& sink = buffer.sink;
  for (const Record& record : buffer.records) {
    if (record.is_text) {
      if (sink.text)
        sink.text(sink.self, std::string_view(buffer.text).substr(record.start, record.end - record.start));
    } else {
      if (sink.report) sink.report(sink.self, module, now, delta, record.report);
      if (forward && forward->report) forward->report(forward->self, module, now, delta, record.report);
    }
  }
  std::fflush(stdout);
  for (const ErrorEntry& error : buffer.errors) {
    if (sink.error) sink.error(sink.self, module, now, delta, error);
    if (forward && forward->error) forward->error(forward->self, module, now, delta, error);
  }
  buffer.records.clear();
  buffer.text.clear();
  buffer.errors.clear();
  buffer.total = 0;
  buffer.pending = 0;
  if (buffer.marked != nullptr)
    buffer.marked->fetch_and(static_cast<std::uint8_t>(~buffer.mark), std::memory_order_relaxed);
  buffer.sorted = true;
  buffer.flushing = false;
}

}  // namespace runtime::reports
