// Sets the runner's log up once per process.
#include "telemetry/init.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "telemetry/subscriber.h"

namespace telemetry {

void init_runner(adapter::AsyncRuntime&) {
  const char* directives = std::getenv("TAVIK_RUNNER_LOG_LEVEL");
  std::vector<std::string> skipped;
  Filter filter = Filter::parse(directives != nullptr ? directives : "", &skipped);
  for (const std::string& directive : skipped) {
    std::string line = "warning: ignoring the log directive `" + directive + "`\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  const char* no_colour = std::getenv("NO_COLOR");
  bool colour = no_colour == nullptr || *no_colour == '\0';
  static std::unique_ptr<Subscriber> subscriber = console_subscriber(std::move(filter), colour);
  install(subscriber.get());
}

}  // namespace telemetry
