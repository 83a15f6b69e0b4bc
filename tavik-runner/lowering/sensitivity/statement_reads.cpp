#include "lowering/sensitivity/statement_reads.h"

#include "lowering/environment/calls.h"
#include "lowering/sensitivity/target_reads.h"
#include "platform/stack.h"

namespace lowering::sensitivity {

namespace {

using ast_core::UnitId;
using environment::NodeError;
using environment::NodeStore;
using vhdl_ast::NodeId;
using vhdl_ast::NodeKind;
using vhdl_ast::NodeList;
using Status = util::Status<NodeError>;

class Walk {
 public:
  Walk(NodeStore& store, std::vector<EntityRef>& reads) : store_(store), reads_(reads) {}

  Status statements(std::span<const EntityRef> statements) {
    for (EntityRef statement : statements)
      if (Status done = this->statement(statement); !done.ok()) return done;
    return util::Unit{};
  }

 private:
  Status nested(UnitId unit, const NodeList& list) {
    std::vector<EntityRef> statements;
    statements.reserve(list.size);
    for (NodeId id : list) statements.push_back(EntityRef{unit, id});
    return platform::stack::guarded([&] { return this->statements(statements); });
  }

  void add(UnitId unit, NodeId id) {
    if (id.is_some()) reads_.push_back(EntityRef{unit, id});
  }
  void add_all(UnitId unit, const NodeList& list) {
    for (NodeId id : list) add(unit, id);
  }
  void add_reject(UnitId unit, const vhdl_ast::DelayMechanism& delay) {
    if (delay.kind == vhdl_ast::DelayMechanism::Kind::Inertial) add(unit, delay.reject);
  }

  // Each part of the list, read as the kind P.
  template <class P, class F>
  Status parts(UnitId unit, const NodeList& list, F&& each) {
    for (NodeId id : list) {
      auto node = store_.read(EntityRef{unit, id});
      if (!node.ok()) return util::Err{std::move(node).error()};
      if (const auto* part = (*node)->get_if<P>()) each(*part);
    }
    return util::Unit{};
  }

  Status conditional_waveforms(UnitId unit, const NodeList& list) {
    return parts<vhdl_ast::ConditionalWaveform>(unit, list, [&](const vhdl_ast::ConditionalWaveform& part) {
      add(unit, part.condition);
      add_all(unit, part.waveform);
    });
  }
  Status conditional_expressions(UnitId unit, const NodeList& list) {
    return parts<vhdl_ast::ConditionalExpression>(unit, list,
                                                  [&](const vhdl_ast::ConditionalExpression& part) {
                                                    add(unit, part.expression);
                                                    add(unit, part.condition);
                                                  });
  }
  Status selected_waveforms(UnitId unit, const NodeList& list) {
    return parts<vhdl_ast::SelectedWaveformAlternative>(
        unit, list, [&](const vhdl_ast::SelectedWaveformAlternative& part) { add_all(unit, part.waveform); });
  }
  Status selected_expressions(UnitId unit, const NodeList& list) {
    return parts<vhdl_ast::SelectedExpressionAlternative>(
        unit, list, [&](const vhdl_ast::SelectedExpressionAlternative& part) { add(unit, part.expression); });
  }

  void procedure_call(EntityRef statement, const vhdl_ast::ProcedureCallStatement& call) {
    UnitId unit = statement.unit;
    EntityRef procedure = environment::procedure_of_call(store_, statement);
    if (!procedure.is_set()) {
      add(unit, call.call);
      return;
    }
    std::vector<EntityRef> actuals =
        environment::call_actual_reads(store_, EntityRef{unit, call.call}, procedure);
    reads_.insert(reads_.end(), actuals.begin(), actuals.end());
  }

  Status statement(EntityRef at) {
    auto read = store_.read(at);
    if (!read.ok()) return util::Err{std::move(read).error()};
    const vhdl_ast::Node& node = **read;
    UnitId unit = at.unit;
    node.visit([&](const auto& payload) {
      if constexpr (requires { payload.target; })
        if constexpr (std::is_same_v<std::decay_t<decltype(payload.target)>, NodeId>)
          target_reads(store_, EntityRef{unit, payload.target}, reads_);
    });
    switch (node.kind()) {
      case NodeKind::AssertionStatement: {
        const auto& assertion = node.get<vhdl_ast::AssertionStatement>();
        add(unit, assertion.condition);
        add(unit, assertion.report);
        add(unit, assertion.severity);
        return util::Unit{};
      }
      case NodeKind::ReportStatement: {
        const auto& report = node.get<vhdl_ast::ReportStatement>();
        add(unit, report.report);
        add(unit, report.severity);
        return util::Unit{};
      }
      case NodeKind::SimpleWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::SimpleWaveformAssignment>();
        add_all(unit, assignment.waveform);
        add_reject(unit, assignment.delay);
        return util::Unit{};
      }
      case NodeKind::SimpleForceAssignment:
        add(unit, node.get<vhdl_ast::SimpleForceAssignment>().expression);
        return util::Unit{};
      case NodeKind::ConditionalWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::ConditionalWaveformAssignment>();
        Status done = conditional_waveforms(unit, assignment.waveforms);
        add_reject(unit, assignment.delay);
        return done;
      }
      case NodeKind::ConditionalForceAssignment:
        return conditional_expressions(unit, node.get<vhdl_ast::ConditionalForceAssignment>().expressions);
      case NodeKind::ConditionalVariableAssignment:
        return conditional_expressions(unit, node.get<vhdl_ast::ConditionalVariableAssignment>().expressions);
      case NodeKind::SelectedWaveformAssignment: {
        const auto& assignment = node.get<vhdl_ast::SelectedWaveformAssignment>();
        add(unit, assignment.selector);
        Status done = selected_waveforms(unit, assignment.alternatives);
        add_reject(unit, assignment.delay);
        return done;
      }
      case NodeKind::SelectedForceAssignment: {
        const auto& assignment = node.get<vhdl_ast::SelectedForceAssignment>();
        add(unit, assignment.selector);
        return selected_expressions(unit, assignment.alternatives);
      }
      case NodeKind::SelectedVariableAssignment: {
        const auto& assignment = node.get<vhdl_ast::SelectedVariableAssignment>();
        add(unit, assignment.selector);
        return selected_expressions(unit, assignment.alternatives);
      }
      case NodeKind::SimpleVariableAssignment:
        add(unit, node.get<vhdl_ast::SimpleVariableAssignment>().expression);
        return util::Unit{};
      case NodeKind::ProcedureCallStatement:
        procedure_call(at, node.get<vhdl_ast::ProcedureCallStatement>());
        return util::Unit{};
      case NodeKind::IfStatement:
        for (const vhdl_ast::IfBranch& branch : node.get<vhdl_ast::IfStatement>().branches) {
          add(unit, branch.condition);
          if (Status done = nested(unit, branch.statements); !done.ok()) return done;
        }
        return util::Unit{};
      case NodeKind::CaseStatement: {
        const auto& statement = node.get<vhdl_ast::CaseStatement>();
        add(unit, statement.selector);
        for (NodeId id : statement.alternatives) {
          const vhdl_ast::Node* alternative = store_.vhdl_node(EntityRef{unit, id});
          const auto* payload =
              alternative != nullptr ? alternative->get_if<vhdl_ast::CaseStatementAlternative>() : nullptr;
          if (payload == nullptr) continue;
          if (Status done = nested(unit, payload->statements); !done.ok()) return done;
        }
        return util::Unit{};
      }
      case NodeKind::LoopStatement: {
        const auto& loop = node.get<vhdl_ast::LoopStatement>();
        add(unit, loop.scheme);
        return nested(unit, loop.statements);
      }
      case NodeKind::NextStatement:
        add(unit, node.get<vhdl_ast::NextStatement>().condition);
        return util::Unit{};
      case NodeKind::ExitStatement:
        add(unit, node.get<vhdl_ast::ExitStatement>().condition);
        return util::Unit{};
      case NodeKind::ReturnStatement:
        add(unit, node.get<vhdl_ast::ReturnStatement>().expression);
        return util::Unit{};
      default:
        return util::Unit{};
    }
  }

  NodeStore& store_;
  std::vector<EntityRef>& reads_;
};

}  // namespace

util::Result<std::vector<EntityRef>, NodeError> statement_reads(NodeStore& store,
                                                                std::span<const EntityRef> statements) {
  std::vector<EntityRef> reads;
  Walk walk(store, reads);
  if (Status done = walk.statements(statements); !done.ok()) return util::Err{std::move(done).error()};
  return reads;
}

}  // namespace lowering::sensitivity
