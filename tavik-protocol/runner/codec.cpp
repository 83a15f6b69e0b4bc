// Encoding and decoding of whole runner-protocol values.
#include "runner/codec.h"

#include <type_traits>

namespace runner_protocol {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// ---- writing ----

// The wire index of `EventsUpdate` among the messages.
constexpr std::uint8_t EVENTS_UPDATE = 5;
static_assert(std::is_same_v<std::variant_alternative_t<EVENTS_UPDATE, RunnerMessage>, EventsUpdate>);

void write_time(Writer& w, LogicalTime time) {
  w.u64(time.physical);
  w.u64(time.delta);
}

void write_type(Writer& w, const SignalType& type) {
  w.u32(static_cast<std::uint32_t>(type.kind.index()));
  std::visit(Overloaded{
                 [](const types::Bit&) {},
                 [](const types::Logic&) {},
                 [](const types::Unsupported&) {},
                 [&](const types::Integer& t) {
                   w.i64(t.min);
                   w.i64(t.max);
                   w.u32(static_cast<std::uint32_t>(t.direction));
                 },
                 [&](const types::Real& t) {
                   w.f64(t.min);
                   w.f64(t.max);
                   w.u32(static_cast<std::uint32_t>(t.direction));
                 },
                 [&](const types::Enumeration& t) {
                   w.u64(t.names.size());
                   for (const std::string& name : t.names) w.string(name);
                 },
                 [&](const types::Array& t) {
                   TAVIK_ASSERT(t.element_type.size() == 1, "an array type has one element type");
                   w.i32(t.left);
                   w.i32(t.right);
                   w.u32(static_cast<std::uint32_t>(t.direction));
                   w.u32(t.element_count);
                   write_type(w, t.element_type.front());
                 },
                 [&](const types::Record& t) {
                   w.u64(t.fields.size());
                   for (const RecordField& field : t.fields) {
                     TAVIK_ASSERT(field.typ.size() == 1, "a record field has one type");
                     w.string(field.name);
                     write_type(w, field.typ.front());
                     w.u32(field.element_offset);
                   }
                   w.u32(t.element_count);
                 },
             },
             type.kind);
}

void write_module(Writer& w, const Module& module) {
  w.tag(module.name.has_value());
  if (module.name) w.string(*module.name);
  w.u32(static_cast<std::uint32_t>(module.kind.index()));
  if (const auto* entity = std::get_if<module_kinds::DesignEntity>(&module.kind)) {
    w.string(entity->entity);
    w.string(entity->architecture);
  }
  w.u64(module.submodules.size());
  for (const Module& sub : module.submodules) write_module(w, sub);
  w.u64(module.signals.size());
  for (const Signal& signal : module.signals) {
    w.string(signal.name);
    w.u32(signal.id);
    write_type(w, signal.typ);
  }
}

void write_hierarchy(Writer& w, const DesignHierarchy& hierarchy) {
  w.u64(hierarchy.simulation_id);
  w.tag(hierarchy.name.has_value());
  if (hierarchy.name) w.string(*hierarchy.name);
  w.f64(hierarchy.start_time);
  w.u64(hierarchy.root_modules.size());
  for (const Module& module : hierarchy.root_modules) write_module(w, module);
}

void write_reports(Writer& w, const std::vector<Report>& reports) {
  w.u64(reports.size());
  for (const Report& report : reports) {
    write_time(w, report.time);
    w.string(report.message);
    w.u32(static_cast<std::uint32_t>(report.severity));
    w.string(report.file);
    w.u32(report.line);
    w.u32(report.column);
  }
}

void write_events(Writer& w, const EventsUpdate& update) {
  write_time(w, update.start);
  write_time(w, update.end);
  w.u64(update.signals.size());
  for (const SignalEvents& signal : update.signals) {
    w.u32(signal.element_id.signal);
    w.u32(signal.element_id.element);
    w.u64(signal.events.size());
    // Sized first, then written in place: the events are most of the bytes of a busy run.
    std::size_t size = 0;
    for (const Event& event : signal.events)
      size += varint_size(event.time.physical) + varint_size(event.time.delta) + varint_size(event.value);
    std::uint8_t* at = w.extend(size);
    for (const Event& event : signal.events) {
      at = put_varint(at, event.time.physical);
      at = put_varint(at, event.time.delta);
      at = put_varint(at, event.value);
    }
  }
  write_reports(w, update.reports);
}

void write_elements(Writer& w, const std::vector<SignalElementId>& elements) {
  w.u64(elements.size());
  for (SignalElementId id : elements) {
    w.u32(id.signal);
    w.u32(id.element);
  }
}

// ---- reading ----

bool read_time(Reader& r, LogicalTime& time) { return r.u64(time.physical) && r.u64(time.delta); }

bool read_direction(Reader& r, RangeDirection& direction) {
  std::uint32_t index = 0;
  if (!r.variant(2, "RangeDirection", index)) return false;
  direction = static_cast<RangeDirection>(index);
  return true;
}

bool read_element(Reader& r, SignalElementId& id) {
  return r.nonzero_u32(id.signal, "a signal id") && r.u32(id.element);
}

bool read_type(Reader& r, SignalType& type, std::uint32_t depth);

bool read_nested_type(Reader& r, std::vector<SignalType>& out, std::uint32_t depth) {
  if (depth >= MAX_TYPE_NESTING)
    return r.fail("a type nests deeper than " + std::to_string(MAX_TYPE_NESTING) + " levels");
  out.emplace_back();
  return read_type(r, out.back(), depth + 1);
}

bool read_type(Reader& r, SignalType& type, std::uint32_t depth) {
  std::uint32_t index = 0;
  if (!r.variant(8, "SignalType", index)) return false;
  std::uint64_t count = 0;
  std::uint64_t reserve = 0;
  switch (index) {
    case 0:
      type.kind = types::Bit{};
      return true;
    case 1:
      type.kind = types::Logic{};
      return true;
    case 2: {
      types::Integer t;
      if (!r.i64(t.min) || !r.i64(t.max) || !read_direction(r, t.direction)) return false;
      type.kind = t;
      return true;
    }
    case 3: {
      types::Real t;
      if (!r.f64(t.min) || !r.f64(t.max) || !read_direction(r, t.direction)) return false;
      type.kind = t;
      return true;
    }
    case 4: {
      types::Enumeration t;
      if (!r.count(count, reserve, 1, count)) return false;
      t.names.reserve(reserve);
      for (std::uint64_t k = 0; k < count; ++k)
        if (!r.string(t.names.emplace_back())) return false;
      type.kind = std::move(t);
      return true;
    }
    case 5: {
      types::Array t;
      if (!r.i32(t.left) || !r.i32(t.right) || !read_direction(r, t.direction) || !r.u32(t.element_count) ||
          !read_nested_type(r, t.element_type, depth))
        return false;
      type.kind = std::move(t);
      return true;
    }
    case 6: {
      types::Record t;
      if (!r.count(count, reserve, 3, count)) return false;
      t.fields.reserve(reserve);
      for (std::uint64_t k = 0; k < count; ++k) {
        RecordField& field = t.fields.emplace_back();
        if (!r.string(field.name) || !read_nested_type(r, field.typ, depth) || !r.u32(field.element_offset))
          return false;
      }
      if (!r.u32(t.element_count)) return false;
      type.kind = std::move(t);
      return true;
    }
    case 7:
      type.kind = types::Unsupported{};
      return true;
    default:
      return false;
  }
}

bool read_module(Reader& r, Module& module, std::uint32_t depth) {
  if (depth >= MAX_MODULE_NESTING)
    return r.fail("modules nest deeper than " + std::to_string(MAX_MODULE_NESTING) + " levels");
  bool named = false;
  if (!r.tag(named)) return false;
  if (named && !r.string(module.name.emplace())) return false;
  std::uint32_t kind = 0;
  if (!r.variant(4, "ModuleKind", kind)) return false;
  switch (kind) {
    case 0: {
      module_kinds::DesignEntity entity;
      if (!r.string(entity.entity) || !r.string(entity.architecture)) return false;
      module.kind = std::move(entity);
      break;
    }
    case 1:
      module.kind = module_kinds::Package{};
      break;
    case 2:
      module.kind = module_kinds::Generate{};
      break;
    default:
      module.kind = module_kinds::Block{};
      break;
  }
  std::uint64_t count = 0;
  std::uint64_t reserve = 0;
  if (!r.count(count, reserve, 4, count)) return false;
  module.submodules.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k)
    if (!read_module(r, module.submodules.emplace_back(), depth + 1)) return false;
  if (!r.count(count, reserve, 3, count)) return false;
  module.signals.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k) {
    Signal& signal = module.signals.emplace_back();
    if (!r.string(signal.name) || !r.nonzero_u32(signal.id, "a signal id") || !read_type(r, signal.typ, 0))
      return false;
  }
  return true;
}

bool read_hierarchy(Reader& r, DesignHierarchy& hierarchy) {
  bool named = false;
  if (!r.u64(hierarchy.simulation_id) || !r.tag(named)) return false;
  if (named && !r.string(hierarchy.name.emplace())) return false;
  std::uint64_t count = 0;
  std::uint64_t reserve = 0;
  if (!r.f64(hierarchy.start_time) || !r.count(count, reserve, 4, count)) return false;
  hierarchy.root_modules.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k)
    if (!read_module(r, hierarchy.root_modules.emplace_back(), 0)) return false;
  return true;
}

bool read_events(Reader& r, EventsUpdate& update) {
  std::uint64_t count = 0;
  std::uint64_t reserve = 0;
  if (!read_time(r, update.start) || !read_time(r, update.end) || !r.count(count, reserve, 3, count))
    return false;
  update.signals.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k) {
    SignalEvents& signal = update.signals.emplace_back();
    std::uint64_t events = 0;
    if (!read_element(r, signal.element_id) || !r.count(events, reserve, 3, events)) return false;
    signal.events.reserve(reserve);
    for (std::uint64_t e = 0; e < events; ++e) {
      Event& event = signal.events.emplace_back();
      if (!read_time(r, event.time) || !r.u64(event.value)) return false;
    }
  }
  if (!r.count(count, reserve, 9, count)) return false;
  update.reports.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k) {
    Report& report = update.reports.emplace_back();
    std::uint32_t severity = 0;
    if (!read_time(r, report.time) || !r.string(report.message) || !r.variant(4, "Severity", severity) ||
        !r.string(report.file) || !r.u32(report.line) || !r.u32(report.column))
      return false;
    report.severity = static_cast<Severity>(severity);
  }
  return true;
}

bool read_elements(Reader& r, std::vector<SignalElementId>& elements) {
  std::uint64_t count = 0;
  std::uint64_t reserve = 0;
  if (!r.count(count, reserve, 2, MAX_RESERVED_ELEMENTS)) return false;
  elements.reserve(reserve);
  for (std::uint64_t k = 0; k < count; ++k)
    if (!read_element(r, elements.emplace_back())) return false;
  return true;
}

}  // namespace

void encode_message(const RunnerMessage& message, std::vector<std::uint8_t>& out) {
  Writer w(out);
  w.byte(static_cast<std::uint8_t>(message.index()));
  if (const auto* hierarchy = std::get_if<DesignHierarchy>(&message)) write_hierarchy(w, *hierarchy);
  if (const auto* update = std::get_if<EventsUpdate>(&message)) write_events(w, *update);
}

void encode_events_update(const EncodedEventsUpdate& update, std::vector<std::uint8_t>& out) {
  std::vector<std::uint8_t> head;
  std::vector<std::size_t> splices;
  encode_events_update(update, head, splices);
  std::size_t at = 0;
  for (std::size_t k = 0; k < splices.size(); ++k) {
    out.insert(out.end(), head.begin() + static_cast<std::ptrdiff_t>(at),
               head.begin() + static_cast<std::ptrdiff_t>(splices[k]));
    std::span<const std::uint8_t> bytes = update.signals[k].events.bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    at = splices[k];
  }
  out.insert(out.end(), head.begin() + static_cast<std::ptrdiff_t>(at), head.end());
}

void encode_events_update(const EncodedEventsUpdate& update, std::vector<std::uint8_t>& head,
                          std::vector<std::size_t>& splices) {
  head.clear();
  splices.clear();
  Writer w(head);
  w.byte(EVENTS_UPDATE);
  write_time(w, update.start);
  write_time(w, update.end);
  w.u64(update.signals.size());
  for (const EncodedSignalEvents& signal : update.signals) {
    w.u32(signal.element_id.signal);
    w.u32(signal.element_id.element);
    w.u64(signal.events.count());
    splices.push_back(head.size());
  }
  write_reports(w, update.reports);
}

void encode_command(const RunnerCommand& command, std::vector<std::uint8_t>& out) {
  Writer w(out);
  w.byte(static_cast<std::uint8_t>(command.index()));
  std::visit(Overloaded{
                 [&](const commands::RunSimulation& c) {
                   w.byte(static_cast<std::uint8_t>(c.until.index()));
                   if (const auto* t = std::get_if<until::UntilTime>(&c.until)) w.u64(t->deadline);
                   if (const auto* f = std::get_if<until::ForTime>(&c.until)) w.u64(f->duration);
                 },
                 [](const commands::PauseSimulation&) {},
                 [](const commands::StopSimulation&) {},
                 [&](const commands::Subscribe& c) { write_elements(w, c.elements); },
                 [&](const commands::Unsubscribe& c) { write_elements(w, c.elements); },
             },
             command);
}

util::Result<RunnerCommand, DecodeError> decode_command(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  std::uint32_t index = 0;
  auto refused = [&] { return util::Err(r.error()); };
  if (!r.variant(5, "RunnerCommand", index)) return refused();
  switch (index) {
    case 0: {
      std::uint32_t until = 0;
      std::uint64_t fs = 0;
      if (!r.variant(3, "RunUntil", until)) return refused();
      if (until == 0) return RunnerCommand{commands::RunSimulation{until::UntilEnd{}}};
      if (!r.u64(fs)) return refused();
      if (until == 1) return RunnerCommand{commands::RunSimulation{until::UntilTime{fs}}};
      return RunnerCommand{commands::RunSimulation{until::ForTime{fs}}};
    }
    case 1:
      return RunnerCommand{commands::PauseSimulation{}};
    case 2:
      return RunnerCommand{commands::StopSimulation{}};
    default: {
      std::vector<SignalElementId> elements;
      if (!read_elements(r, elements)) return refused();
      if (index == 3) return RunnerCommand{commands::Subscribe{std::move(elements)}};
      return RunnerCommand{commands::Unsubscribe{std::move(elements)}};
    }
  }
}

util::Result<RunnerMessage, DecodeError> decode_message(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  std::uint32_t index = 0;
  auto refused = [&] { return util::Err(r.error()); };
  if (!r.variant(6, "RunnerMessage", index)) return refused();
  switch (index) {
    case 0:
      return RunnerMessage{messages::SimulationStarted{}};
    case 1:
      return RunnerMessage{messages::SimulationPaused{}};
    case 2:
      return RunnerMessage{messages::SimulationResumed{}};
    case 3:
      return RunnerMessage{messages::SimulationStopped{}};
    case 4: {
      DesignHierarchy hierarchy;
      if (!read_hierarchy(r, hierarchy)) return refused();
      return RunnerMessage{std::move(hierarchy)};
    }
    default: {
      EventsUpdate update;
      if (!read_events(r, update)) return refused();
      return RunnerMessage{std::move(update)};
    }
  }
}

}  // namespace runner_protocol
