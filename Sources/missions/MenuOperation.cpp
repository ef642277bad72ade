/*
 * Builds the screen that offers six class cards in two rows of three and opens a details overlay
 * for the one that is tapped. init sets up the backdrop and the title, then runScene loads the
 * card atlas, builds the cards and adds the standard buttons. A card takes its look from the
 * player's progress once, when it is built, and carries its class number as its tag, which is what
 * the tap handler passes on. The cards are also kept by class number in _classButtons, where the
 * tutorial finds the first of them.
 */
#include "missions/MenuOperation.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/EShipClass.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "missions/MenuOperationDetails.h"
#include "player/GamePlayer.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <cstdio>

namespace {

constexpr const char* kBackgroundImage = "pattern/menu_leather_256.png";
constexpr const char* kTopLineImage = "pattern/menu_leather_top_128.png";
constexpr const char* kLockImage = "menu_class_select_lock.png";
constexpr const char* kMedalImage = "menu_class_select_medal.png";
constexpr float kCardSpacing = 40.0f;
constexpr float kCardsBelowCentre = 40.0f;
constexpr const char* kFont = "Roboto-Bold";
const engine::Color4B kNameColour(76, 68, 47, 255);
const engine::Color4B kNameOutline(216, 210, 194, 255);
const engine::Color4B kCountColour(224, 218, 202, 255);
const engine::Color4B kCountOutline(76, 68, 47, 255);
// Indexed by ship class, so the order must match the class numbers used as card tags: 0 gives dd
// and 5 gives ss.
const char* const kClassImageStems[MenuOperation::kClassCount] = {"dd", "cl", "ca", "bb", "cv", "ss"};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* outlinedText(const std::string& text, float size, const engine::Color4B& colour,
                            const engine::Color4B& outline, int outlineSize) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    label->setTextColor(colour);
    label->enableOutline(outline, outlineSize);
    return label;
}

// The atlas frame, or an empty node where the atlas lacks it: the card keeps its mark.
engine::Node* cardSprite(const char* frame) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
        return sprite;
    }
    return engine::Node::create();
}

} // namespace

MenuOperation::MenuOperation() : MenuSceneLayer(kType) {}

MenuOperation* MenuOperation::create() { return createScreen<MenuOperation>(); }

std::string MenuOperation::getDescription() const { return "MenuOperation"; }

bool MenuOperation::init() {
    // runScene lays the cards out from _scale and _workArea, which come from the base, so a failed
    // base init ends the build here.
    if (!MenuSceneLayer::init()) {
        return false;
    }
    createBackGroundPatternTiled(kBackgroundImage);
    createTopLinePatternTiled(kTopLineImage);
    createTitle("LS_MENU_TITLE_MODE_OPERATION");
    runScene();
    scheduleUpdate();
    return true;
}

void MenuOperation::onCurrent() {
    MenuSceneLayer::onCurrent();
    // Picks the hint anew, as the tutorial step may have changed since runScene last asked for it.
    checkForTutorial();
}

std::string MenuOperation::getClassImageName(int shipClass) {
    if (shipClass < 0 || shipClass >= kClassCount) {
        return std::string();
    }
    // Class 3 gives menu_class_select_bb.png, the name of a frame in kClassAtlas and not of a file
    // of its own.
    return std::string("menu_class_select_") + kClassImageStems[shipClass] + ".png";
}

std::string MenuOperation::getClassImageNameDisabled(int shipClass) {
    if (shipClass < 0 || shipClass >= kClassCount) {
        return std::string();
    }
    return std::string("menu_class_select_") + kClassImageStems[shipClass] + "_hidden.png";
}

engine::ui::Button* MenuOperation::getClassButton(int shipClass) const {
    if (shipClass < 0 || shipClass >= kClassCount) {
        return nullptr;
    }
    // Null until createClassButton has filled the slot, because the array starts out zeroed.
    return _classButtons[static_cast<size_t>(shipClass)];
}

void MenuOperation::runScene() {
    KVLog("MenuOperation runScene");
    // The cards name their pictures as atlas frames, so the frames must be in the cache before the
    // first createClassButton call.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kClassAtlas);
    const float spacing = kCardSpacing * _scale;
    MenuLayoutBoxVerticalReverse* rows = MenuLayoutBoxVerticalReverse::create(spacing);
    for (int row = 0; row < 2; ++row) {
        MenuLayoutBoxHorizontal* line = MenuLayoutBoxHorizontal::create(spacing);
        for (int column = 0; column < 3; ++column) {
            // Numbers the cards row by row: row 1, column 2 gives class 5. The grid must not run
            // past kClassCount, as createClassButton uses the number as an index into
            // _classButtons without checking it.
            line->addChild(createClassButton(row * 3 + column));
        }
        rows->addChild(line);
    }
    rows->setPosition(_workArea.getMidX(), _workArea.getMidY() - kCardsBelowCentre);
    addChild(rows);
    createButtonOptions();
    createButtonChat();
    createButtonBack();
    // Comes last because the hint points either at a card or at the back button, and both are
    // created above.
    checkForTutorial();
}

engine::ui::Button* MenuOperation::createClassButton(int shipClass) {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    // Decides the picture, whether the card takes taps and whether it gets a lock. Nothing in this
    // class asks again later, so a card keeps the state it was built with.
    const bool open = player->hasPlayerBuiltFreeShipsByClass(static_cast<EShipClass>(shipClass), true);
    engine::ui::Button* card =
        engine::ui::Button::create(open ? getClassImageName(shipClass) : getClassImageNameDisabled(shipClass), "", "",
                                   engine::ui::TextureResType::PLIST);
    card->setEnabled(open);
    card->setTag(shipClass);
    card->addClickEventListener([this](engine::Ref* sender) { btnClassTouched(sender); });
    const engine::Size size = card->getContentSize();

    engine::Label* name =
        outlinedText(localized(Zarezaduv::getShipClassNameShort(shipClass)), 30.0f, kNameColour, kNameOutline, 2);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(size.width / 2.0f - 115.0f, size.height / 2.0f + 57.0f);
    card->addChild(name);

    // The number of finished stages, which is also the index of the next one counted from 0. With
    // 10 stages, 3 shows as 3/10, and 10 shows as 10/10 and earns the medal below.
    const int reached = player->getOperationMission(shipClass);
    const int count = data->getOperationStageCount(shipClass);
    char progress[32];
    std::snprintf(progress, sizeof(progress), "%d/%d", reached, count);
    engine::Label* stages = outlinedText(progress, 60.0f, kCountColour, kCountOutline, 3);
    // Anchored at its right end, so a longer text such as 10/12 grows to the left and the right
    // edge stays in line.
    stages->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    stages->setPosition(size.width / 2.0f + 111.0f, size.height / 2.0f - 34.0f);
    card->addChild(stages);

    if (!open) {
        engine::Node* lock = cardSprite(kLockImage);
        lock->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        card->addChild(lock, 0, kLockName);
    }
    if (reached >= count) {
        engine::Node* medal = cardSprite(kMedalImage);
        medal->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        medal->setPosition(size.width / 2.0f + 77.0f, size.height / 2.0f + 86.0f);
        card->addChild(medal, 0, kMedalName);
    }
    _classButtons[static_cast<size_t>(shipClass)] = card;
    return card;
}

void MenuOperation::btnClassTouched(engine::Ref* sender) {
    // The cast gives null for a null sender as well as for one that is not a node, so one test
    // covers both.
    auto* card = dynamic_cast<engine::Node*>(sender);
    if (card == nullptr) {
        return;
    }
    KVLog("btnClassTouched %d", card->getTag());
    if (MenuOperationDetails* details = MenuOperationDetails::create(card->getTag())) {
        addChild(details, kDetailsZ);
    }
}

void MenuOperation::checkForTutorial() {
    const int step = GamePlayer::getInstance()->getTutorialStep();
    if (step > kLastTutorialStep) {
        return;
    }
    // Steps 1 and 4 lead into the operation of class 0; the other steps up to kLastTutorialStep
    // send the player back out of this screen.
    if (step == 4 || step == 1) {
        tutorialShouldGoTo("LS_TUT_TOUCH_OPERATION", _classButtons[0]);
    } else {
        tutorialShouldGoTo("LS_TUT_TOUCH", _buttonBack);
    }
}
