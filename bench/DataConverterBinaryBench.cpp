// A profile-sized SmartFox binary object (about 100 KB) decoded into a VariantMap,
// beside the JSON parse and conversion of the same content.
#include "ProfileFixture.h"
#include "foundation/DataConverter.h"

#include <benchmark/benchmark.h>

namespace {

// Encodes the sample profile on first use and keeps the bytes in a static, so the encoder's cost
// stays out of the decode loop.
const std::vector<unsigned char>& profileBinary() {
    static const std::vector<unsigned char> bytes = bench::SfsEncoder().encode(bench::makeProfile());
    return bytes;
}

void BinToValueMap(benchmark::State& state) {
    const std::vector<unsigned char>& bytes = profileBinary();
    for (auto _ : state) {
        engine::Data data;
        // The converter takes its input by move, so each iteration needs a fresh copy of the
        // bytes, and that copy is part of the measured time.
        data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
        VariantMap map = DataConverter::binToValueMap(std::move(data));
        benchmark::DoNotOptimize(map);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void JsonToValueMapSameContent(benchmark::State& state) {
    // Serialized once before the loop, so only parsing and conversion are timed.
    const std::string json = DataConverter::valueMapToJson(bench::makeProfile());
    for (auto _ : state) {
        VariantMap map = DataConverter::jsonToValueMap(json);
        benchmark::DoNotOptimize(map);
    }
    state.counters["bytes"] = static_cast<double>(json.size());
}

} // namespace

BENCHMARK(JsonToValueMapSameContent);
BENCHMARK(BinToValueMap);
BENCHMARK_MAIN();
