// The text forms of points, sizes and rectangles that atlases and layouts store:
// "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Text that does not match gives zeros.
// Stateless; any thread.
#pragma once

#include "engine/Types.h"

#include <string>

namespace engine {

Vec2 pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

} // namespace engine
