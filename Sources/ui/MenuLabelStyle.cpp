/*
 * Turns a Style into a system-font label; a shadow offset in one direction alone, such as (0, -2),
 * is enough to enable the shadow.
 */
#include "ui/MenuLabelStyle.h"

#include "engine/Label.h"

engine::Label* MenuLabelStyle::createLabel(const std::string& text, const Style& style) {
    engine::Label* label = engine::Label::createWithSystemFont(text, style.font, style.size);
    label->setTextColor(style.colour);
    if (style.outline) {
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    }
    if (style.shadow.width != 0.0f || style.shadow.height != 0.0f) {
        label->enableShadow(style.shadowColour, style.shadow, 0);
    }
    return label;
}
