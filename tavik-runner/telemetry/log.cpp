// The runner's structured log: the installed filter and writer, and the spans of each thread.
#include "telemetry/log.h"

#include <atomic>
#include <vector>

#include "telemetry/subscriber.h"

namespace telemetry {
namespace {

std::atomic<Subscriber*> installed{nullptr};

struct OpenSpan {
  std::string_view name;
  std::string text;  // name{field=value ...}
};
thread_local std::vector<OpenSpan> open_spans;

std::string fields_text(std::initializer_list<Field> fields) {
  std::string text;
  for (const Field& field : fields) {
    if (!text.empty()) text += ' ';
    text += field.name;
    text += '=';
    text += field.value;
  }
  return text;
}

std::string context() {
  std::string text;
  for (const OpenSpan& span : open_spans) {
    text += span.text;
    text += ':';
  }
  return text;
}

}  // namespace

void install(Subscriber* subscriber) { installed.store(subscriber, std::memory_order_release); }

bool enabled(Level level, std::string_view target) {
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  return subscriber != nullptr && subscriber->filter.enabled(level, target);
}

void event(Level level, std::string_view target, std::string_view message,
           std::initializer_list<Field> fields) {
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  if (subscriber == nullptr || !subscriber->filter.enabled(level, target)) return;
  subscriber->write({level, target, context(), message, fields_text(fields)});
}

Span::Span(Level level, std::string_view target, std::string_view name, std::initializer_list<Field> fields)
    : opened_(std::chrono::steady_clock::now()) {
  recorded_ = enabled(level, target);
  if (!recorded_) return;
  std::string text(name);
  std::string values = fields_text(fields);
  if (!values.empty()) text += "{" + values + "}";
  open_spans.push_back({name, std::move(text)});
  level_ = level;
  target_ = target;
}

Span::~Span() {
  if (!recorded_) return;
  Subscriber* subscriber = installed.load(std::memory_order_acquire);
  std::string span_context = context();
  open_spans.pop_back();
  if (subscriber == nullptr) return;
  auto busy =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - opened_);
  subscriber->write({level_, target_, span_context, "close",
                     "time.busy=" + std::to_string(busy.count()) + "us time.idle=0us"});
}

}  // namespace telemetry
