// A large button of the mode screen's online column: it asks the server for a battle
// of its kind. The base builds the sections the kinds share (name, dark box, start-in
// figure, the royal battle's ends-in and opens-in countdowns, level lock, a particle
// decoration) and keeps the button off while the screen on top is offline or a join
// request waits for the server, switching it on once after a reconnection.
// Engine thread; reference-counted node owned by the mode screen's online column.
#pragma once

#include "foundation/GameLogic.h"
#include "ui/ButtonScale.h"

#include <string>

namespace engine {
class Label;
class LayerColor;
} // namespace engine

class MenuLayoutBox;

class MenuModeOnlineButton : public ButtonScale {
public:
    static constexpr const char* kOpenSound = "sounds/ui/button_scroll.ogg";
    static constexpr float kOpenDelay = 0.1f;
    // The royal countdowns tick under this key.
    static constexpr const char* kTimerKey = "updateTimer";
    static constexpr float kTimerInterval = 1.0f;
    static constexpr const char* kBoldFont = "Roboto-Bold";

    // A plain button of this base class, autoreleased, or null.
    static MenuModeOnlineButton* create(const std::string& image);

    ~MenuModeOnlineButton() override;
    void update(float dt) override;
    using ButtonScale::init;
    virtual bool init(const std::string& image);
    std::string getDescription() const override;

    // Read by the screen and its tests.
    engine::Label* getEndInTimeLabel() const { return _endInTimeLabel; }
    engine::Label* getOpenInTimeLabel() const { return _openInTimeLabel; }
    MenuLayoutBox* getEndInSection() const { return _endInSection; }
    MenuLayoutBox* getOpenInSection() const { return _openInSection; }
    bool isLevelLocked() const { return _levelLocked; }

protected:
    MenuModeOnlineButton();

    // The localised key, added by the kind.
    engine::Label* createSectionName(const std::string& key);
    engine::LayerColor* createSectionDarkBox(const engine::Size& size);
    // Null when the particle file cannot be read.
    engine::Node* createDecorationEffect(const std::string& particleFile, const engine::Vec2& normalizedPosition);
    // A fixed figure, not a countdown.
    engine::LayerColor* createSectionStartIn(int seconds);
    MenuLayoutBox* createSectionEndIn(int seconds);
    MenuLayoutBox* createSectionOpenIn(int seconds);
    // Below `level` the button shows the lock at `normalizedPosition` and is off; true
    // when it is locked.
    bool createSectionLevelLock(int level, const engine::Vec2& normalizedPosition);

    // Joins a battle of `type` once the active ship may sail.
    void joinBattle(GameLogic::OnlineBattleType type);
    // A tap joins a battle of `type`.
    void joinOnTap(GameLogic::OnlineBattleType type);
    // The mode screen on top rebuilds its buttons (this one included).
    void resetTopModeScreen();

    bool _wasOnline = true;
    engine::Label* _openInTimeLabel = nullptr;
    engine::Label* _endInTimeLabel = nullptr;
    MenuLayoutBox* _endInSection = nullptr;
    MenuLayoutBox* _openInSection = nullptr;
    // A locked button is never switched on by a reconnection.
    bool _levelLocked = false;

private:
    MenuLayoutBox* createSectionCountdown(const std::string& stateKey, const engine::Color4B& stateColour,
                                          const std::string& timeKey, int seconds, engine::Label** timeLabel);
};
