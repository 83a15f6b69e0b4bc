// Protocol throughput: encoding and decoding a full reports page and a 10 000-signal request (straight
// between text and records, and through JSON values), the text of a 64-bit vector, and one tile batch of 64
// tiles. Times are the thread's CPU time, the best of the rounds, so that a busy machine does not inflate
// them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "v1/format/value_text.h"
#include "v1/frames/frame.h"
#include "v1/frames/tile.h"
#include "v1/operations.h"

namespace {

int rounds() {
  const char* text = std::getenv("TAVIK_BENCH_ROUNDS");
  int value = text != nullptr ? std::atoi(text) : 20;
  return value > 0 ? value : 20;
}

double thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class F>
double best_of(int count, F&& body) {
  double best = 1e30;
  for (int round = 0; round < count; ++round) {
    double start = thread_seconds();
    body();
    best = std::min(best, thread_seconds() - start);
  }
  return best;
}

void report(const char* label, double time, std::size_t bytes) {
  std::printf("%-42s %9.3f ms  %8.1f MB/s  (%zu bytes)\n", label, time * 1e3,
              static_cast<double>(bytes) / time / 1e6, bytes);
}

// A reports page filled up to the item budget.
v1::SimulationReportsResult reports_page() {
  v1::SimulationReportsResult page;
  std::size_t used = 0;
  for (std::uint32_t i = 0; used < v1::ITEM_BUDGET - 400; ++i) {
    v1::Report report{{1000000ull * i, i % 3},
                      "assertion violation: counter value " + std::to_string(i) + " is out of range",
                      static_cast<v1::Severity>(i % 4),
                      "/work/designs/counter/tb_counter.vhd",
                      100 + i % 50,
                      7};
    used += v1::to_json_text(v1::to_json(report)).size() + 1;
    page.items.push_back(std::move(report));
  }
  page.total = page.items.size();
  page.simulator_output_path = "/tmp/run/output.txt";
  return page;
}

void bench_reports(int count) {
  v1::SimulationReportsResult page = reports_page();
  std::string text;
  double encode = best_of(count, [&] { text = v1::encode_result(1, page); });
  report("reports page: encode", encode, text.size());
  double decode = best_of(count, [&] {
    auto message = v1::TextMessage::decode(text).value();
    auto result = v1::from_text<v1::SimulationReportsResult>(
        std::get<v1::JsonText>(std::get<v1::TextResponse>(message.kind).outcome));
    if (!result || result->items.size() != page.items.size()) std::abort();
  });
  report("reports page: decode", decode, text.size());
  // The same through JSON values, as a `Message` holds its result.
  double encode_value = best_of(count, [&] {
    text = v1::Message{v1::Response{1, v1::to_json(page)}}.encode();
  });
  report("reports page: encode (JSON value)", encode_value, text.size());
  double decode_value = best_of(count, [&] {
    auto message = v1::Message::decode(text).value();
    auto result = v1::from_json<v1::SimulationReportsResult>(
        std::get<v1::Json>(std::get<v1::Response>(message.kind).outcome));
    if (!result || result->items.size() != page.items.size()) std::abort();
  });
  report("reports page: decode (JSON value)", decode_value, text.size());
}

void bench_signals_request(int count) {
  v1::SignalsValueAtParams params;
  params.simulation_id = 3;
  params.time = {123456789, 2};
  for (std::uint32_t i = 1; i <= 10000; ++i)
    params.signals.push_back({i, i % 4 == 0 ? std::optional<std::uint32_t>(i % 64) : std::nullopt});
  std::string text;
  double encode = best_of(count, [&] { text = v1::encode_request(9, "signals.valueAt", params); });
  report("10000-signal request: encode", encode, text.size());
  double decode = best_of(count, [&] {
    auto request = v1::accept_client_text(text).value();
    auto typed = v1::deserialize_params(request.op, request.params);
    if (!typed || std::get<v1::SignalsValueAtParams>(typed->params).signals.size() != 10000) std::abort();
  });
  report("10000-signal request: decode", decode, text.size());
  double decode_value = best_of(count, [&] {
    auto request = v1::accept_client_message(text).value();
    auto typed = v1::deserialize_params(request.op, request.params);
    if (!typed || std::get<v1::SignalsValueAtParams>(typed->params).signals.size() != 10000) std::abort();
  });
  report("10000-signal request: decode (JSON value)", decode_value, text.size());
}

class OneVector : public v1::format::TypeRegistry {
 public:
  OneVector() {
    logic_.kind = v1::TypeDescription::Kind::Logic;
    vector_.kind = v1::TypeDescription::Kind::Array;
    vector_.vector = true;
    vector_.length = 64;
    vector_.element_count = 64;
    vector_.element_type = 1;
  }
  const v1::TypeDescription* type_of(std::uint32_t id) const override {
    return id == 1 ? &logic_ : id == 2 ? &vector_ : nullptr;
  }
  std::optional<std::string> literal(std::uint32_t, std::uint32_t) const override { return std::nullopt; }

 private:
  v1::TypeDescription logic_;
  v1::TypeDescription vector_;
};

void bench_value_text(int count) {
  OneVector registry;
  std::vector<std::optional<v1::Value>> leaves;
  for (int i = 0; i < 64; ++i) leaves.push_back(v1::Value::of_text((i * 7) % 3 == 0 ? "1" : "0"));
  constexpr int CALLS = 10000;
  for (auto radix :
       {v1::format::Radix::Binary, v1::format::Radix::Hexadecimal, v1::format::Radix::SignedDecimal}) {
    double time = best_of(count, [&] {
      for (int i = 0; i < CALLS; ++i) {
        auto text = v1::format::format_value(2, registry, leaves, v1::format::Radix::UnsignedDecimal, radix);
        if (!text) std::abort();
      }
    });
    std::printf("64-bit vector text (radix %d)       %9.3f us per value\n", static_cast<int>(radix),
                time * 1e6 / CALLS);
  }
}

void bench_tiles(int count) {
  v1::TileId id;
  id.signal = {5, std::nullopt};
  id.binning = 1000;
  std::vector<v1::frames::EncodedTile> tiles;
  std::vector<std::uint8_t> frame;
  double time = best_of(count, [&] {
    tiles.clear();
    for (std::uint64_t t = 0; t < 64; ++t) {
      id.index = t;
      auto builder =
          v1::frames::TileBuilder::start(id, 1000000, 0, 0, v1::frames::ValueKind::Integer, 0, false);
      for (std::int16_t bin = 0; bin < 256; ++bin) {
        bool multiple = bin % 4 == 0;
        builder.push_item(bin, multiple ? v1::frames::MULTIPLE_VALUES : 0,
                          v1::frames::TileValue::of_integer(bin * 3));
        if (multiple)
          builder.push_aggregate(v1::frames::TileAggregate::range(v1::frames::TileValue::of_integer(-bin),
                                                                  v1::frames::TileValue::of_integer(bin)));
      }
      tiles.push_back(std::move(builder).finish().value());
    }
    frame = v1::frames::encode_batch(1, 7, tiles);
  });
  report("64 tiles: build and batch", time, frame.size());
}

}  // namespace

int main() {
  int count = rounds();
  bench_reports(count);
  bench_signals_request(count);
  bench_value_text(count);
  bench_tiles(count);
  return 0;
}
