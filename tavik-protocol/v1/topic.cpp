#include "v1/topic.h"

#include "v1/protocol_error.h"

namespace v1 {

namespace {

// One or more decimal digits, no sign, with a value from 1 to `max`.
bool parse_id(std::string_view text, std::uint64_t max, std::uint64_t& out) {
  if (text.empty()) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return false;
    value = value * 10 + digit;
  }
  if (value == 0) return false;
  out = value;
  return true;
}

}  // namespace

std::string TopicError::render() const {
  switch (kind) {
    case Kind::Unknown:
      return "unknown topic " + quoted_form(text);
    case Kind::NoRoot:
      return "workspace topic without a root";
    case Kind::InvalidSimulation:
      return "invalid simulation id " + quoted_form(text) + " in topic";
    case Kind::InvalidSession:
      return "invalid session id " + quoted_form(text) + " in topic";
  }
  return {};
}

util::Result<Topic, TopicError> Topic::parse(std::string_view text) {
  if (text == "runs") return runs();
  if (text == "simulations") return simulations();
  if (text.starts_with("workspace:")) {
    std::string_view root = text.substr(10);
    if (root.empty()) return util::Err(TopicError{TopicError::Kind::NoRoot, {}});
    return workspace(std::string(root));
  }
  if (text.starts_with("simulation:")) {
    std::string_view rest = text.substr(11);
    std::uint64_t id = 0;
    if (!parse_id(rest, MAX_SIMULATION_ID, id))
      return util::Err(TopicError{TopicError::Kind::InvalidSimulation, std::string(rest)});
    return simulation(id);
  }
  if (text.starts_with("view:")) {
    std::string_view rest = text.substr(5);
    std::uint64_t id = 0;
    if (!parse_id(rest, UINT32_MAX, id))
      return util::Err(TopicError{TopicError::Kind::InvalidSession, std::string(rest)});
    return view(static_cast<std::uint32_t>(id));
  }
  return util::Err(TopicError{TopicError::Kind::Unknown, std::string(text)});
}

std::string Topic::text() const {
  switch (kind_) {
    case Kind::Simulations:
      return "simulations";
    case Kind::Runs:
      return "runs";
    case Kind::Workspace:
      return "workspace:" + root_;
    case Kind::Simulation:
      return "simulation:" + std::to_string(id_);
    case Kind::View:
      return "view:" + std::to_string(id_);
  }
  return {};
}

ReadResult<Topic> Topic::Codec::read(const Json& value, ReadContext) {
  if (!value.is_string()) return util::Err(read_error::invalid_type(value, "a topic string"));
  auto topic = Topic::parse(value.get_ref<const std::string&>());
  if (!topic) return util::Err(read_error::custom(topic.error().render()));
  return std::move(topic).value();
}

}  // namespace v1
