// The identity of a waveform tile, as requests name it and as the tile encoder checks it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "v1/tagged.h"
#include "v1/values.h"

namespace v1 {

inline constexpr std::size_t MAX_SPLIT_TIMES = 64;

// One tile of one signal, tagged by `kind`: physical (binning, index), delta (time, index) or split bin
// (binning, bin, times).
struct TileId {
  enum class Kind : std::uint8_t { Physical, Delta, SplitBin };
  Kind kind = Kind::Physical;
  SignalRef signal;
  std::uint64_t binning = 1;  // physical, split bin
  std::uint64_t time = 0;     // delta
  std::uint64_t index = 0;    // physical, delta
  std::uint64_t bin = 0;      // split bin
  std::vector<std::uint64_t> times;
  friend bool operator==(const TileId&, const TileId&) = default;
  using Codec = TaggedCodec<TileId>;

  // For a split-bin tile: 1 to 64 strictly increasing times inside the bin. The message, if any, is the
  // reason that "tile <i> is invalid: <reason>" gives.
  std::optional<std::string> check_split_bin() const;
};
const TaggedSpec& tagged_spec(std::type_identity<TileId>);

// Nothing for a binning of 1, 2 or 5 × 10^n fs between 1 fs and 10^16 fs, else the refusal's text.
std::optional<std::string> check_binning(std::uint64_t binning);

// A decimal-string binning that must pass `check_binning`.
struct Binning {
  using Value = std::uint64_t;
  static ReadResult<std::uint64_t> read(const Json& value, ReadContext context);
  static Json write(std::uint64_t value) { return DecimalU64::write(value); }
};

}  // namespace v1
