// Frame links and the objects of enclosing frames.
#include "lowering/context/outer_slots.h"

#include <memory>
#include <variant>

#include "util/fatal.h"
#include "vhdl/ast/design_unit.h"

namespace lowering {

namespace {

using vhdl_ast::NodeKind;

// The local of a frame's function that holds the link to the frame around it: 1 for a method, whose
// protected object comes first, else 0.
std::uint32_t link_local(FunctionLowering& lowering, EntityRef frame) {
  if (!frame.is_set()) return 0;
  return enclosing_frame(lowering.context.store, frame, lowering.context.package_instance_homes).method ? 1
                                                                                                        : 0;
}

// The address of the frame `levels` up: the current frame's own for 0, its link for 1, and one more link
// load for every further level.
ScalarValue frame_address(FunctionLowering& lowering, std::uint32_t levels) {
  if (levels == 0) {
    mir::LocalIndex pointer = lowering.new_local();
    lowering.push(mir::ins::LoadFramePointer{pointer});
    return ScalarValue::local(pointer);
  }
  EntityRef at = lowering.frame;
  ScalarValue link = ScalarValue::local(mir::LocalIndex{link_local(lowering, at)});
  for (std::uint32_t level = 1; level < levels; ++level) {
    if (at.is_set())
      at = enclosing_frame(lowering.context.store, at, lowering.context.package_instance_homes).owner;
    mir::LocalIndex address = lowering.new_local();
    lowering.push(
        mir::ins::OffsetPointer{link, ScalarValue::immediate(8 * link_local(lowering, at)), address});
    mir::LocalIndex loaded = lowering.new_local();
    lowering.push(mir::ins::Load{ScalarValue::local(address), mir::AccessType::U64, loaded});
    link = ScalarValue::local(loaded);
  }
  return link;
}

// The address of local `slot` of the frame `depth` levels up.
ScalarValue slot_address(FunctionLowering& lowering, std::uint32_t depth, mir::LocalIndex slot) {
  ScalarValue frame = frame_address(lowering, depth);
  mir::LocalIndex address = lowering.new_local();
  lowering.push(
      mir::ins::OffsetPointer{frame, ScalarValue::immediate(std::uint64_t{slot.value} * 8), address});
  return ScalarValue::local(address);
}

// A fresh local holding what local `slot` of the frame `depth` levels up holds.
mir::LocalIndex load_slot(FunctionLowering& lowering, std::uint32_t depth, mir::LocalIndex slot) {
  ScalarValue address = slot_address(lowering, depth, slot);
  mir::LocalIndex value = lowering.new_local();
  lowering.push(mir::ins::Load{address, mir::AccessType::U64, value});
  return value;
}

// The operand with its local loaded from the frame `depth` levels up; a constant stays as it is.
ScalarValue reload(FunctionLowering& lowering, std::uint32_t depth, ScalarValue operand) {
  if (!operand.is_local()) return operand;
  return ScalarValue::local(load_slot(lowering, depth, operand.local_index()));
}

mir::CompositeSource reload(FunctionLowering& lowering, std::uint32_t depth, mir::CompositeSource source) {
  return {reload(lowering, depth, source.base), reload(lowering, depth, source.layout)};
}

LoweredValue reach(FunctionLowering& lowering, std::uint32_t depth, const LoweredValue& inner) {
  return std::visit(
      [&](const auto& v) -> LoweredValue {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, lowered::Scalar>) {
          // A variable is read and written in its slot; a constant value needs no frame.
          if (!v.value.is_local()) return lowered::Scalar{v.value, reload(lowering, depth, v.subtype)};
          ScalarValue address = slot_address(lowering, depth, v.value.local_index());
          return lowered::At{address, reload(lowering, depth, v.subtype)};
        } else if constexpr (std::is_same_v<V, lowered::At>) {
          return lowered::At{reload(lowering, depth, v.address), reload(lowering, depth, v.subtype)};
        } else if constexpr (std::is_same_v<V, lowered::DataWord>) {
          return lowered::DataWord{load_slot(lowering, depth, v.data), v.word,
                                   reload(lowering, depth, v.subtype)};
        } else if constexpr (std::is_same_v<V, lowered::Subtype>) {
          return lowered::Subtype{reload(lowering, depth, v.layout)};
        } else if constexpr (std::is_same_v<V, lowered::Layout>) {
          return lowered::Layout{reload(lowering, depth, v.layout)};
        } else if constexpr (std::is_same_v<V, lowered::Composite>) {
          return lowered::Composite{reload(lowering, depth, v.base), reload(lowering, depth, v.layout)};
        } else if constexpr (std::is_same_v<V, lowered::SignalFormal>) {
          std::optional<ScalarValue> driver;
          if (v.driver) driver = reload(lowering, depth, *v.driver);
          return lowered::SignalFormal{reload(lowering, depth, v.signal), driver, v.mode,
                                       reload(lowering, depth, v.subtype)};
        } else if constexpr (std::is_same_v<V, lowered::CompositeSignalFormal>) {
          std::optional<mir::CompositeSource> driver;
          if (v.driver) driver = reload(lowering, depth, *v.driver);
          return lowered::CompositeSignalFormal{reload(lowering, depth, v.signal), driver,
                                                reload(lowering, depth, v.value_layout), v.mode};
        } else if constexpr (std::is_same_v<V, lowered::File>) {
          return lowered::File{load_slot(lowering, depth, v.local)};
        } else if constexpr (std::is_same_v<V, lowered::Object>) {
          return lowered::Object{load_slot(lowering, depth, v.local)};
        } else if constexpr (std::is_same_v<V, lowered::Block>) {
          return v;
        } else {
          util::fatal("internal error: entered unreachable code: an outer slot is never nested in another");
        }
      },
      inner);
}

}  // namespace

EnclosingFrame enclosing_frame(environment::NodeStore& store, EntityRef body, const InstanceHomes& homes) {
  EnclosingFrame frame;
  if (store.unit(body.unit) == nullptr || !body.node.is_some()) return frame;
  // A protected type body stands for its constructor, a method too.
  const vhdl_ast::Node* start = store.vhdl_node(body);
  bool through_protected = start != nullptr && start->kind() == NodeKind::ProtectedTypeBody;
  // A subprogram of a package instance declared in a protected type body is no method.
  bool through_instance = false;
  for (EntityRef at = body; at.node.is_some();) {
    const vhdl_ast::DesignUnit* unit = store.unit(at.unit);
    if (unit == nullptr) break;
    // The copy of a generic subprogram's body is a unit of its own, whose root lies where its instance does,
    // a method where that is a protected type body.
    bool copied_body = at == body && !unit->parent(at.node).is_some();
    if (auto home = homes.find(at); home != homes.end() && (at != body || copied_body)) {
      at = home->second;
      through_instance = through_instance || !copied_body;
      continue;
    }
    at.node = unit->parent(at.node);
    if (!at.node.is_some()) break;
    NodeKind kind = unit->nodes()[at.node.index()].kind();
    // A method reaches the frame that its protected type is declared in.
    if (kind == NodeKind::ProtectedTypeBody && !frame.owner.is_set() && !through_instance)
      through_protected = true;
    if (kind != NodeKind::SubprogramBody && kind != NodeKind::ProcessStatement) continue;
    if (!frame.owner.is_set()) {
      frame.owner = at;
      frame.method = through_protected;
    }
    ++frame.depth;
    if (kind == NodeKind::ProcessStatement) break;
  }
  return frame;
}

bool lies_inside(environment::NodeStore& store, EntityRef body, EntityRef frame, const InstanceHomes& homes) {
  for (EntityRef at = body; at.is_set(); at = enclosing_frame(store, at, homes).owner)
    if (at != body && at == frame) return true;
  return false;
}

void enter_enclosing_bindings(FunctionLowering& lowering, const Bindings& enclosing) {
  for (const auto& [declaration, value] : enclosing) {
    if (const auto* outer = std::get_if<lowered::Outer>(&value)) {
      lowering.bindings.insert_or_assign(declaration, lowered::Outer{outer->depth + 1, outer->slot});
      continue;
    }
    lowering.bindings.insert_or_assign(declaration,
                                       lowered::Outer{1, std::make_shared<const LoweredValue>(value)});
  }
}

std::optional<ScalarValue> static_link(FunctionLowering& lowering, EntityRef owner) {
  std::uint32_t levels = 0;
  for (EntityRef at = lowering.frame; at != owner; ++levels) {
    if (!at.is_set()) return std::nullopt;
    at = enclosing_frame(lowering.context.store, at, lowering.context.package_instance_homes).owner;
  }
  return frame_address(lowering, levels);
}

LoweredValue outer_slot_address(FunctionLowering& lowering, const LoweredValue& value) {
  const auto* outer = std::get_if<lowered::Outer>(&value);
  if (outer == nullptr) return value;
  return reach(lowering, outer->depth, *outer->slot);
}

std::optional<LoweredValue> bound_value(FunctionLowering& lowering, EntityRef declaration) {
  auto found = lowering.bindings.find(declaration);
  if (found != lowering.bindings.end()) return outer_slot_address(lowering, found->second);
  auto shared = lowering.context.shared_variables.find(declaration);
  if (shared == lowering.context.shared_variables.end() || !shared->second.composite) return std::nullopt;
  mir::LocalIndex base = lowering.new_local();
  mir::LocalIndex layout = lowering.new_local();
  lowering.push(mir::ins::VariableLookup{ScalarValue::immediate(shared->second.scoped_id),
                                         mir::CompositeTarget{base, layout}});
  return lowered::Composite{ScalarValue::local(base), ScalarValue::local(layout)};
}

const LoweredValue& own_view(const LoweredValue& value) {
  if (const auto* outer = std::get_if<lowered::Outer>(&value)) return *outer->slot;
  return value;
}

}  // namespace lowering
