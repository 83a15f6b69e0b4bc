// Topics of the hub's events: "simulations", "runs", "workspace:<root>", "simulation:<id>" and "view:<id>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runner/simulation_id.h"
#include "util/result.h"
#include "v1/record.h"

namespace v1 {

using runner_protocol::MAX_SIMULATION_ID;

struct TopicError {
  enum class Kind : std::uint8_t { Unknown, NoRoot, InvalidSimulation, InvalidSession };
  Kind kind = Kind::Unknown;
  std::string text;  // the whole text (Unknown) or the text after the colon

  std::string render() const;
  friend bool operator==(const TopicError&, const TopicError&) = default;
};

class Topic {
 public:
  enum class Kind : std::uint8_t { Simulations, Runs, Workspace, Simulation, View };

  static Topic simulations() { return Topic(Kind::Simulations, 0, {}); }
  static Topic runs() { return Topic(Kind::Runs, 0, {}); }
  static Topic workspace(std::string root) { return Topic(Kind::Workspace, 0, std::move(root)); }
  static Topic simulation(std::uint64_t id) { return Topic(Kind::Simulation, id, {}); }
  static Topic view(std::uint32_t session) { return Topic(Kind::View, session, {}); }

  static util::Result<Topic, TopicError> parse(std::string_view text);
  std::string text() const;

  Kind kind() const { return kind_; }
  // The simulation id or the view session id.
  std::uint64_t id() const { return id_; }
  const std::string& root() const { return root_; }
  friend bool operator==(const Topic&, const Topic&) = default;

  // Read from a JSON string ("a topic string"), written as its text.
  struct Codec {
    using Value = Topic;
    static ReadResult<Topic> read(const Json& value, ReadContext);
    static Json write(const Topic& topic) { return Json(topic.text()); }
  };

 private:
  Topic(Kind kind, std::uint64_t id, std::string root) : kind_(kind), id_(id), root_(std::move(root)) {}

  Kind kind_;
  std::uint64_t id_;
  std::string root_;
};

}  // namespace v1
