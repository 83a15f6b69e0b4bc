// User-defined attributes: the value that `attribute a of e : class is value;` gives the named entity.
#pragma once

#include <optional>

#include "lowering/context/function_lowering.h"

namespace lowering::expressions {

// Where the value of the attribute name's user-defined attribute comes from: the static expression given
// for the entity, lowered where the attribute is named, or else the `attribute ... is` item itself, whose
// expression was evaluated once when that item was elaborated.
struct UserAttributeValue {
  EntityRef expression;
  EntityRef specification;
};

// The value of the attribute name's user-defined attribute for its prefix's entity. None for names of
// predefined attributes; an error when the entity was given no value for it.
std::optional<LoweringResult<UserAttributeValue>> user_attribute_value(FunctionLowering& lowering,
                                                                       EntityRef attribute);

// Whether the value that an `attribute ... is` item gives is evaluated when the item is elaborated, into an
// object of its own that the attribute's names read: a value that is not globally static.
bool evaluated_when_elaborated(environment::NodeStore& store, EntityRef specification);

// The subtype of the values of the attribute that the `attribute ... is` item gives a value.
EntityRef attribute_value_subtype(environment::NodeStore& store, EntityRef specification);

// The value that elaborating the `attribute ... is` item gave the attribute, read through its own object
// or its constant; `attribute` locates the errors.
LoweringResult<ScalarValue> stored_attribute_scalar(FunctionLowering& lowering, EntityRef attribute,
                                                    EntityRef specification);
LoweringResult<mir::CompositeSource> stored_attribute_composite(FunctionLowering& lowering,
                                                                EntityRef attribute, EntityRef specification);

}  // namespace lowering::expressions
