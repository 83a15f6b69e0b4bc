#include "runtime/module/tape_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace runtime::module {
namespace {

// A tape of `count` instructions for net `net`: defaults numbered from 0, every fifth one a boxed resolution
// whose `origin` holds its number.
std::vector<NetInstruction> numbered_tape(std::uint32_t net, std::uint32_t count) {
  std::vector<NetInstruction> tape;
  for (std::uint32_t k = 0; k < count; ++k)
    if (k % 5 == 4)
      tape.emplace_back(std::make_unique<net::SetDrivingFromResolution>(
          net::SetDrivingFromResolution{net, 0, 0, {{ResolutionSource::Kind::Driver, 1}}, k, false}));
    else
      tape.emplace_back(net::SetDrivingFromDefault{net, k});
  return tape;
}

// The numbers of a tape's instructions, each checked to name its net.
std::vector<std::uint64_t> numbers(const NetDescriptor& descriptor, std::uint32_t net) {
  std::vector<std::uint64_t> result;
  for (const NetInstruction& instruction : descriptor.instructions()) {
    if (const auto* plain = std::get_if<net::SetDrivingFromDefault>(&instruction)) {
      EXPECT_EQ(plain->target_id, net);
      result.push_back(plain->value);
    } else {
      const auto& boxed = std::get<std::unique_ptr<net::SetDrivingFromResolution>>(instruction);
      EXPECT_EQ(boxed->target_id, net);
      result.push_back(boxed->origin);
    }
  }
  return result;
}

std::uint64_t number(const NetInstruction& instruction) {
  if (const auto* plain = std::get_if<net::SetDrivingFromDefault>(&instruction)) return plain->value;
  return std::get<std::unique_ptr<net::SetDrivingFromResolution>>(instruction)->origin;
}

// Tape sizes that fill blocks unevenly, leave nets empty and need a block of their own (over 2^16).
const std::vector<std::uint32_t> SIZES{3, 0, 1, 250, 7, 300, 0, 1000, 70000, 2, 5000, 40000, 9, 30000, 4};

TEST(TapeStore, PlacesEachTapeInOrder) {
  TapeStore store;
  std::vector<NetDescriptor> nets(SIZES.size());
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    std::vector<NetInstruction> tape = numbered_tape(n, SIZES[n]);
    store.place(nets[n], tape);
  }
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    ASSERT_EQ(nets[n].count, SIZES[n]);
    EXPECT_EQ(nets[n].tape == nullptr, SIZES[n] == 0);
    std::vector<std::uint64_t> expected;
    for (std::uint32_t k = 0; k < SIZES[n]; ++k) expected.push_back(k);
    EXPECT_EQ(numbers(nets[n], n), expected) << "net " << n;
  }
}

TEST(TapeStore, FilterPacksTheKeptInstructionsAndTapesPlacedLaterFollow) {
  TapeStore store;
  std::vector<NetDescriptor> nets(SIZES.size() + 1);
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    std::vector<NetInstruction> tape = numbered_tape(n, SIZES[n]);
    store.place(nets[n], tape);
  }
  // Net 3 loses every instruction, net 8 keeps all; the others keep the numbers divisible by 3 and each
  // tape's first instruction, which is asked first.
  std::vector<std::uint32_t> firsts;
  std::uint32_t net = 0;
  store.filter(std::span(nets).first(SIZES.size()), [&](NetInstruction& instruction, std::uint32_t place) {
    if (place == 0) {
      while (nets[net].count == 0 || nets[net].tape != &instruction) ++net;
      firsts.push_back(net);
    }
    if (net == 3) return false;
    if (net == 8) return true;
    return place == 0 || number(instruction) % 3 == 0;
  });
  std::vector<std::uint32_t> expected_firsts;
  for (std::uint32_t n = 0; n < SIZES.size(); ++n)
    if (SIZES[n] != 0) expected_firsts.push_back(n);
  EXPECT_EQ(firsts, expected_firsts);
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    std::vector<std::uint64_t> expected;
    for (std::uint32_t k = 0; k < SIZES[n]; ++k)
      if (n == 8 || (n != 3 && (k == 0 || k % 3 == 0))) expected.push_back(k);
    EXPECT_EQ(numbers(nets[n], n), expected) << "net " << n;
    EXPECT_EQ(nets[n].tape == nullptr, expected.empty()) << "net " << n;
  }
  // The packed tapes do not overlap.
  for (std::uint32_t a = 0; a < SIZES.size(); ++a)
    for (std::uint32_t b = a + 1; b < SIZES.size(); ++b)
      if (nets[a].count != 0 && nets[b].count != 0) {
        EXPECT_TRUE(nets[a].tape + nets[a].count <= nets[b].tape ||
                    nets[b].tape + nets[b].count <= nets[a].tape)
            << "nets " << a << " and " << b;
      }
  std::vector<NetInstruction> tape = numbered_tape(99, 6);
  store.place(nets.back(), tape);
  EXPECT_EQ(numbers(nets.back(), 99), (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(numbers(nets[0], 0), (std::vector<std::uint64_t>{0}));
}

TEST(TapeStore, DropGivesBackWholeTapesAndKeepsTheOthersInOrder) {
  TapeStore store;
  std::vector<NetDescriptor> nets(SIZES.size());
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    std::vector<NetInstruction> tape = numbered_tape(n, SIZES[n]);
    store.place(nets[n], tape);
  }
  // The first net goes, and so do the one that needed a block of its own and every third one.
  auto dropped = [](std::size_t n) { return n == 0 || n == 8 || n % 3 == 2; };
  std::vector<std::size_t> asked;
  store.drop(nets, [&](std::size_t n) {
    asked.push_back(n);
    return dropped(n);
  });
  for (std::uint32_t n = 0; n < SIZES.size(); ++n) {
    std::vector<std::uint64_t> expected;
    if (!dropped(n))
      for (std::uint32_t k = 0; k < SIZES[n]; ++k) expected.push_back(k);
    EXPECT_EQ(numbers(nets[n], n), expected) << "net " << n;
    EXPECT_EQ(nets[n].tape == nullptr, expected.empty()) << "net " << n;
  }
  // Each net with a stored tape is asked about once, in order.
  std::vector<std::size_t> stored;
  for (std::size_t n = 0; n < SIZES.size(); ++n)
    if (SIZES[n] != 0) stored.push_back(n);
  EXPECT_EQ(asked, stored);
  // The packed tapes do not overlap, and room given back is reused.
  for (std::uint32_t a = 0; a < SIZES.size(); ++a)
    for (std::uint32_t b = a + 1; b < SIZES.size(); ++b)
      if (nets[a].count != 0 && nets[b].count != 0) {
        EXPECT_TRUE(nets[a].tape + nets[a].count <= nets[b].tape ||
                    nets[b].tape + nets[b].count <= nets[a].tape)
            << "nets " << a << " and " << b;
      }
  NetDescriptor later;
  std::vector<NetInstruction> tape = numbered_tape(99, 8);
  store.place(later, tape);
  EXPECT_EQ(numbers(later, 99), (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace runtime::module
