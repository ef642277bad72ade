#include "engine/GeometryText.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The numbers between the braces, in order; empty when the text is not made of
// braces, commas, spaces and numbers, or the braces do not pair up.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> numbers;
    int depth = 0;
    const char* p = text.c_str();
    while (*p) {
        const char c = *p;
        if (c == '{') {
            ++depth;
            ++p;
        } else if (c == '}') {
            if (--depth < 0) {
                return {};
            }
            ++p;
        } else if (c == ',' || c == ' ' || c == '\t') {
            ++p;
        } else {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            if (end == p || depth == 0) {
                return {};
            }
            numbers.push_back(value);
            p = end;
        }
    }
    return depth == 0 ? numbers : std::vector<float>();
}

} // namespace

Vec2 pointFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    const std::vector<float> n = numbersOf(text);
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

} // namespace engine
