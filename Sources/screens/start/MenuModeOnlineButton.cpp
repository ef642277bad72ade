/*
 * Gives the online battle buttons their shared parts, their on/off state and their way into a
 * battle. A kind's init() runs the base init() first, then adds the sections it wants; the
 * builders hand back unattached nodes, except the level lock, which attaches itself. From then on
 * update() compares the login state with the previous frame and adjusts the button, while a tap
 * goes through joinBattle(). The section and time label pointers kept here don't own their nodes,
 * so they hold only while those nodes stay in the tree.
 */
#include "screens/start/MenuModeOnlineButton.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuMode.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBox.h"

#include <cstdio>
#include <new>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kCaptionColour(164, 139, 119, 255);
const engine::Color4B kOpenColour(50, 200, 50, 255);
const engine::Color4B kClosedColour(200, 50, 50, 255);
const engine::Color4B kLockColour(255, 0, 0, 255);
const engine::Color4B kDarkBoxColour(0, 0, 0, 120);
// The name sits this far below the button's top edge.
constexpr float kNameFromTop = 54.0f;
const engine::Size kStartInSize(410.0f, 40.0f);
constexpr float kSectionSpacing = 10.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The buttons' captions: bold, outlined in black `outline` wide.
engine::Label* label(const std::string& text, float size, const engine::Color4B& colour, int outline) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = colour;
    engine::Label* label = MenuLabelStyle::createLabel(text, style);
    label->enableOutline(kBlack, outline);
    return label;
}

} // namespace

MenuModeOnlineButton::MenuModeOnlineButton() = default;

MenuModeOnlineButton::~MenuModeOnlineButton() = default;

// Null comes back both when allocation fails and when init() does; deleting a null pointer does
// nothing, so one exit serves both. The caller has to attach or retain the autoreleased button
// before the pool drains.
MenuModeOnlineButton* MenuModeOnlineButton::create(const std::string& image) {
    auto* button = new (std::nothrow) MenuModeOnlineButton();
    if (button && button->init(image)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool MenuModeOnlineButton::init(const std::string& image) {
    if (!ButtonScale::init(image, "", "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    makeButtonOpenAnimation(kOpenDelay, kOpenSound);
    // A join request already waiting when the button is built leaves it off from the start, before
    // the first update().
    setEnabled(GameLogic::getInstance()->_battleJoinTimer <= 0.0f);
    scheduleUpdate();
    return true;
}

std::string MenuModeOnlineButton::getDescription() const { return "MenuModeOnlineButton"; }

// Only a reconnection switches a button on, and only once: a join request still
// waiting switches it off again at the next frame.
void MenuModeOnlineButton::update(float /*dt*/) {
    GameLogic* logic = GameLogic::getInstance();
    MenuSceneLayer* top = logic->getTopSceneLayer();
    if (!top) {
        // With no screen on top there is no login state to read, so both the button and _wasOnline
        // stay as they are.
        return;
    }
    if (!top->isServerLoggedIn()) {
        _wasOnline = false;
        setEnabled(false);
    } else if (!_wasOnline) {
        // This branch runs for one frame after an offline spell. Because _wasOnline starts out
        // true, a button built while online skips it and keeps the off state that init() or a
        // kind's own code gave it.
        _wasOnline = true;
        setEnabled(!_levelLocked);
    } else if (logic->_battleJoinTimer > 0.0f) {
        setEnabled(false);
    }
}

// ---- Sections.

engine::Label* MenuModeOnlineButton::createSectionName(const std::string& key) {
    MenuLabelStyle::Style style;
    style.size = 26.0f;
    style.shadow = engine::Size(2.0f, -2.0f);
    engine::Label* name = MenuLabelStyle::createLabel(localized(key), style);
    // The position is in points and worked out once from the current size, so the image must be
    // loaded first. On a button 200 high the name lies at 200 - 54 = 146.
    name->setPosition(getContentSize().width * 0.5f, getContentSize().height - kNameFromTop);
    return name;
}

engine::LayerColor* MenuModeOnlineButton::createSectionDarkBox(const engine::Size& size) {
    engine::LayerColor* box = engine::LayerColor::create(kDarkBoxColour, size.width, size.height);
    // A colour layer ignores its anchor by default; without this call the bottom-centre anchor set
    // next would not count and the box would sit off to the right.
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    box->setPositionNormalized(engine::Vec2(0.5f, 0.2f));
    return box;
}

// The null of an unreadable file is passed on, so the caller tests the result before adding it.
engine::Node* MenuModeOnlineButton::createDecorationEffect(const std::string& particleFile,
                                                           const engine::Vec2& normalizedPosition) {
    engine::ParticleSystem* effect = engine::ParticleSystem::create(particleFile);
    if (effect) {
        effect->setPositionNormalized(normalizedPosition);
    }
    return effect;
}

engine::LayerColor* MenuModeOnlineButton::createSectionStartIn(int seconds) {
    engine::LayerColor* box = createSectionDarkBox(kStartInSize);
    MenuLayoutBox* row = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kSectionSpacing);
    row->addChild(label(localized("LS_MENU_MODE_ONLINE_BATTLE_START_IN"), 14.0f, kCaptionColour, 2));
    row->addChild(label(Helper::SecondsToTimeString(seconds), 20.0f, kWhite, 1));
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    box->addChild(row);
    return box;
}

// Builds a state word, a caption and a time in one row, with its lower right corner near the
// button's. The time label is also handed out through `timeLabel`, so that a timer can rewrite its
// text; the row owns it.
MenuLayoutBox* MenuModeOnlineButton::createSectionCountdown(const std::string& stateKey,
                                                            const engine::Color4B& stateColour,
                                                            const std::string& timeKey, int seconds,
                                                            engine::Label** timeLabel) {
    MenuLayoutBox* row = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kSectionSpacing);
    row->addChild(label(localized(stateKey), 18.0f, stateColour, 2));
    row->addChild(label(localized(timeKey), 14.0f, kCaptionColour, 2));
    *timeLabel = label(Helper::SecondsToTimeString(seconds), 20.0f, kWhite, 1);
    row->addChild(*timeLabel);
    row->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    row->setPositionNormalized(engine::Vec2(0.95f, 0.12f));
    return row;
}

// Besides returning the row, this records it and its time label for the kind's timer. A second
// call would point both fields at the new row and lose track of the first.
MenuLayoutBox* MenuModeOnlineButton::createSectionEndIn(int seconds) {
    _endInSection = createSectionCountdown("LS_RB_OPEN", kOpenColour, "LS_RB_END_IN", seconds, &_endInTimeLabel);
    return _endInSection;
}

MenuLayoutBox* MenuModeOnlineButton::createSectionOpenIn(int seconds) {
    _openInSection = createSectionCountdown("LS_RB_CLOSED", kClosedColour, "LS_RB_OPEN_IN", seconds, &_openInTimeLabel);
    return _openInSection;
}

// The required level itself passes: with 15 asked for, a captain of 15 gets false and no lock, one
// of 14 gets the lock. _levelLocked must be set along with the switch-off, or the next
// reconnection in update() would turn the button on.
bool MenuModeOnlineButton::createSectionLevelLock(int level, const engine::Vec2& normalizedPosition) {
    if (GamePlayer::getInstance()->getLevel() >= level) {
        return false;
    }
    char text[128];
    // The localised string is a temporary that lives until this statement ends, long enough for
    // the copy. Text beyond 127 characters is cut off.
    std::snprintf(text, sizeof(text), "%d %s", level, localized("LS_NATION_LEVEL").c_str());
    engine::Label* lock = label(text, 22.0f, kLockColour, 1);
    lock->setPositionNormalized(normalizedPosition);
    addChild(lock);
    _levelLocked = true;
    setEnabled(false);
    return true;
}

// ---- Taps.

void MenuModeOnlineButton::joinBattle(GameLogic::OnlineBattleType type) {
    // The ship is looked up at tap time, so the check applies to the one active now and not to the
    // one active when the button was built.
    if (GameLogic::checkShipConditionAndFuel(GamePlayer::getInstance()->getActiveShipID(), true)) {
        GameLogic::getInstance()->joinToBattle(type);
    }
}

void MenuModeOnlineButton::joinOnTap(GameLogic::OnlineBattleType type) {
    addClickEventListener([this, type](engine::Ref*) { joinBattle(type); });
}

void MenuModeOnlineButton::resetTopModeScreen() {
    auto* mode = dynamic_cast<MenuMode*>(GameLogic::getInstance()->getTopSceneLayer());
    // When another kind of screen lies on top, nothing is rebuilt. The kinds call this from a
    // repeating timer, so the request is simply made again at a later tick.
    if (!mode) {
        return;
    }
    // The rebuild takes this button off the screen in the middle of its own timer.
    retain();
    mode->resetModeButtons();
    // The extra reference goes to the pool instead of being released here, so the button still
    // exists while the calling timer returns.
    autorelease();
}
