#include "vhdl/ast/semantic/region.h"

#include <limits>

#include "util/fatal.h"

namespace vhdl_ast::semantic {

DesignatorKey DesignatorKey::of(const Designator& designator) {
  DesignatorKey key;
  switch (designator.kind) {
    case Designator::Kind::None:
    case Designator::Kind::Identifier:
      key.form = designator.identifier.is_extended() ? Form::Extended : Form::Basic;
      key.text = std::string(designator.identifier.text());
      break;
    case Designator::Kind::Operator:
      key.form = Form::Operator;
      key.code = static_cast<std::uint32_t>(designator.op);
      break;
    case Designator::Kind::Character:
      key.form = Form::Character;
      key.code = designator.character;
      break;
  }
  return key;
}

bool operator==(const DesignatorKey& a, const DesignatorKey& b) {
  if (a.form != b.form) return false;
  switch (a.form) {
    case DesignatorKey::Form::Basic:
      return names::eq_ignore_case(a.text, b.text);
    case DesignatorKey::Form::Extended:
      return a.text == b.text;
    case DesignatorKey::Form::Operator:
    case DesignatorKey::Form::Character:
      return a.code == b.code;
  }
  return false;
}

std::size_t DesignatorKeyHash::operator()(const DesignatorKey& key) const {
  std::size_t form = static_cast<std::size_t>(key.form) * 0x9e3779b97f4a7c15ull;
  switch (key.form) {
    case DesignatorKey::Form::Basic:
      return form ^ names::hash_value(names::Identifier::basic(key.text));
    case DesignatorKey::Form::Extended:
      return form ^ std::hash<std::string>{}(key.text);
    case DesignatorKey::Form::Operator:
    case DesignatorKey::Form::Character:
      return form ^ std::hash<std::uint32_t>{}(key.code);
  }
  return form;
}

Region Region::from_declarations(std::vector<DeclarationEntry> entries) {
  Region region;
  region.table_.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > std::numeric_limits<std::uint32_t>::max()) util::fatal("too many declarations in one region");
    region.table_[DesignatorKey::of(entries[i].designator)].push_back(static_cast<std::uint32_t>(i));
  }
  region.entries_ = std::move(entries);
  return region;
}

std::span<const std::uint32_t> Region::positions(const Designator& designator) const {
  auto found = table_.find(DesignatorKey::of(designator));
  if (found == table_.end()) return {};
  return found->second;
}

}  // namespace vhdl_ast::semantic
