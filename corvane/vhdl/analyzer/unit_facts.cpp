#include "vhdl/analyzer/unit_facts.h"

#include <functional>

#include "vhdl/analyzer/resolve/call_facts.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer {

UnitFacts::UnitFacts() = default;
UnitFacts::~UnitFacts() = default;

UnitFacts& UnitFacts::of(const vhdl_ast::DesignUnit& unit) {
  // A unit carries one kind of attachment: these facts.
  return static_cast<UnitFacts&>(unit.attachment(
      []() -> std::unique_ptr<vhdl_ast::UnitAttachment> { return std::make_unique<UnitFacts>(); }));
}

const unevaluated::ParentMap& UnitFacts::parents(const vhdl_ast::DesignUnit& unit) {
  std::call_once(parents_built_, [&] { parents_ = std::make_unique<const unevaluated::ParentMap>(unit); });
  return *parents_;
}

std::size_t UnitFacts::SelectionKeyHash::operator()(
    const std::pair<const vhdl_ast::ScopeTable*, std::uint32_t>& key) const {
  return std::hash<const void*>{}(key.first) ^ (std::size_t{key.second} * 0x9E3779B97F4A7C15ull);
}

const visibility::VisibleSet* UnitFacts::selected(const vhdl_ast::ScopeTable& table,
                                                  std::uint32_t first) const {
  std::shared_lock lock(selected_mutex_);
  auto found = selected_.find({&table, first});
  return found == selected_.end() ? nullptr : found->second.get();
}

const visibility::VisibleSet& UnitFacts::keep_selected(const vhdl_ast::ScopeTable& table, std::uint32_t first,
                                                       visibility::VisibleSet set) {
  std::unique_lock lock(selected_mutex_);
  auto [at, added] = selected_.try_emplace({&table, first});
  if (added) at->second = std::make_unique<const visibility::VisibleSet>(std::move(set));
  return *at->second;
}

const resolve::CallFacts* UnitFacts::call_facts(ast_core::NodeId node) const {
  std::shared_lock lock(call_facts_mutex_);
  auto found = call_facts_.find(node.value);
  return found == call_facts_.end() ? nullptr : found->second.get();
}

const resolve::CallFacts& UnitFacts::keep_call_facts(ast_core::NodeId node, const resolve::CallFacts& facts) {
  std::unique_lock lock(call_facts_mutex_);
  auto [at, added] = call_facts_.try_emplace(node.value);
  if (added) at->second = std::make_unique<const resolve::CallFacts>(facts);
  return *at->second;
}

}  // namespace vhdl_analyzer
