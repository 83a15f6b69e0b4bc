// The kernel's tables that the design passes install into the module: drivers, nets and their update
// programs, signal leaves, processes, static watchers and wake guards.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/module/inline_list.h"

namespace runtime::module {

// An activity source of SetActiveIf and CompositeSetActiveIf.
struct ActivitySource {
  enum class Kind : std::uint8_t { Driver, Element, Composite };
  Kind kind = Kind::Driver;
  std::uint32_t id = 0;  // driver ID, signal ID or composite-activity slot
  friend bool operator==(const ActivitySource&, const ActivitySource&) = default;
};
// Nearly every SetActiveIf has one or two sources.
using ActivitySources = InlineList<ActivitySource, 2>;

// A driver that writes its signal's effective value itself, bypassing nets. Packed, so that with its
// presence flag and the descriptor's last flag it fills one word of the descriptor.
struct [[gnu::packed]] DirectTarget {
  std::uint32_t signal_id = 0;
  bool observed = false;  // the signal's activity must be recorded
  bool elidable = false;  // a zero-delay assignment of the current value is dropped
};

// One per scalar driver: a large signal has millions, so the record takes three words.
struct DriverDescriptor {
  std::uint64_t initial = 0;
  std::uint32_t signal_id = 0;
  std::uint32_t net_id = 0;  // the net fed when the driver is not direct
  std::optional<DirectTarget> direct;
  bool zero_delay = false;
};
static_assert(sizeof(DriverDescriptor) == 24, "a driver descriptor takes three words");

// A source of a scalar resolution: a driver's value or a port leaf's driving value.
struct ResolutionSource {
  enum class Kind : std::uint8_t { Driver, Port };
  Kind kind = Kind::Driver;
  std::uint32_t id = 0;
};
// A composite source of a composite resolution: its leaves' drivers or port leaves.
struct CompositeSource {
  enum class Kind : std::uint8_t { Drivers, Ports };
  Kind kind = Kind::Drivers;
  std::vector<std::uint32_t> ids;
};

enum class Gate : std::uint8_t { Event = 0, Active = 1 };

namespace net {
struct SetActiveIf {
  std::uint32_t target_id = 0;
  ActivitySources sources;
};
struct CompositeSetActiveIf {
  std::uint32_t target_id = 0;  // composite-activity slot
  std::vector<ActivitySource> sources;
};
struct SetDrivingFromDefault {
  std::uint32_t target_id = 0;
  std::uint64_t value = 0;
};
struct SetDrivingFromDriver {
  std::uint32_t target_id = 0;
  std::uint32_t driver_id = 0;
};
struct SetDrivingFromFormal {
  std::uint32_t target_id = 0;
  std::uint32_t formal_id = 0;
  std::uint32_t scope_id = 0;
  std::uint32_t conversion_id = 0;  // 0: no conversion
  std::uint32_t origin = 0;
};
struct SetDrivingFromCompositeFormal {
  std::vector<std::uint32_t> target_ids;
  std::vector<std::uint32_t> formal_ids;
  std::uint32_t scope_id = 0;
  std::uint32_t conversion_id = 0;
  std::uint32_t origin = 0;
};
struct SetDrivingFromResolution {
  std::uint32_t target_id = 0;
  std::uint32_t scope_id = 0;
  std::uint32_t resolution_id = 0;
  std::vector<ResolutionSource> sources;
  std::uint32_t origin = 0;
  bool keeps_value = false;  // a register: with every driver disconnected the driving value stays
};
struct SetDrivingFromCompositeResolution {
  std::vector<std::uint32_t> target_ids;
  std::uint32_t scope_id = 0;
  std::uint32_t resolution_id = 0;
  std::vector<CompositeSource> sources;
  std::uint32_t origin = 0;
  bool keeps_value = false;  // a register: with every source disconnected the driving values stay
};
struct SetEffectiveFromDriving {
  std::uint32_t target_id = 0;
};
struct SetEffectiveFromActual {
  std::uint32_t target_id = 0;
  std::uint32_t actual_id = 0;
  std::uint32_t scope_id = 0;
  std::uint32_t conversion_id = 0;
  std::uint32_t origin = 0;
};
struct SetEffectiveFromCompositeActual {
  std::vector<std::uint32_t> target_ids;
  std::vector<std::uint32_t> actual_ids;
  std::uint32_t scope_id = 0;
  std::uint32_t conversion_id = 0;
  std::uint32_t origin = 0;
};
struct SetEffectiveFromDefault {
  std::uint32_t target_id = 0;
  std::uint64_t value = 0;
};
// 'STABLE(T) and 'QUIET(T) on a boolean target.
struct ImplicitTimeout {
  std::uint32_t target_id = 0;
  std::vector<std::uint32_t> prefix_leaves;
  std::uint32_t driver_id = 0;
  std::int64_t delay = 0;
  Gate gate = Gate::Event;
};
// 'TRANSACTION.
struct TransactionToggle {
  std::uint32_t target_id = 0;
  std::vector<std::uint32_t> prefix_leaves;
};
// 'DELAYED(T).
struct ScheduleDelayed {
  std::vector<std::uint32_t> prefix_leaves;
  std::vector<std::uint32_t> driver_ids;
  std::int64_t delay = 0;
};
struct DelayedResolution;
}  // namespace net

// The instructions larger than an activity instruction are boxed, so that the tapes of the many small nets
// (a few activity, driving and effective instructions each) take 40 bytes an instruction.
using NetInstruction = std::variant<
    net::SetActiveIf, net::CompositeSetActiveIf, net::SetDrivingFromDefault, net::SetDrivingFromDriver,
    net::SetDrivingFromFormal, std::unique_ptr<net::SetDrivingFromCompositeFormal>,
    std::unique_ptr<net::SetDrivingFromResolution>, std::unique_ptr<net::SetDrivingFromCompositeResolution>,
    std::unique_ptr<net::DelayedResolution>, net::SetEffectiveFromDriving, net::SetEffectiveFromActual,
    std::unique_ptr<net::SetEffectiveFromCompositeActual>, net::SetEffectiveFromDefault,
    std::unique_ptr<net::ImplicitTimeout>, net::TransactionToggle, std::unique_ptr<net::ScheduleDelayed>>;

static_assert(sizeof(NetInstruction) <= 40, "a net instruction holds only its small alternatives in place");

// An alternative of a net instruction, whether held in place or boxed.
template <class T>
T& unboxed(T& item) {
  return item;
}
template <class T>
T& unboxed(const std::unique_ptr<T>& item) {
  return *item;
}
template <class T>
T& unboxed(std::unique_ptr<T>& item) {
  return *item;
}

namespace net {
// A resolution that is not called at initialisation: each signal then takes its driver's value.
struct DelayedResolution {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> initial;  // (signal ID, driver ID)
  NetInstruction resolution;
};
}  // namespace net

// What runs of a net whose changed stamp is not the current cycle.
struct Unchanged {
  enum class Kind : std::uint8_t { Tape, ActivityPrefix, Nothing };
  Kind kind = Kind::Tape;
  std::uint32_t prefix = 0;  // ActivityPrefix: the number of leading instructions
};

// A net: its tape is `count` instructions at `tape`, owned by the module's tape store. A direct net keeps no
// tape once the design is handed to the kernel: `direct_driver` names its one driver, from which the kernel
// rebuilds the tape for the rare updates that run it (initialisation and force).
struct NetDescriptor {
  NetInstruction* tape = nullptr;
  std::uint32_t count = 0;
  Unchanged unchanged;
  std::uint32_t direct_driver = 0;  // the driver ID of a direct net whose tape is not stored; 0 for none

  std::span<NetInstruction> instructions() const { return {tape, count}; }
};

struct SignalLeaf {
  std::uint64_t initial = 0;
  std::uint32_t net_id = 0;
  bool real = false;  // a floating-point leaf
};

struct ProcessRecord {
  std::uint64_t data_address = 0;  // the process's data block on the read-write heap; 0 for none
  std::uint32_t scope = 0;         // instance ID
  std::uint32_t function = 0;      // function ID of the process function
  std::uint32_t data_words = 0;
  bool postponed = false;
  // Runs in the signal update of the cycle in which it wakes, and what it drives changes in that cycle:
  // the process of an implicit GUARD signal.
  bool in_update = false;
  std::uint32_t location = 0;  // location ID of the process statement; 0 for none
};

struct WatcherEntry {
  std::uint32_t process_id = 0;
  std::uint32_t wait_id = 0;
  std::uint32_t guard_id = 0;  // 0: no guard
};

// A wake guard: the simple form (first table not 0) tests the triggering signal and an optional second
// signal; the table form (first table 0) holds the disjunction's ID in `second`.
struct GuardRecord {
  std::uint32_t disjunction = 0;  // the disjunction ID the guard stands for
  std::uint32_t first_table = 0;
  std::uint32_t second = 0;
  std::uint32_t second_table = 0;
};

// A value-set table of w positions: bit v for value v without an event, v + (l + 1) x w for l to v.
struct GuardTable {
  std::uint8_t positions = 0;
  std::array<std::uint64_t, 4> bits{};
};

struct GuardLiteral {
  std::uint32_t slot = 0;   // signal ID
  std::uint32_t table = 0;  // GuardTable ID
};

// Items and an offset array with one more element than there are lists; list i is [offset[i], offset[i+1]).
template <class T>
struct ListTable {
  std::vector<T> items;
  std::vector<std::uint32_t> offsets{0};

  std::size_t size() const { return offsets.size() - 1; }
  std::uint32_t begin(std::size_t i) const { return offsets[i]; }
  std::uint32_t end(std::size_t i) const { return offsets[i + 1]; }
  void push_list(std::span<const T> list) {
    items.insert(items.end(), list.begin(), list.end());
    offsets.push_back(static_cast<std::uint32_t>(items.size()));
  }
};

}  // namespace runtime::module
