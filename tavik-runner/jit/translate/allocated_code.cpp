// The passes over a unit's allocated nodes before they are serialized.
#include "jit/translate/allocated_code.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace jit::translate {

bool always_jumps(const BaseNode* node) {
  if (node->type() != NodeType::kInst) return false;
  const auto* jump = node->as<InstNode>();
  return jump->id() == x86::Inst::kIdJmp && jump->opCount() == 1 && jump->op(0).isLabel();
}

// Moves the allocated nodes of the cold code to the end of its function, behind the epilogue. The code
// before it ends in jumps and returns and so does the cold code, so only the layout changes. A return that
// the allocator left to fall through to the epilogue (the error exit, when no slow path follows it) jumps to
// it from there.
void move_cold_code(x86::Compiler& cc, const ColdCode& cold) {
  LabelNode* first = nullptr;
  LabelNode* end = nullptr;
  if (cc.labelNodeOf(&first, cold.start) != kErrorOk || cc.labelNodeOf(&end, cold.end) != kErrorOk) return;
  std::vector<BaseNode*> nodes;
  for (BaseNode* node = first; node != nullptr && node != end; node = node->next()) nodes.push_back(node);
  if (nodes.empty() || nodes.back()->next() != end) invariant("the cold code ends at its end label");
  cc.removeNodes(nodes.front(), nodes.back());
  for (BaseNode* node : nodes) cc.addBefore(node, cold.function->endNode());
  auto last = std::find_if(nodes.rbegin(), nodes.rend(),
                           [](const BaseNode* node) { return node->type() == NodeType::kInst; });
  if (last != nodes.rend() && always_jumps(*last)) return;
  BaseNode* cursor = cc.setCursor(nodes.back());
  cc.jmp(cold.function->exitLabel());
  cc.setCursor(cursor);
}

void drop_jumps_to_next(x86::Compiler& cc, FuncNode* function) {
  for (BaseNode* node = function; node != nullptr && node != function->endNode();) {
    BaseNode* next = node->next();
    if (always_jumps(node)) {
      const Operand& target = node->as<InstNode>()->op(0);
      for (BaseNode* after = next; after != nullptr && after->type() == NodeType::kLabel;
           after = after->next()) {
        if (after->as<LabelNode>()->labelId() == target.id()) {
          cc.removeNode(node);
          break;
        }
      }
    }
    node = next;
  }
}

bool jumps_to_label(const BaseNode* node) {
  if (node->type() != NodeType::kInst) return false;
  const auto* jump = node->as<InstNode>();
  return jump->id() >= x86::Inst::kIdJa && jump->id() <= x86::Inst::kIdJz && jump->opCount() == 1 &&
         jump->op(0).isLabel();
}

// Gives the forward jumps of the code before the cold code the short form where their label lies close
// enough after them. The assembler shortens backward jumps itself, but a forward one to a label not yet bound
// takes a 32-bit displacement, four or three bytes more than one byte. The code is laid out once into a
// scratch holder with every forward jump long; as the jumps only shrink and nothing is aligned inside the
// code, a jump whose label lies at most 127 bytes after its start there stays within reach of the short
// form. The cold code, which the code reaches by displacements of 32 bits anyway, is left as it is. Code
// with no jump that could take the short form is not laid out.
void shorten_jumps(x86::Compiler& cc, const ColdCode& cold) {
  LabelNode* first_cold = nullptr;
  if (cc.labelNodeOf(&first_cold, cold.start) != kErrorOk) return;
  BaseNode* end = cold.function->endNode();
  // The instructions laid out (all but the cold code) before each label and each jump of the code before
  // the cold code. As every instruction takes a byte at least, only a jump to a label laid out after it
  // with at most 127 instructions from the jump to it may take the short form.
  std::vector<std::int64_t> label_at(cc.code()->labelCount(), -1);
  std::vector<std::pair<InstNode*, std::int64_t>> hot_jumps;
  std::int64_t laid = 0;
  bool before_cold = true;
  bool in_cold = false;
  for (BaseNode* node = cc.firstNode(); node != nullptr; node = node->next()) {
    if (node == end) in_cold = false;
    if (node == first_cold) before_cold = false, in_cold = true;
    if (in_cold) continue;
    if (node->type() == NodeType::kLabel) {
      std::uint32_t id = node->as<LabelNode>()->labelId();
      if (id < label_at.size()) label_at[id] = laid;
    } else if (node->type() == NodeType::kInst) {
      if (before_cold && jumps_to_label(node)) hot_jumps.emplace_back(node->as<InstNode>(), laid);
      ++laid;
    }
  }
  // Each jump that may take the short form with a label bound just before it, whose offset is the jump's
  // own.
  std::vector<std::pair<InstNode*, LabelNode*>> jumps;
  for (const auto& [jump, at] : hot_jumps) {
    std::uint32_t target = jump->op(0).id();
    if (target >= label_at.size() || label_at[target] <= at || label_at[target] - at > 127) continue;
    LabelNode* marker = nullptr;
    if (cc.newLabelNode(&marker) != kErrorOk) break;
    cc.addBefore(marker, jump);
    jumps.emplace_back(jump, marker);
  }
  std::vector<BaseNode*> cold_nodes;
  for (BaseNode* node = first_cold; node != nullptr && node != end; node = node->next())
    cold_nodes.push_back(node);
  if (!jumps.empty() && !cold_nodes.empty() && cold_nodes.back()->next() == end) {
    CodeHolder scratch;
    Section* scratch_cold = nullptr;
    bool laid_out =
        scratch.init(cc.code()->environment()) == kErrorOk &&
        scratch.newSection(&scratch_cold, ".cold", SIZE_MAX, SectionFlags::kExecutable, 16) == kErrorOk;
    for (std::uint32_t k = 0; laid_out && k < cc.code()->labelCount(); ++k) {
      LabelEntry* entry = nullptr;
      laid_out = scratch.newLabelEntry(&entry) == kErrorOk;
    }
    cc.removeNodes(cold_nodes.front(), cold_nodes.back());
    // The code starts in the text section of its own holder, which the scratch holder's own stands for.
    BaseNode* section = cc.firstNode();
    bool leads = section != nullptr && section->type() == NodeType::kSection;
    if (leads) cc.removeNode(section);
    if (laid_out) {
      x86::Assembler assembler(&scratch);
      laid_out = cc.serializeTo(&assembler) == kErrorOk;
    }
    if (leads) cc.addBefore(section, cc.firstNode());
    for (BaseNode* node : cold_nodes) {
      node->_prev = nullptr;
      node->_next = nullptr;
      cc.addBefore(node, end);
    }
    for (const auto& [jump, marker] : jumps) {
      std::uint32_t target = jump->op(0).id();
      if (!laid_out || !scratch.isLabelBound(target)) continue;
      std::uint64_t from = scratch.labelOffset(marker->labelId());
      std::uint64_t to = scratch.labelOffset(target);
      if (to > from && to - from <= 127) jump->addOptions(InstOptions::kShortForm);
    }
  }
  for (const auto& jump : jumps) cc.removeNode(jump.second);
}

namespace {

bool is_stack_pointer(const Operand& operand) {
  return operand.isReg() && operand.as<BaseReg>().isGp() && operand.as<BaseReg>().id() == x86::Gp::kIdSp;
}

// Whether the allocated node is `sub rsp, imm` (or `add`, by `id`), and then its immediate.
std::optional<std::int64_t> stack_adjustment(const BaseNode* node, InstId id) {
  if (node == nullptr || node->type() != NodeType::kInst) return std::nullopt;
  const auto* inst = node->as<InstNode>();
  if (inst->id() != id || inst->opCount() != 2 || !is_stack_pointer(inst->op(0)) ||
      !inst->op(0).as<x86::Gp>().isGpq() || !inst->op(1).isImm())
    return std::nullopt;
  return inst->op(1).as<Imm>().value();
}

// Whether the instruction reads or writes the stack pointer or memory through it, in its operands or
// by itself.
bool touches_stack(const InstNode& inst) {
  switch (inst.id()) {
    case x86::Inst::kIdCall:
    case x86::Inst::kIdRet:
    case x86::Inst::kIdPush:
    case x86::Inst::kIdPop:
    case x86::Inst::kIdPushf:
    case x86::Inst::kIdPopf:
    case x86::Inst::kIdEnter:
    case x86::Inst::kIdLeave:
      return true;
    default:
      break;
  }
  for (std::uint32_t k = 0; k < inst.opCount(); ++k) {
    const Operand& operand = inst.op(k);
    if (is_stack_pointer(operand)) return true;
    if (!operand.isMem()) continue;
    const auto& mem = operand.as<x86::Mem>();
    if ((mem.hasBaseReg() && mem.baseId() == x86::Gp::kIdSp) ||
        (mem.hasIndexReg() && mem.indexId() == x86::Gp::kIdSp))
      return true;
  }
  return false;
}

// A label, or an address based on one; its ID is the operand's.
bool names_label(const Operand& operand) {
  return operand.isLabel() || (operand.isMem() && operand.as<x86::Mem>().hasBaseLabel());
}

enum class Side : std::uint8_t { None, Hot, Cold };

}  // namespace

void frame_in_cold_code(x86::Compiler& cc, const ColdCode& cold) {
  FuncNode* function = cold.function;
  LabelNode* first_cold = nullptr;
  if (cc.labelNodeOf(&first_cold, cold.start) != kErrorOk) return;
  // The prologue: pushes of preserved registers, then the adjustment; the epilogue: the adjustment undone,
  // the pops, the return.
  BaseNode* sub = function->next();
  while (sub != nullptr && sub->type() == NodeType::kInst && sub->as<InstNode>()->id() == x86::Inst::kIdPush)
    sub = sub->next();
  std::optional<std::int64_t> size = stack_adjustment(sub, x86::Inst::kIdSub);
  BaseNode* add = function->exitNode()->next();
  if (!size || stack_adjustment(add, x86::Inst::kIdAdd) != size) return;
  std::vector<Side> sides(cc.code()->labelCount(), Side::None);
  Side side = Side::Hot;
  for (BaseNode* node = function->next(); node != nullptr && node != function->endNode();
       node = node->next()) {
    if (node == first_cold) side = Side::Cold;
    if (node->type() == NodeType::kLabel && node->as<LabelNode>()->labelId() < sides.size())
      sides[node->as<LabelNode>()->labelId()] = side;
  }
  if (side != Side::Cold) return;
  auto side_of = [&](const Operand& label) {
    return label.id() < sides.size() ? sides[label.id()] : Side::None;
  };
  // Past the prologue, the code before the cold code touches the stack only in its epilogue, which it ends
  // with (no code falls through into the cold code), and takes no label of the cold code but as a jump's.
  // Neither does the cold code return, fall through past its end or take a label of the code before it
  // but as a jump's.
  std::vector<InstNode*> into_cold;
  std::vector<InstNode*> out_of_cold;
  bool in_epilogue = false;
  const BaseNode* last_hot = nullptr;
  for (BaseNode* node = sub->next(); node != first_cold; node = node->next()) {
    if (node == add) {
      in_epilogue = true;
      continue;
    }
    if (node->type() == NodeType::kLabel) continue;
    if (node->type() != NodeType::kInst) return;
    auto* inst = node->as<InstNode>();
    last_hot = node;
    bool epilogue_own = in_epilogue && (inst->id() == x86::Inst::kIdPop || inst->id() == x86::Inst::kIdRet);
    if (!epilogue_own && touches_stack(*inst)) return;
    for (std::uint32_t k = 0; k < inst->opCount(); ++k) {
      const Operand& operand = inst->op(k);
      if (!names_label(operand) || side_of(operand) == Side::Hot) continue;
      if (!jumps_to_label(node) || side_of(operand) != Side::Cold) return;
      into_cold.push_back(inst);
    }
  }
  if (last_hot == nullptr || last_hot->as<InstNode>()->id() != x86::Inst::kIdRet) return;
  const BaseNode* last_cold = nullptr;
  for (BaseNode* node = first_cold; node != function->endNode(); node = node->next()) {
    if (node->type() == NodeType::kLabel) continue;
    if (node->type() != NodeType::kInst && node->type() != NodeType::kInvoke) return;
    auto* inst = node->as<InstNode>();
    last_cold = node;
    if (inst->id() == x86::Inst::kIdRet) return;
    for (std::uint32_t k = 0; k < inst->opCount(); ++k) {
      const Operand& operand = inst->op(k);
      if (!names_label(operand) || side_of(operand) == Side::Cold) continue;
      if (!jumps_to_label(node) || side_of(operand) != Side::Hot) return;
      out_of_cold.push_back(inst);
    }
  }
  if (last_cold == nullptr || !always_jumps(last_cold)) return;
  cc.removeNode(sub);
  cc.removeNode(add);
  // One stub per label that jumps cross to, behind the cold code.
  std::vector<Label> stubs(sides.size());
  BaseNode* cursor = cc.setCursor(function->endNode()->prev());
  auto through_stub = [&](InstNode* jump, InstId adjust) {
    std::uint32_t target = jump->op(0).id();
    if (!stubs[target].isValid()) {
      stubs[target] = cc.newLabel();
      cc.bind(stubs[target]);
      cc.emit(adjust, x86::rsp, Imm(*size));
      cc.jmp(Label(target));
    }
    jump->setOp(0, stubs[target]);
  };
  for (InstNode* jump : into_cold) through_stub(jump, x86::Inst::kIdSub);
  for (InstNode* jump : out_of_cold) through_stub(jump, x86::Inst::kIdAdd);
  cc.setCursor(cursor);
}

}  // namespace jit::translate
