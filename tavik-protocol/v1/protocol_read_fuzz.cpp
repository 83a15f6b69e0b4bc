// libFuzzer target: the envelope and record readers on arbitrary text. A message that reads is written back
// and must read again to the same message; its parameters, event data and result go through the operation
// table, the event families of its topic and the result records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/fatal.h"
#include "v1/json_text.h"
#include "v1/operations.h"
#include "v1/signal_records.h"

namespace {

template <class T>
void read_back(const v1::Json& value) {
  auto record = v1::from_json<T>(value);
  if (record)
    TAVIK_ASSERT(v1::to_text(record.value()) == v1::to_json_text(v1::to_json(record.value())),
                 "a record's text is the text of its JSON value");
  auto buffered = v1::from_buffered<T>(value);
  if (buffered) (void)v1::to_json_text(v1::to_json(buffered.value()));
}

void read_results(const v1::Json& value) {
  read_back<v1::SimulationListResult>(value);
  read_back<v1::SimulationReportsResult>(value);
  read_back<v1::WorkspaceSnapshot>(value);
  read_back<v1::TestResults>(value);
  read_back<v1::HelloResult>(value);
  read_back<v1::RunSummary>(value);
  read_back<v1::HierarchyTypesResult>(value);
  read_back<v1::SignalsResolveResult>(value);
  read_back<v1::SignalsValueRangeResult>(value);
  read_back<v1::SignalsFindValueResult>(value);
  read_back<v1::SignalsEventsInRangeResult>(value);
  read_back<v1::HierarchyChildrenResult>(value);
  read_back<v1::HierarchyLocateResult>(value);
  read_back<v1::OptimizationCatalog>(value);
  read_back<v1::ScopeChild>(value);
  read_back<v1::TileId>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)v1::accept_client_message(text);
  auto message = v1::Message::decode(text);
  if (!message) {
    if (auto value = v1::parse_json(text)) read_results(value.value());
    return 0;
  }
  auto again = v1::Message::decode(message->encode());
  TAVIK_ASSERT(again && again.value() == message.value(), "a message reads back as itself once written");
  if (const auto* request = std::get_if<v1::Request>(&message->kind)) {
    auto typed = v1::deserialize_params(request->op, request->params);
    if (typed) {
      auto params = v1::params_to_json(typed->params);
      auto reread = v1::deserialize_params(request->op, params);
      TAVIK_ASSERT(reread && v1::params_to_json(reread->params) == params,
                   "written parameters read back as themselves");
      std::visit(
          [&](const auto& record) {
            TAVIK_ASSERT(v1::to_text(record) == v1::to_json_text(params),
                         "parameters written as text match their JSON value");
          },
          typed->params);
    }
  } else if (const auto* event = std::get_if<v1::Event>(&message->kind)) {
    (void)v1::TopicEvent::from_event(*event);
  } else if (const auto* result = std::get_if<v1::Json>(&std::get<v1::Response>(message->kind).outcome)) {
    read_results(*result);
  }
  return 0;
}
