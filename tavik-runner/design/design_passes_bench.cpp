// Times the design passes on generated designs: chains of port-linked instances, each with a process that
// reads its in port and drives its own signal, and a clock fanned out through port chains to many readers.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "design/pipeline.h"
#include "mir/optimize/events.h"

namespace {

using namespace design;

struct Generated {
  Design design;
  // The generated processes have no functions to specialise.
  Generated() : design(runtime::module::Module::create({}).value()) { design.switches[8] = 0; }

  SignalId element(std::uint64_t initial) {
    SignalId id = design.push_element(initial);
    design.register_signal({id, 1, false}, {0, 0}, {});
    return id;
  }
  ProcessId process() {
    design.module->processes.push_back({0, 0, 0, 0, false});
    return id_of(design.module->processes.size() - 1);
  }
  void drive(SignalId target) {
    runtime::module::DriverDescriptor driver;
    driver.signal_id = target;
    driver.zero_delay = true;
    design.module->drivers.push_back(driver);
    design.element(target).sources.push_back(
        {ResolutionSource::Kind::Driver, id_of(design.module->drivers.size() - 1)});
  }
  void associate(SignalId formal, SignalId actual) {
    PortLink& link = design.port_link_to_set(formal);
    link.state = PORT_ASSOCIATED;
    link.actual = actual;
    link.mode = PortMode::In;
  }
};

// Instance k: an in port on the signal of instance k - 1, a signal of its own, a process that waits on the
// port and drives the signal.
void stage_chain(Generated& g, std::uint32_t instances) {
  SignalId previous = g.element(0);
  g.drive(previous);
  for (std::uint32_t k = 0; k < instances; ++k) {
    SignalId port = g.element(0);
    g.associate(port, previous);
    SignalId own = g.element(0);
    ProcessId p = g.process();
    g.drive(own);
    g.design.element(port).watchers.push_back({p, id_of(k), 0});
    previous = own;
  }
}

// One clock through chains of `depth` in ports to `readers` processes.
void clock_fan_out(Generated& g, std::uint32_t readers, std::uint32_t depth) {
  SignalId clock = g.element(0);
  g.drive(clock);
  for (std::uint32_t r = 0; r < readers; ++r) {
    SignalId previous = clock;
    for (std::uint32_t d = 0; d < depth; ++d) {
      SignalId port = g.element(0);
      g.associate(port, previous);
      previous = port;
    }
    g.design.element(previous).watchers.push_back({g.process(), id_of(r), 0});
  }
}

// Composite signals of two leaves, each resolved as a whole, joined into one net through in ports:
// the activity section of the net's tape is repeated once per group.
void joined_groups(Generated& g, std::uint32_t groups) {
  SignalId previous = 0;
  for (std::uint32_t k = 0; k < groups; ++k) {
    SignalId first = g.element(0);
    SignalId second = g.element(0);
    g.drive(first);
    g.drive(second);
    DriverId d0 = id_of(g.design.module->drivers.size() - 2);
    DriverId d1 = id_of(g.design.module->drivers.size() - 1);
    g.design.element(first).sources.clear();
    g.design.element(second).sources.clear();
    g.design.joined_groups.push_back(
        {{first, second}, {{SourceGroup::Kind::Drivers, {d0, d1}}}, 0xFFFFFFF0u, 0, id_of(k)});
    if (previous != 0) g.associate(first, previous);
    previous = second;
  }
}

// The same groups, each reading one common signal through an in port: a star, crossed in two rounds.
void joined_star(Generated& g, std::uint32_t groups) {
  SignalId common = g.element(0);
  g.drive(common);
  for (std::uint32_t k = 0; k < groups; ++k) {
    SignalId first = g.element(0);
    SignalId second = g.element(0);
    g.drive(second);
    DriverId d1 = id_of(g.design.module->drivers.size() - 1);
    g.design.element(second).sources.clear();
    g.design.joined_groups.push_back(
        {{first, second}, {{SourceGroup::Kind::Drivers, {d1}}}, 0xFFFFFFF0u, 0, id_of(k)});
    g.associate(first, common);
  }
}

std::vector<optimize::events::Event>& events() {
  static std::vector<optimize::events::Event> captured;
  return captured;
}

void run(const char* name, void (*generate)(Generated&, std::uint32_t), std::uint32_t size) {
  Generated g;
  generate(g, size);
  events().clear();
  auto start = std::chrono::steady_clock::now();
  auto results = pipeline::run(design_passes(), g.design, {});
  double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!results) {
    std::printf("%s %u: failed\n", name, size);
    return;
  }
  std::size_t instructions = 0;
  for (const auto& net : g.design.module->nets) instructions += net.count;
  std::printf("%s %u: %zu elements, %zu nets, %zu instructions, %.1f ms in all\n", name, size,
              g.design.elements.size(), g.design.module->nets.size(), instructions, total);
  for (const auto& event : events()) {
    std::string pass;
    std::string micros;
    for (const auto& [field, value] : event.fields) {
      if (field == "pass") pass = value;
      if (field == "micros") micros = value;
    }
    std::printf("  %-20s %10s us\n", pass.c_str(), micros.c_str());
  }
}

void fan_out(Generated& g, std::uint32_t readers) { clock_fan_out(g, readers, 4); }

}  // namespace

int main() {
  pipeline::DesignDebugSettings settings;
  settings.statistics = true;
  pipeline::exchange_debugging(&settings);
  optimize::events::set_min_level(optimize::events::Level::Debug);
  optimize::events::set_sink([](const optimize::events::Event& event) { events().push_back(event); });
  for (std::uint32_t size : {10000u, 100000u}) run("stage-chain", stage_chain, size);
  run("clock-fan-out", fan_out, 10000);
  for (std::uint32_t groups : {10u, 100u, 1000u}) run("joined-chain", joined_groups, groups);
  for (std::uint32_t groups : {10u, 100u, 1000u}) run("joined-star", joined_star, groups);
  pipeline::exchange_debugging(nullptr);
  return 0;
}
