// Encoding and decoding of whole runner-protocol values: the runner writes messages and reads commands,
// the hub does the reverse.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runner/event_bytes.h"
#include "runner/messages.h"
#include "runner/wire.h"
#include "util/result.h"

namespace runner_protocol {

// How deep modules, and types within one signal, may nest in a decoded message.
inline constexpr std::uint32_t MAX_MODULE_NESTING = 2048;
inline constexpr std::uint32_t MAX_TYPE_NESTING = 256;
// How many signal elements a command may reserve room for before they arrive.
inline constexpr std::uint64_t MAX_RESERVED_ELEMENTS = 131072;

// Appends the encoding of a message; cannot fail.
void encode_message(const RunnerMessage& message, std::vector<std::uint8_t>& out);
void encode_command(const RunnerCommand& command, std::vector<std::uint8_t>& out);
// Appends the encoding of the `EventsUpdate` message whose events `update` holds already encoded.
void encode_events_update(const EncodedEventsUpdate& update, std::vector<std::uint8_t>& out);
// The same encoding without copying the events: `head` gets every other byte and `splices` the offset in
// `head` at which each signal's event bytes belong, signal after signal (both are cleared first).
void encode_events_update(const EncodedEventsUpdate& update, std::vector<std::uint8_t>& head,
                          std::vector<std::size_t>& splices);

// Reads one value from the start of the bytes; bytes after it are not examined.
util::Result<RunnerCommand, DecodeError> decode_command(std::span<const std::uint8_t> bytes);
util::Result<RunnerMessage, DecodeError> decode_message(std::span<const std::uint8_t> bytes);

}  // namespace runner_protocol
