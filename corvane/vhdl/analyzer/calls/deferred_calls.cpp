#include "vhdl/analyzer/calls/deferred_calls.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/calls/pure_references.h"
#include "vhdl/analyzer/calls/signal_reads.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/analyzer/unevaluated/unevaluated.h"
#include "vhdl/ast/statement_kinds.h"
#include "vhdl/ast/traversal.h"

namespace vhdl_analyzer::calls {

namespace {

constexpr int MAX_CALLEE_STEPS = 64;
constexpr int MAX_PARENT_STEPS = 1024;

NodeId parent_in(const vhdl_ast::DesignUnit& unit, const unevaluated::ParentMap& parents, NodeId node) {
  NodeId stored = unit.parent(node);
  return stored.is_some() ? stored : parents.parent(node);
}

bool forbids_wait(const Node& node) {
  if (const auto* body = node.get_if<vhdl_ast::SubprogramBody>()) return body->is_function;
  if (const auto* process = node.get_if<vhdl_ast::ProcessStatement>())
    return process->sensitivity.kind != vhdl_ast::ProcessSensitivity::Kind::None;
  return node.kind() == NodeKind::ProtectedTypeBody;
}

bool in_no_wait_context(const vhdl_ast::DesignUnit& unit, const unevaluated::ParentMap& parents,
                        NodeId node) {
  NodeId at = node;
  for (int step = 0; at.is_some() && step < MAX_PARENT_STEPS; ++step) {
    if (forbids_wait(unit.node(at))) return true;
    at = parent_in(unit, parents, at);
  }
  return false;
}

bool in_passive_process(const vhdl_ast::DesignUnit& unit, const unevaluated::ParentMap& parents,
                        NodeId node) {
  NodeId at = parent_in(unit, parents, node);
  for (int step = 0; at.is_some() && step < MAX_PARENT_STEPS; ++step) {
    NodeId parent = parent_in(unit, parents, at);
    if (unit.node(at).kind() == NodeKind::ProcessStatement && parent.is_some() &&
        unit.node(parent).kind() == NodeKind::EntityDeclaration)
      return true;
    at = parent;
  }
  return false;
}

bool in_pure_function(const vhdl_ast::DesignUnit& unit, const unevaluated::ParentMap& parents, NodeId node) {
  NodeId at = parent_in(unit, parents, node);
  for (int step = 0; at.is_some() && step < MAX_PARENT_STEPS; ++step) {
    const auto* body = unit.node(at).get_if<vhdl_ast::SubprogramBody>();
    if (body != nullptr && body->is_function && body->purity != vhdl_ast::Purity::Impure) return true;
    at = parent_in(unit, parents, at);
  }
  return false;
}

bool is_nested_region(NodeKind kind) {
  return kind == NodeKind::SubprogramDeclaration || kind == NodeKind::SubprogramBody ||
         kind == NodeKind::ProtectedTypeBody;
}

const BodyMap& declaration_bodies(const Context& context, RunCache& cache, ast_core::UnitId unit_id) {
  auto found = cache.bodies.find(unit_id.value);
  if (found != cache.bodies.end()) return found->second;
  // A unit not loaded yet is not remembered: a cache kept across loads must still see its bodies later.
  static const BodyMap none;
  const vhdl_ast::DesignUnit* unit = context.unit(unit_id);
  if (unit == nullptr) return none;
  BodyMap& map = cache.bodies[unit_id.value];
  std::span<const Node> nodes = unit->nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (const auto* body = nodes[i].get_if<vhdl_ast::SubprogramBody>())
      if (body->reference.is_set())
        map.try_emplace(body->reference, EntityRef{unit_id, NodeId::from_index(i)});
  return map;
}

// What a rule makes of one body: skipped (neither tested nor followed further), or a finding.
struct Verdict {
  bool skip = false;
  EntityRef finding;
};

// Follows a call through the bodies it reaches, breadth first, each body once, until the rule finds
// something.
template <class Rule>
EntityRef search_bodies(const Context& context, RunCache& cache, EntityRef callee, bool procedures_only,
                        Rule&& rule) {
  std::deque<EntityRef> queue{callee};
  std::unordered_set<EntityRef, EntityRefHash> visited;
  while (!queue.empty()) {
    EntityRef next = queue.front();
    queue.pop_front();
    std::optional<BodyOfCallee> body = body_of_callee(context, cache, next);
    if (!body || !visited.insert(body->body).second) continue;
    auto found = cache.summaries.find(body->body);
    if (found == cache.summaries.end())
      found = cache.summaries.emplace(body->body, summarize_subprogram(context, cache, body->body)).first;
    const BodySummary& summary = found->second;
    Verdict verdict = rule(*body, summary);
    if (verdict.skip) continue;
    if (verdict.finding.is_set()) return verdict.finding;
    for (const CallSite& call : summary.calls)
      if (!procedures_only || !call.is_function) queue.push_back(call.callee);
  }
  return {};
}

// A process with the sensitivity list `all`: each call that reaches a body of another design unit reading
// signals other than its signal parameters is a side effect, reported once per call.
void check_process_all(Context& context, RunCache& cache, EntityRef process) {
  BodySummary summary = summarize_subprogram(context, cache, process);
  std::unordered_map<EntityRef, std::vector<EntityRef>, EntityRefHash> reads;
  std::unordered_set<std::uint32_t> reported;
  for (const CallSite& site : summary.calls) {
    if (reported.contains(site.at.node.value)) continue;
    EntityRef finding =
        search_bodies(context, cache, site.callee, false, [&](const BodyOfCallee& found, const BodySummary&) {
          if (found.declaring_unit == context.unit_id()) return Verdict{false, {}};
          auto [entry, inserted] = reads.try_emplace(found.body);
          if (inserted) collect_signal_reads(context, found.body, entry->second);
          return Verdict{false, entry->second.empty() ? EntityRef{} : entry->second.front()};
        });
    if (!finding.is_set()) continue;
    reported.insert(site.at.node.value);
    RelatedDeclaration note{finding, NoteLabel::BecauseOfThis};
    context.push_diagnostic(context.make_diagnostic(context.current().first_line_span(site.at.node),
                                                    VhdlDiagnosticKind::SideEffect, std::span(&note, 1)));
  }
}

}  // namespace

BodySummary summarize_subprogram(const Context& context, RunCache& cache, EntityRef root) {
  BodySummary summary;
  const vhdl_ast::DesignUnit* unit = context.unit(root.unit);
  if (unit == nullptr) return summary;
  auto& parents = cache.parents[root.unit.value];
  if (!parents) parents = context.shared_parent_map(root.unit);
  summary.in_no_wait_context = in_no_wait_context(*unit, *parents, root.node);
  summary.in_passive_process = in_passive_process(*unit, *parents, root.node);
  summary.in_pure_function = in_pure_function(*unit, *parents, root.node);
  std::vector<NodeId> work;
  const Node& root_node = unit->node(root.node);
  if (const auto* body = root_node.get_if<vhdl_ast::SubprogramBody>()) {
    work.assign(body->declarations.begin(), body->declarations.end());
    work.insert(work.end(), body->statements.begin(), body->statements.end());
    std::reverse(work.begin(), work.end());
  } else {
    work.push_back(root.node);
  }
  std::unordered_set<std::uint32_t> statement_calls;
  while (!work.empty()) {
    NodeId node = work.back();
    work.pop_back();
    if (!node.is_some()) continue;
    const Node& record = unit->node(node);
    NodeKind kind = record.kind();
    if (node != root.node && is_nested_region(kind)) continue;
    if (kind == NodeKind::WaitStatement && !summary.first_wait.is_set())
      summary.first_wait = EntityRef{root.unit, node};
    if (vhdl_ast::is_sequential_signal_assignment(kind) && !summary.first_signal_assignment.is_set())
      summary.first_signal_assignment = EntityRef{root.unit, node};
    if (NodeId call = statement_call(record); call.is_some()) statement_calls.insert(call.value);
    EntityRef at{root.unit, node};
    if (kind == NodeKind::SimpleName || kind == NodeKind::SelectedName) {
      EntityRef target = name_target(context, at);
      if (target.is_set() && context.kind(target) != NodeKind::Error)
        summary.object_references.push_back(ObjectReference{target, at});
    }
    EntityRef callee = statement_calls.contains(node.value) ? EntityRef{} : callee_of(context, at);
    if (callee.is_set()) summary.calls.push_back(CallSite{callee, at, is_function_call(context, at)});
    std::vector<NodeId> children;
    vhdl_ast::visit_children(record, [&](NodeId child) { children.push_back(child); });
    work.insert(work.end(), children.rbegin(), children.rend());
  }
  return summary;
}

}  // namespace vhdl_analyzer::calls

namespace vhdl_analyzer::calls {

std::optional<BodyOfCallee> body_of_callee(const Context& context, RunCache& cache, EntityRef callee) {
  EntityRef at = unalias(context, callee);
  ast_core::UnitId declaring = at.unit;
  for (int step = 0; step < MAX_CALLEE_STEPS; ++step) {
    if (!at.is_set() || context.unit(at.unit) == nullptr) return std::nullopt;
    const Node& node = context.node(at);
    switch (node.kind()) {
      case NodeKind::SubprogramBody:
        return BodyOfCallee{at, declaring};
      case NodeKind::SubprogramDeclaration: {
        const BodyMap& own = declaration_bodies(context, cache, at.unit);
        if (auto found = own.find(at); found != own.end()) return BodyOfCallee{found->second, declaring};
        const BodyMap& current = declaration_bodies(context, cache, context.unit_id());
        if (auto found = current.find(at); found != current.end())
          return BodyOfCallee{found->second, declaring};
        // A declaration copied into an instance leads to the declaration it was copied from.
        std::optional<EntityRef> origin = context.unit(at.unit)->origin(at.node);
        if (!origin) return std::nullopt;
        at = *origin;
        break;
      }
      case NodeKind::SubprogramInstantiationDeclaration: {
        NodeId name = node.get<vhdl_ast::SubprogramInstantiationDeclaration>().uninstantiated_name;
        EntityRef uninstantiated = name_target(context, EntityRef{at.unit, name});
        if (!uninstantiated.is_set()) return std::nullopt;
        at = unalias(context, uninstantiated);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

void check_deferred_calls(Context& context) {
  std::vector<DeferredCallCheck> items = std::move(context.deferred_call_checks());
  context.deferred_call_checks().clear();
  std::unordered_set<std::uint64_t> seen;
  RunCache cache;
  check_pure_references(context, cache);
  for (const DeferredCallCheck& item : items) {
    std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(item.kind)} << 32) | item.node.value;
    if (item.kind == DeferredCallKind::PureFunction) key ^= std::uint64_t{item.scope.value} << 40;
    if (!seen.insert(key).second) continue;
    EntityRef call = context.here(item.node);
    if (item.kind == DeferredCallKind::ProcessAll) {
      check_process_all(context, cache, call);
      continue;
    }
    EntityRef callee = callee_of(context, call);
    if (!callee.is_set()) continue;
    EntityRef finding;
    VhdlDiagnosticKind kind;
    if (item.kind == DeferredCallKind::PureFunction) {
      if (is_function_call(context, call)) continue;
      EntityRef function = context.here(item.scope);
      auto side_effect = [&](const BodyOfCallee& found, const BodySummary& summary) {
        // Bodies inside the function, or inside another pure function, are left alone.
        if (within_node(context, cache, found.body, function) || summary.in_pure_function)
          return Verdict{true, {}};
        for (const ObjectReference& reference : summary.object_references)
          if (!within_node(context, cache, reference.object, found.body) &&
              is_outside_scopes(context, cache, reference.object, function))
            return Verdict{false, reference.at};
        return Verdict{false, {}};
      };
      finding = search_bodies(context, cache, callee, true, side_effect);
      if (!finding.is_set()) continue;
      RelatedDeclaration note{finding, NoteLabel::BecauseOfThis};
      context.push_relaxable_diagnostic(context.make_diagnostic(
          context.current().first_line_span(item.node), VhdlDiagnosticKind::SideEffect, std::span(&note, 1)));
      continue;
    }
    if (item.kind == DeferredCallKind::NoWait) {
      kind = VhdlDiagnosticKind::WaitNotAllowed;
      finding =
          search_bodies(context, cache, callee, true, [](const BodyOfCallee&, const BodySummary& summary) {
            if (summary.in_no_wait_context) return Verdict{true, {}};
            return Verdict{false, summary.first_wait};
          });
    } else {
      kind = VhdlDiagnosticKind::NotPassive;
      finding =
          search_bodies(context, cache, callee, false, [](const BodyOfCallee&, const BodySummary& summary) {
            if (summary.in_passive_process) return Verdict{true, {}};
            return Verdict{false, summary.first_signal_assignment};
          });
    }
    if (!finding.is_set()) continue;
    RelatedDeclaration note{finding, NoteLabel::BecauseOfThis};
    context.push_diagnostic(
        context.make_diagnostic(context.current().first_line_span(item.node), kind, std::span(&note, 1)));
  }
}

}  // namespace vhdl_analyzer::calls
