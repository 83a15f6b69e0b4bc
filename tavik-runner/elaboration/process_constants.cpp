// Process constants evaluated at elaboration.
#include "elaboration/process_constants.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "elaboration/external_names.h"
#include "elaboration/initial_reads.h"
#include "elaboration/static_signal_names.h"
#include "lowering/calls/subprograms.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/driver_walks.h"
#include "lowering/processes/process_function.h"
#include "lowering/values/static_values.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace elaboration {

namespace {

using vhdl_ast::NodeKind;
using NodeSet = std::unordered_set<ast_core::NodeId>;

// Whether the process's constant has a value that analysis knows, which its names read as it is.
bool static_constant(Environment& environment, EntityRef constant) {
  const vhdl_ast::Node* node = environment.store.vhdl_node(constant);
  const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::ConstantDeclaration>() : nullptr;
  return declaration != nullptr && declaration->value.is_some() &&
         lowering::values::static_value(environment.store, EntityRef{constant.unit, declaration->value});
}

// Calls `visit` with each node below `root`, `root` itself too when `with_root`; stops, answering false,
// once `visit` answers false.
template <class F>
bool each_node_below(environment::NodeStore& store, EntityRef root, bool with_root, F&& visit) {
  std::vector<ast_core::NodeId> pending;
  auto push = [&](ast_core::NodeId child) { pending.push_back(child); };
  if (with_root) {
    pending.push_back(root.node);
  } else if (const vhdl_ast::Node* node = store.vhdl_node(root)) {
    vhdl_ast::visit_children(*node, push);
  }
  while (!pending.empty()) {
    EntityRef at{root.unit, pending.back()};
    pending.pop_back();
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (!visit(at, node)) return false;
    if (node != nullptr) vhdl_ast::visit_children(*node, push);
  }
  return true;
}

// The nodes below the process's declarative items, the items among them.
NodeSet declared_nodes(environment::NodeStore& store, EntityRef statement,
                       const vhdl_ast::ProcessStatement& process) {
  NodeSet nodes;
  for (ast_core::NodeId id : process.declarations)
    each_node_below(store, EntityRef{statement.unit, id}, true, [&](EntityRef at, const vhdl_ast::Node*) {
      nodes.insert(at.node);
      return true;
    });
  return nodes;
}

// The constants of the process that the names of the signals it drives or waits on name, directly or
// through the values of other such constants: their values give the static names of its drivers and of
// the signals it watches.
NodeSet constants_of_static_names(environment::NodeStore& store, EntityRef statement,
                                  const vhdl_ast::ProcessStatement& process) {
  NodeSet constants;
  auto note = [&](EntityRef at, const vhdl_ast::Node*) {
    EntityRef target = environment::try_name_target(store, at);
    const vhdl_ast::Node* declaration = target.is_set() ? store.vhdl_node(target) : nullptr;
    if (target.unit == statement.unit && declaration != nullptr &&
        declaration->kind() == NodeKind::ConstantDeclaration)
      constants.insert(target.node);
    return true;
  };
  std::vector<EntityRef> statements;
  for (ast_core::NodeId id : process.statements) statements.push_back(EntityRef{statement.unit, id});
  std::vector<lowering::expressions::DriverEntry> entries;
  // A process whose drivers cannot be read is refused where its drivers are made.
  if (!lowering::expressions::statement_drivers(store, statements, entries)) return constants;
  for (const auto& entry : entries) each_node_below(store, entry.driven, true, note);
  for (EntityRef at : statements)
    each_node_below(store, at, true, [&](EntityRef wait, const vhdl_ast::Node* node) {
      if (node != nullptr && node->kind() == NodeKind::WaitStatement)
        each_node_below(store, wait, false, note);
      return true;
    });
  // A constant's value names only constants declared before it.
  for (auto id = process.declarations.end(); id != process.declarations.begin();) {
    --id;
    if (constants.contains(*id)) each_node_below(store, EntityRef{statement.unit, *id}, false, note);
  }
  return constants;
}

// The items declared in a process that elaboration can read without the process's frame: constants
// evaluated already, types and subtypes whose declarations read only such items, the literals, elements and
// units of types, and subprograms whose names read only their own declarations, such items and what lies
// outside the process. Elaboration calls such subprograms without the process's frame.
class FramelessItems {
 public:
  FramelessItems(Environment& environment, EntityRef statement, const NodeSet& declared)
      : environment_(environment), statement_(statement), declared_(declared) {}

  // What was asked about since the last call: whether an item other than a constant evaluated already (a
  // constant then evaluated at elaboration only where static names need it, as before), and whether a
  // subprogram.
  struct Asked {
    bool beyond_constants = false;
    bool subprograms = false;
  };
  Asked take_asked() { return std::exchange(asked_, Asked{}); }

  // For an item declared in the process.
  bool known(EntityRef item) {
    if (environment_.lowering.constants.contains(item)) return true;
    asked_.beyond_constants = true;
    if (static_constant(environment_, item)) return true;
    const vhdl_ast::Node* declaration = environment_.store.vhdl_node(item);
    if (declaration == nullptr) return false;
    switch (declaration->kind()) {
      case NodeKind::EnumerationLiteral:
      case NodeKind::ElementDeclaration:
      case NodeKind::PhysicalUnit:
        return true;
      case NodeKind::TypeDeclaration:
      case NodeKind::SubtypeDeclaration:
        return answer(item);
      case NodeKind::SubprogramBody:
      case NodeKind::SubprogramDeclaration: {
        asked_.subprograms = true;
        EntityRef body = lowering::calls::body_of(environment_.lowering, item, statement_.unit);
        return body.is_set() && body.unit == statement_.unit && declared_.contains(body.node) && answer(body);
      }
      default:
        return false;
    }
  }

 private:
  // A declaration that names itself (a recursive subprogram, an access type) is answered by the rest of it.
  bool answer(EntityRef declaration) {
    auto [found, added] = answers_.try_emplace(declaration.node, true);
    if (!added) return found->second;
    bool result = reads_known(declaration);
    answers_[declaration.node] = result;
    return result;
  }

  bool reads_known(EntityRef declaration) {
    environment::NodeStore& store = environment_.store;
    NodeSet own;
    each_node_below(store, declaration, true, [&](EntityRef at, const vhdl_ast::Node*) {
      own.insert(at.node);
      return true;
    });
    return each_node_below(store, declaration, false, [&](EntityRef at, const vhdl_ast::Node* node) {
      if (node == nullptr || node->kind() == NodeKind::ExternalName) return false;
      EntityRef target = environment::try_name_target(store, at);
      if (!target.is_set() || target.unit != statement_.unit || !declared_.contains(target.node) ||
          own.contains(target.node))
        return true;
      return known(target);
    });
  }

  Environment& environment_;
  EntityRef statement_;
  const NodeSet& declared_;
  std::unordered_map<ast_core::NodeId, bool> answers_;
  Asked asked_;
};

// What the subtype and value of a process constant read, for an evaluation at elaboration.
enum class Reads : std::uint8_t {
  // Nothing that the process declares other than the items that elaboration reads without its frame, no
  // signal, variable or file, no external name (bound later) and no impure function.
  Fixed,
  // The same, but signals (ports among them) too.
  Signals,
  // Anything else.
  Other,
};

Reads constant_reads(Environment& environment, EntityRef statement, EntityRef constant,
                     const NodeSet& declared, FramelessItems& frameless) {
  environment::NodeStore& store = environment.store;
  if (calls_impure(environment, constant)) return Reads::Other;
  bool signals = false;
  bool fixed = each_node_below(store, constant, false, [&](EntityRef at, const vhdl_ast::Node* node) {
    if (node == nullptr || node->kind() == NodeKind::ExternalName) return false;
    EntityRef target = environment::try_name_target(store, at);
    if (!target.is_set()) return true;
    const vhdl_ast::Node* declaration = store.vhdl_node(target);
    if (declaration == nullptr || declaration->kind() == NodeKind::VariableDeclaration ||
        declaration->kind() == NodeKind::FileDeclaration)
      return false;
    if (target.unit == statement.unit && declared.contains(target.node)) return frameless.known(target);
    EntityRef object = environment::follow_aliases(store, target);
    signals = signals || environment.signal_objects.contains(object);
    return true;
  });
  if (!fixed) return Reads::Other;
  return signals ? Reads::Signals : Reads::Fixed;
}

// While constants of the process are evaluated, the functions it declares are called without its frame,
// lowered with no bindings of it; the process's own code lowers them again.
class FramelessFrame {
 public:
  FramelessFrame(lowering::LoweringContext& context, EntityRef process)
      : context_(context), process_(process) {}
  // Once, before the first evaluation that calls such a function.
  void enter() {
    if (entered_) return;
    entered_ = true;
    lowering::processes::forget_nested_subprograms(context_, process_);
    auto [bindings, added] = context_.frame_bindings.try_emplace(process_);
    if (!added) saved_ = std::exchange(bindings->second, {});
    context_.frameless_process = process_;
  }
  ~FramelessFrame() {
    if (!entered_) return;
    context_.frameless_process = EntityRef{};
    // The entry stays, so that lowering the process forgets what elaboration lowered.
    if (saved_) context_.frame_bindings[process_] = std::move(*saved_);
  }
  FramelessFrame(const FramelessFrame&) = delete;
  FramelessFrame& operator=(const FramelessFrame&) = delete;

 private:
  lowering::LoweringContext& context_;
  EntityRef process_;
  bool entered_ = false;
  std::optional<lowering::Bindings> saved_;
};

}  // namespace

Done elaborate_process_constants(Environment& environment, EntityRef statement,
                                 const vhdl_ast::ProcessStatement& process, std::uint32_t scope,
                                 EntityRef owner) {
  environment::NodeStore& store = environment.store;
  NodeSet declared;
  std::optional<NodeSet> named;
  FramelessItems frameless(environment, statement, declared);
  FramelessFrame frame(environment.lowering, statement);
  for (ast_core::NodeId id : process.declarations) {
    EntityRef item{statement.unit, id};
    const vhdl_ast::Node* node = store.vhdl_node(item);
    const auto* constant = node != nullptr ? node->get_if<vhdl_ast::ConstantDeclaration>() : nullptr;
    if (constant == nullptr || !constant->value.is_some()) continue;
    if (declared.empty()) declared = declared_nodes(store, statement, process);
    // One that reads an external name still waiting for its object is left to the process.
    if (external_names::waiting_signal_of(environment, scope, item).is_set()) continue;
    Reads reads = constant_reads(environment, statement, item, declared, frameless);
    FramelessItems::Asked asked = frameless.take_asked();
    if (reads == Reads::Other) continue;
    if (reads == Reads::Fixed && !asked.beyond_constants) {
      if (auto done = elaborate_constant(environment, item, scope, owner); !done) return done;
      continue;
    }
    // A constant that reads signals or other items of the process is evaluated here when static names
    // need its value, or when it reads an in port whose value initialisation changes: the signals give
    // their initial values, an in port its actual's when associated with a signal as it is, else its
    // own. The process computes the others when it starts.
    if (!named) named = constants_of_static_names(store, statement, process);
    bool needed = named->contains(id);
    if (!needed &&
        (reads != Reads::Signals ||
         !reads_ports_set_at_initialisation(environment, scope, EntityRef{statement.unit, constant->value})))
      continue;
    if (asked.subprograms) frame.enter();
    if (reads == Reads::Fixed) {
      if (auto done = elaborate_constant(environment, item, scope, owner); !done) return done;
      continue;
    }
    auto initial = initial_signal_values(environment, scope, EntityRef{statement.unit, constant->value},
                                         PortStarts::Actual);
    if (!initial) return util::Err{std::move(initial).error()};
    Done done = elaborate_constant(environment, item, scope, owner, *initial);
    if (!done && needed) return done;
    // One that no static name needs and that elaboration cannot compute is left to the process.
    if (!done) environment.lowering.constants.erase(item);
  }
  return util::Unit{};
}

}  // namespace elaboration
