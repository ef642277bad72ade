// The bitmap-font reader (the ".fnt" text a downloaded pack can replace): any text
// gives a glyph table within the reader's bounds, or none, without a crash.
#include "FuzzSupport.h"
#include "engine/BMFontConfiguration.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::BMFontConfiguration;
    BMFontConfiguration font;
    std::string error;
    const bool ok = font.parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    FUZZ_CHECK(ok || (font.getGlyphCount() == 0 && !error.empty()));
    FUZZ_CHECK(font.getGlyphCount() <= static_cast<size_t>(BMFontConfiguration::kMaxGlyphs));
    FUZZ_CHECK(font.getPages().size() <= static_cast<size_t>(BMFontConfiguration::kMaxPages));
    if (ok) {
        FUZZ_CHECK(font.getLineHeight() >= 1.0f);
    }
    for (const auto& entry : font.getGlyphs()) {
        const BMFontConfiguration::Glyph& glyph = entry.second;
        FUZZ_CHECK(entry.first <= static_cast<uint32_t>(BMFontConfiguration::kMaxGlyphId));
        FUZZ_CHECK(glyph.page >= 0 && static_cast<size_t>(glyph.page) < font.getPages().size());
        FUZZ_CHECK(glyph.rect.size.width >= 0.0f && glyph.rect.size.height >= 0.0f);
    }
    return 0;
}
