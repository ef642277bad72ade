// The full-screen briefing before a stage of the active historical mission: a still
// picture built from the stage's briefing document ("briefings/<name>.ccb", authored
// for 1024 x 768 and centred), and the stage's briefing messages one after another in
// a band at the bottom, every 4 s or at a tap anywhere. After the last message the
// screen stops taking taps, shows the loading screen and half a second later starts
// the stage's battle by its mission class name. The stage is the next one not won, or
// the last one when all are (replayed); a mission without stages has nothing to launch.
// The history screen pushes it; the screen base builds it when a saved screen is
// restored. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <string>

namespace engine {
class Label;
class Ref;
namespace ui {
class Button;
}
} // namespace engine

class MenuHistoryBriefing : public MenuSceneLayer {
public:
    static constexpr Type kType = 15;
    static constexpr float kMessageSeconds = 4.0f;
    // The loading screen shows this long before the battle is built.
    static constexpr float kLaunchDelay = 0.5f;
    static constexpr float kTransitionSeconds = 1.0f;
    static constexpr int kScreenButtonZ = 10;
    // Briefing pictures are authored for this screen.
    static constexpr float kAuthoredWidth = 1024.0f;
    static constexpr float kAuthoredHeight = 768.0f;
    static constexpr float kBandHeight = 100.0f;
    static constexpr const char* kBriefingFolder = "briefings/";
    static constexpr const char* kBriefingExtension = ".ccb";
    static constexpr const char* kOpenSound = "sounds/ui/briefing.ogg";
    static constexpr const char* kMessageSound = "sounds/ui/UISE_000.ogg";
    static constexpr const char* kAlarmSound = "sounds/ui/battle_alarm.ogg";

    // Autoreleased, or null.
    static MenuHistoryBriefing* create();
    ~MenuHistoryBriefing() override;
    bool init() override;
    std::string getDescription() const override;

    // Adds the picture of "briefings/<name>.ccb"; none for a file that cannot be read
    // or a name that is not a plain file name.
    void loadBriefingFile(const std::string& name);
    void screenClick(engine::Ref* sender);
    void setNextMessage();

    // The stage briefed (-1: the mission has none) and the message shown.
    int getStageIndex() const { return _stageIndex; }
    int getMessageIndex() const { return _messageIndex; }
    bool isLaunching() const { return _launching; }
    engine::Label* getMessageLabel() const { return _messageLabel; }
    engine::ui::Button* getScreenButton() const { return _screenButton; }
    // The briefing picture, or null.
    engine::Node* getBriefing() const { return _briefing; }

private:
    friend class MenuSceneLayer;
    MenuHistoryBriefing();

    void runScene();
    void createMessageBand();
    void createScreenButton();
    void waitForNextMessage();
    void launch();
    const VariantVector& messages() const;

    engine::Size _windowSize;
    int _stageIndex = -1;
    int _messageIndex = 0;
    VariantMap _stage;
    bool _launching = false;
    engine::Label* _messageLabel = nullptr;
    engine::ui::Button* _screenButton = nullptr;
    engine::Node* _briefing = nullptr;
};
