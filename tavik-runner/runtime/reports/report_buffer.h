// The report buffer: reports, run-time errors and text written during a cycle, flushed in a fixed order
// (messages without a process, then ordinary processes, then postponed ones, each in process order).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/time.h"

namespace runtime::module {
class Module;
}

namespace runtime::reports {

// Compared rank first, then origin index.
struct RecordKey {
  std::uint8_t rank = 0;
  std::uint32_t index = 0;
  friend auto operator<=>(const RecordKey&, const RecordKey&) = default;
};

// Where a message comes from: a process (by ID) or, without one, the location of the net being updated.
struct Origin {
  bool is_process = false;
  std::uint32_t id = 0;
};

struct Report {
  std::string message;
  std::uint8_t severity = 0;  // 0 note, 1 warning, 2 error, 3 failure
  bool is_report_statement = false;
  std::uint32_t location = 0;  // location ID, 0 for none
  // The instance path of the process that reported, else none: the location's own path is shown.
  const std::string* path = nullptr;
};

struct Record {
  RecordKey key;
  bool is_text = false;
  Origin origin;
  Report report;            // a report record
  std::uint64_t start = 0;  // a text record: its bytes in the text buffer
  std::uint64_t end = 0;
};

struct ErrorEntry {
  std::string message;
  std::uint32_t code = 0;
  const std::string* path = nullptr;  // as in a report
};

// What a flush writes to: reports and errors, and the design's text, at the flush position.
struct ReportSink {
  void (*report)(void* self, const module::Module& module, Time now, std::uint64_t delta,
                 const Report& report) = nullptr;
  void (*error)(void* self, const module::Module& module, Time now, std::uint64_t delta,
                const ErrorEntry& error) = nullptr;
  void (*text)(void* self, std::string_view bytes) = nullptr;
  void* self = nullptr;
};

// The standard sink: report and error lines to standard error, text to standard output, each stream flushed
// before the other is written so that the two keep their order on a shared terminal.
ReportSink standard_sink();

// Records and errors are added only through the functions below, which count them.
struct ReportBuffer {
  std::vector<Record> records;
  std::string text;
  std::uint64_t total = 0;
  // The records and errors listed: one word for the test of every cycle.
  std::uint64_t pending = 0;
  bool sorted = true;
  bool flushing = false;
  std::vector<ErrorEntry> errors;
  std::uint32_t net_location = 0;
  ReportSink sink = standard_sink();
  // A byte of the owner's that has the bits of `mark` set while anything is listed, so that the owner tests
  // it with its own flags in one load; none when null. Atomic, as others may set its other bits.
  std::atomic<std::uint8_t>* marked = nullptr;
  std::uint8_t mark = 0;

  bool empty() const { return pending == 0; }
};

// Appends a report record; fatal when the process ID names no process.
void push_report(ReportBuffer& buffer, const module::Module& module, Origin origin, Report report);
// Appends a run-time error.
void push_error(ReportBuffer& buffer, ErrorEntry error);
// Appends text, extending the last record when it is text of the same origin.
void append_text(ReportBuffer& buffer, const module::Module& module, Origin origin, std::string_view bytes);
// Writes the records in key order, then the errors, and empties the buffer. Nested calls return at once.
// The flushed reports and errors go to `forward` as well when it is given (the client observer).
void flush(ReportBuffer& buffer, const module::Module& module, Time now, std::uint64_t delta,
           const ReportSink* forward = nullptr);

}  // namespace runtime::reports
