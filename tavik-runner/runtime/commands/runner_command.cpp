// The hub's commands to a runner, decoded from their compact binary form (variable-length integers,
// variants by index, fields in order).
#include "runtime/commands/runner_command.h"

#include <algorithm>

namespace runtime::commands {
namespace {

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // At most `max_bytes` bytes of 7 bits; the last byte may hold at most `last_limit`.
  bool varint(std::size_t max_bytes, std::uint8_t last_limit, std::uint64_t& out) {
    out = 0;
    for (std::size_t k = 0; k < max_bytes; ++k) {
      if (at_ >= bytes_.size()) return fail("the message ends inside an integer");
      std::uint8_t byte = bytes_[at_++];
      if (k + 1 == max_bytes && byte > last_limit) return fail("an integer is too large");
      out |= std::uint64_t{byte & 0x7Fu} << (7 * k);
      if ((byte & 0x80) == 0) return true;
    }
    return fail("an integer is too large");
  }
  bool u32(std::uint32_t& out) {
    std::uint64_t value = 0;
    if (!varint(5, 15, value)) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
  }
  bool u64(std::uint64_t& out) { return varint(10, 1, out); }
  std::size_t remaining() const { return bytes_.size() - at_; }
  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  std::string error;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

bool pairs(Reader& reader, SignalElements& out) {
  std::uint64_t length = 0;
  if (!reader.u64(length)) return false;
  if (length <= reader.remaining()) out.reserve(std::min<std::uint64_t>(length, 0x20000));
  for (std::uint64_t k = 0; k < length; ++k) {
    std::uint32_t signal = 0;
    std::uint32_t element = 0;
    if (!reader.u32(signal) || !reader.u32(element)) return false;
    if (signal == 0) return reader.fail("a signal ID is 0");
    out.emplace_back(signal, element);
  }
  return true;
}

}  // namespace

util::Result<RunnerCommand, DecodeError> decode_command(std::span<const std::uint8_t> bytes) {
  Reader reader(bytes);
  std::uint32_t variant = 0;
  auto failed = [&] { return util::Err(DecodeError{reader.error}); };
  if (!reader.u32(variant)) return failed();
  switch (variant) {
    case 0: {
      std::uint32_t until = 0;
      if (!reader.u32(until)) return failed();
      std::uint64_t fs = 0;
      if (until == 0) return RunnerCommand{RunSimulation{UntilEnd{}}};
      if (until > 2) return util::Err(DecodeError{"unknown variant " + std::to_string(until) + " of Until"});
      if (!reader.u64(fs)) return failed();
      return until == 1 ? RunnerCommand{RunSimulation{UntilTime{fs}}}
                        : RunnerCommand{RunSimulation{ForTime{fs}}};
    }
    case 1:
      return RunnerCommand{PauseSimulation{}};
    case 2:
      return RunnerCommand{StopSimulation{}};
    case 3:
    case 4: {
      SignalElements list;
      if (!pairs(reader, list)) return failed();
      return variant == 3 ? RunnerCommand{Subscribe{std::move(list)}}
                          : RunnerCommand{Unsubscribe{std::move(list)}};
    }
    default:
      return util::Err(DecodeError{"unknown variant " + std::to_string(variant) + " of RunnerCommand"});
  }
}

}  // namespace runtime::commands
