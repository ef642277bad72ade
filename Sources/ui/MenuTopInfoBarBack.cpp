/*
 * Builds the bar shared by the experience and depot widgets and moves its fill. build() has to
 * succeed before moveTo() or setFull() is called, since both work on the bar it creates; the
 * caller then puts the button into its own node. percentOf() turns a count and its whole into the
 * value that moveTo() takes.
 */
#include "ui/MenuTopInfoBarBack.h"

#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"

#include <algorithm>

namespace {

const engine::Color3B kFillTint(0, 180, 200);
constexpr int kFillZ = 1;
constexpr int kGlassZ = 2;
constexpr int kTextZ = 3;

} // namespace

bool MenuTopInfoBarBack::build() {
    button = ButtonSimple::create("m_res_full_back.png", "", "", engine::ui::TextureResType::PLIST);
    if (!button) {
        return false;
    }
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("m_res_full_progress.png");
    // A missing fill picture gives an empty sprite, so bar is set all the same and moveTo() and
    // setFull() can use it.
    bar = engine::ProgressTimer::create(fill ? fill : engine::Sprite::create());
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setMidpoint(engine::Vec2(0.0f, 1.0f));
    // Growth runs along x only, from the midpoint at the left edge: the fill widens to the right
    // and keeps its full height.
    bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    bar->setPercentage(0.0f);
    bar->setColor(kFillTint);
    bar->setPosition(centre);
    button->addChild(bar, kFillZ);
    if (engine::Sprite* glass = engine::Sprite::createWithSpriteFrameName("m_res_full_glass.png")) {
        engine::BlendFunc additive;
        additive.src = engine::BlendFunc::SRC_ALPHA;
        additive.dst = engine::BlendFunc::ONE;
        glass->setBlendFunc(additive);
        glass->setPosition(centre);
        button->addChild(glass, kGlassZ);
    }
    MenuLabelStyle::Style small;
    small.font = "Roboto-Regular";
    small.size = 16.0f;
    small.colour = engine::Color4B(0, 0, 0, 255);
    small.outline = false;
    small.shadow = engine::Size(1.0f, -1.0f);
    small.shadowColour = engine::Color4B(255, 255, 255, 255);
    wholeText = MenuLabelStyle::createLabel("0", small);
    wholeText->setPositionNormalized(engine::Vec2(0.5f, 0.25f));
    button->addChild(wholeText, kTextZ);
    MenuLabelStyle::Style large;
    large.size = 18.0f;
    large.colour = engine::Color4B(247, 243, 239, 255);
    amountText = MenuLabelStyle::createLabel("0", large);
    amountText->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    amountText->setPosition(engine::Vec2(size.width - 2.0f, size.height - 26.0f));
    button->addChild(amountText, kTextZ);
    return true;
}

void MenuTopInfoBarBack::moveTo(float percent) {
    // An earlier slide still running would go on setting the percentage against the new one.
    bar->stopActionByTag(kMoveActionTag);
    engine::ProgressTo* move = engine::ProgressTo::create(kMoveDuration, percent);
    move->setTag(kMoveActionTag);
    bar->runAction(move);
}

void MenuTopInfoBarBack::setFull() {
    // A slide left running would pull the fill away from 100 on its next step.
    bar->stopActionByTag(kMoveActionTag);
    bar->setPercentage(100.0f);
}

float MenuTopInfoBarBack::percentOf(int64_t value, int64_t whole) {
    if (whole <= 0) {
        return 0.0f;
    }
    // Integer division drops the fraction: 50 of 300 gives 16. 450 of 300 gives 150, which is
    // clamped to 100, and a negative value ends at 0.
    return static_cast<float>(std::clamp<int64_t>(value * 100 / whole, 0, 100));
}
