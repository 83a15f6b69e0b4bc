// The lowering of one function: the elaboration-wide lowering state it shares with every other function,
// its builder, the bindings of the declarations it sees, the current source location and the instance
// scope in whose name its errors are reported.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lowering/context/elaborated_objects.h"
#include "lowering/context/lowered_value.h"
#include "lowering/context/lowering_statistics.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/node_store.h"
#include "lowering/values/folded_bounds.h"
#include "mir/builder.h"
#include "mir/ieee/known_operations.h"
#include "runtime/module/module.h"
#include "runtime/module/run_errors.h"
#include "util/result.h"
#include "vhdl/analyzer/calls/deferred_calls.h"
#include "vhdl/analyzer/static_value.h"

namespace lowering {

class FunctionLowering;
using ast_core::EntityRef;
using environment::EntityRefHash;
using LoweringError = runtime::module::ElaborationError;
template <class T>
using LoweringResult = util::Result<T, LoweringError>;
// The bindings of declarations, by their node reference.
using Bindings = std::unordered_map<EntityRef, LoweredValue, EntityRefHash>;

// A region of the hierarchy as the instance names of the module hold it: its unit and node in one word.
inline std::uint64_t region_word(EntityRef region) {
  return std::uint64_t{region.unit.value} << 32 | region.node.value;
}

// A subprogram whose body is lowered on request: its function ID and how callers pass its parameters.
struct SubprogramEntry {
  std::uint32_t function = 0;
  EntityRef body;
  std::vector<FormalMode> modes;  // one per parameter
  std::vector<bool> composite;    // per parameter: passed as two words, its address and layout; a composite
                                  // signal as its ID view, value layout and, driven, its driver view
  std::vector<bool> signals;    // per parameter: a signal formal (its index, and a driver for out and inout)
  std::vector<bool> objects;    // per parameter: a protected object, passed as its address
  std::vector<bool> files;      // per parameter: a file formal (the file ID)
  std::uint32_t copy_back = 0;  // scalar out and inout parameters, copied back after the call
  bool is_function = false;
  bool composite_result = false;  // a function returns the address and layout of its value
  EntityRef protected_type;       // a method's protected type body declaration: the object comes first
  EntityRef owner;  // the process or subprogram declaring it: the link to that frame comes first

  // The number of parameter words.
  std::uint32_t parameter_words() const {
    std::uint32_t words = 0;
    for (std::size_t i = 0; i < modes.size(); ++i) {
      bool driven = modes[i] == FormalMode::Out || modes[i] == FormalMode::InOut;
      if (composite[i] && signals[i])
        words += driven ? 5 : 3;
      else
        words += composite[i] || (signals[i] && driven) ? 2 : 1;
    }
    return words;
  }
};

// A scalar signal as the code of its instance reaches it: the scoped ID of its entry in the instance's
// signal table, and the layout of its subtype. A signal formal of a subprogram holds its kernel index in
// `local` instead.
struct SignalSlot {
  std::uint32_t scoped_id = 0;
  std::uint64_t subtype = 0;
  std::optional<mir::LocalIndex> local;
  std::uint64_t value_layout = 0;  // a composite signal's value layout; 0 for a scalar signal

  // The value layout of a composite signal whose code reads its layout from its entry when it runs: an
  // external name of an unconstrained subtype whose object is elaborated after the code is lowered.
  static constexpr std::uint64_t LAYOUT_IN_ENTRY = ~std::uint64_t{0};
};

// The words that identify what the lowering of a process statement reads of its instance.
using ProcessShape = std::vector<std::uint64_t>;

struct ProcessShapeHash {
  std::size_t operator()(const ProcessShape& shape) const {
    std::size_t hash = shape.size();
    for (std::uint64_t word : shape) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash;
  }
};

// A static wait of a process: its site and the names of the signals it waits on, whose leaves elaboration
// registers as the process's watchers.
struct StaticWait {
  mir::WaitSiteId site;
  std::vector<EntityRef> names;
};

// A scalar subtype whose bounds analysis knows: its class, bounds and a layout on the read-only heap that
// checks and attributes read.
struct StaticScalarSubtype {
  bool is_float = false;
  std::uint64_t left = 0;  // run-time words of the bounds
  std::uint64_t right = 0;
  bool ascending = true;
  std::uint64_t layout = 0;  // read-only heap address of the layout
};

// A static layout of a composite subtype on the read-only heap: its address, the bytes of one value and,
// once read, the subtype's alignment.
struct CompositeLayout {
  std::uint64_t address = 0;
  std::uint64_t size = 0;
  std::optional<std::uint8_t> alignment;
};

// An array layout over a static element layout with these bounds.
struct ArrayBounds {
  std::uint64_t element = 0;
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool ascending = true;
  friend bool operator==(const ArrayBounds&, const ArrayBounds&) = default;
};
// A constant's value expression and the static layout its value is placed under.
struct PlacedConstantKey {
  EntityRef expression;
  std::uint64_t layout = 0;
  friend bool operator==(const PlacedConstantKey&, const PlacedConstantKey&) = default;
};
struct PlacedConstantKeyHash {
  std::size_t operator()(const PlacedConstantKey& key) const {
    return EntityRefHash{}(key.expression) ^ std::hash<std::uint64_t>{}(key.layout * 0x9E3779B97F4A7C15ULL);
  }
};
// An instance of a generic subprogram and the generic body copied for it.
struct InstanceBodyKey {
  EntityRef instance;
  EntityRef generic_body;
  friend bool operator==(const InstanceBodyKey&, const InstanceBodyKey&) = default;
};
struct InstanceBodyKeyHash {
  std::size_t operator()(const InstanceBodyKey& key) const {
    return EntityRefHash{}(key.instance) * 0x9E3779B97F4A7C15ULL ^ EntityRefHash {}(key.generic_body);
  }
};
// An array subtype over a static element layout whose index ranges fold only in an instance.
struct FoldedArrayShape {
  CompositeLayout element;
  std::vector<EntityRef> constraints;
};
struct ArrayBoundsHash {
  std::size_t operator()(const ArrayBounds& key) const {
    std::uint64_t bounds =
        std::uint64_t{static_cast<std::uint32_t>(key.left)} << 32 | static_cast<std::uint32_t>(key.right);
    return std::hash<std::uint64_t>{}(key.element * 0x9E3779B97F4A7C15ULL ^ bounds ^ (key.ascending ? 1 : 0));
  }
};

// What every function lowered during one elaboration shares: the analysed units, the module being built,
// the run's settings, the source-file numbering and the numbering of wait sites.
class LoweringContext {
 public:
  LoweringContext(environment::NodeStore& store, runtime::module::Module& module);

  environment::NodeStore& store;
  runtime::module::Module& module;
  mir::PassSwitches switches{1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool ieee_builtins = true;
  bool region_heads = false;  // native-code region heads in every function (the JIT is on)
  // Elaboration's trial run of a call of a pure function (`function`) with static scalar actuals: the
  // call's value when the run completes, none when it gave up. Without one, calls stay calls.
  struct CallFolder {
    using Function = std::optional<std::uint64_t> (*)(void* state, FunctionLowering& caller, EntityRef call,
                                                      EntityRef callee, std::uint32_t function,
                                                      std::span<const std::uint64_t> actuals);
    void* state = nullptr;
    Function function = nullptr;
  };
  CallFolder call_folder;
  std::uint32_t wait_sites = 0;
  // The static waits of each process function, by function ID.
  std::unordered_map<std::uint32_t, std::vector<StaticWait>> static_waits;
  // Some code reads the activity of a signal ('ACTIVE, 'LAST_ACTIVE).
  bool observes_activity = false;
  // The signal declarations that force and release assignments target, and whether one targets a signal
  // formal of a subprogram, which may stand for any signal of its type.
  std::unordered_set<EntityRef, EntityRefHash> forced_signals;
  // The signal declaration that each bound external signal name denotes.
  std::unordered_map<EntityRef, EntityRef, EntityRefHash> external_signal_targets;
  // The external signal names of the statement being elaborated whose objects are elaborated after it:
  // its code reads them through slots filled once they are bound.
  std::unordered_set<EntityRef, EntityRefHash> late_external_signals;
  // For each such name, the scoped constant that tells a force or release without a mode which mode its
  // object takes (1 for out), stored once the name is bound.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> late_force_modes;
  bool forces_formals = false;
  // The drivers of each process statement, as its code names them: a subprogram declared in the process
  // drives the process's signals through them.
  std::unordered_map<EntityRef, std::unordered_map<EntityRef, std::uint32_t, EntityRefHash>, EntityRefHash>
      process_drivers;
  // The bindings of each process and subprogram after its declarations, by statement or body: the
  // subprograms declared in it reach its objects through them.
  std::unordered_map<EntityRef, Bindings, EntityRefHash> frame_bindings;
  // The process whose constants elaboration evaluates by calls of functions the process declares, which
  // reach none of its objects: they are called with no frame, and the process's code lowers them again.
  EntityRef frameless_process;
  // Requested subprograms by body, and the bodies not lowered yet (the last requested first).
  std::unordered_map<EntityRef, SubprogramEntry, EntityRefHash> subprograms;
  std::vector<EntityRef> pending_subprograms;
  // The subprogram bodies that elaboration has not reached yet, whose requests wait (see
  // calls/elaboration_order.h).
  std::unordered_set<EntityRef, EntityRefHash> unelaborated_bodies;
  // The bodies copied for instances of generic subprograms whose body lies apart, by instance declaration
  // and the body copied: an instance in a design entity whose generic package stands for another actual in
  // each of its instances copies the body of each actual's subprogram.
  std::unordered_map<InstanceBodyKey, EntityRef, InstanceBodyKeyHash> instance_bodies;
  // The subprogram bodies of each loaded unit by declaration, found once for every call lowered.
  vhdl_analyzer::calls::RunCache callee_bodies;
  // The native operation of each subprogram declaration asked about, none where it has none: found once,
  // since finding it compares the declaration's names with every known operation.
  boost::unordered_flat_map<EntityRef, std::optional<mir::ieee::Implementation>, EntityRefHash>
      ieee_operations;
  // Package instances declared in a design entity that stand for generic packages of other design
  // entities, by the root of the instance's copy: the module scope ID of the instance holding their
  // objects, and the units whose code reaches them through a generic and so calls their subprograms in
  // that scope.
  // A generic type's actual reads the region's objects in that scope too: `name_units` holds the units of
  // such actuals, whose names read outside a process or subprogram (as in a port's subtype that the instance
  // elaborates) reach the region there.
  struct PackageActualScope {
    std::uint32_t scope_id = 0;
    std::vector<ast_core::UnitId> units;
    std::vector<ast_core::UnitId> name_units;
  };
  std::unordered_map<EntityRef, PackageActualScope, EntityRefHash> package_actual_scopes;
  // The subtypes (declarations or indications) that an instance of an enclosing design entity gives a
  // generic type of the same design entity: the names inside them, read by code of the units, read their
  // objects in the recorded scope, where the enclosing instance holds them.
  std::unordered_map<EntityRef, PackageActualScope, EntityRefHash> subtype_actual_scopes;
  // The package instantiation declaring each package instance, by the regions holding the instance's code;
  // and the instance of a generic subprogram, by the copy of its body.
  std::unordered_map<EntityRef, EntityRef, EntityRefHash> package_instance_homes;
  // A package instance declared in a subprogram, elaborated on every call with the subprogram's other
  // declarations: each constant generic that its code reads with the formal whose actual or default it
  // takes, and its package declarations and body, whose items the frame holds; or the error that preparing
  // it met, which a call reports.
  struct FrameInstance {
    std::vector<std::pair<EntityRef, EntityRef>> generics;
    std::vector<EntityRef> regions;
    std::optional<LoweringError> refusal;
  };
  std::unordered_map<EntityRef, FrameInstance, EntityRefHash> frame_instances;
  // The signals elaborated so far, by declaration.
  std::unordered_map<EntityRef, SignalSlot, EntityRefHash> signals;
  // The shared variables elaborated so far, by declaration.
  std::unordered_map<EntityRef, SharedVariableSlot, EntityRefHash> shared_variables;
  // The files that elaboration created, by declaration: the scoped IDs of their entries in the file tables.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> files;
  // Slot plans of protected types by body declaration, and the bodies of protected type declarations; for
  // a declaration of an entity that several of its architectures complete, none there and the bodies here.
  std::unordered_map<EntityRef, ProtectedLayout, EntityRefHash> protected_types;
  std::unordered_map<EntityRef, EntityRef, EntityRefHash> protected_bodies;
  std::unordered_map<EntityRef, std::vector<EntityRef>, EntityRefHash> architecture_protected_bodies;
  // Layouts of access values and of records of scalar and access elements on the read-only heap, by type.
  std::unordered_map<EntityRef, std::uint64_t, EntityRefHash> designated_layouts;
  // Constants and generics whose values elaboration stores, by declaration: the scoped IDs of their entries
  // in the constant tables.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> constants;
  // Scalar subtypes with static bounds, with their layouts on the read-only heap, by subtype node.
  std::unordered_map<EntityRef, StaticScalarSubtype, EntityRefHash> scalar_layouts;
  // The same subtypes and the static element layouts by read-only heap address of their layout: what a
  // check against such a layout admits.
  std::unordered_map<std::uint64_t, StaticScalarSubtype> static_scalar_ranges;
  // The layout of -2**31 to 2**31 - 1, the base range of integer types declared within it: 0 until placed.
  std::uint64_t integer_base_layout = 0;
  // The read-only heap addresses of the static composite layout records, by their bytes: one record per
  // content.
  std::unordered_map<std::string, std::uint64_t> shared_layouts;
  // Static layouts of composite subtypes, and storage layouts of scalar element subtypes, by subtype node.
  std::unordered_map<EntityRef, CompositeLayout, EntityRefHash> composite_layouts;
  std::unordered_map<EntityRef, std::uint64_t, EntityRefHash> element_layouts;
  // The composite values that analysis computed for constants, by value expression, and where they lie on
  // the read-only heap, by value expression and layout: each process that reads a table shares one copy,
  // folded once.
  std::unordered_map<EntityRef, vhdl_analyzer::StaticValue, EntityRefHash> constant_values;
  std::unordered_map<PlacedConstantKey, mir::CompositeSource, PlacedConstantKeyHash> placed_constants;
  // Layouts of array subtypes whose bounds fold in an instance, by element layout and bounds: the instances
  // of the same generics share one.
  std::unordered_map<ArrayBounds, CompositeLayout, ArrayBoundsHash> folded_array_layouts;
  // By subtype node, read without a generic substitution: the static element layout and the index ranges of
  // an array subtype whose ranges fold only in an instance, or none for a subtype whose layout never folds
  // so.
  std::unordered_map<EntityRef, std::optional<FoldedArrayShape>, EntityRefHash> folded_array_shapes;
  // Index ranges of those shapes, by range node and by the generic values their folding asked for.
  values::FoldedBoundsMemo folded_bounds;
  // Format IDs of the images of enumeration and physical types, by base type.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> scalar_formats;
  // Format IDs of the TO_STRING texts of enumeration types, by base type.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> to_string_formats;
  // Process functions by the shape of their lowering, and per process statement the nodes and declarations
  // whose bindings make up its shapes (none when its code depends on its instance in other ways).
  std::unordered_map<ProcessShape, std::uint32_t, ProcessShapeHash> process_functions;
  std::unordered_map<EntityRef, std::optional<std::vector<EntityRef>>, EntityRefHash> process_names;
  LoweringStatistics statistics;
  // The architecture of the design entity whose entity statements elaboration is lowering, whose bodies the
  // subprograms that the entity declares without a body of their own run; none at other times.
  ast_core::UnitId entity_architecture;

  // The node that the node was copied from, followed to where it was written (itself when not a copy).
  EntityRef written_at(EntityRef node);
  // The known position of a node: its unit's source file in the module's file table, line and column.
  runtime::module::SourcePosition position(EntityRef node);
  // Records in the description the library of the unit where the node was written; leaves it without one
  // for units that the session does not hold.
  void describe_library(EntityRef node, runtime::module::ScopeDescription& description);
  // A new location of the module at the node, in the instance of the scope, with the library of the unit
  // where the owner was written.
  std::uint32_t push_site(EntityRef node, EntityRef owner, std::uint32_t scope);
  // The module scope ID whose tables hold the objects of the package instance that the node lies in, where
  // the caller (the process or subprogram whose code reaches the node) reaches that instance through a
  // generic package, or is code of that instance itself; none where the caller's own scope holds them.
  std::optional<std::uint32_t> package_actual_scope(EntityRef node, EntityRef caller) const;
  // The module scope ID whose tables hold the object that the name reads, where the name lies in a subtype
  // of `subtype_actual_scopes` and the caller's code is of its units; none elsewhere.
  std::optional<std::uint32_t> subtype_actual_scope(EntityRef name, EntityRef caller) const;
  // The unit whose code the node stands for: its own, or, for the code of a package instance or of an
  // instance of a generic subprogram, that of the declaration of the instance.
  ast_core::UnitId home_unit(EntityRef node) const;
  // The instance scope's path text, or empty for none.
  const std::string& scope_path(std::uint32_t scope) const;
  // "not yet supported: <what>" located at the node, in the scope's path.
  LoweringError not_supported(EntityRef node, std::uint32_t scope, std::string_view what);
  // A located error of the design at the node, in the scope's path.
  LoweringError error_at(EntityRef node, std::uint32_t scope, std::string message);
  // A new wait-site ID of the design.
  mir::WaitSiteId next_wait_site() { return mir::WaitSiteId::from_index(wait_sites++); }
  // Drops the subprograms, protected types and layouts requested for nodes of the units and of the package
  // instances declared in them, so that the next request lowers them again (under other generic actuals),
  // and the process functions that further instances would share; functions lowered already stay as they
  // are.
  void forget_units(std::span<const ast_core::UnitId> units);

 private:
  std::unordered_map<const void*, std::uint32_t> file_indices_;
};

// An enclosing loop statement and the branches of its `next` and `exit` statements, patched when the loop's
// continuation and end are known.
struct LoopFrame {
  EntityRef loop;
  std::vector<mir::InstructionId> nexts;
  std::vector<mir::InstructionId> exits;
};

// Folds scalar expressions over the values that an instance holds, for a function that runs in that
// instance's scope: none where the lowered code must compute the value.
class InstanceFold {
 public:
  virtual std::optional<std::uint64_t> fold(FunctionLowering& lowering, EntityRef expression) = 0;

 protected:
  ~InstanceFold() = default;
};

// The state of one function being lowered. Instructions go through `push`; every result goes to a fresh
// local from `new_local`.
class FunctionLowering {
 public:
  // A builder for the function with that many parameter and result words; scope is an instance scope ID.
  FunctionLowering(LoweringContext& context, mir::FunctionId function, std::uint32_t scope,
                   std::uint32_t parameters, std::uint32_t results);

  LoweringContext& context;
  mir::FunctionBuilder builder;
  Bindings bindings;
  // While a statement walks one part name through several views of a composite signal (IDs, drivers,
  // values): the index and slice-bound operands lowered for it, by expression node, so that each is
  // evaluated once.
  std::unordered_map<EntityRef, std::array<ScalarValue, 3>, EntityRefHash>* part_operands = nullptr;
  // While a protected object's composite field is declared: the next composite object takes its storage
  // from the allocator and records its allocation and base here, so that the field is built in place.
  struct ObjectAllocation {
    mir::LocalIndex allocation;
    mir::LocalIndex base;
  };
  std::optional<ObjectAllocation>* object_allocation = nullptr;
  // For function 0 of an instance: the fold of operator expressions that the instance's values decide.
  InstanceFold* instance_fold = nullptr;
  EntityRef location;             // the node whose source position instructions carry
  EntityRef statement;            // the statement or declaration around it, where its value checks report
  std::uint32_t scope = 0;        // instance scope of errors and sites
  bool elaboration_mode = false;  // the function is function 0
  EntityRef process;              // the process whose code this is, when it is one
  EntityRef frame;                // the process statement or subprogram body whose frame this is
  std::uint32_t frame_buffer_bytes = 0;
  std::vector<LoopFrame> loops;  // innermost last
  std::vector<StaticWait> static_waits;
  // The drivers of a process, by signal declaration: scoped IDs of the instance's driver table.
  std::unordered_map<EntityRef, std::uint32_t, EntityRefHash> drivers;
  // In a process: the value layouts of the composite signals it names, by their declared subtype, which
  // objects of that subtype in the process take (see collect_signal_subtype_layouts).
  std::unordered_map<EntityRef, std::uint64_t, EntityRefHash> signal_subtype_layouts;
  // Subprogram bodies: the kind, the `return` jumps to the epilogue and a function's result local.
  enum class Kind : std::uint8_t { Process, Function, Procedure, Function0 };
  Kind kind = Kind::Process;
  std::vector<mir::InstructionId> return_jumps;
  // The subprogram bodies of the declarative part being lowered that come after the declaration at hand: a
  // call of one fails when it runs, as its body is not elaborated yet.
  std::unordered_set<EntityRef, EntityRefHash> later_subprograms;
  // The element counts of array values whose layouts these locals hold, where lowering knows them: the
  // results of native IEEE operations on vectors of static, non-null lengths.
  std::unordered_map<std::uint32_t, std::uint64_t> static_lengths;
  mir::LocalIndex result;
  ScalarValue return_subtype;
  EntityRef return_type;          // the result subtype of a function
  bool composite_result = false;  // `result` and the local after it take the address and the layout
  bool return_open = false;       // the return subtype leaves the index range to the value
  bool return_array = false;      // the result is an array
  // When not 0, the dimensions of the result's array type, and `return_subtype` its element layout, which
  // lies outside the frame.
  std::uint32_t return_element_dimensions = 0;
  bool return_access = false;  // an access result, returned without a subtype check

  mir::LocalIndex new_local() { return mir::LocalIndex{builder.locals++}; }
  mir::InstructionId push(mir::Instruction instruction) { return builder.push(std::move(instruction)); }
  mir::InstructionId next_id() const { return builder.next_id(); }
  // A location-table entry for the current location (or the node's), as the site of an instruction.
  mir::SiteId site();
  mir::SiteId site_at(EntityRef node);
  // A site at the node that lies in the library of the owner's unit, as a native call of an IEEE
  // subprogram does: its reports are the package's.
  mir::SiteId site_counted_in(EntityRef node, EntityRef owner);
  // The node, or a "does not resolve" / "is an error node" error.
  LoweringResult<const vhdl_ast::Node*> node(EntityRef ref);
  LoweringError not_supported(EntityRef node, std::string_view what) {
    return context.not_supported(node, scope, what);
  }
  LoweringError error_at(EntityRef node, std::string message) {
    return context.error_at(node, scope, std::move(message));
  }
  // The value a local holds, copied into a fresh local when it is a constant.
  mir::LocalIndex into_local(ScalarValue value);

  // Makes a node the current location for its lifetime, then restores the one before.
  class LocationScope {
   public:
    LocationScope(FunctionLowering& lowering, EntityRef node)
        : lowering_(lowering), saved_(lowering.location) {
      lowering.location = node;
    }
    ~LocationScope() { lowering_.location = saved_; }
    LocationScope(const LocationScope&) = delete;
    LocationScope& operator=(const LocationScope&) = delete;

   private:
    FunctionLowering& lowering_;
    EntityRef saved_;
  };

  // Makes a statement or declaration the current location and the current statement for its lifetime.
  class StatementScope {
   public:
    StatementScope(FunctionLowering& lowering, EntityRef node)
        : location_(lowering, node), lowering_(lowering), saved_(lowering.statement) {
      lowering.statement = node;
    }
    ~StatementScope() { lowering_.statement = saved_; }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

   private:
    LocationScope location_;
    FunctionLowering& lowering_;
    EntityRef saved_;
  };
};

}  // namespace lowering
