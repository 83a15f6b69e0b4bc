#include "session/unit_name.h"

namespace session {
namespace {

std::string lower_basic(const OwnedIdentifier& id) {
  if (id.extended) return id.display();
  std::string out = id.text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

template <class Write>
std::string compose(const DesignUnitName& name, Write write) {
  switch (name.form) {
    case DesignUnitName::Form::Primary:
      return write(name.first);
    case DesignUnitName::Form::Architecture:
      return write(name.first) + "(" + write(name.second) + ")";
    case DesignUnitName::Form::PackageBody:
      return "body " + write(name.first);
    case DesignUnitName::Form::None:
      return "<erroneous>";
  }
  util::fatal("a design-unit name has one of four forms");
}

}  // namespace

std::size_t hash_identifier(names::Identifier identifier) { return names::hash_value(identifier); }

DesignUnitName DesignUnitName::of(const vhdl_ast::UnitName& name) {
  switch (name.form) {
    case Form::Primary:
    case Form::PackageBody:
      return {name.form, OwnedIdentifier::of(name.first), {}};
    case Form::Architecture:
      return {name.form, OwnedIdentifier::of(name.first), OwnedIdentifier::of(name.second)};
    case Form::None:
      return {};
  }
  util::fatal("a design-unit name has one of four forms");
}

vhdl_ast::UnitName DesignUnitName::view() const { return {form, first.view(), second.view()}; }

std::string DesignUnitName::text() const {
  return compose(*this, [](const OwnedIdentifier& id) { return id.display(); });
}

std::string DesignUnitName::canonical_text() const { return compose(*this, lower_basic); }

bool operator==(const DesignUnitName& a, const DesignUnitName& b) {
  if (a.form != b.form) return false;
  switch (a.form) {
    case DesignUnitName::Form::None:
      return true;
    case DesignUnitName::Form::Architecture:
      return a.first == b.first && a.second == b.second;
    case DesignUnitName::Form::Primary:
    case DesignUnitName::Form::PackageBody:
      return a.first == b.first;
  }
  return false;
}

std::size_t hash_unit_name(const DesignUnitName& name) {
  std::size_t hash = mix_hash(0, static_cast<std::size_t>(name.form));
  if (name.form == DesignUnitName::Form::None) return hash;
  hash = mix_hash(hash, hash_identifier(name.first.view()));
  if (name.form == DesignUnitName::Form::Architecture)
    hash = mix_hash(hash, hash_identifier(name.second.view()));
  return hash;
}

}  // namespace session
