/*
 * Builds layouts in two steps, construction then init, and returns null when either fails; the
 * background settings are plain stored values.
 */
#include "engine/UILayout.h"

#include <new>

namespace engine {
namespace ui {

Layout* Layout::create() {
    auto* layout = new (std::nothrow) Layout();
    if (layout && layout->init()) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

std::string Layout::getDescription() const { return "Layout"; }

} // namespace ui
} // namespace engine
