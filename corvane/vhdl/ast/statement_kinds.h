// Groups of statement kinds that the analyzer's passes treat alike.
#pragma once

#include "vhdl/ast/node.h"

namespace vhdl_ast {

// A sequential signal assignment: simple, conditional or selected, of a waveform, a force or a release.
constexpr bool is_sequential_signal_assignment(NodeKind kind) {
  switch (kind) {
    case NodeKind::SimpleWaveformAssignment:
    case NodeKind::SimpleForceAssignment:
    case NodeKind::SimpleReleaseAssignment:
    case NodeKind::ConditionalWaveformAssignment:
    case NodeKind::ConditionalForceAssignment:
    case NodeKind::SelectedWaveformAssignment:
    case NodeKind::SelectedForceAssignment:
      return true;
    default:
      return false;
  }
}

// A simple, conditional or selected variable assignment.
constexpr bool is_variable_assignment(NodeKind kind) {
  return kind == NodeKind::SimpleVariableAssignment || kind == NodeKind::ConditionalVariableAssignment ||
         kind == NodeKind::SelectedVariableAssignment;
}

// A simple, conditional or selected concurrent signal assignment.
constexpr bool is_concurrent_signal_assignment(NodeKind kind) {
  return kind == NodeKind::ConcurrentSimpleSignalAssignment ||
         kind == NodeKind::ConcurrentConditionalSignalAssignment ||
         kind == NodeKind::ConcurrentSelectedSignalAssignment;
}

// A statement of a sequence of statements: of a process, a subprogram body or a compound statement.
constexpr bool is_sequential_statement(NodeKind kind) {
  if (is_sequential_signal_assignment(kind) || is_variable_assignment(kind)) return true;
  switch (kind) {
    case NodeKind::WaitStatement:
    case NodeKind::AssertionStatement:
    case NodeKind::ReportStatement:
    case NodeKind::ProcedureCallStatement:
    case NodeKind::IfStatement:
    case NodeKind::CaseStatement:
    case NodeKind::LoopStatement:
    case NodeKind::NextStatement:
    case NodeKind::ExitStatement:
    case NodeKind::ReturnStatement:
    case NodeKind::NullStatement:
      return true;
    default:
      return false;
  }
}

// A statement of an architecture, a block or a generate statement body.
constexpr bool is_concurrent_statement(NodeKind kind) {
  if (is_concurrent_signal_assignment(kind)) return true;
  switch (kind) {
    case NodeKind::BlockStatement:
    case NodeKind::ProcessStatement:
    case NodeKind::ConcurrentProcedureCallStatement:
    case NodeKind::ConcurrentAssertionStatement:
    case NodeKind::ComponentInstantiationStatement:
    case NodeKind::ForGenerateStatement:
    case NodeKind::IfGenerateStatement:
    case NodeKind::CaseGenerateStatement:
      return true;
    default:
      return false;
  }
}

// A sequential or concurrent statement: a node that a statement label names.
constexpr bool is_statement(NodeKind kind) {
  return is_sequential_statement(kind) || is_concurrent_statement(kind);
}

}  // namespace vhdl_ast
