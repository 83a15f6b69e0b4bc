// libFuzzer target: the runner codec's readers and the tile frame header reader on arbitrary bytes. A
// message or command that reads is written back, and its bytes must read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runner/codec.h"
#include "util/fatal.h"
#include "v1/frames/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  (void)v1::frames::decode_header(bytes);
  if (auto message = runner_protocol::decode_message(bytes)) {
    std::vector<std::uint8_t> written;
    runner_protocol::encode_message(message.value(), written);
    auto again = runner_protocol::decode_message(written);
    TAVIK_ASSERT(again.ok(), "a written message reads again");
    std::vector<std::uint8_t> rewritten;
    runner_protocol::encode_message(again.value(), rewritten);
    TAVIK_ASSERT(rewritten == written, "a message read back is written to the same bytes");
  }
  if (auto command = runner_protocol::decode_command(bytes)) {
    std::vector<std::uint8_t> written;
    runner_protocol::encode_command(command.value(), written);
    auto again = runner_protocol::decode_command(written);
    TAVIK_ASSERT(again.ok(), "a written command reads again");
    std::vector<std::uint8_t> rewritten;
    runner_protocol::encode_command(again.value(), rewritten);
    TAVIK_ASSERT(rewritten == written, "a command read back is written to the same bytes");
  }
  return 0;
}
