// Laying out a long message in a label of fixed width (a server's error text shown
// in a dialog): 20,000 and 80,000 characters, as one long word and as words; beside
// one plain measurement of the same text, the least any layout of it could cost.
// Both should grow alike with the length.
#include "engine/FontFreeType.h"
#include "engine/Label.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float kDialogWidth = 300.0f;
constexpr float kFontSize = 20.0f;

std::string message(size_t length, bool words) {
    if (!words) {
        return std::string(length, 'x');
    }
    std::string text;
    while (text.size() < length) {
        text += "lorem ipsum dolor ";
    }
    text.resize(length);
    return text;
}

void LabelWrap(benchmark::State& state) {
    const std::string text = message(static_cast<size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        engine::Label* label = engine::Label::create();
        label->retain();
        label->setSystemFontSize(kFontSize);
        label->setDimensions(kDialogWidth, 0.0f);
        label->setString(text);
        benchmark::DoNotOptimize(label->getStringNumLines());
        label->release();
    }
    state.SetComplexityN(state.range(0));
}

void MeasureWholeLine(benchmark::State& state) {
    const std::u32string text =
        engine::FontFreeType::toUtf32(message(static_cast<size_t>(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::FontFreeType::getInstance()->measureLine("Roboto-Regular", kFontSize, text));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(MeasureWholeLine)->ArgsProduct({{20000, 80000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(LabelWrap)->ArgsProduct({{20000, 80000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
