// Binding simple and selected names straight to declarations: visible declarations of a designator,
// selection inside packages and libraries, and the targets written into name nodes.
#pragma once

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/small_list.h"

namespace vhdl_analyzer {

using Candidates = SmallList<EntityRef, 4>;

// The declarations of a designator visible at this point: the innermost regions that declare it (outer
// overloads stay visible while every one met is overloadable), else the use items of the open regions.
Candidates visible_declarations(Context& context, const Designator& designator);
// The declarations a construct (package, library reference, other named construct) holds under a designator.
Candidates select_in_construct(Context& context, EntityRef construct, const Designator& designator);
// Whether a designator that no lookup finds is surely undeclared: package STANDARD is known, and no open
// region uses the members of a construct whose declarations are not all known (a package instance, an
// interface package).
bool lookup_is_complete(Context& context);
// `undefined-name` at a name whose designator nothing declares, with the Error node as its target.
EntityRef report_undefined_name(Context& context, NodeId name, const Designator& designator);
// `design-unit-not-found` (or the load's `circular-dependency`) at a name selected in a library that holds
// no loadable unit of that name, with the Error node as its target.
EntityRef report_unit_not_found(Context& context, NodeId name, LibraryId library,
                                const Designator& designator);
// `undefined-name` at a name when the designator surely denotes nothing here (no declaration, none in
// progress, every used package known); the Error node, else none.
EntityRef report_if_undeclared(Context& context, NodeId name, const Designator& designator);
// `ambiguous-name` at a name whose designator two use clauses make visible for declarations that hide each
// other, with the Error node as its target; otherwise as `report_if_undeclared`.
EntityRef report_if_hidden_or_undeclared(Context& context, NodeId name, const Designator& designator);

// Reports a name that denotes nothing as not declared, when that is sure: a simple name that no declaration
// makes visible, a name selected in a package that holds no such declaration, or one selected in a library
// that holds no such unit (reported as a unit not found). Gives
// the Error node of the report, or none.
EntityRef report_if_names_nothing(Context& context, NodeId name);

// Whether an entity is an uninstantiated generic package seen from outside its own declaration.
bool is_uninstantiated_package(Context& context, EntityRef entity);
// `not-selectable` at a selected name whose bound prefix is an uninstantiated generic package seen from
// outside it; whether it was reported.
bool report_if_selects_in_uninstantiated_package(Context& context, NodeId name);

// The declarations that a simple, operator, character or selected name may denote.
Candidates name_candidates(Context& context, NodeId name);

// Writes the target into a name node of the current unit; kinds without a target field are left alone.
void set_name_target(Context& context, NodeId name, EntityRef target);
// Binds a simple or selected name to the single declaration it denotes; none (unit 0) when it denotes
// nothing or more than one thing. Reports nothing.
EntityRef bind_name_by_lookup(Context& context, NodeId name);
// Binds a simple or selected name that denotes a single type or subtype declaration to it; none for
// other names. Reports nothing.
EntityRef bind_type_mark(Context& context, NodeId name);
// Binds a simple or selected name of overloaded declarations to the single one whose parameter and result
// base types are those the signature's type marks denote; none when none or several fit or a mark denotes
// no type. Reports nothing.
EntityRef bind_name_by_signature(Context& context, NodeId name, NodeId signature);
// The same choice among the given declarations.
EntityRef bind_by_signature_among(Context& context, NodeId name, NodeId signature,
                                  const Candidates& candidates);
// Whether the signature surely fits none of the candidates: all are subprograms or literals whose
// profiles are known, every type mark of the signature denotes a type, and no profile is the signature's.
bool fits_none_surely(Context& context, NodeId signature, const Candidates& candidates);

// The function of a conversion written around a formal: the single one of the name's declarations with
// one parameter of the base type `parameter`, among several the one whose result base type is `result`
// (when set). Binds the name to it.
struct ConversionBinding {
  enum class Kind : std::uint8_t { Bound, NoneFits, Ambiguous, NotFunctions };
  Kind kind = Kind::NotFunctions;
  EntityRef function;
  // Ambiguous: the functions that fit, when every declaration of the name is known.
  Candidates fitting;
};
ConversionBinding bind_conversion_function(Context& context, NodeId name, EntityRef parameter,
                                           EntityRef result);

// The prefix of a name that denotes an element, a slice or a record element of what its prefix denotes:
// indexed and sliced names, whether resolution has rewritten them yet or not, and selected names bound to
// a record element; none for other names.
NodeId part_prefix(const Context& context, NodeId name);

}  // namespace vhdl_analyzer
