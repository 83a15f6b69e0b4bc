#include "memory/platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace memory::platform {
namespace {

TEST(AvailableMemory, ReadFromTheMemAvailableLine) {
  struct Row {
    std::string_view meminfo;
    std::optional<std::uint64_t> bytes;
  };
  constexpr std::string_view HOST =
      "MemTotal:       24678060 kB\nMemFree:         1200000 kB\nMemAvailable:   13000000 kB\n"
      "Buffers:          100000 kB\n";
  for (const Row& row : {
           Row{HOST, std::uint64_t{13000000} * 1024},
           Row{"MemAvailable: 0 kB\n", 0},
           Row{"MemAvailable:        512 kB", 512 * 1024},
           // No such line: kernels before 3.14, or another format.
           Row{"MemTotal: 100 kB\nMemFree: 50 kB\n", std::nullopt},
           Row{"XMemAvailable: 100 kB\n", std::nullopt},
           Row{"XMemAvailable: 100 kB\nMemAvailable: 7 kB\n", 7 * 1024},
           Row{"MemAvailable: kB\n", std::nullopt},
           Row{"MemAvailable: 12 MB\n", std::nullopt},
           Row{"MemAvailable: 99999999999999999999999 kB\n", std::nullopt},
           Row{"", std::nullopt},
       })
    EXPECT_EQ(available_memory_in(row.meminfo), row.bytes) << row.meminfo;
}

}  // namespace
}  // namespace memory::platform
