// Replaced when the real operation lands: the device reports no cut-outs yet, so
// the safe area is the whole visible rectangle.
#include "engine/Director.h"

namespace engine {

Rect Director::getSafeAreaRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

} // namespace engine
