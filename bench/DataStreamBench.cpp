// The account cache's round trip: a 2 MiB block, the version and the account map
// written, truncated and handed out, then read back into a map; beside a plain deep
// copy of the same map, the least any save-and-load of it could cost.
#include "ProfileFixture.h"
#include "foundation/DataStream.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kCacheCapacity = 2097152;

void DataStreamRoundTrip(benchmark::State& state) {
    const VariantMap profile = bench::makeProfile();
    int64_t bytes = 0;
    for (auto _ : state) {
        DataStream out;
        out.setCapacity(kCacheCapacity);
        out.write(1);
        out.writeValueMap(profile);
        out.truncate();
        engine::Data data = out.pickUpData();
        bytes = data.getSize();

        DataStream in(std::move(data));
        int version = 0;
        VariantMap back;
        in.read(version);
        in.readValueMap(back);
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void VariantMapCopy(benchmark::State& state) {
    const VariantMap profile = bench::makeProfile();
    for (auto _ : state) {
        VariantMap copy = profile;
        benchmark::DoNotOptimize(copy);
    }
}

} // namespace

BENCHMARK(VariantMapCopy);
BENCHMARK(DataStreamRoundTrip);
BENCHMARK_MAIN();
