// The design record: the runtime module being built and the tables that live only while the design is
// elaborated and passed through the design passes (signal objects, elements, drivers, associations).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "design/ids.h"
#include "design/instances.h"
#include "design/process_drivers.h"
#include "design/resolved_scalars.h"
#include "design/scalar_layouts.h"
#include "memory/exhausted.h"
#include "runtime/module/design_tables.h"
#include "runtime/module/inline_list.h"
#include "runtime/module/module.h"
#include "util/result.h"

namespace design {

using runtime::module::ActivitySource;
using runtime::module::ResolutionSource;

enum class PortMode : std::uint8_t { In = 0, Out = 1, Inout = 2, Buffer = 3 };

// Port states of an element's link.
inline constexpr std::uint32_t PORT_ASSOCIATED = 0;  // associated with `actual`
inline constexpr std::uint32_t PORT_CONVERTED = 1;   // through a conversion of unequal element counts
inline constexpr std::uint32_t PORT_IMPLICIT = 2;    // driven by an implicit process
inline constexpr std::uint32_t PORT_OPEN = 3;        // a port element that is not associated
inline constexpr std::uint32_t NOT_A_PORT = 0xFFFFFFFFu;

struct PortLink {
  std::uint32_t state = NOT_A_PORT;
  SignalId actual = 0;
  FunctionId formal_function = 0;  // converts the port's driving value for its actual; 0 for none
  ScopeId formal_scope = 0;
  FunctionId actual_function = 0;  // converts the actual's effective value for the port; 0 for none
  ScopeId actual_scope = 0;
  PortMode mode = PortMode::In;
};
// The link of every element that is not a port.
inline constexpr PortLink NO_PORT_LINK{};

// Element kinds: 0 declared, 1 made for a port association, 2 + the implicit kind for an implicit signal.
inline constexpr std::uint8_t ELEMENT_DECLARED = 0;
inline constexpr std::uint8_t ELEMENT_ASSOCIATION = 1;
inline constexpr std::uint8_t ELEMENT_IMPLICIT = 2;

struct ElementWatcher {
  ProcessId process = 0;
  WaitId wait = 0;
  std::uint32_t guard = 0;  // wake-guard entry; 0 when the watcher is added
  friend bool operator==(const ElementWatcher&, const ElementWatcher&) = default;
};

// Most elements have at most one source and one watcher, held in place; the port link of a port element
// lives in the design's `port_links`, as most elements are no ports.
struct SignalElement {
  std::uint64_t initial = 0;
  runtime::module::InlineList<ResolutionSource, 1> sources;  // drivers and port-joined elements, in order
  runtime::module::InlineList<ElementWatcher, 1> watchers;
  std::uint32_t port = 0;  // 1 + the index of the element's link in `Design::port_links`; 0 not a port
  NetId net = NONE;
  std::uint8_t kind = ELEMENT_DECLARED;
  bool real = false;  // a floating-point leaf, whose two zeros are one value
};
static_assert(sizeof(SignalElement) <= 56,
              "an element record fits in 56 bytes: a memory signal has millions");

struct SignalInfo {
  SignalId first = 0;  // element j of the object is `first` minus j
  std::uint32_t count = 0;
  bool composite = false;
};

struct SignalOrigin {
  std::uint32_t declaration = 0;  // interned declaration key of the elaboration environment
  ScopeId scope = 0;              // the runtime scope of the instance in which it was elaborated
};

// A 32-bit cell or id layout holding the element ids of one signal object (read-only heap offsets).
struct SignalIdLayout {
  std::uint64_t address = 0;
  std::uint64_t layout = 0;  // the module's ID layout for a scalar's single cell
};

enum class ImplicitKind : std::uint8_t { Stable = 0, Quiet = 1, Transaction = 2, Delayed = 3 };

struct ImplicitSignal {
  std::vector<SignalId> prefix_leaves;
  std::vector<DriverId> drivers;  // kernel drivers
  std::int64_t parameter = 0;     // the time T in femtoseconds; negative: infinite
  SignalObjectId signal = 0;
  ImplicitKind kind = ImplicitKind::Stable;
};

// One source value of a composite resolved as a whole: its drivers or its port elements, leaf by leaf.
struct SourceGroup {
  enum class Kind : std::uint32_t { Drivers = 0, Ports = 1 };
  Kind kind = Kind::Drivers;
  std::vector<std::uint32_t> ids;
};

// A composite signal resolved as a whole: its leaves share one net.
struct JoinedGroup {
  std::vector<SignalId> leaves;
  std::vector<SourceGroup> sources;
  FunctionId resolution = 0;
  ScopeId scope = 0;
  CompositeSignalId composite = 0;
  bool keeps_value = false;  // a register signal: with every source disconnected its value stays
};

// A port association through a conversion function: side 0 converts the formal's driving values into the
// actual's, side 1 the actual's effective values into the formal's.
struct PortConversion {
  std::vector<SignalId> formal_elements;
  std::vector<SignalId> actual_elements;
  FunctionId function = 0;
  ScopeId scope = 0;
  std::uint8_t side = 0;
};

// A range of a signal object's leaves resolved together (offsets count from the object's first element).
struct ResolvedRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

using DeclarationKey = std::pair<std::uint32_t, std::uint32_t>;

struct PairHash {
  std::size_t operator()(const std::pair<std::uint32_t, std::uint32_t>& key) const {
    return (std::uint64_t{key.first} << 32 | key.second) * 0x9E3779B97F4A7C15ull >> 7;
  }
};

// A run of a signal's elements that one process drives, counted from the signal's first element.
struct DrivenRun {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  bool delayed = false;  // some target of the run is assigned with a delay
  friend bool operator==(const DrivenRun&, const DrivenRun&) = default;
};

// How lowered code views a process's driver ids of a composite signal.
enum class DriverView : std::uint8_t {
  // The cells from the first to the last element the process drives: its code reads no others.
  Run = 0,
  // A cell per element of the signal, the undriven ones reading as none: the code reads its drivers' values
  // ('DRIVING, 'DRIVING_VALUE), which is an error on an element it does not drive.
  Whole = 1,
};

// What a process's driver ids of one signal look like to lowered code.
struct DriverIdLayout {
  std::uint64_t address = 0;  // read-only heap
  std::uint64_t layout = 0;
};

struct DesignError {
  std::string message;  // internal: "a scalar signal has one driver"
};

// The lengths of the tables that elaboration appends to, at one point of the walk.
struct TableLengths {
  std::size_t elements = 0;
  std::size_t port_links = 0;
  std::size_t signals = 0;
  std::size_t drivers = 0;
};

class Design {
 public:
  explicit Design(std::unique_ptr<runtime::module::Module> runtime_module)
      : module(std::move(runtime_module)) {}

  // Makes room for `more` elements to come: a large signal's elements are placed once rather than copied as
  // the table doubles past them.
  void reserve_elements(std::size_t more);
  TableLengths table_lengths() const;
  // Makes room in each table for `repeats` more times what it grew by since `before`: the iterations of a
  // for generate that follow the first add about as much each, and are then placed once rather than
  // copied at every doubling. Room reserved and not filled is address space only, never touched.
  void reserve_repeats(const TableLengths& before, std::uint64_t repeats);
  // Appends an element with no sources, watchers or port, and kind 0.
  SignalId push_element(std::uint64_t initial) {
    runtime::module::check_table_room(elements.size());
    elements.emplace_back().initial = initial;
    return id_of(elements.size() - 1);
  }
  // Registers a signal object under the next id: `signals`, `signal_origins` and its id layout.
  SignalObjectId register_signal(const SignalInfo& info, const SignalOrigin& origin, SignalIdLayout ids);
  // Creates the drivers of one process for the runs of one signal (in element order, apart and inside the
  // signal), element by element, and the view of them that its code reads.
  util::Result<DriverIdLayout, DesignError> add_process_drivers(ProcessId process, SignalObjectId signal,
                                                                std::span<const DrivenRun> runs,
                                                                DriverView view);
  // Takes the next wait id.
  WaitId next_wait_id();
  // Gives back the room that doubling left unused in the port links and the drivers, once elaboration adds
  // none: they live through the design passes and the run.
  void shrink_tables();
  // Frees the tables of elements, port links and signal objects once the module is built: each is one
  // block, quick to give back, and the largest a design holds.
  void release_element_tables();

  const SignalInfo& signal(SignalObjectId id) const;
  SignalElement& element(SignalId id) { return elements[checked(id, elements.size())]; }
  const SignalElement& element(SignalId id) const { return elements[checked(id, elements.size())]; }
  std::size_t signal_count() const { return signals.size(); }
  // The port link of an element: `NO_PORT_LINK` for an element that is no port.
  const PortLink& port_link(const SignalElement& element) const {
    return element.port == 0 ? NO_PORT_LINK : port_links[element.port - 1];
  }
  const PortLink& port_link(SignalId id) const { return port_link(element(id)); }
  // The port link of element `id` to be set, added (not yet a port) when it has none.
  PortLink& port_link_to_set(SignalId id) {
    SignalElement& target = element(id);
    if (target.port == 0) add_port_link(target);
    return port_links[target.port - 1];
  }
  // A copy of the path name of the instance of `scope` (":tb:u1:"); empty when it has no instance entry.
  std::string scope_path(ScopeId scope) const;

  std::unique_ptr<runtime::module::Module> module;
  // Indexed by signal-object index: every registration fills them, so they are dense.
  std::vector<SignalInfo> signals;
  std::vector<SignalOrigin> signal_origins;
  std::vector<SignalIdLayout> signal_id_layouts;
  // ID cells of views of parts of signal objects (external names of aliases of parts), renumbered too.
  std::vector<SignalIdLayout> part_id_cells;
  boost::unordered_flat_map<SignalObjectId, SignalValueRecord> signal_values;  // composite signals
  ScalarLayouts signal_layouts;                                                // scalar signals
  ProcessDriverTable process_drivers;
  Instances instances;
  std::vector<SignalElement> elements;
  std::vector<PortLink> port_links;  // of port elements only, in the order they became ports
  std::vector<ImplicitSignal> implicit_signals;
  std::unordered_map<SignalObjectId, std::uint32_t> implicit_index;
  std::vector<JoinedGroup> joined_groups;
  std::vector<PortConversion> port_associations;
  ResolvedScalars resolved_scalars;
  std::unordered_map<SignalObjectId, std::vector<ResolvedRange>> resolved_composites;
  std::unordered_set<std::pair<SignalId, SignalId>, PairHash> resolved_port_associations;  // (actual, formal)
  std::vector<std::vector<SignalId>> association_elements;
  std::unordered_set<DeclarationKey, PairHash> activity_observed;
  bool observe_all_activity = false;
  std::unordered_map<std::uint32_t, std::uint32_t> activity_aliases;
  std::unordered_set<FunctionId> queued_conversions;
  std::unordered_set<DeclarationKey, PairHash> force_keys;
  std::unordered_set<std::uint32_t> force_types;
  bool force_any = false;
  std::uint32_t next_wait = 0;
  // The run's nine pass switches (the run options' pass table): 0 off.
  std::array<std::uint8_t, 9> switches{1, 1, 1, 1, 1, 1, 1, 1, 1};

 private:
  void add_port_link(SignalElement& target);
  static std::size_t checked(std::uint32_t id, std::size_t size) {
    std::size_t index = index_of(id);
    TAVIK_ASSERT(index < size, "an identifier names an entry of its table");
    return index;
  }
};

// The ids of the elements at positions start to end - 1 of the signal whose first element is `first`.
std::vector<SignalId> leaf_ids(std::uint32_t start, std::uint32_t end, SignalId first);

}  // namespace design
