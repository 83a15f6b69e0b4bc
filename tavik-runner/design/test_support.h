// Test support: designs built directly (signals, ports, drivers, watchers) and the pipeline run with its
// dump captured.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/pipeline.h"
#include "mir/optimize/pipeline.h"

namespace design::testing {

class TestDesign {
 public:
  TestDesign() : design(runtime::module::Module::create({}).value()) {}

  // A signal object of `count` elements, declared under `declaration` in runtime scope `scope`.
  SignalObjectId signal(std::uint64_t initial = 0, std::uint32_t count = 1, std::uint32_t declaration = 0,
                        ScopeId scope = 0) {
    SignalId first = 0;
    for (std::uint32_t j = 0; j < count; ++j) {
      SignalId id = design.push_element(initial);
      if (j == 0) first = id;
    }
    return design.register_signal({first, count, count > 1}, {declaration, scope}, {});
  }
  SignalId element(SignalObjectId signal, std::uint32_t j = 0) const {
    return id_of(index_of(design.signal(signal).first) + j);
  }
  // A driver of element j of the signal for the process.
  DriverId driver(SignalObjectId signal, std::uint32_t j = 0, bool zero_delay = true, ProcessId process = 0) {
    SignalId target = element(signal, j);
    runtime::module::DriverDescriptor d;
    d.signal_id = target;
    d.net_id = design.element(target).net;
    d.initial = design.element(target).initial;
    d.zero_delay = zero_delay;
    design.module->drivers.push_back(d);
    DriverId id = id_of(design.module->drivers.size() - 1);
    design.element(target).sources.push_back({ResolutionSource::Kind::Driver, id});
    if (process != 0) {
      // The process's new leaves of the signal stand for those it held.
      DrivenLeaves leaves = design.process_drivers.find(process, signal);
      std::uint32_t held = leaves.ids.empty() ? j : leaves.first;
      std::uint32_t from = std::min(held, j);
      std::uint32_t to = std::max<std::uint32_t>(held + leaves.ids.size(), j + 1);
      std::vector<DriverId> ids(to - from, 0);
      for (std::uint32_t k = 0; k < leaves.ids.size(); ++k) ids[held - from + k] = leaves.ids[k];
      ids[j - from] = id;
      std::copy(ids.begin(), ids.end(), design.process_drivers.add(process, signal, from, to - from).begin());
    }
    return id;
  }
  // Associates formal element with actual element: an in port reads the actual, an out port drives it.
  void associate(SignalId formal, SignalId actual, PortMode mode) {
    PortLink& link = design.port_link_to_set(formal);
    link.state = PORT_ASSOCIATED;
    link.actual = actual;
    link.mode = mode;
    if (mode != PortMode::In)
      design.element(actual).sources.push_back({ResolutionSource::Kind::Port, formal});
  }
  void port_state(SignalId formal, std::uint32_t state, PortMode mode) {
    PortLink& link = design.port_link_to_set(formal);
    link.state = state;
    link.mode = mode;
  }
  ProcessId process(ScopeId scope = 0) {
    design.module->processes.push_back({0, scope, 0, 0, false});
    return id_of(design.module->processes.size() - 1);
  }
  void watch(SignalId element, ProcessId process, WaitId wait) {
    design.element(element).watchers.push_back({process, wait, 0});
  }

  Design design;
};

// Captures the design dump and installs settings for one test; restores what was installed on the way out.
class CapturedDebugging {
 public:
  explicit CapturedDebugging(std::vector<std::string> print_after, bool verify_each = true) {
    settings_.print_after = std::move(print_after);
    settings_.verify_each = verify_each;
    previous_ = pipeline::exchange_debugging(&settings_);
    text().clear();
    pipeline::set_dump_sink(&capture);
  }
  ~CapturedDebugging() {
    pipeline::set_dump_sink(nullptr);
    pipeline::exchange_debugging(previous_);
  }
  CapturedDebugging(const CapturedDebugging&) = delete;
  CapturedDebugging& operator=(const CapturedDebugging&) = delete;

  static std::string& text() {
    static std::string captured;
    return captured;
  }
  // The lines of the dump that start with `prefix`.
  static std::vector<std::string> lines(std::string_view prefix) {
    std::vector<std::string> result;
    std::size_t at = 0;
    const std::string& all = text();
    while (at < all.size()) {
      std::size_t end = all.find('\n', at);
      if (end == std::string::npos) end = all.size();
      std::string_view line(all.data() + at, end - at);
      if (line.substr(0, prefix.size()) == prefix) result.emplace_back(line);
      at = end + 1;
    }
    return result;
  }

 private:
  static bool capture(std::string_view dump) {
    text() += dump;
    return true;
  }
  pipeline::DesignDebugSettings settings_;
  const pipeline::DesignDebugSettings* previous_ = nullptr;
};

}  // namespace design::testing
