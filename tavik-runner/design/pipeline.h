// The design pass pipeline: the nine passes in table order, their switches, opt-bisect, statistics, the
// dump after chosen passes and the invariant checks after each pass.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/changes.h"
#include "design/classes.h"
#include "design/design.h"
#include "design/guard_types.h"
#include "design/observed_nets.h"
#include "design/variants.h"
#include "runtime/module/run_errors.h"
#include "util/result.h"

namespace optimize::pipeline {
struct DebugSettings;
}

namespace design {

namespace nets {
struct NetPlan;
}

using runtime::module::ElaborationError;

// A declaration of a signal named in messages: its name as written and the location of the name.
struct NamedDeclaration {
  std::string name;
  runtime::module::SourcePosition position;
};

// What the passes need of the elaboration environment, keyed by interned declaration keys. The caller of
// the pipeline fills it; an absent function answers none.
struct ElaborationReferences {
  // The name of a signal declaration or signal interface declaration; none for anything else.
  std::function<std::optional<NamedDeclaration>(std::uint32_t declaration)> signal_declaration;
  // The type keys of the declaration's type; none when the key is out of range or has no type.
  std::function<std::optional<std::vector<std::uint32_t>>(std::uint32_t declaration)> declaration_type_keys;
  // The location of the declaration's name; none when the key is out of range.
  std::function<std::optional<runtime::module::SourcePosition>(std::uint32_t declaration)>
      declaration_location;
};

// Counters of one pass run: (name, count), merged by name in order of first appearance.
using Counters = std::vector<std::pair<std::string_view, std::uint64_t>>;
// Adds to the counter of that name, appending it when new; nothing when `counters` is absent.
void count(Counters* counters, std::string_view name, std::uint64_t amount);

struct DesignPassResults {
  std::vector<ProcessVariant> variants;
  std::optional<ElementClasses> classes;
  std::optional<std::vector<std::optional<std::uint64_t>>> constant_slots;
  std::optional<ObservedNets> observed_nets;
  std::optional<WakeGuards> wake_guards;
  // The nets' tapes that build-nets planned and that are not installed yet: pin-elements and
  // collapse-signals run without tapes, renumber installs them renumbered, any other pass, a dump, a check
  // and the end of the pipeline find them installed.
  std::shared_ptr<const nets::NetPlan> planned_tapes;
  bool renumbered = false;
};

struct DesignPassContext {
  DesignPassResults results;
  Counters* counters = nullptr;  // present exactly while statistics are enabled
  Design& design;
  const ElaborationReferences& references;
  // The record counters of the pass that planned the tapes, which count them when they are installed; set
  // once that pass ran with statistics enabled. The records live, unresized, to the end of the run.
  Counters* planned_counters = nullptr;
};

struct DesignPass {
  std::string_view name;
  util::Result<DesignChanges, ElaborationError> (*run)(DesignPassContext& context);
  std::optional<std::uint8_t> switch_index;  // index into the run options' pass table; none: always runs
};

// build-nets, pin-elements, collapse-signals, renumber, install-slots, classify-nets, direct-nets,
// wake-guards, specialize-processes.
std::span<const DesignPass> design_passes();

namespace pipeline {

// Runs the passes in table order over the design; the first pass error ends the run.
util::Result<DesignPassResults, ElaborationError> run(std::span<const DesignPass> passes, Design& design,
                                                      const ElaborationReferences& references);

struct DesignDebugSettings {
  std::optional<std::uint64_t> bisect_limit;
  std::vector<std::string> print_after;
  bool verify_each = false;
  bool statistics = false;
};

// Moves the design pass names out of the optimiser's print-after list and installs the design's settings
// once per process; later calls keep the first ones.
void set_debugging(optimize::pipeline::DebugSettings& settings);
const DesignDebugSettings* installed_debugging();
// For tests, which share one process: puts `settings` (null: none) in place and answers what was there.
const DesignDebugSettings* exchange_debugging(const DesignDebugSettings* settings);

// Where the design dump goes (standard error by default); false when the write failed. Null restores the
// default.
using DumpSink = bool (*)(std::string_view text);
void set_dump_sink(DumpSink sink);

}  // namespace pipeline

}  // namespace design
