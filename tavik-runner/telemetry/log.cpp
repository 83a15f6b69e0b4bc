// The runner's structured log: the installed subscriber and the open spans of each thread.
#include "telemetry/log.h"

#include <atomic>
#include <random>

#include "telemetry/subscriber.h"

namespace telemetry {
namespace {

std::atomic<Subscriber*> installed{nullptr};

struct OpenSpan {
  std::string text;  // name{field=value ...}
  std::uint64_t id = 0;
  std::uint64_t trace_high = 0;
  std::uint64_t trace_low = 0;
};
thread_local std::vector<OpenSpan> open_spans;

std::uint64_t random_id() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uint64_t id = 0;
  while (id == 0) id = generator();
  return id;
}

std::string context() {
  std::string text;
  for (const OpenSpan& span : open_spans) {
    text += span.text;
    text += ':';
  }
  return text;
}

Fields fields_of(std::initializer_list<Field> fields) {
  Fields out;
  out.reserve(fields.size());
  for (const Field& field : fields) out.emplace_back(std::string(field.name), field.value);
  return out;
}

}  // namespace

std::string fields_text(const Fields& fields) {
  std::string text;
  for (const auto& [name, value] : fields) {
    if (!text.empty()) text += ' ';
    text += name;
    text += '=';
    text += value;
  }
  return text;
}

void install(Subscriber* subscriber) { installed.store(subscriber, std::memory_order_release); }

bool enabled(Level level, std::string_view target) {
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  return subscriber != nullptr && subscriber->filter.enabled(level, target);
}

void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields) {
  if (!enabled(level, target)) return;
  event(level, target, message, fields_of(fields));
}

void event(Level level, std::string_view target, std::string_view message, Fields values) {
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  if (subscriber == nullptr || !subscriber->filter.enabled(level, target)) return;
  Record record{level, target, context(), message, values, std::chrono::system_clock::now()};
  if (!open_spans.empty()) {
    record.span_id = open_spans.back().id;
    record.trace_high = open_spans.back().trace_high;
    record.trace_low = open_spans.back().trace_low;
  }
  subscriber->write(record);
}

Span::Span(Level level, std::string_view target, std::string_view name, std::initializer_list<Field> fields)
    : level_(level), target_(target), name_(name), opened_(std::chrono::system_clock::now()) {
  recorded_ = enabled(level, target);
  if (!recorded_) return;
  fields_ = fields_of(fields);
  OpenSpan span{std::string(name), random_id(), 0, 0};
  if (!fields_.empty()) span.text += "{" + fields_text(fields_) + "}";
  if (open_spans.empty()) {
    span.trace_high = random_id();
    span.trace_low = random_id();
  } else {
    span.trace_high = open_spans.back().trace_high;
    span.trace_low = open_spans.back().trace_low;
  }
  open_spans.push_back(std::move(span));
}

Span::~Span() {
  if (!recorded_) return;
  std::string span_context = context();
  OpenSpan span = std::move(open_spans.back());
  open_spans.pop_back();
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  if (subscriber == nullptr) return;
  std::uint64_t parent = open_spans.empty() ? 0 : open_spans.back().id;
  subscriber->span_closed({level_, target_, name_, span_context, fields_, opened_,
                           std::chrono::system_clock::now(), span.id, parent, span.trace_high,
                           span.trace_low});
}

}  // namespace telemetry
