// JSON text to a VariantMap, beside RapidJSON's own DOM parse of the same text: the
// ratio is the cost of the depth guard and the conversion into values.
#include "ProfileFixture.h"
#include "foundation/DataConverter.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

namespace {

const std::string& profileJson() {
    static const std::string json = DataConverter::valueMapToJson(bench::makeProfile());
    return json;
}

void JsonToValueMap(benchmark::State& state) {
    const std::string& json = profileJson();
    for (auto _ : state) {
        VariantMap map = DataConverter::jsonToValueMap(json);
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void RapidJsonDomParse(benchmark::State& state) {
    const std::string& json = profileJson();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

} // namespace

BENCHMARK(RapidJsonDomParse);
BENCHMARK(JsonToValueMap);
BENCHMARK_MAIN();
