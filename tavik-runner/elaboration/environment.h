// The state of one elaboration: the library session and its analysed units, the module being built, the
// lowering state shared by every function and the run's options.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "design/design.h"
#include "elaboration/driver.h"
#include "elaboration/external_name_records.h"
#include "elaboration/function0/instance_scalars.h"
#include "elaboration/function0/trial_callees.h"
#include "elaboration/layout_memos.h"
#include "elaboration/name_parts.h"
#include "elaboration/package_copy_records.h"
#include "elaboration/plans.h"
#include "elaboration/resolved_leaves.h"
#include "elaboration/specification_index.h"
#include "lowering/context/function_lowering.h"
#include "lowering/environment/node_store.h"
#include "session/library_session.h"

namespace elaboration {

using ast_core::EntityRef;

// The leaves of a signal object that an external name of an alias of a part denotes, the part's value
// layout and the ID layout that the views of its drivers take.
struct ExternalPart {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::uint64_t layout = 0;
  std::uint64_t id_layout = 0;
};

// A file declared with open information for writing or appending, whose disk file is created when the
// whole design has elaborated: its file ID, external name, FILE_OPEN_KIND position, declaration and
// instance scope.
struct PendingFileOpen {
  std::uint64_t file = 0;
  std::string name;
  std::uint32_t kind = 0;
  EntityRef declaration;
  std::uint32_t scope = 0;
};

class Environment {
 public:
  Environment(const session::LibrarySession& session, std::unique_ptr<runtime::module::Module> module,
              const ElaborationOptions& options);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  // The scope of the root design entity, with its path and instance names; answers its scope ID. Its tables
  // start with the pending entry 0 of each.
  std::uint32_t add_root_scope(std::string_view path, std::string_view instance_name, EntityRef region);
  // A new instance scope of the region (an entity declaration, a block or a generate statement body) inside
  // the parent scope, whose names it extends by the texts given (":u:", "u@e(a):"); answers its scope ID.
  // Its tables start as `tables`.
  std::uint32_t add_inner_scope(std::string_view path_text, std::string_view instance_text, EntityRef region,
                                std::uint32_t parent, runtime::module::ScopeTables tables);
  // The tables of a new design-entity instance: the pending entry 0 of each.
  static runtime::module::ScopeTables fresh_tables();
  // An entry of the instance table for the scope, sharing the scope's names.
  design::InstanceId add_instance_entry(design::InstanceId parent, design::InstanceId lexical_parent,
                                        std::uint32_t scope);

  // The key of a declaration in the design's tables, the same for every instance of it.
  std::uint32_t declaration_key(EntityRef declaration);

  // What a name denotes (try_name_target) and the object its aliases lead to (follow_aliases).
  struct NameTargets {
    EntityRef target;
    EntityRef object;
  };
  NameTargets name_targets(EntityRef name);
  // The operand that an actual converts (environment::conversion_operand), none for an actual that converts
  // nothing.
  EntityRef conversion_operand(EntityRef actual);

  environment::NodeStore store;
  design::Design design;
  runtime::module::Module& module;
  lowering::LoweringContext lowering;
  // Signal objects by declaration, and implicit signals by their attribute names.
  std::unordered_map<EntityRef, SignalObject, lowering::EntityRefHash> signal_objects;
  // External names of aliases of parts of signals: the part of the name's signal object.
  std::unordered_map<EntityRef, ExternalPart, lowering::EntityRefHash> external_parts;
  // The resolved leaves of every signal object that has some.
  ObjectResolutions resolutions;
  // The implicit signals made so far by kind, prefix leaves, parameter and value layout ('DELAYED of a
  // composite): indexes of their records in the design.
  std::map<std::tuple<design::ImplicitKind, std::vector<design::SignalId>, std::int64_t, std::uint64_t>,
           std::uint32_t>
      implicit_keys;
  std::vector<EntityRef> declarations;  // by declaration key
  std::unordered_map<EntityRef, std::uint32_t, lowering::EntityRefHash> declaration_keys;
  const ElaborationOptions& options;
  std::uint32_t evaluations = 0;
  ConstantPlans constant_plans;
  PackageQueue packages;
  std::vector<PendingFileOpen> pending_file_opens;
  ExternalNames external_names;
  // The nested scopes whose tables started as copies of each scope's, by the scope's index.
  TableCopies table_copies;
  function0::InstanceScalarMemo instance_scalars;
  // Calls of pure functions tried once at lowering: the value for the function ID and actual words, none
  // where the trial gave up; and the functions whose own code a trial may run.
  boost::unordered_flat_map<std::vector<std::uint64_t>, std::optional<std::uint64_t>,
                            boost::hash<std::vector<std::uint64_t>>>
      folded_calls;
  // Composite constants of one call over folded actuals, by declaration, subtype layout and actual words
  // (see repeated_call_value): the read-only heap offset of its bytes and the address of its layout, none
  // where the trial gave up.
  boost::unordered_flat_map<std::vector<std::uint64_t>,
                            std::optional<std::pair<std::uint64_t, std::uint64_t>>,
                            boost::hash<std::vector<std::uint64_t>>>
      repeated_calls;
  function0::TrialVerdicts trial_functions;
  LayoutMemos layout_memos;
  // The attribute names of implicit signals inside a node, by node, each after the ones inside it.
  boost::unordered_flat_map<EntityRef, std::vector<EntityRef>, lowering::EntityRefHash>
      implicit_attribute_names;
  // The targets of each process statement, and whether each is assigned with a delay or as a procedure's
  // actual, walked once for all its instances while no substitution changes what its names denote. A node
  // map: the lists stay in place while their drivers elaborate.
  std::unordered_map<EntityRef, std::vector<std::pair<EntityRef, bool>>, lowering::EntityRefHash>
      process_targets;
  // The parts of the element and slice names of port maps, by name, walked while no substitution changes
  // what their names denote. A node map: the parts stay in place while their indexes are evaluated.
  std::unordered_map<EntityRef, NameParts, lowering::EntityRefHash> name_parts;
  // How the code of each process statement and concurrent statement views its drivers.
  boost::unordered_flat_map<EntityRef, design::DriverView, lowering::EntityRefHash> driver_views;
  // The design's substitution, current while it elaborates: the nodes of instantiated generic packages
  // and of their bodies to the instances' copies, generic types and subprograms to their actuals.
  environment::GenericSubstitution substitution;
  // The instantiation of each generic package instantiated so far.
  std::unordered_map<EntityRef, EntityRef, lowering::EntityRefHash> package_instances;
  // The further instances of generic packages, which have units of their own, by instantiation.
  std::unordered_map<EntityRef, PackageCopy, lowering::EntityRefHash> package_copies;
  // The units of those copies whose instantiations lie in design entities: their signals are the
  // instance's, not the design's.
  std::unordered_set<std::uint32_t> entity_copy_units;
  // The package instances of protected type bodies outside subprograms elaborated so far, once for all
  // objects of their types in a scope: the scopes of each.
  std::unordered_map<EntityRef, std::unordered_set<std::uint32_t>, lowering::EntityRefHash>
      protected_body_instances;
  // The component specifications of block configurations and of regions' declarations, indexed by the
  // node that lists them.
  SpecificationIndexes specification_indexes;
  // The use clauses among the declarations of each region whose instances looked for a default binding, in
  // their order: a netlist's region holds thousands of declarations and as many instances.
  boost::unordered_flat_map<EntityRef, std::vector<EntityRef>, lowering::EntityRefHash> region_use_clauses;
  // The targets of names, kept by name while no substitution changes what names denote; a name that
  // denotes nothing is not kept.
  boost::unordered_flat_map<EntityRef, NameTargets, lowering::EntityRefHash> kept_name_targets;
  // The operands of actuals, kept by actual while no substitution is active.
  boost::unordered_flat_map<EntityRef, EntityRef, lowering::EntityRefHash> kept_conversion_operands;
  // The architecture each entity instantiated without one binds to, found once for all its instances.
  boost::unordered_flat_map<EntityRef, EntityRef, lowering::EntityRefHash> default_architectures;
  // The process statements checked for never suspending, each once for all its instances.
  boost::unordered_flat_set<EntityRef, lowering::EntityRefHash> checked_processes;
};

}  // namespace elaboration
