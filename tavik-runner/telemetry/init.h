// Sets the runner's log up once per process, filtered by TAVIK_RUNNER_LOG_LEVEL (default `warn`): formatted
// lines on standard error, coloured unless NO_COLOR is set to a non-empty value; or, when
// TAVIK_RUNNER_LOG_OTLP is set (one more directive), OTLP/HTTP JSON export and nothing on standard error.
// An exporter that cannot be made is an internal fault (status 101).
#pragma once

namespace adapter {
class AsyncRuntime;
}

namespace telemetry {

void init_runner(adapter::AsyncRuntime& runtime);

}  // namespace telemetry
