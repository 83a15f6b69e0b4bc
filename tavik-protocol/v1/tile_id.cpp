#include "v1/tile_id.h"

namespace v1 {

namespace {

std::size_t tile_kind(const void* value) {
  return static_cast<std::size_t>(static_cast<const TileId*>(value)->kind);
}

void set_tile_kind(void* value, std::size_t kind) {
  static_cast<TileId*>(value)->kind = static_cast<TileId::Kind>(kind);
}

}  // namespace

std::optional<std::string> check_binning(std::uint64_t binning) {
  std::uint64_t rest = binning;
  while (rest != 0 && rest % 10 == 0) rest /= 10;
  if (binning >= 1 && binning <= 10000000000000000ull && (rest == 1 || rest == 2 || rest == 5))
    return std::nullopt;
  return "binning " + std::to_string(binning) + " isn't 1, 2 or 5 × 10ⁿ fs between 1 fs and 10¹⁶ fs";
}

ReadResult<std::uint64_t> Binning::read(const Json& value, ReadContext context) {
  auto binning = DecimalU64::read(value, context);
  if (!binning) return binning;
  if (auto refusal = check_binning(binning.value()))
    return util::Err(read_error::custom(std::move(*refusal)));
  return binning;
}

const TaggedSpec& tagged_spec(std::type_identity<TileId>) {
  using T = TileId;
  static const TaggedVariant variants[] = {
      {"physical",
       V1_VARIANT("TileId::Physical", required<Of<SignalRef>, &T::signal>("signal"),
                  required<Binning, &T::binning>("binning"), required<DecimalU64, &T::index>("index"))},
      {"delta", V1_VARIANT("TileId::Delta", required<Of<SignalRef>, &T::signal>("signal"),
                           required<DecimalU64, &T::time>("time"), required<DecimalU64, &T::index>("index"))},
      {"splitBin", V1_VARIANT("TileId::SplitBin", required<Of<SignalRef>, &T::signal>("signal"),
                              required<Binning, &T::binning>("binning"), required<DecimalU64, &T::bin>("bin"),
                              required<List<DecimalU64>, &T::times>("times"))},
  };
  static const TaggedSpec spec{"TileId", "kind", variants, &tile_kind, &set_tile_kind};
  return spec;
}

std::optional<std::string> TileId::check_split_bin() const {
  if (kind != Kind::SplitBin) return std::nullopt;
  if (times.empty() || times.size() > MAX_SPLIT_TIMES)
    return "a split-bin tile has " + std::to_string(times.size()) + " times, not 1 to 64";
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (times[i - 1] >= times[i]) return "the times of a split-bin tile aren't sorted and distinct";
  }
  std::uint64_t start = 0;
  if (__builtin_mul_overflow(bin, binning, &start)) return "a time of a split-bin tile is outside its bin";
  for (std::uint64_t t : times) {
    if (t < start || t - start >= binning) return "a time of a split-bin tile is outside its bin";
  }
  return std::nullopt;
}

}  // namespace v1
