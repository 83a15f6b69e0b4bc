// Visits of the identifiers that a net instruction names: its signal elements (or slots) and its drivers.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>

#include "runtime/module/design_tables.h"

namespace design::nets {

namespace net = runtime::module::net;
using runtime::module::NetInstruction;

// Calls `f(id)` on every signal id of the instruction (a reference it may rewrite when the instruction is
// mutable), nested resolutions included: targets, formals, actuals, Element activity sources, Port
// resolution sources, prefix leaves, the signal side of DelayedResolution's pairs. Driver, composite,
// function and scope ids are not visited.
template <class Instruction, class F>
void for_each_signal(Instruction& instruction, F&& f) {
  auto all = [&](auto& ids) {
    for (auto& id : ids) f(id);
  };
  auto activity = [&](auto& sources) {
    for (auto& source : sources)
      if (source.kind == runtime::module::ActivitySource::Kind::Element) f(source.id);
  };
  std::visit(
      [&](auto& boxed) {
        auto& item = runtime::module::unboxed(boxed);
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, net::SetActiveIf>) {
          f(item.target_id);
          activity(item.sources);
        } else if constexpr (std::is_same_v<T, net::CompositeSetActiveIf>) {
          activity(item.sources);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromDefault> ||
                             std::is_same_v<T, net::SetDrivingFromDriver> ||
                             std::is_same_v<T, net::SetEffectiveFromDriving> ||
                             std::is_same_v<T, net::SetEffectiveFromDefault>) {
          f(item.target_id);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromFormal>) {
          f(item.target_id);
          f(item.formal_id);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromCompositeFormal>) {
          all(item.target_ids);
          all(item.formal_ids);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromResolution>) {
          f(item.target_id);
          for (auto& source : item.sources)
            if (source.kind == runtime::module::ResolutionSource::Kind::Port) f(source.id);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromCompositeResolution>) {
          all(item.target_ids);
          for (auto& source : item.sources)
            if (source.kind == runtime::module::CompositeSource::Kind::Ports) all(source.ids);
        } else if constexpr (std::is_same_v<T, net::DelayedResolution>) {
          for (auto& pair : item.initial) f(pair.first);
          for_each_signal(item.resolution, f);
        } else if constexpr (std::is_same_v<T, net::SetEffectiveFromActual>) {
          f(item.target_id);
          f(item.actual_id);
        } else if constexpr (std::is_same_v<T, net::SetEffectiveFromCompositeActual>) {
          all(item.target_ids);
          all(item.actual_ids);
        } else if constexpr (std::is_same_v<T, net::ImplicitTimeout>) {
          f(item.target_id);
          all(item.prefix_leaves);
        } else if constexpr (std::is_same_v<T, net::TransactionToggle>) {
          f(item.target_id);
          all(item.prefix_leaves);
        } else if constexpr (std::is_same_v<T, net::ScheduleDelayed>) {
          all(item.prefix_leaves);
        }
      },
      instruction);
}

// Calls `f(std::uint32_t)` on every driver id of the instruction, nested resolutions included.
template <class F>
void for_each_driver(const NetInstruction& instruction, F&& f) {
  auto activity = [&](const auto& sources) {
    for (const auto& source : sources)
      if (source.kind == runtime::module::ActivitySource::Kind::Driver) f(source.id);
  };
  std::visit(
      [&](const auto& boxed) {
        const auto& item = runtime::module::unboxed(boxed);
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, net::SetActiveIf> || std::is_same_v<T, net::CompositeSetActiveIf>) {
          activity(item.sources);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromDriver>) {
          f(item.driver_id);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromResolution>) {
          for (const auto& source : item.sources)
            if (source.kind == runtime::module::ResolutionSource::Kind::Driver) f(source.id);
        } else if constexpr (std::is_same_v<T, net::SetDrivingFromCompositeResolution>) {
          for (const auto& source : item.sources)
            if (source.kind == runtime::module::CompositeSource::Kind::Drivers)
              for (std::uint32_t id : source.ids) f(id);
        } else if constexpr (std::is_same_v<T, net::DelayedResolution>) {
          for (const auto& pair : item.initial) f(pair.second);
          for_each_driver(item.resolution, f);
        } else if constexpr (std::is_same_v<T, net::ImplicitTimeout>) {
          f(item.driver_id);
        } else if constexpr (std::is_same_v<T, net::ScheduleDelayed>) {
          for (std::uint32_t id : item.driver_ids) f(id);
        }
      },
      instruction);
}

}  // namespace design::nets
