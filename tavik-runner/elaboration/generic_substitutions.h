// The design's substitution of generic types and subprograms: each generic type and generic subprogram
// stands for one actual, which the code of its unit reaches through the substitution. The generics of a
// package instance stand for theirs for the whole elaboration; those of a design-entity instance while the
// instance elaborates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "elaboration/objects.h"
#include "elaboration/package_signals.h"

namespace elaboration {

// Enters generics in the design's substitution. A scoped binder takes its entries out again when it ends
// and drops what was lowered for nodes of its units, which the next instance lowers under its own actuals.
class GenericBinder {
 public:
  // An unscoped binder `again` serves a declaration elaborated again, as a package instance of a design
  // entity in its next instance: the generics that the earlier elaboration entered take their new actuals.
  GenericBinder(Environment& environment, std::vector<ast_core::UnitId> units, bool scoped,
                bool again = false);
  // A binder that enters the generics in a substitution of its own instead of the design's.
  GenericBinder(Environment& environment, environment::GenericSubstitution& target);
  ~GenericBinder();
  GenericBinder(const GenericBinder&) = delete;
  GenericBinder& operator=(const GenericBinder&) = delete;

  // Enters the actuals that a generic map gives the generic types, subprograms and packages of the formals:
  // a type for its subtype, a subprogram (and its parameters) for the subprogram it names, a package (and
  // each copy of its instance) for the package instance it names (and its copies). A generic that stands
  // for another actual already stands for the new one until a scoped binder ends, as in an instance of an
  // enclosing design entity. A new actual that names the objects or generics of the binder's units (other
  // than a generic type's subtype that reads their objects only through subtypes it alone names) and a
  // generic package whose actual is no package instance are refused as not yet supported. A generic package
  // without an actual whose own generic map determines it is left to the elaboration of the generics, which
  // elaborates that instance; any other generic without an actual is an error, unless `associated`, the
  // (formal, actual) pairs that an instantiation or a binding indication recorded, gives a generic subprogram
  // its default. A `visible_where` place ("the binding indication", "the instance") takes the pairs as the
  // subprograms visible there, of which a generic subprogram takes the first whose profile fits its own under
  // the actuals of its generic types; none fitting is an error.
  Done substitute(std::uint32_t scope, ast_core::UnitId formal_unit, const vhdl_ast::NodeList& formals,
                  ast_core::UnitId map_unit, const vhdl_ast::NodeList& map,
                  std::span<const vhdl_ast::RefPair> associated = {}, std::string_view visible_where = {});
  // Enters one node as standing for another; an actual that is a generic entered already stands for its own
  // actual.
  Done bind(std::uint32_t scope, EntityRef generic, EntityRef actual);
  // Enters a generic type, subprogram or package as standing for the actual of another generic of the same
  // kind, as an entity's generic for the component's generic of the same name.
  Done forward(std::uint32_t scope, EntityRef generic, EntityRef local);

  // The signals of package instances declared in design entities that the copies of generic packages'
  // instances stand for, which the instance that the binder serves enters in its own tables.
  const std::vector<PackageSignal>& package_signals() const { return package_signals_; }
  // Whether a generic package's actual is a further instance, whose generics the formal's names (as the
  // generics of the uninstantiated package) denote only in copies made for these actuals.
  bool rebinds_instance_generics() const { return rebinds_instance_generics_; }

 private:
  // The actual that a generic with one stands for, else the reference itself.
  EntityRef chained_actual(EntityRef actual) const;
  Done bind_subprogram(std::uint32_t scope, EntityRef generic, EntityRef actual);
  // The generic subprogram and its parameters for the subprogram declaration or body and its parameters.
  Done bind_subprogram_to(std::uint32_t scope, EntityRef generic, EntityRef subprogram);
  Done bind_package(std::uint32_t scope, EntityRef generic, EntityRef actual);
  // The generic package and the copies of its instance for the package instantiation and its copies; `at`
  // locates a refusal. `chained` tells that the package is the actual of an enclosing instance's generic.
  Done bind_package_to(std::uint32_t scope, EntityRef generic, EntityRef package, EntityRef at, bool chained);
  // In a binder with a substitution of its own: the generics of the uninstantiated package for what they
  // denote in the further instance `package`, which the actual names itself rather than through a generic
  // package of an enclosing instance.
  // Binds a formal package's copy of a generic of its package to what the actual package gives it.
  Done bind_formal_generic(std::uint32_t scope, EntityRef copy, EntityRef generic, EntityRef package,
                           EntityRef uninstantiated);
  Done bind_instance_generics(std::uint32_t scope, EntityRef package, EntityRef uninstantiated);
  // Records that the code of the binder's units calls the subprograms of the package instance, declared in
  // a design entity, in the instance of the scope, or in the one an enclosing instance's generic reaches it
  // in when chained.
  void record_package_scope(std::uint32_t scope, EntityRef package, bool chained);
  // Records that the code of the binder's units calls the subprograms of the region in the instance of the
  // scope, or in the one recorded already when chained; so do the names of `name_unit` read outside frames.
  // `by_name` records the region as a subtype whose names read objects there.
  void record_actual_scope(std::uint32_t scope, EntityRef region, bool chained,
                           ast_core::UnitId name_unit = {}, bool by_name = false);
  // The subtype declarations of the binder's units that a generic type's actual names, through the subtypes
  // it names, with the actual itself when it lies in them.
  std::vector<EntityRef> own_subtypes_read(EntityRef actual);
  // Whether what the actual names of the binder's units, through those subtypes, are objects alone, and each
  // of the subtypes is named in those units only as the actual of a generic type: an instance of an
  // enclosing design entity then reads the subtypes' names in the enclosing instance.
  bool reads_own_objects_through_subtypes(EntityRef actual);

  // Records that the code of the binder's units reads the objects that the subtype of a generic type's
  // actual reads (through the subtypes it names) in the instance of the scope, where its bounds are
  // elaborated: the constants and generics of the enclosing instance, outside packages and the binder's
  // units. A chained actual, the actual of an enclosing instance's generic type that this one passes on,
  // adds the binder's units to the objects that instance recorded, which keep their scope.
  void record_subtype_reads(std::uint32_t scope, EntityRef actual, bool chained = false);
  // Whether the actual names, through the declarations of the binder's units that it names, an object or a
  // generic type, subprogram or package of those units.
  bool names_own_declarations(EntityRef actual);
  // Whether the reference lies in one of the binder's units.
  bool is_own(EntityRef ref) const {
    return std::find(units_.begin(), units_.end(), ref.unit) != units_.end();
  }

  Environment& environment_;
  std::vector<ast_core::UnitId> units_;
  environment::GenericSubstitution& target_;
  bool scoped_;
  bool again_;
  std::vector<EntityRef> entered_;
  // The generics given another actual by this binder, each with the actual it stood for before.
  std::vector<std::pair<EntityRef, EntityRef>> shadowed_;
  // The package instances whose scope this binder recorded, each with the record before.
  std::vector<std::pair<EntityRef, std::optional<lowering::LoweringContext::PackageActualScope>>>
      package_scopes_;
  // The same for the subtypes of generic type actuals whose names read objects in another instance.
  std::vector<std::pair<EntityRef, std::optional<lowering::LoweringContext::PackageActualScope>>>
      subtype_scopes_;
  std::vector<PackageSignal> package_signals_;
  // The units of the package instances whose scope this binder recorded, other than those declaring them.
  std::vector<ast_core::UnitId> held_units_;
  bool rebinds_instance_generics_ = false;
};

// The copies that generic instantiation made below the root, each with the node it was copied from.
std::vector<std::pair<EntityRef, EntityRef>> instance_copies(environment::NodeStore& store, EntityRef root);

// Whether the generic is a type, subprogram or package, given a value through the substitution rather than
// the constant tables.
bool is_substituted_generic(Environment& environment, EntityRef generic);

}  // namespace elaboration
