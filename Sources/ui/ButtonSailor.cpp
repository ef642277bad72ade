/*
 * Draws a crew member's button and keeps its bar, bubbles and portrait tint up to date. init()
 * builds the parts, applies the level and the training state, and then schedules updateProgress().
 * Each tick reads the public training and experience fields and goes to showTraining() or
 * showExperience(), so values set from outside appear on the next tick. setLevel(), setTraining()
 * and setActive() change visibility at once.
 */
#include "ui/ButtonSailor.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

const engine::Color3B kTrainingColour(0, 255, 0);
const engine::Color3B kExperienceColour(40, 150, 255);

} // namespace

ButtonSailor* ButtonSailor::create(int value, int sailorType, int level, int xpCollected, bool training) {
    auto* button = new (std::nothrow) ButtonSailor();
    if (button && button->init(value, sailorType, level, xpCollected, training)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

// The scheduled lambda holds a plain `this`, so the timer is removed before the button is gone.
ButtonSailor::~ButtonSailor() { unschedule(kUpdateKey); }

bool ButtonSailor::init(int firstValue, int type, int startLevel, int collected, bool inTraining) {
    if (!ButtonSimple::init("ui_sailor_button.png", "ui_sailor_button_sel.png", "",
                            engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setPressedActionEnabled(false);
    setTitleFontName("Roboto-Bold");
    setTitleFontSize(18.0f);
    if (getRendererClicked()) {
        getRendererClicked()->setColor(engine::Color3B(180, 180, 180));
    }
    xpCollected = collected;
    sailorType = type;
    value = firstValue;

    GamePlayer* player = GamePlayer::getInstance();
    portrait =
        engine::Sprite::createWithSpriteFrameName(Zarezaduv::getInstance()->getSailorTypeIcon(player->getSlot(), type));
    // An empty sprite stands in for a missing frame, because setPortraitTint() uses the portrait
    // without a null check.
    if (!portrait) {
        portrait = engine::Sprite::create();
    }
    portrait->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(portrait, 1, "icon");
    setCoverSpriteName("ui_sailor_button_cover.png");
    setShadowOffset(engine::Vec2(2, -2));

    buildStars();
    buildBar();
    buildBubbles();
    buildMasterMark();
    // setLevel() and setTraining() touch the stars, bar, bubbles and master mark without null
    // checks, so the four build steps must come first.
    setLevel(startLevel);
    setTraining(inTraining);
    active = true;
    setPortraitTint(255);
    schedule([this](float dt) { updateProgress(dt); }, kUpdateInterval, kUpdateKey);
    return true;
}

std::string ButtonSailor::getDescription() const { return "ButtonSailor"; }

void ButtonSailor::buildStars() {
    stars = MenuLayoutBoxHorizontal::create(0.0f);
    stars->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    stars->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height + 5.0f));
    addChild(stars, 1, "stars");
}

void ButtonSailor::buildBar() {
    barBack = engine::Sprite::createWithSpriteFrameName("ui_sailor_bar_back.png");
    if (!barBack) {
        barBack = engine::Sprite::create();
    }
    barBack->setPosition(engine::Vec2(getContentSize().width / 2.0f, 20.0f));
    barBack->setVisible(false);
    addChild(barBack, 2);
    engine::Sprite* fill = engine::Sprite::createWithSpriteFrameName("ui_sailor_bar.png");
    progressTimer = engine::ProgressTimer::create(fill ? fill : engine::Sprite::create());
    progressTimer->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate in x only make the bar fill from left to
    // right at full height.
    progressTimer->setMidpoint(engine::Vec2(0.0f, 0.5f));
    progressTimer->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    progressTimer->setPercentage(100.0f);
    progressTimer->setColor(engine::Color3B(90, 255, 17));
    progressTimer->setPosition(
        engine::Vec2(barBack->getContentSize().width / 2.0f, barBack->getContentSize().height / 2.0f));
    // As a child of barBack the fill is hidden and shown with it, so only barBack's visibility
    // needs switching.
    barBack->addChild(progressTimer);
}

void ButtonSailor::buildBubbles() {
    // Both bubbles sit at the same spot, so code that shows one must hide the other.
    const engine::Vec2 at(getContentSize().width / 2.0f, -10.0f);
    progressBubble = MenuBubbleText::create("900/999", "Roboto-Bold", 14, engine::Size(10.0f, 5.0f));
    progressBubble->setPosition(at);
    addChild(progressBubble, 2);
    readyBubble = MenuBubbleText::create(LocalizationSystem::getInstance()->getLocalizedString("LS_SAILOR_READY"),
                                         "Roboto-Bold", 14, engine::Size(10.0f, 5.0f));
    readyBubble->setTextColor(engine::Color4B(255, 255, 255, 255));
    readyBubble->setBackgroundColor(engine::Color3B(50, 200, 50));
    readyBubble->setPosition(at);
    readyBubble->setVisible(false);
    addChild(readyBubble, 2);
}

void ButtonSailor::buildMasterMark() {
    const engine::Size size(82.0f, 27.0f);
    masterMark = engine::LayerColor::create(engine::Color4B(0, 96, 128, 192), size.width, size.height);
    masterMark->setIgnoreAnchorPointForPosition(false);
    masterMark->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    masterMark->setPosition(engine::Vec2(15.0f, 14.0f));
    addChild(masterMark, 3);
    if (engine::Sprite* captain = engine::Sprite::createWithSpriteFrameName("menu_mod_captain.png")) {
        captain->setScale(0.4f);
        captain->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        captain->setPosition(engine::Vec2(-10.0f, size.height / 2.0f - 1.0f));
        masterMark->addChild(captain);
    }
    engine::Label* bonus = engine::Label::createWithSystemFont("+5%", "Roboto-Bold", 18.0f);
    bonus->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    bonus->setPosition(engine::Vec2(size.width - 8.0f, size.height / 2.0f));
    bonus->setTextColor(engine::Color4B(255, 255, 255, 255));
    bonus->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    masterMark->addChild(bonus);
}

// A higher level ends the ready state; an equal or lower one leaves `ready` as it was. `level`
// starts at -1, so the first call with 0 or more counts as a rise. The stars are made afresh: at
// level 2, stars 0 and 1 are filled and the other two are empty.
void ButtonSailor::setLevel(int newLevel) {
    if (newLevel > level) {
        ready = false;
    }
    level = newLevel;
    stars->removeAllChildren();
    for (int star = 0; star < kStars; ++star) {
        engine::Sprite* sprite =
            engine::Sprite::createWithSpriteFrameName(star < level ? "ui_sailor_star.png" : "ui_sailor_star_empty.png");
        stars->addChild(sprite ? sprite : engine::Sprite::create());
    }
    readyBubble->setVisible(false);
    updateBarVisibility();
    masterMark->setVisible(level == kMasterLevel);
}

// Sets only the state and the look; trainingTime and trainingTimeLeft are left to whoever starts
// the training. Ending it restores full brightness, because showTraining() dims the portrait.
void ButtonSailor::setTraining(bool inTraining) {
    training = inTraining;
    progressTimer->setColor(training ? kTrainingColour : kExperienceColour);
    readyBubble->setVisible(false);
    updateBarVisibility();
    if (!training) {
        setPortraitTint(255);
    }
}

// Inactive also stops the countdown: updateProgress() returns before it subtracts the elapsed
// time, so trainingTimeLeft stands still until the button is active again.
void ButtonSailor::setActive(bool isActive) {
    active = isActive;
    if (!active) {
        readyBubble->setVisible(false);
        progressBubble->setVisible(false);
        barBack->setVisible(false);
        setPortraitTint(0);
    } else {
        setPortraitTint(255);
    }
}

void ButtonSailor::updateBarVisibility() {
    // At level 3 the bar is hidden while idle, but training brings it back to show the time left.
    barBack->setVisible(level <= kLastBarLevel || training);
    progressBubble->setVisible(barBack->isVisible());
}

void ButtonSailor::setPortraitTint(int grey) {
    // Clamped before the cast because a byte would wrap: 300 would turn into 44 instead of full
    // brightness. 0 paints the portrait black, 255 leaves its own colours.
    const auto g = static_cast<uint8_t>(std::clamp(grey, 0, 255));
    portrait->setColor(engine::Color3B(g, g, g));
}

// Training takes precedence over experience. When the time runs out the portrait gets full
// brightness, but `training` stays set until setTraining(false) is called. At kLastXPLevel and
// above, an idle button has nothing to update.
void ButtonSailor::updateProgress(float dt) {
    if (!active) {
        return;
    }
    if (training) {
        trainingTimeLeft -= dt;
        readyBubble->setVisible(false);
        if (trainingTimeLeft <= 0.0f) {
            setPortraitTint(255);
            return;
        }
        showTraining();
    } else if (level < kLastXPLevel) {
        showExperience();
    }
}

void ButtonSailor::showTraining() {
    progressBubble->setText(Helper::SecondsToTimeString(static_cast<int>(trainingTimeLeft)));
    // A training without a length counts as done rather than dividing by zero.
    float percent = 100.0f;
    if (trainingTime > 0) {
        // With a length of 200 and 50 left this gives 75 percent. The clamp covers a time left
        // that is longer than the length, which would otherwise come out negative.
        percent = std::clamp((1.0f - trainingTimeLeft / static_cast<float>(trainingTime)) * 100.0f, 0.0f, 100.0f);
    }
    progressTimer->setPercentage(percent);
    progressTimer->setColor(kTrainingColour);
    // The percentage is used directly as the grey level, so 75 percent gives grey 75 of 255; full
    // brightness comes when the time is up.
    setPortraitTint(static_cast<int>(percent));
}

void ButtonSailor::showExperience() {
    progressTimer->setColor(kExperienceColour);
    // An xpRequired of 0 counts as reached when the collected experience is not negative, so the
    // division at the end is not run with zero. `ready` then stays set until setLevel() raises the
    // level or outside code clears it.
    if (xpCollected >= xpRequired) {
        progressBubble->setVisible(false);
        barBack->setVisible(false);
        readyBubble->setVisible(true);
        ready = true;
        return;
    }
    progressBubble->setVisible(true);
    barBack->setVisible(true);
    readyBubble->setVisible(false);
    char text[32];
    // 900 of 1800 shows as "15/30" with the bar at 50 percent. The integer division drops started
    // units, so 119 shows as 1, while the bar uses the exact values.
    std::snprintf(text, sizeof text, "%d/%d", xpCollected / kXPPerShownUnit, xpRequired / kXPPerShownUnit);
    progressBubble->setText(text);
    progressTimer->setPercentage(static_cast<float>(xpCollected) * 100.0f / static_cast<float>(xpRequired));
}

void ButtonSailor::showReadyTrainingEffect(bool) {}
