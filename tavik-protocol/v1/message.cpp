#include "v1/message.h"

#include <array>
#include <vector>

#include "v1/codecs.h"

namespace v1 {

namespace {

constexpr std::string_view KIND_NAMES[] = {"request", "response", "event"};

struct Member {
  std::string key;
  JsonText text;
  // The envelope's own error object, read with its repeated keys refused.
  std::optional<Json> error_object;

  Json value() const { return error_object ? *error_object : parse_json(text.text()).value(); }
};

using Failure = JsonTextError;

// Reads the members of an object in text order, repeated keys included; the reader stands at '{'.
util::Result<std::vector<Member>, Failure> read_members(JsonReader& reader, bool raw_error_member) {
  std::vector<Member> members;
  reader.expect('{', "expected `{`").value();
  if (reader.peek() == '}') {
    (void)reader.expect('}', "");
    return members;
  }
  while (true) {
    char quote = reader.peek();
    if (reader.at_end()) return util::Err(reader.error("EOF while parsing an object"));
    if (quote != '"') return util::Err(reader.error_at("key must be a string", reader.position() + 1));
    auto key = reader.read_string();
    if (!key) return util::Err(std::move(key).error());
    if (auto colon = reader.expect(':', "expected `:`"); !colon) return util::Err(std::move(colon).error());
    std::string name = std::move(key).value();
    if (raw_error_member && name == "error" && reader.peek() == '{') {
      // The error object is the envelope's own: its repeated keys are refused.
      std::size_t start = reader.position();
      auto inner = read_members(reader, false);
      if (!inner) return util::Err(std::move(inner).error());
      Json object = Json::object();
      for (Member& field : inner.value()) {
        if ((field.key == "code" || field.key == "message" || field.key == "data") &&
            object.contains(field.key))
          return util::Err(reader.error(read_error::duplicate_field(field.key).message));
        object[field.key] = field.value();
      }
      JsonReader span(reader.text().substr(start, reader.position() - start));
      members.push_back({std::move(name), span.skip_value().value(), std::move(object)});
    } else {
      auto value = reader.skip_value(1);
      if (!value) return util::Err(std::move(value).error());
      members.push_back({std::move(name), value.value(), std::nullopt});
    }
    char next = reader.peek();
    if (next == ',') {
      (void)reader.expect(',', "");
      if (reader.peek() == '}') return util::Err(reader.error_at("trailing comma", reader.position() + 1));
      continue;
    }
    if (next == '}') {
      (void)reader.expect('}', "");
      return members;
    }
    if (reader.at_end()) return util::Err(reader.error("EOF while parsing an object"));
    return util::Err(reader.error_at("expected `,` or `}`", reader.position() + 1));
  }
}

// The elements of an array that the reader has checked.
std::vector<JsonText> checked_elements(const JsonText& array) {
  std::vector<JsonText> elements;
  JsonReader reader(array.text());
  reader.advance();
  if (reader.peek() == ']') return elements;
  while (true) {
    elements.push_back(reader.skip_value(1).value());
    if (reader.peek() == ']') return elements;
    reader.advance();
  }
}

std::optional<ReadError> read_id(const Json& value, std::uint32_t& id) {
  std::uint64_t number = 0;
  if (auto error = read_unsigned(value, 0, UINT32_MAX, "u32", number)) return error;
  id = static_cast<std::uint32_t>(number);
  return std::nullopt;
}

std::optional<ReadError> read_text(const Json& value, std::string& out) {
  if (!value.is_string()) return read_error::invalid_type(value, "a string");
  out = value.get<std::string>();
  return std::nullopt;
}

std::optional<ReadError> read_topic(const Json& value, Topic& out) {
  auto topic = Topic::Codec::read(value, ReadContext{});
  if (!topic) return std::move(topic).error();
  out = std::move(topic).value();
  return std::nullopt;
}

std::optional<ReadError> read_kind(const Json& value, std::size_t& kind) {
  if (!value.is_string()) return read_error::invalid_type(value, "variant identifier");
  return read_enum_index(KIND_NAMES, value, ReadContext{}, kind);
}

bool is_null(const JsonText& text) { return text.text() == "null"; }

// Reads the members of one kind from the object form; `members` excludes nothing (the tag is skipped).
util::Result<TextMessage, ReadError> read_object(std::size_t kind, const std::vector<Member>& members) {
  auto seen = [&, used = std::array<bool, 8>{}](std::size_t slot) mutable {
    bool was = used[slot];
    used[slot] = true;
    return was;
  };
  if (kind == 0) {
    TextRequest request;
    bool has_id = false, has_op = false;
    for (const Member& member : members) {
      std::optional<ReadError> error;
      if (member.key == "id") {
        if (seen(0)) return util::Err(read_error::duplicate_field("id"));
        has_id = true;
        error = read_id(member.value(), request.id);
      } else if (member.key == "op") {
        if (seen(1)) return util::Err(read_error::duplicate_field("op"));
        has_op = true;
        error = read_text(member.value(), request.op);
      } else if (member.key == "params") {
        if (seen(2)) return util::Err(read_error::duplicate_field("params"));
        if (!is_null(member.text)) request.params = member.text;
      } else if (member.key == "supersede") {
        if (seen(3)) return util::Err(read_error::duplicate_field("supersede"));
        if (!is_null(member.text)) {
          std::string key;
          error = read_text(member.value(), key);
          request.supersede = std::move(key);
        }
      }
      if (error) return util::Err(std::move(*error));
    }
    if (!has_id) return util::Err(read_error::missing_field("id"));
    if (!has_op) return util::Err(read_error::missing_field("op"));
    return TextMessage{std::move(request)};
  }
  if (kind == 1) {
    TextResponse response;
    bool has_id = false;
    const Member* outcome = nullptr;
    for (const Member& member : members) {
      if (member.key == "id") {
        if (seen(0)) return util::Err(read_error::duplicate_field("id"));
        has_id = true;
        if (auto error = read_id(member.value(), response.id)) return util::Err(std::move(*error));
      } else if (!outcome && (member.key == "result" || member.key == "error")) {
        outcome = &member;
      }
    }
    if (!has_id) return util::Err(read_error::missing_field("id"));
    if (!outcome) return util::Err(read_error::custom("no variant of enum Outcome found in flattened data"));
    if (outcome->key == "result") {
      response.outcome = outcome->text;
    } else {
      auto error = ProtocolError::from_json(outcome->value());
      if (!error) return util::Err(std::move(error).error());
      response.outcome = std::move(error).value();
    }
    return TextMessage{std::move(response)};
  }
  TextEvent event;
  bool has_topic = false, has_event = false;
  for (const Member& member : members) {
    std::optional<ReadError> error;
    if (member.key == "topic") {
      if (seen(0)) return util::Err(read_error::duplicate_field("topic"));
      has_topic = true;
      error = read_topic(member.value(), event.topic);
    } else if (member.key == "event") {
      if (seen(1)) return util::Err(read_error::duplicate_field("event"));
      has_event = true;
      error = read_text(member.value(), event.event);
    } else if (member.key == "data") {
      if (seen(2)) return util::Err(read_error::duplicate_field("data"));
      if (!is_null(member.text)) event.data = member.text;
    }
    if (error) return util::Err(std::move(*error));
  }
  if (!has_topic) return util::Err(read_error::missing_field("topic"));
  if (!has_event) return util::Err(read_error::missing_field("event"));
  return TextMessage{std::move(event)};
}

// The array form: the kind name, then the kind's members by position.
util::Result<TextMessage, ReadError> read_array(const std::vector<JsonText>& array) {
  if (array.empty()) return util::Err(read_error::missing_field("type"));
  auto value = [&](std::size_t i) { return parse_json(array[i + 1].text()).value(); };
  std::size_t kind = 0;
  if (auto error = read_kind(parse_json(array[0].text()).value(), kind)) return util::Err(std::move(*error));
  std::size_t given = array.size() - 1;
  auto element = [&](std::size_t i) -> const JsonText& { return array[i + 1]; };
  if (kind == 1) return util::Err(read_error::invalid_type_text("sequence", "struct Response"));
  if (kind == 0) {
    TextRequest request;
    if (given < 1) return util::Err(read_error::invalid_length(0, read_error::struct_with("Request", 4)));
    if (auto error = read_id(value(0), request.id)) return util::Err(std::move(*error));
    if (given < 2) return util::Err(read_error::invalid_length(1, read_error::struct_with("Request", 4)));
    if (auto error = read_text(value(1), request.op)) return util::Err(std::move(*error));
    if (given >= 3 && !is_null(element(2))) request.params = element(2);
    if (given >= 4 && !is_null(element(3))) {
      std::string key;
      if (auto error = read_text(value(3), key)) return util::Err(std::move(*error));
      request.supersede = std::move(key);
    }
    if (given > 4) return util::Err(read_error::invalid_length(given, read_error::FEWER_ELEMENTS));
    return TextMessage{std::move(request)};
  }
  TextEvent event;
  if (given < 1) return util::Err(read_error::invalid_length(0, read_error::struct_with("Event", 3)));
  if (auto error = read_topic(value(0), event.topic)) return util::Err(std::move(*error));
  if (given < 2) return util::Err(read_error::invalid_length(1, read_error::struct_with("Event", 3)));
  if (auto error = read_text(value(1), event.event)) return util::Err(std::move(*error));
  if (given >= 3 && !is_null(element(2))) event.data = element(2);
  if (given > 3) return util::Err(read_error::invalid_length(given, read_error::FEWER_ELEMENTS));
  return TextMessage{std::move(event)};
}

util::Result<TextMessage, ReadError> interpret_members(const std::vector<Member>& members) {
  const Member* tag = nullptr;
  for (const Member& member : members) {
    if (member.key != "type") continue;
    if (tag) return util::Err(read_error::duplicate_field("type"));
    tag = &member;
  }
  if (!tag) return util::Err(read_error::missing_field("type"));
  std::size_t kind = 0;
  if (auto error = read_kind(tag->value(), kind)) return util::Err(std::move(*error));
  return read_object(kind, members);
}

Json value_of(const JsonText& text) { return parse_json(text.text()).value(); }

std::optional<Json> value_of(const std::optional<JsonText>& text) {
  if (!text) return std::nullopt;
  return value_of(*text);
}

Request with_value(TextRequest request) {
  return Request{request.id, std::move(request.op), value_of(request.params), std::move(request.supersede)};
}

}  // namespace

util::Result<TextMessage, JsonTextError> TextMessage::decode(std::string_view text) {
  JsonReader reader(text);
  char first = reader.peek();
  util::Result<TextMessage, ReadError> message = util::Err(ReadError{});
  if (first == '{') {
    auto members = read_members(reader, true);
    if (!members) return util::Err(std::move(members).error());
    message = interpret_members(members.value());
  } else {
    auto value = reader.skip_value();
    if (!value) return util::Err(std::move(value).error());
    if (value->text().front() == '[')
      message = read_array(checked_elements(value.value()));
    else
      message =
          util::Err(read_error::invalid_type(value_of(value.value()), "internally tagged enum Message"));
  }
  if (!message) return util::Err(reader.error(std::move(message).error().message));
  if (auto end = reader.expect_end(); !end) return util::Err(std::move(end).error());
  return std::move(message).value();
}

util::Result<Message, JsonTextError> Message::decode(std::string_view text) {
  auto message = TextMessage::decode(text);
  if (!message) return util::Err(std::move(message).error());
  if (auto* request = std::get_if<TextRequest>(&message->kind))
    return Message{with_value(std::move(*request))};
  if (auto* response = std::get_if<TextResponse>(&message->kind)) {
    if (auto* result = std::get_if<JsonText>(&response->outcome))
      return Message{Response{response->id, value_of(*result)}};
    return Message{Response{response->id, std::get<ProtocolError>(std::move(response->outcome))}};
  }
  auto& event = std::get<TextEvent>(message->kind);
  return Message{Event{std::move(event.topic), std::move(event.event), value_of(event.data)}};
}

std::string Message::encode() const {
  std::string out;
  if (const auto* request = std::get_if<Request>(&kind)) {
    out += "{\"type\":\"request\",\"id\":";
    out += std::to_string(request->id);
    out += ",\"op\":";
    write_json_string(request->op, out);
    if (request->params) {
      out += ",\"params\":";
      write_json(*request->params, out);
    }
    if (request->supersede) {
      out += ",\"supersede\":";
      write_json_string(*request->supersede, out);
    }
  } else if (const auto* response = std::get_if<Response>(&kind)) {
    out += "{\"type\":\"response\",\"id\":";
    out += std::to_string(response->id);
    if (const auto* result = std::get_if<Json>(&response->outcome)) {
      out += ",\"result\":";
      write_json(*result, out);
    } else {
      out += ",\"error\":";
      std::get<ProtocolError>(response->outcome).write(out);
    }
  } else {
    const auto& event = std::get<Event>(kind);
    out += "{\"type\":\"event\",\"topic\":";
    write_json_string(event.topic.text(), out);
    out += ",\"event\":";
    write_json_string(event.event, out);
    if (event.data) {
      out += ",\"data\":";
      write_json(*event.data, out);
    }
  }
  out += '}';
  return out;
}

std::optional<std::uint32_t> recover_id(std::string_view text) {
  JsonReader reader(text);
  std::optional<std::uint32_t> id;
  if (reader.peek() == '{') {
    auto members = read_members(reader, false);
    if (!members) return std::nullopt;
    int count = 0;
    for (const Member& member : members.value()) {
      if (member.key != "id") continue;
      ++count;
      std::uint32_t number = 0;
      if (!read_id(member.value(), number)) id = number;
    }
    if (count != 1) return std::nullopt;
  } else {
    auto value = reader.skip_value();
    if (!value || value->text().front() != '[') return std::nullopt;
    auto elements = checked_elements(value.value());
    if (elements.empty()) return std::nullopt;
    std::uint32_t number = 0;
    if (!read_id(value_of(elements[0]), number)) id = number;
  }
  if (!reader.expect_end()) return std::nullopt;
  return id;
}

util::Result<TextRequest, Refusal> accept_client_text(std::string_view text) {
  if (text.size() > MESSAGE_BUDGET)
    return util::Err(Refusal{recover_id(text), ProtocolError::message_too_large(text.size())});
  auto message = TextMessage::decode(text);
  if (!message)
    return util::Err(Refusal{recover_id(text), ProtocolError::malformed_request(message.error().render())});
  if (auto* request = std::get_if<TextRequest>(&message->kind)) return std::move(*request);
  return util::Err(Refusal{recover_id(text), ProtocolError::not_a_request()});
}

util::Result<Request, Refusal> accept_client_message(std::string_view text) {
  auto request = accept_client_text(text);
  if (!request) return util::Err(std::move(request).error());
  return with_value(std::move(request).value());
}

}  // namespace v1
