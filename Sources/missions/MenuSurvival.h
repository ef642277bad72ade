// The survival screen: a drawn sea chart with one button per survival mode, each
// labelled with the mode's name and the wave the player plays next ("wave: next (count)");
// a mode whose waves are all done shows as completed and cannot be chosen. A tap shows
// the loading screen and, half a second later, starts the mode's stored wave in an
// offline battle. Every mode button is off while the session is not logged in or an
// online battle's join countdown runs. The harbour button goes back to the harbour.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine
class ButtonScale;
class ButtonSimple;

class MenuSurvival : public MenuSceneLayer {
public:
    static constexpr Type kType = 10;
    static constexpr int kModes = 4;
    static constexpr const char* kMapAtlas = "menu/menu_map_def.plist";
    static constexpr const char* kBackgroundImage = "pattern/menu_metal1_128.png";
    static constexpr const char* kChartFrame = "menu_map_back.png";
    static constexpr const char* kOpenSound = "sounds/ui/button_scroll.ogg";
    static constexpr const char* kAlarmSound = "sounds/ui/battle_alarm.ogg";
    // The loading screen shows this long before the battle is built.
    static constexpr float kLaunchDelay = 0.5f;
    static constexpr const char* kLaunchScheduleKey = "launchSurvival";

    // Autoreleased, or null.
    static MenuSurvival* create();
    ~MenuSurvival() override;
    bool init() override;
    void update(float dt) override;
    std::string getDescription() const override;

    // Starts the mode of the button's tag (once; later taps wait for it).
    void btnModeTapped(engine::Ref* sender);

    engine::Sprite* getChart() const { return _chart; }
    ButtonScale* getModeButton(int mode) const { return validMode(mode) ? _modeButtons[mode] : nullptr; }
    engine::Label* getNameLabel(int mode) const { return validMode(mode) ? _nameLabels[mode] : nullptr; }
    engine::Label* getWaveLabel(int mode) const { return validMode(mode) ? _waveLabels[mode] : nullptr; }
    bool isModeCompleted(int mode) const { return validMode(mode) && _completed[mode]; }
    ButtonSimple* getHarbourButton() const { return _harbourButton; }
    bool isLaunching() const { return _launching; }

private:
    friend class MenuSceneLayer;
    MenuSurvival();

    static bool validMode(int mode) { return mode >= 0 && mode < kModes; }
    void runScene();
    void createButtons();
    void createModeButton(int mode, const engine::Vec2& origin);
    void createPlaceNames(const engine::Vec2& origin);
    void createTopButtons();
    void launch(int mode);

    engine::Sprite* _chart = nullptr;
    std::array<ButtonScale*, kModes> _modeButtons{};
    std::array<engine::Label*, kModes> _nameLabels{};
    std::array<engine::Label*, kModes> _waveLabels{};
    std::array<bool, kModes> _completed{};
    ButtonSimple* _harbourButton = nullptr;
    bool _launching = false;
};
