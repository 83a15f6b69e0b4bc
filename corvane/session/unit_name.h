// Owned library and design-unit names: the keys of the session's tables, with equality and hashing that
// follow identifier equality (basic identifiers ignore ASCII case, extended ones compare exactly).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ast-core/names.h"
#include "vhdl/ast/design_unit.h"

namespace session {

// An identifier that owns its text.
struct OwnedIdentifier {
  std::string text;
  bool extended = false;

  static OwnedIdentifier of(names::Identifier identifier) {
    return {std::string(identifier.text()), identifier.is_extended()};
  }
  static OwnedIdentifier basic(std::string_view text) { return {std::string(text), false}; }
  names::Identifier view() const {
    return extended ? names::Identifier::extended(text) : names::Identifier::basic(text);
  }
  // Source form: an extended identifier between backslashes, inner backslashes doubled.
  std::string display() const { return view().display(); }

  friend bool operator==(const OwnedIdentifier& a, const OwnedIdentifier& b) { return a.view() == b.view(); }
};

// A hash that agrees with identifier equality (letter case of basic identifiers folded).
std::size_t hash_identifier(names::Identifier identifier);

// Transparent hashing and equality, so that tables keyed by owned identifiers are searched with views.
struct IdentifierHash {
  using is_transparent = void;
  std::size_t operator()(const OwnedIdentifier& id) const { return hash_identifier(id.view()); }
  std::size_t operator()(names::Identifier id) const { return hash_identifier(id); }
};
struct IdentifierEqual {
  using is_transparent = void;
  static names::Identifier as_view(const OwnedIdentifier& id) { return id.view(); }
  static names::Identifier as_view(names::Identifier id) { return id; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return as_view(a) == as_view(b);
  }
};

// The name of a VHDL design unit within its library: a primary unit, an architecture (entity, then its own
// identifier), a package body (its package), or no usable name.
struct DesignUnitName {
  using Form = vhdl_ast::UnitName::Form;
  Form form = Form::None;
  OwnedIdentifier first;
  OwnedIdentifier second;

  static DesignUnitName of(const vhdl_ast::UnitName& name);
  static DesignUnitName primary(names::Identifier name) { return of(vhdl_ast::UnitName::primary(name)); }
  vhdl_ast::UnitName view() const;

  bool is_erroneous() const { return form == Form::None; }
  bool is_secondary() const { return form == Form::Architecture || form == Form::PackageBody; }
  // The name of the primary unit of a secondary unit.
  DesignUnitName primary_name() const { return {Form::Primary, first, {}}; }
  // The identifier that a selected name in a use clause would use: the primary unit, the architecture.
  const OwnedIdentifier& simple_name() const { return form == Form::Architecture ? second : first; }

  // "counter", "counter(rtl)", "body pkg" with identifiers in source form; "<erroneous>".
  std::string text() const;
  // The same with basic identifiers in lower case: the form that digests depend on.
  std::string canonical_text() const;

  friend bool operator==(const DesignUnitName& a, const DesignUnitName& b);
};

std::size_t hash_unit_name(const DesignUnitName& name);

struct UnitNameHash {
  std::size_t operator()(const DesignUnitName& name) const { return hash_unit_name(name); }
};

// Mixes a value into a running hash.
inline std::size_t mix_hash(std::size_t seed, std::size_t value) {
  return (seed ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

}  // namespace session
