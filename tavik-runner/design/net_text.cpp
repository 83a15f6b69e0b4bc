// Text forms: a variant's name and its fields by name, identifiers in their short forms.
#include "design/net_text.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <span>

#include "design/ids.h"

namespace design::nets {

namespace {

namespace net = runtime::module::net;
using runtime::module::ActivitySource;
using runtime::module::CompositeSource;
using runtime::module::ResolutionSource;

struct Writer {
  std::string& out;

  void id(const char* prefix, std::uint32_t value) { out += id_text(prefix, value); }
  void ids(const char* prefix, std::span<const std::uint32_t> values) {
    out += '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (k != 0) out += ", ";
      id(prefix, values[k]);
    }
    out += ']';
  }
  void field(const char* name, bool first = false) {
    out += first ? " { " : ", ";
    out += name;
    out += ": ";
  }
  void end() { out += " }"; }
  void bits(std::uint64_t value) {
    char text[96];
    std::snprintf(text, sizeof text, "0x%" PRIx64 " (i64: %" PRId64 ", u64: %" PRIu64 ")", value,
                  static_cast<std::int64_t>(value), value);
    out += text;
  }
  void duration(std::int64_t delay) {
    out += "Duration(";
    out += delay < 0 ? "\u221e" : std::to_string(delay) + " fs";
    out += ')';
  }
  void origin(std::uint32_t value) { out += "NetOrigin(" + std::to_string(value) + ")"; }
  void conversion(std::uint32_t function) {
    if (function == 0) {
      out += "None";
      return;
    }
    out += "Some(";
    id("fn", function);
    out += ')';
  }
  void activity(std::span<const ActivitySource> sources) {
    out += '[';
    for (std::size_t k = 0; k < sources.size(); ++k) {
      if (k != 0) out += ", ";
      switch (sources[k].kind) {
        case ActivitySource::Kind::Driver:
          out += "Driver(" + id_text("dr", sources[k].id) + ")";
          break;
        case ActivitySource::Kind::Element:
          out += "Element(" + id_text("se", sources[k].id) + ")";
          break;
        case ActivitySource::Kind::Composite:
          out += "Composite(" + id_text("cs", sources[k].id) + ")";
          break;
      }
    }
    out += ']';
  }
  void resolution(const std::vector<ResolutionSource>& sources) {
    out += '[';
    for (std::size_t k = 0; k < sources.size(); ++k) {
      if (k != 0) out += ", ";
      bool driver = sources[k].kind == ResolutionSource::Kind::Driver;
      out += driver ? "Driver(" + id_text("dr", sources[k].id) + ")"
                    : "Port(" + id_text("se", sources[k].id) + ")";
    }
    out += ']';
  }
  void composite_sources(const std::vector<CompositeSource>& sources) {
    out += '[';
    for (std::size_t k = 0; k < sources.size(); ++k) {
      if (k != 0) out += ", ";
      bool drivers = sources[k].kind == CompositeSource::Kind::Drivers;
      out += drivers ? "Drivers(" : "Ports(";
      ids(drivers ? "dr" : "se", sources[k].ids);
      out += ')';
    }
    out += ']';
  }

  void operator()(const net::SetActiveIf& i) {
    out += "SetActiveIf";
    field("target_id", true), id("se", i.target_id);
    field("sources"), activity(i.sources);
    end();
  }
  void operator()(const net::CompositeSetActiveIf& i) {
    out += "CompositeSetActiveIf";
    field("target_id", true), id("cs", i.target_id);
    field("sources"), activity(i.sources);
    end();
  }
  void operator()(const net::SetDrivingFromDefault& i) {
    out += "SetDrivingFromDefault";
    field("target_id", true), id("se", i.target_id);
    field("value"), bits(i.value);
    end();
  }
  void operator()(const net::SetDrivingFromDriver& i) {
    out += "SetDrivingFromDriver";
    field("target_id", true), id("se", i.target_id);
    field("driver_id"), id("dr", i.driver_id);
    end();
  }
  void operator()(const net::SetDrivingFromFormal& i) {
    out += "SetDrivingFromFormal";
    field("target_id", true), id("se", i.target_id);
    field("formal_id"), id("se", i.formal_id);
    field("scope_id"), id("sc", i.scope_id);
    field("conversion_id"), conversion(i.conversion_id);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::SetDrivingFromCompositeFormal& i) {
    out += "SetDrivingFromCompositeFormal";
    field("target_ids", true), ids("se", i.target_ids);
    field("formal_ids"), ids("se", i.formal_ids);
    field("scope_id"), id("sc", i.scope_id);
    field("conversion_id"), id("fn", i.conversion_id);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::SetDrivingFromResolution& i) {
    out += "SetDrivingFromResolution";
    field("target_id", true), id("se", i.target_id);
    field("scope_id"), id("sc", i.scope_id);
    field("resolution_id"), id("fn", i.resolution_id);
    field("sources"), resolution(i.sources);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::SetDrivingFromCompositeResolution& i) {
    out += "SetDrivingFromCompositeResolution";
    field("target_ids", true), ids("se", i.target_ids);
    field("scope_id"), id("sc", i.scope_id);
    field("resolution_id"), id("fn", i.resolution_id);
    field("sources"), composite_sources(i.sources);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::DelayedResolution& i) {
    out += "DelayedResolution";
    field("initial", true);
    out += '[';
    for (std::size_t k = 0; k < i.initial.size(); ++k) {
      if (k != 0) out += ", ";
      out += "(" + id_text("se", i.initial[k].first) + ", " + id_text("dr", i.initial[k].second) + ")";
    }
    out += ']';
    field("resolution"), append_instruction(out, i.resolution);
    end();
  }
  void operator()(const net::SetEffectiveFromDriving& i) {
    out += "SetEffectiveFromDriving";
    field("target_id", true), id("se", i.target_id);
    end();
  }
  void operator()(const net::SetEffectiveFromActual& i) {
    out += "SetEffectiveFromActual";
    field("target_id", true), id("se", i.target_id);
    field("actual_id"), id("se", i.actual_id);
    field("scope_id"), id("sc", i.scope_id);
    field("conversion_id"), conversion(i.conversion_id);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::SetEffectiveFromCompositeActual& i) {
    out += "SetEffectiveFromCompositeActual";
    field("target_ids", true), ids("se", i.target_ids);
    field("actual_ids"), ids("se", i.actual_ids);
    field("scope_id"), id("sc", i.scope_id);
    field("conversion_id"), id("fn", i.conversion_id);
    field("origin"), origin(i.origin);
    end();
  }
  void operator()(const net::SetEffectiveFromDefault& i) {
    out += "SetEffectiveFromDefault";
    field("target_id", true), id("se", i.target_id);
    field("value"), bits(i.value);
    end();
  }
  void operator()(const net::ImplicitTimeout& i) {
    out += "ImplicitTimeout";
    field("target_id", true), id("se", i.target_id);
    field("prefix_leaves"), ids("se", i.prefix_leaves);
    field("driver_id"), id("dr", i.driver_id);
    field("delay"), duration(i.delay);
    field("gate");
    out += i.gate == runtime::module::Gate::Event ? "Event" : "Active";
    end();
  }
  void operator()(const net::TransactionToggle& i) {
    out += "TransactionToggle";
    field("target_id", true), id("se", i.target_id);
    field("prefix_leaves"), ids("se", i.prefix_leaves);
    end();
  }
  void operator()(const net::ScheduleDelayed& i) {
    out += "ScheduleDelayed";
    field("prefix_leaves", true), ids("se", i.prefix_leaves);
    field("driver_ids"), ids("dr", i.driver_ids);
    field("delay"), duration(i.delay);
    end();
  }
};

}  // namespace

void append_instruction(std::string& out, const runtime::module::NetInstruction& instruction) {
  std::visit([&](const auto& item) { Writer{out}(runtime::module::unboxed(item)); }, instruction);
}

std::string instruction_text(const runtime::module::NetInstruction& instruction) {
  std::string out;
  append_instruction(out, instruction);
  return out;
}

void append_descriptor(std::string& out, const runtime::module::NetDescriptor& descriptor,
                       std::span<const runtime::module::NetInstruction> tape) {
  out += "NetDescriptor { unchanged: ";
  switch (descriptor.unchanged.kind) {
    case runtime::module::Unchanged::Kind::Tape:
      out += "Tape";
      break;
    case runtime::module::Unchanged::Kind::ActivityPrefix:
      out += "ActivityPrefix(" + std::to_string(descriptor.unchanged.prefix) + ")";
      break;
    case runtime::module::Unchanged::Kind::Nothing:
      out += "Nothing";
      break;
  }
  out += ", instructions: [";
  for (std::size_t k = 0; k < tape.size(); ++k) {
    if (k != 0) out += ", ";
    append_instruction(out, tape[k]);
  }
  out += "] }";
}

}  // namespace design::nets
