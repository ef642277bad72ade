// A button that swells while touched and, on release, bounces and only then calls
// its tap callback (0.8 s later, and not at all when it was disabled meanwhile).
// Dragging off it lets it settle and wobble. Not a ButtonSimple: no badge, long
// touch or press-sound guard.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIButton.h"

#include <string>

class ButtonScale : public engine::ui::Button {
public:
    static constexpr const char* kTouchSound = "sounds/ui/light_typing.ogg";
    static constexpr const char* kReleaseSound = "sounds/ui/metal_button_click.ogg";
    static constexpr float kTouchDuration = 0.1f;
    static constexpr float kReleaseDuration = 0.8f;
    static constexpr float kReleasePeriod = 0.3f;
    static constexpr float kSettleDuration = 0.1f;
    static constexpr float kTitleFontSize = 18.0f;

    // Autoreleased, or null.
    static ButtonScale* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               engine::ui::TextureResType type);

    using engine::ui::Button::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
              engine::ui::TextureResType type) override;
    std::string getDescription() const override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The whole button, children included.
    void setBackgroundColorNormal(const engine::Color3B& colour);
    void setBackgroundColorPressed(const engine::Color3B& colour);
    void setBackgroundColorDisabled(const engine::Color3B& colour);

    void makeButtonOpenAnimation(float delay, const std::string& soundPath);
    void makeButtonAnimationIdle();

    float touchScale = 1.1f;
    float releaseScale = 0.9f;

protected:
    ButtonScale();

private:
    void touchAnimationEnd();
    void settle();
};
