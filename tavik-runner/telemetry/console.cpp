// Formatted log lines on standard error through spdlog, coloured by level unless colour is off.
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "telemetry/subscriber.h"

namespace telemetry {
namespace {

spdlog::level::level_enum spdlog_level(Level level) {
  switch (level) {
    case Level::Trace:
      return spdlog::level::trace;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

// "%*": the level as five upper-case letters, right-aligned.
class LevelFlag : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& message, const std::tm&, spdlog::memory_buf_t& out) override {
    std::string_view name;
    switch (message.level) {
      case spdlog::level::trace:
        name = "TRACE";
        break;
      case spdlog::level::debug:
        name = "DEBUG";
        break;
      case spdlog::level::info:
        name = " INFO";
        break;
      case spdlog::level::warn:
        name = " WARN";
        break;
      default:
        name = "ERROR";
        break;
    }
    out.append(name.data(), name.data() + name.size());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

class Console : public Subscriber {
 public:
  Console(Filter f, bool colour) : Subscriber(std::move(f)) {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(colour ? spdlog::color_mode::always
                                                                             : spdlog::color_mode::never);
    auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
    formatter->add_flag<LevelFlag>('*').set_pattern("%Y-%m-%dT%H:%M:%S.%fZ %^%*%$ %v");
    sink->set_formatter(std::move(formatter));
    logger_ = std::make_shared<spdlog::logger>("tavik-runner", std::move(sink));
    logger_->set_level(spdlog::level::trace);
    logger_->flush_on(spdlog::level::trace);
  }

  void write(const Record& record) override {
    line(record.level, record.spans, record.target, record.message, fields_text(record.fields));
  }

  void span_closed(const SpanRecord& span) override {
    auto busy = std::chrono::duration_cast<std::chrono::microseconds>(span.end - span.start);
    line(span.level, span.spans, span.target, "close",
         "time.busy=" + std::to_string(busy.count()) + "us time.idle=0us");
  }

 private:
  void line(Level level, std::string_view spans, std::string_view target, std::string_view message,
            const std::string& fields) {
    std::string text(spans);
    if (!text.empty()) text += ' ';
    text += target;
    text += ": ";
    text += message;
    if (!fields.empty()) {
      text += ' ';
      text += fields;
    }
    logger_->log(spdlog_level(level), "{}", text);
  }

  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace

std::unique_ptr<Subscriber> console_subscriber(Filter filter, bool colour) {
  return std::make_unique<Console>(std::move(filter), colour);
}

}  // namespace telemetry
