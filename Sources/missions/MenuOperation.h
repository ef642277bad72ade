// The operations screen: one card per basic ship class (destroyers to submarines) with
// the stage the player has reached of that class's chain of offline battles. A class
// without a built, free ship of the player's is locked; a finished operation carries
// its medal. A tap on a card opens the class's details over the screen. The mode
// screen opens it, and the screen base builds it when a saved screen is restored.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSceneLayer.h"

#include <array>
#include <string>

namespace engine {
namespace ui {
class Button;
}
} // namespace engine

class MenuOperation : public MenuSceneLayer {
public:
    static constexpr Type kType = 11;
    static constexpr int kClassCount = 6;
    static constexpr int kDetailsZ = 15;
    // The tutorial steps (at most this one) that point through this screen.
    static constexpr int kLastTutorialStep = 16;
    static constexpr const char* kClassAtlas = "menu/menu_class_select_def.plist";
    // The names of a card's lock and medal.
    static constexpr const char* kLockName = "lock";
    static constexpr const char* kMedalName = "medal";

    // Autoreleased, or null.
    static MenuOperation* create();
    std::string getDescription() const override;

    bool init() override;
    void onCurrent() override;

    // The card's picture of a class 0 to 5, open or locked; empty for another class.
    static std::string getClassImageName(int shipClass);
    static std::string getClassImageNameDisabled(int shipClass);

    void btnClassTouched(engine::Ref* sender);
    void checkForTutorial();

    // The card of a class 0 to 5, or null.
    engine::ui::Button* getClassButton(int shipClass) const;

private:
    friend class MenuSceneLayer;
    MenuOperation();

    void runScene();
    engine::ui::Button* createClassButton(int shipClass);

    std::array<engine::ui::Button*, kClassCount> _classButtons{};
};
