/*
 * Draws a chart with one button per survival mode and launches the battle of the mode that is
 * tapped. runScene hangs the buttons, their labels and the place names on the chart, so they scale
 * along with it. The mode number ties everything together: it indexes the names, positions,
 * buttons, labels and _completed, and serves as the button's tag. update enables or disables the
 * buttons each frame. A tap shows the loading screen and schedules launch, with _launching holding
 * off further taps until launch has failed or the scene is replaced.
 */
#include "missions/MenuSurvival.h"

#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonScale.h"
#include "ui/ButtonSimple.h"

#include <cstdio>

namespace {

// Indexed by mode, in the same order as the two position tables below. The same number goes to the
// player's progress and to the battle, so a row cannot be moved in one table alone.
constexpr const char* kModeNames[MenuSurvival::kModes] = {"LS_SUR_MODE_BB", "LS_SUR_MODE_SS", "LS_SUR_MODE_CV",
                                                          "LS_SUR_MODE_FLEET"};
// Points from the chart's centre.
const engine::Vec2 kButtonPositions[MenuSurvival::kModes] = {engine::Vec2(-183.0f, 178.0f),
                                                             engine::Vec2(303.0f, -62.0f), engine::Vec2(196.0f, 207.0f),
                                                             engine::Vec2(33.0f, -120.0f)};
const engine::Vec2 kNamePositions[MenuSurvival::kModes] = {engine::Vec2(-145.0f, 251.0f), engine::Vec2(332.0f, 10.0f),
                                                           engine::Vec2(228.0f, 155.0f), engine::Vec2(67.0f, -168.0f)};
constexpr const char* kButtonFrame = "menu_map_btn.png";
constexpr const char* kButtonFrameOn = "menu_map_btn_on.png";
constexpr const char* kHarbourFrame = "menu_button_harbour.png";
constexpr const char* kHarbourFrameOn = "menu_button_harbour_sel.png";
constexpr const char* kFont = "Roboto-Bold";
constexpr float kModeFontSize = 15.0f;
const engine::Color4B kModeColour(105, 92, 71, 255);
const engine::Color4B kPlaceColour(71, 49, 41, 255);
constexpr int kLabelZ = 10;
constexpr float kOpenStagger = 0.3f;
constexpr float kHarbourButtonOffset = 120.0f;
// The harbour screen's type, built through the screen factory.
constexpr MenuSceneLayer::Type kHarbourScreenType = 16;
constexpr float kTransitionSeconds = 1.0f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);

// The place names drawn on the chart, from its centre.
struct PlaceName {
    const char* key;
    float size;
    engine::Vec2 offset;
    engine::Vec2 anchor;
    float rotation;
};
// The anchor's x decides which part of the text sits on the offset: 0 its left end, 0.5 its
// middle, 1 its right end. Longer translations then grow away from that point.
const PlaceName kPlaceNames[] = {
    {"LS_SUR_IRON_CHANNEL", 16.0f, engine::Vec2(-225.0f, 0.0f), engine::Vec2(0.5f, 0.5f), -76.0f},
    {"LS_SUR_SIDWAY", 12.0f, engine::Vec2(-8.0f, 25.0f), engine::Vec2(0.5f, 0.5f), 0.0f},
    {"LS_SUR_AIRFIELD", 12.0f, engine::Vec2(74.0f, 100.0f), engine::Vec2(1.0f, 0.5f), 0.0f},
    {"LS_SUR_MINE", 12.0f, engine::Vec2(273.0f, -170.0f), engine::Vec2(0.0f, 0.5f), 0.0f},
};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* chartLabel(const std::string& text, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    if (label) {
        label->setTextColor(colour);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    return label;
}

std::string waveText(int storedWave, int count) {
    char text[160];
    // The stored wave counts from 0 and is shown from 1: stored 4 of 20 reads as 5 (20) after the
    // localised word. A text that is too long for the buffer is cut off, not written past its end.
    std::snprintf(text, sizeof(text), "%s: %d (%d)", localized("LS_SUR_MODE_WAVE").c_str(), storedWave + 1, count);
    return text;
}

} // namespace

MenuSurvival* MenuSurvival::create() { return createScreen<MenuSurvival>(); }

MenuSurvival::MenuSurvival() : MenuSceneLayer(kType) {}

MenuSurvival::~MenuSurvival() = default;

std::string MenuSurvival::getDescription() const { return "MenuSurvival"; }

bool MenuSurvival::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    scheduleUpdate();
    return true;
}

void MenuSurvival::update(float /*dt*/) {
    // A mode can be started only while logged in and with no join timer running. Both can change
    // while the screen is open, so they are read each frame, whereas _completed stays as it was
    // when the button was built.
    const bool open = _lastLoggedIn && GameLogic::getInstance()->_battleJoinTimer <= 0.0f;
    for (int mode = 0; mode < kModes; ++mode) {
        if (_modeButtons[mode]) {
            _modeButtons[mode]->setEnabled(open && !_completed[mode]);
        }
    }
}

// ---- Building the screen.

void MenuSurvival::runScene() {
    KVLog("MenuSurvival runScene");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMapAtlas);
    createBackGroundPatternTiled(kBackgroundImage);
    _chart = engine::Sprite::createWithSpriteFrameName(kChartFrame);
    // Without the chart there is nothing to hang the modes on, so they are left out; the top
    // buttons are still created and the player can leave.
    if (_chart) {
        _chart->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _chart->setPosition(_workArea.getMidX(), _workArea.getMidY());
        // The height alone sets the scale: a work area half as high as kDesignHeight gives 0.5.
        // Offsets on the chart are therefore written in unscaled points.
        _chart->setScale(_workArea.size.height / kDesignHeight);
        addChild(_chart);
        createButtons();
    }
    createTopButtons();
}

void MenuSurvival::createButtons() {
    // The content size leaves out the chart's scale, which is the space its children are placed
    // in, so half of it is the chart's centre.
    const engine::Size size = _chart->getContentSize();
    const engine::Vec2 origin(size.width / 2.0f, size.height / 2.0f);
    for (int mode = 0; mode < kModes; ++mode) {
        createModeButton(mode, origin);
    }
    createPlaceNames(origin);
}

void MenuSurvival::createModeButton(int mode, const engine::Vec2& origin) {
    const int count = Zarezaduv::getInstance()->getSurvivalCount(mode);
    const int stored = GamePlayer::getInstance()->getSurvivalWaveNumber(mode);
    // With 20 waves, a stored 18 still leaves the twentieth to come and shows 19 (20), while a
    // stored 19 makes the mode completed.
    _completed[mode] = stored + 1 >= count;
    ButtonScale* button = ButtonScale::create(kButtonFrame, kButtonFrameOn, "", engine::ui::TextureResType::PLIST);
    if (button) {
        button->setTag(mode);
        button->addClickEventListener([this](engine::Ref* sender) { btnModeTapped(sender); });
        button->setPosition(origin + kButtonPositions[mode]);
        button->setBackgroundColorPressed(kWhite);
        // Set here too, so that a completed mode is already closed before the first update.
        button->setEnabled(!_completed[mode]);
        _chart->addChild(button);
        // The buttons open one after another: mode 0 at once, mode 3 after 0.9 seconds.
        button->makeButtonOpenAnimation(static_cast<float>(mode) * kOpenStagger, kOpenSound);
        _modeButtons[mode] = button;
    }
    engine::Label* name = chartLabel(localized(kModeNames[mode]), kModeFontSize, kModeColour);
    // The wave label is placed from the name label, so without a name both are left out; the
    // button works without them.
    if (!name) {
        return;
    }
    name->setPosition(origin + kNamePositions[mode]);
    _chart->addChild(name, kLabelZ);
    _nameLabels[mode] = name;
    engine::Label* wave = chartLabel(_completed[mode] ? localized("LS_SURVIVAL_COMPLETED") : waveText(stored, count),
                                     kModeFontSize, kModeColour);
    if (!wave) {
        return;
    }
    // Both labels are anchored at their centre. With heights of 20 the wave's centre lies 30 below
    // the name's, which leaves a gap of 10, half the name's height.
    wave->setPosition(name->getPosition().x,
                      name->getPosition().y - name->getContentSize().height - wave->getContentSize().height / 2.0f);
    _chart->addChild(wave, kLabelZ);
    _waveLabels[mode] = wave;
}

void MenuSurvival::createPlaceNames(const engine::Vec2& origin) {
    for (const PlaceName& place : kPlaceNames) {
        engine::Label* label = chartLabel(localized(place.key), place.size, kPlaceColour);
        if (!label) {
            continue;
        }
        // Replaces the centre anchor that chartLabel has set.
        label->setAnchorPoint(place.anchor);
        label->setPosition(origin + place.offset);
        label->setRotation(place.rotation);
        _chart->addChild(label, kLabelZ);
    }
}

void MenuSurvival::createTopButtons() {
    createButtonOptions();
    createButtonChat();
    createButtonBack();
    _harbourButton = ButtonSimple::create(kHarbourFrame, kHarbourFrameOn, "", engine::ui::TextureResType::PLIST);
    if (!_harbourButton) {
        return;
    }
    // createButtonBack must have run by now, because the harbour button stands 120 to the right of
    // the back button. Without one, the top left corner of the work area serves as the starting
    // point.
    ButtonBack* back = getButtonBack();
    const engine::Vec2 backAt = back ? back->getPosition() : engine::Vec2(_workArea.getMinX(), _workArea.getMaxY());
    _harbourButton->setPosition(backAt.x + kHarbourButtonOffset, backAt.y);
    _harbourButton->addClickEventListener([](engine::Ref*) {
        if (MenuSceneLayer* harbour = MenuSceneLayer::create(kHarbourScreenType)) {
            GameLogic::getInstance()->transitionToSceneLayer(harbour, kTransitionSeconds, kWhite);
        }
    });
    addChild(_harbourButton, kButtonZ);
}

// ---- Launch.

void MenuSurvival::btnModeTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The screen stays up during the launch delay, and a second tap in that time must not start
    // another launch.
    if (!button || _launching) {
        return;
    }
    const int mode = button->getTag();
    // The number comes from a tag, so its range is checked before it is used to look up progress
    // and start a battle.
    if (!validMode(mode)) {
        KVLog("MenuSurvival::btnModeTapped() -> unknown mode [%i]", mode);
        return;
    }
    _launching = true;
    GameLogic::getInstance()->showLoadingScreen(true, std::string(), true);
    // The mode is copied into the callback, which runs after btnModeTapped has returned. The delay
    // lets the loading screen appear first.
    scheduleOnce([this, mode](float) { launch(mode); }, kLaunchDelay, kLaunchScheduleKey);
}

void MenuSurvival::launch(int mode) {
    GameLogic* logic = GameLogic::getInstance();
    // The wave is passed as stored, counting from 0, so it is one less than the number on the
    // chart.
    const VariantMap params{{"mode", Variant(mode)},
                            {"wave", Variant(GamePlayer::getInstance()->getSurvivalWaveNumber(mode))}};
    logic->createGameController(0);
    BattleScene* scene = BattleScene::create("MissionSurvival", params, false, true);
    if (!scene) {
        KVLog("MenuSurvival::launch() -> battle not created [mode:%i]", mode);
        // Undoes the steps taken so far: the controller created above, the loading screen and the
        // launch flag. With the flag cleared, the player can tap a mode again.
        logic->deleteGameController();
        logic->showLoadingScreen(false);
        _launching = false;
        return;
    }
    // _launching stays set on this path, so the screen takes no further tap while the transition
    // runs.
    logic->transitionToScene(scene, kTransitionSeconds, kBlack);
    AudioManager::getInstance()->playEffect(kAlarmSound);
}
