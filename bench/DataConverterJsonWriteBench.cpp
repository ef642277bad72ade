// A VariantMap to indented JSON text, beside RapidJSON writing its own DOM of the same
// content with the same pretty writer: the ratio is the cost of building the DOM from
// values.
#include "ProfileFixture.h"
#include "foundation/DataConverter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace {

void ValueMapToJson(benchmark::State& state) {
    const VariantMap profile = bench::makeProfile();
    for (auto _ : state) {
        std::string json = DataConverter::valueMapToJson(profile);
        benchmark::DoNotOptimize(json);
    }
}

void RapidJsonDomWrite(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(DataConverter::valueMapToJson(bench::makeProfile()).c_str());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        std::string json(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(json);
    }
}

} // namespace

BENCHMARK(RapidJsonDomWrite);
BENCHMARK(ValueMapToJson);
BENCHMARK_MAIN();
