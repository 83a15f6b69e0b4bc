// Text forms and counts of runner-protocol records.
#include "runner/messages.h"

namespace runner_protocol {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string elements_text(const std::vector<SignalElementId>& elements) {
  std::string text = "[";
  for (std::size_t k = 0; k < elements.size(); ++k) {
    if (k != 0) text += ", ";
    text += element_text(elements[k]);
  }
  return text + "]";
}

}  // namespace

std::string element_text(SignalElementId id) {
  return "SignalElementId(" + std::to_string(id.signal) + "[" + std::to_string(id.element) + "])";
}

std::uint32_t element_count(const SignalType& type) {
  if (const auto* array = std::get_if<types::Array>(&type.kind)) return array->element_count;
  if (const auto* record = std::get_if<types::Record>(&type.kind)) return record->element_count;
  return 1;
}

std::string command_text(const RunnerCommand& command) {
  return std::visit(Overloaded{
                        [](const commands::RunSimulation& c) -> std::string {
                          return "RunSimulation(" +
                                 std::visit(
                                     Overloaded{
                                         [](const until::UntilEnd&) -> std::string { return "UntilEnd"; },
                                         [](const until::UntilTime& t) -> std::string {
                                           return "UntilTime(" + std::to_string(t.deadline) + ")";
                                         },
                                         [](const until::ForTime& f) -> std::string {
                                           return "ForTime(" + std::to_string(f.duration) + ")";
                                         },
                                     },
                                     c.until) +
                                 ")";
                        },
                        [](const commands::PauseSimulation&) -> std::string { return "PauseSimulation"; },
                        [](const commands::StopSimulation&) -> std::string { return "StopSimulation"; },
                        [](const commands::Subscribe& c) -> std::string {
                          return "Subscribe(" + elements_text(c.elements) + ")";
                        },
                        [](const commands::Unsubscribe& c) -> std::string {
                          return "Unsubscribe(" + elements_text(c.elements) + ")";
                        },
                    },
                    command);
}

}  // namespace runner_protocol
