// Tutorial step that teaches an item button (smoke, repair or fireworks): it shows the
// button with a tapping finger on it and takes over the button's click for as long as
// it runs, so that the tap both ends the step and uses the item as usual; the button's
// own listener is given back when the step stops. Owned by its tutorial stage; engine
// thread.
#pragma once

#include "missions/TutorialStep.h"

#include <functional>

namespace engine {
class Ref;
namespace ui {
class Widget;
}
} // namespace engine

class TutorialStepUseButton : public TutorialStep {
public:
    static constexpr float kFingerRotation = 20.0f;

    TutorialStepUseButton(BattleScene* scene, const std::string& itemName, const std::string& textKey);
    ~TutorialStepUseButton() override;

    void start() override;
    void stop() override;
    bool update(float dt) override;

    void btnClick(engine::Ref* sender);

    const std::string& getItemName() const { return _itemName; }
    engine::ui::Widget* getItemButton() const { return _itemButton; }

private:
    engine::ui::Widget* findItemButton() const;
    void restoreListener();

    // Retained while the step holds its listener, so that giving it back is safe.
    engine::ui::Widget* _itemButton = nullptr;
    std::string _itemName;
    std::function<void(engine::Ref*)> _savedListener;
    bool _listenerSaved = false;
};
