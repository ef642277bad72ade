/*
 * Builds the ship's name, health bar and figures once, then refreshes them each frame from the
 * player's ship. One health ratio, computed in update, drives the voice warnings, the bar's fill
 * and colour, the moving indicator, the blinking and the percentage. The last ratio, the last
 * whole points and the last ship ID are remembered, so that warnings fire on a crossing and texts
 * change only when needed. Without a ship the pad keeps its last state.
 */
#include "battle/view/GuiHealthPad.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/VoiceManager.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <cstdio>
#include <new>

namespace {

constexpr engine::Color3B kGreen(20, 255, 0);
constexpr engine::Color3B kYellow(255, 255, 0);
constexpr engine::Color3B kRed(255, 20, 0);
constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color4B kBlack(0, 0, 0, 255);
// Created with this text, the name labels reserve the width of a long name.
constexpr const char* kNameSample = "0123456789012345678901234";
constexpr uint8_t kBubbleOpacity = 120;
constexpr float kValueRightInset = 20.0f;

engine::Label* captionLabel(const std::string& text, float size, bool shadow) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", size);
    label->enableOutline(kBlack, 1);
    if (shadow) {
        label->enableShadow(kBlack, engine::Size(2, -2));
    }
    return label;
}

} // namespace

GuiHealthPad* GuiHealthPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiHealthPad();
    if (pad && pad->init(scene)) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}

bool GuiHealthPad::init(BattleScene* owner) {
    if (!MenuLayoutBox::init(Vertical, 0.0f)) {
        return false;
    }
    scene = owner;
    setCascadeOpacityEnabled(true);
    setHAlign(HLeft);
    // A column starts at the bottom: the bar row under the names.
    lifeBox = createBarRow();
    addChild(lifeBox);
    addChild(createNamesBlock());
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    scheduleUpdate();
    return true;
}

MenuLayoutBox* GuiHealthPad::createNamesBlock() {
    MenuLayoutBox* names = MenuLayoutBoxVertical::create(0.0f);
    names->setHAlign(HLeft);
    playerNameLabel = captionLabel(kNameSample, 20.0f, true);
    shipNameLabel = captionLabel(kNameSample, 16.0f, true);
    names->addChild(shipNameLabel);
    // Added second, the player's name stands above the ship's name.
    names->addChild(playerNameLabel);
    return names;
}

// Also fills in percentLabel, healthBar, indicator and valueLabel, which the per-frame methods
// use. The bar and indicator can stay null when their art is missing, so those methods check them;
// the two labels are used unchecked.
MenuLayoutBox* GuiHealthPad::createBarRow() {
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(0.0f);
    percentLabel = captionLabel("100", 18.0f, false);
    engine::Node* bubble = engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_bubble_20.png");
    // A plain node stands in for missing art, so the label still has a parent and the row keeps
    // its place.
    if (!bubble) {
        bubble = engine::Node::create();
    }
    bubble->setColor(engine::Color3B(0, 0, 0));
    bubble->setOpacity(kBubbleOpacity);
    // Sized once from the sample "100", the widest percentage, plus 10 points, so the bubble does
    // not change width as the number shrinks.
    bubble->setContentSize(percentLabel->getContentSize() + engine::Size(10, 0));
    percentLabel->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    // The label keeps its own colour and opacity over the dark bubble.
    bubble->setCascadeOpacityEnabled(false);
    bubble->addChild(percentLabel);
    row->addChild(bubble);

    engine::Node* back = engine::Sprite::createWithSpriteFrameName("ui_health_bar_back.png");
    if (!back) {
        back = engine::Node::create();
    }
    healthBar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ui_health_bar.png"));
    if (healthBar) {
        healthBar->setType(engine::ProgressTimer::Type::BAR);
        // A midpoint at the left edge and a change rate along x only make the bar empty towards
        // the left: at 50 percent its left half shows.
        healthBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
        healthBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        healthBar->setPercentage(100.0f);
        healthBar->setColor(kGreen);
        healthBar->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        back->addChild(healthBar);
        indicator = engine::Sprite::createWithSpriteFrameName("ui_health_bar_indicator.png");
        if (indicator) {
            healthBar->addChild(indicator);
        }
    }
    if (engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName("ui_health_bar_cover.png")) {
        cover->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        back->addChild(cover);
    }
    valueLabel = captionLabel("99999999", 16.0f, true);
    // Anchored by its top right corner, the number hangs below the bar's background and grows
    // leftwards. On a background 200 wide its right edge stays at 180, however many digits it has.
    valueLabel->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    valueLabel->setPosition(engine::Vec2(back->getContentSize().width - kValueRightInset, 0.0f));
    back->addChild(valueLabel);
    row->addChild(back);
    return row;
}

void GuiHealthPad::update(float dt) {
    const Ship* ship = scene && scene->shipCache ? scene->shipCache->getShipByID(scene->playerShipID) : nullptr;
    if (!ship) {
        return;
    }
    // Names are looked up and laid out only when the player's ship changes, not every frame.
    if (ship->getLocalID() != shipID) {
        shipID = ship->getLocalID();
        updateShipName(*ship);
    }
    const float total = ship->getTotalHealth();
    // A ship with no total health counts as empty, which avoids a division by zero.
    const float ratio = total > 0.0f ? ship->getHealth() / total : 0.0f;
    updateWarnings(ratio);
    if (healthBar) {
        healthBar->setPercentage(ratio * 100.0f);
    }
    const engine::Color3B& colour = ratio >= kGreenFrom ? kGreen : ratio >= kRedBelow ? kYellow : kRed;
    if (healthBar) {
        healthBar->setColor(colour);
    }
    // The percentage is white while the bar is green, and takes the bar's colour once it turns
    // yellow or red.
    percentLabel->setColor(ratio >= kGreenFrom ? kWhite : colour);
    if (indicator && healthBar) {
        // Placed as a fraction of the bar's width, so the indicator rides on the end of the filled
        // part: a ratio of 0.3 puts it at 30 percent from the left.
        indicator->setPositionNormalized(engine::Vec2(ratio, 0.5f));
    }
    updateBlink(ratio, dt);
    updateValues(*ship, ratio);
}

void GuiHealthPad::updateShipName(const Ship& ship) {
    if (ship.getTRVQ() <= 0) {
        return;
    }
    const std::string className =
        LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getShipClassNameShort(ship.getShipClass()));
    shipNameLabel->setString(className + " '" + ship.getName() + "'");
    playerNameLabel->setString(ship.getPlayerName());
    // The names were laid out at the width of the sample text, so the pad must be arranged again
    // for the real ones.
    forceDoLayout();
}

// Each warning speaks when the health crosses its line downwards.
void GuiHealthPad::updateWarnings(float ratio) {
    // Compares with the ratio of the previous update, so health staying under a line does not ask
    // for the voice again, while healing above it arms the warning anew. One hit that crosses both
    // lines asks for both voices.
    if (healthRatio >= kHalf && ratio < kHalf) {
        VoiceManager::getInstance()->playVoice(kVoiceHalfHealth, kVoiceRepeatGuard);
    }
    if (ratio < kRedBelow && healthRatio >= kRedBelow) {
        VoiceManager::getInstance()->playVoice(kVoiceQuarterHealth, kVoiceRepeatGuard);
    }
    // Must come after both comparisons, which need the old value.
    healthRatio = ratio;
}

void GuiHealthPad::updateBlink(float ratio, float dt) {
    if (!healthBar) {
        return;
    }
    // Leaving the low range also shows the bar again, since the blink may have stopped in its
    // hidden half.
    if (ratio > kRedBelow) {
        blinkTimer = 0.0f;
        healthBar->setVisible(true);
        return;
    }
    blinkTimer -= dt;
    // The timer starts from 0, so the bar hides on the first low frame. A long frame makes up for
    // each half period it covered: from 0, a step of 2.5 half periods toggles three times and
    // leaves half a period to run.
    while (blinkTimer < 0.0f) {
        blinkTimer += kBlinkHalfPeriod;
        healthBar->setVisible(!healthBar->isVisible());
    }
}

void GuiHealthPad::updateValues(const Ship& ship, float ratio) {
    // The fraction is dropped, so health falling from 950.8 to 950.2 leaves both texts untouched.
    const int points = static_cast<int>(ship.getHealth());
    if (points == healthPoints) {
        return;
    }
    healthPoints = points;
    char text[16];
    // Sixteen characters hold any 32-bit number, which needs at most eleven and the terminator.
    std::snprintf(text, sizeof(text), "%d", points);
    valueLabel->setString(text);
    // Cut off, not rounded: a ratio of 0.996 reads 99, so 100 appears only at full health.
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(ratio * 100.0f));
    percentLabel->setString(text);
    lifeBox->forceDoLayout();
}
