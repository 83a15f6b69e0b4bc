// Sets the runner's log up once per process: formatted lines on standard error, filtered by
// TAVIK_RUNNER_LOG_LEVEL (default `warn`), coloured unless NO_COLOR is set to a non-empty value.
#pragma once

namespace adapter {
class AsyncRuntime;
}

namespace telemetry {

void init_runner(adapter::AsyncRuntime& runtime);

}  // namespace telemetry
