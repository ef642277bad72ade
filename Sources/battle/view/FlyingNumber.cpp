#include "battle/view/FlyingNumber.h"

#include <new>
#include <string>

namespace {
constexpr float kFontSize = 26.0f;
constexpr float kCriticalFontSize = 34.0f;
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kCritical(255, 60, 20);
const engine::Color3B kGreen(40, 255, 40);
const engine::Color3B kWhite(255, 255, 255);
} // namespace

FlyingNumber* FlyingNumber::createWith(BattleScene* /*scene*/, const engine::Vec2& point, int value, int type) {
    return make(point, value, type, false);
}

FlyingNumber* FlyingNumber::createGreen(BattleScene* /*scene*/, const engine::Vec2& point, int value) {
    return make(point, value, 0, true);
}

FlyingNumber* FlyingNumber::make(const engine::Vec2& point, int value, int type, bool green) {
    const bool critical = !green && type >= 2;
    const engine::Color3B color = green ? kGreen : critical ? kCritical : type == 1 ? kYellow : kWhite;
    auto* node = new (std::nothrow) FlyingNumber();
    if (node && node->initWith(point, std::to_string(value), type, color, critical ? "Roboto-Bold" : "Roboto-Regular",
                               critical ? kCriticalFontSize : kFontSize)) {
        node->_value = value;
        node->_green = green;
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}
