// Inflation of league-battle-sized data through DataConverter (16 MiB bound, result
// copied to its exact length) beside a bare zlib uncompress into a ready buffer.
#include "ProfileFixture.h"
#include "foundation/DataConverter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// Both benchmarks inflate the same zlib stream, built once by packedProfile(), and count
// throughput in inflated bytes, so their rates compare directly.
constexpr size_t kLeagueBound = 16777216;

struct Packed {
    std::vector<unsigned char> bytes;
    // Kept beside the bytes because uncompress must be told how much room the output has.
    size_t inflatedSize = 0;
};

const Packed& packedProfile() {
    static const Packed packed = [] {
        const std::string json = DataConverter::valueMapToJson(bench::makeProfile());
        // The worst-case compressed length; compress overwrites it with the real one, and the
        // second resize trims the buffer to that.
        uLongf size = compressBound(json.size());
        Packed p;
        p.bytes.resize(size);
        compress(p.bytes.data(), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
        p.bytes.resize(size);
        p.inflatedSize = json.size();
        return p;
    }();
    return packed;
}

void UncompressData(benchmark::State& state) {
    const Packed& packed = packedProfile();
    for (auto _ : state) {
        engine::Data data = DataConverter::uncompressData(packed.bytes.data(), packed.bytes.size(), kLeagueBound);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.inflatedSize));
}

void BareUncompress(benchmark::State& state) {
    const Packed& packed = packedProfile();
    // Allocated once outside the loop, so this side pays for no allocation per iteration.
    std::vector<unsigned char> out(packed.inflatedSize);
    for (auto _ : state) {
        // Set anew each time because uncompress reads it as the buffer's capacity and writes back
        // the length produced.
        uLongf size = out.size();
        uncompress(out.data(), &size, packed.bytes.data(), packed.bytes.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.inflatedSize));
}

} // namespace

BENCHMARK(BareUncompress);
BENCHMARK(UncompressData);
BENCHMARK_MAIN();
