// What names of analysed units denote: the entity at the root of a name, and whether it is an object.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "lowering/environment/node_store.h"

namespace environment {

// The entity that a name denotes, through the generic substitution: the target of a simple, operator,
// character or selected name; for an indexed name, a slice or a record element selection the object at
// its root. None for other nodes, for calls and conversions, for unresolved names and for names bound to
// an Error node.
EntityRef try_name_target(NodeStore& store, EntityRef name);

// What a selected name that selects a generic through an instance of its package, `p.t` or a formal
// package's `b.t`, denotes in that instance, given the name's target through the substitution; the target
// for other names.
EntityRef selected_generic(NodeStore& store, EntityRef name, EntityRef target);

// Whether two declarations of any kind have the same designator.
bool same_declared_name(NodeStore& store, EntityRef a, EntityRef b);

// The entity behind aliases (object and non-object aliases alike), at most 64 steps.
EntityRef follow_aliases(NodeStore& store, EntityRef entity);

// Whether an entity is an object, aliases followed: a signal, variable, constant, file, interface object,
// implicit signal (also through an alias of its attribute name) or parameter, or a loop or generate
// parameter.
bool is_object(NodeStore& store, EntityRef entity);

// The alias declaration that a simple or selected name denotes when it is an alias of an object, or of a
// part of one, named otherwise than by an external name or an implicit signal's attribute name (both bound
// like declared signals); none for other names.
EntityRef object_alias(NodeStore& store, EntityRef name);

// The prefix of an indexed, applied, sliced or selected name; none for other nodes.
std::optional<ast_core::NodeId> part_prefix(const vhdl_ast::Node& node);

// The prefix and index expressions of an indexed name (an indexed name, arguments applied to a name, or a
// call whose function name denotes an object), association formals dropped.
struct Indexing {
  EntityRef prefix;
  std::vector<EntityRef> indexes;
};
std::optional<Indexing> indexing_of(NodeStore& store, EntityRef name);

// The range that arguments applied to a name give when they slice it (one explicit range, as in the name
// `m(2)(7 downto 4)` of an alias declaration); none when they index or call.
EntityRef applied_range(NodeStore& store, EntityRef name);

// The slice prefix and range of a slice name, also of arguments applied as one explicit range.
std::optional<std::pair<EntityRef, EntityRef>> slice_of(NodeStore& store, EntityRef name);

// The name at the root of the prefixes of an element, slice or field name: `x` of `x(0).a`, `r.a` or
// `x(3 downto 2)`; the name itself for other names.
EntityRef designator_root(NodeStore& store, EntityRef name);

// The name that an alias declaration aliases.
EntityRef aliased_name(NodeStore& store, EntityRef alias);

// Whether the declaration is the one named `name` of package `package` in library `library`.
bool is_declared_in(NodeStore& store, EntityRef declaration, std::string_view library,
                    std::string_view package, std::string_view name);

}  // namespace environment
