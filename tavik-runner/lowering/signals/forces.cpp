// Force and release assignments.
#include "lowering/signals/forces.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "lowering/signals/composite_signals.h"
#include "lowering/signals/signal_access.h"
#include "lowering/values/expression_values.h"

namespace lowering::signals {

namespace {

// The force mode of an assignment that leaves it out: the driving value of a signal that the code drives
// through a port or a formal, else the effective value. An external name takes the mode of the object
// it denotes.
mir::ForceMode default_mode(FunctionLowering& lowering, EntityRef declaration) {
  if (const lowered::SignalFormal* formal = signal_formal_kind(lowering, declaration))
    return formal->driver ? mir::ForceMode::Out : mir::ForceMode::In;
  const auto& external = lowering.context.external_signal_targets;
  if (auto target = external.find(declaration); target != external.end()) declaration = target->second;
  return object_force_mode(lowering.context.store, declaration);
}

// The mode of a force or release: the one written, the default of the object, or, for an external name
// whose object is elaborated after the code, the one its mode constant tells as the code runs.
struct ForceModes {
  mir::ForceMode mode = mir::ForceMode::In;
  std::optional<std::uint32_t> late;  // the scoped constant that holds 1 for out
};

// Pushes the schedule that `push` emits for the mode, or for each mode under a branch on the late one.
template <class Push>
void push_in_mode(FunctionLowering& lowering, const ForceModes& modes, Push push) {
  if (!modes.late) {
    push(modes.mode);
    return;
  }
  ScalarValue out = values::lookup_constant_scalar(lowering, *modes.late);
  mir::InstructionId to_out = lowering.push(mir::ins::Invalid{});
  push(mir::ForceMode::In);
  mir::InstructionId to_end = lowering.push(mir::ins::Invalid{});
  lowering.builder.replace(to_out, mir::ins::Branch{lowering.next_id(), out, false});
  push(mir::ForceMode::Out);
  lowering.builder.replace(to_end, mir::ins::Jump{lowering.next_id()});
}

LoweringResult<util::Unit> lower_composite_force(FunctionLowering& lowering, EntityRef at, EntityRef target,
                                                 const ForceModes& mode, ast_core::NodeId value) {
  auto ids = composite_wait_ids(lowering, target);
  if (!ids) return util::Err{std::move(ids).error()};
  if (!*ids) return util::Err{lowering.not_supported(at, "force targets that are not signal names")};
  if (!value.is_some()) {
    push_in_mode(lowering, mode, [&](mir::ForceMode each) {
      lowering.push(mir::ins::ScheduleRelease{**ids, each});
    });
    return util::Unit{};
  }
  // The value takes the layout of the target's part, which a copy into storage of that layout checks.
  auto part = composites::lower_name_part(lowering, target);
  if (!part) return util::Err{std::move(part).error()};
  auto lowered = composites::lower_composite(lowering, EntityRef{at.unit, value}, part->place.layout);
  if (!lowered) return util::Err{std::move(lowered).error()};
  ScalarValue size = composites::layout_size(lowering, part->place.layout);
  mir::LocalIndex buffer = composites::reserve_storage(lowering, size, false);
  mir::CompositeSource place{ScalarValue::local(buffer), part->place.layout};
  composites::push_checked_copy(lowering, *lowered, place);
  push_in_mode(lowering, mode, [&](mir::ForceMode each) {
    lowering.push(mir::ins::ScheduleForce{**ids, each, place});
  });
  return util::Unit{};
}

}  // namespace

mir::ForceMode object_force_mode(environment::NodeStore& store, EntityRef declaration) {
  const vhdl_ast::Node* node = store.vhdl_node(declaration);
  const auto* port = node != nullptr ? node->get_if<vhdl_ast::InterfaceObjectDeclaration>() : nullptr;
  if (port == nullptr) return mir::ForceMode::In;
  switch (port->mode) {
    case vhdl_ast::Mode::Out:
    case vhdl_ast::Mode::Inout:
    case vhdl_ast::Mode::Buffer:
      return mir::ForceMode::Out;
    default:
      return mir::ForceMode::In;
  }
}

LoweringResult<util::Unit> lower_force(FunctionLowering& lowering, EntityRef at, ast_core::NodeId target,
                                       vhdl_ast::ForceMode mode, ast_core::NodeId value) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target_name{at.unit, target};
  EntityRef root = composite_signal_root(lowering, target_name);
  EntityRef declaration =
      root.is_set() ? root
                    : environment::follow_aliases(store, environment::try_name_target(store, target_name));
  // The default mode depends on the object, which a late external name knows once it is bound.
  bool explicit_mode = mode == vhdl_ast::ForceMode::In || mode == vhdl_ast::ForceMode::Out;
  ForceModes force_mode;
  if (mode == vhdl_ast::ForceMode::Out) force_mode.mode = mir::ForceMode::Out;
  const auto& late_modes = lowering.context.late_force_modes;
  if (auto late = late_modes.find(declaration);
      !explicit_mode && lowering.context.late_external_signals.contains(declaration) &&
      late != late_modes.end())
    force_mode.late = late->second;
  else if (!explicit_mode)
    force_mode.mode = default_mode(lowering, declaration);
  // The design passes keep forced signals apart from the signals they would share a value with.
  if (signal_formal_kind(lowering, declaration) != nullptr || is_composite_formal(lowering, declaration))
    lowering.context.forces_formals = true;
  else
    lowering.context.forced_signals.insert(declaration);
  if (root.is_set() && composites::is_composite_expression(lowering, target_name))
    return lower_composite_force(lowering, at, target_name, force_mode, value);
  std::optional<SignalSlot> slot = signal_of_name(lowering, target_name);
  if (!slot && store.vhdl_node(declaration) != nullptr &&
      store.vhdl_node(declaration)->kind() == vhdl_ast::NodeKind::ExternalName)
    return util::Err{lowering.not_supported(
        at, "force and release through an external name whose object is elaborated after the process")};
  if (!slot) return util::Err{lowering.not_supported(at, "force targets that are not signal names")};
  std::optional<ScalarValue> forced;
  if (value.is_some()) {
    auto lowered = values::lower_scalar(lowering, EntityRef{at.unit, value});
    if (!lowered) return util::Err{std::move(lowered).error()};
    auto check = scalar_check_layout(lowering, target_name, *slot);
    if (!check) return util::Err{std::move(check).error()};
    lowering.push(mir::ins::CheckSubtype{*lowered, *check, lowering.site()});
    forced = *lowered;
  }
  mir::LocalIndex signal = signal_index(lowering, *slot);
  push_in_mode(lowering, force_mode, [&](mir::ForceMode each) {
    lowering.push(mir::ins::ScheduleForceReleaseScalar{ScalarValue::local(signal), each, forced});
  });
  return util::Unit{};
}

}  // namespace lowering::signals
